// The sync methods through the real router, core thread and worker.
#include <gtest/gtest.h>

#include <thread>

#include "app/testing/bridge_test.hpp"
#include "server/testing/running_server.hpp"

namespace quorbit {
namespace {

class SyncBridge : public testing::BridgeTest {};

// The refused forms run first, against a bridge that is still off, and each error names the field
// at fault.
TEST_F(SyncBridge, ConnectsAfterTheFormRulesAndReportsItsState) {
  server::testing::RunningServer server;
  setUpUnlocked();
  EXPECT_EQ(result("sync.status")["label"], "Sync is off");
  EXPECT_EQ(error("sync.connect", {{"url", ""}, {"token", server::testing::kTestToken}})["field"], "url");
  EXPECT_EQ(error("sync.connect", {{"url", server.url()}, {"token", "short"}})["field"], "token");

  // Gives the first round a local record to deal with.
  result("tasks.quickAdd", {{"title", "Water the plants"}});
  EXPECT_EQ(result("sync.connect", {{"url", server.url()}, {"token", server::testing::kTestToken}})["kind"],
            "connected");
  const json state = result("sync.status");
  EXPECT_EQ(state["status"], "idle");
  EXPECT_EQ(state["label"], "Synced") << "connect waits for its first round";
  EXPECT_EQ(state["server"], server.url().substr(7));
  // The state goes to the screens, so the token must stay out of it.
  EXPECT_FALSE(state.contains("token"));

  // A locked session reports sync as off even though it was connected.
  result("session.lock");
  EXPECT_EQ(result("sync.status")["label"], "Sync is off");
  result("session.unlock", {{"password", "12345678"}});
  EXPECT_EQ(result("sync.disconnect")["label"], "Sync is off");
}

}  // namespace
}  // namespace quorbit
