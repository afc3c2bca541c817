/*
 * Checks axis steps at the default count of 4, which is a target only: 100 gives a rough step of
 * 25, rounded up to 50, so three values come back.
 */
#include "core/views/bar_chart.hpp"

#include <gtest/gtest.h>

namespace quorbit::views {
namespace {

TEST(BarChartAxis, RoundStepsReachTheHighestBar) {
  struct Case {
    double highest;
    std::vector<double> steps;
  };
  const Case cases[] = {
      {0, {0}},
      {-5, {0}},
      {100, {0, 50, 100}},
      {7, {0, 2, 4, 6, 8}},
      {1, {0, 0.5, 1}},
      {4000, {0, 1000, 2000, 3000, 4000}},
      {4100, {0, 2000, 4000, 6000}},
  };
  for (const Case& c : cases) EXPECT_EQ(axisSteps(c.highest), c.steps) << c.highest;
}

}  // namespace
}  // namespace quorbit::views
