/*
 * Writes dates and times in the chosen display format and maps the formats to and from their
 * setting names. Text that can't be read as a date or time is returned unchanged, so callers get
 * something to show instead of an error. The formatting of parsed dates ends in
 * formatCalendarDate, which relativeDayOf also uses for days without a name.
 */
#include "core/settings/display_formats.hpp"

#include "core/text/ascii.hpp"

namespace quorbit {
namespace {

// Pads to two digits, so 5 becomes "05". Only the last two digits of n are written, and n must not
// be negative.
void appendTwoDigits(std::string& out, int n) {
  out.push_back(static_cast<char>('0' + (n / 10) % 10));
  out.push_back(static_cast<char>('0' + n % 10));
}

// Writes four digits in two halves, 2026 as "20" and "26", which suits years 0 to 9999.
void appendYear(std::string& out, int year) {
  appendTwoDigits(out, year / 100);
  appendTwoDigits(out, year % 100);
}

}  // namespace

std::string_view dateFormatName(DateFormat format) {
  // There is no default case, so compilers can warn when a new format lacks a name. The return
  // after the switch serves values outside the enum.
  switch (format) {
    case DateFormat::dayMonthYearDash: return "dd-MM-yyyy";
    case DateFormat::dayMonthYearSlash: return "dd/MM/yyyy";
    case DateFormat::monthDayYearSlash: return "MM/dd/yyyy";
    case DateFormat::yearMonthDay: return "yyyy-MM-dd";
    case DateFormat::dayMonthNameYear: return "d MMM yyyy";
  }
  return "dd-MM-yyyy";
}

std::optional<DateFormat> dateFormatFromName(std::string_view name) {
  // Searches through dateFormatName, so each name is spelled in one place. A new format must also
  // be in kDateFormats to be found here. The match is exact, including case.
  for (DateFormat f : kDateFormats) {
    if (dateFormatName(f) == name) return f;
  }
  return std::nullopt;
}

std::string_view timeFormatName(TimeFormat format) { return format == TimeFormat::h12 ? "12h" : "24h"; }

std::optional<TimeFormat> timeFormatFromName(std::string_view name) {
  if (name == "24h") return TimeFormat::h24;
  if (name == "12h") return TimeFormat::h12;
  return std::nullopt;
}

std::string formatCalendarDate(const CalendarDate& d, DateFormat format) {
  std::string out;
  // Room for the longest form, such as "16 Dec 2026" with 11 characters.
  out.reserve(11);
  switch (format) {
    case DateFormat::dayMonthYearDash:
    case DateFormat::dayMonthYearSlash: {
      const char sep = format == DateFormat::dayMonthYearDash ? '-' : '/';
      appendTwoDigits(out, d.day);
      out.push_back(sep);
      appendTwoDigits(out, d.month);
      out.push_back(sep);
      appendYear(out, d.year);
      break;
    }
    case DateFormat::monthDayYearSlash:
      appendTwoDigits(out, d.month);
      out.push_back('/');
      appendTwoDigits(out, d.day);
      out.push_back('/');
      appendYear(out, d.year);
      break;
    case DateFormat::yearMonthDay: return toIsoDate(d);
    case DateFormat::dayMonthNameYear:
      // This format doesn't pad the day: the 5th gives "5", the 16th gives "1" and then "6".
      if (d.day >= 10) out.push_back(static_cast<char>('0' + d.day / 10));
      out.push_back(static_cast<char>('0' + d.day % 10));
      out.push_back(' ');
      out += englishMonthShort(d.month);
      out.push_back(' ');
      appendYear(out, d.year);
      break;
  }
  return out;
}

std::string formatIsoDate(std::string_view isoDate, DateFormat format) {
  const auto date = parseIsoDate(isoDate);
  return date ? formatCalendarDate(*date, format) : std::string(isoDate);
}

std::string relativeDayOf(const CalendarDate& date, const CalendarDate& today, DateFormat format) {
  // Counts calendar days, so 31 December and 1 January are one apart.
  const std::int64_t days = daysSinceEpoch(date) - daysSinceEpoch(today);
  if (days == 0) return "Today";
  if (days == 1) return "Tomorrow";
  if (days == -1) return "Yesterday";
  // Stops at six because the seventh day has the same weekday name as today. Past days other than
  // yesterday get the full date.
  if (days >= 2 && days <= 6) return std::string(englishWeekday(weekdayOf(date)));
  return formatCalendarDate(date, format);
}

std::string formatTimeOfDay(std::string_view t, TimeFormat format) {
  // One or two hour digits, ":", two minute digits, within a day.
  const auto colon = t.find(':');
  // The length must be exactly colon + 3: "9:05" has its colon at 1 and four characters, while
  // "09:30:00" is returned as it came.
  if (colon == std::string_view::npos || colon == 0 || colon > 2 || t.size() != colon + 3) {
    return std::string(t);
  }
  for (std::size_t i = 0; i < t.size(); ++i) {
    // Must precede the arithmetic below, which takes every character but the colon for a digit.
    if (i != colon && !texts::isAsciiDigit(t[i])) return std::string(t);
  }
  const int hour = colon == 1 ? t[0] - '0' : (t[0] - '0') * 10 + (t[1] - '0');
  const int minute = (t[colon + 1] - '0') * 10 + (t[colon + 2] - '0');
  if (hour > 23 || minute > 59) return std::string(t);
  // The text is kept as given, so "9:05" isn't padded to "09:05".
  if (format == TimeFormat::h24) return std::string(t);

  // Midnight and noon both show as 12: "00:05" becomes "12:05 AM", "12:30" becomes "12:30 PM" and
  // "13:07" becomes "1:07 PM".
  const int hour12 = hour % 12 == 0 ? 12 : hour % 12;
  std::string out = std::to_string(hour12);
  out.push_back(':');
  appendTwoDigits(out, minute);
  out += hour < 12 ? " AM" : " PM";
  return out;
}

}  // namespace quorbit
