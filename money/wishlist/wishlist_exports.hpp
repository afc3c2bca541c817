#pragma once
#include "exchange/export/export_registry.hpp"

namespace quorbit::wishlist {

// The wishlist's CSV file.
void addWishlistExports(exports::ExportRegistry& registry);

}  // namespace quorbit::wishlist
