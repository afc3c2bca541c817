#pragma once
// The questions every tasks screen asks: which tasks a view holds and in
// what order, search, tag filter and choices, and the counts for the
// overview, navigation and dashboard. Pure reads of the store.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "planning/tasks/tasks_store.hpp"

namespace quorbit::tasks {

struct SmartView {
  std::string_view id, title, color, emptyTitle, emptyText;
};
const std::array<SmartView, 6>& smartViews();
const SmartView* findSmartView(std::string_view id);

// A smart view by id, or a list (view "list" with its id).
struct ViewRef {
  std::string view;
  std::string listId;
  bool isList() const { return view == "list"; }
};

bool inView(const Task& task, const ViewRef& ref, std::string_view today);

// Sort orders.
bool byPosition(const Task& a, const Task& b);
bool byDue(const Task& a, const Task& b);
bool byCompletion(const Task& a, const Task& b);
bool bySearchRank(const Task& a, const Task& b);  // open first, then by due
// Puts the first `count` tasks in the view's order (all of them by default);
// a screen showing 200 rows never sorts 20000.
void sortForView(std::vector<const Task*>& tasks, const ViewRef& ref, std::size_t count = SIZE_MAX);
void sortSearchResults(std::vector<const Task*>& tasks, std::size_t count = SIZE_MAX);

// Members of the view, unsorted.
std::vector<const Task*> viewTasks(const TasksStore& store, const ViewRef& ref, std::string_view today);
// Completed tasks of a list, by completion.
std::vector<const Task*> completedInList(const TasksStore& store, std::string_view listId);

// Every task (open and completed) holding every word of the query in its
// title, notes, list name, #tags or subtask titles; unsorted (see sortSearchResults).
std::vector<const Task*> searchTasks(const TasksStore& store, std::string_view query);

// Keeps the tasks with the tag, ignoring case; an empty tag keeps all.
void filterByTag(std::vector<const Task*>& tasks, std::string_view tag);
// All tags once each ignoring case (first spelling met), alphabetical.
std::vector<std::string> tagChoices(const TasksStore& store);

struct TaskCounts {
  int today = 0, upcoming = 0, overdue = 0, all = 0, inbox = 0, completed = 0;
  std::unordered_map<std::string, int> lists;  // open tasks per list id
};
TaskCounts countTasks(const TasksStore& store, std::string_view today);

// What a new task gets from the view it is added in: a list and a due date.
struct Preset {
  std::optional<std::string> listId;
  std::optional<std::string> dueDate;
};
Preset presetFor(const ViewRef& ref, std::string_view today);

}  // namespace quorbit::tasks
