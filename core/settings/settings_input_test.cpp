/*
 * Checks which typed accents and names are accepted, the exact form they come back in, and the
 * message and field name a refused accent carries.
 */
#include "core/settings/settings_input.hpp"

#include <gtest/gtest.h>

#include "core/errors.hpp"

namespace quorbit {
namespace {

TEST(SettingsInput, AccentColoursAreNormalisedOrRefused) {
  EXPECT_EQ(checkedAccentInput("0a84ff"), "#0A84FF");
  EXPECT_EQ(checkedAccentInput("5e5ce6"), "#5E5CE6");
  EXPECT_EQ(checkedAccentInput(" #30d158 "), "#30D158");
  // Covers one digit too few and too many, letters beyond F and empty text. "##123456" already
  // starts with "#", so nothing is added and the second "#" fails as a digit.
  for (const char* bad : {"#12345", "12345", "#1234567", "#GGGGGG", "", "##123456", "blue"}) {
    try {
      checkedAccentInput(bad);
      ADD_FAILURE() << bad << " was accepted";
    } catch (const UserError& e) {
      EXPECT_STREQ(e.what(), "Use 6 hex digits, like #0A84FF.");
      EXPECT_EQ(e.field(), "accent");
    }
  }
}

TEST(SettingsInput, NamesUpToFortyCharacters) {
  EXPECT_EQ(checkedDisplayName("  Anna "), "Anna");
  EXPECT_EQ(checkedDisplayName(""), "");
  const std::string forty(40, 'x');
  EXPECT_EQ(checkedDisplayName(forty), forty);
  std::string accented;
  for (int i = 0; i < 40; ++i) accented += "é";  // 80 bytes, 40 characters
  EXPECT_EQ(checkedDisplayName(accented), accented);
  // Both are 41 characters, one over the limit.
  EXPECT_THROW(checkedDisplayName(forty + "x"), UserError);
  EXPECT_THROW(checkedDisplayName(accented + "é"), UserError);
}

}  // namespace
}  // namespace quorbit
