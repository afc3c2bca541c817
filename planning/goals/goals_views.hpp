#pragma once
// The display-ready answers of the goals screens: the goals list, the goal
// page with its chart's series, the dashboard card and the link picker's
// options. Pure reads of the stores.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "planning/goals/goal_display.hpp"

namespace quorbit::goals {

// show: active | achieved | archived; area: a life area id (blank: all).
nlohmann::json goalsList(const GoalsContext& context, std::string_view show, std::string_view area = {});
nlohmann::json goalPage(const GoalsContext& context, std::string_view goalId);
nlohmann::json dashboardCard(const GoalsContext& context);
// The tasks and habits a goal can link ({tasks, habits}, each a picker's options).
nlohmann::json linkOptions(const GoalsContext& context, const Goal* goal);
nlohmann::json deleteConfirmation(const Goal& goal);

// The section tabs of the whole area.
nlohmann::json areaTabs();

}  // namespace quorbit::goals
