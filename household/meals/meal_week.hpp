#pragma once
// The plan's weeks: seven days from the week-start day (0 Sunday, 1 Monday).
#include <string>
#include <string_view>
#include <vector>

namespace quorbit::meals {

// The seven `yyyy-MM-dd` days of the week holding `date`, shifted by
// `offset` weeks; empty when `date` is not a day.
std::vector<std::string> weekDays(std::string_view date, int weekStartsOn, int offset = 0);

}  // namespace quorbit::meals
