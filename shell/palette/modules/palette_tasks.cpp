// Tasks and lists in the palette; "New task" and "Add task “…”", which lands
// in the Inbox with Undo.
#include "core/text/unicode.hpp"
#include "planning/tasks/task.hpp"
#include "planning/tasks/tasks_store.hpp"
#include "shell/palette/palette_module.hpp"
#include "shell/palette/palette_modules.hpp"

namespace quorbit::palette {

// Tasks and lists are two kinds read from one TasksStore. The session is captured by reference for
// the two operations below, so it must still exist when they run.
void addTasksToPalette(Registry& registry, session::Session& session) {
  using tasks::Task;
  using tasks::TaskList;
  using tasks::TasksStore;
  registry.kind<TasksStore, Task>({
      .name = "task",
      .heading = "Tasks",
      .table = "tasks",
      .records = [](const TasksStore& store) { return store.tasks().pointers(); },
      // The list's name is left out: a search for "Work" finds tasks so titled.
      .texts =
          [](const Task& task, const TasksStore&, const Formatter&, RecordTexts& texts) {
            texts.title = task.title;
            texts.other(task.notes);
            texts.tags(task.tags);
            // A subtask's title leads to the task that holds it, as subtasks are not a kind of
            // their own.
            for (const auto& subtask : task.subtasks) texts.other(subtask.title);
            // Completed tasks stay in the search, but carry a bonus below zero.
            if (task.completed) texts.bonus = -0.5;
          },
      .entry =
          [](const Task& task, const TasksStore& store, const EntryContext& context) {
            // A task without a list id and one whose list can't be found both give null here, and
            // both read "Inbox" in the subtitle.
            const TaskList* list = task.listId ? store.findList(*task.listId) : nullptr;
            // "Done" takes the place of the due date, so a completed task shows no date even if it
            // has one.
            const std::string state =
                task.completed ? "Done" : datedOr(context.formatter, "Due ", task.dueDate, "No date");
            // The route is empty and so is left out of the action's JSON, which then names only
            // the editor and the task and asks for no change of page.
            return ResultEntry{task.title, joinedParts({state, list ? std::string_view(list->name) : "Inbox"}),
                               openEditor("", "task", task.id)};
          },
  });
  registry.kind<TasksStore, TaskList>({
      .name = "list",
      .heading = "Lists",
      .table = "lists",
      .records = [](const TasksStore& store) { return store.lists().pointers(); },
      .texts = [](const TaskList& list, const TasksStore&, const Formatter&,
                  RecordTexts& texts) { texts.title = list.name; },
      .entry =
          [](const TaskList& list, const TasksStore&, const EntryContext&) {
            // The list's id is encoded into its own route, so the entry opens that list.
            return ResultEntry{list.name, "Task list", goTo(routeTo("/tasks/list/", list.id))};
          },
  });
  registry.quickCreate({.slot = "newTask", .label = "New task", .action = openEditor("", "task")});
  // Unlike "New task", which opens the editor, this entry adds the task at once.
  registry.create({.slot = "addTask", .label = "Add task “{q}”", .action = [](const std::string& q) {
                     return runOn("addTask", q);
                   }});
  registry.operation("addTask", [&session](const std::string& text) {
    tasks::TaskInput input;
    // Only the title is set, cut to its limit; no list is chosen.
    input.title = texts::cutToChars(text, tasks::kTitleMax);
    const Task task = storeOf<TasksStore>(session, "tasks").createTask(std::move(input));
    // The answer carries its own undo: the name of the operation below and the new task's id as
    // its text.
    return nlohmann::json{{"notice", "Task “" + task.title + "” added to Inbox"},
                          {"undo", {{"run", "removeTask"}, {"text", task.id}}}};
  });
  registry.operation("removeTask", [&session](const std::string& id) {
    // The store deletes a range of ids, so the one id is passed as a span of length one.
    storeOf<TasksStore>(session, "tasks").deleteTasks(std::span<const std::string>(&id, 1));
    return nlohmann::json{{"notice", "Task removed"}};
  });
}

}  // namespace quorbit::palette
