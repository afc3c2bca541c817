// The shell's bridge methods through the real router and core thread: the
// modules of this build are found by their methods, badges come from their
// counts, and layout and order changes answer what they replaced.
#include <gtest/gtest.h>

#include "app/testing/bridge_test.hpp"

namespace quorbit {
namespace {

class ShellBridge : public testing::BridgeTest {
 protected:
  ShellBridge() { setUpUnlocked(); }
};

std::vector<std::string> ids(const json& rows) {
  std::vector<std::string> out;
  for (const auto& row : rows) out.push_back(row["id"]);
  return out;
}

TEST_F(ShellBridge, FrameShowsTheModulesOfThisBuildWithTheirBadges) {
  result("tasks.quickAdd", {{"title", "Water the plants"}, {"forToday", true}});
  const json frame = result("shell.frame");
  EXPECT_EQ(ids(frame["nav"]), (std::vector<std::string>{"today", "habits", "tasks", "finance"}));
  EXPECT_EQ(ids(frame["links"]), (std::vector<std::string>{"data", "sync", "settings"}));
  EXPECT_EQ(frame["bottomBar"][1]["badge"], 1);
  EXPECT_TRUE(frame["testPages"].get<bool>());

  const json today = result("shell.today");
  EXPECT_EQ(today["links"][0]["label"], "1 task today");
  EXPECT_EQ(ids(today["sections"]), (std::vector<std::string>{"greeting", "tasks", "habits", "bills"}));
}

TEST_F(ShellBridge, LayoutChangesAnswerThePreviousLayoutForUndo) {
  const json hidden = result("shell.hideSection", {{"id", "tasks"}});
  EXPECT_EQ(hidden["notice"], "Today's tasks hidden");
  EXPECT_EQ(ids(result("shell.today")["sections"]), (std::vector<std::string>{"greeting", "habits", "bills"}));
  result("shell.setLayout", {{"layout", hidden["previous"]}});
  EXPECT_EQ(ids(result("shell.today")["sections"]), (std::vector<std::string>{"greeting", "tasks", "habits", "bills"}));
  EXPECT_EQ(call("shell.hideSection", {{"id", "nonsense"}})["error"]["message"], "That widget does not exist.");
}

TEST_F(ShellBridge, MoveStepsOverTheEntriesThisBuildShows) {
  result("shell.moveNavItem", {{"id", "habits"}, {"step", 1}});
  EXPECT_EQ(ids(result("shell.frame")["nav"]), (std::vector<std::string>{"today", "tasks", "habits", "finance"}));
  // Already last among the shown entries: nothing moves.
  result("shell.moveNavItem", {{"id", "finance"}, {"step", 1}});
  EXPECT_EQ(ids(result("shell.navOrder")["rows"]), (std::vector<std::string>{"today", "tasks", "habits", "finance"}));
  const json reset = result("shell.resetNavOrder");
  EXPECT_EQ(reset["notice"], "Sidebar order reset");
  EXPECT_EQ(ids(result("shell.frame")["nav"]), (std::vector<std::string>{"today", "habits", "tasks", "finance"}));
}

TEST_F(ShellBridge, LockedFrameIsRefused) {
  call("session.lock");
  EXPECT_EQ(call("shell.frame")["error"]["message"], "Quorbit is locked. Unlock it to make changes.");
}

}  // namespace
}  // namespace quorbit
