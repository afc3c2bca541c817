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
  expectEveryViewCalled("shell.");
}

}  // namespace
}  // namespace quorbit
