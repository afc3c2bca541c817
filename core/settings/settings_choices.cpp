#include "core/settings/settings_choices.hpp"

#include <span>

namespace quorbit {
namespace {

nlohmann::json namedValues(std::span<const NamedValue> list) {
  auto out = nlohmann::json::array();
  for (const auto& item : list) out.push_back({{"value", item.value}, {"label", item.label}});
  return out;
}

}  // namespace

nlohmann::json settingsChoicesJson() {
  return {
      {"accentPresets", namedValues(kAccentPresets)},
      {"currencies", namedValues(kCurrencies)},
      {"numberFormats", namedValues(kNumberFormats)},
      {"autoLockMinutes", kAutoLockChoices},
      {"wishlistCoolingDays", kWishlistCoolingChoices},
  };
}

}  // namespace quorbit
