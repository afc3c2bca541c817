#include "planning/tasks/recurrence.hpp"

#include <algorithm>
#include <array>

#include "core/errors.hpp"
#include "core/settings/calendar_date.hpp"
#include "core/stores/text.hpp"

namespace quorbit::tasks {
namespace {

constexpr std::array<std::string_view, 4> kFreqs = {"daily", "weekly", "monthly", "yearly"};

std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
  std::int64_t q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}
// Weeks counted from Monday (1970-01-01 was a Thursday).
std::int64_t mondayWeek(std::int64_t days) { return floorDiv(days + 3, 7); }
int isoWeekday(const CalendarDate& date) {
  const int w = weekdayOf(date);
  return w == 0 ? 7 : w;
}

// The month `months` later on the anchor day (else the date's own day), limited to the month's length.
CalendarDate addMonths(const CalendarDate& date, std::int64_t months, std::optional<std::int64_t> anchor) {
  const std::int64_t index = static_cast<std::int64_t>(date.year) * 12 + (date.month - 1) + months;
  CalendarDate out;
  out.year = static_cast<int>(floorDiv(index, 12));
  out.month = static_cast<int>(index - static_cast<std::int64_t>(out.year) * 12) + 1;
  const int wanted = anchor ? static_cast<int>(*anchor) : date.day;
  out.day = std::min(wanted, daysInMonth(out.year, out.month));
  return out;
}

bool readInteger(const nlohmann::json& value, std::int64_t& out) {
  if (value.is_number_integer()) {
    out = value.get<std::int64_t>();
    return true;
  }
  if (value.is_number_float()) {
    const double d = value.get<double>();
    if (d != static_cast<double>(static_cast<std::int64_t>(d))) return false;
    out = static_cast<std::int64_t>(d);
    return true;
  }
  return false;
}

}  // namespace

Recurrence recurrenceFromJson(const nlohmann::json& value) {
  if (!value.is_object()) throw UserError("Choose how often the task repeats.", "recurrence");
  Recurrence rule;
  const auto freq = value.value("freq", nlohmann::json());
  if (!freq.is_string() || std::find(kFreqs.begin(), kFreqs.end(), freq.get<std::string>()) == kFreqs.end())
    throw UserError("Choose how often the task repeats.", "recurrence");
  rule.freq = freq.get<std::string>();
  if (!value.contains("interval") || !readInteger(value["interval"], rule.interval) || rule.interval < 1 ||
      rule.interval > 365)
    throw UserError("Repeat every 1 to 365 days, weeks, months or years.", "recurrence");
  if (auto days = value.find("weekdays"); days != value.end() && days->is_array()) {
    for (const auto& day : *days) {
      std::int64_t n = 0;
      if (readInteger(day, n) && n >= 1 && n <= 7 &&
          std::find(rule.weekdays.begin(), rule.weekdays.end(), static_cast<int>(n)) == rule.weekdays.end())
        rule.weekdays.push_back(static_cast<int>(n));
    }
    std::sort(rule.weekdays.begin(), rule.weekdays.end());
  }
  if (auto anchor = value.find("anchorDay"); anchor != value.end()) {
    std::int64_t n = 0;
    if (readInteger(*anchor, n) && n >= 1 && n <= 31) rule.anchorDay = n;
  }
  if (auto end = value.find("end"); end != value.end() && end->is_object()) {
    const std::string type = end->value("type", "never");
    if (type == "onDate") {
      const auto date = end->value("date", nlohmann::json());
      if (!date.is_string() || !stores::isIsoDate(date.get<std::string>()))
        throw UserError("Pick an end date.", "recurrence");
      rule.end = {"onDate", date.get<std::string>(), 0};
    } else if (type == "afterCount") {
      std::int64_t count = 0;
      if (!end->contains("count") || !readInteger((*end)["count"], count) || count < 1 || count > 999)
        throw UserError("Repeat 1 to 999 times.", "recurrence");
      rule.end = {"afterCount", "", count};
    }
  }
  return rule;
}

