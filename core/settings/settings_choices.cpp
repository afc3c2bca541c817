/*
 * Builds the settings screen's lists as one JSON object of arrays, where each entry pairs the
 * value with the label the user reads. The accent, currency, number format and auto-lock lists
 * come straight from constant tables. The others depend on the moment: the cooling-off list on the
 * formatter's stored settings, the date examples on its current day, and the time zones on what
 * the platform knows.
 */
#include "core/settings/settings_choices.hpp"

#include <algorithm>
#include <span>
#include <string>

#include "core/preset_values.hpp"
#include "core/settings/formatter.hpp"

namespace quorbit {
namespace {

using nlohmann::json;

json choice(json value, std::string label) { return {{"value", std::move(value)}, {"label", std::move(label)}}; }

json namedValues(std::span<const NamedValue> list, bool labelWithCode = false) {
  auto out = json::array();
  for (const auto& item : list) {
    out.push_back(choice(item.value, labelWithCode ? std::string(item.value) + " · " + std::string(item.label)
                                                   : std::string(item.label)));
  }
  return out;
}

json autoLockChoices() {
  auto out = json::array();
  for (int n : kAutoLockChoices) {
    // Zero is the stored form of no auto-lock, and 1 needs the singular.
    out.push_back(choice(n, n == 0 ? "Never" : n == 1 ? "After 1 minute" : "After " + std::to_string(n) + " minutes"));
  }
  return out;
}

// The stored period is offered too, so a value set elsewhere (45 days) shows as itself.
json coolingChoices(int stored) {
  auto out = json::array();
  // A stored 45 lands between 30 and 60, while a stored 30 is not listed twice.
  for (int n : presetsWith(kWishlistCoolingChoices, stored)) {
    out.push_back(choice(n, n == 0 ? "Off" : n == 1 ? "1 day" : std::to_string(n) + " days"));
  }
  return out;
}

json dateFormatChoices(const std::string& todayIso) {
  auto out = json::array();
  for (DateFormat format : kDateFormats) {
    std::string lower(dateFormatName(format));
    // Only ASCII letters are lowered, without the C locale: "dd-MM-yyyy" becomes "dd-mm-yyyy".
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    out.push_back(choice(dateFormatName(format), formatIsoDate(todayIso, format) + "  (" + lower + ")"));
  }
  return out;
}

json timeZoneChoices() {
  // A copy, because the list is shared and the insertion below must not change it.
  std::vector<std::string> zones = timeZoneList();
  const std::string home = Settings{}.timeZone;
  // The default zone must be selectable even where the platform does not list it; it then goes
  // first, outside the sorted order.
  if (std::find(zones.begin(), zones.end(), home) == zones.end()) zones.insert(zones.begin(), home);
  auto out = json::array();
  for (const auto& zone : zones) {
    std::string label = zone;
    // Only the label loses its underscores. The value stays the zone name that lookups need.
    std::replace(label.begin(), label.end(), '_', ' ');
    out.push_back(choice(zone, std::move(label)));
  }
  return out;
}

}  // namespace

json settingsChoicesJson(const Formatter& formatter) {
  return {
      {"accentPresets", namedValues(kAccentPresets)},
      {"currencies", namedValues(kCurrencies, true)},
      {"numberFormats", namedValues(kNumberFormats)},
      {"autoLockMinutes", autoLockChoices()},
      {"wishlistCoolingDays", coolingChoices(formatter.settings().wishlistCoolingDays)},
      {"dateFormats", dateFormatChoices(formatter.todayIso())},
      {"timeZones", timeZoneChoices()},
  };
}

}  // namespace quorbit
