/*
 * Turns stored tasks and lists into the JSON and sentences that screens show. A RowContext fixes
 * today's date when it is built and keeps the relative words it has worked out, so the rows built
 * from one context agree with each other. The notice and confirmation functions only compose text:
 * toggleNotice borrows a context for its date words, while the two confirmations read titles,
 * names and counts from the store and change nothing.
 */
#include "planning/tasks/task_display.hpp"

#include "core/text/case_mapping.hpp"
#include "core/text/unicode.hpp"

namespace quorbit::tasks {

// Store and formatter are kept as references, so both must outlive the context. Today is copied
// once: rows built on either side of midnight still share one idea of "overdue", and a later day
// needs a new context.
RowContext::RowContext(const TasksStore& store, const Formatter& formatter)
    : store_(store), formatter_(formatter), today_(formatter.todayIso()) {}

std::string RowContext::relativeDay(const std::string& date) const {
  // An absent date is inserted with an empty string and `added` tells that it still needs its
  // text; a repeated date skips the formatting. Entries are not refreshed, so a changed date
  // format also calls for a new context.
  auto [it, added] = relativeDays_.try_emplace(date);
  // The qualification reaches the free function; the bare name would find this member instead.
  if (added) it->second = quorbit::relativeDay(date, today_, formatter_.settings().dateFormat);
  return it->second;
}

std::string RowContext::recurrenceText(const Recurrence& rule) const {
  return tasks::recurrenceText(rule, formatter_.settings().weekStartsOn,
                               [this](std::string_view date) { return formatter_.formatDate(date); });
}

nlohmann::json RowContext::row(const Task& task, bool showList) const {
  nlohmann::json out{{"id", task.id}, {"title", task.title}, {"completed", task.completed}};
  out["checkLabel"] = task.completed ? "Mark “" + task.title + "” as not done" : "Complete “" + task.title + "”";
  // Without a line break find gives npos and substr takes the whole text. "Buy milk\n2 litres"
  // becomes "Buy milk".
  out["notesLine"] = task.notes.substr(0, task.notes.find('\n'));
  out["hasNotes"] = !task.notes.empty();
  const auto& priority = priorityInfo(task.priority);
  if (task.priority != "none")
    out["priority"] = {{"id", priority.id}, {"label", priority.label}, {"color", priority.color}};
  else
    out["priority"] = nullptr;
  if (task.dueDate) {
    std::string text = relativeDay(*task.dueDate);
    if (task.dueTime) text += ", " + formatter_.formatTime(*task.dueTime);
    // ISO dates sort as text in calendar order, so a plain string comparison is enough:
    // "2026-02-28" < "2026-03-01". A task due today is not overdue, nor is a completed one, and
    // the time of day plays no part.
    out["due"] = {
        {"date", *task.dueDate}, {"text", std::move(text)}, {"overdue", !task.completed && *task.dueDate < today_}};
  } else {
    out["due"] = nullptr;
  }
  out["repeat"] = task.recurrence ? nlohmann::json(recurrenceText(*task.recurrence)) : nlohmann::json(nullptr);
  // Stays null when the caller hides the list, for Inbox tasks, and when the store finds no list
  // for the id.
  out["list"] = nullptr;
  if (showList && task.listId)
    if (const TaskList* list = store_.findList(*task.listId))
      out["list"] = {{"id", list->id}, {"name", list->name}, {"color", list->color}};
  nlohmann::json subtasks = nlohmann::json::array();
  int done = 0;
  for (const auto& subtask : task.subtasks) {
    done += subtask.done ? 1 : 0;
    subtasks.push_back({{"id", subtask.id},
                        {"title", subtask.title},
                        {"done", subtask.done},
                        {"checkLabel", (subtask.done ? "Mark “" + subtask.title + "” as not done"
                                                     : "Complete “" + subtask.title + "”")}});
  }
  out["subtasks"] = std::move(subtasks);
  // Done over total, such as "2/5"; empty when there are no subtasks, so the row does not show
  // "0/0".
  out["subtaskText"] = task.subtasks.empty() ? "" : std::to_string(done) + "/" + std::to_string(task.subtasks.size());
  out["tags"] = task.tags;
  out["repeating"] = task.recurrence.has_value();
  return out;
}

std::string toggleNotice(const ToggleResult& result, const RowContext& rows) {
  // The order decides the sentence: un-completing comes first, then a next occurrence with a date,
  // then the end of a series. Whatever is left gets the plain message.
  if (!result.completed) return "Marked as not done";
  if (result.next && result.next->dueDate) return "Done! Next one: " + rows.relativeDay(*result.next->dueDate);
  if (result.seriesEnded) return "Done! That was the last one in this series.";
  return "Task completed";
}

nlohmann::json deleteTasksConfirmation(const TasksStore& store, std::span<const std::string> ids) {
  if (ids.size() == 1) {
    const Task& task = store.getTask(ids[0]);
    std::string text = "“" + task.title + "” will be deleted.";
    if (task.recurrence) text += " Only this occurrence is removed; earlier completed ones stay.";
    return {{"title", "Delete this task?"}, {"text", text}, {"confirm", "Delete"}};
  }
  return {{"title", "Delete " + std::to_string(ids.size()) + " tasks?"},
          {"text", "These tasks will be deleted."},
          {"confirm", "Delete"}};
}

namespace {
std::string tasksNotice(std::size_t n, std::string_view done) {
  return (n == 1 ? std::string("Task") : std::to_string(n) + " tasks") + " " + std::string(done);
}
}  // namespace

std::string deletedNotice(std::size_t n) { return tasksNotice(n, "deleted"); }
std::string restoredNotice(std::size_t n) { return tasksNotice(n, "restored"); }

nlohmann::json deleteListConfirmation(const TasksStore& store, const std::string& listId) {
  const TaskList& list = store.getList(listId);
  std::int64_t n = 0;
  // An Inbox task has no listId, and an empty optional equals no string, so it is not counted.
  // Completed tasks are counted along with open ones.
  for (const auto& task : store.tasks())
    if (task.listId == listId) ++n;
  return {{"title", "Delete “" + list.name + "”?"},
          {"text", n == 0 ? std::string("This empty list will be deleted.")
                          : "This list and its " + counted(n, "task") + " will be deleted."},
          {"confirm", "Delete"}};
}

std::string firstLetterUpper(std::string_view text) {
  if (text.empty()) return "";
  char32_t c = 0;
  // Decodes a whole character, not a byte: "é" takes two bytes in UTF-8, and cutting after the
  // first would leave broken text.
  texts::nextChar(text, 0, c);
  return texts::upperCaseChar(c);
}

}  // namespace quorbit::tasks
