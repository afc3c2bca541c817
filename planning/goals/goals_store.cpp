/*
 * Keeps goals and their check-ins, and the operations that change them. Edits to a stored goal
 * follow one pattern: refuse a locked collection, copy the goal, change and stamp the copy, then
 * commit it, so an error on the way leaves the stored goal as it was. Tasks belong to another
 * store that the goals commit does not cover, so a task is created first and deleted again if the
 * goal write throws. The delete methods return the removed record, which the matching restore
 * method takes back.
 */
#include "planning/goals/goals_store.hpp"

#include <algorithm>
#include <map>

#include "core/errors.hpp"
#include "core/stores/batch.hpp"
#include "core/stores/record_conventions.hpp"
#include "core/text/unicode.hpp"

namespace quorbit::goals {
namespace {

// Goals with the same order value fall back to creation time, so their sequence stays fixed.
stores::SortOrder<Goal> goalOrder() { return {stores::asc(&Goal::order), stores::asc(&Goal::createdAt)}; }
// latestCheckin relies on date being the first key here; another first key would make it return a
// wrong date.
stores::SortOrder<GoalCheckin> checkinOrder() {
  return {stores::asc(&GoalCheckin::date), stores::asc(&GoalCheckin::createdAt)};
}

}  // namespace

GoalsStore::GoalsStore(db::Database& database, const Clock& clock, stores::StoreNotifier* notifier)
    : StoreGroup(database),
      clock_(clock),
      goals_(database, "goals", goalSchema(), goalOrder(), notifier),
      checkins_(database, "goalCheckins", checkinSchema(), checkinOrder(), notifier) {
  join(goals_);
  join(checkins_);
}

// Builds one map of goal id to date per revision of the check-ins and looks the goal up in it.
// Later check-ins overwrite earlier ones: dates 2030-01-05 and 2030-01-12 leave 2030-01-12. A goal
// without check-ins gives nullopt.
std::optional<std::string> GoalsStore::latestCheckin(std::string_view goalId) const {
  using Latest = std::map<std::string, std::string, std::less<>>;
  // Check-ins are sorted by date, so the last one of a goal is its latest.
  const Latest& latest = derived().get<Latest>("latestCheckin", checkins_.revision(), [&] {
    Latest out;
    for (const GoalCheckin& checkin : checkins_.items()) out[checkin.goalId] = checkin.date;
    return out;
  });
  auto found = latest.find(goalId);
  return found == latest.end() ? std::nullopt : std::optional(found->second);
}

void GoalsStore::checkParent(const Goal& goal) const {
  if (!goal.parentId) return;
  // The id comparison catches a goal named as its own parent, makesCycle the longer loops: if B is
  // part of A, making A part of B is refused.
  if (*goal.parentId == goal.id || makesCycle(goal.id, goal.parentId, goals_.items().pointers()))
    throw UserError("A goal cannot be part of one of its own smaller goals.", "parentId");
}

// Both checks run before the commit, so a bad field or parent leaves nothing stored. Milestones,
// key results and status are not taken from the input; they start with the defaults of Goal.
Goal GoalsStore::createGoal(GoalInput input) {
  goals_.requireUnlocked();
  Goal goal;
  goal.id = stores::newId();
  goal.title = std::move(input.title);
  goal.description = std::move(input.description);
  goal.deadline = std::move(input.deadline);
  goal.color = std::move(input.color);
  goal.taskIds = std::move(input.taskIds);
  goal.habitIds = std::move(input.habitIds);
  goal.areaId = std::move(input.areaId);
  goal.dreamId = std::move(input.dreamId);
  goal.parentId = std::move(input.parentId);
  goal.timeframe = std::move(input.timeframe);
  goal.startDate = std::move(input.startDate);
  goal.health = std::move(input.health);
  goal.checkinDay = input.checkinDay;
  goal.order = goals_.nextOrder(&Goal::order);
  stores::stampCreated(goal, clock_);
  goalSchema().validateInput(goal);
  checkParent(goal);
  goals_.commit({goal}, {});
  return goal;
}

Goal GoalsStore::updateGoal(const std::string& id, const nlohmann::json& changes) {
  goals_.requireUnlocked();
  // merge starts from the stored goal, so checkParent below sees the final parentId together with
  // the goal's real id.
  Goal goal = goalSchema().merge(getGoal(id), changes, goalInputKeys());
  checkParent(goal);
  stores::stampUpdated(goal, clock_);
  goals_.commit({goal}, {});
  return goal;
}

StatusBefore GoalsStore::setStatus(const std::string& id, const std::string& status) {
  goals_.requireUnlocked();
  Goal goal = getGoal(id);
  StatusBefore before{goal.status, goal.achievedAt};
  if (status != "active" && status != "achieved" && status != "archived")
    throw UserError("Choose a valid status.", "status");
  // Marking an achieved goal as achieved again keeps its first time. Any other status clears it,
  // so a goal that is reopened and achieved once more gets a new one.
  if (status == "achieved" && !goal.achievedAt) goal.achievedAt = stores::nowIso(clock_);
  if (status != "achieved") goal.achievedAt.reset();
  goal.status = status;
  stores::stampUpdated(goal, clock_);
  goals_.commit({goal}, {});
  return before;
}

// Writes achievedAt back as recorded, where setStatus would stamp the present time. The old status
// comes from the caller, so the schema checks it before the commit.
void GoalsStore::restoreStatus(const std::string& id, const StatusBefore& before) {
  goals_.requireUnlocked();
  Goal goal = getGoal(id);
  goal.status = before.status;
  goal.achievedAt = before.achievedAt;
  stores::stampUpdated(goal, clock_);
  goalSchema().validate(goal);
  goals_.commit({goal}, {});
}

Milestone GoalsStore::toggleMilestone(const std::string& goalId, const std::string& milestoneId) {
  goals_.requireUnlocked();
  Goal goal = getGoal(goalId);
  auto found = std::find_if(goal.milestones.begin(), goal.milestones.end(),
                            [&](const Milestone& m) { return m.id == milestoneId; });
  if (found == goal.milestones.end()) throw UserError("That milestone no longer exists.");
  found->done = !found->done;
  // A done milestone carries the time it was ticked and an open one carries none, so unticking
  // loses the earlier time.
  found->doneAt = found->done ? std::optional(stores::nowIso(clock_)) : std::nullopt;
  const Milestone toggled = *found;
  stores::stampUpdated(goal, clock_);
  goals_.commit({goal}, {});
  return toggled;
}

Goal GoalsStore::deleteGoal(const std::string& id) {
  goals_.requireUnlocked();
  Goal goal = getGoal(id);
  goals_.commit({}, {id});
  return goal;
}

void GoalsStore::restoreGoal(Goal goal) { goals_.put(std::move(goal)); }

tasks::Task GoalsStore::createInboxTask(std::string title, std::string notes, tasks::TasksStore& tasks) const {
  tasks::TaskInput input;
  // Trimming comes before cutting, so spaces at the ends do not use up the limit.
  input.title = texts::cutToChars(texts::trim(title), kStepTitleMax);
  input.notes = std::move(notes);
  return tasks.createTask(std::move(input));
}

// Returns a changed copy and writes nothing; the caller commits it. An id already in the list is
// not added twice.
Goal GoalsStore::linkTask(const std::string& goalId, const std::string& taskId) const {
  Goal goal = getGoal(goalId);
  if (std::find(goal.taskIds.begin(), goal.taskIds.end(), taskId) == goal.taskIds.end()) goal.taskIds.push_back(taskId);
  stores::stampUpdated(goal, clock_);
  return goal;
}

tasks::Task GoalsStore::addStep(const std::string& goalId, const std::string& title, tasks::TasksStore& tasks) {
  goals_.requireUnlocked();
  // Called for its exception: an unknown goal has to fail before a task is created.
  getGoal(goalId);
  if (texts::trim(title).empty()) throw UserError("Give the step a title.", "title");
  const tasks::Task task = createInboxTask(title, "", tasks);
  try {
    goals_.commit({linkTask(goalId, task.id)}, {});
  } catch (...) {
    tasks.deleteTasks(std::vector<std::string>{task.id});
    throw;
  }
  return task;
}

// The order matters: key results change first because progress is computed from them, and the
// check-in is validated before a task is made, so bad input creates none.
SavedCheckin GoalsStore::saveCheckin(const std::string& goalId, CheckinInput input, tasks::TasksStore& tasks,
                                     const LinkedItems& linked, std::string_view today) {
  goals_.requireUnlocked();
  Goal goal = getGoal(goalId);
  bool goalChanged = false;
  // A value is taken only for a key result whose source is "manual". A missing id or a value that
  // is not a number is skipped, and an equal number does not count as a change.
  for (KeyResult& kr : goal.keyResults) {
    auto value = input.krValues.find(kr.id);
    if (kr.source != "manual" || value == input.krValues.end() || !value->is_number()) continue;
    if (value->get<double>() != kr.current) {
      kr.current = value->get<double>();
      goalChanged = true;
    }
  }
  GoalCheckin checkin;
  checkin.id = stores::newId();
  checkin.goalId = goalId;
  checkin.date = std::move(input.date);
  checkin.confidence = input.confidence;
  checkin.wentWell = std::move(input.wentWell);
  checkin.blocker = std::move(input.blocker);
  checkin.nextStep = std::move(input.nextStep);
  checkin.krValues = std::move(input.krValues);
  stores::stampCreated(checkin, clock_);
  checkinSchema().validate(checkin);
  const bool withTask = input.addNextStepTask && !checkin.nextStep.empty();
  // The next-step task is created only further down and `linked` does not hold it, so goalProgress
  // is told of one extra task.
  checkin.progress = goalProgress(goal, linked, today, withTask ? 1 : 0).percent;

  SavedCheckin saved;
  if (withTask) {
    saved.nextTask = createInboxTask(checkin.nextStep, "Next step for the goal “" + goal.title + "”", tasks);
    checkin.nextTaskId = saved.nextTask->id;
    goal.taskIds.push_back(saved.nextTask->id);
    goalChanged = true;
  }
  if (goalChanged) stores::stampUpdated(goal, clock_);
  try {
    stores::Batch batch(database());
    // An unchanged goal stays out of the batch, so a plain check-in does not touch its record or
    // its stamp.
    if (goalChanged) batch.put(goals_, goals_.prepared({goal}));
    batch.put(checkins_, checkins_.prepared({checkin}));
    batch.commit();
  } catch (...) {
    if (saved.nextTask) tasks.deleteTasks(std::vector<std::string>{saved.nextTask->id});
    throw;
  }
  saved.checkin = std::move(checkin);
  return saved;
}

GoalCheckin GoalsStore::deleteCheckin(const std::string& id) {
  checkins_.requireUnlocked();
  GoalCheckin checkin = checkins_.get(id);
  checkins_.commit({}, {id});
  return checkin;
}

void GoalsStore::restoreCheckin(GoalCheckin checkin) { checkins_.put(std::move(checkin)); }

// Both collections share one batch and one commit, so goals and their check-ins arrive together.
void GoalsStore::importData(std::vector<Goal> goals, std::vector<GoalCheckin> checkins) {
  stores::Batch batch(database());
  batch.put(goals_, goals_.prepared(std::move(goals)));
  batch.put(checkins_, checkins_.prepared(std::move(checkins)));
  batch.commit();
}

}  // namespace quorbit::goals
