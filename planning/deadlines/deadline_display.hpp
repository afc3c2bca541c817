#pragma once
// One deadline as the screens show it: the date tile, the status chip, the
// line under the title and the chips of linked notes and tasks.
#include <nlohmann/json.hpp>

#include "planning/deadlines/deadlines_views.hpp"

namespace quorbit::deadlines {

// compact (the dashboard card): the line without category and reminders, no chips.
nlohmann::json deadlineRow(const DeadlinesContext& context, const Deadline& deadline, bool compact = false);

}  // namespace quorbit::deadlines
