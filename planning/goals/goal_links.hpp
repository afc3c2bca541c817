#pragma once
// What goals link to, read from the tasks and habits stores. Made per view
// answer: each habit's rate and each list's count is worked out once.
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/settings/zone.hpp"
#include "planning/goals/goal_rules.hpp"
#include "planning/habits/habits_store.hpp"
#include "planning/tasks/tasks_store.hpp"

namespace quorbit::goals {

class StoreLinks final : public LinkedItems {
 public:
  StoreLinks(const tasks::TasksStore& tasks, const habits::HabitsStore& habits, const ReadingSource& reading,
             std::string today, const Zone& zone);
  std::optional<bool> taskCompleted(std::string_view taskId) const override;
  std::optional<double> habitRate(std::string_view habitId) const override;
  std::optional<int> habitCompletions(std::string_view habitId, std::string_view from,
                                      std::string_view to) const override;
  int completedInList(const std::optional<std::string>& listId) const override;
  const ReadingSource& reading() const override { return reading_; }

 private:
  const tasks::TasksStore& tasks_;
  const habits::HabitsStore& habits_;
  const ReadingSource& reading_;
  std::string today_;
  const Zone& zone_;
  mutable std::map<std::string, double, std::less<>> rates_;
  mutable std::optional<std::map<std::string, int>> doneByList_;  // "" for the inbox
};

}  // namespace quorbit::goals
