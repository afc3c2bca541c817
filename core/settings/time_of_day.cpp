/*
 * Parses loosely typed times into a fixed five-character form. parseTimeOfDay strips blanks and
 * lowers the case, matchShape splits the text into hour, minute and suffix, and the range checks
 * and 12-hour conversion follow. matchShape checks only the form, so its numbers may still be out
 * of range.
 */
#include "core/settings/time_of_day.hpp"

#include "core/text/ascii.hpp"
#include "core/text/unicode.hpp"

namespace quorbit {
namespace {

// Callers pass one or two characters already checked as digits, so the sum cannot overflow.
int digitsValue(std::string_view digits) {
  int n = 0;
  for (char c : digits) n = n * 10 + (c - '0');
  return n;
}

std::string asciiLower(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

// The suffix is a view into the text given to matchShape, so that text must outlive this struct.
struct TimeParts {
  int hour = 0;
  int minute = 0;
  std::string_view suffix;  // "", "am" or "pm"
};

// The shape: hour of one or two digits, then optionally an optional ":" or
// "." with exactly two minute digits, then optionally "am" or "pm". The hour
// takes two digits when the rest still fits, else one (930 is 9:30).
std::optional<TimeParts> matchShape(std::string_view t) {
  TimeParts parts;
  if (t.size() >= 2 && (t.substr(t.size() - 2) == "am" || t.substr(t.size() - 2) == "pm")) {
    parts.suffix = t.substr(t.size() - 2);
    t.remove_suffix(2);
  }
  // For "930" the first pass takes 93 and leaves a single digit, so the second pass takes 9 and
  // leaves "30". The size test comes before t[0] because a lone "am" leaves nothing.
  for (std::size_t hourDigits : {2u, 1u}) {
    if (t.size() < hourDigits || !texts::isAsciiDigit(t[0]) || (hourDigits == 2 && !texts::isAsciiDigit(t[1])))
      continue;
    std::string_view rest = t.substr(hourDigits);
    if (rest.empty()) {
      parts.hour = digitsValue(t.substr(0, hourDigits));
      return parts;
    }
    // At most one separator is dropped, so "9::30" fails. "9:" fails too, because the bare-hour
    // case was tested before the separator was removed.
    if (rest[0] == ':' || rest[0] == '.') rest.remove_prefix(1);
    if (rest.size() == 2 && texts::isAsciiDigit(rest[0]) && texts::isAsciiDigit(rest[1])) {
      parts.hour = digitsValue(t.substr(0, hourDigits));
      parts.minute = digitsValue(rest);
      return parts;
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> parseTimeOfDay(std::string_view text) {
  const std::string t = asciiLower(texts::removeWhiteSpace(text));
  if (t.empty()) return std::nullopt;
  const auto parts = matchShape(t);
  if (!parts || parts->minute > 59) return std::nullopt;

  int hour = parts->hour;
  if (!parts->suffix.empty()) {
    // With a suffix only 1..12 is valid. 12am becomes 0, 12pm stays 12, and 9pm becomes 21.
    if (hour < 1 || hour > 12) return std::nullopt;
    if (parts->suffix == "am") {
      if (hour == 12) hour = 0;
    } else if (hour != 12) {
      hour += 12;
    }
  } else if (hour > 23) {
    return std::nullopt;
  }

  std::string out = "00:00";
  // Hour is at most 23 and minute at most 59 by now, so each part fills exactly two digits.
  out[0] = static_cast<char>('0' + hour / 10);
  out[1] = static_cast<char>('0' + hour % 10);
  out[3] = static_cast<char>('0' + parts->minute / 10);
  out[4] = static_cast<char>('0' + parts->minute % 10);
  return out;
}

}  // namespace quorbit
