/*
 * Checks that counting, trimming and blank removal work on characters of one to four bytes and on
 * stray bytes.
 */
#include "core/settings/unicode_text.hpp"

#include <gtest/gtest.h>

namespace quorbit {
namespace {

TEST(UnicodeText, CountsCharactersNotBytes) {
  EXPECT_EQ(characterCount(""), 0u);
  EXPECT_EQ(characterCount("Zoë"), 3u);
  EXPECT_EQ(characterCount("€€€"), 3u);
  EXPECT_EQ(characterCount("日本"), 2u);
  EXPECT_EQ(characterCount("😀x"), 2u);
  EXPECT_EQ(characterCount("\xff\xfe"), 2u);  // stray bytes count one each
}

TEST(UnicodeText, TrimsAndRemovesUnicodeBlanks) {
  EXPECT_EQ(trimText("  \t Anna \n"), "Anna");
  // The blanks at the ends take two or three bytes each; the plain space inside must survive.
  EXPECT_EQ(trimText("\u00a0\u202fAnna Maria\u3000"), "Anna Maria");
  EXPECT_EQ(trimText(" \u00a0 "), "");
  EXPECT_EQ(trimText("é"), "é");
  EXPECT_EQ(removeWhiteSpace(" 1\u00a0234 ,5 "), "1234,5");
}

}  // namespace
}  // namespace quorbit
