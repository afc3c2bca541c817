/*
 * Checks the calendar functions against fixed dates, most of them at edges: leap days, year ends,
 * week borders and days before 1970. Conversions are also run there and back, and the functions
 * that work on texts, on CalendarDate values and on day numbers are compared with the same
 * expected results. The tests share no state.
 */
#include "core/dates/calendar_date.hpp"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace quorbit {
namespace {

TEST(CalendarDate, ParsesOnlyRealDatesInTheStrictForm) {
  EXPECT_EQ(parseIsoDate("2026-12-05"), (CalendarDate{2026, 12, 5}));
  EXPECT_EQ(parseIsoDate("2024-02-29"), (CalendarDate{2024, 2, 29}));
  // Each text breaks one rule or more: 2100 is a century not divisible by 400, and "abcd-ef-gh"
  // has the right length and dashes but no digits.
  for (const char* bad : {"2026-02-29", "2100-02-29", "2026-13-01", "2026-00-10", "2026-04-31", "2026-1-05", "26-12-05",
                          "2026/12/05", "2026-12-05T10:00", "", "abcd-ef-gh"}) {
    EXPECT_EQ(parseIsoDate(bad), std::nullopt) << bad;
  }
  EXPECT_TRUE(parseIsoDate("2000-02-29"));
}

TEST(CalendarDate, AddsDaysAcrossMonthsYearsAndLeapDays) {
  // The -400 case crosses a year: 365 days back is 2025-05-10, and 35 more is 2025-04-05. 1900 is
  // no leap year, so the day before 1 March is the 28th.
  const std::tuple<const char*, std::int64_t, const char*> cases[] = {
      {"2026-12-31", 1, "2027-01-01"},  {"2027-01-01", -1, "2026-12-31"},  {"2024-02-28", 1, "2024-02-29"},
      {"2023-02-28", 1, "2023-03-01"},  {"2026-03-29", 0, "2026-03-29"},   {"1970-01-01", -1, "1969-12-31"},
      {"1900-03-01", -1, "1900-02-28"}, {"2026-01-15", 365, "2027-01-15"}, {"2026-05-10", -400, "2025-04-05"},
      {"not a date", 3, "not a date"},
  };
  for (const auto& [date, n, expected] : cases) {
    EXPECT_EQ(addDays(date, n), expected) << date << " + " << n;
  }
}

TEST(CalendarDate, WeekdaysBeforeAndAfterTheEpoch) {
  EXPECT_EQ(weekdayOf({1970, 1, 1}), 4);    // Thursday
  EXPECT_EQ(weekdayOf({1969, 12, 28}), 0);  // Sunday
  EXPECT_EQ(weekdayOf({2026, 12, 5}), 6);   // Saturday
  EXPECT_EQ(weekdayOf({2000, 1, 1}), 6);
  EXPECT_EQ(englishWeekday(weekdayOf({2026, 12, 11})), "Friday");
}

TEST(CalendarDate, DayNumbersRoundTrip) {
  // 800000 days are about 2190 years, so the walk also passes below year 0, where the 400-year era
  // turns negative. These days are compared as numbers, because the text form has no place for
  // such years.
  for (std::int64_t days = -800000; days <= 800000; days += 997) {
    EXPECT_EQ(daysSinceEpoch(dateFromDaysSinceEpoch(days)), days);
  }
  EXPECT_EQ(daysBetween("2026-12-05", "2026-12-12"), 7);
  EXPECT_EQ(daysBetween("2026-12-12", "2026-12-05"), -7);
  EXPECT_EQ(daysBetween("2026-12-12", "nope"), std::nullopt);
}

TEST(CalendarDate, DayNumbersAreDaysSinceTheEpochOfRealDaysOnly) {
  const std::tuple<const char*, DayNumber, int, std::string_view> days[] = {
      {"1970-01-01", 0, 4, "Thu"},     {"1969-12-28", -4, 7, "Sun"},    {"2024-02-29", 19782, 4, "Thu"},
      {"2026-12-14", 20801, 1, "Mon"}, {"2026-12-19", 20806, 6, "Sat"},
  };
  for (const auto& [text, number, iso, name] : days) {
    DayNumber day = -1;
    ASSERT_TRUE(toDayNumber(text, day)) << text;
    EXPECT_EQ(day, number) << text;
    EXPECT_EQ(toIsoDate(day), text);
    EXPECT_EQ(isoWeekdayOf(day), iso) << text;
    EXPECT_EQ(shortDayName(isoWeekdayOf(day)), name) << text;
  }
  // Starts from a value that a failed parse must leave alone, as callers may rely on their old
  // number.
  DayNumber untouched = 7;
  for (const char* bad : {"2026-02-30", "2026-1-05", ""}) EXPECT_FALSE(toDayNumber(bad, untouched)) << bad;
  EXPECT_EQ(untouched, 7);
  EXPECT_EQ(shortDayName(0), "");
  EXPECT_EQ(shortDayName(8), "");
}

}  // namespace
TEST(CalendarDate, WeeksAndFloorDivisionHoldBefore1970) {
  // -7 divides evenly and gets no correction, while -1 and -8 leave a remainder and round down.
  EXPECT_EQ(floorDiv(-1, 7), -1);
  EXPECT_EQ(floorDiv(-7, 7), -1);
  EXPECT_EQ(floorDiv(-8, 7), -2);
  EXPECT_EQ(floorDiv(13, 7), 1);
  // Tuesday 15 December 2026; 31 December 1969 was a Wednesday.
  const std::tuple<const char*, int, const char*> cases[] = {
      {"2026-12-15", 1, "2026-12-14"}, {"2026-12-15", 0, "2026-12-13"}, {"2026-12-13", 1, "2026-12-07"},
      {"2026-12-13", 0, "2026-12-13"}, {"1969-12-31", 1, "1969-12-29"}, {"2027-01-01", 1, "2026-12-28"},
  };
  for (const auto& [date, startsOn, expected] : cases) {
    EXPECT_EQ(toIsoDate(weekStart(*parseIsoDate(date), startsOn)), expected) << date << " " << startsOn;
    // weekStart and weekStartOf compute the same day from different forms, so both are held to one
    // expected text.
    DayNumber day = 0;
    ASSERT_TRUE(toDayNumber(date, day));
    EXPECT_EQ(toIsoDate(weekStartOf(day, startsOn)), expected) << date << " " << startsOn << " as a day number";
  }
  // Days -3 to 3 share week 0, and day -4, a Sunday, falls in week -1. With truncating division -4
  // would land in week 0 as well.
  EXPECT_EQ(mondayWeek(daysSinceEpoch({1969, 12, 29})), mondayWeek(daysSinceEpoch({1970, 1, 4})));
  EXPECT_NE(mondayWeek(daysSinceEpoch({1969, 12, 28})), mondayWeek(daysSinceEpoch({1969, 12, 29})));
  std::vector<std::string> days;
  forEachDay("2024-02-28", "2024-03-01", [&](const std::string& d) { days.push_back(d); });
  EXPECT_EQ(days, (std::vector<std::string>{"2024-02-28", "2024-02-29", "2024-03-01"}));
}

}  // namespace quorbit
