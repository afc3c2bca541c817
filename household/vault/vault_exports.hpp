#pragma once
// The vault's CSV file and its expiry dates in the calendar file.
#include "exchange/export/export_registry.hpp"

namespace quorbit::vault {

void addVaultExports(exports::ExportRegistry& registry);

}  // namespace quorbit::vault
