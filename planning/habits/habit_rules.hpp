#pragma once
// The habit computations other modules reuse (journal summaries, goal
// progress): whether a habit is scheduled or due on a date, its week count,
// streak and completion rate, and its schedule in words. Pure: today and the
// week start (0 Sunday, 1 Monday) come in as arguments. Dates are
// `yyyy-MM-dd`; a completion that is no real day is stepped over.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/dates/calendar_date.hpp"
#include "planning/habits/habit.hpp"

namespace quorbit::habits {

// A habit's completions as sorted, distinct day numbers, parsed once so a
// screen asking several questions walks them without parsing again.
class CompletionDays {
 public:
  explicit CompletionDays(const std::vector<std::string>& completions);
  bool has(DayNumber day) const;
  // Completions from `from` to `to`, both included.
  int countBetween(DayNumber from, DayNumber to) const;
  bool empty() const { return days_.empty(); }
  DayNumber first() const { return days_.front(); }
  const std::vector<DayNumber>& days() const { return days_; }

 private:
  std::vector<DayNumber> days_;
};

// Rule 1: weekdays schedules on their days; daily and perWeek on every day.
bool isScheduledOn(const Schedule& schedule, DayNumber day);

int habitWeekCount(const Habit& habit, std::string_view date, int weekStartsOn);
int habitWeekCount(const CompletionDays& done, DayNumber day, int weekStartsOn);

// perWeek: done that day, or the week's count below its target; else scheduled.
bool isHabitDue(const Habit& habit, std::string_view date, int weekStartsOn);
bool isHabitDue(const Habit& habit, const CompletionDays& done, DayNumber day, int weekStartsOn);

struct Streak {
  int current = 0;
  int best = 0;
  std::string_view unit = "days";  // days | weeks
  friend bool operator==(const Streak&, const Streak&) = default;
};
Streak habitStreak(const Habit& habit, std::string_view today, int weekStartsOn);
Streak habitStreak(const Habit& habit, const CompletionDays& done, DayNumber today, int weekStartsOn);

// Done and expected over a window, counted in sevenths so the fraction and
// its rounding are exact.
struct Rate {
  std::int64_t doneSevenths = 0;
  std::int64_t expectedSevenths = 0;
  // 0 .. 1.
  double fraction() const;
  // A whole percentage, halves rounded up.
  int percent() const;
};
inline constexpr int kRateWindow = 30;
// `createdOn`: the habit's creation date in the user's zone; days before it
// count only when done.
Rate completionRate(const Habit& habit, const CompletionDays& done, DayNumber today, std::string_view createdOn,
                    int window = kRateWindow);
double habitCompletionRate(const Habit& habit, std::string_view today, std::string_view createdOn,
                           int window = kRateWindow);

// "Every day", "Weekdays", "Weekends", "Mon, Wed, Fri", "Once a week", "3 times a week".
std::string scheduleLabel(const Schedule& schedule, int weekStartsOn);
// ISO weekdays 1 .. 7 in week order.
std::vector<int> weekOrder(int weekStartsOn);

}  // namespace quorbit::habits
