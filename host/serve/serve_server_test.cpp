#include "host/serve/serve_server.hpp"

#include <brotli/decode.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <thread>

#include "core/testing/test_now.hpp"
#include "exchange/http/testing/trickling_clients.hpp"
#include "host/serve/request_guard.hpp"

namespace quorbit {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A real server on loopback with a tiny front-end folder.
class ServeServerTest : public ::testing::Test {
 protected:
  // The folder serves twice: its files are the front end, and the core keeps its data there too.
  // It has to exist before the core and the server are made.
  void SetUp() override {
    // Eight characters of a fresh token give each run a folder of its own, so that tests running
    // side by side do not share one.
    web_ = fs::temp_directory_path() / ("quorbit-serve-test-" + newToken().substr(0, 8));
    fs::create_directories(web_ / "assets");
    std::ofstream(web_ / "index.html") << "<!doctype html><title>Quorbit</title><div id=\"root\"></div>";
    std::ofstream(web_ / "assets" / "app-1234.js") << "console.log(1)";
    app_ = std::make_unique<App>(
        AppOptions{.dataDir = web_, .testHooks = true, .startAtMs = quorbit::testing::testNowMs()});
    serve(PackagedFiles::fromDirectory(web_));
  }
  // (Re)starts the server over `files`.
  void serve(PackagedFiles files) {
    // The old server goes before files_ is replaced, because it was built over the object files_
    // owns. On the first call from SetUp there is no server yet.
    if (server_) server_->stop();
    server_.reset();
    files_ = std::make_unique<PackagedFiles>(std::move(files));
    server_ = std::make_unique<ServeServer>(*app_, *files_, newToken());
    // Port 0 lets the system pick a free port. It changes with each start, so the client below is
    // made anew as well.
    port_ = server_->start(0);
    client_ = std::make_unique<httplib::Client>("127.0.0.1", port_);
    client_->set_read_timeout(5, 0);
    // Show the bytes as sent, not as httplib would undo them.
    client_->set_decompress(false);
  }
  // Takes things down in the reverse order of their making. One test has already stopped the
  // server by then, so stop has to bear a second call.
  void TearDown() override {
    client_.reset();
    server_->stop();
    // The core opens its database in the folder on its own thread: stop it
    // before the folder goes.
    server_.reset();
    app_.reset();
    fs::remove_all(web_);
  }

  // The server's own authority with its port, as a browser would put it into Origin after the
  // scheme.
  std::string host() const { return "127.0.0.1:" + std::to_string(port_); }

  // The result is empty when no HTTP answer came at all, so tests assert on it before they read
  // the status.
  httplib::Result rpc(const std::string& body, httplib::Headers headers) {
    return client_->Post("/ipc/rpc", headers, body, "application/json");
  }
  httplib::Headers withToken() const { return {{"X-Quorbit-Token", server_->token()}}; }
  // app.info with the token and one more header.
  httplib::Result appInfoWith(const std::string& name, const std::string& value) {
    auto headers = withToken();
    headers.emplace(name, value);
    return rpc(R"({"id":1,"method":"app.info"})", headers);
  }

  fs::path web_;
  // The server is built over files_ and app_ and is declared after both, so it is destroyed before
  // them.
  std::unique_ptr<PackagedFiles> files_;
  std::unique_ptr<App> app_;
  std::unique_ptr<ServeServer> server_;
  std::unique_ptr<httplib::Client> client_;
  int port_ = 0;
};

TEST_F(ServeServerTest, AnswersABridgeCallWithTheToken) {
  auto res = rpc(R"({"id":1,"method":"app.info"})", withToken());
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 200);
  EXPECT_EQ(json::parse(res->body)["result"]["version"], "0.1.0");
  EXPECT_EQ(res->get_header_value("Cache-Control"), "no-store");
  // Without this header a browser does not let a page of another origin read the answer.
  EXPECT_TRUE(res->get_header_value("Access-Control-Allow-Origin").empty());
}

TEST_F(ServeServerTest, TricklingHeadersDoNotStopABridgeCall) {
  const http::testing::TricklingClients slow(port_, 40);  // more than any fixed pool of workers
  // Had the slow clients failed to connect, the call below would prove nothing.
  ASSERT_EQ(slow.connected(), 40u);
  auto res = rpc(R"({"id":1,"method":"app.info"})", withToken());
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 200);
}

