#pragma once
// The task record (table `tasks`) and its subtasks, declared once for
// validation, JSON and export columns.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/stores/schema.hpp"
#include "planning/tasks/recurrence.hpp"

namespace quorbit::tasks {

// What the editor allows; records from sync or import are never refused for them.
inline constexpr std::size_t kTitleMax = 200;
inline constexpr std::size_t kNotesMax = 5000;
inline constexpr std::size_t kMaxTags = 20;
inline constexpr std::size_t kTagMax = 30;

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

// What a caller sets on a new task (other modules create tasks with it);
// the store fills in the rest. A subtask with an empty id gets a new one.
struct TaskInput {
  std::string title;
  std::string notes;
  std::optional<std::string> listId;
  std::string priority = "none";
  std::vector<std::string> tags;
  std::optional<std::string> dueDate;
  std::optional<std::string> dueTime;
  std::optional<Recurrence> recurrence;
  std::vector<Subtask> subtasks;
};

// The fields a caller may set or change (create and update input).
const std::vector<std::string_view>& taskInputKeys();
// Bridge input {title, notes, listId, ...}: missing fields take the
// defaults; a value that is present but invalid is refused (UserError).
TaskInput taskInputFromJson(const nlohmann::json& input);
// The input that makes a task like this one (duplicating).
TaskInput inputOf(const Task& task);

struct PriorityInfo {
  std::string_view id, label, color;  // color empty for none
};
const PriorityInfo& priorityInfo(std::string_view priority);
// Every priority, lowest first.
std::span<const PriorityInfo> priorities();

}  // namespace quorbit::tasks
