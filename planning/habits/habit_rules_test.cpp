// Table tests over the habit rules: streaks, week counts, rates, labels and
// the due rule. Today is Tuesday 2026-03-10 unless a row says otherwise.
#include "planning/habits/habit_rules.hpp"

#include <gtest/gtest.h>

using namespace quorbit;
using namespace quorbit::habits;

namespace {

using Dates = std::vector<std::string>;

// These builders fill Schedule by position (type, days, times), so reordering its members would
// change what they mean.
Schedule daily() { return {"daily", {}, 1}; }
Schedule weekdays(std::vector<int> days) { return {"weekdays", std::move(days), 1}; }
Schedule perWeek(int times) { return {"perWeek", {}, times}; }

// The default creation date lies more than a year before the tests' today, so no day of the 30-day
// window falls before it unless a row passes a later one.
Habit habit(Schedule schedule, Dates completions, std::string createdAt = "2025-01-01T08:00:00.000Z") {
  Habit h;
  h.name = "Read";
  h.schedule = std::move(schedule);
  h.completions = std::move(completions);
  h.createdAt = std::move(createdAt);
  return h;
}

// The days from `from` on, `count` of them, `step` days apart.
Dates run(const std::string& from, int count, int step = 1) {
  DayNumber day = 0;
  toDayNumber(from, day);
  Dates out;
  // A step of 7 gives the same weekday in successive weeks: from 2026-02-09, four entries give 9,
  // 16 and 23 February and 2 March.
  for (int i = 0; i < count; ++i) out.push_back(toIsoDate(day + static_cast<DayNumber>(i) * step));
  return out;
}
// Sorts the result, so rows can combine overlapping runs in any order and still hold an ascending
// list like a stored habit's.
Dates join(Dates a, const Dates& b) {
  a.insert(a.end(), b.begin(), b.end());
  std::sort(a.begin(), a.end());
  return a;
}

constexpr const char* kToday = "2026-03-10";

}  // namespace

namespace quorbit::habits {
// GoogleTest finds PrintTo through the argument's namespace, so it must sit beside Streak and not
// in the unnamed namespace above. A failure then prints a readable value such as "4/4 weeks".
void PrintTo(const Streak& s, std::ostream* out) { *out << s.current << "/" << s.best << " " << s.unit; }
}  // namespace quorbit::habits

// Covers both kinds of streak with weeks starting on Monday; the effect of another week start has
// its own test below.
TEST(HabitStreak, CountsScheduledDaysAndWeeks) {
  struct Row {
    const char* what;
    Habit habit;
    Streak expected;
    std::string today = kToday;
  };
  // In the target 3 row, the three joined runs put Monday, Tuesday and Wednesday into each of four
  // weeks, and the running week has 2, so the streak stays 4. In the row with target 1, the weeks
  // of 2 and 9 February make the best run of 2. The next two weeks are empty, and the week of 2
  // March starts a new run of 1.
  const Row rows[] = {
      {"Mon/Wed/Fri, its last six days up to yesterday (Monday), seen on a Tuesday",
       habit(weekdays({1, 3, 5}), {"2026-02-25", "2026-02-27", "2026-03-02", "2026-03-04", "2026-03-06", "2026-03-09"}),
       {6, 6, "days"}},
      {"today not done yet: the run up to yesterday still shows", habit(daily(), run("2026-03-05", 5)), {5, 5, "days"}},
      {"today done adds to it", habit(daily(), run("2026-03-05", 6)), {6, 6, "days"}},
      {"a missed scheduled yesterday: current 0, best keeps the old run",
       habit(daily(), run("2026-03-01", 8)),
       {0, 8, "days"}},
      {"a missed day long ago breaks best but not current",
       habit(daily(), join(run("2026-02-01", 3), run("2026-03-07", 4))),
       {4, 4, "days"}},
      {"target 3 with this week at 2 after four met weeks",
       habit(perWeek(3), join(join(run("2026-02-09", 4, 7), run("2026-02-10", 4, 7)),
                              join(run("2026-02-11", 4, 7), {"2026-03-09", "2026-03-10"}))),
       {4, 4, "weeks"}},
      {"a week below target before the current one ends the run",
       habit(perWeek(1), join(run("2026-02-02", 2, 7), {"2026-03-02"})),
       {1, 2, "weeks"}},
      {"earliest completion in the future", habit(daily(), {"2026-03-12", "2026-03-13"}), {0, 0, "days"}},
      {"earliest completion in a future week", habit(perWeek(1), {"2026-03-17"}), {0, 0, "weeks"}},
      {"no completions", habit(daily(), {}), {0, 0, "days"}},
      {"no completions, per week", habit(perWeek(2), {}), {0, 0, "weeks"}},
      {"a stored day that does not exist is stepped over",
       habit(daily(), {"2026-02-30", "2026-03-08", "2026-03-09"}),
       {2, 2, "days"}},
      {"only days that do not exist", habit(daily(), {"2026-02-30", "2026-13-01"}), {0, 0, "days"}},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(habitStreak(row.habit, row.today, 1), row.expected) << row.what;
  }
}

