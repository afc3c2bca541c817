// Every frame view, called through the real router, answers exactly the
// shape shell_view_shapes.cpp declares: with badges, with hidden sections and
// with an empty dashboard.
#include "app/testing/view_contract_test.hpp"

namespace quorbit {
namespace {

class ShellContract : public testing::ViewContractTest {
 protected:
  ShellContract() { call("session.setup", {{"password", "12345678"}}); }
};

TEST_F(ShellContract, EveryViewAnswersItsDeclaredShape) {
  call("tasks.quickAdd", {{"title", "Water the plants"}, {"forToday", true}});
  call("settings.update", {{"displayName", "Sam"}, {"businessEnabled", false}});
  for (const char* method : {"shell.frame", "shell.today", "shell.layout", "shell.navOrder"}) view(method);

  // Every section hidden: the dashboard's empty state and a layout with none shown.
  const json layout = view("shell.layout");
  ASSERT_FALSE(layout["shown"].empty());
  for (const auto& section : layout["shown"]) call("shell.hideSection", {{"id", section["id"]}});
  EXPECT_TRUE(view("shell.layout")["shown"].empty());
  view("shell.today");
  view("shell.layout");

  // Each change answers what it replaced, which its Undo writes back.
  call("shell.setLayout", {{"layout", call("shell.resetLayout")["previous"]}});
  call("shell.showSection", {{"id", layout["shown"][0]["id"]}});
  call("shell.showSection", {{"id", layout["shown"][1]["id"]}});
  call("shell.moveSection", {{"id", layout["shown"][0]["id"]}, {"onto", layout["shown"][1]["id"]}});
  const json rows = view("shell.navOrder")["rows"];
  call("shell.moveNavItem", {{"id", rows[0]["id"]}, {"step", 1}});
  call("shell.moveNavItem", {{"id", rows[0]["id"]}, {"onto", rows[2]["id"]}});
  call("shell.setNavOrder", {{"order", call("shell.resetNavOrder")["previous"]}});
  call("shell.checkToday");
  expectEveryViewCalled("shell.");
}

}  // namespace
}  // namespace quorbit
