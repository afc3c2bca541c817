// Deadlines figures over 300 deadlines, 50 of them weekly with ten years of
// done history: the page (Upcoming), the year overview, the Done tab and the
// sidebar badge, each as the screen asks for it.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/median_timing.hpp"
#include "core/dates/calendar_date.hpp"
#include "core/testing/temp_database.hpp"
#include "planning/deadlines/deadlines_views.hpp"

using namespace quorbit;
using namespace quorbit::deadlines;
using quorbit::bench::medianMs;

// Loads three stores on one database with the same key, fills only the deadlines store, and times
// four views of it. The notes and tasks stores stay empty but are needed to build a context.
// Deadlines are normalized one by one before the import, and each timed call then builds a new
// context.
int main() {
  quorbit::testing::TempDatabase temp(1773144000000, "quorbit-deadlines-bench");  // 2026-03-10
  DeadlinesStore store(*temp.db, temp.clock);
  notes::NotesStore notesStore(*temp.db, temp.clock);
  tasks::TasksStore tasksStore(*temp.db, temp.clock);
  store.load(temp.key);
  notesStore.load(temp.key);
  tasksStore.load(temp.key);

  const char* units[] = {"year", "month", "none"};
  std::vector<Deadline> all;
  for (int i = 0; i < 300; ++i) {
    Deadline d;
    d.id = "deadline-" + std::to_string(i);
    d.title = "Deadline " + std::to_string(i);
    d.category = std::string(kCategories[static_cast<std::size_t>(i) % kCategories.size()].key);
    d.createdAt = d.updatedAt = "2016-03-01T00:00:00.000Z";
    // No note with this id is ever added, so every deadline carries a link that leads nowhere.
    d.noteIds = {"gone-note"};
    if (i < 50) {
      d.repeatUnit = "week";
      // The weekly dates run from 2026-03-02 to 2026-03-08, all before the clock's day.
      d.date = addDays("2026-03-02", i % 7);
      // Counting down from 520 weeks adds the oldest date first; the first entry lies 3640 days
      // before the due date.
      for (int w = 520; w > 0; --w) {
        const std::string due = addDays(d.date, -7 * w);
        d.history.push_back({due, due + "T09:00:00.000Z"});
      }
    } else {
      d.repeatUnit = units[i % 3];
      // Spreads the dates from 30 days before to 369 days after the clock's day. Deadline 50 gives
      // 1850 % 400 - 30, so 220 days ahead.
      d.date = addDays("2026-03-10", (i * 37) % 400 - 30);
      for (int y = 1; y <= 10; ++y) {
        const std::string due = addDays(d.date, -365 * y);
        d.history.push_back({due, due + "T09:00:00.000Z"});
      }
      // Only deadlines that do not repeat can be done, and of those the even ones, such as 50 and
      // 56.
      d.done = d.repeatUnit == "none" && i % 2 == 0;
    }
    normalize(d);
    all.push_back(std::move(d));
  }
  store.importData(all);

  Settings settings;
  Formatter formatter(settings, temp.clock);
  // Turns a view into a function without arguments for medianMs. The view is captured by value
  // because the parameter is gone once run returns; the stores and formatter outlive the call and
  // are taken by reference.
  const auto run = [&](auto view) {
    return [&, view] {
      const DeadlinesContext context(store, notesStore, tasksStore, formatter);
      if (!view(context).is_object()) std::abort();
    };
  };
  std::printf("deadlines.page: %.2f ms\n",
              medianMs(run([](const DeadlinesContext& c) { return deadlinesPage(c, "upcoming", std::nullopt); })));
  std::printf("deadlines.year_overview: %.2f ms\n",
              medianMs(run([](const DeadlinesContext& c) { return deadlinesPage(c, "year", 2026); })));
  std::printf("deadlines.done_tab: %.2f ms\n",
              medianMs(run([](const DeadlinesContext& c) { return deadlinesPage(c, "done", std::nullopt); })));
  std::printf("deadlines.badge: %.2f ms\n", medianMs(run([](const DeadlinesContext& c) { return countsJson(c); })));
}
