#pragma once
// What the export cards offer, as registries each module adds to in its
// register function (`context.exports.csv.add(...)`,
// `context.exports.calendar.add(...)`); the SQLite file needs nothing: every
// collection joined to the backup is in it.
#include "exchange/export/calendar_sources.hpp"
#include "exchange/export/csv_exports.hpp"

namespace quorbit::exports {

struct ExportRegistry {
  CsvExports csv;
  CalendarSources calendar;
};

}  // namespace quorbit::exports
