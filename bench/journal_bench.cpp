// Journal figures over ten years of daily entries, 20,000 tasks and 20 habits
// with three years of check-ins: the page for today as the screen asks for it
// (streak, week summary, month calendar, recent entries), right after a save
// and unchanged.
#include <cstdio>
#include <string>
#include <vector>

#include "bench/median_timing.hpp"
#include "core/dates/calendar_date.hpp"
#include "core/testing/temp_database.hpp"
#include "planning/habits/habits_store.hpp"
#include "planning/journal/journal_views.hpp"
#include "planning/tasks/tasks_store.hpp"

using namespace quorbit;
using quorbit::bench::medianMs;

int main() {
  quorbit::testing::TempDatabase temp(1773144000000, "quorbit-journal-bench");  // 2026-03-10
  const std::string today = "2026-03-10";
  journal::JournalStore journalStore(*temp.db, temp.clock);
  tasks::TasksStore tasksStore(*temp.db, temp.clock);
  habits::HabitsStore habitsStore(*temp.db, temp.clock);
  journalStore.load(temp.key);
  tasksStore.load(temp.key);
  habitsStore.load(temp.key);

  std::vector<journal::JournalEntry> entries;
  // Runs from the oldest day to today, both included, so 3651 entries go in and today's comes
  // last.
  for (int d = 3650; d >= 0; --d) {
    journal::JournalEntry entry;
    // The id is the date itself, which is also what saveEntry is given below, so today's entry
    // exists before the first save.
    entry.id = addDays(today, -d);
    // Every third day has no mood and the others stay within 1 to 5: d = 4 gives 5, d = 5 gives 1,
    // d = 3 is left unset.
    if (d % 3 != 0) entry.mood = 1 + d % 5;
    entry.gratitude = {"Tea in the morning", "A walk"};
    entry.text = "A day of work and rest, with a long walk by the river and dinner with friends.";
    entry.createdAt = entry.updatedAt = entry.id + "T20:00:00.000Z";
    entries.push_back(std::move(entry));
  }
  journalStore.importData(entries);

  std::vector<tasks::Task> taskList;
  for (int i = 0; i < 20000; ++i) {
    tasks::Task task;
    task.id = "task-" + std::to_string(i);
    task.title = "Task " + std::to_string(i);
    task.completed = i % 2 == 0;
    // Only even i are completed, so i % 400 takes 200 values and each of those days gets 50
    // finished tasks; i = 402 falls two days before today, as i = 2 does.
    if (task.completed) task.completedAt = addDays(today, -(i % 400)) + "T10:00:00.000Z";
    task.order = i + 1;
    task.createdAt = task.updatedAt = "2025-01-01T00:00:00.000Z";
    taskList.push_back(std::move(task));
  }
  tasksStore.importData({}, taskList, true);

  std::vector<habits::Habit> habitList;
  for (int i = 0; i < 20; ++i) {
    habits::Habit habit;
    habit.id = "habit-" + std::to_string(i);
    habit.name = "Habit " + std::to_string(i);
    // Each habit misses one day in four, shifted by its number so the gaps don't line up: habit 0
    // misses today (d = 0), habit 1 misses d = 3.
    for (int d = 3 * 365; d >= 0; --d)
      if ((d + i) % 4 != 0) habit.completions.push_back(addDays(today, -d));
    habit.order = i + 1;
    habit.archived = i % 10 == 0;
    habit.createdAt = habit.updatedAt = "2023-01-01T00:00:00.000Z";
    habitList.push_back(std::move(habit));
  }
  habitsStore.importData(habitList);

  Settings settings;
  Formatter formatter(settings, temp.clock);
  const auto page = [&] {
    journal::JournalSources sources{journalStore, formatter, {}, {}};
    // The pointers are gathered anew in each run, so gathering them counts in the figure and none
    // is held across a save.
    for (const tasks::Task& task : tasksStore.tasks()) sources.tasks.push_back(&task);
    for (const habits::Habit& habit : habitsStore.items()) sources.habits.push_back(&habit);
    if (journal::journalPage(sources, "", "")["recent"]["entries"].size() != 8) std::abort();
  };
  int edits = 0;
  // The counter gives each save a new text, from "Edited 0" to "Edited 14" over the 15 runs, so no
  // save repeats the one before.
  const auto change = [&] {
    journal::EntryValues values;
    values.text = "Edited " + std::to_string(edits++);
    journalStore.saveEntry(today, values);
  };
  std::printf("journal.page: %.2f ms\n", medianMs(page, change));
  // The last run above has already built the page after the final save, so here the records stay
  // the same from the first run on.
  std::printf("journal.page_unchanged: %.2f ms\n", medianMs(page));
}
