// Every goals view, called through the real router in the states its
// screens meet, answers exactly the shape goals_view_shapes.cpp declares.
#include "app/testing/view_contract_test.hpp"

namespace quorbit {
namespace {

// Takes one goal from an empty store through editing, check-ins, achievement, deletion and Undo,
// asking for the views at the stages where their answers differ. view() is used for answers whose
// declared shape is under test, call() for the steps that build or change the state. The order
// matters: later calls use ids read from earlier answers, and the closing check looks back over
// the views asked for.
class GoalsContract : public testing::ViewContractTest {
 protected:
  GoalsContract() { call("session.setup", {{"password", "12345678"}}); }
};

TEST_F(GoalsContract, EveryViewAnswersItsDeclaredShape) {
  // First the answers without any goal, including a page for an id that matches nothing.
  view("goals.list");
  view("goals.dashboard");
  view("goals.page", {{"id", "gone"}});
  view("goals.linkOptions");
  const json editor = view("goals.editor", {{"title", "Run"}});
  view("goals.checkForm", {{"form", editor["form"]}});
  json form = editor["form"];
  form["title"] = "Run a half marathon";
  form["timeframe"] = "year";
  view("goals.timeframe", {{"form", form}, {"changed", "timeframe"}});
  // The answer of goals.timeframe is not merged into the form, so the year's dates are filled in
  // by hand.
  form["startDate"] = "2026-01-01";
  form["deadline"] = "2026-12-31";
  const std::string id = call("goals.saveForm", {{"form", form}})["id"];
  call("goals.addStep", {{"id", id}, {"title", "Buy shoes"}});
  // The habit is not linked to the goal; it gives the link options something to offer besides
  // tasks.
  call("habits.saveForm", {{"form", {{"name", "Run"}, {"icon", "🏃"}, {"color", "#30D158"}, {"type", "daily"}}}});
  // The target is typed with a decimal comma. The key result has to be saved, since its id is read
  // from the page further down.
  call("goals.saveKeyResult", {{"goalId", id},
                               {"form",
                                {{"title", "Distance"},
                                 {"source", "manual"},
                                 {"start", "0"},
                                 {"current", "5"},
                                 {"target", "21,1"},
                                 {"unit", "km"},
                                 {"weight", "2"}}}});
  call("goals.saveMilestone",
       {{"goalId", id}, {"form", {{"title", "First 10 km"}, {"date", "2026-01-05"}, {"weight", "1"}}}});
  call(
      "goals.savePlan",
      {{"goalId", id}, {"form", {{"obstacle", "I feel tired"}, {"plan", "go for 10 minutes"}, {"specific", "21 km"}}}});
  // The first check-in sends the editor's form back unchanged, so the defaults alone must be
  // enough to save.
  call("goals.saveCheckin", {{"goalId", id}, {"form", view("goals.checkinEditor", {{"goalId", id}})["form"]}});
  json second = view("goals.checkinEditor", {{"goalId", id}})["form"];
  // A next step becomes a linked task, so the page then holds check-ins both with and without one.
  second["nextStep"] = "Run 12 km";
  call("goals.saveCheckin", {{"goalId", id}, {"form", second}});
  view("goals.list");
  view("goals.list", {{"show", "achieved"}});
  view("goals.dashboard");
  view("goals.page", {{"id", id}});
  view("goals.linkOptions", {{"goalId", id}});
  view("goals.editor", {{"goalId", id}});
  // Kept as a snapshot while every part exists. The ids used below come from it, even after the
  // goal has changed.
  const json page = view("goals.page", {{"id", id}});
  view("goals.keyResultEditor", {{"goalId", id}});
  view("goals.keyResultEditor", {{"goalId", id}, {"keyResultId", page["goal"]["keyResults"]["items"][0]["id"]}});
  view("goals.milestoneEditor", {{"goalId", id}});
  view("goals.planEditor", {{"goalId", id}});
  view("goals.deleteConfirmation", {{"id", id}});
  call("goals.setStatus", {{"id", id}, {"status", "achieved"}});
  view("goals.page", {{"id", id}});

  // The operations that change or take away what the goal holds, each with its Undo.
  const json& goal = page["goal"];
  // The inner call archives the goal and its "before" goes straight into the restore. The goal was
  // achieved just above, so it returns to achieved, not to active.
  call("goals.restoreStatus",
       {{"id", id}, {"before", call("goals.setStatus", {{"id", id}, {"status", "archived"}})["before"]}});
  call("goals.setHealth", {{"id", id}, {"health", "offTrack"}});
  const std::string milestoneId = goal["milestones"]["items"][0]["id"];
  call("goals.toggleMilestone", {{"goalId", id}, {"milestoneId", milestoneId}});
  // Each removal answers the lists it replaced, and sending them back keeps the goal whole for the
  // next removal.
  const auto restoreParts = [&](const json& change) {
    call("goals.restoreParts", {{"id", id}, {"parts", change["before"]}});
  };
  restoreParts(call("goals.deleteMilestone", {{"goalId", id}, {"milestoneId", milestoneId}}));
  restoreParts(call("goals.deleteKeyResult", {{"goalId", id}, {"keyResultId", goal["keyResults"]["items"][0]["id"]}}));
  restoreParts(call("goals.unlink", {{"id", id}, {"kind", "task"}, {"itemId", goal["tasks"]["items"][0]["id"]}}));
  call("goals.restoreCheckin",
       {{"checkin", call("goals.deleteCheckin", {{"id", goal["checkins"]["items"][0]["id"]}})["removed"]}});
  // Deleting the goal comes last because all the calls above need it. The removed goal is sent
  // back complete.
  call("goals.restore", {{"goal", call("goals.delete", {{"id", id}})["removed"]}});
  // A goals view that is added later needs a view() call somewhere above.
  expectEveryViewCalled("goals.");
}

}  // namespace
}  // namespace quorbit
