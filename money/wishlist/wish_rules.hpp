#pragma once
// The wishlist's pure rules: the cooling-off period, saving up, the totals
// and the orders the page shows, and a typed link made into a web address.
// No store, no clock: today and the cooling-off period come in as arguments.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "money/wishlist/wish.hpp"

namespace quorbit::wishlist {

using Wishes = std::vector<const Wish*>;

// max(0, period − calendar days from `addedOn` to today); 0 when the period is 0 or less.
std::int64_t coolingDaysLeft(std::string_view addedOn, std::string_view today, std::int64_t period);
// `addedOn` plus the period (none counts as 0).
std::string canBuyDate(std::string_view addedOn, std::int64_t period);

// min(100, saved ÷ price × 100) rounded half up, in integers; none without a price above 0.
std::optional<std::int64_t> savedPercent(const Wish& wish);

struct Totals {
  std::int64_t priceCents = 0;        // every wanted wish's price, none counting 0
  std::int64_t savedCents = 0;        // of the wishes being saved for
  std::int64_t stillToSaveCents = 0;  // what those with a price still need
};
// Over the wanted wishes among `wishes`.
Totals totalsOf(const Wishes& wishes);

// Wanted wishes with no cooling days left; 0 while the period is 0.
std::int64_t readyCount(const Wishes& wishes, std::string_view today, std::int64_t period);

// The wishes with this status. Wanted: by priority, then `addedOn` (stable,
// so the store's order breaks ties). Bought and dropped: by `boughtOn`, else
// `updatedAt`, newest first.
Wishes withStatus(const Wishes& wishes, std::string_view status);

// The address "Open link" opens: http(s) text as typed, text starting like a
// domain name with "https://" in front; none for anything else or anything
// that does not read as a web address.
std::optional<std::string> webLinkOf(std::string_view typed);

}  // namespace quorbit::wishlist
