// The client against the real sync server on loopback: every endpoint.
#include "exchange/sync/sync_client.hpp"

#include <gtest/gtest.h>

#include "exchange/sync/sync_error.hpp"
#include "exchange/sync/sync_error_testing.hpp"
#include "server/testing/running_server.hpp"

namespace quorbit {
namespace {

using server::testing::kTestToken;
using server::testing::RunningServer;

class SyncClientTest : public ::testing::Test {
 protected:
  // Must stay declared before client_: members are initialised in declaration order, and client_
  // takes its address from the running server.
  RunningServer server_;
  // The address carries a trailing "/api/" and the token has blanks and a newline around it, so
  // each call on client_ also relies on the client tidying both.
  SyncClient client_{server_.url() + "/api/", "  " + std::string(kTestToken) + "\n"};
};

TEST_F(SyncClientTest, SpeaksEveryEndpoint) {
  // The "/api/" suffix is gone, leaving the same address the server reports for itself.
  EXPECT_EQ(client_.baseUrl(), server_.url());
  const HealthInfo health = client_.health();
  EXPECT_TRUE(health.ok);
  EXPECT_FALSE(health.mirror);

  // A server without a vault answers with nothing instead of an error; runRound relies on this to
  // notice a new or erased server.
  EXPECT_EQ(client_.getVault(), std::nullopt);
  const SyncJson vault = SyncJson::parse(R"({"v":1,"salt":"s","iterations":600000,"iv":"i","wrapped":"w"})");
  const SyncJson stamp = client_.putVault(vault);
  const auto stored = client_.getVault();
  ASSERT_TRUE(stored.has_value());
  // Compared as text, so the fields must come back in the order they were written as well as with
  // equal values.
  EXPECT_EQ(stored->data.dump(), vault.dump());
  EXPECT_EQ(stored->updatedAt, stamp);

  const SyncItem written{"tasks", "t1", "aXY=", "ZGF0YQ==", false, 1000, "device-a"};
  // A deletion carries neither iv nor data but still has a time and a device, so it can compete
  // with edits.
  const SyncItem removed{"notes", "n1", std::nullopt, std::nullopt, true, 1001, "device-a"};
  EXPECT_TRUE(client_.push({written, removed}).empty());
  const PullPage page = client_.pull(0);
  EXPECT_EQ(page.items, (std::vector<SyncItem>{written, removed}));
  EXPECT_FALSE(page.more);

  // health() reported mirror as false above, so even an empty batch is refused, and the refusal
  // arrives as kind server.
  const SyncError mirror = syncErrorOf([&] { client_.mirror({}); });
  EXPECT_EQ(mirror.errorKind(), SyncErrorKind::server);

  client_.eraseEverything();
  EXPECT_TRUE(client_.pull(0).items.empty());
  EXPECT_EQ(client_.getVault(), std::nullopt);
}

TEST_F(SyncClientTest, AWrongTokenIsAnAuthError) {
  SyncClient wrong(server_.url(), std::string(40, 'w'));
  // health() succeeds with a wrong token, so a good health answer proves nothing about the token.
  EXPECT_NO_THROW(wrong.health());
  const SyncError e = syncErrorOf([&] { wrong.getVault(); });
  EXPECT_EQ(e.errorKind(), SyncErrorKind::auth);
  EXPECT_STREQ(e.what(), "The sync token is not correct.");
  EXPECT_EQ(e.name(), "SyncError");
  EXPECT_EQ(e.kind(), "auth");
}

TEST_F(SyncClientTest, AnOfflineDeviceSendsNothing) {
  SyncClientOptions options;
  options.isOnline = [] { return false; };
  SyncClient offline(server_.url(), kTestToken, options);
  const SyncError e = syncErrorOf([&] { offline.push({{"tasks", "t1", "aXY=", "ZA==", false, 1, "d"}}); });
  EXPECT_EQ(e.errorKind(), SyncErrorKind::offline);
  EXPECT_STREQ(e.what(), "You are offline. Changes are kept and will sync later.");
  // Asked through the fixture's own client, which is online: the server really received nothing.
  EXPECT_TRUE(client_.pull(0).items.empty());
}

TEST(SyncClientUnreachable, AServerThatIsNotRunningIsOffline) {
  int port = 0;
  {
    // The inner scope ends the server before the client is built, leaving a port where nothing
    // listens.
    RunningServer gone;
    port = gone.port();
  }
  SyncClient client("http://127.0.0.1:" + std::to_string(port), kTestToken);
  const SyncError e = syncErrorOf([&] { client.health(); });
  EXPECT_EQ(e.errorKind(), SyncErrorKind::offline);
  EXPECT_STREQ(e.what(), "Can't reach your sync server. Check the address and that the server is running.");
}

TEST(SyncClientUnreachable, ARequestTheBrowserRefusedSaysWhatToChange) {
  class Refusing final : public HttpTransport {
   public:
    // Throws in place of sending, so the address below is never contacted.
    HttpResponse send(const HttpRequest&) override { throw HttpRefusedByBrowser(); }
  };
  SyncClientOptions options;
  options.transport = std::make_shared<Refusing>();
  SyncClient client("https://sync.example.org", kTestToken, options);
  const SyncError e = syncErrorOf([&] { client.health(); });
  // Not "offline": waiting would not help.
  EXPECT_EQ(e.errorKind(), SyncErrorKind::server);
  EXPECT_STREQ(e.what(),
               "This sync server doesn't allow this web app. Open the app from the server's own address, or add this "
               "address to the server's ALLOWED_ORIGINS.");
}

// A scheme with no host is refused in the constructor, before there is a client that could send
// anything.
TEST(SyncClientAddress, RefusesAnAddressThatIsNotOne) { EXPECT_THROW(SyncClient("https://", kTestToken), UserError); }

}  // namespace
}  // namespace quorbit
