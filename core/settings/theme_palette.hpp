#pragma once
// The colour roles of the two themes, with the user's accent applied.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/settings/settings.hpp"

namespace quorbit {

struct Palette {
  std::string accent;
  std::string background;
  std::string text;
  std::string cardSurface;
  std::string mutedSurface;
  std::string mutedText;
  std::string danger;
  std::string success;
  std::string warning;
  std::string accentText;  // text drawn on the accent colour
};

// `system` follows the device preference the front end reports.
Palette paletteFor(const Settings& settings, bool devicePrefersDark);
nlohmann::json toJson(const Palette& palette);

// WCAG relative luminance of a `#RRGGBB` colour, 0..1.
double relativeLuminance(std::string_view hexColour);

// "#000000" when the accent's luminance exceeds 0.45, else "#FFFFFF". An
// invalid colour is read as the default accent.
std::string accentTextColour(std::string_view accent);

}  // namespace quorbit
