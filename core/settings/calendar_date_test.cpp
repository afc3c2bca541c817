/*
 * Checks date parsing, day arithmetic, weekdays and day numbers. The dates sit where such code
 * tends to slip: month and year ends, leap days, and days before 1970, whose day numbers are
 * negative.
 */
#include "core/settings/calendar_date.hpp"

#include <gtest/gtest.h>

namespace quorbit {
namespace {

TEST(CalendarDate, ParsesOnlyRealDatesInTheStrictForm) {
  EXPECT_EQ(parseIsoDate("2026-12-05"), (CalendarDate{2026, 12, 5}));
  EXPECT_EQ(parseIsoDate("2024-02-29"), (CalendarDate{2024, 2, 29}));
  // Covers days and months that don't exist, missing zero padding, a short year, wrong separators
  // and trailing text.
  for (const char* bad : {"2026-02-29", "2100-02-29", "2026-13-01", "2026-00-10", "2026-04-31", "2026-1-05",
                          "26-12-05", "2026/12/05", "2026-12-05T10:00", "", "abcd-ef-gh"}) {
    EXPECT_EQ(parseIsoDate(bad), std::nullopt) << bad;
  }
  // 2000 is a leap year because it divides by 400; 2100 in the list above is not.
  EXPECT_TRUE(parseIsoDate("2000-02-29"));
}

TEST(CalendarDate, AddsDaysAcrossMonthsYearsAndLeapDays) {
  const std::tuple<const char*, std::int64_t, const char*> cases[] = {
      {"2026-12-31", 1, "2027-01-01"},  {"2027-01-01", -1, "2026-12-31"}, {"2024-02-28", 1, "2024-02-29"},
      {"2023-02-28", 1, "2023-03-01"},  {"2026-03-29", 0, "2026-03-29"},  {"1970-01-01", -1, "1969-12-31"},
      {"1900-03-01", -1, "1900-02-28"}, {"2026-01-15", 365, "2027-01-15"}, {"2026-05-10", -400, "2025-04-05"},
      {"not a date", 3, "not a date"},
  };
  for (const auto& [date, n, expected] : cases) {
    // An unreadable date must come back unchanged. In the -400 row, 365 days lead to 2025-05-10
    // and 35 more to 2025-04-05.
    EXPECT_EQ(addDays(date, n), expected) << date << " + " << n;
  }
}

TEST(CalendarDate, WeekdaysBeforeAndAfterTheEpoch) {
  EXPECT_EQ(weekdayOf({1970, 1, 1}), 4);   // Thursday
  // Four days before the epoch's Thursday (4) is Sunday (0), so a negative day number must still
  // give a weekday from 0 to 6.
  EXPECT_EQ(weekdayOf({1969, 12, 28}), 0);  // Sunday
  EXPECT_EQ(weekdayOf({2026, 12, 5}), 6);   // Saturday
  EXPECT_EQ(weekdayOf({2000, 1, 1}), 6);
  EXPECT_EQ(englishWeekday(weekdayOf({2026, 12, 11})), "Friday");
}

TEST(CalendarDate, DayNumbersRoundTrip) {
  // Spans roughly 2190 years on either side of 1970, in steps that land on varying days of the
  // month.
  for (std::int64_t days = -800000; days <= 800000; days += 997) {
    EXPECT_EQ(daysSinceEpoch(dateFromDaysSinceEpoch(days)), days);
  }
  EXPECT_EQ(daysBetween("2026-12-05", "2026-12-12"), 7);
  // The result is signed: second date minus first.
  EXPECT_EQ(daysBetween("2026-12-12", "2026-12-05"), -7);
  EXPECT_EQ(daysBetween("2026-12-12", "nope"), std::nullopt);
}

}  // namespace
}  // namespace quorbit
