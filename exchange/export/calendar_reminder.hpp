#pragma once
// A date a module wants in the calendar file: all-day, with an alarm a week
// before, repeating every `repeatMonths` months (0: once). Header-only, so a
// module's pure rules can produce it without linking the exports.
#include <string>

namespace quorbit::exports {

struct CalendarReminder {
  std::string uid;  // unique, without the host part
  std::string title;
  std::string date;  // yyyy-MM-dd
  std::string notes;
  int repeatMonths = 0;
  friend bool operator==(const CalendarReminder&, const CalendarReminder&) = default;
};

}  // namespace quorbit::exports
