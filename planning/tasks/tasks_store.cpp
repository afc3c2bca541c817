#include "planning/tasks/tasks_store.hpp"

#include <algorithm>
#include <unordered_set>

#include "core/stores/collection_store.hpp"
#include "core/stores/record_conventions.hpp"
#include "core/stores/text.hpp"
#include "planning/tasks/tags.hpp"

namespace quorbit::tasks {
namespace {

constexpr std::string_view kTasksTable = "tasks";
constexpr std::string_view kListsTable = "lists";

UserError notValid() { return UserError("That task is not valid."); }

std::string textOf(const nlohmann::json& value) {
  if (!value.is_string()) throw notValid();
  return value.get<std::string>();
}
std::optional<std::string> optionalTextOf(const nlohmann::json& value) {
  if (value.is_null()) return std::nullopt;
  std::string text = stores::trim(textOf(value));
  if (text.empty()) return std::nullopt;
  return text;
}

std::vector<Subtask> subtasksOf(const nlohmann::json& value) {
  if (!value.is_array()) throw notValid();
  std::vector<Subtask> out;
  for (const auto& item : value) {
    if (!item.is_object()) throw notValid();
    Subtask subtask;
    subtask.title = stores::trim(textOf(item.value("title", nlohmann::json(""))));
    if (subtask.title.empty()) continue;
    const auto id = item.value("id", nlohmann::json());
    subtask.id = id.is_string() && !id.get<std::string>().empty() ? id.get<std::string>() : stores::newId();
    const auto done = item.value("done", nlohmann::json(false));
    subtask.done = done.is_boolean() && done.get<bool>();
    out.push_back(std::move(subtask));
  }
  return out;
}

template <class T>
std::vector<T> lastWins(std::vector<T> records) {
  std::unordered_map<std::string, std::size_t> place;
  std::vector<T> out;
  for (auto& record : records) {
    auto [it, inserted] = place.emplace(record.id, out.size());
    if (inserted) out.push_back(std::move(record));
    else out[it->second] = std::move(record);
  }
  return out;
}

// Reads one table through the generic store's loader, so both tables load
// (decrypt, validate, count unreadable rows) exactly like every other table.
template <class T>
std::vector<T> loadTable(db::Database& db, std::string_view table, const stores::Schema<T>& schema,
                         const crypto::DataKeyPtr& key, int& unreadable) {
  stores::CollectionStore<T> loader(db, table, schema, stores::SortOrder<T>{});
  loader.load(key);
  unreadable += loader.unreadable();
  return loader.items();
}

}  // namespace

TasksStore::TasksStore(db::Database& database, const Clock& clock, stores::StoreNotifier* notifier)
    : db_(database), clock_(clock), notifier_(notifier) {}

// ---- state ----

void TasksStore::load(crypto::DataKeyPtr key) {
  status_ = stores::StoreStatus::Loading;
  error_.clear();
  key_ = std::move(key);
  try {
    if (!key_) throw stores::lockedError();
    int unreadable = 0;
    auto lists = loadTable(db_, kListsTable, listSchema(), key_, unreadable);
    auto tasks = loadTable(db_, kTasksTable, taskSchema(), key_, unreadable);
    for (auto& task : tasks)
      if (!task.dueDate) task.dueTime.reset();
    lists_ = std::move(lists);
    sortLists();
    tasks_.clear();
    taskIndex_.clear();
    for (auto& task : tasks) putTaskInMemory(std::move(task));
    unreadable_ = unreadable;
    status_ = stores::StoreStatus::Ready;
  } catch (const std::exception& e) {
    status_ = stores::StoreStatus::Error;
    error_ = *e.what() ? e.what() : "Could not load tasks.";
    throw;
  }
  ++revision_;
  notify({"lists", "tasks"});
}

void TasksStore::reset() {
  status_ = stores::StoreStatus::Idle;
  error_.clear();
  key_.reset();
  tasks_.clear();
  taskIndex_.clear();
  lists_.clear();
  unreadable_ = 0;
  ++revision_;
}

const Task* TasksStore::findTask(std::string_view id) const {
  auto found = taskIndex_.find(std::string(id));
  return found == taskIndex_.end() ? nullptr : &tasks_[found->second];
}
const TaskList* TasksStore::findList(std::string_view id) const {
  for (const auto& list : lists_)
    if (list.id == id) return &list;
  return nullptr;
}
const Task& TasksStore::getTask(std::string_view id) const {
  if (const Task* task = findTask(id)) return *task;
  throw stores::noLongerExists("task");
}
const TaskList& TasksStore::getList(std::string_view id) const {
  if (const TaskList* list = findList(id)) return *list;
  throw stores::noLongerExists("list");
}

// ---- tasks ----

Task TasksStore::applyInput(Task task, const nlohmann::json& input) const {
  if (!input.is_object()) throw notValid();
  if (auto v = input.find("title"); v != input.end()) task.title = stores::trim(textOf(*v));
  if (auto v = input.find("notes"); v != input.end()) task.notes = v->is_null() ? "" : stores::trim(textOf(*v));
  if (auto v = input.find("listId"); v != input.end()) {
    task.listId = optionalTextOf(*v);
    if (task.listId) getList(*task.listId);
  }
  if (auto v = input.find("priority"); v != input.end()) task.priority = textOf(*v);
  if (auto v = input.find("tags"); v != input.end()) {
    if (!v->is_array()) throw notValid();
    std::vector<std::string> tags;
    for (const auto& tag : *v) tags.push_back(textOf(tag));
    task.tags = normalizeTags(tags);
  }
  if (auto v = input.find("dueTime"); v != input.end()) task.dueTime = optionalTextOf(*v);
  if (auto v = input.find("dueDate"); v != input.end()) {
    task.dueDate = optionalTextOf(*v);
    if (task.dueDate && !stores::isIsoDate(*task.dueDate)) throw UserError("Pick a valid due date.", "dueDate");
    if (!task.dueDate) task.dueTime.reset();
  }
  if (task.dueTime && !stores::isTimeOfDay(*task.dueTime)) throw UserError("Use a time like 14:30.", "dueTime");
  if (auto v = input.find("recurrence"); v != input.end()) {
    if (v->is_null()) task.recurrence.reset();
    else task.recurrence = recurrenceFromJson(*v);
  }
  if (auto v = input.find("subtasks"); v != input.end()) task.subtasks = subtasksOf(*v);
  validateTask(task);
  return task;
}

Task TasksStore::createTask(const nlohmann::json& input) {
  requireUnlocked();
  Task task;
  task.id = stores::newId();
  task = applyInput(std::move(task), input);
  if (task.recurrence) task.seriesId = stores::newId();
  task.order = nextTaskOrder();
  stores::stampCreated(task, clock_);
  commit({{task}, {}, {}, {}});
  return task;
}

Task TasksStore::updateTask(const std::string& id, const nlohmann::json& changes) {
  requireUnlocked();
  Task task = applyInput(getTask(id), changes);
  stores::stampUpdated(task, clock_);
  if (task.recurrence && !task.seriesId) task.seriesId = stores::newId();
  if (!task.recurrence) task.occurrence = 1;
  commit({{task}, {}, {}, {}});
  return task;
}

ToggleResult TasksStore::toggleComplete(const std::string& id, std::string_view today) {
  requireUnlocked();
  Task task = getTask(id);
  ToggleResult result;
  const std::string now = stores::nowIso(clock_);
  if (!task.completed) {
    std::optional<Task> next;
    if (task.recurrence && task.dueDate) {
      if (auto found = nextOccurrence({*task.dueDate, task.occurrence}, *task.recurrence, today)) {
        Task copy = task;
        copy.id = stores::newId();
        copy.dueDate = found->dueDate;
        copy.occurrence = found->number;
        for (auto& subtask : copy.subtasks) {
          subtask.id = stores::newId();
          subtask.done = false;
        }
        copy.completed = false;
        copy.completedAt.reset();
        copy.nextOccurrenceId.reset();
        copy.order = nextTaskOrder();
        copy.createdAt = copy.updatedAt = now;
        next = std::move(copy);
      }
    }
    task.completed = true;
    task.completedAt = now;
    task.nextOccurrenceId = next ? std::optional<std::string>(next->id) : std::nullopt;
    task.updatedAt = now;
    Change change{{task}, {}, {}, {}};
    if (next) change.tasks.push_back(*next);
    commit(std::move(change));
    result.completed = true;
    result.seriesEnded = task.recurrence.has_value() && !next;
    result.next = std::move(next);
    return result;
  }
  Change change;
  if (task.nextOccurrenceId) {
    const Task* following = findTask(*task.nextOccurrenceId);
    if (following && !following->completed) change.removedTasks.push_back(following->id);
  }
  task.completed = false;
  task.completedAt.reset();
  task.nextOccurrenceId.reset();
  task.updatedAt = now;
  change.tasks.push_back(task);
  commit(std::move(change));
  return result;
}

Task TasksStore::toggleSubtask(const std::string& id, const std::string& subtaskId) {
  requireUnlocked();
  Task task = getTask(id);
  auto subtask = std::find_if(task.subtasks.begin(), task.subtasks.end(),
                              [&](const Subtask& s) { return s.id == subtaskId; });
  if (subtask == task.subtasks.end()) throw stores::noLongerExists("subtask");
  subtask->done = !subtask->done;
  stores::stampUpdated(task, clock_);
  commit({{task}, {}, {}, {}});
  return task;
}

std::vector<Task> TasksStore::deleteTasks(std::span<const std::string> ids) {
  requireUnlocked();
  std::vector<Task> removed;
  std::unordered_set<std::string> seen;
  for (const auto& id : ids)
    if (const Task* task = findTask(id); task && seen.insert(id).second) removed.push_back(*task);
  // Every given id is deleted, so a row another device wrote meanwhile goes too.
  std::vector<std::string> all(ids.begin(), ids.end());
  std::sort(all.begin(), all.end());
  all.erase(std::unique(all.begin(), all.end()), all.end());
  commit({{}, std::move(all), {}, {}});
  return removed;
}

void TasksStore::restoreTasks(std::vector<Task> tasks) {
  requireUnlocked();
  commit({lastWins(std::move(tasks)), {}, {}, {}});
}

void TasksStore::reorderTasks(std::span<const std::string> ids) {
  requireUnlocked();
  std::vector<const Task*> moved;
  std::unordered_set<std::string_view> seen;
  for (const auto& id : ids)
    if (const Task* task = findTask(id); task && seen.insert(task->id).second) moved.push_back(task);
  std::vector<double> orders;
  for (const Task* task : moved) orders.push_back(task->order);
  std::sort(orders.begin(), orders.end());
  Change change;
  const std::string now = stores::nowIso(clock_);
  for (std::size_t k = 0; k < moved.size(); ++k) {
    if (moved[k]->order == orders[k]) continue;
    Task task = *moved[k];
    task.order = orders[k];
    task.updatedAt = now;
    change.tasks.push_back(std::move(task));
  }
  commit(std::move(change));
}

// ---- lists ----

void TasksStore::checkListName(const std::string& name, std::string_view exceptId) const {
  if (name.empty()) throw UserError("Give the list a name.", "name");
  if (stores::charCount(name) > kListNameMax) throw UserError("Keep the name under 60 characters.", "name");
  const std::string key = lowerCase(name);
  for (const auto& list : lists_)
    if (list.id != exceptId && lowerCase(list.name) == key)
      throw UserError("You already have a list with this name.", "name");
}

TaskList TasksStore::createList(const std::string& name, const std::string& color) {
  requireUnlocked();
  TaskList list;
  list.id = stores::newId();
  list.name = stores::trim(name);
  checkListName(list.name, "");
  list.color = color.empty() ? std::string(kListColors[lists_.size() % kListColors.size()]) : color;
  list.order = nextListOrder();
  stores::stampCreated(list, clock_);
  listSchema().validate(list);
  commit({{}, {}, {list}, {}});
  return list;
}

TaskList TasksStore::updateList(const std::string& id, const nlohmann::json& changes) {
  requireUnlocked();
  TaskList list = getList(id);
  if (!changes.is_object()) throw UserError("That list is not valid.");
  if (auto v = changes.find("name"); v != changes.end() && v->is_string()) {
    list.name = stores::trim(v->get<std::string>());
    checkListName(list.name, id);
  }
  if (auto v = changes.find("color"); v != changes.end() && v->is_string()) list.color = v->get<std::string>();
  stores::stampUpdated(list, clock_);
  listSchema().validate(list);
  commit({{}, {}, {list}, {}});
  return list;
}

RemovedList TasksStore::deleteList(const std::string& id) {
  requireUnlocked();
  RemovedList removed{getList(id), {}};
  Change change;
  for (const auto& task : tasks_)
    if (task.listId == id) {
      removed.tasks.push_back(task);
      change.removedTasks.push_back(task.id);
    }
  change.removedLists.push_back(id);
  commit(std::move(change));
  return removed;
}

void TasksStore::restoreList(TaskList list, std::vector<Task> tasks) {
  requireUnlocked();
  commit({lastWins(std::move(tasks)), {}, {std::move(list)}, {}});
}

void TasksStore::reorderLists(std::span<const std::string> ids) {
  requireUnlocked();
  Change change;
  double order = 0;
  const std::string now = stores::nowIso(clock_);
  for (const auto& id : ids) {
    const TaskList* found = findList(id);
    if (!found) continue;
    ++order;
    if (found->order == order) continue;
    TaskList list = *found;
    list.order = order;
    list.updatedAt = now;
    change.lists.push_back(std::move(list));
  }
  commit(std::move(change));
}

// ---- whole store ----

void TasksStore::importData(std::vector<TaskList> lists, std::vector<Task> tasks, bool keepOrder) {
  requireUnlocked();
  lists = lastWins(std::move(lists));
  tasks = lastWins(std::move(tasks));
  if (!keepOrder) {
    const double taskBase = nextTaskOrder();
    for (std::size_t i = 0; i < tasks.size(); ++i) tasks[i].order = taskBase + static_cast<double>(i);
    const double listBase = nextListOrder();
    for (std::size_t i = 0; i < lists.size(); ++i) lists[i].order = listBase + static_cast<double>(i);
  }
  commit({std::move(tasks), {}, std::move(lists), {}});
}

void TasksStore::clearAll() {
  requireUnlocked();
  const std::string_view tables[] = {kListsTable, kTasksTable};
  db_.clear(tables);
  tasks_.clear();
  taskIndex_.clear();
  lists_.clear();
  ++revision_;
  notify({"lists", "tasks"});
}

nlohmann::json TasksStore::exportJson(std::string_view table) const {
  nlohmann::json out = nlohmann::json::array();
  if (table == kListsTable)
    for (const auto& list : lists_) out.push_back(listSchema().toJson(list));
  if (table == kTasksTable)
    for (const auto& task : tasks_) out.push_back(taskSchema().toJson(task));
  return out;
}

void TasksStore::importJson(std::string_view table, const nlohmann::json& records) {
  requireUnlocked();
  if (!records.is_array()) throw UserError("That " + std::string(table == kListsTable ? "list" : "task") + " is not valid.");
  std::vector<TaskList> lists;
  std::vector<Task> tasks;
  for (const auto& record : records) {
    if (table == kListsTable) lists.push_back(listSchema().fromJson(record));
    else if (table == kTasksTable) tasks.push_back(taskSchema().fromJson(record));
  }
  importData(std::move(lists), std::move(tasks), true);
}

// ---- memory and writes ----

void TasksStore::requireUnlocked() const {
  if (!key_) throw stores::lockedError();
}

void TasksStore::putTaskInMemory(Task task) {
  if (auto found = taskIndex_.find(task.id); found != taskIndex_.end()) {
    tasks_[found->second] = std::move(task);
    return;
  }
  taskIndex_.emplace(task.id, tasks_.size());
  tasks_.push_back(std::move(task));
}

void TasksStore::removeTaskFromMemory(const std::string& id) {
  auto found = taskIndex_.find(id);
  if (found == taskIndex_.end()) return;
  const std::size_t at = found->second;
  taskIndex_.erase(found);
  if (at + 1 != tasks_.size()) {
    tasks_[at] = std::move(tasks_.back());
    taskIndex_[tasks_[at].id] = at;
  }
  tasks_.pop_back();
}

void TasksStore::putListInMemory(TaskList list) {
  for (auto& existing : lists_)
    if (existing.id == list.id) {
      existing = std::move(list);
      return;
    }
  lists_.push_back(std::move(list));
}

void TasksStore::removeListFromMemory(const std::string& id) {
  std::erase_if(lists_, [&](const TaskList& list) { return list.id == id; });
}

void TasksStore::sortLists() {
  std::stable_sort(lists_.begin(), lists_.end(), [](const TaskList& a, const TaskList& b) {
    return a.order != b.order ? a.order < b.order : a.createdAt < b.createdAt;
  });
}

double TasksStore::nextTaskOrder() const {
  double highest = 0;
  for (const auto& task : tasks_) highest = std::max(highest, task.order);
  return highest + 1;
}

double TasksStore::nextListOrder() const {
  double highest = 0;
  for (const auto& list : lists_) highest = std::max(highest, list.order);
  return highest + 1;
}

void TasksStore::commit(Change change) {
  requireUnlocked();
  if (change.tasks.empty() && change.removedTasks.empty() && change.lists.empty() && change.removedLists.empty())
    return;
  // Remember only what this change touches, so a failure puts back exactly that.
  std::unordered_map<std::string, std::optional<Task>> tasksBefore;
  for (const auto& task : change.tasks) tasksBefore.emplace(task.id, std::nullopt);
  for (const auto& id : change.removedTasks) tasksBefore.emplace(id, std::nullopt);
  for (auto& [id, before] : tasksBefore)
    if (const Task* task = findTask(id)) before = *task;
  std::unordered_map<std::string, std::optional<TaskList>> listsBefore;
  for (const auto& list : change.lists) listsBefore.emplace(list.id, std::nullopt);
  for (const auto& id : change.removedLists) listsBefore.emplace(id, std::nullopt);
  for (auto& [id, before] : listsBefore)
    if (const TaskList* list = findList(id)) before = *list;

  std::vector<db::RecordText> taskTexts, listTexts;
  for (const auto& task : change.tasks) taskTexts.push_back({task.id, taskSchema().toJsonText(task)});
  for (const auto& list : change.lists) listTexts.push_back({list.id, listSchema().toJsonText(list)});

  for (const auto& id : change.removedTasks) removeTaskFromMemory(id);
  for (auto& task : change.tasks) putTaskInMemory(std::move(task));
  for (const auto& id : change.removedLists) removeListFromMemory(id);
  for (auto& list : change.lists) putListInMemory(std::move(list));
  sortLists();
  ++revision_;

  // Both tables in one transaction: a failure leaves the disk as memory
  // returns to below.
  const db::TableWrite writes[] = {{kListsTable, listTexts, change.removedLists},
                                   {kTasksTable, taskTexts, change.removedTasks}};
  std::vector<std::string> tables;
  for (const auto& w : writes)
    if (!w.records.empty() || !w.deleteIds.empty()) tables.emplace_back(w.table);
  try {
    db_.write(*key_, writes);
  } catch (...) {
    for (auto& [id, before] : tasksBefore) {
      if (before) putTaskInMemory(std::move(*before));
      else removeTaskFromMemory(id);
    }
    for (auto& [id, before] : listsBefore) {
      if (before) putListInMemory(std::move(*before));
      else removeListFromMemory(id);
    }
    sortLists();
    ++revision_;
    throw;
  }
  notify(tables);
}

void TasksStore::notify(const std::vector<std::string>& tables) const {
  if (notifier_ && !tables.empty()) notifier_->notify(tables);
}

}  // namespace quorbit::tasks
