/*
 * Turns events into the text of an iCalendar file. writeCalendar puts the header and footer round
 * the events and gives each one to writeEvent, which adds its properties in order through
 * CalendarLines, where a line is folded and gets its CR LF. Folding does not escape anything, so
 * free text has to pass escapeCalendarText or withoutControls before it reaches add.
 */
#include "exchange/export/calendar_writer.hpp"

#include "core/dates/calendar_date.hpp"
#include "core/settings/instant.hpp"

namespace quorbit::exports {
namespace {

// Control characters leave no trace, in any property.
std::string withoutControls(std::string_view text) {
  std::string out;
  // The cast matters where char is signed: bytes of 0x80 and up would be negative there, and
  // accented letters would be dropped.
  for (char c : text)
    if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) out += c;
  return out;
}

class CalendarLines {
 public:
  void add(std::string_view name, std::string_view value) {
    std::string line(name);
    line += ':';
    line += value;
    out_ += foldCalendarLine(line);
  }
  // Moves the text out, so it is called once, after the last line.
  std::string take() { return std::move(out_); }

 private:
  std::string out_;
};

void writeEvent(CalendarLines& lines, const CalendarEvent& event, std::string_view stamp) {
  lines.add("BEGIN", "VEVENT");
  lines.add("UID", withoutControls(event.uid) + "@quorbit");
  lines.add("DTSTAMP", stamp);
  // Takes both times or neither: with only one of them set, the event is written as all-day and
  // needs its date.
  if (event.start && event.end) {
    lines.add("DTSTART", *event.start);
    lines.add("DTEND", *event.end);
  } else {
    lines.add("DTSTART;VALUE=DATE", calendarDate(event.date));
    // DTEND is the first day after the event: one on 2026-12-31 ends on 20270101.
    lines.add("DTEND;VALUE=DATE", calendarDate(addDays(event.date, 1)));
  }
  lines.add("SUMMARY", escapeCalendarText(event.summary));
  if (event.transparent) lines.add("TRANSP", "TRANSPARENT");
  if (!event.description.empty()) lines.add("DESCRIPTION", escapeCalendarText(event.description));
  // Not escaped as text, because the semicolons and commas are the rule's own syntax.
  if (!event.rrule.empty()) lines.add("RRULE", withoutControls(event.rrule));
  if (!event.categories.empty()) {
    std::string categories;
    for (const std::string& category : event.categories) {
      if (!categories.empty()) categories += ',';
      // Escaped one by one, so that only the commas between categories stay bare.
      categories += escapeCalendarText(category);
    }
    lines.add("CATEGORIES", categories);
  }
  for (const std::string& trigger : event.alarms) {
    lines.add("BEGIN", "VALARM");
    lines.add("ACTION", "DISPLAY");
    lines.add("DESCRIPTION", escapeCalendarText(event.alarmText));
    lines.add("TRIGGER", withoutControls(trigger));
    lines.add("END", "VALARM");
  }
  lines.add("END", "VEVENT");
}

}  // namespace

std::string escapeCalendarText(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r') {
      // Skips the LF of a CR LF pair, which would otherwise give a second break.
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
      out += "\\n";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\\' || c == ';' || c == ',') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) {
      out += c;
    }
  }
  return out;
}

std::string foldCalendarLine(std::string_view line) {
  std::string out;
  std::size_t limit = 75;
  while (line.size() > limit) {
    // Byte 75, counted from 0, would open the next piece. If it is the second byte of a €, the cut
    // moves back to 74 and the whole character goes to the next line.
    std::size_t cut = limit;
    // Back to the start of a character: never between a lead byte and its continuation bytes.
    while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;
    out.append(line.substr(0, cut));
    out += "\r\n ";
    line.remove_prefix(cut);
    // The space in front takes one of the 75 bytes.
    limit = 74;
  }
  out.append(line);
  out += "\r\n";
  return out;
}

std::string calendarStamp(std::int64_t msSinceEpoch) {
  const std::string iso = isoInstant(msSinceEpoch);  // 2026-03-10T08:00:00.000Z
  // Hours, minutes and seconds stand at 11, 14 and 17 in the ISO text; the milliseconds are left
  // out.
  return calendarDate(iso.substr(0, 10)) + "T" + iso.substr(11, 2) + iso.substr(14, 2) + iso.substr(17, 2) + "Z";
}

std::string calendarDate(std::string_view isoDate) {
  std::string out;
  for (char c : isoDate.substr(0, 10))
    if (c != '-') out += c;
  return out;
}

std::string writeCalendar(const std::vector<CalendarEvent>& events, std::string_view stamp) {
  CalendarLines lines;
  lines.add("BEGIN", "VCALENDAR");
  lines.add("VERSION", "2.0");
  lines.add("PRODID", "-//Quorbit//Quorbit//EN");
  lines.add("CALSCALE", "GREGORIAN");
  lines.add("METHOD", "PUBLISH");
  lines.add("X-WR-CALNAME", "Quorbit");
  for (const CalendarEvent& event : events) writeEvent(lines, event, stamp);
  lines.add("END", "VCALENDAR");
  return lines.take();
}

}  // namespace quorbit::exports
