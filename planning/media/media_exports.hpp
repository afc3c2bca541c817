#pragma once
// The library's CSV file.
#include "exchange/export/csv_exports.hpp"

namespace quorbit::media {

void addMediaCsvExport(exports::CsvExports& csv);

}  // namespace quorbit::media
