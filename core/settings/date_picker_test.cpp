/*
 * Pins the date field's Monday rule, its texts and quick choices, and the month grid to fixed
 * dates. Where a Formatter is needed it reads a ManualClock set to a UTC instant, so today follows
 * from that instant and the settings' time zone, not from the machine running the test.
 */
#include "core/settings/date_picker.hpp"

#include <gtest/gtest.h>

#include "core/settings/instant.hpp"
#include "core/testing/test_now.hpp"

namespace quorbit {
namespace {

using testing::at;

TEST(DatePicker, NextWeekIsTheFirstMondayAfterToday) {
  const std::pair<const char*, const char*> cases[] = {
      {"2026-12-14", "2026-12-21"},  // Monday: a full week ahead
      {"2026-12-15", "2026-12-21"},  // Tuesday
      {"2026-12-19", "2026-12-21"},  // Saturday
      {"2026-12-20", "2026-12-21"},  // Sunday
      {"2026-12-29", "2027-01-04"},
  };
  for (const auto& [today, expected] : cases) {
    // The dereference relies on each `today` in the table being a valid date. The last row, a
    // Tuesday, also crosses the year: six days on from 29 December is 4 January.
    EXPECT_EQ(toIsoDate(nextWeekFrom(*parseIsoDate(today))), expected) << today;
  }
}

TEST(DatePicker, ButtonTextAndQuickChoices) {
  const ManualClock clock(at("2026-12-14T23:30:00Z"));  // Tuesday 15 Dec, 00:30 in Amsterdam
  const Formatter f(Settings{}, clock);
  EXPECT_EQ(dateFieldText(f, "2026-12-16"), "Tomorrow · 16-12-2026");
  EXPECT_EQ(dateFieldText(f, "2026-12-18"), "Friday · 18-12-2026");
  // Today is the 15th, so this date is 17 days ahead. Its relative day is already the formatted
  // date, which must then appear once and not twice.
  EXPECT_EQ(dateFieldText(f, "2027-01-01"), "01-01-2027");
  EXPECT_EQ(dateFieldText(f, ""), "");
  EXPECT_EQ(quickDates(f),
            (nlohmann::json{{"today", "2026-12-15"}, {"tomorrow", "2026-12-16"}, {"nextWeek", "2026-12-21"}}));
}

TEST(DatePicker, MonthCalendarStartsOnTheChosenWeekday) {
  const ManualClock clock(at("2026-12-14T12:00:00Z"));
  Settings s;
  const auto monday = calendarMonth(Formatter(s, clock), "2026-12");
  EXPECT_EQ(monday["title"], "December 2026");
  EXPECT_EQ(monday["previous"], "2026-11");
  EXPECT_EQ(monday["next"], "2027-01");
  EXPECT_EQ(monday["weekdays"][0], "Mon");
  // 1 December 2026 is a Tuesday, so the grid runs from Monday 30 November to Sunday 3 January: 35
  // days, or 5 rows.
  EXPECT_EQ(monday["weeks"].size(), 5u);
  EXPECT_EQ(monday["weeks"][0][0], (nlohmann::json{{"date", "2026-11-30"},
                                                   {"day", 30},
                                                   {"inMonth", false},
                                                   {"today", false},
                                                   {"label", "Monday 30 November 2026"}}));
  EXPECT_EQ(monday["weeks"][2][0], (nlohmann::json{{"date", "2026-12-14"},
                                                   {"day", 14},
                                                   {"inMonth", true},
                                                   {"today", true},
                                                   {"label", "Monday 14 December 2026"}}));
  EXPECT_EQ(monday["weeks"][4][6]["date"], "2027-01-03");

  // 0 stands for Sunday. February 2027 begins on a Monday and its 28th is a Sunday, so the grid
  // needs one leading day from January and six trailing days from March.
  s.weekStartsOn = 0;
  const auto sunday = calendarMonth(Formatter(s, clock), "2027-02");
  EXPECT_EQ(sunday["weekdays"][0], "Sun");
  EXPECT_EQ(sunday["weeks"][0][0]["date"], "2027-01-31");
  EXPECT_EQ(sunday["weeks"].back()[6]["date"], "2027-03-06");
  EXPECT_EQ(sunday["previous"], "2027-01");

  // An unreadable month opens on today's.
  EXPECT_EQ(calendarMonth(Formatter(s, clock), "2026-13")["month"], "2026-12");
}

}  // namespace
}  // namespace quorbit
