#pragma once
// The display-ready answers of the habits screens: the Habits page with its
// cards and calendars, the dashboard card, the navigation count, and the
// sentences of notices and confirmations. Pure reads of the store.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/settings/formatter.hpp"
#include "planning/habits/habit_rules.hpp"
#include "planning/habits/habits_store.hpp"

namespace quorbit::habits {

// The user's week start as the rules take it: 0 Sunday, 1 Monday.
int weekStartsOnOf(const Formatter& formatter);

// What every habits view needs besides the store: formats, today and the week start.
class HabitsContext {
 public:
  HabitsContext(const HabitsStore& store, const Formatter& formatter);
  const HabitsStore& store() const { return store_; }
  const Formatter& formatter() const { return formatter_; }
  const std::string& today() const { return today_; }
  DayNumber todayNumber() const { return todayNumber_; }
  int weekStartsOn() const { return weekStartsOn_; }

 private:
  const HabitsStore& store_;
  const Formatter& formatter_;
  std::string today_;
  DayNumber todayNumber_ = 0;
  int weekStartsOn_ = 1;
};

// A habit's figures today, computed once per change of the store or of today.
struct HabitFacts {
  CompletionDays done;
  Streak streak;
  int ratePercent = 0;
  int weekCount = 0;
  bool dueToday = false;
  bool doneToday = false;
};
const HabitFacts& factsOf(const HabitsContext& context, const Habit& habit);

// The calendar's weeks for a card this wide (26 before the width is known).
int calendarWeeks(std::optional<int> cardWidth);

nlohmann::json habitsPage(const HabitsContext& context, std::optional<int> cardWidth);
nlohmann::json dashboardCard(const HabitsContext& context);
// {toDo}: active habits due today and not done.
nlohmann::json countsJson(const HabitsContext& context);

// "Read: done today · 3 days streak" / "Read: marked not done 9 Mar 2026".
std::string toggleNotice(const HabitsContext& context, const Habit& habit, std::string_view date, bool nowDone);
nlohmann::json deleteConfirmation(const Habit& habit);

}  // namespace quorbit::habits