nlohmann::json toJson(const Recurrence& rule) {
  nlohmann::json out{{"freq", rule.freq}, {"interval", rule.interval}, {"weekdays", rule.weekdays}};
  if (rule.anchorDay) out["anchorDay"] = *rule.anchorDay;
  nlohmann::json end{{"type", rule.end.type}};
  if (rule.end.type == "onDate") end["date"] = rule.end.date;
  if (rule.end.type == "afterCount") end["count"] = rule.end.count;
  out["end"] = std::move(end);
  return out;
}

std::string nextDate(std::string_view text, const Recurrence& rule) {
  const auto parsed = parseIsoDate(text);
  if (!parsed) return std::string(text);
  const CalendarDate date = *parsed;
  const std::int64_t n = std::max<std::int64_t>(rule.interval, 1);
  const std::int64_t days = daysSinceEpoch(date);
  if (rule.freq == "daily") return toIsoDate(dateFromDaysSinceEpoch(days + n));
  if (rule.freq == "weekly") {
    if (!rule.weekdays.empty()) {
      const std::int64_t week = mondayWeek(days);
      for (std::int64_t step = 1; step <= 7 * n + 7; ++step) {
        const CalendarDate candidate = dateFromDaysSinceEpoch(days + step);
        const bool wantedDay =
            std::find(rule.weekdays.begin(), rule.weekdays.end(), isoWeekday(candidate)) != rule.weekdays.end();
        if (wantedDay && (mondayWeek(days + step) - week) % n == 0) return toIsoDate(candidate);
      }
    }
    return toIsoDate(dateFromDaysSinceEpoch(days + 7 * n));
  }
  if (rule.freq == "monthly") return toIsoDate(addMonths(date, n, rule.anchorDay));
  if (rule.freq == "yearly") return toIsoDate(addMonths(date, 12 * n, rule.anchorDay));
  return std::string(text);
}

std::optional<Occurrence> nextOccurrence(const Occurrence& current, const Recurrence& rule, std::string_view earliest) {
  if (!parseIsoDate(current.dueDate)) return std::nullopt;
  Occurrence next = current;
  for (int step = 0; step < kMaxRecurrenceSteps; ++step) {
    next.dueDate = nextDate(next.dueDate, rule);
    next.number += 1;
    if (rule.end.type == "afterCount" && next.number > rule.end.count) return std::nullopt;
    if (rule.end.type == "onDate" && next.dueDate > rule.end.date) return std::nullopt;
    if (next.dueDate >= earliest) return next;
  }
  return std::nullopt;
}

std::string recurrenceText(const Recurrence& rule, int weekStartsOn, const DateText& formatDate) {
  static constexpr std::array<std::string_view, 4> kUnits = {"day", "week", "month", "year"};
  const auto at = std::find(kFreqs.begin(), kFreqs.end(), rule.freq);
  const std::string unit(kUnits[at == kFreqs.end() ? 0 : static_cast<std::size_t>(at - kFreqs.begin())]);
  std::string text = rule.interval == 1 ? "Every " + unit : "Every " + std::to_string(rule.interval) + " " + unit + "s";
  if (rule.freq == "weekly" && !rule.weekdays.empty()) {
    static constexpr std::array<std::string_view, 8> kDays = {"", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    std::vector<int> days = rule.weekdays;
    // Sunday first when the week starts on Sunday.
    const auto rank = [&](int d) { return weekStartsOn == 0 ? d % 7 : d; };
    std::sort(days.begin(), days.end(), [&](int a, int b) { return rank(a) < rank(b); });
    text += " on ";
    for (std::size_t i = 0; i < days.size(); ++i) {
      if (i) text += ", ";
      text += kDays[static_cast<std::size_t>(days[i])];
    }
  }
  if (rule.freq == "monthly" && rule.anchorDay) text += " on day " + std::to_string(*rule.anchorDay);
  if (rule.end.type == "afterCount") text += ", " + std::to_string(rule.end.count) + " times";
  if (rule.end.type == "onDate") text += ", until " + formatDate(rule.end.date);
  return text;
}

}  // namespace quorbit::tasks
