// Answers the real server never gives (HTML pages, proxies' errors, silence),
// served by a tiny stand-in on loopback.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <functional>
#include <mutex>
#include <thread>

#include "exchange/sync/sync_client.hpp"
#include "exchange/sync/sync_error.hpp"

namespace quorbit {
namespace {

constexpr const char* kToken = "stand-in-token-0123456789abcdefghij";

// Answers every request with one fixed status, body and type, and remembers
// the last request it saw.
class StandInServer {
 public:
  // One handler serves all four methods on any path, so a test sets the answer without caring
  // which endpoint the client calls. The port is bound before the thread starts, which lets url()
  // name it, and the constructor returns only once the server is running, so a first request
  // cannot come too early.
  StandInServer() {
    auto handler = [this](const httplib::Request& req, httplib::Response& res) {
      // Handlers run on the server's own threads while the test thread sets answers and reads the
      // last request, so both sides take this lock.
      std::lock_guard lock(mutex_);
      last_ = req;
      // The wait happens inside the handler, and nothing is sent until the handler returns, so the
      // client sees complete silence for this long.
      if (delay_.count() > 0) std::this_thread::sleep_for(delay_);
      res.status = status_;
      res.set_content(body_, type_);
    };
    http_.Get(".*", handler);
    http_.Put(".*", handler);
    http_.Post(".*", handler);
    http_.Delete(".*", handler);
    port_ = http_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { http_.listen_after_bind(); });
    while (!http_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // Stopping makes listen_after_bind return, which lets the join finish. The join has to come
  // before the members go, because the thread uses http_ and a std::thread destroyed while
  // joinable ends the process.
  ~StandInServer() {
    http_.stop();
    thread_.join();
  }

  void answer(int status, std::string body, std::string type = "application/json") {
    std::lock_guard lock(mutex_);
    status_ = status;
    body_ = std::move(body);
    type_ = std::move(type);
  }
  void delay(std::chrono::milliseconds d) { delay_ = d; }
  // Returns a copy made under the lock, so a later request cannot change what a test is still
  // checking.
  httplib::Request last() {
    std::lock_guard lock(mutex_);
    return last_;
  }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }

