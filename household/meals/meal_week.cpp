/*
 * Lists the seven ISO dates of a week by counting up from the number of its first day.
 */
#include "household/meals/meal_week.hpp"

#include "core/dates/calendar_date.hpp"

namespace quorbit::meals {

std::vector<std::string> weekDays(std::string_view date, int weekStartsOn, int offset) {
  DayNumber day = 0;
  if (!toDayNumber(date, day)) return {};
  // Offset -1 starts 7 days earlier; day numbers carry over month ends.
  const DayNumber first = weekStartOf(day, weekStartsOn) + static_cast<DayNumber>(offset) * 7;
  std::vector<std::string> days;
  for (int i = 0; i < 7; ++i) days.push_back(toIsoDate(first + i));
  return days;
}

}  // namespace quorbit::meals
