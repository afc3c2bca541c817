/*
 * Exercises the character helpers with accented letters, emoji, Unicode blanks and broken bytes,
 * then the number and colour readers for typed or JSON input. The broken-byte tests tie charCount,
 * cutToChars, repairUtf8 and isValidUtf8 together: they must agree on what one character is.
 */
#include <gtest/gtest.h>

#include "core/text/formats.hpp"
#include "core/text/unicode.hpp"

namespace quorbit::texts {
namespace {

TEST(UnicodeText, CountsCharactersNotBytes) {
  EXPECT_EQ(charCount(""), 0u);
  EXPECT_EQ(charCount("Zoë"), 3u);
  EXPECT_EQ(charCount("€€€"), 3u);
  EXPECT_EQ(charCount("日本"), 2u);
  EXPECT_EQ(charCount("😀x"), 2u);
  EXPECT_EQ(charCount("\xff\xfe"), 2u);  // stray bytes count one each
}

TEST(UnicodeText, BrokenBytesCountAsTheCharacterTheyAreRepairedTo) {
  // A truncated sequence, a stray continuation byte, an overlong form and a surrogate.
  for (const std::string broken : {"ab\xE2\x82", "\x80x", "\xC0\xAF", "\xED\xA0\x80z", "é\xF0\x9F"}) {
    // For "ab\xE2\x82" both sides are 4, since the two leftover bytes count separately.
    EXPECT_EQ(charCount(broken), charCount(repairUtf8(broken))) << broken;
    EXPECT_TRUE(isValidUtf8(repairUtf8(broken)));
    EXPECT_FALSE(isValidUtf8(broken));
  }
  EXPECT_EQ(cutToChars("Zoë😀x", 4), "Zoë😀");
  // The third character is the single byte E2, so the cut falls between two broken bytes.
  EXPECT_EQ(cutToChars("ab\xE2\x82", 3), "ab\xE2");
  EXPECT_EQ(cutToChars("abc", 10), "abc");
}

TEST(UnicodeText, TrimsAndRemovesUnicodeBlanks) {
  EXPECT_EQ(trim("  \t Anna \n"), "Anna");
  EXPECT_EQ(trim("\u00a0\u202fAnna Maria\u3000"), "Anna Maria");
  EXPECT_EQ(trim(" \u00a0 "), "");
  EXPECT_EQ(trim("é"), "é");
  // The broken byte reads as U+FFFD, which is not blank, and trim copies the original byte instead
  // of the replacement.
  EXPECT_EQ(trim(" \xff "), "\xff");
  EXPECT_EQ(removeWhiteSpace(" 1\u00a0234 ,5 "), "1234,5");
  EXPECT_EQ(lowerCase("ÉTÉ Straße"), "été straße");
  // Plain ASCII takes the short path in upperCase; the accented input on the next line goes
  // through upperCaseUnicode.
  EXPECT_EQ(upperCase("nl91 abna"), "NL91 ABNA");
  EXPECT_EQ(upperCase("été"), "ÉTÉ");
}

TEST(UnicodeText, CollapsesBlankRunsAndShortensByCharacters) {
  EXPECT_EQ(collapseWhiteSpace("  a\n\n b\u00a0\tc  "), "a b c");
  EXPECT_EQ(collapseWhiteSpace(" \n "), "");
  EXPECT_EQ(shortened("Café", 4), "Café");
  EXPECT_EQ(shortened("Cafés", 4), "Café…");
  // The first three characters are "ab " with its blank.
  EXPECT_EQ(shortened("ab cd", 3), "ab…") << "the cut is trimmed before the ellipsis";
}

TEST(TextFormats, WholeNumbersNeverWrap) {
  using nlohmann::json;
  EXPECT_EQ(wholeNumber(json(15)), 15);
  EXPECT_EQ(wholeNumber(json(15.0)), 15);
  EXPECT_EQ(wholeNumber(json(-3)), -3);
  // 18446744073709551615 is beyond the int64 range and would wrap to -1 in a plain cast. The last
  // value is about 3.6e16, which would fit in int64, yet it is expected to be refused as well.
  for (const json& bad :
       {json(1.5), json(1e300), json(18446744073709551615ULL), json("3"), json(nullptr), json(9007199254740993.0 * 4)})
    EXPECT_EQ(wholeNumber(bad), std::nullopt) << bad.dump();

  const std::tuple<const char*, TypedNumber, std::int64_t> typed[] = {
      {" 12 ", TypedNumber::Whole, 12},  {"", TypedNumber::Empty, 0},         {"abc", TypedNumber::NotANumber, 0},
      {"1.5", TypedNumber::NotWhole, 0}, {"1e300", TypedNumber::TooLarge, 0}, {"-4", TypedNumber::Whole, -4},
  };
  for (const auto& [input, kind, value] : typed) {
    std::int64_t n = 0;
    EXPECT_EQ(readWholeNumber(input, n), kind) << input;
    // The value is compared only for Whole; for the other kinds this test asks nothing of n.
    if (kind == TypedNumber::Whole) {
      EXPECT_EQ(n, value) << input;
    }
  }
  EXPECT_TRUE(isHexColor("#0a84FF"));
  // Five digits after the mark are one too few; the next input has the right total length of seven
  // but no "#".
  EXPECT_FALSE(isHexColor("#0a84F"));
  EXPECT_FALSE(isHexColor("0a84FF0"));
}

}  // namespace
}  // namespace quorbit::texts
