#pragma once
// The cards the checklists screens show in lists: a run (page tabs, the
// editor's recent runs, the dashboard) and a template.
#include <nlohmann/json.hpp>

#include "planning/checklists/checklists_views.hpp"

namespace quorbit::checklists {

nlohmann::json runCard(const ChecklistsContext& context, const ChecklistRun& run);
// `open`: the runs of the template in progress.
nlohmann::json templateCard(const ChecklistsContext& context, const ChecklistTemplate& source, int open);

}  // namespace quorbit::checklists
