/*
 * Turns the theme choice and accent into a complete set of colours and writes that set as JSON.
 * paletteFor picks the dark or light set, replaces an invalid accent by the default, and lets the
 * accent's luminance decide whether text on it is black or white. The luminance helpers read hex
 * digits by position, so a colour must pass the format check before it reaches them.
 */
#include "core/settings/theme_palette.hpp"
#include "core/text/formats.hpp"

#include <cmath>

namespace quorbit {
namespace {

// Expects a hex digit and does not check; what is left for the last line is 'A' to 'F', so 'F'
// gives 15.
int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return c - 'A' + 10;
}

double linearChannel(std::string_view hex, std::size_t pos) {
  const double c = (hexValue(hex[pos]) * 16 + hexValue(hex[pos + 1])) / 255.0;
  // Undoes the sRGB gamma, since the luminance weights apply to linear light; very dark values use
  // the straight part of the curve.
  return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

double relativeLuminance(std::string_view hex) {
  // Kept: a view of a temporary default would dangle.
  static const std::string fallback = Settings{}.accent;
  if (!texts::isHexColor(hex)) hex = fallback;
  // Offsets 1, 3 and 5 skip the "#" and start the red, green and blue pairs.
  return 0.2126 * linearChannel(hex, 1) + 0.7152 * linearChannel(hex, 3) + 0.0722 * linearChannel(hex, 5);
}

std::string accentTextColour(std::string_view accent) {
  // The default accent #5E5CE6 comes to about 0.16 and gets white text; pure white comes to 1 and
  // gets black.
  return relativeLuminance(accent) > 0.45 ? "#000000" : "#FFFFFF";
}

Palette paletteFor(const Settings& settings, bool devicePrefersDark) {
  const bool dark = settings.theme == Theme::dark || (settings.theme == Theme::system && devicePrefersDark);
  const std::string accent = texts::isHexColor(settings.accent) ? settings.accent : Settings{}.accent;
  Palette p =
      dark
          ? Palette{accent, "#000000", "#F5F5F7", "#1C1C1E", "#2C2C2E", "#98989D", "#FF453A", "#30D158", "#FF9F0A", {}}
          : Palette{accent, "#F5F5F7", "#1D1D1F", "#FFFFFF", "#F0F0F2", "#6E6E73", "#FF3B30", "#34C759", "#FF9500", {}};
  // Both sets leave accentText empty, so it is filled here from the checked accent.
  p.accentText = accentTextColour(accent);
  return p;
}

nlohmann::json toJson(const Palette& p) {
  return {{"accent", p.accent},           {"background", p.background},     {"text", p.text},
          {"cardSurface", p.cardSurface}, {"mutedSurface", p.mutedSurface}, {"mutedText", p.mutedText},
          {"danger", p.danger},           {"success", p.success},           {"warning", p.warning},
          {"accentText", p.accentText}};
}

}  // namespace quorbit
