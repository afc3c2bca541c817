#pragma once
// The tasks module's store: two collection stores (`lists` and `tasks`) and
// the operations over them. An operation that touches both writes them in
// one transaction, and a failed write puts back both. Runs on the core thread.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/clock.hpp"
#include "core/stores/batch.hpp"
#include "core/stores/collection_store.hpp"
#include "core/stores/store_group.hpp"
#include "planning/tasks/task.hpp"
#include "planning/tasks/task_list.hpp"

namespace quorbit::tasks {

struct ToggleResult {
  bool completed = false;
  std::optional<Task> next;
  bool seriesEnded = false;
};

struct RemovedList {
  TaskList list;
  std::vector<Task> tasks;
};

class TasksStore : public stores::StoreGroup {
 public:
  TasksStore(db::Database& database, const Clock& clock, stores::StoreNotifier* notifier = nullptr);

  // Tasks in no particular order (each view sorts for itself); lists by `order`.
  stores::ItemsView<Task> tasks() const { return tasks_.items(); }
  stores::ItemsView<TaskList> lists() const { return lists_.items(); }
  const Task* findTask(std::string_view id) const { return tasks_.find(id); }
  const TaskList* findList(std::string_view id) const { return lists_.find(id); }
  // Or "That task no longer exists." / "That list no longer exists.".
  const Task& getTask(std::string_view id) const { return tasks_.get(id); }
  const TaskList& getList(std::string_view id) const { return lists_.get(id); }

  // ---- tasks ----
  Task createTask(TaskInput input);
  // Bridge input: only the fields present change (title, notes, listId,
  // priority, tags, dueDate, dueTime, recurrence, subtasks).
  Task updateTask(const std::string& id, const nlohmann::json& changes);
  // A copy titled "… (copy)", its subtasks not done, in the Inbox when its list is gone.
  Task duplicateTask(const std::string& id);
  // `today`: the user's today, the earliest date of a next occurrence.
  ToggleResult toggleComplete(const std::string& id, std::string_view today);
  // Brings the task to `completed`; nothing changes when it already is, so an
  // Undo after the user put it back by hand does not act twice.
  ToggleResult setCompleted(const std::string& id, bool completed, std::string_view today);
  Task toggleSubtask(const std::string& id, const std::string& subtaskId);
  std::vector<Task> deleteTasks(std::span<const std::string> ids);
  // Puts deleted tasks back with their ids; answers how many came back.
  std::size_t restoreTasks(std::vector<Task> tasks);
  void reorderTasks(std::span<const std::string> ids);
  // "Clear all" of the completed view: deletes those tasks and keeps them, in
  // this store only (gone with it at lock), for one Undo. Answers how many.
  std::size_t clearTasks(std::span<const std::string> ids);
  // Puts the last cleared tasks back; answers how many (0: nothing kept).
  std::size_t undoClear();

  // ---- tasks in another store's batch ----
  // For a module whose record links a task (a reminder): the task and the
  // record are one write, so a failure never leaves one without the other.
  Task stageCreate(stores::Batch& batch, TaskInput input);
  // The task with a new title and due date (validated, stamped).
  Task stageRetitle(stores::Batch& batch, const std::string& id, std::string title, std::string dueDate);
  // Ids without a task are skipped; answers what was removed, for Undo.
  std::vector<Task> stageRemoval(stores::Batch& batch, std::span<const std::string> ids);
  void stageRestore(stores::Batch& batch, std::vector<Task> tasks);

  // Also drops what "Clear all" kept.
  void reset() override;

  // ---- lists ----
  TaskList createList(const std::string& name, const std::string& color);
  // Fields: name, color.
  TaskList updateList(const std::string& id, const nlohmann::json& changes);
  RemovedList deleteList(const std::string& id);
  void restoreList(TaskList list, std::vector<Task> tasks);
  void reorderLists(std::span<const std::string> ids);

  // ---- whole store ----
  // Merges by id (the last of a repeated id wins); without keepOrder the
  // records go after the existing ones.
  void importData(std::vector<TaskList> lists, std::vector<Task> tasks, bool keepOrder);

 private:
  Task makeTask(TaskInput input) const;
  void checkListName(const std::string& name, std::string_view exceptId) const;
  void checkList(const Task& task) const;

  const Clock& clock_;
  stores::CollectionStore<TaskList> lists_;
  stores::CollectionStore<Task> tasks_;
  std::vector<Task> cleared_;
};

}  // namespace quorbit::tasks
