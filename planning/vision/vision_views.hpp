#pragma once
// The display-ready answers of the vision pages (Dreams, Vision, Letters,
// Achieved) and their dialogs. Pure reads of the stores; `today` and the
// formats come from the formatter.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/settings/formatter.hpp"
#include "planning/goals/goals_store.hpp"
#include "planning/vision/vision_store.hpp"

namespace quorbit::vision {

struct VisionContext {
  const VisionStore& vision;
  const goals::GoalsStore& goals;
  const Formatter& formatter;
};

// group: none | area | status.
nlohmann::json dreamsPage(const VisionContext& context, std::string_view group);
nlohmann::json dreamSheet(const VisionContext& context, const Dream& dream);
nlohmann::json dreamEditor(const VisionContext& context, const Dream* dream);
// The dream dialog's form as changes to merge; throws the first problem.
nlohmann::json dreamChanges(const nlohmann::json& form);

// month: yyyy-MM, the current month when blank or later.
nlohmann::json visionPage(const VisionContext& context, std::string month);
nlohmann::json areaEditor(const LifeArea* area);

nlohmann::json lettersPage(const VisionContext& context);
nlohmann::json letterEditor(const VisionContext& context);
// An opened letter as the reader shows it.
nlohmann::json letterView(const VisionContext& context, const FutureLetter& letter);

nlohmann::json achievementsPage(const VisionContext& context);

}  // namespace quorbit::vision
