/*
 * Runs GoalsStore against the fixture's database and clock, from creating goals to undoing
 * deletions. A test changes something through the store, then reads it back from the same store
 * and, where saving matters, from the one that reloaded() gives. Two tests make a database write
 * fail to check that a step or a check-in made of several writes leaves nothing half done. User
 * mistakes are checked by their exact message through userErrorOf, so rewording a message in the
 * store means changing it here as well.
 */
#include "planning/goals/goals_store.hpp"

#include <gtest/gtest.h>

#include "core/testing/user_error.hpp"
#include "planning/goals/goals_fixture.hpp"

using namespace quorbit;
using quorbit::testing::userErrorOf;
using namespace quorbit::goals;
using namespace quorbit::goals::testing;
using nlohmann::json;

TEST_F(GoalsStoreTest, CreateTrimsDeduplicatesAndOrders) {
  GoalInput input;
  input.title = "  Run a half marathon ";
  // The second "a" is dropped and the first keeps its place, so three ids become a, b.
  input.taskIds = {"a", "b", "a"};
  input.timeframe = "none";
  input.startDate = "2026-01-01";
  const Goal first = store->createGoal(input);
  const Goal second = create("Read more");
  EXPECT_EQ(first.title, "Run a half marathon");
  EXPECT_EQ(first.taskIds, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(first.startDate, std::nullopt) << "no start without a time frame";
  EXPECT_EQ(first.order, 1);
  EXPECT_EQ(second.order, 2);
  EXPECT_EQ(reloaded()->getGoal(first.id).title, "Run a half marathon");
  EXPECT_EQ(userErrorOf([&] { create(" "); }), "Give the goal a name.");
  EXPECT_EQ(userErrorOf([&] { create(std::string(121, 'x')); }), "Keep the name under 120 characters.");
  EXPECT_EQ(userErrorOf([&] { store->updateGoal("gone", {{"title", "x"}}); }), "That goal no longer exists.");
  EXPECT_EQ(
      userErrorOf([&] {
        // The goal has no dates yet, so the three fields must be judged together after merging: a
        // start of 1 May lies after an end of 1 April.
        store->updateGoal(first.id, {{"timeframe", "custom"}, {"startDate", "2026-05-01"}, {"deadline", "2026-04-01"}});
      }),
      "The end date is before the start date.");
}

TEST_F(GoalsStoreTest, AParentCannotBeOneOfTheGoalsOwnDescendants) {
  const Goal a = create("A"), b = create("B"), c = create("C");
  // Builds the chain A, then B inside A, then C inside B. Putting A inside C would lead from A to
  // C to B and back to A, so the check has to climb past the direct parent.
  store->updateGoal(b.id, {{"parentId", a.id}});
  store->updateGoal(c.id, {{"parentId", b.id}});
  EXPECT_EQ(userErrorOf([&] {
              store->updateGoal(a.id, {{"parentId", c.id}});
            }),
            "A goal cannot be part of one of its own smaller goals.");
  // The shortest circle, a goal as its own parent, gets the same message.
  EXPECT_EQ(userErrorOf([&] {
              store->updateGoal(a.id, {{"parentId", a.id}});
            }),
            "A goal cannot be part of one of its own smaller goals.");
  EXPECT_EQ(store->getGoal(a.id).parentId, std::nullopt);
}

TEST_F(GoalsStoreTest, StatusChangesStampAchievedAtAndUndoRestoresIt) {
  const Goal goal = create("Run");
  const StatusBefore wasActive = store->setStatus(goal.id, "achieved");
  const std::string achievedAt = store->getGoal(goal.id).achievedAt.value();
  EXPECT_EQ(wasActive.status, "active");
  // Moves the clock on so that the second achievement gets a different stamp from the first; the
  // EXPECT_NE further down depends on it.
  clock.advance(60'000);
  const StatusBefore wasAchieved = store->setStatus(goal.id, "active");
  EXPECT_EQ(store->getGoal(goal.id).achievedAt, std::nullopt);
  // Undo of "Make active again" brings back the first achievement date.
  store->restoreStatus(goal.id, wasAchieved);
  EXPECT_EQ(store->getGoal(goal.id).status, "achieved");
  EXPECT_EQ(store->getGoal(goal.id).achievedAt, achievedAt);
  // Achieving again after being active keeps no old date.
  store->setStatus(goal.id, "archived");
  store->setStatus(goal.id, "achieved");
  EXPECT_NE(store->getGoal(goal.id).achievedAt, achievedAt);
  // A StatusBefore is a plain value, so the one from the first change can still be applied after
  // several later ones.
  store->restoreStatus(goal.id, wasActive);
  EXPECT_EQ(reloaded()->getGoal(goal.id).status, "active");
}

TEST_F(GoalsStoreTest, MilestonesToggleTheirDoneStamp) {
  const Goal goal = create("Run");
  // The milestone is sent without an id. The update has to give it one, which the test reads back
  // in order to toggle it.
  store->updateGoal(goal.id, {{"milestones", {{{"title", "First 10 km"}}}}});
  const std::string id = store->getGoal(goal.id).milestones.at(0).id;
  EXPECT_FALSE(id.empty());
  EXPECT_TRUE(store->toggleMilestone(goal.id, id).doneAt.has_value());
  const Milestone reopened = store->toggleMilestone(goal.id, id);
  EXPECT_FALSE(reopened.done);
  EXPECT_EQ(reopened.doneAt, std::nullopt);
  EXPECT_EQ(userErrorOf([&] { store->toggleMilestone(goal.id, "gone"); }), "That milestone no longer exists.");
}

TEST_F(GoalsStoreTest, AddAStepLinksAnInboxTaskOrRemovesItAgain) {
  const Goal goal = create("Run");
  const tasks::Task step = store->addStep(goal.id, "Buy shoes", *tasks);
  EXPECT_EQ(step.listId, std::nullopt);
  EXPECT_EQ(store->getGoal(goal.id).taskIds, (std::vector<std::string>{step.id}));

  db->failNextWrites(1);
  EXPECT_THROW(store->addStep(goal.id, "Run 5 km", *tasks), std::exception);
  EXPECT_EQ(tasks->tasks().size(), 1u) << "the step's task is removed again";
  EXPECT_EQ(store->getGoal(goal.id).taskIds.size(), 1u);

  // A deleted task stops counting and is reported missing.
  tasks->deleteTasks(std::vector<std::string>{step.id});
  // The goal still holds the deleted task's id, but links() no longer has a task for it. It
  // therefore moves out of the total and into the missing count.
  const Progress progress = goalProgress(store->getGoal(goal.id), links(), today);
  EXPECT_EQ(progress.missing, 1);
  EXPECT_EQ(progress.tasksTotal, 0);
}

TEST_F(GoalsStoreTest, SaveCheckinUpdatesManualKeyResultsAndLinksTheNextStep) {
  const Goal goal = create("Save");
  // The weight of 0 keeps the habit key result out of the progress below: it adds nothing to the
  // sum or to the total weight.
  store->updateGoal(goal.id, {{"keyResults",
                               {{{"title", "Saved"}, {"target", 10}, {"current", 2}, {"weight", 2}},
                                {{"title", "Habit"}, {"target", 10}, {"source", "habitRate"}, {"weight", 0}}}}});
  const Goal withKrs = store->getGoal(goal.id);
  CheckinInput input;
  input.date = today;
  input.confidence = 8;
  input.nextStep = "  Open a savings account ";
  // Values are typed for both key results, though the second takes its figure from habits; its 9
  // has to be ignored.
  input.krValues = {{withKrs.keyResults[0].id, 5}, {withKrs.keyResults[1].id, 9}};
  // The progress counts the task made by this very check-in. The key result alone would give 5 of
  // 10, or 50 percent; the new open task lowers it to 33.
  const SavedCheckin saved = store->saveCheckin(goal.id, input, *tasks, links(), today);
  const Goal after = store->getGoal(goal.id);
  EXPECT_EQ(after.keyResults[0].current, 5);
  EXPECT_EQ(after.keyResults[1].current, 0) << "only manual key results take typed values";
  ASSERT_TRUE(saved.nextTask.has_value());
  EXPECT_EQ(saved.nextTask->title, "Open a savings account");
  EXPECT_EQ(saved.nextTask->notes, "Next step for the goal “Save”");
  EXPECT_EQ(after.taskIds, (std::vector<std::string>{saved.nextTask->id}));
  EXPECT_EQ(saved.checkin.nextTaskId, saved.nextTask->id);
  // Key result 2 × 0.5 and one open task: 1 of 3.
  EXPECT_EQ(saved.checkin.progress, 33);
  EXPECT_EQ(store->latestCheckin(goal.id), today);

  CheckinInput plain;
  plain.date = "2026-03-17";
  plain.nextStep = "Think";
  // The next step stays as text in the check-in but makes no task, so the one task counted below
  // is from the first check-in.
  plain.addNextStepTask = false;
  const SavedCheckin second = store->saveCheckin(goal.id, plain, *tasks, links(), today);
  EXPECT_FALSE(second.nextTask.has_value());
  EXPECT_EQ(second.checkin.nextTaskId, std::nullopt);
  EXPECT_EQ(tasks->tasks().size(), 1u);
  EXPECT_EQ(reloaded()->checkins().size(), 2u);
}

TEST_F(GoalsStoreTest, AFailedCheckinLeavesGoalTasksAndCheckinsAsTheyWere) {
  const Goal goal = create("Save");
  store->updateGoal(goal.id, {{"keyResults", {{{"title", "Saved"}, {"target", 10}}}}});
  const Goal before = store->getGoal(goal.id);
  CheckinInput input;
  input.date = today;
  input.nextStep = "Call the bank";
  // With both a typed value and a next step, a half-saved check-in would show in the goal, the
  // tasks or the check-ins.
  input.krValues = {{before.keyResults[0].id, 4}};
  db->failNextWrites(1);
  EXPECT_THROW(store->saveCheckin(goal.id, input, *tasks, links(), today), std::exception);
  EXPECT_EQ(store->getGoal(goal.id).keyResults[0].current, 0);
  EXPECT_TRUE(store->getGoal(goal.id).taskIds.empty());
  EXPECT_EQ(store->checkins().size(), 0u);
  EXPECT_EQ(tasks->tasks().size(), 0u) << "the next step's task is removed again";
}

TEST_F(GoalsStoreTest, DeletedGoalsAndCheckinsComeBackWithTheirIds) {
  const Goal goal = create("Run");
  CheckinInput input;
  input.date = today;
  const GoalCheckin checkin = store->saveCheckin(goal.id, input, *tasks, links(), today).checkin;
  store->restoreCheckin(store->deleteCheckin(checkin.id));
  // The inner delete runs first and hands the removed goal to the restore. The restore gets the
  // goal alone, yet the check-in is still counted below.
  store->restoreGoal(store->deleteGoal(goal.id));
  const auto other = reloaded();
  EXPECT_EQ(other->getGoal(goal.id).title, "Run");
  EXPECT_EQ(other->checkins().size(), 1u);
}
