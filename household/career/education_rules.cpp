/*
 * Turns typed hours, logged activities and course dates into plain values, keeping no state
 * between calls. Sums pass through roundToHundredths before they are compared or returned, so
 * fractions such as 20 minutes do not leave long tails. The reminder and the expiry state count
 * the same days back from the expiry date.
 */
#include "household/career/education_rules.hpp"

#include <algorithm>
#include <cmath>
#include <map>

#include "core/dates/calendar_date.hpp"
#include "core/text/unicode.hpp"

namespace quorbit::career {
namespace {

bool hoursDigitsOnly(std::string_view text, std::size_t min, std::size_t max) {
  return text.size() >= min && text.size() <= max &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

double hoursDigitsValue(std::string_view text) {
  double value = 0;
  for (char c : text) value = value * 10 + (c - '0');
  return value;
}

}  // namespace

double roundToHundredths(double value) { return std::round(value * 100) / 100; }

std::optional<double> readHours(std::string_view typed) {
  const std::string text = texts::trim(typed);
  const std::string_view t = text;
  if (const auto colon = t.find(':'); colon != std::string_view::npos) {
    const auto h = t.substr(0, colon), m = t.substr(colon + 1);
    // Minutes need exactly two digits, so "1:5" is refused as ambiguous and "1:75" as out of
    // range.
    if (!hoursDigitsOnly(h, 1, 4) || !hoursDigitsOnly(m, 2, 2) || hoursDigitsValue(m) > 59) return std::nullopt;
    return hoursDigitsValue(h) + hoursDigitsValue(m) / 60;
  }
  const auto mark = t.find_first_of(".,");
  const auto whole = t.substr(0, mark);
  // Without a mark, substr takes the whole text. ".5" fails here for want of a leading digit.
  if (!hoursDigitsOnly(whole, 1, 4)) return std::nullopt;
  if (mark == std::string_view::npos) return hoursDigitsValue(whole);
  const auto decimals = t.substr(mark + 1);
  if (!hoursDigitsOnly(decimals, 1, 2)) return std::nullopt;
  // "2.5" adds 5/10, while "2.05" adds 5/100.
  return hoursDigitsValue(whole) + hoursDigitsValue(decimals) / (decimals.size() == 1 ? 10 : 100);
}

std::optional<double> activityHours(std::string_view typed) {
  const auto hours = readHours(typed);
  // "0:00" reads well as 0 but is no activity.
  if (!hours || roundToHundredths(*hours) <= 0) return std::nullopt;
  return roundToHundredths(*hours);
}

Cycle cycleOf(std::int64_t year, std::int64_t startYear, std::int64_t length) {
  // A length of 0 would divide by zero below.
  length = std::max<std::int64_t>(1, length);
  // Start 2021, length 3, year 2019: floorDiv(-2, 3) is -1, so the cycle is 2018 to 2020. Plain
  // division would give 0 and the wrong cycle.
  const std::int64_t from = startYear + floorDiv(year - startYear, length) * length;
  return {from, from + length - 1};
}

PeProgress peProgress(double hours, double target, std::string_view start, std::string_view end,
                      std::string_view today) {
  PeProgress p;
  p.hours = roundToHundredths(hours);
  p.target = target;
  // Both end days count, so a common year has 365.
  const double total = static_cast<double>(daysBetween(start, end).value_or(0) + 1);
  // Before the start this is 0, after the end the full total. The end must not precede the start,
  // as clamp needs ordered bounds.
  const double elapsed = std::clamp(static_cast<double>(daysBetween(start, today).value_or(0) + 1), 0.0, total);
  p.pace = total > 0 ? elapsed / total : 0;
  p.expected = target * p.pace;
  p.ratio = target > 0 ? std::min(1.0, p.hours / target) : 0;
  p.reached = target > 0 && p.hours >= target;
  // A gap of up to a tenth of the target is tolerated. With target 50 on day 73 of 365, 10 hours
  // are expected: 5 logged is not behind, 4 is, and shortHours is 6.
  p.behind = target > 0 && p.hours < target && p.expected - p.hours > target * 0.1;
  // Round to hundredths first, so 4.9500001 does not come out as 6 hours.
  p.shortHours = p.behind ? std::ceil(roundToHundredths(p.expected - p.hours)) : 0;
  p.toGo = std::max(0.0, roundToHundredths(target - p.hours));
  return p;
}

std::vector<CategoryHours> hoursByCategory(std::span<const PeActivity* const> activities) {
  std::map<std::string, double> sums;
  for (const PeActivity* a : activities)
    sums[a->category.empty() ? std::string(kUncategorised) : a->category] += a->hours;
  std::vector<CategoryHours> rows;
  for (auto& [category, hours] : sums) rows.push_back({category, roundToHundredths(hours)});
  // The map yields names in order, and the stable sort keeps that order for equal hours.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const CategoryHours& x, const CategoryHours& y) { return x.hours > y.hours; });
  return rows;
}

double totalHours(std::span<const PeActivity* const> activities) {
  double sum = 0;
  for (const PeActivity* a : activities) sum += a->hours;
  return roundToHundredths(sum);
}

ReminderWish courseReminder(const Course& course) {
  ReminderWish wish;
  if (!course.expiryDate) return wish;
  wish.notes =
      std::string(course.kind == "certification" ? "Certification" : "Course") + " expires on " + *course.expiryDate;
  // A dropped course keeps its notes but gets no title or due date.
  if (course.status == "dropped") return wish;
  wish.title = "Renew " + course.title;
  wish.dueDate = addDays(*course.expiryDate, -course.remindDaysBefore);
  return wish;
}

ExpiryState expiryState(const Course& course, std::string_view today) {
  if (!course.expiryDate || course.status == "dropped") return ExpiryState::None;
  // Year-first dates compare correctly as text. The expiry day itself is not yet Expired.
  if (*course.expiryDate < today) return ExpiryState::Expired;
  if (addDays(*course.expiryDate, -course.remindDaysBefore) <= today) return ExpiryState::Soon;
  return ExpiryState::Ok;
}

}  // namespace quorbit::career
