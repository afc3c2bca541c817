// Formatting cost of the settings' formatting context, as view queries use it.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "core/clock.hpp"
#include "core/dates/calendar_date.hpp"
#include "core/settings/amount.hpp"
#include "core/settings/formatter.hpp"

namespace {

// Best of five runs: the machine is shared, and the best run is the cost.
template <typename Body>
double millisecondsFor(Body body) {
  // Starts above any real duration, so the first run always replaces it.
  double best = 1e300;
  for (int run = 0; run < 5; ++run) {
    const auto start = std::chrono::steady_clock::now();
    body();
    best = std::min(best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  return best;
}

}  // namespace

// Prepares the dates first, then times each operation through millisecondsFor, which runs every
// body five times. The bodies must therefore be repeatable, and sink simply keeps growing over the
// runs.
int main() {
  using namespace quorbit;
  constexpr int kCount = 20000;
  const SystemClock clock;
  Settings settings;
  settings.dateFormat = DateFormat::dayMonthNameYear;

  std::vector<std::string> dates;
  // Covers 2000 different days starting at 2022-01-08, each appearing ten times.
  for (int i = 0; i < kCount; ++i) dates.push_back(toIsoDate(dateFromDaysSinceEpoch(19000 + i % 2000)));

  // Adding every result here and using the sum in the exit code keeps the compiler from dropping
  // the work.
  std::size_t sink = 0;
  double ms = millisecondsFor([&] {
    // One creation is short, so twenty are timed together and the printed figure is divided by 20.
    for (int i = 0; i < 20; ++i) sink += Formatter(settings, clock).todayIso().size();
  });
  std::printf("formatter.create: %.3f ms\n", ms / 20);

  // One formatter serves the remaining format figures, so its creation is not counted in them.
  const Formatter f(settings, clock);
  ms = millisecondsFor([&] {
    for (const auto& d : dates) sink += f.formatDate(d).size();
  });
  std::printf("format.dates_20k: %.2f ms\n", ms);

  ms = millisecondsFor([&] {
    for (const auto& d : dates) sink += f.relativeDay(d).size();
  });
  std::printf("format.relative_days_20k: %.2f ms\n", ms);

  ms = millisecondsFor([&] {
    for (int i = 0; i < kCount; ++i) sink += f.formatMoney(i * 1234LL).size();
  });
  std::printf("format.money_20k: %.2f ms\n", ms);

  ms = millisecondsFor([&] {
    // Parses texts like 12,50 with a comma before the decimals. A failed parse counts as 0 and
    // adds nothing; a positive amount adds 1. Making the text is part of the time.
    for (int i = 0; i < kCount; ++i) sink += parseAmount(std::to_string(i) + ",50").value_or(0) > 0;
  });
  std::printf("parse.amounts_20k: %.2f ms\n", ms);

  return sink == 0 ? 1 : 0;
}
