/*
 * Reads and writes duration texts and works out timer, year and target minutes, rounding in whole
 * numbers without floating point. parseDuration cleans the text and tries three patterns in turn,
 * each of which must use up the whole text through Scan. A running timer is rounded down while it
 * is shown and up when it is stopped; yearHours uses the shown value, so its sums include the run
 * so far.
 */
#include "money/business/time_rules.hpp"

#include <algorithm>
#include <cctype>

#include "core/dates/calendar_date.hpp"
#include "core/settings/instant.hpp"
#include "core/text/unicode.hpp"

namespace quorbit::business {
namespace {

constexpr std::int64_t kMinuteMs = 60000;

// A scanner over the cleaned text: digits in a counted run, and literals.
struct Scan {
  // A view, not a copy: the text must outlive the scan.
  std::string_view text;
  std::size_t at = 0;
  bool done() const { return at == text.size(); }
  // min..max digits; nothing (and no move) when fewer are there.
  std::optional<std::int64_t> digits(std::size_t min, std::size_t max) {
    // Takes as many digits as allowed and leaves the rest, so "1234" with a maximum of 3 stops
    // before the 4 and the caller's next check fails. The maximums used here are at most 4, which
    // keeps value far from overflow.
    std::size_t end = at;
    while (end < text.size() && end - at < max && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
    if (end - at < min) return std::nullopt;
    std::int64_t value = 0;
    for (std::size_t i = at; i < end; ++i) value = value * 10 + (text[i] - '0');
    at = end;
    return value;
  }
  // Moves only on a match, so callers can try one word after another from the same place.
  bool literal(std::string_view word) {
    if (text.substr(at, word.size()) != word) return false;
    at += word.size();
    return true;
  }
};

std::optional<std::int64_t> withColon(std::string_view text) {
  Scan s{text};
  const auto hours = s.digits(1, 3);
  if (!hours || !s.literal(":")) return std::nullopt;
  const auto minutes = s.digits(2, 2);
  // Exactly two minute digits up to 59 and nothing after them: "1:5", "1:60" and "1:30h" all give
  // nothing.
  if (!minutes || !s.done() || *minutes > 59) return std::nullopt;
  return *hours * 60 + *minutes;
}

// Either part may be missing but not both, and hours come first. For "90m" the digits are read, no
// "h" follows, and the scan goes back to the start to read them as minutes. Minutes may pass 59:
// "1h90m" is 150.
std::optional<std::int64_t> withUnits(std::string_view text) {
  Scan s{text};
  std::optional<std::int64_t> hours, minutes;
  const std::size_t start = s.at;
  if (auto h = s.digits(1, 3); h && s.literal("h"))
    hours = h;
  else
    s.at = start;
  const std::size_t afterHours = s.at;
  // "min" is tried before "m"; the other way round "45min" would match "m" and leave "in" behind.
  if (auto m = s.digits(1, 4); m && (s.literal("min") || s.literal("m")))
    minutes = m;
  else
    s.at = afterHours;
  // Refuses "1h30": the 30 has no unit, so the scan went back and text remains.
  if ((!hours && !minutes) || !s.done()) return std::nullopt;
  return hours.value_or(0) * 60 + minutes.value_or(0);
}

std::optional<std::int64_t> decimalHours(std::string_view text) {
  Scan s{text};
  const auto whole = s.digits(1, 3);
  if (!whole) return std::nullopt;
  std::int64_t hundredths = 0;
  if (s.literal(".") || s.literal(",")) {
    const std::size_t from = s.at;
    const auto fraction = s.digits(1, 2);
    if (!fraction) return std::nullopt;
    // One digit means tenths and two mean hundredths: "1,5" gives 50 and "1,05" gives 5. The
    // latter ends as (6000 + 300 + 50) / 100 = 63 minutes.
    hundredths = s.at - from == 1 ? *fraction * 10 : *fraction;
  }
  // The unit is optional, so the result is ignored; the next check refuses anything else.
  s.literal("u");
  if (!s.done()) return std::nullopt;
  // (whole + hundredths / 100) × 60, rounded half up, in integers.
  return (*whole * 6000 + hundredths * 60 + 50) / 100;
}

}  // namespace

std::string formatDuration(std::int64_t minutes) {
  const std::string sign = minutes < 0 ? "-" : "";
  // The sign is removed first because % keeps the sign of a negative number; -90 becomes "-1:30".
  const std::int64_t m = minutes < 0 ? -minutes : minutes;
  const std::int64_t rest = m % 60;
  return sign + std::to_string(m / 60) + ":" + (rest < 10 ? "0" : "") + std::to_string(rest);
}

std::optional<std::int64_t> parseDuration(std::string_view text) {
  const std::string cleaned = texts::lowerCase(texts::removeWhiteSpace(text));
  if (cleaned.empty()) return std::nullopt;
  if (auto m = withColon(cleaned)) return m;
  // A text with a colon that withColon refused is final and is not tried as another form.
  if (cleaned.find(':') != std::string::npos) return std::nullopt;
  if (auto m = withUnits(cleaned)) return m;
  return decimalHours(cleaned);
}

std::int64_t elapsedMinutes(const TimeEntry& entry, std::int64_t nowMs) {
  if (!entry.startedAt) return entry.minutes;
  const auto started = parseIsoInstant(*entry.startedAt);
  if (!started) return entry.minutes;
  // A clock before the start would give a negative run; the maximum with 0 keeps the stored
  // minutes.
  return entry.minutes + std::max<std::int64_t>(0, floorDiv(nowMs - *started, kMinuteMs));
}

std::int64_t stoppedMinutes(const TimeEntry& entry, std::int64_t nowMs) {
  if (!entry.startedAt) return entry.minutes;
  const auto started = parseIsoInstant(*entry.startedAt);
  const std::int64_t ran = started ? nowMs - *started : 0;
  // Negating twice turns rounding down into rounding up: 61000 ms gives floorDiv(-61000, 60000) =
  // -2, so 2 minutes. An unreadable start counts as a run of 0 and still adds the minimum of 1.
  const std::int64_t added = std::max<std::int64_t>(1, -floorDiv(-ran, kMinuteMs));
  return std::min(entry.minutes + added, kMaxEntryMinutes);
}

YearHours yearHours(std::span<const TimeEntry* const> entries, int year, std::int64_t nowMs) {
  YearHours out;
  for (const TimeEntry* entry : entries) {
    const auto date = parseIsoDate(entry->date);
    // Entries with an unreadable date are left out of all sums.
    if (!date || date->year != year) continue;
    const std::int64_t minutes = elapsedMinutes(*entry, nowMs);
    out.total += minutes;
    if (entry->billable) out.billable += minutes;
    // The whole entry goes to the month of its date, also when its timer ran on into the next
    // month.
    out.months[static_cast<std::size_t>(date->month - 1)] += minutes;
  }
  return out;
}

std::int64_t expectedMinutesToDate(std::int64_t targetHours, std::string_view today) {
  const auto date = parseIsoDate(today);
  if (!date || targetHours <= 0) return 0;
  const std::int64_t start = daysSinceEpoch({date->year, 1, 1});
  const std::int64_t yearDays = daysSinceEpoch({date->year + 1, 1, 1}) - start;
  // The + 1 counts today itself, so 1 January gives 1. Doubling both sides below adds the half
  // without fractions: for 1225 hours on that day, (147000 + 365) / 730 is 201.
  const std::int64_t passed = std::min(daysSinceEpoch(*date) + 1 - start, yearDays);
  // target × 60 × passed ÷ yearDays, rounded half up.
  return (2 * targetHours * 60 * passed + yearDays) / (2 * yearDays);
}

}  // namespace quorbit::business
