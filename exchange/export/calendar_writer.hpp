#pragma once
// Writing an iCalendar file (RFC 5545): events with their recurrence and
// alarms, text values escaped, long lines folded by UTF-8 bytes. A title
// from a synced or imported record can never start a property line of its
// own: every line break in it is escaped and other control characters are
// dropped.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorbit::exports {

struct CalendarEvent {
  std::string uid;  // without the host part
  // All-day on `date` (`yyyy-MM-dd`), or from `start` to `end`, both
  // `yyyyMMdd'T'HHmmss'Z'`.
  std::string date;
  std::optional<std::string> start, end;
  std::string summary;
  bool transparent = false;
  std::string description;  // none when empty
  std::string rrule;        // the value, none when empty
  std::vector<std::string> categories;
  std::vector<std::string> alarms;  // each alarm's TRIGGER value; its text is the summary
  std::string alarmText;            // the alarms' description (the title)
};

// "\" ";" "," escaped, each line break (CR LF, LF or a lone CR) as "\n",
// other control characters dropped.
std::string escapeCalendarText(std::string_view text);
// Lines over 75 bytes folded: 75 bytes, then pieces of at most 74 after CR LF
// and a space, never inside a character. Each folded line ends in CR LF.
std::string foldCalendarLine(std::string_view line);
// `yyyyMMdd'T'HHmmss'Z'` of an instant.
std::string calendarStamp(std::int64_t msSinceEpoch);
// `yyyymmdd` of `yyyy-MM-dd`.
std::string calendarDate(std::string_view isoDate);

// The whole file; `stamp` is the DTSTAMP of every event (the export time).
std::string writeCalendar(const std::vector<CalendarEvent>& events, std::string_view stamp);

}  // namespace quorbit::exports
