/*
 * Pins generated sample data to exact counts, dates and amounts, so a change in a generator's
 * seed, rates or rounding shows up here. Check-ins and meter readings are given a fixed today and
 * answer ISO dates, while the vehicle logs take no date and answer offsets in days. The expected
 * values are literals and not a second calculation, so a deliberate change to a series means
 * updating them by hand.
 */
#include "shell/sample/sample_series.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/dates/calendar_date.hpp"

using namespace quorbit;
using namespace quorbit::sample;

namespace {

// The empty weekday list sets no schedule, which is why consecutive days can be checked below.
const CheckInPattern kWater{7, 0.8, {}};
// Weekdays are ISO numbers, so 1, 3 and 5 are Monday, Wednesday and Friday.
const CheckInPattern kGym{23, 0.75, {1, 3, 5}};

bool checked(const std::vector<std::string>& days, const std::string& day) {
  return std::find(days.begin(), days.end(), day) != days.end();
}

}  // namespace

TEST(SampleCheckIns, FollowTheSeedsSequenceAndTheLastNineDays) {
  const std::string today = "2026-03-05";
  const auto water = checkIns(today, kWater);
  EXPECT_EQ(water.size(), 99u);
  // ISO dates sort as text in date order, so a string comparison is enough; the bound here is
  // 2025-11-05.
  EXPECT_EQ(water.front() >= addDays(today, -120), true);
  // The single gap at -3 (2026-03-02) comes from the sequence itself, so another seed or order of
  // draws would move it.
  for (int offset = -9; offset <= -1; ++offset)
    EXPECT_EQ(checked(water, addDays(today, offset)), offset != -3) << "day " << offset;
  EXPECT_FALSE(checked(water, today)) << "today is left to the user";
  EXPECT_EQ(checkIns(today, kWater), water) << "the same seed gives the same pattern";
}

TEST(SampleCheckIns, AWeekdaysHabitSkipsUnscheduledDaysWithoutDrawing) {
  for (const char* today : {"2026-03-05", "2026-12-31", "2028-02-29"}) {
    const auto gym = checkIns(today, kGym);
    ASSERT_FALSE(gym.empty());
    for (const std::string& day : gym) {
      DayNumber n = 0;
      // A failed conversion stops the test here, before a meaningless day number reaches the
      // weekday check.
      ASSERT_TRUE(toDayNumber(day, n));
      const int weekday = isoWeekdayOf(n);
      EXPECT_TRUE(weekday == 1 || weekday == 3 || weekday == 5) << day;
    }
    // Nearly every scheduled day of the last nine is checked.
    int scheduled = 0, done = 0;
    for (int offset = -9; offset <= -1; ++offset) {
      DayNumber n = 0;
      toDayNumber(addDays(today, offset), n);
      // Skips 2, 4 and 6 as even numbers and Sunday as 7, leaving the same 1, 3 and 5 that kGym
      // schedules.
      if (isoWeekdayOf(n) % 2 == 0 || isoWeekdayOf(n) == 7) continue;
      ++scheduled;
      done += checked(gym, addDays(today, offset)) ? 1 : 0;
    }
    // One miss is allowed. Before Thursday 2026-03-05 the nine days hold four scheduled ones (25
    // and 27 February, 2 and 4 March), so at least three must be checked.
    EXPECT_GE(done, scheduled - 1) << today;
  }
}

TEST(SampleVehicleLogs, ChargingAndFuelInWholeUnits) {
  const auto charging = chargingLog();
  ASSERT_EQ(charging.size(), 74u);
  EXPECT_EQ(charging[0].dayOffset, -370);
  EXPECT_EQ(charging[0].odometer, 41380);
  EXPECT_EQ(charging[0].hundredths, 2700);  // 27.0 kWh
  // 27.0 kWh at 26 cents each is 702 cents.
  EXPECT_EQ(charging[0].costCents, 702);
  EXPECT_EQ(charging[0].location, "home");
  EXPECT_EQ(charging[3].location, "public");
  EXPECT_EQ(charging[5].location, "fast");
  EXPECT_EQ(charging.back().dayOffset, -5);
  EXPECT_EQ(charging.back().odometer, 57797);
  for (const auto& entry : charging) EXPECT_EQ(entry.hundredths % 10, 0) << "energy in tenths";

  const auto fuel = fuelLog();
  ASSERT_EQ(fuel.size(), 18u);
  EXPECT_EQ(fuel[0].dayOffset, -372);
  EXPECT_EQ(fuel[0].odometer, 89010);
  EXPECT_EQ(fuel[0].hundredths, 3360);  // 560 km × 0.06 L
  // The exact product is 6652.8 cents, which rounds to 6653.
  EXPECT_EQ(fuel[0].costCents, 6653);   // 33.60 L × 198 cents, halves up
  EXPECT_EQ(fuel.back().dayOffset, -15);
  EXPECT_EQ(fuel.back().odometer, 99639);
}

TEST(SampleMeterReadings, MonthlyFromFourteenMonthsAgo) {
  const auto electricity = meterReadings("2026-03-05", Meter::electricity);
  // Both ends count: fourteen months ago up to the current month makes fifteen readings.
  ASSERT_EQ(electricity.size(), 15u);
  EXPECT_EQ(electricity.front().date, "2025-01-05");
  EXPECT_EQ(electricity.front().value, 41200);
  EXPECT_EQ(electricity[1].date, "2025-02-05");
  EXPECT_EQ(electricity[1].value, 41200 + 230);
  EXPECT_EQ(electricity.back().date, "2026-03-05");
  for (std::size_t i = 0; i < electricity.size(); ++i) EXPECT_EQ(electricity[i].date.substr(8), "05") << i;

  struct Case {
    const char* today;
    Meter meter;
    std::size_t index;
    const char* date;
    std::int64_t value;
  };
  // Index 13 is the month before today's. The 31st does not exist in February, so the reading
  // falls on that month's last day: the 28th in 2026, the 29th in leap year 2028.
  const Case cases[] = {
      {"2026-03-31", Meter::electricity, 13, "2026-02-28", 43850},  // February 2025 to February 2026 added
      {"2028-03-31", Meter::gas, 13, "2028-02-29", 9865},
      {"2026-03-05", Meter::solar, 1, "2025-02-05", 9800 + 75},
  };
  for (const Case& c : cases) {
    const auto readings = meterReadings(c.today, c.meter);
    EXPECT_EQ(readings[c.index].date, c.date) << c.today;
    EXPECT_EQ(readings[c.index].value, c.value) << c.today;
  }
}
