#pragma once
// The calendar events of tasks, bills and deadlines (the modules that came
// before the calendar registry), each a pure function of its record.
#include <optional>

#include "exchange/export/calendar_sources.hpp"
#include "money/bills/bill.hpp"
#include "planning/deadlines/deadline.hpp"
#include "planning/tasks/task.hpp"

namespace quorbit::exports {

// An open task with a due date; all-day, or at its due time in the zone
// (written in UTC) for 30 minutes.
std::optional<CalendarEvent> taskEvent(const tasks::Task& task, const Zone& zone);
// An active bill, except a paid one-off: all-day at its next due date.
std::optional<CalendarEvent> billEvent(const bills::Bill& bill, const Formatter& formatter);
// A deadline not done, with one alarm per reminder day.
std::optional<CalendarEvent> deadlineEvent(const deadlines::Deadline& deadline);

void addLandedCalendarSources(CalendarSources& calendar);

}  // namespace quorbit::exports
