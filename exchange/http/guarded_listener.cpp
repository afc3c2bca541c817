#include "exchange/http/guarded_listener.hpp"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <system_error>
#include <thread>

namespace quorbit::http {

namespace {

using Clock = std::chrono::steady_clock;

// The library's protected members this listener drives; a derived class may
// form pointers to them.
struct ServerMembers : httplib::Server {
  static std::atomic<socket_t>& listening(httplib::Server& server) { return server.*(&ServerMembers::svr_sock_); }
  static timeval readTimeout(httplib::Server& server) {
    return {server.*(&ServerMembers::read_timeout_sec_),
            static_cast<suseconds_t>(server.*(&ServerMembers::read_timeout_usec_))};
  }
  static timeval writeTimeout(httplib::Server& server) {
    return {server.*(&ServerMembers::write_timeout_sec_),
            static_cast<suseconds_t>(server.*(&ServerMembers::write_timeout_usec_))};
  }
  static std::size_t payloadLimit(httplib::Server& server) { return server.*(&ServerMembers::payload_max_length_); }
  static std::chrono::seconds keepAlive(httplib::Server& server) {
    return std::chrono::seconds(server.*(&ServerMembers::keep_alive_timeout_sec_));
  }
};

// The library's entry for one accepted connection is private and virtual
// (its TLS server overrides it). An explicit instantiation may name a private
// member, and the friend below hands its address out; calling through it
// still dispatches to the TLS override.
using ProcessSocket = bool (httplib::Server::*)(socket_t);
ProcessSocket processSocket();
template <ProcessSocket member>
struct ProcessSocketAccess {
  friend ProcessSocket processSocket() { return member; }
};
template struct ProcessSocketAccess<&httplib::Server::process_and_close_socket>;

std::string addressOf(const sockaddr_storage& peer) {
  char text[INET6_ADDRSTRLEN] = "";
  if (peer.ss_family == AF_INET) {
    inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in&>(peer).sin_addr, text, sizeof text);
  } else if (peer.ss_family == AF_INET6) {
    inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6&>(peer).sin6_addr, text, sizeof text);
  }
  return text;
}

// What the request says its body holds, at most `limit` (the library
// refuses more); a chunked body names no length and gets the largest one's.
std::size_t bodyLength(const httplib::Request& req, std::size_t limit) {
  const std::string text = req.get_header_value("Content-Length");
  std::size_t length = limit;
  if (!text.empty()) std::from_chars(text.data(), text.data() + text.size(), length);
  return std::min(length, limit);
}

Clock::rep ticks(Clock::time_point at) { return at.time_since_epoch().count(); }

}  // namespace

struct GuardedListener::Connection {
  Connection(int socket, std::string address, Clock::time_point deadline)
      : socket(socket), address(std::move(address)), deadline(ticks(deadline)) {}

  // Ours; the library works on a duplicate and closes that one, so this
  // number cannot be reused by another connection while it is listed.
  const int socket;
  const std::string address;
  // Headers or a body still coming in: the deadline applies.
  std::atomic<bool> awaitingHeaders{true};
  std::atomic<bool> awaitingBody{false};
  // A request refused with its body unread: the library would take that
  // body for the next request, so the connection ends with the answer.
  std::atomic<bool> endAfterAnswer{false};
  std::atomic<Clock::rep> deadline;
  bool cut = false;  // guarded by the listener's mutex
};

// The connection the calling thread serves, for the library's callbacks.
thread_local GuardedListener::Connection* GuardedListener::current_ = nullptr;

GuardedListener::GuardedListener(httplib::Server& server, ListenLimits limits) : server_(server), limits_(limits) {
  server_.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
    const auto verdict = onHeaders_ ? onHeaders_(req, res) : httplib::Server::HandlerResponse::Unhandled;
    if (current_ == nullptr) return verdict;
    if (verdict == httplib::Server::HandlerResponse::Handled && carriesBody(req)) {
      res.set_header("Connection", "close");
      current_->endAfterAnswer = true;
    } else if (carriesBody(req)) {
      const auto allowed =
          limits_.bodyDeadline + std::chrono::seconds(bodyLength(req, ServerMembers::payloadLimit(server_)) /
                                                      std::max<std::size_t>(limits_.minBodyRate, 1));
      current_->deadline = ticks(Clock::now() + allowed);
      current_->awaitingBody = true;
    }
    current_->awaitingHeaders = false;
    return verdict;
  });
  // Called once each answer is written: the next request on the connection
  // may wait for the keep-alive time, then has its own header deadline.
  server_.set_logger([this](const httplib::Request&, const httplib::Response&) {
    if (current_ == nullptr) return;
    if (current_->endAfterAnswer) ::shutdown(current_->socket, SHUT_RDWR);
    current_->deadline = ticks(Clock::now() + ServerMembers::keepAlive(server_) + limits_.headerDeadline);
    current_->awaitingBody = false;
    current_->awaitingHeaders = true;
  });
}

bool carriesBody(const httplib::Request& req) {
  return req.has_header("Transfer-Encoding") ||
         (req.has_header("Content-Length") && req.get_header_value("Content-Length") != "0");
}

