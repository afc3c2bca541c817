// How a browser reaches the server: the web build served at / beside the API
// (WEB_APP_DIR), or the API opened to the exact origins of ALLOWED_ORIGINS.
#include <gtest/gtest.h>
#include <httplib.h>

#include <fstream>

#include "server/testing/running_server.hpp"
#include "server/testing/temp_dir.hpp"

namespace quorbit::server {
namespace {

using testing::kTestToken;
using testing::RunningServer;
using testing::TempDir;

// Checks the two ways a browser page can use the server: from another origin that is listed, or
// from a web build the server hands out itself. Each test starts a server with the settings it
// needs and sends single requests through request(), which leaves method, path and headers to the
// caller. The origin tests compare status and CORS headers for listed, foreign and absent origins.
// The web build tests write a small folder tree first, then check what is served from it and that
// API paths and files beside the folder stay out of reach.
constexpr const char* kAllowed = "https://app.example.org";
const std::string kBearer = std::string("Bearer ") + kTestToken;

// The parent folders are made first, because an ofstream does not create them. The stream is a
// temporary that closes at the end of its statement, so the text is in the file before a server
// starts.
void writeFile(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path) << text;
}

// Fills in the request by hand, so that OPTIONS and any set of headers go through the same path as
// a GET. Each call uses a new client and so a new connection. The result is empty when no response
// came, which callers have to check before they read it.
httplib::Result request(const RunningServer& server, const std::string& method, const std::string& path,
                        const httplib::Headers& headers) {
  httplib::Client http("127.0.0.1", server.port());
  httplib::Request req;
  req.method = method;
  req.path = path;
  req.headers = headers;
  return http.send(req);
}

class AllowedOriginsTest : public ::testing::Test {
 protected:
  RunningServer server_{[](ServerConfig& c) {
    c.allowedOrigins = {kAllowed, "http://127.0.0.1:5000"};
    // Two failed attempts are enough to be locked out. This server runs on the system clock, so
    // the window is a real minute.
    c.rateLimit = {2, 60000};
  }};
};

TEST_F(AllowedOriginsTest, PreflightsAreAnsweredOnlyForAListedOrigin) {
  struct Case {
    const char* origin;
    const char* path;
    bool answered;
  };
  // An origin counts as a whole: scheme, host and port must all match the list. A listed origin
  // with more text behind it shows that comparing the beginning is not enough, and "null" is what
  // browsers send for a page without a usable origin.
  const Case cases[] = {
      {kAllowed, "/api/push", true},
      {kAllowed, "/api/health", true},
      {"http://127.0.0.1:5000", "/api/vault", true},
      {"https://evil.example.org", "/api/push", false},
      {"https://app.example.org.evil.example", "/api/push", false},
      {"http://app.example.org", "/api/push", false},  // another scheme is another origin
      {"null", "/api/push", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.origin) + " " + c.path);
    // No token is sent, because browsers do not attach credentials to a preflight. It has to be
    // answered without one.
    auto res = request(server_, "OPTIONS", c.path,
                       {{"Origin", c.origin},
                        {"Access-Control-Request-Method", "POST"},
                        {"Access-Control-Request-Headers", "authorization,content-type"}});
    ASSERT_TRUE(res);
    if (c.answered) {
      EXPECT_EQ(res->status, 204);
      EXPECT_EQ(res->get_header_value("Access-Control-Allow-Origin"), c.origin);
      // Tells caches that the answer depends on the origin, so that one made for a listed origin
      // is not handed to another.
      EXPECT_EQ(res->get_header_value("Vary"), "Origin");
      for (const char* name : {"Authorization", "Content-Type"})
        EXPECT_NE(res->get_header_value("Access-Control-Allow-Headers").find(name), std::string::npos) << name;
      for (const char* method : {"GET", "PUT", "POST", "DELETE"})
        EXPECT_NE(res->get_header_value("Access-Control-Allow-Methods").find(method), std::string::npos) << method;
      EXPECT_FALSE(res->get_header_value("Access-Control-Max-Age").empty());
    } else {
      // The exact status of a refusal is left open. What counts for the browser is that the
      // allowing headers are missing.
      EXPECT_NE(res->status, 204);
      EXPECT_FALSE(res->has_header("Access-Control-Allow-Origin"));
      EXPECT_FALSE(res->has_header("Access-Control-Allow-Methods"));
    }
  }
}

