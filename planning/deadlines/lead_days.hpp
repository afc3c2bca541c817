#pragma once
// Reminder lead days: how many days before a due date the user wants to be
// reminded (0 = on the day). Shared with the calendar export.
#include <string>
#include <vector>

namespace quorbit::deadlines {

// Whole numbers from 0 to 365 only, no repeats, largest first, at most eight
// (the eight largest).
std::vector<int> normalizeLeadDays(const std::vector<double>& values);

// "On the day", "1 day before", "2 weeks before" (multiples of 7 below 60),
// "63 days before".
std::string leadDayLabel(int days);
// "No reminder", or each value largest first, joined by ", ".
std::string leadDaysLabel(const std::vector<int>& days);

// The display alarm of one lead day on an all-day event, as an iCalendar
// duration from the start of the day: 09:00 that many days before.
std::string alarmOffset(int days);

}  // namespace quorbit::deadlines
