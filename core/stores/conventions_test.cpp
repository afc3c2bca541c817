/*
 * Pins down the conventions that stored records and text checks share: the shape of ids, the exact
 * timestamp text, the wording of two errors, and the edges of trimming, counting and format
 * checks. The tests share no state. Time comes from a ManualClock set to a fixed instant, so the
 * expected stamps can be literal strings.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/stores/record_conventions.hpp"
#include "core/text/formats.hpp"
#include "core/text/unicode.hpp"

using namespace quorbit::stores;
using namespace quorbit::texts;

TEST(Conventions, IdsAreRandomVersion4Uuids) {
  std::set<std::string> seen;
  for (int i = 0; i < 200; ++i) {
    const std::string id = newId();
    // ASSERT rather than EXPECT: the indexing below needs all 36 characters, so a shorter id must
    // end the test here.
    ASSERT_EQ(id.size(), 36u);
    for (std::size_t k : {8u, 13u, 18u, 23u}) EXPECT_EQ(id[k], '-');
    EXPECT_EQ(id[14], '4');
    // The variant digit of a version 4 UUID is 8, 9, a or b.
    EXPECT_NE(std::string("89ab").find(id[19]), std::string::npos);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef-"), std::string::npos);
    seen.insert(id);
  }
  EXPECT_EQ(seen.size(), 200u);
}

TEST(Conventions, TimestampsAreIsoUtcWithMilliseconds) {
  // The last case lies before 1970: -1 must round down to the previous second with 999 ms left
  // over, not toward zero.
  const std::vector<std::pair<std::int64_t, std::string>> cases = {
      {0, "1970-01-01T00:00:00.000Z"},
      {1797253476123, "2026-12-14T13:04:36.123Z"},
      {951782400000, "2000-02-29T00:00:00.000Z"},
      {-1, "1969-12-31T23:59:59.999Z"},
  };
  for (const auto& [ms, text] : cases) {
    EXPECT_EQ(isoTimestamp(ms), text);
    EXPECT_TRUE(isIsoTimestamp(isoTimestamp(ms)));
  }
  quorbit::ManualClock clock(1797253476123);
  struct R {
    std::string createdAt, updatedAt;
  } r;
  stampCreated(r, clock);
  clock.advance(1000);
  stampUpdated(r, clock);
  EXPECT_EQ(r.createdAt, "2026-12-14T13:04:36.123Z");
  EXPECT_EQ(r.updatedAt, "2026-12-14T13:04:37.123Z");
}

TEST(Conventions, StandardFailures) {
  EXPECT_STREQ(noLongerExists("task").what(), "That task no longer exists.");
  EXPECT_STREQ(lockedError().what(), "Quorbit is locked. Unlock it to make changes.");
}

TEST(Text, TrimCountAndFormats) {
  EXPECT_EQ(trim("\xC2\xA0 x y\t\n\xE3\x80\x80"), "x y");
  EXPECT_EQ(trim("   "), "");
  // Characters, not bytes: the same text takes 9 bytes in UTF-8.
  EXPECT_EQ(charCount("Käse🧀"), 5u);
  // Century years are leap years only when divisible by 400, so 2000 passes and 1900 fails.
  const std::vector<std::pair<std::string, bool>> dates = {
      {"2024-02-29", true},  {"2023-02-29", false}, {"2000-02-29", true},  {"1900-02-29", false},
      {"2024-13-01", false}, {"2024-1-01", false},  {"2024-04-31", false}, {"2024-12-31", true}};
  for (const auto& [text, ok] : dates) EXPECT_EQ(isIsoDate(text), ok) << text;
  const std::vector<std::pair<std::string, bool>> times = {
      {"00:00", true}, {"23:59", true}, {"24:00", false}, {"9:30", false}, {"12:60", false}};
  for (const auto& [text, ok] : times) EXPECT_EQ(isTimeOfDay(text), ok) << text;
  EXPECT_TRUE(isMonth("2024-07"));
  EXPECT_FALSE(isMonth("2024-00"));
  EXPECT_FALSE(isIsoTimestamp("2026-12-14T13:04:36Z"));
}
