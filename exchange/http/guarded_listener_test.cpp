/*
 * Runs a real GuardedListener on a loopback port and checks its deadlines, its cap per address and
 * its shutdown. Served sets up the routes, binds and runs the accept loop on its own thread;
 * RawClient sends incomplete requests by hand, while httplib::Client plays the well-behaved
 * visitor. Deadlines under test are a few hundred milliseconds, and the waits for a cut are
 * several seconds, so a slow machine doesn't fail them.
 */
#include "exchange/http/guarded_listener.hpp"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string_view>
#include <thread>

#include "exchange/http/testing/trickling_clients.hpp"

namespace quorbit::http {
namespace {

using namespace std::chrono_literals;

struct Served {
  explicit Served(ListenLimits limits) : listener(server, limits) {
    server.Get("/hello",
               [](const httplib::Request&, httplib::Response& res) { res.set_content("hello", "text/plain"); });
    server.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
      std::this_thread::sleep_for(600ms);
      res.set_content("done", "text/plain");
    });
    // Takes its body, then works longer than any deadline here.
    server.Post("/slow-post", [](const httplib::Request& req, httplib::Response& res) {
      // Lifts the body deadline. Without this call the watchdog would cut the connection during
      // the sleep below, as 600 ms is longer than the 200 ms the body test allows.
      GuardedListener::bodyReceived();
      std::this_thread::sleep_for(600ms);
      res.set_content(std::to_string(req.body.size()), "text/plain");
    });
    // Bound before the thread starts, so a test can connect at once: the connection waits in the
    // backlog until run() accepts it.
    port = listener.bind("127.0.0.1", 0);
    thread = std::thread([this] { listener.run(); });
  }
  ~Served() {
    // Must come before the join, because run() returns only after a stop and once its connections
    // have ended.
    listener.stop();
    thread.join();
  }

  // Declared before the listener, which keeps a reference to it and so has to be destroyed first.
  httplib::Server server;
  GuardedListener listener;
  int port = -1;
  std::thread thread;
};

// A client that writes by hand, to send half a request.
class RawClient {
 public:
  explicit RawClient(int port) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    connected_ = ::connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  }
  ~RawClient() { ::close(socket_); }
  RawClient(const RawClient&) = delete;
  RawClient& operator=(const RawClient&) = delete;

  bool connected() const { return connected_; }
  // MSG_NOSIGNAL turns a write to a closed connection into an error result; otherwise SIGPIPE
  // would end the test program.
  bool send(std::string_view text) { return ::send(socket_, text.data(), text.size(), MSG_NOSIGNAL) >= 0; }

  // Whether the server ends the connection within `limit`; with `trickle`,
  // one more header line goes out every 100 ms meanwhile.
  bool closedWithin(std::chrono::milliseconds limit, bool trickle) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
      // A failed send also counts as closed.
      if (trickle && !send("X-Slow: 1\r\n")) return true;
      pollfd wait{socket_, POLLIN, 0};
      // Waits up to 100 ms, which also sets the pace of the trickle.
      if (::poll(&wait, 1, 100) > 0) {
        char buffer[512];
        // Zero is an orderly close, a negative result a reset. Bytes of an answer are dropped and
        // the wait goes on.
        if (::recv(socket_, buffer, sizeof buffer, 0) <= 0) return true;
      }
    }
    return false;
  }

 private:
  int socket_;
  bool connected_ = false;
};

bool answers(int port, const char* path = "/hello") {
  // A new client each time, hence a new connection that the listener has to admit.
  httplib::Client client("127.0.0.1", port);
  const auto res = client.Get(path);
  return res && res->status == 200;
}

TEST(GuardedListener, HeadersThatTrickleInAreCutOffAtTheDeadlineWhileOthersAreServed) {
  Served served({.maxConnections = 16, .headerDeadline = 300ms});
  ASSERT_GT(served.port, 0);
  RawClient slow(served.port);
  ASSERT_TRUE(slow.connected());
  // No blank line follows, so the headers never end. Each trickled line would satisfy a time-out
  // per read; only the 300 ms deadline for the headers as a whole can end this.
  ASSERT_TRUE(slow.send("GET /hello HTTP/1.1\r\nHost: x\r\n"));
  EXPECT_TRUE(answers(served.port));
  EXPECT_TRUE(slow.closedWithin(10s, true));
}

