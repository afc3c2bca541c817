/*
 * Runs tables of input and expected result through the decimal, grouped whole number and display
 * functions of formats.hpp. Each test loops over its table with EXPECT, so one failing row is
 * reported with its input and the rest still run. The readers treat the same marks differently:
 * "41,200" is 41200 to readGroupedWholeNumber, while readTypedDecimal takes a lone comma as the
 * decimal mark.
 */
#include "core/text/formats.hpp"

#include <optional>

#include <gtest/gtest.h>

namespace quorbit::texts {
namespace {

// The whole text has to be consumed, so "1e" and "21 %" are refused although both begin with a
// number. "1e308" still fits a double, "1e400" does not.
TEST(TypedDecimals, OnlyAWholeFiniteNumberIsRead) {
  using enum DecimalMark;
  struct Case {
    const char* typed;
    DecimalMark mark;
    // Comparing optionals keeps a refusal apart from a number read as zero: "0" gives 0, "" gives
    // nullopt.
    std::optional<double> read;
  };
  const Case cases[] = {
      {"21", Point, 21},
      {" -3.5\t", Point, -3.5},
      {".5", Point, 0.5},
      {"5.", Point, 5},
      {"1e3", Point, 1000},
      {"2.5E-1", Point, 0.25},
      {"0", Point, 0},
      // A comma is a decimal mark only where the field says so.
      {"1.5", PointOrComma, 1.5},
      {"1,5", PointOrComma, 1.5},
      {"1,5", Point, std::nullopt},
      {"1,5.3", PointOrComma, std::nullopt},
      {"1,000,5", PointOrComma, std::nullopt},
      // Trailing text is no longer dropped.
      {"21abc", Point, std::nullopt},
      {"21 %", Point, std::nullopt},
      {"1e", Point, std::nullopt},
      {"1e+", Point, std::nullopt},
      {"", Point, std::nullopt},
      {"   ", Point, std::nullopt},
      {"-", Point, std::nullopt},
      {".", Point, std::nullopt},
      {"--1", Point, std::nullopt},
      // What strtod would take on its own.
      {"+1", Point, std::nullopt},
      {"0x1A", Point, std::nullopt},
      {"inf", Point, std::nullopt},
      {"-Infinity", Point, std::nullopt},
      {"nan", Point, std::nullopt},
      {"NAN(1)", Point, std::nullopt},
      // Beyond a double: too large, or too small to tell from zero.
      {"1e400", Point, std::nullopt},
      {"-1e400", Point, std::nullopt},
      {"1e-400", Point, std::nullopt},
      {"1e308", Point, 1e308},
      {"123456789012345678901234567890", Point, 123456789012345678901234567890.0},
  };
  // The quotes around the input make the blank rows visible in a failure message.
  for (const Case& c : cases) EXPECT_EQ(readDecimal(c.typed, c.mark), c.read) << '"' << c.typed << '"';
}

// In "1.234,5" the comma comes last, so the point is dropped and 1234.5 remains. "1,2,3" has two
// commas and no point, so neither can be the one decimal mark.
TEST(TypedDecimals, EitherMarkReadsTheWayPeopleTypeIt) {
  const std::pair<const char*, std::optional<double>> cases[] = {
      {"1.234,5", 1234.5},
      {"1,234.5", 1234.5},
      {"42,5", 42.5},
      {"42.5", 42.5},
      {" 1 234 567 ", 1234567},
      {"1,234", 1.234},  // a lone comma is the decimal mark
      {"1.234.567,8", 1234567.8},
      {"75", 75},
      {"-3", std::nullopt},
      {"", std::nullopt},
      {",", std::nullopt},
      {"1,2,3", std::nullopt},
      {"1e3", std::nullopt},
      {"+1", std::nullopt},
      {"12 kWh", std::nullopt},
  };
  for (const auto& [typed, read] : cases) EXPECT_EQ(readTypedDecimal(typed), read) << '"' << typed << '"';
}

// "41.2000" fails on a group of four digits and "1234.567" on four digits before the first mark.
// The last row is above the int64 maximum of 9223372036854775807 and has to give nothing, not a
// wrapped value.
TEST(TypedWholeNumbers, GroupsOfThreeAreDroppedAnythingElseIsRefused) {
  const std::pair<const char*, std::optional<std::int64_t>> cases[] = {
      {"41200", 41200},
      {"41.200", 41200},
      {"41,200", 41200},
      {"1 234 567", 1234567},
      {" 2.000.001 ", 2000001},  // the range is the field's to check
      {"0", 0},
      {"41,2", std::nullopt},
      {"41.2000", std::nullopt},
      {"4120.0", std::nullopt},
      {"1234.567", std::nullopt},
      {"-3", std::nullopt},
      {"41.200,5", std::nullopt},
      {"", std::nullopt},
      {"1e5", std::nullopt},
      {"9999999999999999999", std::nullopt},
  };
  for (const auto& [typed, read] : cases) EXPECT_EQ(readGroupedWholeNumber(typed), read) << '"' << typed << '"';
}

// Rounding has to come before grouping: 999.999 at two decimals becomes 1000.00, loses its zeros
// and only then gets its group mark, "1.000".
TEST(GroupedNumbers, ShowAtMostTheDecimalsAskedWithTheLocaleMarks) {
  struct Case {
    double value;
    int decimals;
    const char* mark;
    const char* shown;
  };
  const Case cases[] = {
      {10000, 0, ",", "10.000"}, {1234567.891, 2, ",", "1.234.567,89"},
      {6.5, 1, ".", "6.5"},      {6.0, 1, ",", "6"},
      {6.04, 1, ",", "6"},       {999.999, 2, ",", "1.000"},
      {0.05, 2, ".", "0.05"},    {-12.5, 1, ",", "-12,5"},
      {1500, 0, ".", "1,500"},
  };
  for (const Case& c : cases) EXPECT_EQ(groupedNumber(c.value, c.decimals, c.mark), c.shown) << c.value;
}

// The 1e9 row rules out exponent notation, and 0.1 rules out printing a fixed count of digits.
TEST(ShortestNumber, ReadsBackAsTheSameNumberWithoutPaddingOrGrouping) {
  const std::pair<double, const char*> cases[] = {
      {1000, "1000"}, {1234.56789, "1234.56789"}, {0.1, "0.1"}, {0, "0"}, {1e9, "1000000000"}};
  for (const auto& [value, shown] : cases) EXPECT_EQ(shortestNumber(value), shown) << value;
}

}  // namespace
}  // namespace quorbit::texts
