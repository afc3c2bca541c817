/*
 * Works out what the wishlist shows from wishes, a day and a period passed in. readyCount builds
 * on coolingDaysLeft, and withStatus on priorityRank. Lists hold pointers to wishes owned
 * elsewhere, which must outlive them.
 */
#include "money/wishlist/wish_rules.hpp"

#include <algorithm>

#include "core/dates/calendar_date.hpp"
#include "core/text/unicode.hpp"
#include "core/text/web_address.hpp"

namespace quorbit::wishlist {
namespace {

// Prices past this are scaled down before the percentage, so saved × 200 stays in range.
constexpr std::int64_t kPercentExactCents = 40'000'000'000'000'000;

}  // namespace

std::int64_t coolingDaysLeft(std::string_view addedOn, std::string_view today, std::int64_t period) {
  if (period <= 0) return 0;
  // A day before `addedOn` (a clock set back) waits the period, never longer.
  const std::int64_t passed = std::max<std::int64_t>(0, daysBetween(addedOn, today).value_or(period));
  // Added on 1 March with a period of 30, a wish has 20 days left on 11 March. Dates that give no
  // day count are taken as the full period passed, so 0 are left.
  return std::max<std::int64_t>(0, period - passed);
}

std::string canBuyDate(std::string_view addedOn, std::int64_t period) {
  return addDays(addedOn, std::max<std::int64_t>(0, period));
}

std::optional<std::int64_t> savedPercent(const Wish& wish) {
  if (!wish.priceCents || *wish.priceCents <= 0) return std::nullopt;
  std::int64_t price = *wish.priceCents;
  std::int64_t saved = wish.savedCents;
  // Returning here leaves `saved` below `price`, which caps the result and, with the scaling
  // below, bounds the sum at 201 × 4e16, within 64 bits. For 10,050 of 30,000 the formula gives
  // 2,040,000 ÷ 60,000 = 34, from 33.5.
  if (saved >= price) return 100;
  while (price > kPercentExactCents) {
    price /= 10;
    saved /= 10;
  }
  // round(saved × 100 ÷ price), halves up: floor((200 × saved + price) ÷ (2 × price)).
  return (200 * saved + price) / (2 * price);
}

Totals totalsOf(const Wishes& wishes) {
  Totals totals;
  for (const Wish* wish : wishes) {
    if (wish->status != "wanted") continue;
    totals.priceCents += wish->priceCents.value_or(0);
    if (!wish->saving) continue;
    totals.savedCents += wish->savedCents;
    // Counted per wish, so saving 600 towards a price of 500 adds 0 and does not lower what
    // another wish needs.
    if (wish->priceCents) totals.stillToSaveCents += std::max<std::int64_t>(0, *wish->priceCents - wish->savedCents);
  }
  return totals;
}

std::int64_t readyCount(const Wishes& wishes, std::string_view today, std::int64_t period) {
  // Needed because coolingDaysLeft gives 0 without a period, which would make every wanted wish
  // count as ready.
  if (period <= 0) return 0;
  return std::count_if(wishes.begin(), wishes.end(), [&](const Wish* wish) {
    return wish->status == "wanted" && coolingDaysLeft(wish->addedOn, today, period) == 0;
  });
}

Wishes withStatus(const Wishes& wishes, std::string_view status) {
  Wishes out;
  std::copy_if(wishes.begin(), wishes.end(), std::back_inserter(out),
               [&](const Wish* wish) { return wish->status == status; });
  if (status == "wanted") {
    std::stable_sort(out.begin(), out.end(), [](const Wish* a, const Wish* b) {
      const int ra = priorityRank(a->priority), rb = priorityRank(b->priority);
      return ra != rb ? ra < rb : a->addedOn < b->addedOn;
    });
  } else {
    const auto when = [](const Wish* wish) -> const std::string& {
      return wish->boughtOn ? *wish->boughtOn : wish->updatedAt;
    };
    // Dates are compared as text, newest first; equal ones keep their incoming order.
    std::stable_sort(out.begin(), out.end(), [&](const Wish* a, const Wish* b) { return when(a) > when(b); });
  }
  return out;
}

std::optional<std::string> webLinkOf(std::string_view typed) {
  const std::string text = texts::trim(typed);
  if (text.empty()) return std::nullopt;
  std::string address;
  if (texts::hasWebScheme(text)) {
    address = text;
  } else if (texts::startsLikeDomainName(text)) {
    address = "https://" + text;
  } else {
    return std::nullopt;
  }
  // Checks both branches, so a typed scheme alone is not enough.
  if (!texts::parseWebAddress(address)) return std::nullopt;
  return address;
}

}  // namespace quorbit::wishlist
