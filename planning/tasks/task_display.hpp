#pragma once
// Tasks as the screens show them: display-ready rows, counted words and the
// sentences of notices and confirmations. Views and bridge methods use these.
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "core/settings/formatter.hpp"
#include "core/text/counted.hpp"
#include "planning/tasks/tasks_store.hpp"

namespace quorbit::tasks {

using texts::counted;

// What a row needs besides the task: the formats, today and the list names.
class RowContext {
 public:
  RowContext(const TasksStore& store, const Formatter& formatter);
  const Formatter& formatter() const { return formatter_; }
  const std::string& today() const { return today_; }
  // Every field a task row shows; the list is left out inside its own view.
  nlohmann::json row(const Task& task, bool showList = true) const;
  std::string relativeDay(const std::string& date) const;
  std::string recurrenceText(const Recurrence& rule) const;

 private:
  const TasksStore& store_;
  const Formatter& formatter_;
  std::string today_;
  mutable std::unordered_map<std::string, std::string> relativeDays_;
};

// "Done! Next one: Tomorrow", "Done! That was the last one in this series.",
// "Task completed" or "Marked as not done".
std::string toggleNotice(const ToggleResult& result, const RowContext& rows);

// The delete confirmation for one or more tasks: {title, text}.
nlohmann::json deleteTasksConfirmation(const TasksStore& store, std::span<const std::string> ids);
// "Task deleted" / "{n} tasks deleted".
std::string deletedNotice(std::size_t n);
// "Task restored", "{n} tasks restored".
std::string restoredNotice(std::size_t n);
// The delete-list confirmation: {title, text}.
nlohmann::json deleteListConfirmation(const TasksStore& store, const std::string& listId);

// The first character in upper case (a list's badge letter).
std::string firstLetterUpper(std::string_view text);

}  // namespace quorbit::tasks
