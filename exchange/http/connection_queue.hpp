#pragma once
// How both HTTP servers (serve mode, the sync server) take connections.
//
// cpp-httplib 0.11 gives each accepted connection to a task queue, and its
// read time-out is per read: a client that sends one header line every few
// seconds keeps its worker for as long as it likes, and it offers no hook to
// end such a request (nor the socket, to end it from outside). With its fixed
// pool of 8 workers, eight such clients stopped a server for everyone. Here
// every connection gets a thread of its own, up to a cap far above what real
// pages and devices open; only past the cap does a new connection wait (in a
// longer listen backlog than the library's 5).
#include <httplib.h>
#include <sys/socket.h>

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>

namespace quorbit::http {

inline constexpr int kListenBacklog = 128;

class ConnectionQueue : public httplib::TaskQueue {
 public:
  explicit ConnectionQueue(std::size_t maxConnections) : max_(maxConnections) {}

  // Runs on the listening thread: while the cap is reached, connections
  // wait in the backlog.
  void enqueue(std::function<void()> fn) override {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return active_ < max_; });
    ++active_;
    std::thread([this, fn = std::move(fn)] {
      fn();
      std::lock_guard done(mutex_);
      --active_;
      changed_.notify_all();  // under the lock: the last touch of this queue
    }).detach();
  }

  void shutdown() override {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return active_ == 0; });
  }

 private:
  std::size_t max_;
  std::size_t active_ = 0;
  std::mutex mutex_;
  std::condition_variable changed_;
};

// Takes connections through a ConnectionQueue and, once bound, with a listen
// backlog of kListenBacklog. `socketOptions` runs on the listening socket
// (SO_REUSEADDR is set first, as the library's default does).
inline void useConnectionQueue(httplib::Server& server, std::size_t maxConnections, int& listeningSocket,
                               std::function<void(socket_t)> socketOptions = {}) {
  server.new_task_queue = [maxConnections] { return new ConnectionQueue(maxConnections); };
  server.set_socket_options([&listeningSocket, socketOptions = std::move(socketOptions)](socket_t sock) {
    int on = 1;
    setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    if (socketOptions) socketOptions(sock);
    listeningSocket = sock;
  });
}

// After bind: the library listens with a backlog of 5; listening again on
// the same socket only changes the backlog.
inline void lengthenBacklog(int listeningSocket) {
  if (listeningSocket >= 0) ::listen(listeningSocket, kListenBacklog);
}

}  // namespace quorbit::http
