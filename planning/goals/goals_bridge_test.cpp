// The goals bridge methods through the real router and core thread.
#include <gtest/gtest.h>

#include "app/testing/bridge_test.hpp"

namespace quorbit {
namespace {

// Calls the goals methods by name and compares the JSON they answer with sentences and figures
// written out in the tests. The constructor unlocks a session before anything else. add() fills a
// title into the blank form goals.editor answers and saves that, so every test starts from the
// editor's own defaults. goal() asks for the page anew on each call, so a check sees what the
// calls before it changed, while a value kept from an earlier answer stays as it was.
class GoalsBridge : public testing::BridgeTest {
 protected:
  GoalsBridge() { setUpUnlocked(); }
  std::string add(const std::string& title) {
    json form = result("goals.editor")["form"];
    form["title"] = title;
    return result("goals.saveForm", {{"form", form}})["id"];
  }
  json goal(const std::string& id) { return result("goals.page", {{"id", id}})["goal"]; }
};

TEST_F(GoalsBridge, ProgressCountsTasksKeyResultsAndMilestones) {
  const std::string id = add("Run");
  EXPECT_EQ(result("goals.list")["goals"][0]["facts"], json::array({"Nothing linked yet"}));
  result("goals.addStep", {{"id", id}, {"title", "Buy shoes"}});
  result("goals.addStep", {{"id", id}, {"title", "Run 5 km"}});
  // The steps became linked tasks. Ticking one of the two makes them count 1 and 0 in the sum
  // below.
  const std::string shoes = goal(id)["tasks"]["items"][0]["id"];
  result("tasks.toggleComplete", {{"id", shoes}});
  // From 0 to 10 with 5 reached is a fraction of 0.5; weight 2 makes it add 1 to the sum and 2 to
  // the divisor.
  result("goals.saveKeyResult", {{"goalId", id},
                                 {"form",
                                  {{"title", "Saved"},
                                   {"source", "manual"},
                                   {"start", "0"},
                                   {"current", "5"},
                                   {"target", "10"},
                                   {"unit", "€"},
                                   {"weight", "2"}}}});
  result("goals.saveMilestone", {{"goalId", id}, {"form", {{"title", "Race"}, {"date", ""}, {"weight", "1"}}}});
  // (1 + 0 + 2 × 0.5 + 0) / 5
  EXPECT_EQ(goal(id)["percent"], 40);
  // Reaching the milestone turns its 0 into 1, so the sum is 1 + 0 + 1 + 1 = 3 of 5, the 60 %
  // checked next.
  const std::string milestone = goal(id)["milestones"]["items"][0]["id"];
  EXPECT_EQ(result("goals.toggleMilestone", {{"goalId", id}, {"milestoneId", milestone}})["notice"],
            "🎉 Milestone “Race” reached");
  EXPECT_EQ(goal(id)["percent"], 60);
  EXPECT_EQ(goal(id)["keyResults"]["items"][0]["value"], "5 / 10 €");
  EXPECT_EQ(result("goals.list")["goals"][0]["facts"], json::array({"1 key result", "1/1 milestones", "1 of 2 tasks"}));

  // The goal still holds the id of the deleted task. The page has to report the broken link, not
  // drop it silently.
  result("tasks.deleteTasks", {{"ids", {shoes}}});
  EXPECT_NE(goal(id)["explanation"].get<std::string>().find("1 linked item was deleted"), std::string::npos);
}

// The save refuses with one field's sentence; goal_form_test checks every field at once.
TEST_F(GoalsBridge, KeyResultSaveRefusesAtAField) {
  const std::string id = add("Save");
  // No keyResultId is sent, so each form is checked as a new key result. A refusal comes before
  // the store is written, which leaves the goal the same for the next case.
  const auto refusal = [&](json form) {
    return error("goals.saveKeyResult", {{"goalId", id}, {"form", std::move(form)}})["message"];
  };
  EXPECT_EQ(refusal({{"title", " "}, {"target", "10"}, {"start", "0"}, {"current", "0"}, {"weight", "1"}}),
            "Give the key result a name.");
  // Start, current and weight are left out as well, yet the sentence about the target is the one
  // answered.
  EXPECT_EQ(refusal({{"title", "Saved"}, {"target", "lots"}}), "Enter a target number.");
  EXPECT_EQ(refusal({{"title", "Saved"}, {"target", "10"}, {"start", "x"}, {"current", "0"}, {"weight", "1"}}),
            "Use numbers only for start, current and weight.");
  // A habit source without a habit id is refused for the habit; the absent start and current draw
  // no complaint.
  EXPECT_EQ(refusal({{"title", "Run"}, {"target", "10"}, {"source", "habitRate"}, {"weight", "1"}}), "Choose a habit.");
  // 101 is the first whole number past the upper limit.
  EXPECT_EQ(refusal({{"title", "Saved"}, {"target", "10"}, {"start", "0"}, {"current", "0"}, {"weight", "101"}}),
            "The weight is between 0 and 100.");
}

TEST_F(GoalsBridge, StatusUndoRestoresTheAchievementDate) {
  const std::string id = add("Run");
  result("goals.setStatus", {{"id", id}, {"status", "achieved"}});
  const json achievedLine = goal(id)["status"];
  // Going back to active answers the replaced status in "before", together with its achievement
  // date.
  const json undo = result("goals.setStatus", {{"id", id}, {"status", "active"}});
  EXPECT_EQ(undo["notice"], "Goal is active again");
  // "before" is handed back untouched. With the status alone the date would be lost and the line
  // compared below could differ.
  result("goals.restoreStatus", {{"id", id}, {"before", undo["before"]}});
  EXPECT_EQ(goal(id)["status"], achievedLine);
  EXPECT_EQ(error("goals.setStatus", {{"id", "gone"}, {"status", "active"}})["message"], "That goal no longer exists.");
}

TEST_F(GoalsBridge, CheckinWithANextStepLinksATaskAndShowsOnThePage) {
  const std::string id = add("Run");
  result("goals.saveKeyResult", {{"goalId", id},
                                 {"form",
                                  {{"title", "Distance"},
                                   {"source", "manual"},
                                   {"start", "0"},
                                   {"current", "0"},
                                   {"target", "10"},
                                   {"unit", "km"},
                                   {"weight", "1"}}}});
  json form = result("goals.checkinEditor", {{"goalId", id}})["form"];
  const std::string krId = goal(id)["keyResults"]["items"][0]["id"];
  // A blank value is refused; it is not read as 0 or as "unchanged". The same form is then
  // corrected and saved.
  form["krValues"][krId] = "";
  EXPECT_EQ(error("goals.saveCheckin", {{"goalId", id}, {"form", form}})["message"], "Enter a number for “Distance”.");
  form["krValues"][krId] = "5";
  form["nextStep"] = "Run 6 km";
  form["confidence"] = 8;
  EXPECT_EQ(result("goals.saveCheckin", {{"goalId", id}, {"form", form}})["notice"],
            "Check-in saved and next step added as a task");
  // The step from the form is already linked when the check-in's percent is worked out: (0.5 + 0)
  // / 2 gives 25, where the key result alone would give 50.
  const json page = goal(id);
  EXPECT_EQ(page["tasks"]["items"][0]["title"], "Run 6 km");
  // Key result 0.5 and one open task: 25 %.
  EXPECT_NE(page["checkins"]["items"][0]["line"].get<std::string>().find(" · 25% · confidence 8/10"),
            std::string::npos);
  EXPECT_EQ(page["checkins"]["items"][0]["nextStep"], "➡️ Run 6 km");
}

TEST_F(GoalsBridge, TimeFrameChoicesSetThePeriodAndEditsMakeItCustom) {
  // 17 May lies in the second quarter, so choosing "quarter" moves the start back to 1 April and
  // fills in 30 June.
  const json form = {{"timeframe", "quarter"}, {"startDate", "2026-05-17"}, {"deadline", ""}};
  EXPECT_EQ(result("goals.timeframe", {{"form", form}, {"changed", "timeframe"}}),
            json({{"timeframe", "quarter"}, {"startDate", "2026-04-01"}, {"deadline", "2026-06-30"}}));
  // A start of 3 April no longer matches the quarter's first day, so the frame turns into
  // "custom".
  json edited = {{"timeframe", "quarter"}, {"startDate", "2026-04-03"}, {"deadline", "2026-06-30"}};
  EXPECT_EQ(result("goals.timeframe", {{"form", edited}, {"changed", "startDate"}})["timeframe"], "custom");
  // With no dates in the form, a custom frame starts today. The expected day is asked from the
  // app, so the test holds on whatever day its clock shows.
  const json custom = result("goals.timeframe", {{"form", {{"timeframe", "custom"}}}, {"changed", "timeframe"}});
  EXPECT_EQ(custom["startDate"], result("format.context")["today"]);
}

}  // namespace
}  // namespace quorbit
