#pragma once
// Display-ready answers for the frame, the Today page and the two order
// editors. The front end shows them as they come.
#include <nlohmann/json.hpp>

#include "core/settings/formatter.hpp"
#include "shell/module_facts.hpp"

namespace quorbit::shell {

// Sidebar entries, bottom links, bottom bar, More rows and the pages of
// switched-off modules, with badge counts.
nlohmann::json framePage(const Settings& settings, const ModuleFacts& facts);
// The header, the greeting card's words and the sections to show.
nlohmann::json todayPage(const Formatter& formatter, const ModuleFacts& facts);
// Rows of the dashboard layout editor.
nlohmann::json layoutEditor(const Settings& settings, const ModuleFacts& facts);
// Rows of the sidebar order editor.
nlohmann::json navOrderEditor(const Settings& settings, const ModuleFacts& facts);

bool navItemInBuild(std::string_view id, const ModuleFacts& facts);

}  // namespace quorbit::shell