TEST(HabitStreak, WeeksFollowTheWeekStart) {
  // Sunday 2026-03-08 and Monday 2026-03-09: one week from Sunday, two from Monday.
  const Habit twice = habit(perWeek(2), {"2026-03-08", "2026-03-09"});
  // From Sunday, both days fall in the week of 8 to 14 March, which meets the target of 2.
  EXPECT_EQ(habitStreak(twice, kToday, 0), (Streak{1, 1, "weeks"}));
  // From Monday, the 8th closes one week and the 9th opens the next, so each holds one completion
  // and neither reaches 2.
  EXPECT_EQ(habitStreak(twice, kToday, 1), (Streak{0, 0, "weeks"}));
}

TEST(HabitWeekCount, CountsTheWeekThatHoldsTheDate) {
  // The dates gather around a year end and a month end, where a week spans two months and an error
  // in the week's bounds would change the count.
  const Habit h = habit(daily(), {"2025-12-28", "2025-12-29", "2025-12-31", "2026-01-03", "2026-01-04", "2026-03-29",
                                  "2026-03-30", "2026-04-02", "2026-04-05"});
  struct Row {
    const char* date;
    int weekStartsOn;
    int expected;
  };
  // The same date appears with both week starts where the answer differs: 4 January closes a
  // Monday week holding 4 completions but opens a Sunday week holding 1. The week of 6 April
  // begins the day after the last completion, so its 0 shows that the earlier week does not leak
  // in.
  const Row rows[] = {
      {"2025-12-31", 1, 4},                        // Mon 29 Dec .. Sun 4 Jan, across the year end
      {"2026-01-04", 1, 4}, {"2026-01-04", 0, 1},  // Sun 4 Jan .. Sat 10 Jan
      {"2025-12-28", 1, 1},                        // Mon 22 Dec .. Sun 28 Dec
      {"2025-12-28", 0, 4},                        // Sun 28 Dec .. Sat 3 Jan
      {"2026-03-31", 1, 3},                        // Mon 30 Mar .. Sun 5 Apr, across the month end
      {"2026-03-31", 0, 3},                        // Sun 29 Mar .. Sat 4 Apr
      {"2026-04-06", 1, 0}, {"2026-02-30", 1, 0},  // no such day
  };
  for (const auto& row : rows)
    EXPECT_EQ(habitWeekCount(h, row.date, row.weekStartsOn), row.expected) << row.date << " from " << row.weekStartsOn;
}

TEST(HabitDue, FollowsTheScheduleAndTheWeeklyTarget) {
  struct Row {
    const char* what;
    Habit habit;
    bool expected;
  };
  // Today's week runs from 9 to 15 March. In the row below target, 3 March belongs to the week
  // before, which leaves 1 of 3. In the last row, Sunday the 15th already fills the target of 1,
  // so an open Tuesday is no longer due.
  const Row rows[] = {
      {"daily", habit(daily(), {}), true},
      {"weekdays, not on a Tuesday", habit(weekdays({1, 3, 5}), {}), false},
      {"weekdays, on a Tuesday", habit(weekdays({2}), {}), true},
      {"per week below target", habit(perWeek(3), {"2026-03-09", "2026-03-03"}), true},
      {"per week, target met, today not done", habit(perWeek(2), {"2026-03-09", "2026-03-11"}), false},
      {"per week, target met including today", habit(perWeek(2), {"2026-03-09", kToday}), true},
      {"per week, a later day this week counts", habit(perWeek(1), {"2026-03-15"}), false},
  };
  for (const auto& row : rows) EXPECT_EQ(isHabitDue(row.habit, kToday, 1), row.expected) << row.what;
}

