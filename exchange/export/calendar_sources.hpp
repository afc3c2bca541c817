#pragma once
// Where the calendar file's events come from: a fixed list of sources, each
// on one of the page's six switches, in the order the file lists them. A
// module adds its source with one call in its register function; one that
// only has dates to remember gives calendar reminders:
//
//   context.exports.calendar.addReminders("vehicleReminders", [store](const exports::CalendarInput&) {
//     return remindersOf(*store);   // {uid, title, date, notes, repeatMonths}
//   });
#include <array>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/settings/formatter.hpp"
#include "exchange/export/calendar_reminder.hpp"
#include "exchange/export/calendar_writer.hpp"
#include "exchange/export/record_source.hpp"

namespace quorbit::exports {

struct CalendarSwitch {
  std::string_view key, label, hint, accessibleName;
};
// "tasks", "bills", "deadlines", "vehicles", "home", "trips", in page order.
const std::array<CalendarSwitch, 6>& calendarSwitches();

CalendarEvent reminderEvent(const CalendarReminder& reminder);

struct CalendarInput {
  const RecordSource& records;
  const Formatter& formatter;  // the user's zone and money format
};
using CalendarEvents = std::function<std::vector<CalendarEvent>(const CalendarInput&)>;

class CalendarSources {
 public:
  // `source`: "tasks", "bills", "deadlines", "vehicleReminders",
  // "homeMaintenance", "homeContracts", "vaultItems" or "trips".
  void add(std::string_view source, CalendarEvents events);
  void addReminders(std::string_view source,
                    std::function<std::vector<CalendarReminder>(const CalendarInput&)> reminders);

  // The events of the sources whose switch is on, in the file's order.
  std::vector<CalendarEvent> events(const std::set<std::string, std::less<>>& switchesOn,
                                    const CalendarInput& input) const;

 private:
  std::map<std::size_t, CalendarEvents> sources_;  // by position in the file
};

// "quorbit-calendar-2026-03-10.ics"
std::string calendarFileName(std::string_view today);
inline constexpr std::string_view kCalendarMediaType = "text/calendar;charset=utf-8";

}  // namespace quorbit::exports
