#pragma once
// Serve mode: the packaged front end and the bridge over HTTP on 127.0.0.1.
//   POST /ipc/rpc      one bridge call (JSON in, JSON out)
//   GET  /ipc/events   Server-Sent Events, one "data:" line per core event
// Every request passes request_guard; /ipc/ needs the per-launch token, in the
// X-Quorbit-Token header or, for /ipc/events only (EventSource cannot set
// headers), the `token` query parameter.
#include <atomic>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>

#include "app/app.hpp"
#include "host/packaged_files.hpp"

namespace httplib {
class Server;
}
namespace quorbit::http {
class GuardedListener;
}

namespace quorbit {

class EventStream;

class ServeServer {
 public:
  // Each open event stream holds its connection's thread; calls and file
  // requests have threads of their own up to kMaxConnections.
  static constexpr int kMaxEventStreams = 16;
  static constexpr int kMaxConnections = 128;

  ServeServer(App& app, const PackagedFiles& files, std::string token);
  ~ServeServer();
  ServeServer(const ServeServer&) = delete;
  ServeServer& operator=(const ServeServer&) = delete;

  // Binds 127.0.0.1:port (0 picks a free port) and starts serving; returns the port.
  int start(int port);
  void stop();

  const std::string& token() const { return token_; }
  std::string address() const;  // the URL to open, token in the fragment

 private:
  void routes();

  App& app_;
  const PackagedFiles& files_;
  std::string token_;
  int port_ = 0;
  std::unique_ptr<httplib::Server> server_;
  std::unique_ptr<http::GuardedListener> listener_;
  std::thread thread_;
  std::atomic<bool> stopping_ = false;
  std::atomic<int> openStreams_ = 0;
  std::mutex streamsMutex_;
  std::set<std::shared_ptr<EventStream>> streams_;
};

}  // namespace quorbit
