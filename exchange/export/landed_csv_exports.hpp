#pragma once
// The CSV exports of the modules that came before the export registry; a
// module that lands later adds its own in its register function.
#include "exchange/export/csv_exports.hpp"

namespace quorbit::exports {

void addPlanningCsvExports(CsvExports& csv);
void addMoneyCsvExports(CsvExports& csv);

}  // namespace quorbit::exports
