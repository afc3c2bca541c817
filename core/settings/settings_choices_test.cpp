/*
 * Checks the JSON lists for the settings screen through settingsChoicesJson, the one entry point,
 * with a Formatter built on given settings and a fixed clock. The fixed clock makes the date
 * examples predictable. The first test covers every list under default settings, and the second
 * varies the stored cooling-off period to see how it joins the presets.
 */
#include "core/settings/settings_choices.hpp"
#include "core/text/formats.hpp"

#include <gtest/gtest.h>

#include "core/settings/formatter.hpp"
#include "core/settings/instant.hpp"

namespace quorbit {
namespace {

using nlohmann::json;

json choice(json value, const char* label) { return {{"value", std::move(value)}, {"label", label}}; }

TEST(SettingsChoices, ListsForTheSettingsScreen) {
  // Noon UTC is 13:00 in the default zone, Europe/Amsterdam, so the examples show the 14th.
  const ManualClock clock(parseIsoInstant("2026-12-14T12:00:00Z").value());
  const json choices = settingsChoicesJson(Formatter(Settings{}, clock));
  EXPECT_EQ(choices["accentPresets"][0], choice("#5E5CE6", "Quorbit Indigo"));
  EXPECT_EQ(choices["accentPresets"].size(), 9u);
  EXPECT_EQ(choices["currencies"][6], choice("JPY", "JPY · Japanese yen"));
  EXPECT_EQ(choices["numberFormats"][4], choice("fr-FR", "French (1 234,56)"));
  EXPECT_EQ(choices["autoLockMinutes"],
            json({choice(0, "Never"), choice(1, "After 1 minute"), choice(5, "After 5 minutes"),
                  choice(15, "After 15 minutes"), choice(30, "After 30 minutes"), choice(60, "After 60 minutes")}));
  EXPECT_EQ(choices["wishlistCoolingDays"][0], choice(0, "Off"));
  EXPECT_EQ(choices["wishlistCoolingDays"][1], choice(1, "1 day"));
  // Index 7 is the last preset: the default period of 30 days is a preset itself, so nothing is
  // added.
  EXPECT_EQ(choices["wishlistCoolingDays"][7], choice(90, "90 days"));
  EXPECT_EQ(choices["dateFormats"],
            json({choice("dd-MM-yyyy", "14-12-2026  (dd-mm-yyyy)"), choice("dd/MM/yyyy", "14/12/2026  (dd/mm/yyyy)"),
                  choice("MM/dd/yyyy", "12/14/2026  (mm/dd/yyyy)"), choice("yyyy-MM-dd", "2026-12-14  (yyyy-mm-dd)"),
                  choice("d MMM yyyy", "14 Dec 2026  (d mmm yyyy)")}));
  const auto& zones = choices["timeZones"];
  // A lower bound, since the exact number depends on the platform's zone data.
  EXPECT_GT(zones.size(), 400u);
  EXPECT_NE(std::find(zones.begin(), zones.end(), choice("America/New_York", "America/New York")), zones.end());
  // A preset that fails this check would be drawn as the default accent, because paletteFor
  // replaces invalid colours.
  for (const auto& preset : kAccentPresets) EXPECT_TRUE(texts::isHexColor(preset.value)) << preset.label;
}

TEST(SettingsChoices, TheStoredCoolingOffPeriodIsOfferedAsItself) {
  const ManualClock clock(parseIsoInstant("2026-12-14T12:00:00Z").value());
  // Returns only the numbers, so order and repeats can be compared without the labels.
  const auto values = [&](int stored) {
    Settings settings;
    settings.wishlistCoolingDays = stored;
    const json choices = settingsChoicesJson(Formatter(settings, clock));
    std::vector<int> out;
    for (const json& c : choices["wishlistCoolingDays"]) out.push_back(c["value"].get<int>());
    return out;
  };
  EXPECT_EQ(values(30), (std::vector<int>{0, 1, 3, 7, 14, 30, 60, 90}));
  EXPECT_EQ(values(45), (std::vector<int>{0, 1, 3, 7, 14, 30, 45, 60, 90}));
  // A period above the largest preset goes at the end.
  EXPECT_EQ(values(365), (std::vector<int>{0, 1, 3, 7, 14, 30, 60, 90, 365}));
  Settings settings;
  settings.wishlistCoolingDays = 45;
  // Index 6 lies between 30 at index 5 and 60, which moves to index 7.
  EXPECT_EQ(settingsChoicesJson(Formatter(settings, clock))["wishlistCoolingDays"][6], choice(45, "45 days"));
}

}  // namespace
}  // namespace quorbit
