#pragma once
// The greeting card's words: the greeting by the hour in the user's zone,
// the long English date and the summary links of the day.
#include <cstdint>
#include <string>
#include <vector>

#include "core/dates/calendar_date.hpp"
#include "core/settings/zone.hpp"
#include "core/text/counted.hpp"

namespace quorbit::shell {

// "Good night" below 05:00, "Good morning" below 12:00, "Good afternoon"
// below 18:00, then "Good evening".
std::string greetingForHour(int hour);
// The greeting at an instant, the hour taken in `zone`.
std::string greetingAt(const Zone& zone, std::int64_t msSinceEpoch);
// "Monday 14 December 2026", whatever the date-format setting.
std::string longEnglishDate(const CalendarDate& date);

// Counts for the day's summary; a module not in this build counts 0.
struct DaySummary {
  int overdueTasks = 0;
  int tasksToday = 0;
  int habitsToGo = 0;
  int overdueBills = 0;
  int billsThisWeek = 0;
};

struct SummaryLink {
  std::string label;
  std::string to;
  bool danger = false;
};

std::vector<SummaryLink> summaryLinks(const DaySummary& summary);

using texts::counted;

}  // namespace quorbit::shell
