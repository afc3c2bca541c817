/*
 * Fixes which typed texts count as amounts, how many cents they give, and how cents are written
 * for editing. Most tests walk a table of cases, and the last one joins both directions by parsing
 * what MoneyFormat wrote.
 */
#include "core/settings/amount.hpp"

#include <gtest/gtest.h>

#include "core/settings/money_format.hpp"

namespace quorbit {
namespace {

// One row of the parser table; an empty cents means the text must be refused.
struct AmountCase {
  const char* text;
  std::optional<std::int64_t> cents;
};

// The rows pair near neighbours that take different paths. "1,234,567.8" ends in a dot, so its
// commas are dropped and 1234567.8 gives 123456780 cents. "0,005.00" also has commas as the group
// separator, but the leading zero refuses it. "007" has no separator, so its zeros do no harm.
TEST(AmountParser, ReadsEveryDocumentedForm) {
  const AmountCase cases[] = {
      {"12,50", 1250},
      {"12.50", 1250},
      {"1.234", 123400},
      {"1,234", 123400},
      {"1.234,56", 123456},
      {"1,234.56", 123456},
      {"€ 7", 700},
      {"12,345,67", std::nullopt},
      {"-5", std::nullopt},
      {"1.5", 150},
      // Currency marks and blanks around and inside.
      {"  €12,50  ", 1250},
      {"$3", 300},
      {"£ 1,000,000", 100000000},
      {"¥500", 50000},
      {"12 eur", 1200},
      {"Usd 4.20", 420},
      {"gbp0,5", 50},
      {"1 234,56", 123456},
      {"1\u00a0234,56", 123456},    // no-break space from copied formatted money
      {"1\u202f234,56 €", 123456},  // French narrow no-break space
      // Thousands groups with either separator.
      {"1.234.567", 123456700},
      {"1,234,567.8", 123456780},
      {"1.234.567,89", 123456789},
      {"12.345", 1234500},
      {"123,456", 12345600},
      {"1234.5", 123450},
      {"0,05", 5},
      {"0", 0},
      {"007", 700},
      {"0,5", 50},
      {"0.50", 50},
      {"100,000", 10000000},
      // Not amounts.
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"€", std::nullopt},
      {"abc", std::nullopt},
      {"12,5,0", std::nullopt},
      {"12,505", 1250500},  // a group, not three decimals
      {"1234,567", std::nullopt},
      {"1.2345", std::nullopt},
      {".5", std::nullopt},
      {"5.", std::nullopt},
      {",5", std::nullopt},
      {"1e3", std::nullopt},
      {"+5", std::nullopt},
      {"- 5", std::nullopt},
      {"€-5", std::nullopt},
      {"1.2.3", std::nullopt},
      // A leading zero starts no thousands group: three decimals, not an amount.
      {"0,005", std::nullopt},
      {"0.005", std::nullopt},
      {"00,005", std::nullopt},
      {"0.005,00", std::nullopt},
      {"0,005.00", std::nullopt},
      {"0,005,000", std::nullopt},
  };
  for (const auto& c : cases) {
    // All rows share this one assertion, so the text is printed to show which row failed.
    EXPECT_EQ(parseAmount(c.text), c.cents) << "text: \"" << c.text << "\"";
  }
}

TEST(AmountParser, UsesExactIntegerCentsWhereFloatsWouldDrift) {
  // 0.29 * 100 and 1.005-like values drift in binary floating point.
  EXPECT_EQ(parseAmount("0,29"), 29);
  // Read as 4 * 100 + 3 * 10 + 5. In binary floating point 4.35 * 100 falls just below 435 and
  // would truncate to 434.
  EXPECT_EQ(parseAmount("4.35"), 435);
  EXPECT_EQ(parseAmount("1.15"), 115);
  // The largest accepted amount: 90071992547409 * 100 + 91 is exactly kMaxExactCents.
  EXPECT_EQ(parseAmount("90071992547409.91"), kMaxExactCents);
  // One cent more passes the check on the whole part and is stopped by the final one.
  EXPECT_EQ(parseAmount("90071992547409.92"), std::nullopt);
  // Refused while the digits are still being read, before the 64-bit value could overflow.
  EXPECT_EQ(parseAmount("99999999999999999999999"), std::nullopt);
}

TEST(OptionalAmountParser, TellsBlankFromInvalid) {
  EXPECT_TRUE(parseOptionalAmount("").blank());
  EXPECT_TRUE(parseOptionalAmount(" \t ").blank());
  EXPECT_TRUE(parseOptionalAmount("12,345,67").invalid());
  // A currency mark alone is input, not a blank field, so it must be reported as invalid.
  EXPECT_TRUE(parseOptionalAmount("€").invalid());
  const auto parsed = parseOptionalAmount("12,50");
  ASSERT_TRUE(parsed.valid());
  EXPECT_EQ(parsed.cents, 1250);
}

// The rows cover zero padding (5 cents), a negative amount, a million without grouping, and an
// unreadable locale tag, which falls back to a dot.
TEST(AmountForEditing, HasTwoDecimalsNoGroupingAndTheLocaleSeparator) {
  struct Case {
    std::int64_t cents;
    const char* locale;
    const char* expected;
  } cases[] = {
      {123450, "nl-NL", "1234,50"},
      {123450, "en-US", "1234.50"},
      {123450, "de-DE", "1234,50"},
      {123450, "fr-FR", "1234,50"},
      {123450, "en-GB", "1234.50"},
      {5, "nl-NL", "0,05"},
      {0, "en-GB", "0.00"},
      {-1250, "nl-NL", "-12,50"},
      {100000000, "nl-NL", "1000000,00"},
      {1250, "not a locale!", "12.50"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(amountForEditing(c.cents, c.locale), c.expected) << c.cents << " " << c.locale;
  }
}

// Saving an unedited field must not change the amount. The written text has two decimals and no
// grouping, so its separator can't be taken for a thousands mark: 123456 cents become "1234,56" or
// "1234.56" and parse back to 123456.
TEST(AmountForEditing, ReadsBackAsTheSameCents) {
  for (const char* locale : {"nl-NL", "en-GB", "en-US", "de-DE", "fr-FR"}) {
    const MoneyFormat money(locale, "EUR");
    // One cent matters here: "0,01" starts with a zero but has only two digits after the comma, so
    // it reads as decimals.
    for (std::int64_t cents : {0, 1, 99, 1250, 123456, 100000000}) {
      EXPECT_EQ(parseAmount(money.forEditing(cents)), cents) << locale << " " << cents;
    }
  }
}

}  // namespace
}  // namespace quorbit
