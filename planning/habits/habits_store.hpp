#pragma once
// The habit store: the `habits` collection and the operations over it.
// Every change shows in memory first and is then written; a failed write
// puts back what it touched. Runs on the core thread.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/clock.hpp"
#include "core/stores/collection_store.hpp"
#include "planning/habits/habit.hpp"

namespace quorbit::habits {

// What a caller sets on a new habit; the store fills in the rest.
struct HabitInput {
  std::string name;
  std::string icon = "✅";
  std::string color = "#30D158";
  Schedule schedule;
};

class HabitsStore : public stores::CollectionStore<Habit> {
 public:
  HabitsStore(db::Database& database, const Clock& clock, stores::StoreNotifier* notifier = nullptr);

  Habit createHabit(HabitInput input);
  // Only the fields present change (name, icon, color, schedule, archived);
  // a present but invalid value is refused with its sentence.
  Habit updateHabit(const std::string& id, const nlohmann::json& changes);
  // Adds the date when absent, removes it when present; true when now done.
  // Any real day may be toggled, also one before the habit was made.
  bool toggleDay(const std::string& id, std::string_view date);
  // The removed habit, for Undo.
  Habit deleteHabit(const std::string& id);
  // Puts a habit back as it was (replacing one with the same id).
  void restoreHabit(Habit habit);
  // The listed habits take the order values they hold between them, in the
  // listed sequence; habits not listed (the archived ones) keep theirs.
  void reorderHabits(std::span<const std::string> ids);

 private:
  const Clock& clock_;
};

}  // namespace quorbit::habits