TEST(GuardedListener, TheDeadlineCoversOnlyTheHeadersAndRestartsAfterEachAnswer) {
  Served served({.maxConnections = 16, .headerDeadline = 200ms});
  httplib::Client client("127.0.0.1", served.port);
  // Keeps the connection open between the requests, so the idle spell falls on one that has
  // already answered. Its deadline is then the keep-alive time plus 200 ms, which a pause of 400
  // ms doesn't reach.
  client.set_keep_alive(true);
  // A handler slower than the deadline: the headers were in long before.
  const auto slow = client.Get("/slow");
  ASSERT_TRUE(slow);
  EXPECT_EQ(slow->body, "done");
  // An idle spell longer than the header deadline but within keep-alive.
  std::this_thread::sleep_for(400ms);
  const auto next = client.Get("/hello");
  ASSERT_TRUE(next);
  EXPECT_EQ(next->body, "hello");
}

TEST(GuardedListener, ABodyThatTricklesInIsCutOffAtItsDeadlineButTheWorkAfterItIsNot) {
  // The announced 100000 bytes divided by a rate of 1048576 give 0 extra seconds, so the body has
  // just the 200 ms.
  Served served({.maxConnections = 16, .headerDeadline = 10s, .bodyDeadline = 200ms, .minBodyRate = 1 << 20});
  // 100 000 bytes announced, one sent every 100 ms: far behind the rate.
  RawClient slow(served.port);
  ASSERT_TRUE(slow.connected());
  ASSERT_TRUE(slow.send(testing::postHead(served.port, "/slow-post", 100000)));
  EXPECT_TRUE(slow.closedWithin(10s, false));

  httplib::Client client("127.0.0.1", served.port);
  // This body arrives in time, and the handler then works for 600 ms without being cut.
  const auto done = client.Post("/slow-post", std::string(1000, 'x'), "text/plain");
  ASSERT_TRUE(done);
  EXPECT_EQ(done->body, "1000");
}

TEST(GuardedListener, OneAddressHoldsOnlySoManyConnections) {
  Served served({.maxConnections = 16, .maxPerAddress = 2, .headerDeadline = 10s});
  // Held by pointer so that it can be closed in the middle of the test.
  auto first = std::make_unique<RawClient>(served.port);
  RawClient second(served.port);
  ASSERT_TRUE(first->connected() && second.connected());
  RawClient third(served.port);
  // The kernel completes the connect before the listener looks at the address; the refusal shows
  // as a close right after it.
  EXPECT_TRUE(third.closedWithin(5s, false));
  // Only the newcomer is turned away; those already admitted stay open.
  EXPECT_FALSE(second.closedWithin(300ms, false));

  first.reset();  // a place frees up once the server sees the close
  bool served_again = false;
  // The count drops only when the connection's thread has noticed the close and finished, so early
  // attempts may still be refused. Fifty pauses of 100 ms allow about five seconds.
  for (int attempt = 0; attempt < 50 && !served_again; ++attempt) {
    served_again = answers(served.port);
    if (!served_again) std::this_thread::sleep_for(100ms);
  }
  EXPECT_TRUE(served_again);
}

TEST(GuardedListener, StopBeforeRunAndStopWithAnIdleConnectionBothReturn) {
  httplib::Server server;
  {
    // The inner block destroys the listener before its server. As run() returns early here, the
    // destructor is what closes the listening socket.
    GuardedListener listener(server, {});
    ASSERT_GT(listener.bind("127.0.0.1", 0), 0);
    listener.stop();
    listener.run();  // returns at once
  }
  // The default header deadline is 10 seconds, yet stop() needn't wait for it: it shuts down
  // reading on the idle connection, which wakes the thread serving it.
  Served served({});
  RawClient idle(served.port);
  ASSERT_TRUE(idle.connected());
  ASSERT_TRUE(answers(served.port));
  // ~Served stops and joins with the idle connection still open.
}

}  // namespace
}  // namespace quorbit::http
