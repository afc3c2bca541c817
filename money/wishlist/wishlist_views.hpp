#pragma once
// The wishlist's view queries: display-ready JSON for the page, its cards,
// the dashboard card and the delete question.
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/settings/formatter.hpp"
#include "money/wishlist/wishlist_store.hpp"

namespace quorbit::wishlist {

// show: wanted (default), bought or dropped. The cooling-off period comes from the settings.
nlohmann::json wishlistPage(const WishlistStore& store, const Formatter& formatter, std::string_view show);
nlohmann::json dashboardCard(const WishlistStore& store, const Formatter& formatter);
nlohmann::json deleteConfirmation(const Wish& wish);

}  // namespace quorbit::wishlist
