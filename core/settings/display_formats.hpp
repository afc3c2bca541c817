#pragma once
// The date and time display formats a user can choose, and the pure
// functions that apply them. English month names in every format.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/dates/calendar_date.hpp"

namespace quorbit {

enum class DateFormat { dayMonthYearDash, dayMonthYearSlash, monthDayYearSlash, yearMonthDay, dayMonthNameYear };
enum class TimeFormat { h24, h12 };

// In the order the settings screen offers them.
inline constexpr std::array<DateFormat, 5> kDateFormats{DateFormat::dayMonthYearDash, DateFormat::dayMonthYearSlash,
                                                        DateFormat::monthDayYearSlash, DateFormat::yearMonthDay,
                                                        DateFormat::dayMonthNameYear};

// The stored name: "dd-MM-yyyy", "dd/MM/yyyy", "MM/dd/yyyy", "yyyy-MM-dd", "d MMM yyyy".
std::string_view dateFormatName(DateFormat format);
std::optional<DateFormat> dateFormatFromName(std::string_view name);

// "24h" / "12h".
std::string_view timeFormatName(TimeFormat format);
std::optional<TimeFormat> timeFormatFromName(std::string_view name);

std::string formatCalendarDate(const CalendarDate& date, DateFormat format);

// A `yyyy-MM-dd` text in the format; an unparsable text comes back unchanged.
std::string formatIsoDate(std::string_view isoDate, DateFormat format);

// "Today", "Tomorrow", "Yesterday", the English weekday for 2 to 6 days
// ahead, otherwise the date in the format.
std::string relativeDayOf(const CalendarDate& date, const CalendarDate& today, DateFormat format);

// An `HH:mm` text: unchanged in 24h; in 12h "9:30 AM", "12:05 AM". An
// unparsable text comes back unchanged.
std::string formatTimeOfDay(std::string_view hhmm, TimeFormat format);

}  // namespace quorbit