 private:
  httplib::Server http_;
  std::mutex mutex_;
  int status_ = 200;
  std::string body_ = "{}";
  std::string type_ = "application/json";
  std::chrono::milliseconds delay_{0};
  httplib::Request last_;
  int port_ = 0;
  std::thread thread_;
};

// Not JSON, so parsing fails whatever the status; the cases using it show that the status then
// decides between notQuorbit, auth, notFound and server.
const char* kHtml = "<!doctype html><html><body><h1>Welcome to nginx!</h1></body></html>";

// Runs the call and hands back its SyncError, or nullopt when nothing was thrown. An exception of
// another type passes through and fails the test, so a parser's own error leaking out of the
// client is noticed.
template <typename Call>
std::optional<SyncError> syncErrorOf(Call call) {
  try {
    call();
  } catch (const SyncError& e) {
    return e;
  }
  return std::nullopt;
}

// The server is declared first because the client's initialiser reads its url(), which needs the
// bound port. GoogleTest builds a new fixture for each test, so an answer set in one does not
// carry over to the next.
class SyncAnswersTest : public ::testing::Test {
 protected:
  StandInServer server_;
  SyncClient client_{server_.url(), kToken};
};

// Each case goes through pull(0), so it covers the status checks of readSyncAnswer and, for a 200
// with JSON of another shape, the field checks of the client. A 401 keeps the fixed message even
// when the server sends its own text, while 429, 404 and 503 prefer the server's text when it is
// not empty.
TEST_F(SyncAnswersTest, AnswersBecomeTheRightSyncError) {
  struct Case {
    const char* name;
    int status;
    std::string body;
    const char* type;
    SyncErrorKind kind;
    const char* message;
  };
  // A null message marks the case with 1,048,576 x's in its error text; the loop then expects 300
  // of them followed by an ellipsis.
  const Case cases[] = {
      {"HTML page with 200", 200, kHtml, "text/html", SyncErrorKind::notQuorbit,
       "That address doesn't look like a Quorbit sync server."},
      {"empty 200", 200, "", "text/plain", SyncErrorKind::notQuorbit,
       "That address doesn't look like a Quorbit sync server."},
      {"JSON of another shape", 200, R"({"hello":"world"})", "application/json", SyncErrorKind::notQuorbit,
       "That address doesn't look like a Quorbit sync server."},
      {"401 with HTML", 401, kHtml, "text/html", SyncErrorKind::auth, "The sync token is not correct."},
      {"401 with its own error text", 401, R"({"error":"nope"})", "application/json", SyncErrorKind::auth,
       "The sync token is not correct."},
      {"429 with error text", 429, R"({"error":"Slow down, please."})", "application/json", SyncErrorKind::tooMany,
       "Slow down, please."},
      {"429 without body", 429, "", "text/plain", SyncErrorKind::tooMany,
       "Too many attempts. Wait a minute and try again."},
      {"404 with error text", 404, R"({"error":"No such thing."})", "application/json", SyncErrorKind::notFound,
       "No such thing."},
      {"404 with HTML", 404, kHtml, "text/html", SyncErrorKind::notFound, "Not found on the sync server."},
      {"503 with error text", 503, R"({"error":"Disk full on the server."})", "application/json", SyncErrorKind::server,
       "Disk full on the server."},
      {"503 with a megabyte of error text", 503, R"({"error":")" + std::string(1 << 20, 'x') + R"("})",
       "application/json", SyncErrorKind::server, nullptr},
      {"503 without body", 503, "", "text/plain", SyncErrorKind::server,
       "The sync server answered with an error (503)."},
      {"503 with an empty error text", 503, R"({"error":""})", "application/json", SyncErrorKind::server,
       "The sync server answered with an error (503)."},
      {"502 HTML from a proxy", 502, kHtml, "text/html", SyncErrorKind::server,
       "The sync server answered with an error (502)."},
      {"redirect", 302, "", "text/plain", SyncErrorKind::server, "The sync server answered with an error (302)."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    server_.answer(c.status, c.body, c.type);
    const auto e = syncErrorOf([&] { client_.pull(0); });
    // ASSERT leaves the test at once, so the lines below never read an empty optional.
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(e->errorKind(), c.kind);
    // A server's text is cut to a few hundred characters.
    EXPECT_EQ(e->what(), c.message ? std::string(c.message) : std::string(300, 'x') + "…");
  }
}

// Every body here comes with status 200, so only the content can give it away. Some fail in the
// parser, others parse and fail the client's checks of fields, types and ranges, and both must end
// in the same error kind rather than a crash or an endless pull.
TEST_F(SyncAnswersTest, HostileAnswersAreRefusedAsNotOurServer) {
  // 200,000 opening brackets would take a recursive parser that many levels down, so this needs a
  // depth limit that stops long before the text ends.
  const std::string deep(200000, '[');
  // Deliberately left open after "device", so that each case can append its own modifiedAt and
  // closing brace.
  const std::string item = R"({"table":"tasks","id":"a","iv":null,"data":null,"deleted":true,"device":"d",)";
  struct Case {
    const char* name;
    std::string body;
    std::function<void(SyncClient&)> call;
  };
  // The starting point 5 gives the cursor cases their meaning: with more to come, a cursor of 5
  // stays put and one of 2 goes back, and both are refused.
  const auto pullFrom5 = [](SyncClient& c) { c.pull(5); };
  const Case cases[] = {
      {"deep pull", R"({"items":)" + deep, pullFrom5},
      {"deep item in a pull", R"({"items":[)" + item + R"("modifiedAt":1,"x":)" + deep + "]}", pullFrom5},
      {"deep push answer", R"({"current":)" + deep, [](SyncClient& c) { c.push({}); }},
      {"deep vault", R"({"data":)" + deep, [](SyncClient& c) { c.getVault(); }},
      {"vault without data", R"({"data":null,"updatedAt":"1"})", [](SyncClient& c) { c.getVault(); }},
      {"vault data of another type", R"({"data":"v","updatedAt":"1"})", [](SyncClient& c) { c.getVault(); }},
      {"number beyond a double", R"({"items":[],"cursor":1e400,"more":false})", pullFrom5},
      {"negative cursor", R"({"items":[],"cursor":-1,"more":false})", pullFrom5},
      {"cursor that stays put", R"({"items":[],"cursor":5,"more":true})", pullFrom5},
      {"cursor that goes back", R"({"items":[],"cursor":2,"more":true})", pullFrom5},
      {"cursor of another type", R"({"items":[],"cursor":"6","more":false})", pullFrom5},
      {"items of another type", R"({"items":{},"cursor":6,"more":false})", pullFrom5},
      {"modifiedAt beyond 2^53", R"({"items":[)" + item + R"("modifiedAt":9007199254740992}],"cursor":6,"more":false})",
       pullFrom5},
      {"negative modifiedAt", R"({"items":[)" + item + R"("modifiedAt":-1}],"cursor":6,"more":false})", pullFrom5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    server_.answer(200, c.body);
    const auto e = syncErrorOf([&] { c.call(client_); });
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(e->errorKind(), SyncErrorKind::notQuorbit);
  }
  // The counterpart of the cursor that stays put: the same 5 is accepted once "more" is false,
  // because no further pull would follow from it.
  server_.answer(200, R"({"items":[],"cursor":5,"more":false})");
  EXPECT_EQ(client_.pull(5).cursor, 5);  // nothing new, and nothing more: fine
}

TEST(SyncAnswersSize, AnEndlessAnswerIsAbandonedAtTheCap) {
  httplib::Server endless;
  endless.Get(".*", [](const httplib::Request&, httplib::Response& res) {
    // A chunked answer announces no length, so the client can only find out by counting. The
    // provider is called again and again while it succeeds, 64 KiB each time; 16 chunks fill the 1
    // MiB cap and the next one passes it.
    res.set_chunked_content_provider("application/json", [](size_t, httplib::DataSink& sink) {
      const std::string chunk(64 << 10, '[');
      return sink.write(chunk.data(), chunk.size());
    });
  });
  const int port = endless.bind_to_any_port("127.0.0.1");
  std::thread serving([&] { endless.listen_after_bind(); });
  SyncClientOptions options;
  options.maxAnswerBytes = 1 << 20;
  SyncClient client("http://127.0.0.1:" + std::to_string(port), kToken, options);
  const auto e = syncErrorOf([&] { client.pull(0); });
  // The server is stopped and joined before any ASSERT, since leaving the test early with a
  // joinable thread would end the whole test process.
  endless.stop();
  serving.join();
  ASSERT_TRUE(e.has_value());
  EXPECT_EQ(e->errorKind(), SyncErrorKind::notQuorbit);
}

// The app name alone decides whether the server is accepted. The "mirror" flag is optional, and an
// answer without it counts as false.
TEST_F(SyncAnswersTest, HealthWantsOurAppName) {
  struct Case {
    int status;
    std::string body;
    std::optional<bool> mirror;  // nullopt: fails as not our server
  };
  const Case cases[] = {
      {200, kHtml, std::nullopt},
      {200, R"({"app":"something-else","mirror":true})", std::nullopt},
      {200, R"({"status":"ok"})", std::nullopt},
      {200, R"({"app":"quorbit-sync","mirror":true})", true},
      {200, R"({"app":"quorbit-sync","mirror":false})", false},
      {200, R"({"app":"quorbit-sync"})", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    server_.answer(c.status, c.body, "application/json");
    // This asks whether an outcome is expected at all, not whether it is true: the cases expecting
    // false take this branch too.
    if (c.mirror) {
      EXPECT_EQ(client_.health().mirror, *c.mirror);
    } else {
      const auto e = syncErrorOf([&] { client_.health(); });
      ASSERT_TRUE(e.has_value());
      EXPECT_EQ(e->errorKind(), SyncErrorKind::notQuorbit);
    }
  }
}

// Only the 404 is turned into an empty result. The 503 must still throw, or a failing server would
// look like one that has no vault yet.
TEST_F(SyncAnswersTest, A404OnTheVaultMeansNoVaultYet) {
  server_.answer(404, R"({"error":"no vault"})");
  EXPECT_EQ(client_.getVault(), std::nullopt);
  server_.answer(503, "");
  EXPECT_TRUE(syncErrorOf([&] { client_.getVault(); }).has_value());
}

// Each step sets an answer of the shape its call accepts, since the client would otherwise throw
// before the request could be inspected. The request is then fetched anew, because last() gives a
// copy that does not follow later calls.
TEST_F(SyncAnswersTest, RequestsCarryTheTokenEverywhereButHealth) {
  server_.answer(200, R"({"app":"quorbit-sync","mirror":false})");
  client_.health();
  httplib::Request req = server_.last();
  EXPECT_EQ(req.path, "/api/health");
  EXPECT_FALSE(req.has_header("Authorization"));
  EXPECT_FALSE(req.has_header("Content-Type"));
  EXPECT_EQ(req.get_header_value("Cache-Control"), "no-cache");

  server_.answer(200, R"({"items":[],"cursor":7,"more":false})");
  client_.pull(5);
  req = server_.last();
  EXPECT_EQ(req.method, "GET");
  EXPECT_EQ(req.path, "/api/pull");
  EXPECT_EQ(req.get_param_value("since"), "5");
  // The call names no limit, so this pins the default of pull().
  EXPECT_EQ(req.get_param_value("limit"), "500");
  EXPECT_EQ(req.get_header_value("Authorization"), std::string("Bearer ") + kToken);
  EXPECT_FALSE(req.has_header("Content-Type"));

  server_.answer(200, R"({"current":[]})");
  client_.push({{"tasks", "t1", "aXY=", "ZA==", false, 1, "d"}});
  req = server_.last();
  EXPECT_EQ(req.method, "POST");
  EXPECT_EQ(req.get_header_value("Content-Type"), "application/json");
  EXPECT_EQ(req.get_header_value("Authorization"), std::string("Bearer ") + kToken);
  EXPECT_EQ(SyncJson::parse(req.body).at("items").at(0).at("table"), "tasks");

  // An empty object is enough: eraseEverything looks at no field, but the body of a 2xx must still
  // parse as JSON.
  server_.answer(200, "{}");
  client_.eraseEverything();
  req = server_.last();
  EXPECT_EQ(req.method, "DELETE");
  EXPECT_EQ(req.path, "/api/everything");
  EXPECT_EQ(req.get_param_value("confirm"), "erase");
  EXPECT_EQ(req.get_header_value("Authorization"), std::string("Bearer ") + kToken);
}

// The three times work together: the client gives up after 300 ms, the server would answer only
// after 2000 ms, and the bound of 1500 ms leaves room for a slow machine while still proving that
// the client did not wait for the answer.
TEST(SyncAnswersTimeout, AServerThatNeverAnswersIsAbandoned) {
  StandInServer silent;
  silent.delay(std::chrono::milliseconds(2000));
  SyncClientOptions options;
  options.timeout = std::chrono::milliseconds(300);
  SyncClient client(silent.url(), kToken, options);
  const auto started = std::chrono::steady_clock::now();
  const auto e = syncErrorOf([&] { client.health(); });
  const auto waited = std::chrono::steady_clock::now() - started;
  ASSERT_TRUE(e.has_value());
  EXPECT_EQ(e->errorKind(), SyncErrorKind::offline);
  EXPECT_STREQ(e->what(), "Can't reach your sync server. Check the address and that the server is running.");
  EXPECT_LT(waited, std::chrono::milliseconds(1500));
}

}  // namespace
}  // namespace quorbit
