/*
 * Answers questions about a goal's linked tasks and habits straight from their stores. Single
 * tasks and completions are looked up on each call, while habit rates and list counts are
 * remembered, so an instance shows later store changes only in part and suits one answer. The
 * caches are filled inside const methods without a lock, so an instance must not be shared between
 * threads.
 */
#include "planning/goals/goal_links.hpp"

#include "planning/habits/habit_rules.hpp"

namespace quorbit::goals {

StoreLinks::StoreLinks(const tasks::TasksStore& tasks, const habits::HabitsStore& habits, const ReadingSource& reading,
                       std::string today, const Zone& zone)
    : tasks_(tasks), habits_(habits), reading_(reading), today_(std::move(today)), zone_(zone) {}

std::optional<bool> StoreLinks::taskCompleted(std::string_view taskId) const {
  const tasks::Task* task = tasks_.findTask(taskId);
  // Nothing means the task doesn't exist, which differs from false, a task still open.
  return task ? std::optional(task->completed) : std::nullopt;
}

std::optional<double> StoreLinks::habitRate(std::string_view habitId) const {
  if (auto cached = rates_.find(habitId); cached != rates_.end()) return cached->second;
  const habits::Habit* habit = habits_.find(habitId);
  if (!habit) return std::nullopt;
  // createdAt is an instant; the zone turns it into the calendar day it fell on for the user.
  const double rate = habits::habitCompletionRate(*habit, today_, zone_.dateOfInstant(habit->createdAt));
  rates_.emplace(std::string(habitId), rate);
  return rate;
}

std::optional<int> StoreLinks::habitCompletions(std::string_view habitId, std::string_view from,
                                                std::string_view to) const {
  const habits::Habit* habit = habits_.find(habitId);
  if (!habit) return std::nullopt;
  int count = 0;
  // Both ends count. ISO dates sort as text, and each comparison adds 0 or 1.
  for (const auto& day : habit->completions) count += day >= from && day <= to;
  return count;
}

int StoreLinks::completedInList(const std::optional<std::string>& listId) const {
  // One pass over the tasks counts all lists at once. Tasks without a list are counted under "",
  // and a list with nothing completed gives 0.
  if (!doneByList_) {
    doneByList_.emplace();
    for (const tasks::Task& task : tasks_.tasks())
      if (task.completed) ++(*doneByList_)[task.listId.value_or("")];
  }
  auto found = doneByList_->find(listId.value_or(""));
  return found == doneByList_->end() ? 0 : found->second;
}

}  // namespace quorbit::goals
