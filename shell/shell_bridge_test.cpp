// The shell's bridge methods through the real router and core thread: the
// modules of this build are found by their methods, badges come from their
// counts, and layout and order changes answer what they replaced. No test
// names the modules of the build: a new module must not touch them.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/testing/bridge_test.hpp"
#include "core/settings/settings.hpp"
#include "shell/shell_items.hpp"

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

// Whether this build has the module behind a bridge prefix ("" is the shell's own).
bool hasModule(const Router& router, std::string_view module) {
  if (module.empty() || module == "shell") return true;
  const std::string prefix = std::string(module) + ".";
  const auto methods = router.methods();
  return std::any_of(methods.begin(), methods.end(), [&](const std::string& m) { return m.starts_with(prefix); });
}

// `rows` keep the relative order of `order`.
bool inOrderOf(const std::vector<std::string>& rows, const std::vector<std::string>& order) {
  auto at = order.begin();
  for (const auto& id : rows) {
    at = std::find(at, order.end(), id);
    if (at == order.end()) return false;
  }
  return true;
}

// The rules the frame and the dashboard follow, checked against the tables
// themselves so that a module joining the build changes nothing here: entries
// come in the default order, only for modules in this build and switched on,
// and every entry that depends on nothing else is there.
TEST_F(ShellBridge, FrameAndDashboardShowTheModulesOfThisBuildInTheirOrder) {
  result("tasks.quickAdd", {{"title", "Water the plants"}, {"forToday", true}});
  const Settings defaults;
  const json frame = result("shell.frame");
  const std::vector<std::string> nav = ids(frame["nav"]);
  std::vector<std::string> navOrder, navExpected;
  for (const auto& item : shell::navItems()) {
    navOrder.emplace_back(item.id);
    if (hasModule(app_.router(), item.module) && shell::isSwitchedOn(item, defaults)) navExpected.emplace_back(item.id);
  }
  EXPECT_EQ(nav, navExpected);
  EXPECT_EQ(nav.front(), "today");
  std::vector<std::string> links;
  for (const auto& link : shell::frameLinks()) links.emplace_back(link.id);
  EXPECT_TRUE(inOrderOf(ids(frame["links"]), links));
  // The bar's second entry counts today's tasks.
  EXPECT_EQ(frame["bottomBar"][1]["badge"], 1);
  EXPECT_TRUE(frame["testPages"].get<bool>());

  const json today = result("shell.today");
  EXPECT_EQ(today["links"][0]["label"], "1 task today");
  const std::vector<std::string> sections = ids(today["sections"]);
  std::vector<std::string> sectionOrder;
  for (const auto& section : shell::dashboardSections()) {
    sectionOrder.emplace_back(section.id);
    const bool shown = std::find(sections.begin(), sections.end(), section.id) != sections.end();
    const bool present = hasModule(app_.router(), section.module);
    const bool switchedOn = section.enabled == nullptr || defaults.*section.enabled;
    if (!present || !switchedOn) {
      EXPECT_FALSE(shown) << section.id;
    } else if (section.needsAnyOf.empty()) {
      EXPECT_TRUE(shown) << section.id;
    }
  }
  EXPECT_TRUE(inOrderOf(sections, sectionOrder));
}

TEST_F(ShellBridge, LayoutChangesAnswerThePreviousLayoutForUndo) {
  const std::vector<std::string> before = ids(result("shell.today")["sections"]);
  ASSERT_NE(std::find(before.begin(), before.end(), "tasks"), before.end());
  const json hidden = result("shell.hideSection", {{"id", "tasks"}});
  EXPECT_EQ(hidden["notice"], "Today's tasks hidden");
  // The editor the change answers is the one the layout view now reads.
  EXPECT_EQ(hidden["editor"], result("shell.layout"));
  std::vector<std::string> without = before;
  std::erase(without, "tasks");
  EXPECT_EQ(ids(result("shell.today")["sections"]), without);
  result("shell.setLayout", {{"layout", hidden["previous"]}});
  EXPECT_EQ(ids(result("shell.today")["sections"]), before);
  EXPECT_EQ(call("shell.hideSection", {{"id", "nonsense"}})["error"]["message"], "That widget does not exist.");
}

TEST_F(ShellBridge, MoveStepsOverTheEntriesThisBuildShows) {
  const std::vector<std::string> before = ids(result("shell.frame")["nav"]);
  ASSERT_GE(before.size(), 3u);
  std::vector<std::string> moved = before;
  std::swap(moved[1], moved[2]);
  const json step = result("shell.moveNavItem", {{"id", before[1]}, {"step", 1}});
  // The answer carries the editor as it now is, so its rows move with it.
  EXPECT_EQ(step["editor"], result("shell.navOrder"));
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
