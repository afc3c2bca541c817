/*
 * Runs the wishlist's rule functions on hand-made records, without a store or a session. Dates go
 * in as ISO texts and money as whole cents, so each expected value can be worked out by hand. The
 * tests cover the cooling-off arithmetic, the saved percentage, the totals, the count of wishes
 * that are ready, the order of the three lists and the reading of links. Lists are passed as
 * pointers to local wishes, which have to stay alive until the assertions are done.
 */
#include "money/wishlist/wish_rules.hpp"

#include <gtest/gtest.h>

namespace quorbit::wishlist {
namespace {

// Leaves the dates, the priority and the link at their defaults; a test that depends on them sets
// them afterwards.
Wish wish(std::string name, std::optional<std::int64_t> price, bool saving, std::int64_t saved,
          std::string status = "wanted") {
  Wish w;
  w.name = std::move(name);
  w.priceCents = price;
  w.saving = saving;
  w.savedCents = saved;
  w.status = std::move(status);
  return w;
}

std::vector<std::string> namesOf(const Wishes& wishes) {
  std::vector<std::string> out;
  for (const Wish* w : wishes) out.push_back(w->name);
  return out;
}

TEST(WishRules, CoolingDaysAndCanBuyDate) {
  struct Case {
    const char* today;
    std::int64_t period, left;
    const char* canBuy;
  };
  // Each case is a wish added on 2026-03-01. With 30 days it can be bought from 2026-03-31, so on
  // 2026-03-30 one day is left, and on the day itself none. Days left stop at 0 however late it
  // gets, and a period of -5 behaves like 0.
  const Case cases[] = {
      {"2026-03-01", 30, 30, "2026-03-31"},
      {"2026-03-30", 30, 1, "2026-03-31"},
      {"2026-03-31", 30, 0, "2026-03-31"},
      {"2026-06-01", 30, 0, "2026-03-31"},
      {"2026-03-01", 0, 0, "2026-03-01"},
      {"2026-03-01", 1, 1, "2026-03-02"},
      {"2026-03-02", 1, 0, "2026-03-02"},
      {"2026-03-01", -5, 0, "2026-03-01"},
      // A day before it was added (a clock set back) still waits the whole period, no more.
      {"2026-02-28", 30, 30, "2026-03-31"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(coolingDaysLeft("2026-03-01", c.today, c.period), c.left) << c.today << " " << c.period;
    EXPECT_EQ(canBuyDate("2026-03-01", c.period), c.canBuy) << c.period;
  }
}

TEST(WishRules, SavedPercentIsExactAndHalvesGoUp) {
  struct Case {
    std::optional<std::int64_t> price;
    std::int64_t saved;
    std::optional<std::int64_t> percent;
  };
  // 5700 of 20000 is 28.5%, which goes up to 29, while 5690 is 28.45% and stays at 28. More saved
  // than the price stops at 100, and a missing or zero price gives no percentage at all. In the
  // last case saved times 100 would not fit in 64 bits, so a plain multiply before the division
  // would fail here.
  const Case cases[] = {
      {40000, 60000, 100},
      {20000, 5700, 29},
      {20000, 5690, 28},
      {20000, 0, 0},
      {std::nullopt, 5000, std::nullopt},
      {0, 5000, std::nullopt},
      {3, 1, 33},
      {8, 1, 13},
      {200, 199, 100},
      {9'000'000'000'000'000'000, 4'500'000'000'000'000'000, 50},
  };
  // The -1 only marks a missing price in the failure message.
  for (const Case& c : cases)
    EXPECT_EQ(savedPercent(wish("x", c.price, true, c.saved)), c.percent) << c.saved << " of " << c.price.value_or(-1);
}

TEST(WishRules, TotalsCountOnlyWantedWishesAndSavingWithAPrice) {
  const Wish bike = wish("Bike", 100000, true, 25000);
  const Wish over = wish("Camera", 40000, true, 60000);  // saved more than the price: nothing still to save
  const Wish plain = wish("Lamp", 5000, false, 3000);    // not saving: its stored amount counts nowhere
  const Wish priceless = wish("Trip", std::nullopt, true, 8000);
  const Wish bought = wish("Phone", 70000, true, 10000, "bought");
  const Totals totals = totalsOf({&bike, &over, &plain, &priceless, &bought});
  // Trip has no price to add and Phone is already bought, which leaves 145000.
  EXPECT_EQ(totals.priceCents, 100000 + 40000 + 5000);
  // Camera counts with its full 60000, not capped at its price, and Trip counts although it has no
  // price: 93000 together.
  EXPECT_EQ(totals.savedCents, 25000 + 60000 + 8000);
  // This is all Bike's: 100000 - 25000. Camera adds 0 rather than -20000, so one wish saved too
  // far doesn't hide what another still needs.
  EXPECT_EQ(totals.stillToSaveCents, 75000);
  EXPECT_EQ(totalsOf({}).stillToSaveCents, 0);
}

TEST(WishRules, ReadyCountsWantedWishesPastTheirCoolingOff) {
  Wish old = wish("Old", 1, false, 0), fresh = wish("Fresh", 1, false, 0), bought = wish("Sold", 1, false, 0, "bought");
  old.addedOn = "2026-01-01";
  fresh.addedOn = "2026-03-10";
  bought.addedOn = "2026-01-01";
  const Wishes all = {&old, &fresh, &bought};
  // Old could be bought from 2026-01-31. Fresh has to wait until 2026-04-09, the first day on
  // which it counts, as the next line checks. Sold is past its period too, but is no longer
  // wanted.
  EXPECT_EQ(readyCount(all, "2026-03-15", 30), 1);
  EXPECT_EQ(readyCount(all, "2026-04-09", 30), 2);
  EXPECT_EQ(readyCount(all, "2026-03-15", 0), 0);  // no cooling-off: nothing to count
}

TEST(WishRules, TheThreeOrders) {
  // In store order (addedOn, then name).
  Wish a = wish("A", 1, false, 0), b = wish("B", 1, false, 0), c = wish("C", 1, false, 0), d = wish("D", 1, false, 0);
  a.addedOn = "2026-01-01", a.priority = "low";
  b.addedOn = "2026-01-02", b.priority = "high";
  c.addedOn = "2026-01-03", c.priority = "medium";
  d.addedOn = "2026-01-03", d.priority = "high";
  Wish e = wish("E", 1, false, 0, "bought"), f = wish("F", 1, false, 0, "bought"), g = wish("G", 1, false, 0, "bought");
  // The late change must not matter: E has a purchase date, and that date decides its place.
  e.boughtOn = "2026-02-01", e.updatedAt = "2026-05-01T00:00:00.000Z";
  f.updatedAt = "2026-03-01T10:00:00.000Z";  // no purchase date: its last change counts
  g.boughtOn = "2026-04-01";
  Wish h = wish("H", 1, false, 0, "dropped"), i = wish("I", 1, false, 0, "dropped");
  h.updatedAt = "2026-01-05T00:00:00.000Z";
  i.updatedAt = "2026-01-06T00:00:00.000Z";
  const Wishes all = {&a, &b, &c, &d, &e, &f, &g, &h, &i};
  // High priority comes first, and within one priority the store order stays, so B precedes D.
  // Bought goes from the latest purchase back, with F placed by its change in March between G and
  // E. Dropped goes by last change, newest first.
  EXPECT_EQ(namesOf(withStatus(all, "wanted")), (std::vector<std::string>{"B", "D", "C", "A"}));
  EXPECT_EQ(namesOf(withStatus(all, "bought")), (std::vector<std::string>{"G", "F", "E"}));
  EXPECT_EQ(namesOf(withStatus(all, "dropped")), (std::vector<std::string>{"I", "H"}));
}

TEST(WishRules, LinksBecomeWebAddressesOrNothing) {
  // Outer spaces are dropped and a bare host with a dot gets https, while a typed http or https
  // address keeps its own spelling. A host without a dot passes only with its scheme written out.
  // Other schemes and inner spaces give nothing.
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"https://x.nl", "https://x.nl"},
      {"HTTP://X.NL/a", "HTTP://X.NL/a"},
      {"  shop.example.com/bike  ", "https://shop.example.com/bike"},
      {"new bike", std::nullopt},
      {"javascript:alert(1)", std::nullopt},
      {"ftp://x.nl", std::nullopt},
      {"localhost", std::nullopt},
      {"http://localhost:3000/x", "http://localhost:3000/x"},
      {"shop.nl/a b", std::nullopt},
      {"https://x.nl/a b", std::nullopt},
      {"", std::nullopt},
      {"   ", std::nullopt},
  };
  for (const auto& [typed, link] : cases) EXPECT_EQ(webLinkOf(typed), link) << typed;
}

}  // namespace
}  // namespace quorbit::wishlist
