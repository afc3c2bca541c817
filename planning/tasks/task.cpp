#include "planning/tasks/task.hpp"

#include <array>

namespace quorbit::tasks {
namespace {

using stores::FieldImpl;
using stores::Problem;

// The optional repeat rule, checked by the recurrence engine's own reader.
class RecurrenceField : public FieldImpl<Task> {
 public:
  RecurrenceField() : FieldImpl<Task>("recurrence") {}

  bool read(simdjson::ondemand::value& v, Task& task, Problem& problem) const override {
    if (stores::detail::isNull(v)) return missing(task, problem);
    std::string_view raw;
    simdjson::ondemand::object object;
    if (v.get_object().get(object) || object.raw_json().get(raw)) return fail(problem, "Choose how often the task repeats.");
    return assign(nlohmann::json::parse(raw, nullptr, false), task, problem);
  }
  bool missing(Task& task, Problem&) const override {
    task.recurrence.reset();
    return true;
  }
  bool normalize(Task& task, Problem& problem) const override {
    if (!task.recurrence) return true;
    return assign(toJson(*task.recurrence), task, problem);
  }
  void write(const Task& task, stores::JsonWriter& out) const override {
    out.key(name());
    if (task.recurrence) out.raw(toJson(*task.recurrence).dump());
    else out.null();
  }
  stores::Cell cell(const Task& task) const override {
    if (!task.recurrence) return {};
    return toJson(*task.recurrence).dump();
  }
  stores::ColumnKind kind() const override { return stores::ColumnKind::Json; }

 private:
  bool assign(const nlohmann::json& value, Task& task, Problem& problem) const {
    try {
      task.recurrence = recurrenceFromJson(value);
      return true;
    } catch (const UserError& e) {
      return fail(problem, e.what());
    }
  }
};

const std::array<PriorityInfo, 4> kPriorities = {{
    {"none", "None", ""},
    {"low", "Low", "#30D158"},
    {"medium", "Medium", "#FF9F0A"},
    {"high", "High", "#FF453A"},
}};

}  // namespace

const stores::Schema<Subtask>& subtaskSchema() {
  using namespace stores::fields;
  static const stores::Schema<Subtask> schema{"subtask", {
      text("id", &Subtask::id).required("This subtask has no id."),
      text("title", &Subtask::title).trim().required("Give the subtask a title."),
      boolean("done", &Subtask::done),
  }};
  return schema;
}

const stores::Schema<Task>& taskSchema() {
  using namespace stores::fields;
  static const stores::Schema<Task> schema{"task", &Task::id, {
      text("title", &Task::title).trim().required("Give the task a title."),
      text("notes", &Task::notes),
      optionalText("listId", &Task::listId),
      oneOf("priority", &Task::priority, {"none", "low", "medium", "high"}),
      textList("tags", &Task::tags).trimEach(),
      optionalText("dueDate", &Task::dueDate).date(),
      optionalText("dueTime", &Task::dueTime).time(),
      RecurrenceField(),
      optionalText("seriesId", &Task::seriesId),
      integer("occurrence", &Task::occurrence).min(1).defaultValue(1),
      optionalText("nextOccurrenceId", &Task::nextOccurrenceId),
      objectList("subtasks", &Task::subtasks, subtaskSchema()).dropInvalid(),
      boolean("completed", &Task::completed),
      optionalText("completedAt", &Task::completedAt).timestamp(),
      number("order", &Task::order),
      timestamp("createdAt", &Task::createdAt),
      timestamp("updatedAt", &Task::updatedAt),
  }};
  return schema;
}

void validateTask(Task& task) {
  taskSchema().validate(task);
  if (!task.dueDate) task.dueTime.reset();
}

const PriorityInfo& priorityInfo(std::string_view priority) {
  for (const auto& info : kPriorities)
    if (info.id == priority) return info;
  return kPriorities[0];
}

}  // namespace quorbit::tasks
