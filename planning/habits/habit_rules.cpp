/*
 * Answers whether a habit is due, how long its streak is, how often it was done and how its
 * schedule reads. Completions are first parsed into CompletionDays, a sorted list of distinct day
 * numbers, and the calculations then work on whole numbers instead of date texts. The overloads
 * that take date texts parse them and pass on to the day-number versions, so a caller with several
 * questions should build CompletionDays once. Nothing is kept between calls.
 */
#include "planning/habits/habit_rules.hpp"

#include <algorithm>
#include <map>

namespace quorbit::habits {
namespace {

// Compares position by position, so the days must already be sorted. The size is tested first
// because std::equal would otherwise read past the end of the shorter list.
bool sameDays(const std::vector<int>& days, std::initializer_list<int> wanted) {
  return days.size() == wanted.size() && std::equal(days.begin(), days.end(), wanted.begin());
}

// Walks forward for the best run and backward for the current one. Unscheduled days neither extend
// nor break a run, even when they are marked done, and today breaks nothing while it is still
// open.
Streak dayStreak(const Habit& habit, const CompletionDays& done, DayNumber today) {
  Streak streak{0, 0, "days"};
  // The emptiness test must come first, since first() needs at least one day. Completions that all
  // lie after today give no streak.
  if (done.empty() || done.first() > today) return streak;
  const DayNumber first = done.first();
  const auto scheduled = [&](DayNumber d) { return isScheduledOn(habit.schedule, d); };
  // Forward with a cursor into the sorted days, so a long history is one pass.
  const auto& list = done.days();
  auto next = list.begin();
  int run = 0;
  for (DayNumber d = first; d <= today; ++d) {
    while (next != list.end() && *next < d) ++next;
    if (!scheduled(d)) continue;
    if (next != list.end() && *next == d) {
      streak.best = std::max(streak.best, ++run);
    } else if (d != today) {
      run = 0;
    }
  }
  // Stops at the first scheduled day that was missed. With 5 to 9 March done and today the 10th
  // still open, today is passed over and the current streak is 5.
  for (DayNumber d = today; d >= first; --d) {
    if (!scheduled(d)) continue;
    if (done.has(d))
      ++streak.current;
    else if (d != today)
      break;
  }
  streak.best = std::max(streak.best, streak.current);
  return streak;
}

// Works like dayStreak with whole weeks as its steps: a week counts when its completions reach the
// target, and the running week cannot end a streak before it is over.
Streak weekStreak(const Habit& habit, const CompletionDays& done, DayNumber today, int weekStartsOn) {
  Streak streak{0, 0, "weeks"};
  if (done.empty()) return streak;
  // A week is represented by the day number of its first day, so adding or subtracting 7 moves
  // exactly one week.
  const DayNumber firstWeek = weekStartOf(done.first(), weekStartsOn);
  const DayNumber thisWeek = weekStartOf(today, weekStartsOn);
  if (firstWeek > thisWeek) return streak;
  // countBetween includes both ends, so week + 6 covers seven days. In the running week,
  // completions dated after today count as well.
  const auto met = [&](DayNumber week) { return done.countBetween(week, week + 6) >= habit.schedule.times; };
  int run = 0;
  for (DayNumber week = firstWeek; week <= thisWeek; week += 7) {
    if (met(week))
      streak.best = std::max(streak.best, ++run);
    else if (week != thisWeek)
      run = 0;
  }
  for (DayNumber week = thisWeek; week >= firstWeek; week -= 7) {
    if (met(week))
      ++streak.current;
    else if (week != thisWeek)
      break;
  }
  streak.best = std::max(streak.best, streak.current);
  return streak;
}

}  // namespace

// Texts that are no real day are dropped here, so the calculations below never meet them.
CompletionDays::CompletionDays(const std::vector<std::string>& completions) {
  days_.reserve(completions.size());
  for (const auto& text : completions)
    if (DayNumber day = 0; toDayNumber(text, day)) days_.push_back(day);
  // Sorted texts give sorted days; stored lists from elsewhere may not be.
  if (!std::is_sorted(days_.begin(), days_.end())) std::sort(days_.begin(), days_.end());
  // std::unique removes only neighbouring repeats, so this has to follow the sort.
  days_.erase(std::unique(days_.begin(), days_.end()), days_.end());
}

bool CompletionDays::has(DayNumber day) const { return std::binary_search(days_.begin(), days_.end(), day); }

// Takes the distance between two binary searches: with days 9, 10 and 12, the range 9 to 10 gives
// 2.
int CompletionDays::countBetween(DayNumber from, DayNumber to) const {
  if (to < from) return 0;
  const auto begin = std::lower_bound(days_.begin(), days_.end(), from);
  return static_cast<int>(std::upper_bound(begin, days_.end(), to) - begin);
}

bool isScheduledOn(const Schedule& schedule, DayNumber day) {
  if (schedule.type != "weekdays") return true;
  return std::find(schedule.days.begin(), schedule.days.end(), isoWeekdayOf(day)) != schedule.days.end();
}

// Counts the whole week around the day, including completions later in that week.
int habitWeekCount(const CompletionDays& done, DayNumber day, int weekStartsOn) {
  const DayNumber start = weekStartOf(day, weekStartsOn);
  return done.countBetween(start, start + 6);
}

int habitWeekCount(const Habit& habit, std::string_view date, int weekStartsOn) {
  DayNumber day = 0;
  if (!toDayNumber(date, day)) return 0;
  return habitWeekCount(CompletionDays(habit.completions), day, weekStartsOn);
}

// A day already done stays due once the target is met. With target 2 and Monday and Tuesday done,
// Tuesday is still due but Wednesday is not.
bool isHabitDue(const Habit& habit, const CompletionDays& done, DayNumber day, int weekStartsOn) {
  if (habit.schedule.type == "perWeek")
    return done.has(day) || habitWeekCount(done, day, weekStartsOn) < habit.schedule.times;
  return isScheduledOn(habit.schedule, day);
}

// An unreadable date is never due, not even for a daily habit.
bool isHabitDue(const Habit& habit, std::string_view date, int weekStartsOn) {
  DayNumber day = 0;
  if (!toDayNumber(date, day)) return false;
  return isHabitDue(habit, CompletionDays(habit.completions), day, weekStartsOn);
}

Streak habitStreak(const Habit& habit, const CompletionDays& done, DayNumber today, int weekStartsOn) {
  if (habit.schedule.type == "perWeek") return weekStreak(habit, done, today, weekStartsOn);
  return dayStreak(habit, done, today);
}

Streak habitStreak(const Habit& habit, std::string_view today, int weekStartsOn) {
  DayNumber day = 0;
  // Keeps the unit that fits the schedule, so the zero streak still reads correctly.
  if (!toDayNumber(today, day)) return {0, 0, habit.schedule.type == "perWeek" ? "weeks" : "days"};
  return habitStreak(habit, CompletionDays(habit.completions), day, weekStartsOn);
}

// The cap matters for perWeek habits, which can be done more often than their target asks.
double Rate::fraction() const {
  if (expectedSevenths <= 0) return 0;
  return std::min(1.0, static_cast<double>(doneSevenths) / static_cast<double>(expectedSevenths));
}

// With 42 of 90 sevenths, (8400 + 90) / 180 gives 47. With 7 of 56, exactly 12.5 percent, (1400 +
// 56) / 112 gives 13. The early returns avoid dividing by zero and cap the result at 100.
int Rate::percent() const {
  if (expectedSevenths <= 0) return 0;
  if (doneSevenths >= expectedSevenths) return 100;
  // round(100 · done / expected), halves up, in whole numbers.
  return static_cast<int>((200 * doneSevenths + expectedSevenths) / (2 * expectedSevenths));
}

Rate completionRate(const Habit& habit, const CompletionDays& done, DayNumber today, std::string_view createdOn,
                    int window) {
  Rate rate;
  DayNumber created = 0;
  // If the creation date cannot be read, no day is skipped and the full window counts.
  const bool knowsCreation = toDayNumber(createdOn, created);
  const bool perWeek = habit.schedule.type == "perWeek";
  // The window includes today, so 30 means today and the 29 days before it.
  for (DayNumber d = today; d > today - window; --d) {
    const bool isDone = done.has(d);
    // A day done before creation goes on to the counting below, where it adds to both sides if
    // scheduled.
    if (knowsCreation && d < created && !isDone) continue;
    if (perWeek) {
      // A target of 3 a week expects 3/7 of a completion each day. Counting in sevenths keeps that
      // whole: 3 expected per day, 7 for each completion.
      rate.expectedSevenths += habit.schedule.times;
      if (isDone) rate.doneSevenths += 7;
    } else if (isScheduledOn(habit.schedule, d)) {
      rate.expectedSevenths += 7;
      if (isDone) rate.doneSevenths += 7;
    }
  }
  return rate;
}

double habitCompletionRate(const Habit& habit, std::string_view today, std::string_view createdOn, int window) {
  DayNumber day = 0;
  if (!toDayNumber(today, day)) return 0;
  return completionRate(habit, CompletionDays(habit.completions), day, createdOn, window).fraction();
}

std::vector<int> weekOrder(int weekStartsOn) {
  // 0 puts Sunday first; any other value gives the Monday order.
  if (weekStartsOn == 0) return {7, 1, 2, 3, 4, 5, 6};
  return {1, 2, 3, 4, 5, 6, 7};
}

std::string scheduleLabel(const Schedule& schedule, int weekStartsOn) {
  if (schedule.type == "perWeek")
    return schedule.times == 1 ? "Once a week" : std::to_string(schedule.times) + " times a week";
  if (schedule.type != "weekdays") return "Every day";
  // Works on a sorted copy without repeats, since sameDays and the binary search below depend on
  // that order and a Schedule can be built without passing the schema.
  std::vector<int> days = schedule.days;
  std::sort(days.begin(), days.end());
  days.erase(std::unique(days.begin(), days.end()), days.end());
  if (sameDays(days, {1, 2, 3, 4, 5, 6, 7})) return "Every day";
  if (sameDays(days, {1, 2, 3, 4, 5})) return "Weekdays";
  if (sameDays(days, {6, 7})) return "Weekends";
  std::string label;
  // Follows the user's week, so Monday and Sunday read "Sun, Mon" when it starts on Sunday. An
  // empty day list gives an empty label.
  for (int day : weekOrder(weekStartsOn)) {
    if (!std::binary_search(days.begin(), days.end(), day)) continue;
    if (!label.empty()) label += ", ";
    label += shortDayName(day);
  }
  return label;
}

}  // namespace quorbit::habits
