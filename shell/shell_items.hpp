#pragma once
// The application frame as data: navigation items, dashboard sections, the
// sidebar's bottom links and the notices of switched-off modules. The front
// end draws what these tables say; a module joins the frame by answering the
// bridge methods named here (see shell_catalog.hpp), never by editing them.
#include <span>
#include <string_view>

#include "core/settings/settings.hpp"

namespace quorbit::shell {

// A badge figure: the module's `<module>.counts` answer holds it under `key`.
struct BadgeSource {
  std::string_view module;
  std::string_view key;
  std::string_view tooltip;
};

struct NavItem {
  std::string_view id;
  std::string_view route;
  std::string_view label;
  std::string_view title;
  std::string_view hint;
  std::string_view color;  // "accent" for the accent colour
  // The bridge prefix of the module whose page the route shows.
  std::string_view module;
  bool Settings::*enabled = nullptr;  // the module switch, if any
  bool group = false;                 // shown as a section with sub-entries
  BadgeSource badge{};                // empty module: no badge
};

struct DashboardSection {
  std::string_view id;
  std::string_view title;
  std::string_view description;
  std::string_view color;
  // The module whose `<module>.dashboard` draws the card ("" for the greeting).
  std::string_view module;
  bool Settings::*enabled = nullptr;
  // Shown only when one of these figures of `<module>.counts` is above 0.
  std::span<const std::string_view> needsAnyOf{};
};

// Pages outside the navigation order: the sidebar's bottom links.
struct FrameLink {
  std::string_view id;
  std::string_view route;
  std::string_view label;
  std::string_view hint;  // the More page's second line
  std::string_view module;
};

struct SwitchedOffNotice {
  std::string_view navId;
  std::string_view title;
  std::string_view text;
};

std::span<const NavItem> navItems();
std::span<const DashboardSection> dashboardSections();
std::span<const FrameLink> frameLinks();
std::span<const SwitchedOffNotice> switchedOffNotices();

const NavItem* findNavItem(std::string_view id);
const DashboardSection* findSection(std::string_view id);

// No switch, or the switch is on.
bool isSwitchedOn(const NavItem& item, const Settings& settings);

}  // namespace quorbit::shell
