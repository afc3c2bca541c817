#pragma once
// What the shared date field shows: its button text, quick choices and the
// month calendar. The front end renders these as they come.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/settings/formatter.hpp"

namespace quorbit {

// The first Monday after the date (a full week ahead when it is a Monday).
CalendarDate nextWeekFrom(const CalendarDate& today);

// "Tomorrow · 15-12-2026", or just the formatted date when the relative day
// is that same text; empty for an empty date.
std::string dateFieldText(const Formatter& formatter, std::string_view isoDate);

// {today, tomorrow, nextWeek} as `yyyy-MM-dd`.
nlohmann::json quickDates(const Formatter& formatter);

// The month of `yearMonth` (`yyyy-MM`; today's month when unreadable) as
// {month: "2026-12", title: "December 2026", previous, next, weekdays: ["Mon", ...],
//  weeks: [[{date, day, inMonth, today, label}, x7], ...]}, label being
// "Wednesday 16 December 2026", weeks starting on `weekStartsOn`.
nlohmann::json calendarMonth(const Formatter& formatter, std::string_view yearMonth);

}  // namespace quorbit
