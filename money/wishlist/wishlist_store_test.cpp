/*
 * Runs the wish store through its public operations against a temporary database: adding, editing,
 * buying, dropping, deleting and taking those steps back. Tests that call open() again build a
 * fresh store over the same database, so what they check afterwards was written and loaded back,
 * not just held in memory. The other tests read the live store. Write failures are armed on the
 * database just before the operation under test.
 */
#include "money/wishlist/wishlist_store.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "core/testing/temp_database.hpp"
#include "core/testing/user_error.hpp"

using namespace quorbit;
using namespace quorbit::wishlist;
using quorbit::testing::userErrorOf;

namespace {

class WishlistStoreTest : public ::testing::Test, protected quorbit::testing::TempDatabase {
 protected:
  WishlistStoreTest() { open(); }

  // Replaces the store and loads its records again. The old store is destroyed here, so take
  // references into items() after this call.
  void open() {
    store = std::make_unique<WishlistStore>(*db, clock);
    store->load(key);
  }

  // Saves without an id on the fixed day 2026-03-01. `saved` has no effect unless `saving` is
  // true.
  Wish add(std::string name, std::int64_t price = 100000, bool saving = false, std::int64_t saved = 0) {
    WishInput input;
    input.name = std::move(name);
    input.priceCents = price;
    input.saving = saving;
    input.savedCents = saved;
    return store->saveWish(std::nullopt, input, "2026-03-01");
  }

  std::unique_ptr<WishlistStore> store;
};

}  // namespace

TEST_F(WishlistStoreTest, ANewWishIsAddedTodayTrimmedAndSortedByItsDay) {
  WishInput input;
  input.name = "  Road bike ";
  input.link = " shop.nl/bike ";
  input.category = " Sport ";
  // The bike is saved first but dated four days after the kettle, so finding it second shows that
  // the order comes from `addedOn`, not from insertion.
  store->saveWish(std::nullopt, input, "2026-03-05");
  add("Kettle");
  open();
  ASSERT_EQ(store->items().size(), 2u);
  EXPECT_EQ(store->items()[0].name, "Kettle");
  const Wish& bike = store->items()[1];
  EXPECT_EQ(bike.name, "Road bike");
  EXPECT_EQ(bike.addedOn, "2026-03-05");
  EXPECT_EQ(bike.link, "shop.nl/bike");
  EXPECT_EQ(bike.category, "Sport");
  EXPECT_EQ(bike.status, "wanted");
  EXPECT_EQ(userErrorOf([&] { store->saveWish("gone", input, "2026-03-05"); }), "That item no longer exists.");
  input.name = " ";
  EXPECT_EQ(userErrorOf([&] { store->saveWish(std::nullopt, input, "2026-03-05"); }), "Give it a name.");
}

TEST_F(WishlistStoreTest, SavingOffKeepsTheStoredAmountAndIgnoresATypedOne) {
  const Wish bike = add("Bike", 100000, true, 25000);
  WishInput input;
  input.name = "Bike";
  input.priceCents = 100000;
  input.saving = false;
  input.savedCents = 99900;  // typed while the switch was off
  // The edit passes 2026-04-01 as today, yet the wish keeps 2026-03-01, and the stored 25000 wins
  // over the typed 99900 until saving is on.
  EXPECT_EQ(store->saveWish(bike.id, input, "2026-04-01").savedCents, 25000);
  EXPECT_EQ(store->get(bike.id).addedOn, "2026-03-01");
  input.saving = true;
  input.savedCents = 30000;
  EXPECT_EQ(store->saveWish(bike.id, input, "2026-04-01").savedCents, 30000);
  // A new wish that is not being saved for starts at nothing saved.
  EXPECT_EQ(add("Lamp", 5000, false, 4000).savedCents, 0);
}

TEST_F(WishlistStoreTest, PutBackKeepsTheDayAddedTheStoreAndTheWarranty) {
  const Wish bike = add("Bike");
  // The paid 95000 differs from the price of 100000, so the check below can't pass on a copied
  // price.
  store->markBought(bike.id, "2026-04-10", 95000, "  Fietsshop ");
  store->linkVaultItem(bike.id, "vault-1");
  const Wish bought = store->get(bike.id);
  EXPECT_EQ(bought.status, "bought");
  EXPECT_EQ(bought.store, "Fietsshop");
  EXPECT_EQ(bought.paidCents, 95000);
  const Wish back = store->putBack(bike.id);
  EXPECT_EQ(back.status, "wanted");
  EXPECT_EQ(back.boughtOn, std::nullopt);
  EXPECT_EQ(back.paidCents, std::nullopt);
  EXPECT_EQ(back.addedOn, "2026-03-01");
  EXPECT_EQ(back.store, "Fietsshop");
  EXPECT_EQ(back.vaultItemId, "vault-1");
}

TEST_F(WishlistStoreTest, DropAnswersTheStatusBeforeForUndo) {
  const Wish bike = add("Bike");
  EXPECT_EQ(store->drop(bike.id), "wanted");
  EXPECT_EQ(store->get(bike.id).status, "dropped");
  // Undo of a drop goes through the general update, which sets the status back.
  store->updateWish(bike.id, {{"status", "wanted"}});
  EXPECT_EQ(store->get(bike.id).status, "wanted");
}

TEST_F(WishlistStoreTest, DeleteAndUndoRestoreTheSameRecord) {
  const Wish bike = add("Bike", 100000, true, 2000);
  store->markBought(bike.id, "2026-04-10", std::nullopt, "");
  const Wish before = store->get(bike.id);
  const Wish removed = store->deleteWish(bike.id);
  EXPECT_EQ(store->find(bike.id), nullptr);
  store->restoreWish(removed);
  open();
  EXPECT_EQ(store->get(bike.id), before);
}

TEST_F(WishlistStoreTest, AFailedWriteLeavesTheWishAsItWas) {
  const Wish bike = add("Bike");
  // One armed failure is used up by one write, so it is armed again before the delete. There is no
  // reload in between: the checks cover what the store holds in memory.
  db->failNextWrites(1);
  EXPECT_ANY_THROW(store->markBought(bike.id, "2026-04-10", 1, "Shop"));
  EXPECT_EQ(store->get(bike.id), bike);
  db->failNextWrites(1);
  EXPECT_ANY_THROW(store->deleteWish(bike.id));
  EXPECT_EQ(store->get(bike.id), bike);
}
