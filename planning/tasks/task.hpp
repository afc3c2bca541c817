#pragma once
// The task record (table `tasks`) and its subtasks, declared once for
// validation, JSON and export columns.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/stores/schema.hpp"
#include "planning/tasks/recurrence.hpp"

namespace quorbit::tasks {

struct Subtask {
  std::string id;
  std::string title;
  bool done = false;
};

struct Task {
  std::string id;
  std::string title;
  std::string notes;
  std::optional<std::string> listId;  // nothing: the Inbox
  std::string priority = "none";      // none | low | medium | high
  std::vector<std::string> tags;
  std::optional<std::string> dueDate;
  std::optional<std::string> dueTime;
  std::optional<Recurrence> recurrence;
  std::optional<std::string> seriesId;
  std::int64_t occurrence = 1;
  std::optional<std::string> nextOccurrenceId;
  std::vector<Subtask> subtasks;
  bool completed = false;
  std::optional<std::string> completedAt;
  double order = 0;
  std::string createdAt;
  std::string updatedAt;
};

const stores::Schema<Subtask>& subtaskSchema();
const stores::Schema<Task>& taskSchema();

// Schema validation plus the rule across fields: no time without a date.
void validateTask(Task& task);

struct PriorityInfo {
  std::string_view id, label, color;  // color empty for none
};
const PriorityInfo& priorityInfo(std::string_view priority);

}  // namespace quorbit::tasks
