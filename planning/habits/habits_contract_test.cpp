// Every habits view, called through the real router in the states its
// screens meet, answers exactly the shape habits_view_shapes.cpp declares.
#include "app/testing/view_contract_test.hpp"

namespace quorbit {
namespace {

class HabitsContract : public testing::ViewContractTest {
 protected:
  // Setting up the session comes before each test body because the store's changes call
  // requireUnlocked().
  HabitsContract() { call("session.setup", {{"password", "12345678"}}); }
  // Creates the habit through the same form path the editor uses and returns its id for the later
  // calls.
  std::string add(json form) { return call("habits.saveForm", {{"form", std::move(form)}})["id"]; }
};

TEST_F(HabitsContract, EveryViewAnswersItsDeclaredShape) {
  // Empty first.
  view("habits.page");
  view("habits.dashboard");
  const std::string read = add({{"name", "Read"}, {"icon", "📚"}, {"color", "#0A84FF"}, {"type", "daily"}});
  const std::string gym =
      add({{"name", "Gym"}, {"icon", "💪"}, {"color", "#FF453A"}, {"type", "weekdays"}, {"days", {1, 3, 5}}});
  const std::string walk =
      add({{"name", "Walk"}, {"icon", "🏃"}, {"color", "#30D158"}, {"type", "perWeek"}, {"times", 2}});
  // With no date given this marks today, so the views below meet one done habit, one archived and
  // one still open.
  call("habits.toggleDay", {{"id", read}});
  call("habits.update", {{"id", gym}, {"changes", {{"archived", true}}}});
  view("habits.page");
  view("habits.page", {{"width", 420}});
  view("habits.dashboard");
  view("habits.counts");
  view("habits.editor");
  view("habits.editor", {{"habitId", walk}});
  view("habits.checkForm", {{"form", view("habits.editor")["form"]}});
  // Nine is above the 7 times a week the store accepts; the answer must still have the declared
  // shape.
  view("habits.checkForm", {{"form", {{"type", "perWeek"}, {"times", 9}}}});
  view("habits.deleteConfirmation", {{"id", read}});
  call("habits.reorder", {{"ids", {walk, read}}});
  // The inner call runs first, so the deleted habit's own JSON is what gets restored.
  call("habits.restoreHabit", {{"habit", call("habits.deleteHabit", {{"id", read}})["removed"]}});
  expectEveryViewCalled("habits.");
}

}  // namespace
}  // namespace quorbit
