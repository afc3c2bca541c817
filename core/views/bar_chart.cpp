/*
 * Declares the shape of a bar chart's view and works out round values for its axis.
 */
#include "core/views/bar_chart.hpp"

#include <cmath>

namespace quorbit::views {

Shape barChartShape() {
  const Shape series = object({{"key", text()}, {"label", text()}, {"color", text()}});
  const Shape bar = object({{"label", text()},
                            {"title", text()},
                            {"values", listOf(number())},
                            {"lines", listOf(text())},
                            {"current", boolean()}});
  const Shape table = object(
      {{"columns", listOf(text())}, {"rows", listOf(object({{"cells", listOf(text())}, {"current", boolean()}}))}});
  return object({{"layout", oneOf({"stacked", "grouped", "single"})},
                 {"description", text()},
                 {"series", listOf(series)},
                 {"bars", listOf(bar)},
                 {"ticks", listOf(object({{"value", number()}, {"label", text()}}))},
                 {"max", number()},
                 {"table", table}})
      .named("BarChartView");
}

std::vector<double> axisSteps(double highest, int count) {
  // Written as a negation so that NaN also ends here.
  if (!(highest > 0) || count < 1) return {0};
  const double rough = highest / count;
  const double power = std::pow(10.0, std::floor(std::log10(rough)));
  // Used when the rough step is above 5 times the power: 3600 / 4 = 900 gives 1000. For 4100 the
  // rough step is 1025, so factor 2 gives 2000 and the axis runs 0, 2000, 4000, 6000.
  double step = power * 10;
  for (double factor : {1.0, 2.0, 5.0})
    if (rough <= factor * power) {
      step = factor * power;
      break;
    }
  std::vector<double> steps;
  // The last step may pass `highest` but never falls short of it.
  for (double value = 0; steps.empty() || steps.back() < highest; value += step) steps.push_back(value);
  return steps;
}

}  // namespace quorbit::views
