#pragma once
// Which dashboard sections show, and the layout changes the editor makes.
#include <string>
#include <string_view>
#include <vector>

#include "core/settings/settings.hpp"
#include "shell/module_facts.hpp"

namespace quorbit::shell {

// The order without the hidden sections, without switched-off modules and
// sections whose data rule fails (vehicles, business, career), and without
// cards of modules this build does not have.
std::vector<std::string> visibleSections(const Settings& settings, const ModuleFacts& facts);

// Sections the layout editor lists: this build's cards, in order; hidden
// ones apart. The availability rules do not apply here.
struct EditorSections {
  std::vector<std::string> shown;
  std::vector<std::string> hidden;
};
EditorSections editorSections(const DashboardLayout& layout, const ModuleFacts& facts);

DashboardLayout hideSection(DashboardLayout layout, std::string_view id);
DashboardLayout showSection(DashboardLayout layout, std::string_view id);
// Reorders the whole order: hidden sections keep their places.
DashboardLayout moveSection(DashboardLayout layout, std::string_view moved, std::string_view target);

bool sectionInBuild(std::string_view id, const ModuleFacts& facts);

}  // namespace quorbit::shell
