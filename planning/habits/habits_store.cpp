/*
 * Implements the changes to the habit collection. An edit works on a copy of the habit, checks and
 * stamps it, and hands it to commit(), so a refused value leaves the stored habit untouched.
 */
#include "planning/habits/habits_store.hpp"

#include <algorithm>

#include "core/errors.hpp"
#include "core/stores/record_conventions.hpp"
#include "planning/habits/habit_rules.hpp"

namespace quorbit::habits {
namespace {

// Equal order values, possible after an import, fall back to the creation time, oldest first.
stores::SortOrder<Habit> habitOrder() { return {stores::asc(&Habit::order), stores::asc(&Habit::createdAt)}; }

}  // namespace

HabitsStore::HabitsStore(db::Database& database, const Clock& clock, stores::StoreNotifier* notifier)
    : CollectionStore(database, "habits", habitSchema(), habitOrder(), notifier), clock_(clock) {}

Habit HabitsStore::createHabit(HabitInput input) {
  requireUnlocked();
  Habit habit;
  habit.id = stores::newId();
  habit.name = std::move(input.name);
  habit.icon = std::move(input.icon);
  habit.color = std::move(input.color);
  habit.schedule = std::move(input.schedule);
  habit.order = nextOrder(&Habit::order);
  stores::stampCreated(habit, clock_);
  // Validation also normalises the habit, for example "  Read  " becomes "Read", so it has to run
  // before the commit and the return.
  habitSchema().validate(habit);
  commit({habit}, {});
  return habit;
}

Habit HabitsStore::updateHabit(const std::string& id, const nlohmann::json& changes) {
  requireUnlocked();
  Habit habit = habitSchema().merge(get(id), changes, habitInputKeys());
  stores::stampUpdated(habit, clock_);
  commit({habit}, {});
  return habit;
}

bool HabitsStore::toggleDay(const std::string& id, std::string_view date) {
  requireUnlocked();
  Habit habit = get(id);
  if (DayNumber ignored = 0; !toDayNumber(date, ignored)) throw UserError("Pick a valid day.", "date");
  auto& days = habit.completions;
  // Completions stay sorted and free of duplicates. ISO dates sort as text in calendar order, so
  // with 1 and 8 March stored, 9 March lands at the end and is inserted; toggled again, it is
  // found there and erased.
  const auto at = std::lower_bound(days.begin(), days.end(), date);
  const bool nowDone = at == days.end() || *at != date;
  if (nowDone)
    days.insert(at, std::string(date));
  else
    days.erase(at);
  stores::stampUpdated(habit, clock_);
  commit({habit}, {});
  return nowDone;
}

Habit HabitsStore::deleteHabit(const std::string& id) {
  requireUnlocked();
  Habit habit = get(id);
  commit({}, {id});
  return habit;
}

void HabitsStore::restoreHabit(Habit habit) { put(std::move(habit)); }

void HabitsStore::reorderHabits(std::span<const std::string> ids) {
  reorderByIds(ids, &Habit::order, stores::nowIso(clock_));
}

}  // namespace quorbit::habits