// More connections than the server keeps, each announcing a body it sends a
// byte at a time: only calls and uploads take a body at all.
TEST_F(ServeServerTest, BodiesWhereNoneIsTakenAreRefusedUnreadAndDoNotStopABridgeCall) {
  // An unknown path, the start page and a path under assets: a POST to each has to be refused for
  // the size it announces.
  for (const char* path : {"/x", "/", "/assets/app.js"}) {
    const std::string answer =
        http::testing::answerWithoutBody(port_, http::testing::postHead(port_, path, 10'000'000));
    // Twelve characters are the protocol, a space and the three digits of the status.
    EXPECT_EQ(answer.substr(0, 12), "HTTP/1.1 413") << path << answer;
  }
  const http::testing::TricklingClients slow(port_, 140, http::testing::postHead(port_, "/x", 10'000'000));
  auto res = rpc(R"({"id":1,"method":"session.status"})", withToken());
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 200);
}

TEST_F(ServeServerTest, RefusesCallsWithoutTheRightToken) {
  const std::string body = R"({"id":1,"method":"app.info"})";
  // No token, a short wrong one, and one that shares its first 63 characters with the right one: a
  // long common start is not enough.
  const httplib::Headers cases[] = {
      {},
      {{"X-Quorbit-Token", "0000"}},
      {{"X-Quorbit-Token", server_->token().substr(0, 63) + "x"}},
  };
  for (const auto& headers : cases) {
    auto res = rpc(body, headers);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 401);
    // The version stands for the real answer: a refusal must not carry any of it.
    EXPECT_EQ(res->body.find("0.1.0"), std::string::npos);
  }
  auto events = client_->Get("/ipc/events");
  ASSERT_TRUE(events);
  EXPECT_EQ(events->status, 401);
  // The address carries the token only for the event stream, never for a call.
  auto inAddress = client_->Post("/ipc/rpc?token=" + server_->token(), body, "application/json");
  ASSERT_TRUE(inAddress);
  EXPECT_EQ(inAddress->status, 401);
  EXPECT_EQ(inAddress->body.find("0.1.0"), std::string::npos);
}

// A browser puts the name it was asked to open into Host, even when that name leads to 127.0.0.1.
// So the server checks the name itself, for calls and for pages, and answers 421.
TEST_F(ServeServerTest, RefusesAForeignHostEvenWithTheToken) {
  auto headers = withToken();
  // httplib adds its own Host only when the request has none, so this one is sent as it stands.
  headers.emplace("Host", "rebound.example:" + std::to_string(port_));
  auto res = rpc(R"({"id":1,"method":"app.info"})", headers);
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 421);
  auto page = client_->Get("/", {{"Host", "rebound.example"}});
  ASSERT_TRUE(page);
  EXPECT_EQ(page->status, 421);
}

// Both calls carry the right token, so the Origin alone decides between 403 and 200.
TEST_F(ServeServerTest, RefusesOtherOrigins) {
  auto res = appInfoWith("Origin", "http://evil.example");
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 403);

  auto ok = appInfoWith("Origin", "http://" + host());
  ASSERT_TRUE(ok);
  EXPECT_EQ(ok->status, 200);
}

TEST_F(ServeServerTest, ServesFilesAndTheStartPageForRoutes) {
  auto asset = client_->Get("/assets/app-1234.js");
  ASSERT_TRUE(asset);
  EXPECT_EQ(asset->body, "console.log(1)");
  EXPECT_EQ(asset->get_header_value("Content-Type"), "text/javascript; charset=utf-8");

  // The last two have no file in the folder. They get the start page, so that reloading a route of
  // the front end works.
  for (const char* path : {"/", "/settings", "/tasks/today?x=1"}) {
    auto page = client_->Get(path);
    ASSERT_TRUE(page) << path;
    EXPECT_EQ(page->status, 200) << path;
    EXPECT_NE(page->body.find("id=\"root\""), std::string::npos) << path;
    EXPECT_EQ(page->get_header_value("Content-Type"), "text/html; charset=utf-8");
    EXPECT_NE(page->get_header_value("Content-Security-Policy").find("object-src 'none'"), std::string::npos);
  }
}

TEST_F(ServeServerTest, SendsBridgeAnswersUncompressed) {
  auto res = appInfoWith("Accept-Encoding", "gzip, deflate, br");
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 200);
  EXPECT_FALSE(res->has_header("Content-Encoding"));
  // The client does not decompress, so parsing the raw body also shows that it came as plain JSON.
  EXPECT_EQ(json::parse(res->body)["result"]["version"], "0.1.0");
}

