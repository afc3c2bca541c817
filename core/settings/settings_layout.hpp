#pragma once
// The ordered id lists the user can rearrange: dashboard sections and
// navigation items. Stored values are normalised so that every known id
// appears exactly once, whatever was saved.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace quorbit {

// In default order.
inline constexpr std::array<std::string_view, 16> kDashboardSectionIds{
    "greeting", "tasks", "habits", "bills", "deadlines", "media",  "checklists", "vehicles",
    "business", "meals", "career", "home",  "vault",     "travel", "wishlist",   "goals"};

inline constexpr std::array<std::string_view, 18> kNavigationIds{
    "today",  "habits", "goals", "checklists", "journal",  "notes",    "deadlines", "media", "meals",
    "career", "home",   "vault", "travel",     "wishlist", "vehicles", "business",  "tasks", "finance"};

struct DashboardLayout {
  std::vector<std::string> order;   // every section once
  std::vector<std::string> hidden;  // known sections, no repeats
  friend bool operator==(const DashboardLayout&, const DashboardLayout&) = default;
};

DashboardLayout defaultDashboardLayout();
std::vector<std::string> defaultNavOrder();

// Any JSON value in, a complete layout out.
DashboardLayout normaliseDashboard(const nlohmann::json& value);
std::vector<std::string> normaliseNavOrder(const nlohmann::json& value);

nlohmann::json toJson(const DashboardLayout& layout);

// Sections shown on the dashboard: the order without the hidden ones.
std::vector<std::string> visibleDashboardSections(const DashboardLayout& layout);

}  // namespace quorbit
