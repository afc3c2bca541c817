#pragma once
// The view of a bar chart, one shape for every module's chart: bars of one
// or more series (stacked, side by side or a single series), the tooltip
// lines and the value axis worked out in the core, the screen-reader
// description and the same numbers as a table. `web/src/ui/BarChart.tsx`
// draws it.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/views/shape.hpp"

namespace quorbit::views {

// {layout, description, series [{key, label, color}], bars [{label, title,
// values, lines, current}], ticks [{value, label}], max, table {columns,
// rows [{cells, current}]}}.
Shape barChartShape();

// About `count` round steps (1, 2 or 5 times a power of ten) from 0 up to
// at least `highest`: the value axis. Only 0 when `highest` is not above 0.
std::vector<double> axisSteps(double highest, int count = 4);

}  // namespace quorbit::views
