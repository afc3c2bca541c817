#pragma once
// The career module's CSV files (applications, the education log, courses)
// and the education log of one period as the same spreadsheet.
#include <string>

#include "exchange/export/export_registry.hpp"
#include "household/career/career_display.hpp"

namespace quorbit::career {

void addCareerExports(exports::ExportRegistry& registry);

// The period's activities by date ascending, in the `peActivities` columns.
std::string periodCsv(const CareerContext& context, const LogPeriod& period);

}  // namespace quorbit::career
