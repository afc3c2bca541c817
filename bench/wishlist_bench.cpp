// Wishlist figure over 2,000 wishes added across twenty years (a third
// bought, some dropped, half saved for): the page as it opens on Wanted,
// with its counts, totals and cards.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/median_timing.hpp"
#include "core/dates/calendar_date.hpp"
#include "core/testing/temp_database.hpp"
#include "money/wishlist/wishlist_views.hpp"

using namespace quorbit;
using namespace quorbit::wishlist;
using quorbit::bench::medianMs;

// Seeds a temporary database with generated wishes and times building the Wanted page from them.
// The wishes go in as one JSON import before the timing starts, so medianMs covers just the
// wishlistPage call and the check on its result. Wish fields are derived from the loop index,
// which gives the same wishes on every run.
int main() {
  quorbit::testing::TempDatabase temp(1773144000000, "quorbit-wishlist-bench");  // 2026-03-10
  WishlistStore store(*temp.db, temp.clock);
  store.load(temp.key);

  const char* priorities[] = {"high", "medium", "low"};
  nlohmann::json wishes = nlohmann::json::array();
  for (int i = 0; i < 2000; ++i) {
    Wish wish;
    wish.id = "wish-" + std::to_string(i);
    wish.name = "Wish " + std::to_string(i);
    wish.priceCents = i % 7 == 0 ? std::nullopt : std::optional<std::int64_t>(5000 + (i % 50) * 2500);
    wish.link = i % 2 == 0 ? "shop.example.com/item/" + std::to_string(i) : "";
    wish.priority = priorities[i % 3];
    wish.category = i % 4 == 0 ? "Tech" : "Home";
    wish.saving = i % 2 == 1;
    wish.savedCents = (i % 20) * 1000;
    // Multiplying before dividing keeps the wishes about 3.65 days apart; the last one, i = 1999,
    // lands 7296 days after the first.
    wish.addedOn = addDays("2006-03-10", i * 365 * 20 / 2000);
    // The bought test comes first, so wish 33 is bought although 11 divides it. That leaves 667
    // bought, 121 dropped and 1212 wanted.
    wish.status = i % 3 == 0 ? "bought" : i % 11 == 0 ? "dropped" : "wanted";
    if (wish.status == "bought") {
      wish.boughtOn = addDays(wish.addedOn, 40);
      wish.paidCents = wish.priceCents;
      wish.store = "Store";
    }
    wish.createdAt = wish.updatedAt = wish.addedOn + "T09:00:00.000Z";
    wishes.push_back(wishSchema().toJson(wish));
  }
  store.importJson("wishItems", wishes);

  Settings settings;
  Formatter formatter(settings, temp.clock);
  std::printf("wishlist.page_2k: %.2f ms\n", medianMs([&] {
                if (!wishlistPage(store, formatter, "wanted").is_object()) std::abort();
              }));
  return 0;
}
