/*
 * Builds the greeting card's texts from plain values: an instant and zone become an hour and then
 * a greeting, a date becomes English words, and the day's counts become links.
 */
#include "shell/greeting.hpp"

#include <array>
#include <string_view>

namespace quorbit::shell {

std::string greetingForHour(int hour) {
  if (hour < 5) return "Good night";
  if (hour < 12) return "Good morning";
  if (hour < 18) return "Good afternoon";
  return "Good evening";
}

std::string greetingAt(const Zone& zone, std::int64_t msSinceEpoch) {
  // Whole division drops the minutes: 17:59 is minute 1079 and gives 17, still afternoon, while
  // minute 1080 gives 18, evening.
  return greetingForHour(zone.minuteOfDayAt(msSinceEpoch) / 60);
}

std::string longEnglishDate(const CalendarDate& date) {
  static constexpr std::array<std::string_view, 12> kMonths{"January",   "February", "March",    "April",
                                                            "May",       "June",     "July",     "August",
                                                            "September", "October",  "November", "December"};
  // Adding 12 before the remainder keeps the index from going negative: month 12 gives 11, and
  // month 0 also gives 11.
  const auto month = kMonths[static_cast<std::size_t>((date.month - 1 + 12) % 12)];
  return std::string(englishWeekday(weekdayOf(date))) + " " + std::to_string(date.day) + " " + std::string(month) +
         " " + std::to_string(date.year);
}

std::vector<SummaryLink> summaryLinks(const DaySummary& s) {
  std::vector<SummaryLink> links;
  if (s.overdueTasks > 0) links.push_back({counted(s.overdueTasks, "overdue task"), "/tasks/overdue", true});
  // The only link that is always present; the others are left out when their count is 0, so the
  // list is never empty.
  links.push_back({s.tasksToday > 0 ? counted(s.tasksToday, "task") + " today" : "No tasks due today", "/tasks/today"});
  if (s.habitsToGo > 0) links.push_back({counted(s.habitsToGo, "habit") + " to go", "/habits"});
  if (s.overdueBills > 0) links.push_back({counted(s.overdueBills, "overdue bill"), "/finance/bills", true});
  if (s.billsThisWeek > 0) links.push_back({counted(s.billsThisWeek, "bill") + " due this week", "/finance/bills"});
  return links;
}

}  // namespace quorbit::shell
