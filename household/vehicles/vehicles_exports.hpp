#pragma once
// The vehicles module's CSV files (vehicles, the fuel and charging log,
// reminders) and its reminders in the calendar file.
#include "exchange/export/export_registry.hpp"

namespace quorbit::vehicles {

void addVehiclesExports(exports::ExportRegistry& registry);

}  // namespace quorbit::vehicles
