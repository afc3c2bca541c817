/*
 * Works out what the goal views share: progress per goal, area lookups, the check-in test and a
 * few short texts. A GoalsContext takes today's date once, when built, and its links, progress and
 * deadline texts use that same date. It keeps references to the stores and the formatter, so these
 * must outlive it.
 */
#include "planning/goals/goal_display.hpp"

#include <cmath>
#include <cstdio>

#include "planning/tasks/task_display.hpp"

namespace quorbit::goals {

// links_ is built from today_, so today_ must stay declared above links_ in the class: members are
// initialised in declaration order.
GoalsContext::GoalsContext(const GoalsStore& goals, const tasks::TasksStore& tasks, const habits::HabitsStore& habits,
                           const ReadingSource& reading, const Formatter& formatter)
    : goals_(goals),
      tasks_(tasks),
      habits_(habits),
      formatter_(formatter),
      today_(formatter.todayIso()),
      links_(tasks, habits, reading, today_, formatter.zone()) {}

const Progress& GoalsContext::progressOf(const Goal& goal) const {
  // The cache is keyed by id alone, so a goal changed after its first call keeps its old figures
  // for the life of this context. Map entries don't move, so returned references survive later
  // insertions.
  if (auto found = progress_.find(goal.id); found != progress_.end()) return found->second;
  return progress_.emplace(goal.id, goalProgress(goal, links_, today_)).first->second;
}

const AreaInfo* GoalsContext::findArea(const std::optional<std::string>& id) const {
  if (!id) return nullptr;
  for (const AreaInfo& area : areas_)
    if (area.id == *id) return &area;
  return nullptr;
}

bool GoalsContext::checkinDueFor(const Goal& goal) const {
  return checkinDue(goal, goals_.latestCheckin(goal.id), today_);
}

std::string numberText(double value) {
  // The size limit keeps the cast within the integer's range. 12.0 gives "12", 7.26 gives "7.3".
  if (value == std::floor(value) && std::abs(value) < 1e15) return std::to_string(static_cast<std::int64_t>(value));
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.1f", value);
  return buffer;
}

nlohmann::json deadlineState(const GoalsContext& context, const Goal& goal) {
  if (goal.status == "achieved") return nullptr;
  const auto days = deadlineDays(goal, context.today());
  if (!days) return nullptr;
  // A deadline three days ago gives days = -3, which is negated before counting.
  std::string text = *days < 0    ? tasks::counted(-*days, "day") + " past deadline"
                     : *days == 0 ? "Deadline today"
                                  : tasks::counted(*days, "day") + " left";
  return {{"text", std::move(text)},
          {"overdue", *days < 0},
          {"tooltip", "Deadline " + context.formatter().formatDate(*goal.deadline)}};
}

std::string goalLabel(const Goal& goal, int percent) {
  return goal.status == "achieved" ? goal.title + ", achieved" : goal.title + ", " + std::to_string(percent) + "% done";
}

}  // namespace quorbit::goals
