#include "planning/tasks/tasks_rpc.hpp"

#include "core/stores/text.hpp"
#include "planning/tasks/task_form.hpp"
#include "planning/tasks/tasks_pages.hpp"
#include "planning/tasks/tasks_view_shapes.hpp"

namespace quorbit {
namespace {

using tasks::Task;
using tasks::TaskList;
using tasks::TasksStore;

std::string textParam(const json& params, const char* name, const char* message) {
  auto found = params.find(name);
  if (found == params.end() || !found->is_string() || found->get<std::string>().empty()) throw UserError(message, name);
  return found->get<std::string>();
}
std::string optionalText(const json& params, const char* name) {
  auto found = params.find(name);
  return found != params.end() && found->is_string() ? found->get<std::string>() : std::string();
}
std::vector<std::string> idsParam(const json& params) {
  std::vector<std::string> ids;
  if (auto found = params.find("ids"); found != params.end() && found->is_array())
    for (const auto& id : *found)
      if (id.is_string()) ids.push_back(id.get<std::string>());
  return ids;
}
json tasksJson(const std::vector<Task>& list) {
  json out = json::array();
  for (const auto& task : list) out.push_back(tasks::taskSchema().toJson(task));
  return out;
}
std::vector<Task> tasksFrom(const json& value) {
  std::vector<Task> out;
  if (value.is_array())
    for (const auto& record : value) out.push_back(tasks::taskSchema().fromJson(record));
  return out;
}
tasks::ViewRef viewRef(const json& params) {
  const std::string listId = optionalText(params, "listId");
  if (!listId.empty()) return {"list", listId};
  return {optionalText(params, "view"), ""};
}

}  // namespace

void registerTasks(Router& router, AppContext& context) {
  auto& session = context.session;
  auto store = session.stores().add<TasksStore>([](const session::StoreContext& c) {
    return std::make_unique<TasksStore>(c.database, c.clock, &c.notifier);
  });
  const auto rows = [&session, store] { return tasks::RowContext(*store, session.formatter()); };
  router.declare(tasks::viewShapes());

  // ---- views ----
  router.add("tasks.overview", [=](const json&) { return tasks::overviewPage(*store, rows()); });
  // params: view or listId, q, tag, limit.
  router.add("tasks.view", [=](const json& params) {
    tasks::ViewQuery query{viewRef(params), optionalText(params, "q"), optionalText(params, "tag")};
    if (auto limit = params.find("limit"); limit != params.end() && limit->is_number_unsigned())
      query.limit = limit->get<std::size_t>();
    json page = tasks::viewPage(*store, rows(), query);
    if (page.value("canClearAll", false)) {
      // "Clear all" deletes every shown task, also those beyond the rows sent.
      auto shown = tasks::viewTasks(*store, query.ref, rows().today());
      tasks::filterByTag(shown, query.tag);
      json ids = json::array();
      for (const Task* task : shown) ids.push_back(task->id);
      page["allIds"] = std::move(ids);
    }
    return page;
  });
  router.add("tasks.counts", [=, &session](const json&) {
    return tasks::countsJson(tasks::countTasks(*store, session.formatter().todayIso()));
  });
  router.add("tasks.dashboard", [=](const json&) { return tasks::todayCard(*store, rows()); });
  router.add("tasks.get", [=](const json& params) {
    return rows().row(store->getTask(textParam(params, "id", "That task no longer exists.")));
  });

  // ---- task operations ----
  router.add("tasks.create", [=](const json& params) {
    return tasks::taskSchema().toJson(store->createTask(params.value("task", json::object())));
  });
  router.add("tasks.update", [=](const json& params) {
    const std::string id = textParam(params, "id", "That task no longer exists.");
    return tasks::taskSchema().toJson(store->updateTask(id, params.value("changes", json::object())));
  });
  // params: title, view or listId, tag, forToday (the dashboard card).
  router.add("tasks.quickAdd", [=](const json& params) {
    const auto context = rows();
    const bool forToday = params.value("forToday", false);
    const tasks::ViewRef ref = forToday ? tasks::ViewRef{"today", ""} : viewRef(params);
    const tasks::Preset preset = tasks::presetFor(ref, context.today());
    const std::string title = tasks::cutToChars(stores::trim(optionalText(params, "title")), tasks::kTitleMax);
    json input{{"title", title}};
    if (preset.listId) input["listId"] = *preset.listId;
    if (preset.dueDate) input["dueDate"] = *preset.dueDate;
    if (const std::string tag = optionalText(params, "tag"); !tag.empty()) input["tags"] = {tag};
    const Task task = store->createTask(input);
    return json{{"id", task.id}, {"notice", forToday ? "Task added for today" : "Task added"}};
  });
  router.add("tasks.toggleComplete", [=](const json& params) {
    const auto context = rows();
    const auto result = store->toggleComplete(textParam(params, "id", "That task no longer exists."), context.today());
    return json{{"completed", result.completed},
                {"next", result.next ? tasks::taskSchema().toJson(*result.next) : json(nullptr)},
                {"seriesEnded", result.seriesEnded},
                {"notice", tasks::toggleNotice(result, context)}};
  });
  router.add("tasks.toggleSubtask", [=](const json& params) {
    store->toggleSubtask(textParam(params, "id", "That task no longer exists."),
                         textParam(params, "subtaskId", "That subtask no longer exists."));
    return json{{"ok", true}};
  });
  router.add("tasks.duplicate", [=](const json& params) {
    const Task& source = store->getTask(textParam(params, "id", "That task no longer exists."));
    json subtasks = json::array();
    for (const auto& s : source.subtasks) subtasks.push_back({{"title", s.title}, {"done", false}});
    json input{{"title", tasks::cutToChars(source.title + " (copy)", tasks::kTitleMax)},
               {"notes", source.notes},
               {"listId", source.listId ? json(*source.listId) : json(nullptr)},
               {"priority", source.priority},
               {"tags", source.tags},
               {"dueDate", source.dueDate ? json(*source.dueDate) : json(nullptr)},
               {"dueTime", source.dueTime ? json(*source.dueTime) : json(nullptr)},
               {"recurrence", source.recurrence ? tasks::toJson(*source.recurrence) : json(nullptr)},
               {"subtasks", subtasks}};
    if (source.listId && !store->findList(*source.listId)) input["listId"] = nullptr;
    return json{{"id", store->createTask(input).id}, {"notice", "Task duplicated"}};
  });
  router.add("tasks.deleteConfirmation", [=](const json& params) {
    const auto ids = idsParam(params);
    if (ids.empty()) throw UserError("That task no longer exists.");
    return tasks::deleteTasksConfirmation(*store, ids);
  });
  router.add("tasks.deleteTasks", [=](const json& params) {
    const auto removed = store->deleteTasks(idsParam(params));
    return json{{"removed", tasksJson(removed)}, {"notice", tasks::deletedNotice(removed.size())}};
  });
  router.add("tasks.restoreTasks", [=](const json& params) {
    store->restoreTasks(tasksFrom(params.value("tasks", json::array())));
    return json{{"notice", "Task restored"}};
  });
  router.add("tasks.reorderTasks", [=](const json& params) {
    store->reorderTasks(idsParam(params));
    return json{{"ok", true}};
  });

  // ---- the editor ----
  // params: taskId (editing) or the view it opens from (view / listId).
  router.add("tasks.editor", [=, &session](const json& params) {
    const std::string taskId = optionalText(params, "taskId");
    const Task* task = taskId.empty() ? nullptr : &store->getTask(taskId);
    return tasks::editorFor(*store, session.formatter(), task, tasks::presetFor(viewRef(params), rows().today()));
  });
  router.add("tasks.checkForm", [&session](const json& params) {
    return tasks::toJson(tasks::checkForm(params.value("form", json::object()), session.formatter()));
  });
  router.add("tasks.saveForm", [=, &session](const json& params) {
    const auto check = tasks::checkForm(params.value("form", json::object()), session.formatter());
    if (!check.input) {
      const auto first = check.errors.begin();
      throw UserError(first.value().get<std::string>(), first.key());
    }
    const std::string taskId = optionalText(params, "taskId");
    const Task task = taskId.empty() ? store->createTask(*check.input) : store->updateTask(taskId, *check.input);
    return json{{"id", task.id}, {"notice", taskId.empty() ? "Task added" : "Task saved"}};
  });

  // ---- lists ----
  router.add("tasks.listEditor", [=](const json& params) {
    const std::string listId = optionalText(params, "listId");
    const TaskList* list = listId.empty() ? nullptr : &store->getList(listId);
    json colors = json::array();
    for (auto color : tasks::kListColors) colors.push_back(color);
    const auto offered = tasks::kListColors[store->lists().size() % tasks::kListColors.size()];
    return json{{"title", list ? "Edit list" : "New list"},
                {"description", "Lists group related tasks, like Work or Groceries."},
                {"submitLabel", list ? "Save" : "Create list"},
                {"colors", colors},
                {"form", {{"name", list ? list->name : ""}, {"color", list ? list->color : std::string(offered)}}}};
  });
  router.add("tasks.createList", [=](const json& params) {
    const TaskList list = store->createList(optionalText(params, "name"), optionalText(params, "color"));
    return json{{"id", list.id}, {"notice", "List “" + list.name + "” created"}};
  });
  router.add("tasks.updateList", [=](const json& params) {
    const std::string id = textParam(params, "id", "That list no longer exists.");
    json changes = json::object();
    if (params.contains("name")) changes["name"] = params["name"];
    if (params.contains("color")) changes["color"] = params["color"];
    store->updateList(id, changes);
    return json{{"id", id}, {"notice", "List saved"}};
  });
  router.add("tasks.deleteListConfirmation", [=](const json& params) {
    return tasks::deleteListConfirmation(*store, textParam(params, "listId", "That list no longer exists."));
  });
  router.add("tasks.deleteList", [=](const json& params) {
    const auto removed = store->deleteList(textParam(params, "listId", "That list no longer exists."));
    return json{{"list", tasks::listSchema().toJson(removed.list)},
                {"tasks", tasksJson(removed.tasks)},
                {"notice", "List “" + removed.list.name + "” deleted"}};
  });
  router.add("tasks.restoreList", [=](const json& params) {
    TaskList list = tasks::listSchema().fromJson(params.value("list", json::object()));
    store->restoreList(std::move(list), tasksFrom(params.value("tasks", json::array())));
    return json{{"notice", "List restored"}};
  });
  router.add("tasks.reorderLists", [=](const json& params) {
    store->reorderLists(idsParam(params));
    return json{{"ok", true}};
  });
}

}  // namespace quorbit
