#pragma once
// The answer a link picker (web/src/ui/LinkPicker.tsx) reads: a labelled
// group of options, each with the folded text a search matches against.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/views/shape.hpp"

namespace quorbit::views {

// `hint` and `icon`: a text or null.
nlohmann::json linkOption(std::string id, std::string label, nlohmann::json hint, nlohmann::json icon, bool struck);
// "Search {label, first letter lowered}" names its search field.
nlohmann::json linkPicker(std::string_view label, std::string_view emptyText, nlohmann::json options);
Shape linkPickerShape();

}  // namespace quorbit::views
