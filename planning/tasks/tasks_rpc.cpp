/*
 * Exposes the tasks store and its screens as router methods. registerTasks adds the store to the
 * session, builds two accessors, `readable` and `rows`, and hands them to five functions that each
 * add one group of handlers. A handler reads its json through Params, calls the store or a page
 * function and answers json in the shape viewShapes declares for that name. Page answers read the
 * store through `readable`, while changes go to the store reference itself.
 */
#include "planning/tasks/tasks_rpc.hpp"

#include "app/params.hpp"
#include "core/text/unicode.hpp"
#include "planning/tasks/task_form.hpp"
#include "planning/tasks/task_list.hpp"
#include "planning/tasks/tasks_pages.hpp"
#include "planning/tasks/tasks_view_shapes.hpp"

namespace quorbit {
namespace {

using tasks::Task;
using tasks::TaskList;
using tasks::TasksStore;

// Writes the tasks through the schema that tasks.restoreTasks and tasks.restoreList read with, so
// a page can send a deletion's answer back unchanged to undo it.
json tasksJson(const std::vector<Task>& list) {
  json out = json::array();
  for (const auto& task : list) out.push_back(tasks::taskSchema().toJson(task));
  return out;
}
// A listId outranks a view: {"listId": "a", "view": "today"} gives {"list", "a"}. The methods that
// open, prefill or add from a view share this, so they agree on which one is meant.
tasks::ViewRef viewRef(const Params& p) {
  const std::string listId = p.optionalText("listId");
  if (!listId.empty()) return {"list", listId};
  return {p.optionalText("view"), ""};
}
constexpr const char* kNoTask = "That task no longer exists.";
constexpr const char* kNoList = "That list no longer exists.";

constexpr const char* kTasksNotLoaded = "Couldn't load your tasks.";

// These handlers only read. `readable` and `rows` arrive by reference, but [=] copies the closures
// into each handler, so they stay valid after this function returns; `session` is held by
// reference and has to outlive the router's handlers.
void registerTasksViews(Router& router, session::Session& session, const auto& readable, const auto& rows) {
  // ---- views ----
  router.add("tasks.overview", [=](const json&) { return tasks::overviewPage(readable(), rows()); });
  // params: view or listId, q, tag, limit.
  router.add("tasks.view", [=](const json& params) {
    const Params p(params);
    tasks::ViewQuery query{viewRef(p), p.optionalText("q"), p.optionalText("tag")};
    // 200 repeats the default of ViewQuery::limit, so change both together. The lower bound of 0
    // matters for the cast, since a negative number would become a huge std::size_t.
    query.limit = static_cast<std::size_t>(p.integer("limit", 0, 1000000).value_or(200));
    return tasks::viewPage(readable(), rows(), query);
  });
  // Today is read on every call rather than at registration, so the counts follow the change of
  // day while the app stays open.
  router.add("tasks.counts", [=, &session](const json&) {
    return tasks::countsJson(tasks::countTasks(readable(), session.formatter().todayIso()));
  });
  router.add("tasks.dashboard", [=](const json&) { return tasks::todayCard(readable(), rows()); });
  router.add("tasks.get",
             [=](const json& params) { return rows().row(readable().getTask(Params(params).id("id", kNoTask))); });
}

// Handlers that add or change a single task. The store reference is copied into each of them.
void registerTaskOperations(Router& router, session::StoreRef<TasksStore> store, const auto& rows) {
  // ---- task operations ----
  router.add("tasks.create", [=](const json& params) {
    // Answers the record as stored, with the id, order and timestamps the store gave it.
    return tasks::taskSchema().toJson(store->createTask(tasks::taskInputFromJson(Params(params).object("task"))));
  });
  router.add("tasks.update", [=](const json& params) {
    const Params p(params);
    // The changes go on as raw json because the store has to tell a field that is absent, which
    // stays, from one that is present.
    return tasks::taskSchema().toJson(store->updateTask(p.id("id", kNoTask), p.object("changes")));
  });
  // params: title, view or listId, tag, forToday (the dashboard card).
  router.add("tasks.quickAdd", [=](const json& params) {
    const Params p(params);
    const auto context = rows();
    const bool forToday = p.flag("forToday");
    // forToday wins over any view or listId sent along, so the dashboard card always adds to
    // today. The preset then supplies the list and due date that make the new task show up in that
    // view.
    const tasks::ViewRef ref = forToday ? tasks::ViewRef{"today", ""} : viewRef(p);
    const tasks::Preset preset = tasks::presetFor(ref, context.today());
    tasks::TaskInput input;
    // Trimming comes before cutting, so leading blanks don't use up the allowed length. A title
    // that is too long is shortened here instead of being refused by the store's validation.
    input.title = texts::cutToChars(texts::trim(p.optionalText("title")), tasks::kTitleMax);
    input.listId = preset.listId;
    input.dueDate = preset.dueDate;
    // Without the check for empty, a page with no tag filter would give the task an empty tag.
    if (const std::string tag = p.optionalText("tag"); !tag.empty()) input.tags = {tag};
    const Task task = store->createTask(std::move(input));
    return json{{"id", task.id}, {"notice", forToday ? "Task added for today" : "Task added"}};
  });
}

void registerCompletionAndDelete(Router& router, session::StoreRef<TasksStore> store, const auto& readable,
                                 const auto& rows) {
  // Shared by both completion methods so their answers can't drift apart. `next` is null when
  // completing made no follow-up task, and also when a task was reopened.
  const auto toggleAnswer = [](const tasks::ToggleResult& result, const tasks::RowContext& context) {
    return json{{"completed", result.completed},
                {"next", result.next ? tasks::taskSchema().toJson(*result.next) : json(nullptr)},
                {"seriesEnded", result.seriesEnded},
                {"notice", tasks::toggleNotice(result, context)}};
  };
  router.add("tasks.toggleComplete", [=](const json& params) {
    // One context serves the whole request: it gives the day the next occurrence is counted from
    // and the wording of the notice.
    const auto context = rows();
    return toggleAnswer(store->toggleComplete(Params(params).id("id", kNoTask), context.today()), context);
  });
  // What a notice's Undo calls: the state it restores, not another toggle.
  router.add("tasks.setCompleted", [=](const json& params) {
    const Params p(params);
    const auto context = rows();
    return toggleAnswer(store->setCompleted(p.id("id", kNoTask), p.flag("completed"), context.today()), context);
  });
  router.add("tasks.toggleSubtask", [=](const json& params) {
    const Params p(params);
    store->toggleSubtask(p.id("id", kNoTask), p.id("subtaskId", "That subtask no longer exists."));
    return json{{"ok", true}};
  });
  router.add("tasks.duplicate", [=](const json& params) {
    return json{{"id", store->duplicateTask(Params(params).id("id", kNoTask)).id}, {"notice", "Task duplicated"}};
  });
  router.add("tasks.deleteConfirmation", [=](const json& params) {
    const auto ids = Params(params).ids();
    // Refused here so that the user is never asked to confirm deleting nothing.
    if (ids.empty()) throw UserError(kNoTask);
    return tasks::deleteTasksConfirmation(readable(), ids);
  });
  router.add("tasks.deleteTasks", [=](const json& params) {
    // The notice counts the tasks that were found, not the ids sent: three ids of which one is
    // unknown are announced as two.
    const auto removed = store->deleteTasks(Params(params).ids());
    return json{{"removed", tasksJson(removed)}, {"notice", tasks::deletedNotice(removed.size())}};
  });
  router.add("tasks.restoreTasks", [=](const json& params) {
    // The count comes from the store after it has prepared the records, so it can differ from the
    // length of the list sent.
    const std::size_t restored = store->restoreTasks(tasks::taskSchema().fromJsonList(Params(params).list("tasks")));
    return json{{"notice", tasks::restoredNotice(restored)}};
  });
  // "Clear all" of the completed view, params tag (its filter): the core
  // finds the tasks again, so the page never holds every id.
  const auto clearable = [=](const json& params) {
    // Worked out afresh on each call, so the confirmation and the deletion each take the completed
    // tasks as they are at that moment.
    return tasks::clearableTasks(readable(), Params(params).optionalText("tag"), rows().today());
  };
  router.add("tasks.clearConfirmation", [=](const json& params) {
    const auto ids = clearable(params);
    if (ids.empty()) throw UserError(kNoTask);
    return tasks::deleteTasksConfirmation(readable(), ids);
  });
  router.add("tasks.clearCompleted", [=](const json& params) {
    // clearTasks receives a span over the vector that clearable returns. That temporary lives
    // until the end of this statement, which is long enough for the call.
    return json{{"notice", tasks::deletedNotice(store->clearTasks(clearable(params)))}};
  });
  router.add("tasks.undoClear", [=](const json&) {
    const std::size_t restored = store->undoClear();
    // Zero means the store keeps nothing to put back, for example on a second Undo or after a
    // reset, so the user gets an error instead of a notice about no tasks.
    if (restored == 0) throw UserError("Could not undo.");
    return json{{"notice", tasks::restoredNotice(restored)}};
  });
  router.add("tasks.reorderTasks", [=](const json& params) {
    store->reorderTasks(Params(params).ids());
    return json{{"ok", true}};
  });
}

void registerTasksEditor(Router& router, session::Session& session, session::StoreRef<TasksStore> store,
                         const auto& readable, const auto& rows) {
  // ---- the editor ----
  // params: taskId (editing) or the view it opens from (view / listId).
  router.add("tasks.editor", [=, &session](const json& params) {
    const Params p(params);
    const std::string taskId = p.optionalText("taskId");
    const TasksStore& current = readable();
    // No taskId means a new task, prefilled from the view it opens from. An id whose task is gone
    // throws here instead of opening an empty editor.
    const Task* task = taskId.empty() ? nullptr : &current.getTask(taskId);
    return tasks::editorFor(current, session.formatter(), task, tasks::presetFor(viewRef(p), rows().today()));
  });
  // params: form, taskId (editing).
  router.add("tasks.checkForm", [=, &session](const json& params) {
    const Params p(params);
    // findTask gives null for a missing task where getTask throws, so checking the form keeps
    // working when the task is deleted while its editor is open. Saving uses getTask and reports
    // it.
    const Task* editing = store->findTask(p.optionalText("taskId"));
    return tasks::toJson(tasks::checkForm(p.object("form"), session.formatter(), editing));
  });
  router.add("tasks.saveForm", [=, &session](const json& params) {
    const Params p(params);
    const std::string taskId = p.optionalText("taskId");
    const Task* editing = taskId.empty() ? nullptr : &store->getTask(taskId);
    // The form is checked again on saving, since an earlier tasks.checkForm is a separate call
    // that leaves nothing behind. `check` must stay a named local because `input` may refer into
    // it.
    const auto check = tasks::checkForm(p.object("form"), session.formatter(), editing);
    const json& input = check.validInput();
    const Task task =
        taskId.empty() ? store->createTask(tasks::taskInputFromJson(input)) : store->updateTask(taskId, input);
    return json{{"id", task.id}, {"notice", taskId.empty() ? "Task added" : "Task saved"}};
  });
}

void registerLists(Router& router, session::StoreRef<TasksStore> store, const auto& readable) {
  // ---- lists ----
  router.add("tasks.listEditor", [=](const json& params) {
    const TasksStore& current = readable();
    const std::string listId = Params(params).optionalText("listId");
    const TaskList* list = listId.empty() ? nullptr : &current.getList(listId);
    json colors = json::array();
    for (auto color : tasks::kListColors) colors.push_back({{"value", color.hex}, {"name", color.name}});
    // The suggested colour moves on with the number of lists and wraps around: if there were 8
    // colours, a user with 8 lists would be offered the first again (8 % 8 = 0). createList uses
    // the same formula when no colour is sent.
    const auto offered = tasks::kListColors[current.lists().size() % tasks::kListColors.size()].hex;
    return json{{"title", list ? "Edit list" : "New list"},
                {"description", "Lists group related tasks, like Work or Groceries."},
                {"submitLabel", list ? "Save" : "Create list"},
                {"colors", colors},
                {"form", {{"name", list ? list->name : ""}, {"color", list ? list->color : std::string(offered)}}}};
  });
  router.add("tasks.createList", [=](const json& params) {
    const Params p(params);
    const TaskList list = store->createList(p.optionalText("name"), p.optionalText("color"));
    // Uses the name from the stored list, which has been trimmed, not the one that was typed.
    return json{{"id", list.id}, {"notice", "List “" + list.name + "” created"}};
  });
  router.add("tasks.updateList", [=](const json& params) {
    const Params p(params);
    const std::string id = p.id("id", kNoList);
    // Copies just the keys that were sent, so a missing one leaves that field as it is. The check
    // is also needed because operator[] on a const json must not be given an absent key.
    json changes = json::object();
    for (const char* key : {"name", "color"})
      if (p.has(key)) changes[key] = params[key];
    store->updateList(id, changes);
    return json{{"id", id}, {"notice", "List saved"}};
  });
  router.add("tasks.deleteListConfirmation", [=](const json& params) {
    return tasks::deleteListConfirmation(readable(), Params(params).id("listId", kNoList));
  });
  router.add("tasks.deleteList", [=](const json& params) {
    const auto removed = store->deleteList(Params(params).id("listId", kNoList));
    // `list` and `tasks` are the parameter names tasks.restoreList reads, so this answer can be
    // sent back whole to undo the deletion.
    return json{{"list", tasks::listSchema().toJson(removed.list)},
                {"tasks", tasksJson(removed.tasks)},
                {"notice", "List “" + removed.list.name + "” deleted"}};
  });
  router.add("tasks.restoreList", [=](const json& params) {
    const Params p(params);
    TaskList list = tasks::listSchema().fromJson(p.object("list"));
    store->restoreList(std::move(list), tasks::taskSchema().fromJsonList(p.list("tasks")));
    return json{{"notice", "List restored"}};
  });
  router.add("tasks.reorderLists", [=](const json& params) {
    store->reorderLists(Params(params).ids());
    return json{{"ok", true}};
  });
}

}  // namespace

session::StoreRef<tasks::TasksStore> registerTasks(Router& router, AppContext& context) {
  auto& session = context.session;
  // The session creates the store through this factory, handing it the database, clock and
  // notifier of its context.
  auto store = session.stores().add<TasksStore>(
      [](const session::StoreContext& c) { return std::make_unique<TasksStore>(c.database, c.clock, &c.notifier); });
  // The names match the collections TasksStore opens, "lists" and "tasks"; a rename has to happen
  // in both places.
  context.collections.join("lists", tasks::listSchema(), store);
  context.collections.join("tasks", tasks::taskSchema(), store);
  // The written return type is needed: without it the lambda would return by value and try to copy
  // the whole store on every read.
  const auto readable = [&session, store]() -> const TasksStore& { return session.readable(store, kTasksNotLoaded); };
  // Builds a new RowContext on each call, so a handler never works with one left over from an
  // earlier request.
  const auto rows = [&session, readable] { return tasks::RowContext(readable(), session.formatter()); };
  router.declare(tasks::viewShapes());
  registerTasksViews(router, session, readable, rows);
  registerTaskOperations(router, store, rows);
  registerCompletionAndDelete(router, store, readable, rows);
  registerTasksEditor(router, session, store, readable, rows);
  registerLists(router, store, readable);
  return store;
}

}  // namespace quorbit