void GuardedListener::bodyReceived() {
  if (current_ != nullptr) current_->awaitingBody = false;
}

void GuardedListener::endAfterAnswer() {
  if (current_ != nullptr) current_->endAfterAnswer = true;
}

GuardedListener::~GuardedListener() {
  stop();
  if (listening_ >= 0) ::close(listening_);  // run() never took it
}

void GuardedListener::onHeaders(httplib::Server::HandlerWithResponse handler) { onHeaders_ = std::move(handler); }

int GuardedListener::bind(const std::string& host, int port) {
  const int bound = port == 0 ? server_.bind_to_any_port(host) : (server_.bind_to_port(host, port) ? port : -1);
  if (bound < 0) return -1;
  std::lock_guard lock(mutex_);
  listening_ = ServerMembers::listening(server_);
  // The library listens with a backlog of 5; listening again only lengthens it.
  ::listen(listening_, 128);
  return bound;
}

void GuardedListener::run() {
  {
    std::lock_guard lock(mutex_);
    if (stopping_ || listening_ < 0) return;
    looping_ = true;
  }
  std::thread watchdog([this] { cutLateRequests(); });
  for (;;) {
    sockaddr_storage peer{};
    socklen_t size = sizeof peer;
    const int socket = ::accept4(listening_, reinterpret_cast<sockaddr*>(&peer), &size, SOCK_CLOEXEC);
    if (socket >= 0) {
      admit(socket, addressOf(peer));
      continue;
    }
    const int error = errno;
    {
      std::lock_guard lock(mutex_);
      if (stopping_) break;
    }
    if (error == EINTR || error == ECONNABORTED) continue;
    if (error == EMFILE || error == ENFILE || error == ENOBUFS || error == ENOMEM) {
      // Out of descriptors or memory for now: connections wait in the backlog.
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      continue;
    }
    break;
  }
  std::unique_lock lock(mutex_);
  stopping_ = true;  // also when accept failed for good
  for (const auto& connection : connections_) ::shutdown(connection->socket, SHUT_RD);
  changed_.notify_all();
  changed_.wait(lock, [&] { return connections_.empty(); });
  looping_ = false;
  changed_.notify_all();
  lock.unlock();
  watchdog.join();
  std::lock_guard closing(mutex_);
  ::close(listening_);
  listening_ = -1;
}

void GuardedListener::stop() {
  std::lock_guard lock(mutex_);
  if (stopping_) return;
  stopping_ = true;
  // Ends the library's keep-alive loops after the request they are in.
  ServerMembers::listening(server_) = INVALID_SOCKET;
  if (listening_ >= 0) ::shutdown(listening_, SHUT_RDWR);  // wakes accept()
  // Idle keep-alive connections would otherwise wait out their time-out.
  for (const auto& connection : connections_) ::shutdown(connection->socket, SHUT_RD);
  changed_.notify_all();
}

void GuardedListener::admit(int socket, const std::string& address) {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&] { return stopping_ || connections_.size() < limits_.maxConnections; });
  const auto held = perAddress_.find(address);
  const bool tooMany = limits_.maxPerAddress > 0 && held != perAddress_.end() && held->second >= limits_.maxPerAddress;
  const int forLibrary = stopping_ || tooMany ? -1 : ::fcntl(socket, F_DUPFD_CLOEXEC, 0);
  if (forLibrary < 0) {
    ::close(socket);
    return;
  }
  const timeval readTimeout = ServerMembers::readTimeout(server_);
  const timeval writeTimeout = ServerMembers::writeTimeout(server_);
  setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &readTimeout, sizeof readTimeout);
  setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &writeTimeout, sizeof writeTimeout);

  auto connection = std::make_shared<Connection>(socket, address, Clock::now() + limits_.headerDeadline);
  connections_.insert(connection);
  ++perAddress_[address];
  lock.unlock();
  try {
    std::thread([this, connection, forLibrary] {
      current_ = connection.get();
      (server_.*processSocket())(forLibrary);
      current_ = nullptr;
      finish(connection);
    }).detach();
  } catch (const std::system_error&) {
    ::close(forLibrary);
    finish(connection);
  }
}

void GuardedListener::finish(const std::shared_ptr<Connection>& connection) {
  std::lock_guard lock(mutex_);
  connections_.erase(connection);
  if (const auto held = perAddress_.find(connection->address); held != perAddress_.end() && --held->second == 0) {
    perAddress_.erase(held);
  }
  ::close(connection->socket);
  changed_.notify_all();  // under the lock: run() may end and the owner destroy this
}

void GuardedListener::cutLateRequests() {
  std::unique_lock lock(mutex_);
  while (looping_) {
    changed_.wait_for(lock, std::chrono::milliseconds(100));
    const auto now = ticks(Clock::now());
    for (const auto& connection : connections_) {
      if (connection->cut || !(connection->awaitingHeaders || connection->awaitingBody) || connection->deadline > now)
        continue;
      ::shutdown(connection->socket, SHUT_RDWR);
      connection->cut = true;
    }
  }
}

}  // namespace quorbit::http
