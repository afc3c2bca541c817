#include "core/text/formats.hpp"

#include <optional>

#include <gtest/gtest.h>

namespace quorbit::texts {
namespace {

TEST(TypedDecimals, OnlyAWholeFiniteNumberIsRead) {
  using enum DecimalMark;
  struct Case {
    const char* typed;
    DecimalMark mark;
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
  for (const Case& c : cases) EXPECT_EQ(readDecimal(c.typed, c.mark), c.read) << '"' << c.typed << '"';
}

}  // namespace
}  // namespace quorbit::texts
