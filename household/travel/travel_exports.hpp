#pragma once
// The travel CSV files (trips, bookings) and the trips and bookings in the calendar file.
#include "exchange/export/export_registry.hpp"

namespace quorbit::travel {

void addTravelExports(exports::ExportRegistry& registry);

}  // namespace quorbit::travel
