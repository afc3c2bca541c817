/*
 * Fills in the test defaults before adjust runs, so adjust can override each of them, and keeps
 * the port that start() returns for url().
 */
#include "server/testing/running_server.hpp"

namespace quorbit::server::testing {

RunningServer::RunningServer(const std::function<void(ServerConfig&)>& adjust, const Clock& clock)
    : dir_("quorbit-sync-server") {
  config_.token = kTestToken;
  config_.port = 0;
  config_.dataDir = dir_.path();
  if (adjust) adjust(config_);
  server_ = std::make_unique<SyncServer>(config_, clock);
  port_ = server_->start();
}

RunningServer::~RunningServer() { server_->stop(); }

}  // namespace quorbit::server::testing
