/*
 * Turns tasks, bills and deadlines into calendar events and registers one source for each. A
 * source reads its records through their schema, passes them to the matching event function and
 * drops those that yield nothing, such as completed tasks. The event functions check the due date
 * first, and the rule helpers build on that check. Repeats are written as iCalendar recurrence
 * rules, with an extra part for some series anchored on the 31st.
 */
#include "exchange/export/landed_calendar_sources.hpp"

#include <algorithm>

#include "money/bills/bill_schedule.hpp"
#include "planning/deadlines/lead_days.hpp"

namespace quorbit::exports {
namespace {

constexpr std::int64_t kTaskEventMs = 30 * 60000;

// Changes ASCII letters only, whatever the locale, which suits the fixed keywords of a recurrence
// rule.
std::string calendarUpper(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

// An unreadable date gives 0, which can never equal the anchor day 31 that callers test for.
int calendarDayOfMonth(std::string_view isoDate) {
  const auto date = parseIsoDate(isoDate);
  return date ? date->day : 0;
}

// Minutes since midnight of `HH:mm`.
std::optional<int> minutesOfDueTime(std::string_view time) {
  // -100 marks a non-digit. The other digit can add at most 90, so one bad character always leaves
  // the sum negative and the range check rejects it: "1x:30" gives 10 - 100 = -90 hours.
  const auto digit = [&time](std::size_t i) { return time[i] >= '0' && time[i] <= '9' ? time[i] - '0' : -100; };
  // Must come before the digit calls, which index up to position 4 without a check of their own.
  if (time.size() != 5 || time[2] != ':') return std::nullopt;
  const int hours = digit(0) * 10 + digit(1);
  const int minutes = digit(3) * 10 + digit(4);
  if (hours < 0 || hours > 23 || minutes < 0 || minutes > 59) return std::nullopt;
  // "08:30" gives 8 * 60 + 30 = 510.
  return hours * 60 + minutes;
}

// Month-based rules anchored on the 31st fall on each month's last day; a
// yearly one names its month, or it would mean the last day of every month.
void lastDayOfMonth(std::string& rule, std::string_view freq, std::int64_t anchorDay, std::string_view date) {
  // A plain monthly rule that starts on the 31st skips months without that day, such as April;
  // BYMONTHDAY=-1 means the last day instead. For a yearly series due 2025-01-31 the result is
  // ";BYMONTHDAY=-1;BYMONTH=1".
  if (anchorDay != 31 || (freq != "monthly" && freq != "yearly")) return;
  rule += ";BYMONTHDAY=-1";
  if (freq == "yearly") {
    const auto due = parseIsoDate(date);
    if (due) rule += ";BYMONTH=" + std::to_string(due->month);
  }
}

// A repeating task must have a due date, which is read here unchecked; taskEvent makes sure of it.
// The timed flag must say whether the event has a start time, since iCalendar wants UNTIL in the
// same form as the start, date or date-time.
std::string taskRule(const tasks::Task& task, const Zone& zone, bool timed) {
  if (!task.recurrence) return {};
  const tasks::Recurrence& r = *task.recurrence;
  std::string rule = "FREQ=" + calendarUpper(r.freq) + ";INTERVAL=" + std::to_string(r.interval);
  if (r.freq == "weekly" && !r.weekdays.empty()) {
    static constexpr std::string_view kDays[] = {"MO", "TU", "WE", "TH", "FR", "SA", "SU"};
    std::string days;
    // Days run from 1 for Monday to 7 for Sunday, so {1, 3} gives ";BYDAY=MO,WE". Numbers outside
    // that range are skipped before they index the table, and if none is left the part is omitted.
    for (int day : r.weekdays) {
      if (day < 1 || day > 7) continue;
      if (!days.empty()) days += ',';
      days += kDays[day - 1];
    }
    if (!days.empty()) rule += ";BYDAY=" + days;
  }
  // The stored anchor day wins over the due date's day: a series anchored on the 31st and now due
  // on 30 April still means the last day of the month.
  lastDayOfMonth(rule, r.freq, r.anchorDay.value_or(calendarDayOfMonth(*task.dueDate)), *task.dueDate);
  if (r.end.type == "onDate" && parseIsoDate(r.end.date)) {
    // A timed series ends with the last second of its end date in the user's zone.
    rule += ";UNTIL=";
    // Going back one second from the next midnight also holds on days of 23 or 25 hours, when the
    // clock changes.
    rule += timed ? calendarStamp(zone.instantOf(*parseIsoDate(addDays(r.end.date, 1)), 0) - 1000)
                  : calendarDate(r.end.date);
  } else if (r.end.type == "afterCount") {
    // The exported series starts at the current occurrence, so only the remaining ones are
    // counted: an end after 10 at occurrence 4 gives 10 - 4 + 1 = 7. The minimum of 1 keeps the
    // value valid, as COUNT must be positive.
    rule += ";COUNT=" + std::to_string(std::max<std::int64_t>(1, r.end.count - task.occurrence + 1));
  }
  return rule;
}

// A frequency that matches none of the cases, such as "once", leaves the rule empty and the event
// single. Without INTERVAL the interval is 1.
std::string billRule(const bills::Bill& bill) {
  const std::string& f = bill.frequency;
  std::string rule;
  if (f == "weekly") rule = "FREQ=WEEKLY";
  if (f == "biweekly") rule = "FREQ=WEEKLY;INTERVAL=2";
  if (f == "monthly") rule = "FREQ=MONTHLY";
  if (f == "bimonthly") rule = "FREQ=MONTHLY;INTERVAL=2";
  if (f == "quarterly") rule = "FREQ=MONTHLY;INTERVAL=3";
  if (f == "halfyearly") rule = "FREQ=MONTHLY;INTERVAL=6";
  if (f == "yearly") rule = "FREQ=YEARLY";
  if (f == "custom") {
    // "day" needs its own case because adding LY would give "DAYLY"; "week" becomes "WEEKLY" by
    // the general route.
    const std::string unit = bill.customUnit == "day" ? "DAILY" : calendarUpper(bill.customUnit) + "LY";
    rule = "FREQ=" + unit + ";INTERVAL=" + std::to_string(bill.customInterval);
  }
  // Only a plain monthly bill: its other rules keep the day they are given.
  const std::int64_t anchor = bill.anchorDay.value_or(bills::anchorDayFor(bill).value_or(0));
  if (f == "monthly" && anchor == 31) rule += ";BYMONTHDAY=-1";
  return rule;
}

// Also true for an empty text, where the search finds nothing either.
bool calendarBlank(std::string_view text) { return text.find_first_not_of(" \t\r\n") == std::string_view::npos; }

}  // namespace

// The uid is made from the record's id, so it stays the same from one export to the next, and the
// prefix keeps it apart from bills and deadlines.
std::optional<CalendarEvent> taskEvent(const tasks::Task& task, const Zone& zone) {
  if (task.completed || !task.dueDate || !parseIsoDate(*task.dueDate)) return std::nullopt;
  CalendarEvent event;
  event.uid = "task-" + task.id;
  event.date = *task.dueDate;
  // A missing or unreadable due time leaves start and end unset, and the event keeps only its
  // date.
  const auto minute = task.dueTime ? minutesOfDueTime(*task.dueTime) : std::nullopt;
  if (minute) {
    const std::int64_t start = zone.instantOf(*parseIsoDate(*task.dueDate), *minute);
    event.start = calendarStamp(start);
    event.end = calendarStamp(start + kTaskEventMs);
  }
  event.summary = task.title;
  if (!calendarBlank(task.notes)) event.description = task.notes;
  event.rrule = taskRule(task, zone, minute.has_value());
  event.categories = task.tags;
  return event;
}

std::optional<CalendarEvent> billEvent(const bills::Bill& bill, const Formatter& formatter) {
  // The paid flag counts only for a one-off bill; a repeating one stays in the calendar at its
  // next due date.
  if (!bill.active || (bill.frequency == "once" && bill.paid) || !parseIsoDate(bill.nextDueDate)) return std::nullopt;
  CalendarEvent event;
  event.uid = "bill-" + bill.id;
  event.date = bill.nextDueDate;
  event.summary = bill.name + " · " + formatter.formatMoney(bill.amountCents);
  event.transparent = true;
  std::vector<std::string> lines;
  if (!calendarBlank(bill.paymentMethod)) lines.push_back(bill.paymentMethod);
  if (!calendarBlank(bill.notes)) lines.push_back(bill.notes);
  // The line break goes in only between two lines, so a bill with just a payment method or just
  // notes has no stray break.
  for (const std::string& line : lines) {
    if (!event.description.empty()) event.description += '\n';
    event.description += line;
  }
  event.rrule = billRule(bill);
  return event;
}

std::optional<CalendarEvent> deadlineEvent(const deadlines::Deadline& deadline) {
  if (deadline.done || !parseIsoDate(deadline.date)) return std::nullopt;
  CalendarEvent event;
  event.uid = "deadline-" + deadline.id;
  event.date = deadline.date;
  event.summary = deadline.title;
  event.transparent = true;
  if (!calendarBlank(deadline.notes)) event.description = deadline.notes;
  const std::string& unit = deadline.repeatUnit;
  // Another unit, or none, leaves the rule empty and gives a single event.
  if (unit == "week" || unit == "month" || unit == "year") {
    const std::string freq = unit == "week" ? "WEEKLY" : unit == "month" ? "MONTHLY" : "YEARLY";
    event.rrule = "FREQ=" + freq + ";INTERVAL=" + std::to_string(deadline.repeatInterval);
    // Only the monthly unit gets the last-day part: weeks have no day of the month, and a yearly
    // date on the 31st falls in a month that has that day every year.
    if (unit == "month" && deadline.anchorDay.value_or(calendarDayOfMonth(deadline.date)) == 31)
      event.rrule += ";BYMONTHDAY=-1";
  }
  for (int days : deadline.reminderDays) event.alarms.push_back(deadlines::alarmOffset(days));
  event.alarmText = deadline.title;
  return event;
}

// Whether a record belongs in the calendar is decided in the event functions; the sources only
// collect what comes back, in the order in which the records are read.
void addLandedCalendarSources(CalendarSources& calendar) {
  calendar.add("tasks", [](const CalendarInput& input) {
    std::vector<CalendarEvent> events;
    for (const tasks::Task& task : input.records.typed("tasks", tasks::taskSchema()))
      if (auto event = taskEvent(task, input.formatter.zone())) events.push_back(std::move(*event));
    return events;
  });
  calendar.add("bills", [](const CalendarInput& input) {
    std::vector<CalendarEvent> events;
    for (const bills::Bill& bill : input.records.typed("bills", bills::billSchema()))
      if (auto event = billEvent(bill, input.formatter)) events.push_back(std::move(*event));
    return events;
  });
  calendar.add("deadlines", [](const CalendarInput& input) {
    std::vector<CalendarEvent> events;
    for (const deadlines::Deadline& deadline : input.records.typed("deadlines", deadlines::deadlineSchema()))
      if (auto event = deadlineEvent(deadline)) events.push_back(std::move(*event));
    return events;
  });
}

}  // namespace quorbit::exports
