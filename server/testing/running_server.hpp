#pragma once
// The real sync server on a free loopback port with a fresh data folder.
#include <memory>
#include <string>

#include "server/sync_server.hpp"
#include "server/testing/temp_dir.hpp"

namespace quorbit::server::testing {

inline constexpr const char* kTestToken = "test-token-0123456789-abcdefghijklmnop";

class RunningServer {
 public:
  // `adjust` can change the configuration before the server starts.
  explicit RunningServer(const std::function<void(ServerConfig&)>& adjust = {},
                         const Clock& clock = SyncServer::systemClock());
  ~RunningServer();

  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }
  int port() const { return port_; }
  const std::filesystem::path& dataDir() const { return dir_.path(); }
  // The settings it was started with (its store included).
  const ServerConfig& config() const { return config_; }
  SyncServer& server() { return *server_; }

 private:
  TempDir dir_;
  ServerConfig config_;
  std::unique_ptr<SyncServer> server_;
  int port_ = 0;
};

}  // namespace quorbit::server::testing
