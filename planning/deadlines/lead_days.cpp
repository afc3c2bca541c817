/*
 * Tidies reminder lead days and words them for people or as iCalendar alarm offsets.
 */
#include "planning/deadlines/lead_days.hpp"

#include <algorithm>
#include <cmath>
#include <functional>

#include "planning/deadlines/deadline.hpp"

namespace quorbit::deadlines {

std::vector<int> normalizeLeadDays(const std::vector<double>& values) {
  std::vector<int> out;
  for (double value : values)
    if (std::isfinite(value) && value == std::floor(value) && value >= 0 && value <= kLeadDayMax)
      out.push_back(static_cast<int>(value));
  // Sorting has to come first because unique removes only neighbouring repeats, and the
  // largest-first order makes the cut below drop the smallest values.
  std::sort(out.begin(), out.end(), std::greater<>());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  if (out.size() > kLeadDaysMax) out.resize(kLeadDaysMax);
  return out;
}

std::string leadDayLabel(int days) {
  if (days == 0) return "On the day";
  if (days == 1) return "1 day before";
  if (days % 7 == 0 && days < 60) return days == 7 ? "1 week before" : std::to_string(days / 7) + " weeks before";
  return std::to_string(days) + " days before";
}

std::string leadDaysLabel(const std::vector<int>& days) {
  if (days.empty()) return "No reminder";
  std::vector<int> sorted = days;
  std::sort(sorted.begin(), sorted.end(), std::greater<>());
  std::string out;
  for (int n : sorted) out += (out.empty() ? "" : ", ") + leadDayLabel(n);
  return out;
}

std::string alarmOffset(int days) {
  if (days == 0) return "PT9H";
  if (days == 1) return "-PT15H";
  // 09:00 lies 15 hours before the following midnight, so one day fewer is counted in full: 3 days
  // before is 2 days and 15 hours back, "-P2DT15H".
  return "-P" + std::to_string(days - 1) + "DT15H";
}

}  // namespace quorbit::deadlines