TEST_F(ServeServerTest, SendsPackagedFilesAsStoredBrotliToClientsThatAcceptIt) {
  // Starts over with the built-in files, which have a stored Brotli form. client_ and port_ are
  // new from here on.
  serve(PackagedFiles::embedded());
  const PackagedFile& page = *files_->find("/index.html");
  ASSERT_FALSE(page.brotli.empty());

  auto packed = client_->Get("/index.html", {{"Accept-Encoding", "gzip, deflate, br"}});
  ASSERT_TRUE(packed);
  EXPECT_EQ(packed->status, 200);
  EXPECT_EQ(packed->get_header_value("Content-Encoding"), "br");
  EXPECT_EQ(packed->get_header_value("Content-Type"), "text/html; charset=utf-8");
  // Tells caches that the answer depends on what the client accepts, so a packed copy is not
  // handed to one that cannot read it.
  EXPECT_EQ(packed->get_header_value("Vary"), "Accept-Encoding");
  std::string unpacked(page.body.size(), '\0');
  // Holds the room available going in and the unpacked length coming out. Decoding fails when the
  // text needs more room than page.body has.
  size_t size = unpacked.size();
  ASSERT_EQ(BrotliDecoderDecompress(packed->body.size(), reinterpret_cast<const uint8_t*>(packed->body.data()), &size,
                                    reinterpret_cast<uint8_t*>(unpacked.data())),
            BROTLI_DECODER_RESULT_SUCCESS);
  EXPECT_EQ(unpacked.substr(0, size), page.body);

  // A quality of 0 means that the client refuses this encoding, so finding the letters br in the
  // header is not enough.
  for (const char* accepted : {"", "gzip, deflate", "br;q=0"}) {
    auto plain = client_->Get("/index.html", {{"Accept-Encoding", accepted}});
    ASSERT_TRUE(plain) << accepted;
    EXPECT_FALSE(plain->has_header("Content-Encoding")) << accepted;
    EXPECT_EQ(plain->body, page.body) << accepted;
  }
}

TEST_F(ServeServerTest, SendsFilesFromAWebFolderAsTheyAre) {
  auto asset = client_->Get("/assets/app-1234.js", {{"Accept-Encoding", "gzip, br"}});
  ASSERT_TRUE(asset);
  EXPECT_FALSE(asset->has_header("Content-Encoding"));
  EXPECT_EQ(asset->body, "console.log(1)");
}

TEST_F(ServeServerTest, StreamsCoreEventsToTheirSubscribers) {
  std::promise<std::string> received;
  std::thread reader([&] {
    httplib::Client events("127.0.0.1", port_);
    std::string buffer;
    bool delivered = false;
    events.Get(("/ipc/events?token=" + server_->token()).c_str(), [&](const char* data, size_t size) {
      // The stream arrives in pieces of any size, so they are gathered until a whole event, ended
      // by an empty line, is there.
      buffer.append(data, size);
      auto start = buffer.find("data: ");
      if (start != std::string::npos && buffer.find("\n\n", start) != std::string::npos && !delivered) {
        delivered = true;
        // Six is the length of the "data: " prefix. For "data: {}" and its empty line, start is 0
        // and the end is 8, which leaves 8 - 0 - 6 = 2 characters. Returning false then ends the
        // request.
        received.set_value(buffer.substr(start + 6, buffer.find("\n\n", start) - start - 6));
        return false;
      }
      return true;
    });
    // If the stream ends without an event, the empty text still releases the loop below, and
    // parsing it fails the test instead of letting it hang. A promise takes only one value, hence
    // the flag.
    if (!delivered) received.set_value("");
  });
  auto answer = received.get_future();
  // Publish until the stream has subscribed.
  while (answer.wait_for(20ms) != std::future_status::ready) {
    rpc(R"({"id":1,"method":"test.emit","params":{"event":{"event":"changed","tables":["tasks"]}}})", withToken());
  }
  reader.join();
  EXPECT_EQ(json::parse(answer.get()), changedEvent({"tasks"}));
}

TEST_F(ServeServerTest, StopsWhileEventStreamsAreOpen) {
  std::thread reader([&] {
    httplib::Client events("127.0.0.1", port_);
    // The reader never ends the stream from its side, so it is the server that has to close it.
    events.Get(("/ipc/events?token=" + server_->token()).c_str(), [](const char*, size_t) { return true; });
  });
  // Gives the reader time to connect, so that stop meets an open stream.
  std::this_thread::sleep_for(100ms);
  auto started = std::chrono::steady_clock::now();
  server_->stop();
  EXPECT_LT(std::chrono::steady_clock::now() - started, 3s);
  reader.join();
}

}  // namespace
}  // namespace quorbit
