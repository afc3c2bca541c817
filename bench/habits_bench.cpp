// Habits figures over 40 habits with ten years of daily completions each:
// the Habits page as the screen asks for it (cards with their figures and
// 26-week calendars, the day's counts) with the dashboard card and the
// badge, right after a change (nothing derived is reused) and unchanged.
#include <cstdio>
#include <string>
#include <vector>

#include "bench/median_timing.hpp"
#include "core/testing/temp_database.hpp"
#include "planning/habits/habits_views.hpp"

using namespace quorbit;
using namespace quorbit::habits;
using quorbit::bench::medianMs;

int main() {
  quorbit::testing::TempDatabase temp(1773144000000, "quorbit-habits-bench");  // 2026-03-10
  HabitsStore store(*temp.db, temp.clock);
  store.load(temp.key);
  DayNumber today = 0;
  toDayNumber("2026-03-10", today);

  std::vector<Habit> habits;
  for (int i = 0; i < 40; ++i) {
    Habit habit;
    habit.id = "habit-" + std::to_string(i);
    habit.name = "Habit " + std::to_string(i);
    if (i % 3 == 1) habit.schedule = {"weekdays", {1, 3, 5}, 1};
    if (i % 3 == 2) habit.schedule = {"perWeek", {}, 3};
    // Ten years, a day missed now and then.
    for (DayNumber d = today - 3650; d <= today; ++d)
      if ((d + i) % 11 != 0) habit.completions.push_back(toIsoDate(d));
    habit.order = i + 1;
    habit.createdAt = habit.updatedAt = "2016-03-01T00:00:00.000Z";
    habits.push_back(std::move(habit));
  }
  store.importData(habits);

  Settings settings;
  Formatter formatter(settings, temp.clock);
  const auto pageView = [&] {
    const HabitsContext context(store, formatter);
    const auto page = habitsPage(context, 620);
    const auto card = dashboardCard(context);
    const auto counts = countsJson(context);
    if (page["cards"].size() != 40 || !card.is_object() || !counts.is_object()) std::abort();
  };
  const auto change = [&] { store.toggleDay("habit-0", "2026-03-12"); };
  std::printf("habits.page_view: %.2f ms\n", medianMs(pageView, change));
  std::printf("habits.page_view_unchanged: %.2f ms\n", medianMs(pageView));
}
