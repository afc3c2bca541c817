/*
 * Turns stored JSON of any shape into usable id lists. An order goes through knownOnce, which
 * drops unknown and repeated ids, and then through completed, which appends the missing ones.
 * Hidden ids take only the first step, because a section absent from that list is simply visible.
 */
#include "core/settings/settings_layout.hpp"

#include <algorithm>
#include <span>

namespace quorbit {
namespace {

bool contains(const std::vector<std::string>& list, std::string_view id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

bool isKnown(std::span<const std::string_view> known, std::string_view id) {
  return std::find(known.begin(), known.end(), id) != known.end();
}

// One entry that is not text disqualifies the whole list, as in ["goals", 3]. An empty array
// passes.
bool isListOfTexts(const nlohmann::json& value) {
  return value.is_array() &&
         std::all_of(value.begin(), value.end(), [](const nlohmann::json& v) { return v.is_string(); });
}

// Known ids from the list, first occurrence only; a value that is not a list
// of texts yields `fallback`.
std::vector<std::string> knownOnce(const nlohmann::json& value, std::span<const std::string_view> known,
                                   std::span<const std::string_view> fallback) {
  std::vector<std::string> out;
  if (!isListOfTexts(value)) {
    out.assign(fallback.begin(), fallback.end());
    return out;
  }
  for (const auto& item : value) {
    // get_ref throws on any other type, so the isListOfTexts check has to come first.
    const auto& id = item.get_ref<const std::string&>();
    if (isKnown(known, id) && !contains(out, id)) out.push_back(id);
  }
  return out;
}

// Missing ids go to the end in the order of `all`, so the user's own arrangement stays in front
// and a newly added id still appears.
std::vector<std::string> completed(std::vector<std::string> ids, std::span<const std::string_view> all) {
  for (auto id : all) {
    if (!contains(ids, id)) ids.emplace_back(id);
  }
  return ids;
}

}  // namespace

DashboardLayout defaultDashboardLayout() {
  return {std::vector<std::string>(kDashboardSectionIds.begin(), kDashboardSectionIds.end()), {}};
}

std::vector<std::string> defaultNavOrder() { return {kNavigationIds.begin(), kNavigationIds.end()}; }

DashboardLayout normaliseDashboard(const nlohmann::json& value) {
  if (!value.is_object()) return defaultDashboardLayout();
  static const nlohmann::json kMissing;  // null: not a list, so the fallback applies
  // On a const object, operator[] needs the key to exist, hence the contains check. kMissing is
  // static, so the reference to it stays valid.
  const auto& order = value.contains("order") ? value["order"] : kMissing;
  const auto& hidden = value.contains("hidden") ? value["hidden"] : kMissing;
  DashboardLayout layout;
  layout.order = completed(knownOnce(order, kDashboardSectionIds, kDashboardSectionIds), kDashboardSectionIds);
  // With an empty fallback, an unusable hidden list hides nothing.
  layout.hidden = knownOnce(hidden, kDashboardSectionIds, {});
  return layout;
}

std::vector<std::string> normaliseNavOrder(const nlohmann::json& value) {
  return completed(knownOnce(value, kNavigationIds, kNavigationIds), kNavigationIds);
}

nlohmann::json toJson(const DashboardLayout& layout) { return {{"order", layout.order}, {"hidden", layout.hidden}}; }

std::vector<std::string> visibleDashboardSections(const DashboardLayout& layout) {
  std::vector<std::string> out;
  for (const auto& id : layout.order) {
    if (!contains(layout.hidden, id)) out.push_back(id);
  }
  return out;
}

}  // namespace quorbit
