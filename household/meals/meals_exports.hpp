#pragma once
// The meals module's CSV files: recipes, the meal plan and the shopping list.
#include "exchange/export/csv_exports.hpp"

namespace quorbit::meals {

void addMealsCsvExports(exports::CsvExports& csv);

}  // namespace quorbit::meals
