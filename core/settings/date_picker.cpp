/*
 * Prepares what a date field shows: its text, the quick choices and a month grid as JSON. The
 * current day comes from the formatter's zone and clock. Shifts by days go through day numbers
 * since the epoch, so month and year ends need no special handling there.
 */
#include "core/settings/date_picker.hpp"

#include <array>

namespace quorbit {
namespace {

// Indexed by month - 1, so the month must be 1 to 12.
constexpr std::array<std::string_view, 12> kMonthNames{"January",   "February", "March",    "April",
                                                       "May",       "June",     "July",     "August",
                                                       "September", "October",  "November", "December"};

// Day 1 only completes the date; the first seven characters of "2026-12-01" are "2026-12".
std::string yearMonthText(int year, int month) { return toIsoDate({year, month, 1}).substr(0, 7); }

// `yyyy-MM` with a real month.
bool readYearMonth(std::string_view text, int& year, int& month) {
  // With "-01" appended, parseIsoDate does the month check. On failure year and month stay
  // untouched, which calendarMonth relies on.
  if (text.size() != 7) return false;
  const auto date = parseIsoDate(std::string(text) + "-01");
  if (!date) return false;
  year = date->year;
  month = date->month;
  return true;
}

}  // namespace

CalendarDate nextWeekFrom(const CalendarDate& today) {
  const int weekday = weekdayOf(today);
  // Weekdays run from Sunday 0 to Saturday 6. Tuesday gives 8 - 2 = 6 days and Sunday 8 % 7 = 1.
  // Monday would give 0, that is today, so it gets 7.
  const int ahead = weekday == 1 ? 7 : (8 - weekday) % 7;
  return dateFromDaysSinceEpoch(daysSinceEpoch(today) + ahead);
}

std::string dateFieldText(const Formatter& formatter, std::string_view isoDate) {
  if (isoDate.empty()) return {};
  const std::string formatted = formatter.formatDate(isoDate);
  const std::string relative = formatter.relativeDay(isoDate);
  // Equal texts mean the day has no name of its own, and joining them would show the date twice.
  return relative == formatted ? formatted : relative + " · " + formatted;
}

nlohmann::json quickDates(const Formatter& formatter) {
  // Read once, so the three choices agree even if midnight passes meanwhile.
  const CalendarDate today = formatter.zone().today(formatter.clock());
  return {{"today", toIsoDate(today)},
          {"tomorrow", toIsoDate(dateFromDaysSinceEpoch(daysSinceEpoch(today) + 1))},
          {"nextWeek", toIsoDate(nextWeekFrom(today))}};
}

nlohmann::json calendarMonth(const Formatter& formatter, std::string_view yearMonth) {
  const CalendarDate today = formatter.zone().today(formatter.clock());
  int year = today.year;
  int month = today.month;
  // The result is ignored on purpose: when the text is unreadable, today's year and month remain.
  readYearMonth(yearMonth, year, month);

  const int weekStart = formatter.settings().weekStartsOn;
  auto weekdays = nlohmann::json::array();
  // Starts at weekStart and wraps after Saturday; with 1 the names run from "Mon" to "Sun".
  for (int i = 0; i < 7; ++i) weekdays.push_back(englishWeekday((weekStart + i) % 7).substr(0, 3));

  // 1 December 2026 is a Tuesday, so with weeks from Monday the grid backs up (2 - 1 + 7) % 7 = 1
  // day, to 30 November. Adding 7 keeps the remainder from going negative: a Sunday 1st gives (0 -
  // 1 + 7) % 7 = 6.
  const CalendarDate first{year, month, 1};
  const std::int64_t todayDays = daysSinceEpoch(today);
  // Back up to the start of the week holding the 1st; days of the
  // neighbouring months fill the first and last weeks.
  std::int64_t day = daysSinceEpoch(first) - (weekdayOf(first) - weekStart + 7) % 7;
  const std::int64_t lastDay = daysSinceEpoch({year, month, daysInMonth(year, month)});
  auto weeks = nlohmann::json::array();
  // Adds whole weeks until the last day is covered, so the row count varies: with weeks from
  // Monday, December 2026 takes five and February 2027 four.
  while (day <= lastDay) {
    auto week = nlohmann::json::array();
    // The inner loop advances day itself, leaving it on the first day of the next week for the
    // outer test.
    for (int i = 0; i < 7; ++i, ++day) {
      const CalendarDate date = dateFromDaysSinceEpoch(day);
      // Comparing only the month is enough for inMonth, because the grid reaches at most six days
      // into a neighbouring month.
      week.push_back({{"date", toIsoDate(date)},
                      {"day", date.day},
                      {"inMonth", date.month == month},
                      {"today", day == todayDays},
                      // The day button's accessible name: "Wednesday 16 December 2026".
                      {"label", std::string(englishWeekday(weekdayOf(date))) + " " + std::to_string(date.day) + " " +
                                    std::string(kMonthNames[static_cast<std::size_t>(date.month - 1)]) + " " +
                                    std::to_string(date.year)}});
    }
    weeks.push_back(std::move(week));
  }

  // January and December step into the neighbouring year, so "2026-12" has "2027-01" as next.
  return {{"month", yearMonthText(year, month)},
          {"title", std::string(kMonthNames[static_cast<std::size_t>(month - 1)]) + " " + std::to_string(year)},
          {"previous", month == 1 ? yearMonthText(year - 1, 12) : yearMonthText(year, month - 1)},
          {"next", month == 12 ? yearMonthText(year + 1, 1) : yearMonthText(year, month + 1)},
          {"weekdays", std::move(weekdays)},
          {"weeks", std::move(weeks)}};
}

}  // namespace quorbit
