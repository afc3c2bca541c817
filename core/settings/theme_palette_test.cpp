/*
 * Pins the black-or-white choice for text on an accent, the luminance formula behind it, and the
 * way theme, device preference and accent combine into a palette.
 */
#include "core/settings/theme_palette.hpp"

#include <gtest/gtest.h>

namespace quorbit {
namespace {

TEST(AccentText, BlackOnLightAccentsWhiteOnDarkOnes) {
  // #FF9F0A is the closest call among the black results: its luminance is about 0.46, just over
  // the 0.45 limit.
  const std::pair<const char*, const char*> cases[] = {
      {"#5E5CE6", "#FFFFFF"}, {"#0A84FF", "#FFFFFF"}, {"#FF453A", "#FFFFFF"},      {"#8E8E93", "#FFFFFF"},
      {"#30D158", "#000000"}, {"#40C8E0", "#000000"}, {"#FF9F0A", "#000000"},      {"#FFFFFF", "#000000"},
      {"#000000", "#FFFFFF"}, {"#ffff00", "#000000"}, {"not a colour", "#FFFFFF"},
  };
  for (const auto& [accent, expected] : cases) EXPECT_EQ(accentTextColour(accent), expected) << accent;
  EXPECT_NEAR(relativeLuminance("#FFFFFF"), 1.0, 1e-9);
  EXPECT_NEAR(relativeLuminance("#000000"), 0.0, 1e-9);
  // With equal channels the weights cancel out, so this checks the curve alone: 128 / 255 is about
  // 0.502, which decodes to 0.2158605.
  EXPECT_NEAR(relativeLuminance("#808080"), 0.2158605, 1e-6);
}

TEST(Palette, ThemesAndTheAccent) {
  Settings s;
  s.accent = "#30D158";
  s.theme = Theme::system;
  EXPECT_EQ(paletteFor(s, true).background, "#000000");
  EXPECT_EQ(paletteFor(s, false).background, "#F5F5F7");
  s.theme = Theme::light;
  // The device asks for dark here, which shows that an explicit light theme wins.
  const Palette light = paletteFor(s, true);
  EXPECT_EQ(light.background, "#F5F5F7");
  EXPECT_EQ(light.danger, "#FF3B30");
  EXPECT_EQ(light.accent, "#30D158");
  EXPECT_EQ(light.accentText, "#000000");
  s.theme = Theme::dark;
  EXPECT_EQ(paletteFor(s, false).cardSurface, "#1C1C1E");
  EXPECT_EQ(toJson(paletteFor(s, false))["warning"], "#FF9F0A");
}

}  // namespace
}  // namespace quorbit
