/*
 * Gathers the events of the calendar file from the modules that supply them. Each module adds a
 * function under a source key; the key's position in the table decides the order of the events,
 * and its switch decides whether the function runs at all. Modules with plain dates go through
 * addReminders, which turns each reminder into an event with an alarm.
 */
#include "exchange/export/calendar_sources.hpp"

#include <stdexcept>

namespace quorbit::exports {
namespace {

struct CalendarSourceName {
  std::string_view key, switchKey;
};
// Moving a row moves its events in the result, since add stores each source under its index here.
// Three sources share the home switch.
constexpr std::array<CalendarSourceName, 8> kCalendarSources = {{
    {"tasks", "tasks"},
    {"bills", "bills"},
    {"deadlines", "deadlines"},
    {"vehicleReminders", "vehicles"},
    {"homeMaintenance", "home"},
    {"homeContracts", "home"},
    {"vaultItems", "home"},
    {"trips", "trips"},
}};

std::size_t calendarSourcePosition(std::string_view key) {
  for (std::size_t i = 0; i < kCalendarSources.size(); ++i)
    if (kCalendarSources[i].key == key) return i;
  throw std::logic_error("Not a calendar source: " + std::string(key));
}

}  // namespace

const std::array<CalendarSwitch, 6>& calendarSwitches() {
  static const std::array<CalendarSwitch, 6> switches = {{
      {"tasks", "Open tasks with a due date", "", ""},
      {"bills", "Bills and subscriptions", "", ""},
      {"deadlines", "Deadlines, with their reminders", "", ""},
      {"vehicles", "Vehicle reminders", "APK, service, tyres and insurance, with an alert a week before.", ""},
      {"home", "Home and Vault", "Maintenance jobs, last days to cancel contracts, and document expiry dates.",
       "Home and Vault dates"},
      {"trips", "Trips and bookings", "Each trip's start and every flight, stay and activity.", ""},
  }};
  return switches;
}

CalendarEvent reminderEvent(const CalendarReminder& reminder) {
  CalendarEvent event;
  event.uid = reminder.uid;
  event.date = reminder.date;
  event.summary = reminder.title;
  event.transparent = true;
  event.description = reminder.notes;
  // 12 months gives FREQ=MONTHLY;INTERVAL=12, a yearly repeat; 0 leaves the rule unset, so the
  // event happens once.
  if (reminder.repeatMonths > 0) event.rrule = "FREQ=MONTHLY;INTERVAL=" + std::to_string(reminder.repeatMonths);
  // Seven days before the start: a reminder for 2026-05-01 alerts on 2026-04-24.
  event.alarms = {"-P7D"};
  event.alarmText = reminder.title;
  return event;
}

void CalendarSources::add(std::string_view source, CalendarEvents events) {
  const std::size_t position = calendarSourcePosition(source);
  if (sources_.contains(position)) throw std::logic_error("Calendar source added twice: " + std::string(source));
  sources_.emplace(position, std::move(events));
}

void CalendarSources::addReminders(std::string_view source,
                                   std::function<std::vector<CalendarReminder>(const CalendarInput&)> reminders) {
  // The wrapped function is moved into the closure because it runs later, on every call of
  // events() with the source's switch on.
  add(source, [reminders = std::move(reminders)](const CalendarInput& input) {
    std::vector<CalendarEvent> events;
    for (const CalendarReminder& reminder : reminders(input)) events.push_back(reminderEvent(reminder));
    return events;
  });
}

std::vector<CalendarEvent> CalendarSources::events(const std::set<std::string, std::less<>>& switchesOn,
                                                   const CalendarInput& input) const {
  std::vector<CalendarEvent> out;
  // The map is sorted by table position, so the order in which modules joined does not show. With
  // only home on, positions 4, 5 and 6 run.
  for (const auto& [position, events] : sources_) {
    if (!switchesOn.contains(kCalendarSources[position].switchKey)) continue;
    for (CalendarEvent& event : events(input)) out.push_back(std::move(event));
  }
  return out;
}

std::string calendarFileName(std::string_view today) {
  std::string name = "quorbit-calendar-";
  name += today;
  return name + ".ics";
}

}  // namespace quorbit::exports
