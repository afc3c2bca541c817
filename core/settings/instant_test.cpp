/*
 * Checks instants against fixed millisecond values on both sides of 1970, then which shapes count
 * as a date-time. A wall time without an offset is the dividing case: it passes the shape test but
 * yields no instant.
 */
#include "core/settings/instant.hpp"

#include <gtest/gtest.h>

namespace quorbit {
namespace {

TEST(Instant, ParsesOffsetsAndFractions) {
  // The zero rows name one moment through different offsets, so a flipped sign would give a
  // nonzero result.
  const std::pair<const char*, std::optional<std::int64_t>> cases[] = {
      {"1970-01-01T00:00:00.000Z", 0},
      {"1970-01-01T00:00Z", 0},
      {"1970-01-01T01:00:00+01:00", 0},
      {"1969-12-31T19:00:00-05:00", 0},
      {"2026-12-05T09:30:00.123Z", 1796463000123},
      {"2026-12-05T09:30:00.1Z", 1796463000100},
      {"2026-12-05T09:30:00.123456Z", 1796463000123},
      {"1969-12-31T23:59:59.999Z", -1},
      // No offset names no instant.
      {"2026-12-05T09:30:00", std::nullopt},
      {"2026-12-05", std::nullopt},
      {"2026-12-05T24:00:00Z", std::nullopt},
      {"2026-12-05T09:30:00+1:00", std::nullopt},
      {"2026-12-05T09:30:00.Z", std::nullopt},
      {"yesterday", std::nullopt},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(parseIsoInstant(text), expected) << text;
}

TEST(Instant, FormatsAsUtcWithMilliseconds) {
  EXPECT_EQ(isoInstant(0), "1970-01-01T00:00:00.000Z");
  EXPECT_EQ(isoInstant(1796463000123), "2026-12-05T09:30:00.123Z");
  // One millisecond before 1970 must borrow from the previous day.
  EXPECT_EQ(isoInstant(-1), "1969-12-31T23:59:59.999Z");
  EXPECT_EQ(parseIsoInstant(isoInstant(1234567890123)), 1234567890123);
}

TEST(Instant, DateTimeShapes) {
  EXPECT_TRUE(isIsoDateTime("2026-12-05T09:30:00.000Z"));
  EXPECT_TRUE(isIsoDateTime("2026-12-05T09:30"));
  EXPECT_TRUE(isIsoDateTime("2026-12-05T09:30:00+05:30"));
  EXPECT_FALSE(isIsoDateTime("2026-12-05"));
  // The calendar day must exist, the "T" is required, and nothing may follow the "Z".
  EXPECT_FALSE(isIsoDateTime("2026-02-30T09:30:00Z"));
  EXPECT_FALSE(isIsoDateTime("2026-12-05 09:30:00Z"));
  EXPECT_FALSE(isIsoDateTime("2026-12-05T09:30:00Zjunk"));
}

}  // namespace
}  // namespace quorbit
