// Every Reading & Media view, called through the real router in the states
// its screens meet, answers exactly the shape media_view_shapes.cpp declares.
#include "app/testing/view_contract_test.hpp"

namespace quorbit {
namespace {

// Sets up the session in the constructor, before a test body makes its first media call.
class MediaContract : public testing::ViewContractTest {
 protected:
  MediaContract() { call("session.setup", {{"password", "12345678"}}); }
};

// One long run, in which each step builds on the stored state left by those before it. The
// library, dashboard, item and goal editor are asked both before and after there is something to
// show, because nullable parts of a shape answer differently in the two states.
TEST_F(MediaContract, EveryViewAnswersItsDeclaredShape) {
  view("media.library");
  view("media.dashboard");
  view("media.item", {{"id", "gone"}});
  view("media.readingGoalEditor");
  // A target that isn't a number makes the check answer with its error.
  view("media.checkReadingGoal", {{"form", {{"target", "x"}, {"goalId", ""}}}});
  call("media.saveReadingGoal", {{"form", {{"target", "1"}, {"goalId", ""}}}});
  json form = view("media.editor", {{"kind", "film"}, {"title", "Dune"}})["form"];
  view("media.checkForm", {{"form", form}});
  form = view("media.formStatus", {{"form", form}, {"status", "inProgress"}})["form"];
  form["tags"] = {"sci-fi"};
  const std::string id = call("media.saveForm", {{"form", form}})["id"];
  view("media.editor", {{"itemId", id}});
  // The same form with an itemId edits the stored item instead of adding a second one.
  call("media.saveForm", {{"form", form}, {"itemId", id}});
  const json before = call("media.setStatus", {{"id", id}, {"status", "done"}})["before"];
  call("media.restoreStatus", {{"id", id}, {"before", before}});
  call("media.setRating", {{"id", id}, {"rating", 4}});
  call("media.saveNotes", {{"id", id}, {"notes", "Great"}});
  call("media.saveHighlight", {{"id", id}, {"text", "Walk without rhythm"}});
  const std::string hid = view("media.item", {{"id", id}})["item"]["highlights"]["rows"][0]["id"];
  const json removed = call("media.deleteHighlight", {{"id", id}, {"highlightId", hid}});
  call("media.restoreHighlight", {{"id", id}, {"highlight", removed["removed"]}});
  view("media.library", {{"tag", "sci-fi"}, {"sort", "rating"}});
  // Matches nothing while an item is stored, which a bare library call can't show.
  view("media.library", {{"query", "nothing like it"}});
  view("media.dashboard");
  view("media.readingGoalEditor");
  view("media.deleteConfirmation", {{"id", id}});
  const json deleted = call("media.delete", {{"id", id}});
  call("media.restore", {{"item", deleted["removed"]}});
  const json goal = call("media.removeReadingGoal");
  call("media.restoreReadingGoal", {{"goal", goal["removed"]}});
  // Comes last, since it judges the calls made up to this point.
  expectEveryViewCalled("media.");
}

}  // namespace
}  // namespace quorbit
