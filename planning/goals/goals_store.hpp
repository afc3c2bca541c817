#pragma once
// The goals module's store: two collection stores (`goals` and
// `goalCheckins`) and the operations over them. Steps and next steps become
// inbox tasks through the tasks store; if linking them fails the task is
// removed again. Runs on the core thread.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/clock.hpp"
#include "core/stores/collection_store.hpp"
#include "core/stores/store_group.hpp"
#include "planning/goals/goal.hpp"
#include "planning/goals/goal_rules.hpp"
#include "planning/tasks/tasks_store.hpp"

namespace quorbit::goals {

// What a caller sets on a new goal (dreams create goals with it).
struct GoalInput {
  std::string title;
  std::string description;
  std::optional<std::string> deadline;
  std::string color = "#0A84FF";
  std::vector<std::string> taskIds, habitIds;
  std::optional<std::string> areaId, dreamId, parentId;
  std::string timeframe = "none";
  std::optional<std::string> startDate;
  std::string health = "onTrack";
  std::int64_t checkinDay = 0;
};

// A status as it was, for Undo.
struct StatusBefore {
  std::string status;
  std::optional<std::string> achievedAt;
};

struct CheckinInput {
  std::string date;
  std::int64_t confidence = 7;
  std::string wentWell, blocker, nextStep;
  bool addNextStepTask = true;
  nlohmann::json krValues = nlohmann::json::object();  // key-result id -> number
};

struct SavedCheckin {
  GoalCheckin checkin;
  std::optional<tasks::Task> nextTask;
};

class GoalsStore : public stores::StoreGroup {
 public:
  GoalsStore(db::Database& database, const Clock& clock, stores::StoreNotifier* notifier = nullptr);

  stores::ItemsView<Goal> goals() const { return goals_.items(); }
  stores::ItemsView<GoalCheckin> checkins() const { return checkins_.items(); }
  const Goal* findGoal(std::string_view id) const { return goals_.find(id); }
  // "That goal no longer exists."
  const Goal& getGoal(std::string_view id) const { return goals_.get(id); }
  // The latest check-in date of each goal.
  std::optional<std::string> latestCheckin(std::string_view goalId) const;

  Goal createGoal(GoalInput input);
  // Merges the fields present (title, links, key results, plan, health ...);
  // a parent that would close a circle is refused.
  Goal updateGoal(const std::string& id, const nlohmann::json& changes);
  StatusBefore setStatus(const std::string& id, const std::string& status);
  // Undo of a status change: the status and its achievedAt as they were.
  void restoreStatus(const std::string& id, const StatusBefore& before);
  Milestone toggleMilestone(const std::string& goalId, const std::string& milestoneId);
  Goal deleteGoal(const std::string& id);
  void restoreGoal(Goal goal);

  // An inbox task titled `title`, linked to the goal.
  tasks::Task addStep(const std::string& goalId, const std::string& title, tasks::TasksStore& tasks);
  // Updates the manual key results, makes the next step a linked task when
  // asked, then writes the goal and the check-in with the progress they give.
  SavedCheckin saveCheckin(const std::string& goalId, CheckinInput input, tasks::TasksStore& tasks,
                           const LinkedItems& linked, std::string_view today);
  GoalCheckin deleteCheckin(const std::string& id);
  void restoreCheckin(GoalCheckin checkin);

  void importData(std::vector<Goal> goals, std::vector<GoalCheckin> checkins);

 private:
  void checkParent(const Goal& goal) const;
  Goal linkTask(const std::string& goalId, const std::string& taskId) const;
  tasks::Task createInboxTask(std::string title, std::string notes, tasks::TasksStore& tasks) const;

  const Clock& clock_;
  stores::CollectionStore<Goal> goals_;
  stores::CollectionStore<GoalCheckin> checkins_;
};

}  // namespace quorbit::goals
