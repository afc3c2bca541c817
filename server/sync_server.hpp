#pragma once
// The self-hosted sync server: HTTP(S) on one address, the API under /api,
// storage in DATA_DIR/sync.sqlite or the PostgreSQL database of DATABASE_URL
// and, when configured, the readable copy.
#include <memory>
#include <thread>

#include "core/clock.hpp"
#include "server/server_config.hpp"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib
namespace quorbit {
class PackagedFiles;
}
namespace quorbit::http {
class GuardedListener;
}

namespace quorbit::server {

class AuthGuard;
class CorsPolicy;
class ItemStore;
class MirrorStore;
class SyncApi;

class SyncServer {
 public:
  // Opens the storage (and connects the readable copy); throws ConfigError or
  // std::runtime_error with a sentence when it cannot.
  explicit SyncServer(ServerConfig config, const Clock& clock = systemClock());
  ~SyncServer();
  SyncServer(const SyncServer&) = delete;
  SyncServer& operator=(const SyncServer&) = delete;

  // Binds and serves on a thread of its own; returns the port (useful with
  // port 0). Throws ConfigError when the address cannot be bound.
  int start();
  // Blocks until stop() is called from elsewhere.
  void wait();
  void stop();

  bool mirrorEnabled() const { return mirror_ != nullptr; }
  bool onPostgres() const { return !config_.databaseUrl.empty(); }
  bool tls() const { return !config_.tlsCertFile.empty(); }

  static const Clock& systemClock();

 private:
  void installRoutes();
  // Answers a browser's preflight from an allowed origin (before any token).
  void answerPreflight(const httplib::Request& req, httplib::Response& res);
  void answerTooMany(httplib::Response& res) const;

  ServerConfig config_;
  const Clock& clock_;
  std::unique_ptr<ItemStore> items_;
  std::unique_ptr<MirrorStore> mirror_;
  std::unique_ptr<AuthGuard> auth_;
  std::unique_ptr<SyncApi> api_;
  std::unique_ptr<CorsPolicy> cors_;
  std::unique_ptr<PackagedFiles> webApp_;  // null without WEB_APP_DIR
  std::unique_ptr<httplib::Server> http_;
  std::unique_ptr<http::GuardedListener> listener_;
  std::thread thread_;
};

}  // namespace quorbit::server
