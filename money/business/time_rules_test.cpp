// Table tests over the hours rules: duration texts, the timer, a year's
// hours and the hours expected to date.
#include "money/business/time_rules.hpp"

#include <gtest/gtest.h>

#include "core/settings/instant.hpp"

using namespace quorbit;
using namespace quorbit::business;

namespace {

// Start shared by the timer rows; the "now" texts below are chosen relative to it.
constexpr const char* kStart = "2026-03-10T09:00:00.000Z";
// Dereferences without a check, so it needs a readable instant.
std::int64_t at(const char* iso) { return *parseIsoInstant(iso); }

// The date stays 2026-03-10 whatever startedAt is given.
TimeEntry running(std::int64_t minutes, const char* startedAt = kStart) {
  TimeEntry entry;
  entry.date = "2026-03-10";
  entry.minutes = minutes;
  entry.startedAt = startedAt;
  return entry;
}

}  // namespace

TEST(Durations, FormatAndParse) {
  const std::pair<std::int64_t, const char*> formatted[] = {
      {0, "0:00"}, {90, "1:30"}, {605, "10:05"}, {7500, "125:00"}};
  for (const auto& [minutes, text] : formatted) EXPECT_EQ(formatDuration(minutes), text);

  // An empty optional means the text must be refused. "1h30", "1:5" and "1,555" guard the rule
  // that a pattern has to match the whole text, and "90" against "90m" guards that a bare number
  // means hours.
  const std::pair<const char*, std::optional<std::int64_t>> parsed[] = {
      {"1:30", 90},  {"1,5", 90},     {"1.5", 90},     {"90m", 90},  {"90min", 90}, {"1h30m", 90}, {"1h", 60},
      {"45min", 45}, {"1h 90m", 150}, {" 1H30M ", 90}, {"1.25", 75}, {"2u", 120},   {"1,05", 63},  {"90", 5400},
      {"0:00", 0},   {"1h30", {}},    {"0:75", {}},    {"1:60", {}}, {"", {}},      {"   ", {}},   {"abc", {}},
      {"1:5", {}},   {"1234", {}},    {"1,555", {}},   {"h", {}},    {"m", {}},     {"1:30h", {}}, {"-1", {}},
  };
  for (const auto& [text, expected] : parsed) EXPECT_EQ(parseDuration(text), expected) << text;
}

TEST(Timer, StopRoundsUpAndDisplaysRoundDown) {
  struct Row {
    const char* what;
    TimeEntry entry;
    const char* now;
    std::int64_t elapsed, stopped;
  };
  // Each row checks both roundings at one moment: 61 seconds shows 1 but stores 2, while an exact
  // two minutes adds 2 in both. Over the cap, 10070 + 30 shows as 10100 and is stored as 10080.
  const Row rows[] = {
      {"5 seconds", running(0), "2026-03-10T09:00:05.000Z", 0, 1},
      {"61 seconds", running(0), "2026-03-10T09:01:01.000Z", 1, 2},
      {"exactly two minutes", running(10), "2026-03-10T09:02:00.000Z", 12, 12},
      {"a clock before the start", running(5), "2026-03-10T08:59:00.000Z", 5, 6},
      {"over the cap", running(10070), "2026-03-10T09:30:00.000Z", 10100, 10080},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(elapsedMinutes(row.entry, at(row.now)), row.elapsed) << row.what;
    EXPECT_EQ(stoppedMinutes(row.entry, at(row.now)), row.stopped) << row.what;
  }
  // No startedAt, so the moment passed in must not matter.
  TimeEntry finished;
  finished.minutes = 42;
  EXPECT_EQ(elapsedMinutes(finished, at(kStart)), 42);
  EXPECT_EQ(stoppedMinutes(finished, at(kStart)), 42);
}

TEST(Hours, YearSummaryCountsEveryEntryOfTheYear) {
  TimeEntry jan, mar, notBillable, lastYear;
  jan.date = "2026-01-31";
  jan.minutes = 60;
  mar.date = "2026-03-01";
  mar.minutes = 30;
  notBillable.date = "2026-03-02";
  notBillable.minutes = 15;
  notBillable.billable = false;
  // A large value just outside the year, so counting it by mistake would show clearly in the
  // total.
  lastYear.date = "2025-12-31";
  lastYear.minutes = 999;
  const TimeEntry run = running(0);  // 2026-03-10, 90 minutes run at "now"
  const std::vector<const TimeEntry*> entries = {&jan, &mar, &notBillable, &lastYear, &run};
  // The run is 90 minutes and 59 seconds; rounding down drops the seconds and leaves 90.
  const auto hours = yearHours(entries, 2026, at("2026-03-10T10:30:59.000Z"));
  EXPECT_EQ(hours.total, 60 + 30 + 15 + 90);
  EXPECT_EQ(hours.billable, 60 + 30 + 90);
  EXPECT_EQ(hours.months[0], 60);
  // March holds 30 + 15 + 90: the non-billable entry counts for the month and the total, though
  // not for billable.
  EXPECT_EQ(hours.months[2], 135);
  EXPECT_EQ(hours.months[11], 0);
}

TEST(Hours, ExpectedToDateUsesTheDayAfterToday) {
  struct Row {
    std::int64_t target;
    const char* today;
    std::int64_t expected;
  };
  // First and last days check that today is included and that the full target is reached in years
  // of 365 and 366 days.
  const Row rows[] = {
      {1225, "2026-01-01", 201},    // 73500 × 1 ÷ 365 = 201.4
      {1225, "2026-12-31", 73500},  // the whole target
      {1225, "2024-01-01", 201},    // 73500 ÷ 366 = 200.8
      {1225, "2024-12-31", 73500},  // leap year, last day
      {1225, "2024-02-29", 12049},  // 60 of 366 days: 12049.2
      {0, "2026-06-30", 0},
  };
  for (const auto& row : rows) EXPECT_EQ(expectedMinutesToDate(row.target, row.today), row.expected) << row.today;
}
