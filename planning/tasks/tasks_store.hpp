#pragma once
// The hand-written store of the tasks module: two tables (`tasks`, `lists`)
// kept in memory. Every operation changes memory first and then writes; when
// a write fails, every record the operation touched in either table goes
// back, and the failure is passed on. Runs on the core thread.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/clock.hpp"
#include "core/db/database.hpp"
#include "core/stores/store_base.hpp"
#include "core/stores/store_notifier.hpp"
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

class TasksStore : public stores::StoreBase {
 public:
  TasksStore(db::Database& database, const Clock& clock, stores::StoreNotifier* notifier = nullptr);

  // ---- state ----
  std::vector<std::string_view> tables() const override { return {"lists", "tasks"}; }
  void load(crypto::DataKeyPtr key) override;
  void reset() override;
  stores::StoreStatus status() const override { return status_; }
  const std::string& error() const override { return error_; }
  int unreadable() const override { return unreadable_; }
  bool locked() const override { return !key_; }

  // Tasks in no particular order (each view sorts for itself); lists by `order`.
  const std::vector<Task>& tasks() const { return tasks_; }
  const std::vector<TaskList>& lists() const { return lists_; }
  const Task* findTask(std::string_view id) const;
  const TaskList* findList(std::string_view id) const;
  // Or "That task no longer exists." / "That list no longer exists.".
  const Task& getTask(std::string_view id) const;
  const TaskList& getList(std::string_view id) const;
  // Grows with every change of the records in memory (views cache on it).
  std::uint64_t revision() const { return revision_; }

  // ---- tasks ----
  // Input fields: title, notes, listId, priority, tags, dueDate, dueTime,
  // recurrence, subtasks ({id?, title, done?}). Missing ones take the defaults.
  Task createTask(const nlohmann::json& input);
  // The same fields, only those present change.
  Task updateTask(const std::string& id, const nlohmann::json& changes);
  // `today`: the user's today, the earliest date of a next occurrence.
  ToggleResult toggleComplete(const std::string& id, std::string_view today);
  Task toggleSubtask(const std::string& id, const std::string& subtaskId);
  std::vector<Task> deleteTasks(std::span<const std::string> ids);
  void restoreTasks(std::vector<Task> tasks);
  void reorderTasks(std::span<const std::string> ids);

  // ---- lists ----
  TaskList createList(const std::string& name, const std::string& color);
  // Fields: name, color.
  TaskList updateList(const std::string& id, const nlohmann::json& changes);
  RemovedList deleteList(const std::string& id);
  void restoreList(TaskList list, std::vector<Task> tasks);
  void reorderLists(std::span<const std::string> ids);

  // ---- whole store ----
  // Merges by id as given (no normalising); without keepOrder the records
  // go after the existing ones.
  void importData(std::vector<TaskList> lists, std::vector<Task> tasks, bool keepOrder);
  void clearAll() override;
  nlohmann::json exportJson(std::string_view table) const override;
  void importJson(std::string_view table, const nlohmann::json& records) override;

 private:
  struct Change {
    std::vector<Task> tasks;
    std::vector<std::string> removedTasks;
    std::vector<TaskList> lists;
    std::vector<std::string> removedLists;
  };
  void requireUnlocked() const;
  void commit(Change change);
  void putTaskInMemory(Task task);
  void removeTaskFromMemory(const std::string& id);
  void putListInMemory(TaskList list);
  void removeListFromMemory(const std::string& id);
  void sortLists();
  double nextTaskOrder() const;
  double nextListOrder() const;
  Task applyInput(Task task, const nlohmann::json& input) const;
  void checkListName(const std::string& name, std::string_view exceptId) const;
  void notify(const std::vector<std::string>& tables) const;

  db::Database& db_;
  const Clock& clock_;
  stores::StoreNotifier* notifier_;
  stores::StoreStatus status_ = stores::StoreStatus::Idle;
  std::string error_;
  int unreadable_ = 0;
  crypto::DataKeyPtr key_;
  std::vector<Task> tasks_;
  std::unordered_map<std::string, std::size_t> taskIndex_;
  std::vector<TaskList> lists_;
  std::uint64_t revision_ = 0;
};

}  // namespace quorbit::tasks