TEST_F(AllowedOriginsTest, EveryApiAnswerNamesAListedOriginAndNoOther) {
  struct Case {
    const char* method;
    const char* path;
    bool withToken;
    int status;
  };
  // With the token, the vault gives 404 because none has been stored, and the push gives 400
  // because its body is empty. No request carries a wrong token, so the limit of two is not
  // touched.
  const Case cases[] = {
      // The answers without and with the token, found or not, and a refused body.
      {"GET", "/api/health", false, 200},      {"GET", "/api/vault", true, 404},
      {"GET", "/api/pull?since=0", true, 200}, {"GET", "/api/nothing-here", true, 404},
      {"POST", "/api/push", true, 400},
  };
  for (const Case& c : cases) {
    // The empty string stands for a request without an Origin header, as programs other than
    // browsers send it.
    for (const char* origin : {kAllowed, "https://evil.example.org", ""}) {
      SCOPED_TRACE(std::string(c.method) + " " + c.path + " from " + origin);
      httplib::Headers headers;
      if (*origin) headers.emplace("Origin", origin);
      if (c.withToken) headers.emplace("Authorization", kBearer);
      auto res = request(server_, c.method, c.path, headers);
      ASSERT_TRUE(res);
      EXPECT_EQ(res->status, c.status);
      // Made a std::string so that the text is compared; two const char pointers would be compared
      // by address.
      if (origin == std::string(kAllowed)) {
        EXPECT_EQ(res->get_header_value("Access-Control-Allow-Origin"), kAllowed);
        EXPECT_EQ(res->get_header_value("Vary"), "Origin");
      } else {
        EXPECT_FALSE(res->has_header("Access-Control-Allow-Origin"));
      }
    }
  }
}

TEST_F(AllowedOriginsTest, PreflightsNeedNoTokenButMeetTheRateLimit) {
  const httplib::Headers preflight = {{"Origin", kAllowed}, {"Access-Control-Request-Method", "GET"}};
  // Preflights are not failed attempts: many of them leave the token working.
  for (int i = 0; i < 5; ++i) ASSERT_EQ(request(server_, "OPTIONS", "/api/vault", preflight)->status, 204);
  ASSERT_EQ(request(server_, "GET", "/api/pull", {{"Authorization", kBearer}})->status, 200);

  // Uses up both attempts. The preflight that follows carries no token at all and is still
  // refused, since the limit holds for the address.
  for (int i = 0; i < 2; ++i) request(server_, "GET", "/api/pull", {{"Authorization", "Bearer wrong"}});
  auto refused = request(server_, "OPTIONS", "/api/vault", preflight);
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->status, 429);
  // With its origin named, so the page can read why.
  EXPECT_EQ(refused->get_header_value("Access-Control-Allow-Origin"), kAllowed);
}

TEST(AllowedOrigins, NoneByDefault) {
  RunningServer server;
  auto res = request(server, "OPTIONS", "/api/push", {{"Origin", kAllowed}, {"Access-Control-Request-Method", "POST"}});
  ASSERT_TRUE(res);
  EXPECT_NE(res->status, 204);
  EXPECT_FALSE(res->has_header("Access-Control-Allow-Origin"));
}

class WebAppTest : public ::testing::Test {
 protected:
  // root_ is already built when this body runs, so the folder exists. The web build goes into a
  // subfolder, which leaves room for a file beside it that must not be served.
  WebAppTest() {
    writeFile(root_.path() / "web" / "index.html", "<!doctype html><title>start page</title>");
    writeFile(root_.path() / "web" / "sw.js", "// offline worker");
    writeFile(root_.path() / "web" / "assets" / "app-1234.js", "console.log(1)");
    writeFile(root_.path() / "web" / "core" / "quorbit-core.wasm", "\0asm");
    // Something an API path must never reach, and a file beside the folder.
    writeFile(root_.path() / "web" / "api" / "vault", "from the folder");
    writeFile(root_.path() / "secret.env", "SYNC_TOKEN=beside-the-web-folder");
  }
  TempDir root_;
};

