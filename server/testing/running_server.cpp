#include "server/testing/running_server.hpp"

namespace quorbit::server::testing {

RunningServer::RunningServer(const std::function<void(ServerConfig&)>& adjust, const Clock& clock)
    : dir_("quorbit-sync-server") {
  ServerConfig config;
  config.token = kTestToken;
  config.port = 0;
  config.dataDir = dir_.path();
  if (adjust) adjust(config);
  server_ = std::make_unique<SyncServer>(config, clock);
  port_ = server_->start();
}

RunningServer::~RunningServer() { server_->stop(); }

}  // namespace quorbit::server::testing
