#pragma once
// The home module's CSV files (maintenance, appliances, meter readings,
// contracts) and its jobs and cancel days in the calendar file.
#include "exchange/export/export_registry.hpp"

namespace quorbit::home {

void addHomeExports(exports::ExportRegistry& registry);

}  // namespace quorbit::home
