/*
 * Keeps tasks and their lists in two collections and carries out the operations on them. Changes
 * follow one path: require the store to be unlocked, copy the record, change and validate the
 * copy, stamp it, then commit. Stored records are not touched before the commit, so an error on
 * the way leaves them as they were. Operations that span both collections go through one Batch,
 * and the stage methods add to a caller's batch, which the caller commits. Completing a repeating
 * task also creates its next occurrence, and the two stay linked so that reopening can take it
 * back.
 */
#include "planning/tasks/tasks_store.hpp"

#include <algorithm>
#include <unordered_set>

#include "core/stores/batch.hpp"
#include "core/stores/record_conventions.hpp"
#include "core/text/unicode.hpp"

namespace quorbit::tasks {
namespace {

// createdAt settles the position of lists that share the same `order`, which keeps the sequence
// stable.
stores::SortOrder<TaskList> listOrder() { return {stores::asc(&TaskList::order), stores::asc(&TaskList::createdAt)}; }

}  // namespace

TasksStore::TasksStore(db::Database& database, const Clock& clock, stores::StoreNotifier* notifier)
    : StoreGroup(database),
      clock_(clock),
      lists_(database, "lists", listSchema(), listOrder(), notifier),
      tasks_(database, "tasks", taskSchema(), {}, notifier) {
  // Joining makes both collections part of the group, so operations on the group, such as reset,
  // reach them.
  join(lists_);
  join(tasks_);
}

// ---- tasks ----

void TasksStore::checkList(const Task& task) const {
  // A task without a listId is in the Inbox and passes; any other id must belong to an existing
  // list, or getList throws.
  if (task.listId) getList(*task.listId);
}

// Builds a complete, validated task without writing it, so that createTask can commit it alone and
// stageCreate can put it in a larger batch.
Task TasksStore::makeTask(TaskInput input) const {
  tasks_.requireUnlocked();
  Task task;
  task.id = stores::newId();
  task.title = std::move(input.title);
  task.notes = std::move(input.notes);
  task.listId = std::move(input.listId);
  task.priority = std::move(input.priority);
  task.tags = std::move(input.tags);
  task.dueDate = std::move(input.dueDate);
  task.dueTime = std::move(input.dueTime);
  task.recurrence = std::move(input.recurrence);
  task.subtasks = std::move(input.subtasks);
  taskSchema().validate(task);
  checkList(task);
  // The series id is shared by all occurrences of a repeating task, because setCompleted copies it
  // into each follow-up.
  if (task.recurrence) task.seriesId = stores::newId();
  task.order = tasks_.nextOrder(&Task::order);
  stores::stampCreated(task, clock_);
  return task;
}

Task TasksStore::createTask(TaskInput input) {
  Task task = makeTask(std::move(input));
  tasks_.commit({task}, {});
  return task;
}

// Nothing is stored until the caller commits the batch, but the returned task already has its
// final id, so another record can link to it in the same write.
Task TasksStore::stageCreate(stores::Batch& batch, TaskInput input) {
  Task task = makeTask(std::move(input));
  batch.put(tasks_, std::vector<Task>{task});
  return task;
}

Task TasksStore::stageRetitle(stores::Batch& batch, const std::string& id, std::string title, std::string dueDate) {
  tasks_.requireUnlocked();
  // A copy, so the stored task keeps its old title and date if the batch is never committed.
  Task task = getTask(id);
  task.title = std::move(title);
  task.dueDate = std::move(dueDate);
  stores::stampUpdated(task, clock_);
  batch.put(tasks_, tasks_.prepared({task}));
  return task;
}

// Unknown ids are skipped and repeated ones count once: for a, x, a with no task x, the batch
// removes just a and the answer holds one task. The copies are taken before the removal is staged,
// for the caller's Undo.
std::vector<Task> TasksStore::stageRemoval(stores::Batch& batch, std::span<const std::string> ids) {
  tasks_.requireUnlocked();
  std::vector<Task> removed;
  std::vector<std::string> found;
  for (const auto& id : ids)
    if (const Task* task = findTask(id); task && std::find(found.begin(), found.end(), id) == found.end()) {
      removed.push_back(*task);
      found.push_back(id);
    }
  batch.remove(tasks_, std::move(found));
  return removed;
}

void TasksStore::stageRestore(stores::Batch& batch, std::vector<Task> tasks) {
  tasks_.requireUnlocked();
  batch.put(tasks_, tasks_.prepared(std::move(tasks)));
}

Task TasksStore::updateTask(const std::string& id, const nlohmann::json& changes) {
  tasks_.requireUnlocked();
  Task task = taskSchema().merge(getTask(id), changes, taskInputKeys());
  // Runs on the merged task, so moving it to a list that is gone fails before anything is written.
  checkList(task);
  stores::stampUpdated(task, clock_);
  // A task that starts repeating gets a series id, while changing an existing repeat keeps the one
  // it has. Dropping the repeat sets the count back to 1, so a repeat added later starts counting
  // from the first occurrence.
  if (task.recurrence && !task.seriesId) task.seriesId = stores::newId();
  if (!task.recurrence) task.occurrence = 1;
  tasks_.commit({task}, {});
  return task;
}

// Goes through TaskInput, so only what the user entered carries over. The copy gets its own id,
// order and timestamps, and a new series id if it repeats.
Task TasksStore::duplicateTask(const std::string& id) {
  TaskInput input = inputOf(getTask(id));
  // With a title close to the limit the suffix is cut instead of failing validation: if the limit
  // were 200, a title of 198 characters would keep only " (" of it.
  input.title = texts::cutToChars(input.title + " (copy)", kTitleMax);
  // The list has to be dropped here, because createTask would refuse a task whose list no longer
  // exists.
  if (input.listId && !findList(*input.listId)) input.listId.reset();
  for (auto& subtask : input.subtasks) {
    subtask.id.clear();
    subtask.done = false;
  }
  return createTask(std::move(input));
}

ToggleResult TasksStore::toggleComplete(const std::string& id, std::string_view today) {
  tasks_.requireUnlocked();
  return setCompleted(id, !getTask(id).completed, today);
}

// Completing a weekly task A stores A as done together with a new open task B, and A remembers B's
// id. Reopening A removes B again, so completing and undoing leaves a single open task.
ToggleResult TasksStore::setCompleted(const std::string& id, bool completed, std::string_view today) {
  tasks_.requireUnlocked();
  Task task = getTask(id);
  ToggleResult result;
  result.completed = task.completed;
  // Already in the wanted state: nothing is written, no second follow-up is made, and the result
  // just reports the current state.
  if (task.completed == completed) return result;
  const std::string now = stores::nowIso(clock_);
  if (completed) {
    std::optional<Task> next;
    if (task.recurrence && task.dueDate) {
      if (auto found = nextOccurrence({*task.dueDate, task.occurrence}, *task.recurrence, today)) {
        // Starts from the whole task, so title, notes, tags, repeat rule and series id carry over.
        // Everything that belongs to one occurrence is then replaced: id, date, number, ticks,
        // completion, order and timestamps.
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
        copy.order = tasks_.nextOrder(&Task::order);
        copy.createdAt = copy.updatedAt = now;
        next = std::move(copy);
      }
    }
    task.completed = true;
    task.completedAt = now;
    // This link is how a later reopening finds the follow-up it has to remove.
    task.nextOccurrenceId = next ? std::optional<std::string>(next->id) : std::nullopt;
    task.updatedAt = now;
    std::vector<Task> changed{task};
    if (next) changed.push_back(*next);
    // Both tasks are written in one commit, so a failure can't leave the task completed with its
    // next occurrence missing.
    tasks_.commit(std::move(changed), {});
    result.completed = true;
    // True when a repeating task was completed without a follow-up; a task that never repeated
    // gives false.
    result.seriesEnded = task.recurrence.has_value() && !next;
    result.next = std::move(next);
    return result;
  }
  std::vector<std::string> removed;
  if (task.nextOccurrenceId) {
    const Task* following = findTask(*task.nextOccurrenceId);
    // A follow-up that is already completed stays, since it records work that was done; one that
    // has been deleted needs nothing.
    if (following && !following->completed) removed.push_back(following->id);
  }
  task.completed = false;
  task.completedAt.reset();
  task.nextOccurrenceId.reset();
  task.updatedAt = now;
  tasks_.commit({task}, std::move(removed));
  result.completed = false;
  return result;
}

Task TasksStore::toggleSubtask(const std::string& id, const std::string& subtaskId) {
  tasks_.requireUnlocked();
  Task task = getTask(id);
  auto subtask =
      std::find_if(task.subtasks.begin(), task.subtasks.end(), [&](const Subtask& s) { return s.id == subtaskId; });
  // The iterator points into the local copy, so the flip below reaches the store only through the
  // commit.
  if (subtask == task.subtasks.end()) throw stores::noLongerExists("subtask");
  subtask->done = !subtask->done;
  stores::stampUpdated(task, clock_);
  tasks_.commit({task}, {});
  return task;
}

// Answers the tasks it found, yet asks for the removal of all given ids: for a, x, a with no task
// x, the answer holds a, while a and x are both sent for deletion.
std::vector<Task> TasksStore::deleteTasks(std::span<const std::string> ids) {
  tasks_.requireUnlocked();
  std::vector<Task> removed;
  std::unordered_set<std::string> seen;
  for (const auto& id : ids)
    if (const Task* task = findTask(id); task && seen.insert(id).second) removed.push_back(*task);
  // Every given id is deleted, so a row another device wrote meanwhile goes too.
  std::vector<std::string> all(ids.begin(), ids.end());
  // std::unique only drops neighbours that are equal, so the ids must be sorted first.
  std::sort(all.begin(), all.end());
  all.erase(std::unique(all.begin(), all.end()), all.end());
  tasks_.commit({}, std::move(all));
  return removed;
}

std::size_t TasksStore::restoreTasks(std::vector<Task> tasks) {
  tasks_.requireUnlocked();
  tasks = tasks_.prepared(std::move(tasks));
  // Counted after preparing, which can merge records, and before the commit, which moves the
  // vector away.
  const std::size_t restored = tasks.size();
  tasks_.commit(std::move(tasks), {});
  return restored;
}

std::size_t TasksStore::clearTasks(std::span<const std::string> ids) {
  // Replaces what an earlier clear kept, so only the latest one can be undone. If the deletion
  // throws, the earlier tasks stay in place.
  cleared_ = deleteTasks(ids);
  return cleared_.size();
}

void TasksStore::reset() {
  // Without this, an Undo after the reset could write tasks of the previous session back.
  cleared_.clear();
  StoreGroup::reset();
}

std::size_t TasksStore::undoClear() {
  if (cleared_.empty()) return 0;
  const std::size_t restored = restoreTasks(std::move(cleared_));
  // A moved-from vector has no guaranteed content, so it is emptied explicitly; a second Undo then
  // answers 0.
  cleared_.clear();
  return restored;
}

void TasksStore::reorderTasks(std::span<const std::string> ids) {
  tasks_.reorderByIds(ids, &Task::order, stores::nowIso(clock_));
}

// ---- lists ----

void TasksStore::checkListName(const std::string& name, std::string_view exceptId) const {
  if (name.empty()) throw UserError("Give the list a name.", "name");
  if (texts::charCount(name) > kListNameMax) throw UserError("Keep the name under 60 characters.", "name");
  // Names are compared in lower case, so "Work" and "work" clash. The list being edited is left
  // out, or it could not be saved under its own name.
  const std::string key = texts::lowerCase(name);
  for (const auto& list : lists())
    if (list.id != exceptId && texts::lowerCase(list.name) == key)
      throw UserError("You already have a list with this name.", "name");
}

TaskList TasksStore::createList(const std::string& name, const std::string& color) {
  lists_.requireUnlocked();
  TaskList list;
  list.id = stores::newId();
  list.name = texts::trim(name);
  checkListName(list.name, "");
  // Without a colour, the number of existing lists picks one, wrapping around at the end of the
  // palette.
  list.color = color.empty() ? std::string(kListColors[lists().size() % kListColors.size()].hex) : color;
  list.order = lists_.nextOrder(&TaskList::order);
  stores::stampCreated(list, clock_);
  listSchema().validate(list);
  lists_.commit({list}, {});
  return list;
}

TaskList TasksStore::updateList(const std::string& id, const nlohmann::json& changes) {
  lists_.requireUnlocked();
  TaskList list = listSchema().merge(getList(id), changes, {"name", "color"});
  checkListName(list.name, id);
  stores::stampUpdated(list, clock_);
  lists_.commit({list}, {});
  return list;
}

RemovedList TasksStore::deleteList(const std::string& id) {
  lists_.requireUnlocked();
  // Copied before the removal, since getList returns a reference to the stored list.
  RemovedList removed{getList(id), {}};
  std::vector<std::string> taskIds;
  for (const auto& task : tasks())
    if (task.listId == id) {
      removed.tasks.push_back(task);
      taskIds.push_back(task.id);
    }
  // The tasks were gathered first because the loop must not change the collection it walks. The
  // list and its tasks then go in one write, so no task is left pointing to a deleted list.
  stores::Batch batch(database());
  batch.remove(lists_, {id});
  batch.remove(tasks_, std::move(taskIds));
  batch.commit();
  return removed;
}

void TasksStore::restoreList(TaskList list, std::vector<Task> tasks) {
  lists_.requireUnlocked();
  // One write for both, so the tasks can't come back without the list they belong to.
  stores::Batch batch(database());
  batch.put(lists_, lists_.prepared({std::move(list)}));
  batch.put(tasks_, tasks_.prepared(std::move(tasks)));
  batch.commit();
}

void TasksStore::reorderLists(std::span<const std::string> ids) {
  lists_.reorderByIds(ids, &TaskList::order, stores::nowIso(clock_));
}

// ---- whole store ----

void TasksStore::importData(std::vector<TaskList> lists, std::vector<Task> tasks, bool keepOrder) {
  lists_.requireUnlocked();
  lists = lists_.prepared(std::move(lists));
  tasks = tasks_.prepared(std::move(tasks));
  if (!keepOrder) {
    // The base is read once because nothing is stored until the commit. With a base of 12, three
    // imported tasks get 12, 13 and 14, which keeps their sequence and puts them after the
    // existing ones.
    const double taskBase = tasks_.nextOrder(&Task::order);
    for (std::size_t i = 0; i < tasks.size(); ++i) tasks[i].order = taskBase + static_cast<double>(i);
    const double listBase = lists_.nextOrder(&TaskList::order);
    for (std::size_t i = 0; i < lists.size(); ++i) lists[i].order = listBase + static_cast<double>(i);
  }
  stores::Batch batch(database());
  batch.put(lists_, std::move(lists));
  batch.put(tasks_, std::move(tasks));
  batch.commit();
}

}  // namespace quorbit::tasks
