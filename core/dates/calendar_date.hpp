#pragma once
// Calendar dates as plain day arithmetic: `yyyy-MM-dd` texts, proleptic
// Gregorian, no time zone involved.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace quorbit {

struct CalendarDate {
  int year = 1970;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  friend bool operator==(const CalendarDate&, const CalendarDate&) = default;
};

// Strict `yyyy-MM-dd` with a day that exists in that month; anything else is nothing.
std::optional<CalendarDate> parseIsoDate(std::string_view text);
std::string toIsoDate(const CalendarDate& date);

// Days since 1970-01-01 (negative before it) and back.
std::int64_t daysSinceEpoch(const CalendarDate& date);
CalendarDate dateFromDaysSinceEpoch(std::int64_t days);

// A calendar day as its days since 1970-01-01: what code that walks many
// days (streaks, calendars) counts in, parsing each text once.
using DayNumber = std::int64_t;
// False (out untouched) when the text is not a real day.
bool toDayNumber(std::string_view isoDate, DayNumber& out);
std::string toIsoDate(DayNumber day);
// 1 = Monday ... 7 = Sunday.
int isoWeekdayOf(DayNumber day);
// The first day of the week that holds `day`; weekStartsOn 0 = Sunday, any other Monday.
DayNumber weekStartOf(DayNumber day, int weekStartsOn);

// Division rounding toward minus infinity: cycles and weeks before 1970
// land where they belong (plain `/` truncates toward zero).
std::int64_t floorDiv(std::int64_t a, std::int64_t b);

// 0 = Sunday ... 6 = Saturday.
int weekdayOf(const CalendarDate& date);
// 1 = Monday ... 7 = Sunday.
int isoWeekday(const CalendarDate& date);
// The number of the Monday-based week that holds this day (days since 1970).
std::int64_t mondayWeek(std::int64_t days);
// The first day of the date's week; weekStartsOn 0 = Sunday, 1 = Monday.
CalendarDate weekStart(const CalendarDate& date, int weekStartsOn);
// `months` later (or earlier) on `day` (else the date's own day), cut to the
// month's length: 31 January + 1 month = 28 or 29 February.
CalendarDate addMonths(const CalendarDate& date, std::int64_t months, std::optional<int> day = std::nullopt);
// Calls visit for every date from `from` to `to`, both included; nothing when
// either is not a date or `to` comes first.
void forEachDay(std::string_view from, std::string_view to, const std::function<void(const std::string&)>& visit);
int daysInMonth(int year, int month);

// The date n days later (n may be negative); an unparsable text comes back unchanged.
std::string addDays(std::string_view isoDate, std::int64_t n);

// Calendar days from `from` to `to` (positive when `to` is later); nothing
// when either text is not a date.
std::optional<std::int64_t> daysBetween(std::string_view from, std::string_view to);

// English names, whatever the number locale: "Jan", "Friday".
std::string_view englishMonthShort(int month);
std::string_view englishMonth(int month);
std::string_view englishWeekday(int weekday);
// "Mon" .. "Sun" for ISO weekdays 1 .. 7; empty for any other number.
std::string_view shortDayName(int isoWeekday);

}  // namespace quorbit
