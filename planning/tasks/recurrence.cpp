/*
 * Checks repeat rules and works out what follows from them. The schemas turn JSON into a rule with
 * its ranges enforced; nextDate makes a single step and ignores how the series ends;
 * nextOccurrence repeats that step while it keeps the numbering and applies the end. Dates travel
 * as `yyyy-MM-dd` text, whose alphabetical order is also their order in time, so they are compared
 * as strings.
 */
#include "planning/tasks/recurrence.hpp"

#include <algorithm>
#include <array>

#include "core/dates/calendar_date.hpp"
#include "core/errors.hpp"

namespace quorbit::tasks {
namespace {

// The order has to match kUnits in recurrenceText, which turns a position here into a unit:
// "monthly" at index 2 gives "month".
constexpr std::array<std::string_view, 4> kFreqs = {"daily", "weekly", "monthly", "yearly"};

const stores::Schema<RecurrenceEnd>& neverEnd() {
  static const stores::Schema<RecurrenceEnd> schema("end", std::initializer_list<stores::Field<RecurrenceEnd>>{});
  return schema;
}
const stores::Schema<RecurrenceEnd>& endOnDate() {
  using namespace stores::fields;
  static const stores::Schema<RecurrenceEnd> schema{
      "end",
      {
          text("date", &RecurrenceEnd::date).required("Pick an end date.").date("Pick an end date."),
      }};
  return schema;
}
const stores::Schema<RecurrenceEnd>& endAfterCount() {
  using namespace stores::fields;
  static const stores::Schema<RecurrenceEnd> schema{
      "end",
      {
          integer("count", &RecurrenceEnd::count).required("Repeat 1 to 999 times.").min(1).max(999),
      }};
  return schema;
}

}  // namespace

const stores::Schema<Recurrence>& recurrenceSchema() {
  using namespace stores::fields;
  static const stores::Schema<Recurrence> schema{
      "repeat rule",
      {
          oneOf("freq", &Recurrence::freq, {"daily", "weekly", "monthly", "yearly"})
              .strict("Choose how often the task repeats."),
          integer("interval", &Recurrence::interval)
              .required("Repeat every 1 to 365 days, weeks, months or years.")
              .min(1)
              .max(365),
          integerList("weekdays", &Recurrence::weekdays).range(1, 7).sorted().unique(),
          optionalInteger("anchorDay", &Recurrence::anchorDay).min(1).max(31).omitWhenNone(),
          tagged("end", &Recurrence::end, "type", &RecurrenceEnd::type,
                 {{"never", neverEnd()}, {"onDate", endOnDate()}, {"afterCount", endAfterCount()}}),
      }};
  return schema;
}

std::string nextDate(std::string_view text, const Recurrence& rule) {
  const auto anchor = [&]() -> std::optional<int> {
    if (rule.anchorDay) return static_cast<int>(*rule.anchorDay);
    return std::nullopt;
  };
  const auto parsed = parseIsoDate(text);
  if (!parsed) return std::string(text);
  const CalendarDate date = *parsed;
  // An interval below 1 counts as 1, so a rule that did not pass the schema can neither stand
  // still nor divide by zero in the week test.
  const std::int64_t n = std::max<std::int64_t>(rule.interval, 1);
  const std::int64_t days = daysSinceEpoch(date);
  if (rule.freq == "daily") return toIsoDate(dateFromDaysSinceEpoch(days + n));
  if (rule.freq == "weekly") {
    if (!rule.weekdays.empty()) {
      const std::int64_t week = mondayWeek(days);
      // Example: every 2 weeks on Monday and Wednesday, from a Wednesday. Next Monday is 1 week on
      // and fails the test; the Monday after it, at step 12, is 2 weeks on and is returned. The
      // last day of the week n weeks on is at most 7n + 6 days away, so the bound covers that week
      // in full.
      for (std::int64_t step = 1; step <= 7 * n + 7; ++step) {
        const CalendarDate candidate = dateFromDaysSinceEpoch(days + step);
        const bool wantedDay =
            std::find(rule.weekdays.begin(), rule.weekdays.end(), isoWeekday(candidate)) != rule.weekdays.end();
        if (wantedDay && (mondayWeek(days + step) - week) % n == 0) return toIsoDate(candidate);
      }
    }
    return toIsoDate(dateFromDaysSinceEpoch(days + 7 * n));
  }
  if (rule.freq == "monthly") return toIsoDate(addMonths(date, n, anchor()));
  if (rule.freq == "yearly") return toIsoDate(addMonths(date, 12 * n, anchor()));
  // A frequency that is none of the four leaves the date as it was; the step limit in
  // nextOccurrence keeps its loop finite even then.
  return std::string(text);
}

std::optional<Occurrence> nextOccurrence(const Occurrence& current, const Recurrence& rule, std::string_view earliest) {
  if (!parseIsoDate(current.dueDate)) return std::nullopt;
  Occurrence next = current;
  for (int step = 0; step < kMaxRecurrenceSteps; ++step) {
    next.dueDate = nextDate(next.dueDate, rule);
    next.number += 1;
    // The end is tested before `earliest`, so a skipped date can finish the series. With a count
    // of 3 and a current number of 2, number 3 is allowed; if it is still too early, number 4 ends
    // the series. An end date itself is allowed.
    if (rule.end.type == "afterCount" && next.number > rule.end.count) return std::nullopt;
    if (rule.end.type == "onDate" && next.dueDate > rule.end.date) return std::nullopt;
    if (next.dueDate >= earliest) return next;
  }
  return std::nullopt;
}

std::string recurrenceText(const Recurrence& rule, int weekStartsOn, const DateText& formatDate) {
  static constexpr std::array<std::string_view, 4> kUnits = {"day", "week", "month", "year"};
  const auto at = std::find(kFreqs.begin(), kFreqs.end(), rule.freq);
  // An unknown frequency is worded as "day".
  const std::string unit(kUnits[at == kFreqs.end() ? 0 : static_cast<std::size_t>(at - kFreqs.begin())]);
  std::string text = rule.interval == 1 ? "Every " + unit : "Every " + std::to_string(rule.interval) + " " + unit + "s";
  if (rule.freq == "weekly" && !rule.weekdays.empty()) {
    std::vector<int> days = rule.weekdays;
    // Sunday first when the week starts on Sunday.
    const auto rank = [&](int d) { return weekStartsOn == 0 ? d % 7 : d; };
    std::sort(days.begin(), days.end(), [&](int a, int b) { return rank(a) < rank(b); });
    text += " on ";
    for (std::size_t i = 0; i < days.size(); ++i) {
      if (i) text += ", ";
      text += shortDayName(days[i]);
    }
  }
  if (rule.freq == "monthly" && rule.anchorDay) text += " on day " + std::to_string(*rule.anchorDay);
  if (rule.end.type == "afterCount")
    text += rule.end.count == 1 ? ", once" : ", " + std::to_string(rule.end.count) + " times";
  if (rule.end.type == "onDate") text += ", until " + formatDate(rule.end.date);
  return text;
}

}  // namespace quorbit::tasks
