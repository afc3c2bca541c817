#pragma once
// The wishlist's view queries: display-ready JSON for the page, its cards,
// the dashboard card and the delete question.
#include <cstddef>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/settings/formatter.hpp"
#include "money/wishlist/wishlist_store.hpp"

namespace quorbit::wishlist {

// Cards drawn at once; the screen asks for more as it scrolls.
inline constexpr std::size_t kWishPage = 60;

// show: wanted (default), bought or dropped; the first `limit` cards of it,
// with counts and totals over every wish. The cooling-off period comes from
// the settings.
nlohmann::json wishlistPage(const WishlistStore& store, const Formatter& formatter, std::string_view show,
                            std::size_t limit = kWishPage);
nlohmann::json dashboardCard(const WishlistStore& store, const Formatter& formatter);
nlohmann::json deleteConfirmation(const Wish& wish);

}  // namespace quorbit::wishlist
