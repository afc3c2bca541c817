/*
 * Turns `yyyy-MM-dd` texts and year/month/day values into a signed count of days from 1970-01-01
 * and back, and does its date arithmetic on that count. Texts enter through parseIsoDate, which
 * rejects days that do not exist; functions taking a CalendarDate or a day number trust what they
 * are given. daysSinceEpoch and dateFromDaysSinceEpoch undo each other, and weekdays, week starts
 * and day offsets are built on them. floorDiv keeps the results right for days before 1970. No
 * state is kept between calls.
 */
#include "core/dates/calendar_date.hpp"

#include <algorithm>
#include <array>

#include "core/text/ascii.hpp"

namespace quorbit {
namespace {

bool isLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int twoDigits(char a, char b) { return (a - '0') * 10 + (b - '0'); }

}  // namespace

// `/` truncates toward zero, so the quotient drops by one when a remainder is left and the signs
// differ: -8 / 7 gives -1, and the result is -2. `b` must not be zero.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
  std::int64_t q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

int daysInMonth(int year, int month) {
  static constexpr std::array<int, 12> kDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month == 2 && isLeapYear(year)) return 29;
  // The month indexes the table unchecked, so it has to be 1..12 already.
  return kDays[static_cast<std::size_t>(month - 1)];
}

std::optional<CalendarDate> parseIsoDate(std::string_view t) {
  if (t.size() != 10 || t[4] != '-' || t[7] != '-') return std::nullopt;
  // twoDigits does no checking of its own, so each digit position is tested before it runs.
  for (std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9}) {
    if (!texts::isAsciiDigit(t[i])) return std::nullopt;
  }
  CalendarDate d;
  d.year = twoDigits(t[0], t[1]) * 100 + twoDigits(t[2], t[3]);
  d.month = twoDigits(t[5], t[6]);
  d.day = twoDigits(t[8], t[9]);
  // Has to come before the day check, because daysInMonth would read outside its table for month 0
  // or 13.
  if (d.month < 1 || d.month > 12) return std::nullopt;
  if (d.day < 1 || d.day > daysInMonth(d.year, d.month)) return std::nullopt;
  return d;
}

// Holds years 0 to 9999, one character per digit; addDays checks that range before it calls this.
std::string toIsoDate(const CalendarDate& d) {
  std::string out(10, '0');
  const int y = d.year;
  out[0] = static_cast<char>('0' + (y / 1000) % 10);
  out[1] = static_cast<char>('0' + (y / 100) % 10);
  out[2] = static_cast<char>('0' + (y / 10) % 10);
  out[3] = static_cast<char>('0' + y % 10);
  out[4] = '-';
  out[5] = static_cast<char>('0' + d.month / 10);
  out[6] = static_cast<char>('0' + d.month % 10);
  out[7] = '-';
  out[8] = static_cast<char>('0' + d.day / 10);
  out[9] = static_cast<char>('0' + d.day % 10);
  return out;
}

// Howard Hinnant's days_from_civil / civil_from_days.
std::int64_t daysSinceEpoch(const CalendarDate& d) {
  // Years are counted from March, which puts the leap day last; January and February belong to the
  // year before.
  const std::int64_t y = d.year - (d.month <= 2 ? 1 : 0);
  const std::int64_t era = floorDiv(y, 400);
  const std::int64_t yoe = y - era * 400;
  const std::int64_t mp = (d.month + 9) % 12;
  // (153 * mp + 2) / 5 is the number of days before month mp, with March as 0: 31 for April, 61
  // for May.
  const std::int64_t doy = (153 * mp + 2) / 5 + d.day - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 400 years have 146097 days, and 719468 moves day 0 from 0000-03-01 to 1970-01-01. For
  // 1970-01-01 itself: era 4, yoe 369, doy 306, doe 135080, and 584388 + 135080 - 719468 = 0.
  return era * 146097 + doe - 719468;
}

CalendarDate dateFromDaysSinceEpoch(std::int64_t z) {
  z += 719468;
  const std::int64_t era = floorDiv(z, 146097);
  const std::int64_t doe = z - era * 146097;
  // Takes the leap days out before dividing by 365. The last term matters on the final day of an
  // era: 146096 - 100 + 4 - 1 = 145999 gives year 399, where 146000 would give 400.
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  const int year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
  return {year, month, day};
}

bool toDayNumber(std::string_view isoDate, DayNumber& out) {
  const auto date = parseIsoDate(isoDate);
  if (!date) return false;
  out = daysSinceEpoch(*date);
  return true;
}

