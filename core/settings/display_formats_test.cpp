/*
 * Table-driven checks of the pure display functions, where a row pairs an input and a format with
 * the exact text expected and a failure message names the row. No clock or settings are involved,
 * since the relative-day function takes today as a plain value. The rows sit where a rule changes,
 * such as noon, midnight and the seventh day ahead.
 */
#include "core/settings/display_formats.hpp"

#include <gtest/gtest.h>

namespace quorbit {
namespace {

TEST(DateFormats, EachFormatWithEnglishMonthNames) {
  // In 5 December both numbers could be a month, so swapped fields would show. The 0999 row
  // requires years padded to four digits.
  const std::tuple<const char*, DateFormat, const char*> cases[] = {
      {"2026-12-05", DateFormat::dayMonthYearDash, "05-12-2026"},
      {"2026-12-05", DateFormat::dayMonthYearSlash, "05/12/2026"},
      {"2026-12-05", DateFormat::monthDayYearSlash, "12/05/2026"},
      {"2026-12-05", DateFormat::yearMonthDay, "2026-12-05"},
      {"2026-12-05", DateFormat::dayMonthNameYear, "5 Dec 2026"},
      {"2026-09-14", DateFormat::dayMonthNameYear, "14 Sep 2026"},
      {"2026-05-01", DateFormat::dayMonthNameYear, "1 May 2026"},
      {"0999-01-02", DateFormat::dayMonthYearDash, "02-01-0999"},
      // Unparsable input comes back unchanged.
      {"2026-02-30", DateFormat::dayMonthNameYear, "2026-02-30"},
      {"", DateFormat::dayMonthYearSlash, ""},
      {"soon", DateFormat::monthDayYearSlash, "soon"},
  };
  for (const auto& [iso, format, expected] : cases) {
    EXPECT_EQ(formatIsoDate(iso, format), expected) << iso << " as " << dateFormatName(format);
  }
}

TEST(DateFormats, NamesRoundTrip) {
  for (DateFormat f : kDateFormats) EXPECT_EQ(dateFormatFromName(dateFormatName(f)), f);
  // Names match exactly: the second text differs from the stored "d MMM yyyy" only in case and is
  // still refused.
  EXPECT_EQ(dateFormatFromName("dd.MM.yyyy"), std::nullopt);
  EXPECT_EQ(dateFormatFromName("D MMM YYYY"), std::nullopt);
}

TEST(TimeFormats, TwelveAndTwentyFourHours) {
  // Hours 0 and 12 both show as 12, and 13 to 23 lose twelve, so 13:00 becomes 1:00 PM. One digit
  // is enough for the hour ("9:05") but not for the minutes ("9:5").
  const std::tuple<const char*, TimeFormat, const char*> cases[] = {
      {"09:30", TimeFormat::h24, "09:30"},
      {"09:30", TimeFormat::h12, "9:30 AM"},
      {"00:05", TimeFormat::h12, "12:05 AM"},
      {"12:00", TimeFormat::h12, "12:00 PM"},
      {"12:59", TimeFormat::h12, "12:59 PM"},
      {"13:00", TimeFormat::h12, "1:00 PM"},
      {"23:59", TimeFormat::h12, "11:59 PM"},
      {"11:59", TimeFormat::h12, "11:59 AM"},
      {"9:05", TimeFormat::h12, "9:05 AM"},
      // Unparsable input comes back unchanged in both formats.
      {"24:00", TimeFormat::h12, "24:00"},
      {"12:60", TimeFormat::h12, "12:60"},
      {"noon", TimeFormat::h12, "noon"},
      {"", TimeFormat::h12, ""},
      {"9:5", TimeFormat::h12, "9:5"},
      {"123:00", TimeFormat::h12, "123:00"},
      {"noon", TimeFormat::h24, "noon"},
  };
  for (const auto& [hhmm, format, expected] : cases) {
    EXPECT_EQ(formatTimeOfDay(hhmm, format), expected) << hhmm << " in " << timeFormatName(format);
  }
}

TEST(RelativeDay, NamesTheNearDaysAndFormatsTheRest) {
  const CalendarDate today{2026, 12, 10};  // a Thursday
  // The 16th is six days ahead and gets its weekday; the 17th is seven ahead, again a Thursday,
  // and gets the date. The 2027 row shares day and month with today, so it fails if the year is
  // ignored.
  const std::pair<CalendarDate, const char*> cases[] = {
      {{2026, 12, 10}, "Today"},     {{2026, 12, 11}, "Tomorrow"},    {{2026, 12, 9}, "Yesterday"},
      {{2026, 12, 12}, "Saturday"},  {{2026, 12, 16}, "Wednesday"},   {{2026, 12, 17}, "17 Dec 2026"},
      {{2026, 12, 8}, "8 Dec 2026"}, {{2027, 12, 10}, "10 Dec 2027"},
  };
  for (const auto& [date, expected] : cases) {
    EXPECT_EQ(relativeDayOf(date, today, DateFormat::dayMonthNameYear), expected) << toIsoDate(date);
  }
}

}  // namespace
}  // namespace quorbit
