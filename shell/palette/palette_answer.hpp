#pragma once
// The whole palette for one query, display-ready: with an empty query "Quick
// create", every page under "Go to" and "App"; with a query the result
// groups, "Create", the matching pages, and a line first when nothing but
// creating is left.
#include <functional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "shell/palette/palette_registry.hpp"

namespace quorbit::palette {

struct AnswerContext {
  const Registry& registry;
  const session::StoreRegistry& stores;
  const Settings& settings;
  const Formatter& formatter;
  // Whether this build has the module behind a bridge prefix.
  std::function<bool(std::string_view module)> present;
};

nlohmann::json paletteAnswer(const AnswerContext& context, std::string_view query);

// The label of a create entry for the typed text.
std::string createLabel(std::string_view pattern, std::string_view query);

}  // namespace quorbit::palette
