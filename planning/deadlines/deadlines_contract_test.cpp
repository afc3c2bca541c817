// Every deadlines view, called through the real router in the states its
// screens meet, answers exactly the shape deadlines_view_shapes.cpp declares.
#include "app/testing/view_contract_test.hpp"

namespace quorbit {
namespace {

// The test framework builds a fresh fixture for each test, so session.setup has run before the
// first deadlines call.
class DeadlinesContract : public testing::ViewContractTest {
 protected:
  DeadlinesContract() { call("session.setup", {{"password", "12345678"}}); }
  // Saves through the dialog's form, so the interval is given as text. An answer without a string
  // id throws in the conversion and fails the test here.
  std::string add(json form) { return call("deadlines.saveForm", {{"form", std::move(form)}})["id"]; }
};

TEST_F(DeadlinesContract, EveryViewAnswersItsDeclaredShape) {
  // Empty first.
  view("deadlines.page");
  view("deadlines.page", {{"show", "done"}});
  view("deadlines.dashboard");
  const std::string tax = add({{"title", "Tax return"},
                               {"date", "2026-03-20"},
                               {"repeatUnit", "year"},
                               {"repeatInterval", "1"},
                               {"reminderDays", {14, 1}}});
  // A one-off needs no interval. It is also the kind that can stay done, since the schema clears
  // `done` on repeating deadlines.
  const std::string passport = add({{"title", "Passport"}, {"date", "2026-02-01"}, {"repeatUnit", "none"}});
  add({{"title", "Later"}, {"date", "2026-11-01"}, {"repeatUnit", "week"}, {"repeatInterval", "2"}});
  // The inner markDone runs first, and its `before` record is what putBack receives.
  call("deadlines.putBack", {{"deadline", call("deadlines.markDone", {{"id", passport}})["before"]}});
  call("deadlines.markDone", {{"id", passport}});
  call("deadlines.reopen", {{"id", passport}});
  // Done once more after the reopen, so that the later views meet a finished deadline.
  call("deadlines.markDone", {{"id", passport}});
  call("deadlines.update", {{"id", passport}, {"changes", {{"notes", "At the town hall"}}}});  // with its history
  const std::string rent =
      call("deadlines.create",
           {{"deadline",
             {{"title", "Rent"}, {"date", "2026-04-30"}, {"repeatUnit", "month"}, {"repeatInterval", "1"}}}})["id"];
  // The date gave this monthly deadline an anchorDay of 30; the change to a one-off clears it
  // again.
  call("deadlines.update", {{"id", rent}, {"changes", {{"repeatUnit", "none"}}}});
  const std::string noteId = call("deadlines.newLinkedNote", {{"id", tax}})["noteId"];
  // The note made for the tax deadline is linked here as well, so two deadlines share one note.
  call("deadlines.link", {{"id", passport}, {"noteId", noteId}});
  call("deadlines.newLinkedTask", {{"id", tax}});
  view("deadlines.page");
  view("deadlines.page", {{"show", "year"}});
  view("deadlines.page", {{"show", "year"}, {"year", 2027}});
  view("deadlines.page", {{"show", "done"}});
  view("deadlines.dashboard");
  view("deadlines.counts");
  view("deadlines.editor");
  view("deadlines.editor", {{"deadlineId", tax}});
  view("deadlines.editor", {{"title", "Car insurance"}});
  view("deadlines.checkForm", {{"form", view("deadlines.editor")["form"]}});
  // A failing form: title and date are missing and 1.5 is no whole number.
  view("deadlines.checkForm", {{"form", {{"repeatUnit", "month"}, {"repeatInterval", "1.5"}}}});
  // 3 is not among the values, so this switches it on and answers a null error. The 400 below
  // exceeds 365 and answers an error text.
  view("deadlines.remindMe", {{"values", {14, 1}}, {"toggle", 3}});
  view("deadlines.remindMe", {{"values", {14, 1}}, {"add", "400"}});
  view("deadlines.linkOptions");
  view("deadlines.linkOptions", {{"deadlineId", tax}});
  view("deadlines.deleteConfirmation", {{"id", tax}});
  // Stands after the views that need the tax deadline. The delete runs first and its `removed`
  // record is restored.
  call("deadlines.restoreDeadline", {{"deadline", call("deadlines.deleteDeadline", {{"id", tax}})["removed"]}});
  // Has to stay last, after every view call above. A new deadlines view needs its own call in this
  // test.
  expectEveryViewCalled("deadlines.");
}

}  // namespace
}  // namespace quorbit
