/*
 * Reads ISO date-times by position and converts between them and milliseconds since 1970. One
 * parser does the shape and range checks; the shape test only asks whether it succeeded, while the
 * instant reader also demands an offset and subtracts it. The writer goes the other way and
 * produces a single fixed form in UTC.
 */
#include "core/settings/instant.hpp"

#include "core/dates/calendar_date.hpp"
#include "core/text/ascii.hpp"

namespace quorbit {
namespace {

constexpr std::int64_t kMsPerDay = 86400000;

bool digitsAt(std::string_view t, std::size_t pos, std::size_t count) {
  if (pos + count > t.size()) return false;
  for (std::size_t i = pos; i < pos + count; ++i) {
    if (!texts::isAsciiDigit(t[i])) return false;
  }
  return true;
}

// Does no checking of its own; call digitsAt for the same position first.
int twoDigitsAt(std::string_view t, std::size_t pos) { return (t[pos] - '0') * 10 + (t[pos + 1] - '0'); }

struct DateTimeParts {
  CalendarDate date;
  int hour = 0, minute = 0, second = 0, millisecond = 0;
  // Tells "Z" or "+00:00" from a wall time, which also leaves offsetMinutes at 0.
  bool hasOffset = false;
  int offsetMinutes = 0;  // east of UTC
};

std::optional<DateTimeParts> parseParts(std::string_view t) {
  DateTimeParts p;
  // Sixteen characters cover `yyyy-MM-ddTHH:mm`, so the fixed indexes below stay inside the text.
  if (t.size() < 16) return std::nullopt;
  const auto date = parseIsoDate(t.substr(0, 10));
  if (!date || (t[10] != 'T' && t[10] != 't')) return std::nullopt;
  p.date = *date;
  if (!digitsAt(t, 11, 2) || t[13] != ':' || !digitsAt(t, 14, 2)) return std::nullopt;
  p.hour = twoDigitsAt(t, 11);
  p.minute = twoDigitsAt(t, 14);
  if (p.hour > 23 || p.minute > 59) return std::nullopt;
  std::size_t pos = 16;
  if (pos < t.size() && t[pos] == ':') {
    if (!digitsAt(t, pos + 1, 2)) return std::nullopt;
    p.second = twoDigitsAt(t, pos + 1);
    if (p.second > 59) return std::nullopt;
    pos += 3;
    if (pos < t.size() && t[pos] == '.') {
      const std::size_t start = ++pos;
      // The scale runs 100, 10, 1 and then 0: ".1" gives 100, and ".123456" gives 100 + 20 + 3
      // with the rest adding nothing.
      int scale = 100;
      while (pos < t.size() && texts::isAsciiDigit(t[pos])) {
        p.millisecond += (t[pos] - '0') * scale;  // digits beyond milliseconds are dropped
        scale /= 10;
        ++pos;
      }
      if (pos == start) return std::nullopt;
    }
  }
  if (pos == t.size()) return p;
  if ((t[pos] == 'Z' || t[pos] == 'z') && pos + 1 == t.size()) {
    p.hasOffset = true;
    return p;
  }
  // Exactly six characters must remain, which refuses "+1:00" and trailing text. The size test
  // comes before t[pos + 3] is read.
  if ((t[pos] != '+' && t[pos] != '-') || t.size() != pos + 6 || !digitsAt(t, pos + 1, 2) || t[pos + 3] != ':' ||
      !digitsAt(t, pos + 4, 2)) {
    return std::nullopt;
  }
  const int hours = twoDigitsAt(t, pos + 1);
  const int minutes = twoDigitsAt(t, pos + 4);
  if (hours > 23 || minutes > 59) return std::nullopt;
  p.hasOffset = true;
  p.offsetMinutes = (t[pos] == '-' ? -1 : 1) * (hours * 60 + minutes);
  return p;
}

void appendDigits(std::string& out, std::int64_t n, int width) {
  std::string digits = std::to_string(n);
  if (static_cast<int>(digits.size()) < width) out.append(static_cast<std::size_t>(width) - digits.size(), '0');
  out += digits;
}

}  // namespace

bool isIsoDateTime(std::string_view text) { return parseParts(text).has_value(); }

std::optional<std::int64_t> parseIsoInstant(std::string_view text) {
  const auto p = parseParts(text);
  if (!p || !p->hasOffset) return std::nullopt;
  // The wall time is first counted as if it were UTC. For 01:00+01:00 on 1 January 1970 that is
  // 3600000, and taking off 60 minutes gives 0.
  const std::int64_t localMs =
      daysSinceEpoch(p->date) * kMsPerDay + ((p->hour * 60LL + p->minute) * 60 + p->second) * 1000 + p->millisecond;
  return localMs - p->offsetMinutes * 60000LL;
}

std::string isoInstant(std::int64_t ms) {
  std::int64_t days = ms / kMsPerDay;
  std::int64_t rest = ms % kMsPerDay;
  // Division rounds toward zero, so times before 1970 leave a negative rest. For -1, day 0 and
  // rest -1 become day -1 and 86399999, which is 23:59:59.999.
  if (rest < 0) {
    rest += kMsPerDay;
    --days;
  }
  std::string out = toIsoDate(dateFromDaysSinceEpoch(days));
  out.push_back('T');
  appendDigits(out, rest / 3600000, 2);
  out.push_back(':');
  appendDigits(out, rest / 60000 % 60, 2);
  out.push_back(':');
  appendDigits(out, rest / 1000 % 60, 2);
  out.push_back('.');
  appendDigits(out, rest % 1000, 3);
  out.push_back('Z');
  return out;
}

}  // namespace quorbit
