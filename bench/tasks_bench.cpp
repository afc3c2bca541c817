// Tasks figures over 20000 and over 100000 tasks in 50 lists: each smart
// view page as the screen asks for it (membership, sort, display rows), a
// search across all tasks and the counts. A keystroke in the search box must
// never wait.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <random>
#include <vector>

#include "bench/median_timing.hpp"
#include "bench/resident_memory.hpp"
#include "core/dates/calendar_date.hpp"
#include "core/testing/temp_database.hpp"
#include "planning/tasks/tasks_pages.hpp"

using namespace quorbit;
using namespace quorbit::tasks;
using quorbit::bench::medianMs;
using quorbit::bench::residentBytes;

namespace {

constexpr int kLists = 50;

// Ids as long as the real ones (UUIDs), so their memory counts as it will.
std::string taskId(int i) {
  std::string id = "task-" + std::to_string(i);
  return id + std::string(36 - id.size(), '0');
}

ViewQuery query(std::string view, std::string listId = "", std::string q = "") {
  ViewQuery out;
  out.ref = {std::move(view), std::move(listId)};
  out.q = std::move(q);
  return out;
}

// Prints each figure with the suffix ("" for 20000 tasks, "_100k").
void measure(int taskCount, const std::string& suffix) {
  quorbit::testing::TempDatabase temp(1773144000000, "quorbit-tasks-bench");  // 2026-03-10
  const std::string today = "2026-03-10";
  TasksStore store(*temp.db, temp.clock);
  store.load(temp.key);

  std::mt19937 random(7);
  std::vector<TaskList> lists;
  for (int i = 0; i < kLists; ++i) {
    TaskList list;
    list.id = "list-" + std::to_string(i);
    list.name = "List " + std::to_string(i);
    list.order = i + 1;
    list.createdAt = list.updatedAt = "2026-01-01T00:00:00.000Z";
    lists.push_back(list);
  }
  const char* words[] = {"call", "buy", "café", "report", "plan", "fix", "crème", "send", "book", "clean"};
  std::vector<Task> tasks;
  for (int i = 0; i < taskCount; ++i) {
    Task task;
    task.id = taskId(i);
    task.title = std::string(words[random() % 10]) + " " + words[random() % 10] + " " + std::to_string(i);
    task.notes = i % 3 == 0 ? "Some longer notes about the thing, with details" : "";
    if (i % 4 != 0) task.listId = "list-" + std::to_string(random() % kLists);
    if (i % 5 != 0) task.dueDate = addDays(today, static_cast<int>(random() % 60) - 20);
    if (i % 7 == 0) task.tags = {"home", "Work"};
    if (i % 9 == 0) task.subtasks = {{"s" + std::to_string(i) + std::string(30, '0'), "Ask Zoë", false}};
    task.completed = i % 6 == 0;
    if (task.completed) task.completedAt = "2026-03-01T10:00:00.000Z";
    task.order = i + 1;
    task.createdAt = task.updatedAt = "2026-01-01T00:00:00.000Z";
    tasks.push_back(std::move(task));
  }
  store.importData(lists, tasks, true);

  Settings settings;
  Formatter formatter(settings, temp.clock);
  const auto print = [&](const std::string& name, double ms) {
    std::printf("tasks.%s%s: %.2f ms\n", name.c_str(), suffix.c_str(), ms);
  };
  // After a change (a subtask ticked elsewhere), so nothing derived is reused:
  // what a view costs the first time it is asked.
  const auto change = [&] { store.toggleSubtask(taskId(0), "s0" + std::string(30, '0')); };
  const auto page = [&](ViewQuery q) {
    return [&, q] {
      const RowContext rows(store, formatter);
      viewPage(store, rows, q);
    };
  };
  for (const auto& view : smartViews())
    print("view_" + std::string(view.id), medianMs(page(query(std::string(view.id))), change));
  print("view_list", medianMs(page(query("list", "list-7")), change));
  print("search_first", medianMs(page(query("all", "", "cafe rep")), change));
  // Each further keystroke searches the texts folded for the first.
  print("search", medianMs(page(query("all", "", "cafe rep"))));
  print("counts", medianMs([&] { countsJson(countTasks(store, today)); }, change));
  print("toggle", medianMs([&] { store.toggleComplete(taskId(1), today); }));

  // What an unlock does: a store of its own loads every task, then the
  // pages people open first derive what they keep (search texts, counts).
  const std::size_t before = residentBytes();
  const auto start = std::chrono::steady_clock::now();
  TasksStore fresh(*temp.db, temp.clock);
  fresh.load(temp.key);
  print("load", std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  const RowContext rows(fresh, formatter);
  viewPage(fresh, rows, query("all"));
  viewPage(fresh, rows, query("all", "", "cafe rep"));
  countTasks(fresh, today);
  const double perRecord = static_cast<double>(residentBytes() - before) / taskCount;
  std::printf("store.rss_per_record%s: %.0f bytes\n", suffix.c_str(), perRecord);
}

}  // namespace

int main() {
  measure(20000, "");
  measure(100000, "_100k");
  return 0;
}