TEST(HabitCompletionRate, CountsExpectedAndDoneInTheWindow) {
  struct Row {
    const char* what;
    Habit habit;
    int percent;
    // Rows that leave the window out use the usual 30 days; the half-rounding row needs 8 to land
    // exactly on 12.5 percent.
    int window = kRateWindow;
  };
  const char* createdToday = "2026-03-10T07:00:00.000Z";
  // The 30-day window runs from 9 February to 10 March. A habit created today but done on 1 March
  // has two expected days and one done, hence 50. Target 3 with 6 completions is 42 of 90
  // sevenths, which rounds to 47. Monday, Wednesday and Friday occur 13 times in the window; 9
  // March is one of them, but the 8th is a Sunday and adds nothing, so 1 of 13 gives 8.
  const Row rows[] = {
      {"created today and done today", habit(daily(), {kToday}, createdToday), 100},
      {"created today, not done yet", habit(daily(), {}, createdToday), 0},
      {"a day done before creation counts as expected and done", habit(daily(), {"2026-03-01"}, createdToday), 50},
      {"before creation on an unscheduled day: skipped", habit(weekdays({2}), {"2026-03-07"}, createdToday), 0},
      {"target 7 done every day", habit(perWeek(7), run("2026-02-09", 30)), 100},
      {"target 1 done on 10 of 30 days is capped", habit(perWeek(1), run("2026-02-09", 10, 3)), 100},
      {"target 3 done on 6 of 30 days", habit(perWeek(3), run("2026-02-09", 6, 5)), 47},
      {"daily, 20 of 30 days", habit(daily(), run("2026-02-09", 20)), 67},
      {"a half rounds up: 1 of 8", habit(daily(), {kToday}), 13, 8},
      {"weekdays count only scheduled days", habit(weekdays({1, 3, 5}), {"2026-03-09", "2026-03-08"}), 8},
  };
  for (const auto& row : rows) {
    DayNumber today = 0;
    toDayNumber(kToday, today);
    // The first ten characters of createdAt are its yyyy-MM-dd part, the form completionRate can
    // parse.
    const Rate rate = completionRate(row.habit, CompletionDays(row.habit.completions), today,
                                     row.habit.createdAt.substr(0, 10), row.window);
    EXPECT_EQ(rate.percent(), row.percent) << row.what;
  }
  // Ten completions against a target of 1 a week make 70 sevenths where 30 are expected, so this
  // checks the cap on the fraction itself, apart from the one in percent().
  EXPECT_DOUBLE_EQ(habitCompletionRate(habit(perWeek(1), run("2026-02-09", 10, 3)), kToday, "2025-01-01"), 1.0);
  // Created today and not done leaves one expected day and none done, a real zero and not the
  // empty-window case.
  EXPECT_DOUBLE_EQ(habitCompletionRate(habit(daily(), {}), kToday, kToday), 0.0);
}

TEST(ScheduleLabel, NamesTheScheduleInWeekOrder) {
  struct Row {
    Schedule schedule;
    int weekStartsOn;
    const char* expected;
  };
  // Monday to Thursday plus Saturday is also five days, so that row shows that "Weekdays" depends
  // on which days are chosen and not on their number. The pair of Monday and Sunday is listed
  // under both week starts because only the order of the names changes.
  const Row rows[] = {
      {daily(), 1, "Every day"},
      {weekdays({1, 2, 3, 4, 5, 6, 7}), 1, "Every day"},
      {weekdays({1, 2, 3, 4, 5}), 0, "Weekdays"},
      {weekdays({6, 7}), 1, "Weekends"},
      {weekdays({1, 3, 5}), 1, "Mon, Wed, Fri"},
      {weekdays({1, 7}), 1, "Mon, Sun"},
      {weekdays({1, 7}), 0, "Sun, Mon"},
      {weekdays({1, 2, 3, 4, 6}), 1, "Mon, Tue, Wed, Thu, Sat"},
      {perWeek(1), 1, "Once a week"},
      {perWeek(3), 1, "3 times a week"},
  };
  for (const auto& row : rows) EXPECT_EQ(scheduleLabel(row.schedule, row.weekStartsOn), row.expected);
}
