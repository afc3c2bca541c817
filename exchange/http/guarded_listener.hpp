#pragma once
// How both HTTP servers (serve mode, the sync server) take connections.
//
// cpp-httplib 0.11 reads a request with a time-out per read and offers no
// hook to end a connection from outside, so a client that sends one header
// line every few seconds kept its worker for as long as it liked; a few such
// clients stopped a server for everyone. This listener accepts the
// connections itself and hands each to the library on a thread of its own:
// - a request whose headers (and TLS handshake) are not all in within the
//   header deadline is cut off;
// - a request body must be all in within the body deadline (longer for a
//   larger body); the route that takes it says when it has it;
// - one address may hold only so many connections at once;
// - past the overall cap, new connections wait in a long listen backlog.
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>

namespace quorbit::http {

struct ListenLimits {
  std::size_t maxConnections = 256;
  // 0: no cap per address (a loopback-only server, or one behind a proxy,
  // where every connection comes from the same address).
  std::size_t maxPerAddress = 0;
  std::chrono::milliseconds headerDeadline{10000};
  // From the end of the headers: this, plus a second per `minBodyRate`
  // bytes the request says it carries.
  std::chrono::milliseconds bodyDeadline{10000};
  std::size_t minBodyRate = 64 * 1024;
};

// Whether the request says a body follows its headers.
bool carriesBody(const httplib::Request& req);

class GuardedListener {
 public:
  // Takes over the server's pre-routing handler and logger (see onHeaders).
  GuardedListener(httplib::Server& server, ListenLimits limits);
  ~GuardedListener();
  GuardedListener(const GuardedListener&) = delete;
  GuardedListener& operator=(const GuardedListener&) = delete;

  // The server's pre-routing handler: runs once a request's headers are in.
  void onHeaders(httplib::Server::HandlerWithResponse handler);
  // Called by a route that takes a body, first thing: the library has read
  // it, so the body deadline no longer applies to this request.
  static void bodyReceived();
  // Called by a route: this connection ends once its answer is written.
  static void endAfterAnswer();

  // Binds through the library (its socket options, TCP_NODELAY and TLS stay
  // its own); port 0 picks a free one. Returns the port, or -1.
  int bind(const std::string& host, int port);
  // Accepts until stop(); run it on a thread of its own. Returns once every
  // connection has ended.
  void run();
  // Safe from any thread, also before run() starts.
  void stop();

 private:
  struct Connection;
  static thread_local Connection* current_;

  void admit(int socket, const std::string& address);
  void finish(const std::shared_ptr<Connection>& connection);
  void cutLateRequests();

  httplib::Server& server_;
  ListenLimits limits_;
  httplib::Server::HandlerWithResponse onHeaders_;

  std::mutex mutex_;
  std::condition_variable changed_;
  bool stopping_ = false;
  bool looping_ = false;
  int listening_ = -1;
  std::set<std::shared_ptr<Connection>> connections_;
  std::map<std::string, std::size_t> perAddress_;
};

}  // namespace quorbit::http
