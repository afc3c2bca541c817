// The shell's bridge methods through the real router and core thread: the
// modules of this build are found by their methods, badges come from their
// counts, and layout and order changes answer what they replaced.
#include <gtest/gtest.h>

#include <algorithm>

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

// The ids among `known` in the order shown; modules added later may sit between
// them without changing what these tests check.
std::vector<std::string> among(const json& rows, const std::vector<std::string>& known) {
  std::vector<std::string> out;
  for (const auto& id : ids(rows))
    if (std::find(known.begin(), known.end(), id) != known.end()) out.push_back(id);
  return out;
}

const std::vector<std::string> kNav{"today", "habits", "tasks", "finance"};
const std::vector<std::string> kSections{"greeting", "tasks", "habits", "bills"};

TEST_F(ShellBridge, FrameShowsTheModulesOfThisBuildWithTheirBadges) {
  result("tasks.quickAdd", {{"title", "Water the plants"}, {"forToday", true}});
  const json frame = result("shell.frame");
  EXPECT_EQ(among(frame["nav"], kNav), kNav);
  EXPECT_EQ(ids(frame["nav"]).front(), "today");
  EXPECT_EQ(among(frame["links"], {"data", "sync", "settings"}),
            (std::vector<std::string>{"data", "sync", "settings"}));
  EXPECT_EQ(frame["bottomBar"][1]["badge"], 1);
  EXPECT_TRUE(frame["testPages"].get<bool>());

  const json today = result("shell.today");
  EXPECT_EQ(today["links"][0]["label"], "1 task today");
  EXPECT_EQ(among(today["sections"], kSections), kSections);
}

TEST_F(ShellBridge, LayoutChangesAnswerThePreviousLayoutForUndo) {
  const json hidden = result("shell.hideSection", {{"id", "tasks"}});
  EXPECT_EQ(hidden["notice"], "Today's tasks hidden");
  EXPECT_EQ(among(result("shell.today")["sections"], kSections),
            (std::vector<std::string>{"greeting", "habits", "bills"}));
  result("shell.setLayout", {{"layout", hidden["previous"]}});
  EXPECT_EQ(among(result("shell.today")["sections"], kSections), kSections);
  EXPECT_EQ(call("shell.hideSection", {{"id", "nonsense"}})["error"]["message"], "That widget does not exist.");
}

TEST_F(ShellBridge, MoveStepsOverTheEntriesThisBuildShows) {
  const std::vector<std::string> before = ids(result("shell.frame")["nav"]);
  const auto at = std::find(before.begin(), before.end(), "habits") - before.begin();
  ASSERT_LT(at + 1, static_cast<std::ptrdiff_t>(before.size()));
  std::vector<std::string> moved = before;
  std::swap(moved[at], moved[at + 1]);
  result("shell.moveNavItem", {{"id", "habits"}, {"step", 1}});
  EXPECT_EQ(ids(result("shell.frame")["nav"]), moved);
  // Already last among the shown entries: nothing moves.
  result("shell.moveNavItem", {{"id", moved.back()}, {"step", 1}});
  EXPECT_EQ(ids(result("shell.navOrder")["rows"]), moved);
  const json reset = result("shell.resetNavOrder");
  EXPECT_EQ(reset["notice"], "Sidebar order reset");
  EXPECT_EQ(ids(result("shell.frame")["nav"]), before);
}

TEST_F(ShellBridge, LockedFrameIsRefused) {
  call("session.lock");
  EXPECT_EQ(call("shell.frame")["error"]["message"], "Quorbit is locked. Unlock it to make changes.");
}

}  // namespace
}  // namespace quorbit
