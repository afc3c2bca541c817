#pragma once
// The fixed lists the settings screen offers.
#include <array>
#include <string_view>

#include <nlohmann/json.hpp>

namespace quorbit {

struct NamedValue {
  std::string_view value;
  std::string_view label;
};

// Accent presets (value, name), in display order.
inline constexpr std::array<NamedValue, 9> kAccentPresets{{
    {"#5E5CE6", "Quorbit Indigo"},
    {"#0A84FF", "Blue"},
    {"#BF5AF2", "Purple"},
    {"#FF375F", "Pink"},
    {"#FF453A", "Red"},
    {"#FF9F0A", "Orange"},
    {"#30D158", "Green"},
    {"#40C8E0", "Teal"},
    {"#8E8E93", "Graphite"},
}};

// Currencies (code, name).
inline constexpr std::array<NamedValue, 7> kCurrencies{{
    {"EUR", "Euro"},
    {"USD", "US dollar"},
    {"GBP", "British pound"},
    {"CHF", "Swiss franc"},
    {"MAD", "Moroccan dirham"},
    {"TRY", "Turkish lira"},
    {"JPY", "Japanese yen"},
}};

// Number formats (locale, label).
inline constexpr std::array<NamedValue, 5> kNumberFormats{{
    {"nl-NL", "Dutch (1.234,56)"},
    {"en-GB", "English UK (1,234.56)"},
    {"en-US", "English US (1,234.56)"},
    {"de-DE", "German (1.234,56)"},
    {"fr-FR", "French (1 234,56)"},
}};

inline constexpr std::array<int, 6> kAutoLockChoices{0, 1, 5, 15, 30, 60};
inline constexpr std::array<int, 8> kWishlistCoolingChoices{0, 1, 3, 7, 14, 30, 60, 90};

class Formatter;

// Everything the settings screen offers, each list as [{value, label}]:
// accentPresets, currencies ("EUR · Euro"), numberFormats, autoLockMinutes
// ("Never", "After 1 minute"), wishlistCoolingDays ("Off", "1 day"; the stored
// period too when it is none of the presets),
// dateFormats (today in that format, two blanks, the format in lower case)
// and timeZones ("America/New York").
nlohmann::json settingsChoicesJson(const Formatter& formatter);

}  // namespace quorbit
