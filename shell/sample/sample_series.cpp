/*
 * Computes the sample series from fixed formulas and seeds, without reading a store or clock.
 * Check-ins and meter readings are laid out around the given day and come back empty when it does
 * not parse. The two car logs take no input and give day offsets, so the caller places them in
 * time.
 */
#include "shell/sample/sample_series.hpp"

#include <algorithm>

#include "core/dates/calendar_date.hpp"

namespace quorbit::sample {

std::vector<std::string> checkIns(std::string_view today, const CheckInPattern& pattern) {
  std::vector<std::string> days;
  DayNumber first = 0;
  if (!toDayNumber(today, first)) return days;
  std::uint32_t state = pattern.seed;
  for (std::int64_t offset = -120; offset <= -1; ++offset) {
    const DayNumber day = first + offset;
    const auto& weekdays = pattern.weekdays;
    // Filtered days are passed over before the draw, so they do not advance the generator.
    if (!weekdays.empty() && std::find(weekdays.begin(), weekdays.end(), isoWeekdayOf(day)) == weekdays.end()) continue;
    state = state * 1664525u + 1013904223u;  // wraps modulo 2^32
    // Scales the 32-bit state to a value from 0 up to but not including 1.
    const double value = static_cast<double>(state) / 4294967296.0;
    // The last nine days use 0.97 in place of the pattern's rate, so recent days are nearly all
    // checked.
    if (value < (offset >= -9 ? 0.97 : pattern.rate)) days.push_back(toIsoDate(day));
  }
  return days;
}

namespace {

// a × b / divisor, rounded with halves up (all non-negative).
std::int64_t roundedProduct(std::int64_t a, std::int64_t b, std::int64_t divisor) {
  // Adding half the divisor before dividing rounds halves up: 5 × 1 / 10 gives (10 + 10) / 20 = 1,
  // while 4 × 1 / 10 gives 18 / 20 = 0.
  return (2 * a * b + divisor) / (2 * divisor);
}

}  // namespace

std::vector<EnergyEntry> chargingLog() {
  static constexpr std::array<std::string_view, 6> kPlaces = {"home", "home", "home", "public", "home", "fast"};
  std::vector<EnergyEntry> log;
  std::int64_t odometer = 41200;
  for (std::int64_t h = 0; h < 74; ++h) {
    const std::int64_t distance = 180 + (37 * h) % 90;
    odometer += distance;
    // distance × (0.15 + (7h mod 5) / 100) kWh, to tenths.
    const std::int64_t tenths = roundedProduct(distance, 15 + (7 * h) % 5, 10);
    const std::string_view place = kPlaces[static_cast<std::size_t>(h % 6)];
    const std::int64_t price = place == "home" ? 26 : place == "public" ? 52 : 69;
    // The first entry drives 180 km, uses 270 tenths (27.0 kWh) and at 26 cents costs 702 cents.
    // The last, h = 73, lies 5 days back.
    log.push_back({-370 + 5 * h, odometer, tenths * 10, roundedProduct(tenths, price, 10), place});
  }
  return log;
}

std::vector<EnergyEntry> fuelLog() {
  std::vector<EnergyEntry> log;
  std::int64_t odometer = 88450;
  for (std::int64_t h = 0; h < 18; ++h) {
    const std::int64_t distance = 560 + (53 * h) % 140;
    odometer += distance;
    // distance × (0.06 + (3h mod 5) / 1000) litres, to hundredths.
    const std::int64_t hundredths = roundedProduct(distance, 60 + (3 * h) % 5, 10);
    const std::int64_t price = 198 + 4 * (h % 4);
    // The price is in cents per litre, hence the divisor 100: the first entry's 3360 hundredths at
    // 198 cost 6653 cents.
    log.push_back({-372 + 21 * h, odometer, hundredths, roundedProduct(hundredths, price, 100), "station"});
  }
  return log;
}

std::vector<Reading> meterReadings(std::string_view today, Meter meter) {
  // What each calendar month adds, January first.
  static constexpr std::array<std::array<std::int64_t, 12>, 3> kMonthly = {{
      {260, 230, 220, 190, 170, 150, 150, 155, 175, 210, 240, 270},
      {190, 170, 130, 80, 40, 20, 15, 15, 30, 80, 140, 185},
      {40, 75, 150, 240, 310, 330, 320, 280, 200, 120, 55, 30},
  }};
  static constexpr std::array<std::int64_t, 3> kStart = {41200, 8600, 9800};
  std::vector<Reading> readings;
  const auto day = parseIsoDate(today);
  if (!day) return readings;
  // Picks the row in both tables, so their order must follow the Meter enum.
  const auto index = static_cast<std::size_t>(meter);
  std::int64_t value = kStart[index];
  for (std::int64_t m = -14; m <= 0; ++m) {
    const CalendarDate date = addMonths(*day, m);
    // The oldest reading is the bare start value; each later one adds the figure for its own
    // calendar month. An electricity series whose second reading falls in January goes from 41200
    // to 41460.
    if (m > -14) value += kMonthly[index][static_cast<std::size_t>(date.month - 1)];
    readings.push_back({toIsoDate(date), value});
  }
  return readings;
}

}  // namespace quorbit::sample