std::string toIsoDate(DayNumber day) { return toIsoDate(dateFromDaysSinceEpoch(day)); }

namespace {
// 0 = Sunday ... 6 = Saturday; 1970-01-01 was a Thursday (4).
int weekdayOfDay(DayNumber day) { return static_cast<int>(day - floorDiv(day + 4, 7) * 7 + 4); }
}  // namespace

int isoWeekdayOf(DayNumber day) {
  const int w = weekdayOfDay(day);
  return w == 0 ? 7 : w;
}

DayNumber weekStartOf(DayNumber day, int weekStartsOn) {
  const int first = weekStartsOn == 0 ? 0 : 1;
  // Adding 7 keeps the remainder from going negative: a Sunday (0) in a Monday week goes back (0 -
  // 1 + 7) % 7 = 6 days.
  return day - (weekdayOfDay(day) - first + 7) % 7;
}

int weekdayOf(const CalendarDate& date) { return weekdayOfDay(daysSinceEpoch(date)); }

int isoWeekday(const CalendarDate& date) { return isoWeekdayOf(daysSinceEpoch(date)); }

// Week 0 starts on Monday 1969-12-29, which is day -3, hence the 3.
std::int64_t mondayWeek(std::int64_t days) { return floorDiv(days + 3, 7); }

CalendarDate weekStart(const CalendarDate& date, int weekStartsOn) {
  const std::int64_t back = (weekdayOf(date) - weekStartsOn + 7) % 7;
  return dateFromDaysSinceEpoch(daysSinceEpoch(date) - back);
}

CalendarDate addMonths(const CalendarDate& date, std::int64_t months, std::optional<int> day) {
  // Counts months from year 0: 2026-01-31 plus 1 is 24313, which splits into 2026 and February,
  // and the day is cut to 28.
  const std::int64_t index = static_cast<std::int64_t>(date.year) * 12 + (date.month - 1) + months;
  CalendarDate out;
  out.year = static_cast<int>(floorDiv(index, 12));
  out.month = static_cast<int>(index - static_cast<std::int64_t>(out.year) * 12) + 1;
  out.day = std::min(day.value_or(date.day), daysInMonth(out.year, out.month));
  return out;
}

void forEachDay(std::string_view from, std::string_view to, const std::function<void(const std::string&)>& visit) {
  const auto a = parseIsoDate(from);
  const auto b = parseIsoDate(to);
  if (!a || !b) return;
  for (std::int64_t d = daysSinceEpoch(*a), end = daysSinceEpoch(*b); d <= end; ++d)
    visit(toIsoDate(dateFromDaysSinceEpoch(d)));
}

std::string addDays(std::string_view isoDate, std::int64_t n) {
  const auto date = parseIsoDate(isoDate);
  if (!date) return std::string(isoDate);
  const auto result = dateFromDaysSinceEpoch(daysSinceEpoch(*date) + n);
  // The text form has four year digits; outside them keep the input.
  if (result.year < 0 || result.year > 9999) return std::string(isoDate);
  return toIsoDate(result);
}

std::optional<std::int64_t> daysBetween(std::string_view from, std::string_view to) {
  const auto a = parseIsoDate(from);
  const auto b = parseIsoDate(to);
  if (!a || !b) return std::nullopt;
  return daysSinceEpoch(*b) - daysSinceEpoch(*a);
}

std::string_view englishMonthShort(int month) {
  static constexpr std::array<std::string_view, 12> kNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  // Month 13 wraps to "Jan"; the month must be at least 1, since 0 would give a negative index.
  return kNames[static_cast<std::size_t>((month - 1) % 12)];
}

std::string_view englishMonth(int month) {
  static constexpr std::array<std::string_view, 12> kNames{"January",   "February", "March",    "April",
                                                           "May",       "June",     "July",     "August",
                                                           "September", "October",  "November", "December"};
  return kNames[static_cast<std::size_t>((month - 1) % 12)];
}

std::string_view englishWeekday(int weekday) {
  static constexpr std::array<std::string_view, 7> kNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                          "Thursday", "Friday", "Saturday"};
  // 7 wraps to "Sunday", so ISO weekday numbers work here too.
  return kNames[static_cast<std::size_t>(weekday % 7)];
}

std::string_view shortDayName(int isoWeekday) {
  static constexpr std::array<std::string_view, 8> kNames{"", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
  return isoWeekday >= 1 && isoWeekday <= 7 ? kNames[static_cast<std::size_t>(isoWeekday)] : "";
}

}  // namespace quorbit
