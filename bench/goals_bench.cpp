// Goals figures over 200 goals (each with 20 linked tasks, two habits, two
// key results and two milestones), 20,000 tasks, 30 habits with three years
// of completions and 2,000 check-ins: the goals list and the dashboard card,
// right after a change (nothing derived is reused).
#include <cstdio>
#include <string>
#include <vector>

#include "bench/median_timing.hpp"
#include "core/dates/calendar_date.hpp"
#include "core/testing/temp_database.hpp"
#include "planning/goals/goals_views.hpp"

using namespace quorbit;
using namespace quorbit::goals;
using quorbit::bench::medianMs;

// Fills the task, habit and goal stores with linked records, then times the two goal views. The
// links are plain ids built from the same numbering as the records, so changing a count here means
// checking the id ranges of the goals as well. Each view gets a newly built context, and its
// result size is checked so that a wrong data set aborts the run.
int main() {
  quorbit::testing::TempDatabase temp(1773144000000, "quorbit-goals-bench");  // 2026-03-10
  tasks::TasksStore taskStore(*temp.db, temp.clock);
  habits::HabitsStore habitStore(*temp.db, temp.clock);
  GoalsStore goalStore(*temp.db, temp.clock);
  taskStore.load(temp.key);
  habitStore.load(temp.key);
  goalStore.load(temp.key);
  const std::string stamp = "2025-01-01T00:00:00.000Z";

  std::vector<tasks::Task> taskList;
  for (int i = 0; i < 20000; ++i) {
    tasks::Task task;
    task.id = "task-" + std::to_string(i);
    task.title = "Task " + std::to_string(i);
    // Tasks 0, 3, 6 and so on are completed, so each goal's twenty tasks hold a mix of done and
    // open.
    task.completed = i % 3 == 0;
    task.order = i + 1;
    task.createdAt = task.updatedAt = stamp;
    taskList.push_back(std::move(task));
  }
  taskStore.importData({}, taskList, true);

  std::vector<habits::Habit> habitList;
  for (int i = 0; i < 30; ++i) {
    habits::Habit habit;
    habit.id = "habit-" + std::to_string(i);
    habit.name = "Habit " + std::to_string(i);
    // Walks back 1095 days and leaves out every fourth one; adding i moves the gap from habit to
    // habit.
    for (int d = 0; d < 3 * 365; ++d)
      if ((d + i) % 4 != 0) habit.completions.push_back(addDays("2026-03-10", -d));
    // The loop adds the newest day first. ISO dates sort as text in date order, so this puts the
    // oldest first.
    std::sort(habit.completions.begin(), habit.completions.end());
    habit.order = i + 1;
    habit.createdAt = habit.updatedAt = stamp;
    habitList.push_back(std::move(habit));
  }
  habitStore.importData(habitList);

  std::vector<Goal> goalList;
  std::vector<GoalCheckin> checkinList;
  for (int g = 0; g < 200; ++g) {
    Goal goal;
    goal.id = "goal-" + std::to_string(g);
    goal.title = "Goal " + std::to_string(g);
    // Twenty of the 200 goals are achieved, which leaves the 180 that the list check expects.
    goal.status = g % 10 == 9 ? "achieved" : "active";
    goal.deadline = "2026-12-31";
    // Each goal takes the first 20 of its own block of 100 tasks, so no task is shared. Goal 199
    // ends at task-19919, within the 20000 created.
    for (int t = 0; t < 20; ++t) goal.taskIds.push_back("task-" + std::to_string(g * 100 + t));
    // The offset of 7 makes the two habits of a goal always differ; goal 25 gets habits 25 and 2.
    goal.habitIds = {"habit-" + std::to_string(g % 30), "habit-" + std::to_string((g + 7) % 30)};
    KeyResult manual;
    manual.id = goal.id + "-kr1";
    manual.title = "Saved";
    manual.target = 100;
    manual.current = g % 100;
    // A copy of the manual result, so it keeps the same title, target and current value; only the
    // id, source and linked habit change.
    KeyResult rate = manual;
    rate.id = goal.id + "-kr2";
    rate.source = "habitCount";
    rate.refId = goal.habitIds[0];
    goal.keyResults = {manual, rate};
    // One milestone is done and dated, the other is open without a date, so both forms appear in
    // every goal.
    goal.milestones = {Milestone{goal.id + "-m1", "First", "2026-04-01", true, stamp, 1},
                       Milestone{goal.id + "-m2", "Second", std::nullopt, false, std::nullopt, 1}};
    goal.order = g + 1;
    goal.createdAt = goal.updatedAt = stamp;
    for (int c = 0; c < 10; ++c) {
      GoalCheckin checkin;
      checkin.id = goal.id + "-c" + std::to_string(c);
      checkin.goalId = goal.id;
      // Check-ins go back a week at a time, from 2026-03-01 to 2025-12-28 for the tenth.
      checkin.date = addDays("2026-03-01", -7 * c);
      checkin.progress = 40;
      checkin.createdAt = checkin.updatedAt = stamp;
      checkinList.push_back(std::move(checkin));
    }
    goalList.push_back(std::move(goal));
  }
  goalStore.importData(goalList, checkinList);

  Settings settings;
  Formatter formatter(settings, temp.clock);
  const NoReading reading;
  // Called inside the timed bodies, so building the context counts towards both figures.
  const auto context = [&] { return GoalsContext(goalStore, taskStore, habitStore, reading, formatter); };
  const auto change = [&] { goalStore.updateGoal("goal-0", {{"health", "atRisk"}}); };
  const auto list = [&] {
    if (goalsList(context(), "active")["goals"].size() != 180) std::abort();
  };
  const auto card = [&] {
    // The card holds three goals, however many are active.
    if (dashboardCard(context())["goals"].size() != 3) std::abort();
  };
  std::printf("goals.list: %.2f ms\n", medianMs(list, change));
  std::printf("goals.dashboard: %.2f ms\n", medianMs(card, change));
}