TEST_F(WebAppTest, ServesTheWebBuildBesideTheApi) {
  RunningServer server([this](ServerConfig& c) { c.webAppDir = root_.path() / "web"; });
  struct Case {
    const char* path;
    const char* body;  // a part of it
    const char* contentType;
    const char* cacheControl;
  };
  // A path that matches no file, such as /tasks/list/abc, gets the start page, so that reloading a
  // page inside the app works. Files under /assets may be kept for good, while the start page, the
  // worker and the wasm file have to be checked with the server before each reuse.
  const Case cases[] = {
      {"/", "start page", "text/html", "no-cache"},
      {"/tasks/list/abc", "start page", "text/html", "no-cache"},  // a route of the app
      {"/sw.js", "offline worker", "text/javascript", "no-cache"},
      {"/assets/app-1234.js", "console.log", "text/javascript", "immutable"},
      {"/core/quorbit-core.wasm", "", "application/wasm", "no-cache"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    auto res = request(server, "GET", c.path, {});
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    EXPECT_NE(res->body.find(c.body), std::string::npos);
    // rfind with position 0 tests for a prefix, so a charset after the type is accepted.
    EXPECT_EQ(res->get_header_value("Content-Type").rfind(c.contentType, 0), 0u);
    EXPECT_NE(res->get_header_value("Cache-Control").find(c.cacheControl), std::string::npos);
    // A second Cache-Control header could contradict the first, so exactly one is allowed.
    EXPECT_EQ(res->get_header_value_count("Cache-Control"), 1u);
    const std::string policy = res->get_header_value("Content-Security-Policy");
    // 'wasm-unsafe-eval' lets the browser compile WebAssembly without also allowing eval of script
    // text.
    EXPECT_NE(policy.find("script-src 'self' 'wasm-unsafe-eval'"), std::string::npos) << policy;
    // The semicolon belongs to the check: it shows that no further source follows 'self', so the
    // page can connect to its own origin alone.
    EXPECT_NE(policy.find("connect-src 'self';"), std::string::npos) << policy;
    EXPECT_EQ(res->get_header_value("X-Content-Type-Options"), "nosniff");
  }
}

TEST_F(WebAppTest, NeverAnswersTheApiOrAnythingOutsideTheFolderFromIt) {
  RunningServer server([this](ServerConfig& c) { c.webAppDir = root_.path() / "web"; });
  struct Case {
    const char* path;
    int status;
  };
  // The encoded forms stand for the same steps upwards: %2e is a dot, %2f a slash and %5c a
  // backslash. These paths must give 404 and not the start page, which an unknown route of the app
  // would get with a 200.
  const Case cases[] = {
      {"/api/vault", 401},  // the API's own answer, not the folder's file
      {"/api/nothing-here", 401},
      {"/api", 404},
      {"/../secret.env", 404},
      {"/assets/../../secret.env", 404},
      {"/%2e%2e/secret.env", 404},
      {"/..%2fsecret.env", 404},
      {"/assets/..%5c..%5csecret.env", 404},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    auto res = request(server, "GET", c.path, {});
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, c.status);
    // The status alone would not show where an answer came from. Each of these texts stands in one
    // of the files, so finding it would mean that the file was sent.
    EXPECT_EQ(res->body.find("from the folder"), std::string::npos);
    EXPECT_EQ(res->body.find("start page"), std::string::npos);
    EXPECT_EQ(res->body.find("beside-the-web-folder"), std::string::npos);
  }
  auto health = request(server, "GET", "/api/health", {});
  ASSERT_TRUE(health);
  EXPECT_NE(health->body.find("quorbit-sync"), std::string::npos);
}

TEST_F(WebAppTest, OnlyWhenConfigured) {
  RunningServer server;
  auto res = request(server, "GET", "/", {});
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 404);
  EXPECT_EQ(res->body.find("start page"), std::string::npos);

  // Takes over the settings of a server that did start and changes the web folder alone, so the
  // error can be traced to it. The folder exists but has its index.html one level further down,
  // and this must stop the start instead of showing up as missing pages later.
  ServerConfig config = server.config();
  config.webAppDir = root_.path();  // a folder without index.html
  EXPECT_THROW(SyncServer{config}, ConfigError);
}

}  // namespace
}  // namespace quorbit::server
