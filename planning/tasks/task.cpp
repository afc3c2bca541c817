/*
 * Declares how tasks and subtasks are checked and stored, and narrows outside input to what a
 * caller may set. taskInputFromJson merges the permitted keys into a fresh draft through the task
 * schema, then inputOf strips the draft down to a TaskInput. The priority table serves both the
 * choice list and single lookups.
 */
#include "planning/tasks/task.hpp"

#include <array>

#include "core/stores/record_conventions.hpp"

namespace quorbit::tasks {
namespace {

// Lowest first, as priorities() promises. The ids repeat the list in taskSchema and must stay
// equal to it, and the first entry is what priorityInfo falls back to.
const std::array<PriorityInfo, 4> kPriorities = {{
    {"none", "None", ""},
    {"low", "Low", "#30D158"},
    {"medium", "Medium", "#FF9F0A"},
    {"high", "High", "#FF453A"},
}};

}  // namespace

const stores::Schema<Subtask>& subtaskSchema() {
  using namespace stores::fields;
  static const stores::Schema<Subtask> schema{
      "subtask",
      {
          text("id", &Subtask::id).generated(stores::newId),
          text("title", &Subtask::title).trim().required("Give the subtask a title."),
          boolean("done", &Subtask::done),
      }};
  return schema;
}

const stores::Schema<Task>& taskSchema() {
  using namespace stores::fields;
  static const auto schema = stores::Schema<Task>{
      "task",
      &Task::id,
      {
          text("title", &Task::title).trim().required("Give the task a title.").maxLength(kTitleMax),
          text("notes", &Task::notes).trim().maxLength(kNotesMax),
          optionalText("listId", &Task::listId).trim(),
          oneOf("priority", &Task::priority, {"none", "low", "medium", "high"}),
          tags("tags", &Task::tags),
          optionalText("dueDate", &Task::dueDate).date("Pick a valid due date."),
          optionalText("dueTime", &Task::dueTime).time("Use a time like 14:30."),
          optionalObject("recurrence", &Task::recurrence, recurrenceSchema())
              .invalid("Choose how often the task repeats."),
          optionalText("seriesId", &Task::seriesId),
          integer("occurrence", &Task::occurrence).min(1).defaultValue(1),
          optionalText("nextOccurrenceId", &Task::nextOccurrenceId),
          objectList("subtasks", &Task::subtasks, subtaskSchema()).dropInvalid(),
          boolean("completed", &Task::completed),
          optionalText("completedAt", &Task::completedAt).timestamp(),
          number("order", &Task::order),
          timestamp("createdAt", &Task::createdAt),
          timestamp("updatedAt", &Task::updatedAt),
      }}.rule([](Task& task, stores::Problem&) {
    // No time without a date, on every path (restore and import too).
    if (!task.dueDate) task.dueTime.reset();
    return true;
  });
  return schema;
}

// Id, series links, completion, order and timestamps are left out, so input cannot set them
// through the merge.
const std::vector<std::string_view>& taskInputKeys() {
  static const std::vector<std::string_view> keys = {"title",   "notes",   "listId",     "priority", "tags",
                                                     "dueDate", "dueTime", "recurrence", "subtasks"};
  return keys;
}

TaskInput taskInputFromJson(const nlohmann::json& input) {
  Task draft;
  // The id serves the draft only: TaskInput has no id, so inputOf leaves it behind.
  draft.id = stores::newId();
  return inputOf(taskSchema().merge(std::move(draft), input, taskInputKeys()));
}

// Values are matched by position, so their order must follow the members of TaskInput; swapping
// dueDate and dueTime would still compile. Subtasks are copied with their ids and done marks.
TaskInput inputOf(const Task& task) {
  return {task.title,   task.notes,   task.listId,     task.priority, task.tags,
          task.dueDate, task.dueTime, task.recurrence, task.subtasks};
}

std::span<const PriorityInfo> priorities() { return kPriorities; }

const PriorityInfo& priorityInfo(std::string_view priority) {
  for (const auto& info : kPriorities)
    if (info.id == priority) return info;
  return kPriorities[0];
}

}  // namespace quorbit::tasks
