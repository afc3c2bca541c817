/*
 * Decides which dashboard cards are shown and applies the editor's layout changes. Visibility
 * passes three filters: the user's layout, the modules in the build, and the section's own switch
 * and figures. The editor uses only the build filter, so a card without data can still be
 * arranged. Layout changes work on a copy and return it, leaving it to the caller to store the
 * result.
 */
#include "shell/dashboard_rules.hpp"

#include <algorithm>

#include "shell/ordered_list.hpp"
#include "shell/shell_items.hpp"

namespace quorbit::shell {
namespace {

bool contains(const std::vector<std::string>& list, std::string_view id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

bool available(const DashboardSection& section, const Settings& settings, const ModuleFacts& facts) {
  // enabled is a pointer to a Settings member; null means the section has no switch.
  if (section.enabled && !(settings.*section.enabled)) return false;
  if (section.needsAnyOf.empty()) return true;
  // One figure above 0 is enough, and a missing figure counts as 0.
  return std::any_of(section.needsAnyOf.begin(), section.needsAnyOf.end(),
                     [&](std::string_view key) { return facts.figureOr0(section.module, key) > 0; });
}

}  // namespace

bool sectionInBuild(std::string_view id, const ModuleFacts& facts) {
  const DashboardSection* section = findSection(id);
  return section && (section->module.empty() || facts.present(section->module));
}

std::vector<std::string> visibleSections(const Settings& settings, const ModuleFacts& facts) {
  std::vector<std::string> out;
  for (const auto& id : visibleDashboardSections(settings.dashboard)) {
    const DashboardSection* section = findSection(id);
    if (section && sectionInBuild(id, facts) && available(*section, settings, facts)) out.push_back(id);
  }
  return out;
}

EditorSections editorSections(const DashboardLayout& layout, const ModuleFacts& facts) {
  EditorSections out;
  for (const auto& id : layout.order) {
    if (!sectionInBuild(id, facts)) continue;
    (contains(layout.hidden, id) ? out.hidden : out.shown).push_back(id);
  }
  return out;
}

DashboardLayout hideSection(DashboardLayout layout, std::string_view id) {
  // An unknown or already hidden id changes nothing, so hiding twice adds no duplicate.
  if (findSection(id) && !contains(layout.hidden, id)) layout.hidden.emplace_back(id);
  return layout;
}

DashboardLayout showSection(DashboardLayout layout, std::string_view id) {
  std::erase(layout.hidden, std::string(id));
  return layout;
}

DashboardLayout moveSection(DashboardLayout layout, std::string_view moved, std::string_view target) {
  // Moving a onto c turns a, b, c into b, c, a; an id missing from the order leaves it unchanged.
  layout.order = moveOnto(std::move(layout.order), moved, target);
  return layout;
}

}  // namespace quorbit::shell
