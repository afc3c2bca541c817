/*
 * Runs the finance store's operations against a test database and checks what each one answers,
 * keeps and refuses. The tests share the fixture's `store`, `db`, `clock` and `today`: they make
 * bills with `bill()`, change them through the store, then compare the answer, the live store and
 * often what `reloaded()` gives. Most undo tests pass the answer of one operation into the next,
 * so the snapshots taken before a change matter as much as the stored records.
 */
#include "money/bills/finance_store.hpp"

#include <gtest/gtest.h>

#include "core/testing/user_error.hpp"
#include "money/bills/finance_fixture.hpp"

using namespace quorbit;
using quorbit::testing::userErrorOf;
using namespace quorbit::bills;
using namespace quorbit::bills::testing;

TEST_F(FinanceStoreTest, OneOffBillIsPaidOnceAndUndoMakesItDueAgain) {
  // A one-off bill has no next date to move to, so paying it sets `paid` and leaves the due date
  // at 12 March. The payment keeps that due date apart from the day it was paid, 11 March.
  const Bill fee = bill("Passport", {{"frequency", "once"}, {"nextDueDate", "2026-03-12"}});
  const PaidResult paid = store->markPaid(fee.id, today, 9500, "2026-03-11");
  EXPECT_TRUE(paid.bill.paid);
  EXPECT_EQ(paid.bill.nextDueDate, "2026-03-12");
  EXPECT_EQ(paid.payment.amountCents, 9500);
  EXPECT_EQ(paid.payment.dueDate, "2026-03-12");
  EXPECT_EQ(paid.payment.paidDate, "2026-03-11");
  // The refusal comes before anything is added, so the count below stays at one payment.
  EXPECT_EQ(userErrorOf([&] { store->markPaid(fee.id, today); }), "This bill is already paid.");
  EXPECT_EQ(store->payments().size(), 1u);

  // The answer and the store differ here: `undone.bill` is the snapshot from before the undo and
  // still says paid, while the stored bill is due again.
  const UndoneResult undone = store->undoPayment(paid.payment.id);
  EXPECT_TRUE(undone.movedBack);
  ASSERT_TRUE(undone.bill);
  EXPECT_TRUE(undone.bill->paid) << "the bill as it was before";
  const auto again = reloaded();
  EXPECT_FALSE(again->getBill(fee.id).paid);
  EXPECT_EQ(again->getBill(fee.id).nextDueDate, "2026-03-12");
  EXPECT_TRUE(again->payments().empty());
  EXPECT_EQ(userErrorOf([&] { store->undoPayment(paid.payment.id); }), "That payment no longer exists.");
}

TEST_F(FinanceStoreTest, RecurringPaymentsMoveOnAndOnlyTheLatestMovesBack) {
  // Each step is counted from the anchor day, not from the last due date: 31 January gives 28
  // February, then 31 March. Counted from 28 February alone, the third date would be 28 March.
  const Bill rent = bill("Rent", {{"nextDueDate", "2026-01-31"}});
  const PaidResult first = store->markPaid(rent.id, today);
  EXPECT_EQ(first.bill.nextDueDate, "2026-02-28");
  // With no amount or date passed, the payment still carries both: today and 10000 cents.
  EXPECT_EQ(first.payment.paidDate, today);
  EXPECT_EQ(first.payment.amountCents, 10000);
  const PaidResult second = store->markPaid(rent.id, today);
  EXPECT_EQ(second.bill.nextDueDate, "2026-03-31") << "back on the anchor day";
  EXPECT_EQ(second.bill.anchorDay, 31);
  // A second click on the row that showed the February date pays nothing.
  EXPECT_EQ(userErrorOf([&] { store->markPaid(rent.id, today, {}, {}, "2026-02-28"); }),
            "This bill was already paid for that due date.");

  // The first payment covered 31 January and a later one exists, so removing it leaves the bill at
  // 31 March. The second covered 28 February and is the latest, so its undo returns the bill to
  // that date. The order matters: with the second gone first, the first would be the latest.
  const UndoneResult older = store->undoPayment(first.payment.id);
  EXPECT_FALSE(older.movedBack);
  EXPECT_EQ(store->getBill(rent.id).nextDueDate, "2026-03-31");
  const UndoneResult latest = store->undoPayment(second.payment.id);
  EXPECT_TRUE(latest.movedBack);
  EXPECT_EQ(reloaded()->getBill(rent.id).nextDueDate, "2026-02-28");

  // Restoring the latest payment brings its due date back, not the rest of the old bill.
  store->updateBill(rent.id, {{"notes", "Landlord B.V."}});
  // `latest.bill` was taken before the notes were edited and is due 31 March. Writing it back
  // whole would lose the new notes.
  store->restorePayment(second.payment, latest.bill);
  const Bill now = reloaded()->getBill(rent.id);
  EXPECT_EQ(now.nextDueDate, "2026-03-31");
  EXPECT_EQ(now.notes, "Landlord B.V.");
}

TEST_F(FinanceStoreTest, LatestPaymentsComeByPaidDateThenByWhenMade) {
  const Bill rent = bill("Rent"), water = bill("Water"), gym = bill("Gym");
  const auto early = store->markPaid(rent.id, today, {}, "2026-03-01").payment;
  const auto first = store->markPaid(water.id, today, {}, "2026-03-05").payment;
  // Both 5 March payments tie on the paid date, so only the time they were made can order them.
  // Without this step the clock would not tell them apart.
  clock.advance(1000);
  const auto second = store->markPaid(gym.id, today, {}, "2026-03-05").payment;
  const auto ids = [](const std::vector<const Payment*>& payments) {
    std::vector<std::string> out;
    for (const Payment* payment : payments) out.push_back(payment->id);
    return out;
  };
  EXPECT_EQ(ids(store->latestPayments(10)), (std::vector<std::string>{second.id, first.id, early.id}));
  // The limit cuts after sorting: what drops out is the payment of 1 March, the earliest paid
  // date.
  EXPECT_EQ(ids(store->latestPayments(2)), (std::vector<std::string>{second.id, first.id}));
}

TEST_F(FinanceStoreTest, RestoringAPaymentNeverBringsBackADeletedBill) {
  const Bill gym = bill("Gym");
  const PaidResult paid = store->markPaid(gym.id, today);
  const UndoneResult undone = store->undoPayment(paid.payment.id);
  store->deleteBill(gym.id);
  // The snapshot still holds the whole bill, yet it must not be used to create one. The restored
  // payment then names a bill that `findBill` no longer finds, a state readers of the history have
  // to accept.
  store->restorePayment(paid.payment, undone.bill);
  const auto again = reloaded();
  EXPECT_FALSE(again->findBill(gym.id));
  EXPECT_EQ(again->payments().size(), 1u) << "the payment stays in the history";
}

TEST_F(FinanceStoreTest, UpdateKeepsTheAnchorAndPaidUnlessTheScheduleChanges) {
  Bill rent = bill("Rent", {{"nextDueDate", "2026-01-31"}});
  store->markPaid(rent.id, today);  // due 28 February now
  // The editor sends every field: values that did not change keep the anchor.
  rent = store->updateBill(rent.id, {{"name", " Rent "}, {"nextDueDate", "2026-02-28"}, {"frequency", "monthly"}});
  // The due date sent equals the stored 28 February, so it is no change. Taking the anchor from it
  // would give 28 and lose the 31st for good.
  EXPECT_EQ(rent.anchorDay, 31);
  EXPECT_EQ(rent.name, "Rent");
  // Moving from the 28th to the 27th is a real change, so the anchor is taken anew from the date.
  rent = store->updateBill(rent.id, {{"nextDueDate", "2026-02-27"}});
  EXPECT_EQ(rent.anchorDay, 27);
  // A weekly bill has no day of the month to return to, so the anchor is empty.
  rent = store->updateBill(rent.id, {{"frequency", "weekly"}});
  EXPECT_FALSE(rent.anchorDay);

  Bill once = bill("Visa", {{"frequency", "once"}});
  store->markPaid(once.id, today);
  // The fixture's bill is due `today`, and paying a one-off bill leaves that date, so both
  // schedule fields equal what is stored.
  once = store->updateBill(once.id, {{"notes", "Renewed"}, {"frequency", "once"}, {"nextDueDate", today}});
  EXPECT_TRUE(once.paid) << "nothing of its schedule changed";
  once = store->updateBill(once.id, {{"nextDueDate", "2026-04-01"}});
  EXPECT_FALSE(once.paid);
  EXPECT_EQ(userErrorOf([&] { store->updateBill("gone", {{"name", "x"}}); }), "That bill no longer exists.");
}

TEST_F(FinanceStoreTest, DeletingACategoryMovesItsBillsAndUndoOnlyPutsTheCategoryBack) {
  const Category home = store->createCategory("Home", "", 50000);
  // The three bills go different ways before the undo: the first stays untouched, the second is
  // deleted and the third is paid.
  std::vector<Bill> bills;
  for (const char* name : {"Rent", "Energy", "Water"}) bills.push_back(bill(name, {{"categoryId", home.id}}));
  const RemovedCategory removed = store->deleteCategory(home.id);
  EXPECT_EQ(removed.bills.size(), 3u);
  EXPECT_FALSE(store->getBill(bills[0].id).categoryId);

  store->deleteBill(bills[1].id);
  const PaidResult paid = store->markPaid(bills[2].id, today);
  // The old bills serve to tell which ones had the category. Written back whole, they would revive
  // the second bill and undo the third one's payment.
  store->restoreCategory(removed.category, removed.bills);

  const auto again = reloaded();
  ASSERT_TRUE(again->findCategory(home.id));
  EXPECT_EQ(again->getBill(bills[0].id).categoryId, home.id);
  EXPECT_FALSE(again->findBill(bills[1].id)) << "a bill deleted in between stays deleted";
  EXPECT_EQ(again->getBill(bills[2].id).categoryId, home.id);
  EXPECT_EQ(again->getBill(bills[2].id).nextDueDate, paid.bill.nextDueDate) << "the payment made meanwhile stays";
}

TEST_F(FinanceStoreTest, DefaultCategoriesAreSeededOnceAndLeaveNothingToPush) {
  EXPECT_TRUE(store->seedDefaultCategories());
  ASSERT_EQ(store->categories().size(), 8u);
  // The id comes from the name, not at random, and `order` counts from 1, so index 4 has order 5.
  EXPECT_EQ(store->categories()[4].id, "default-phone-internet");
  EXPECT_EQ(store->categories()[4].order, 5);
  EXPECT_EQ(db->countChanges(), 0);

  // The ids are copied first because each delete changes the collection that the loop would be
  // walking.
  std::vector<std::string> ids;
  for (const auto& category : store->categories()) ids.push_back(category.id);
  for (const auto& id : ids) store->deleteCategory(id);
  // The list is empty again, so the refusal rests on the mark that seeding left. The reloaded
  // store refuses too, so the mark outlives the store object.
  EXPECT_FALSE(store->seedDefaultCategories());
  EXPECT_FALSE(reloaded()->seedDefaultCategories());
  EXPECT_TRUE(store->categories().empty());
  EXPECT_EQ(defaultCategoryId("Phone & internet"), "default-phone-internet");
}

TEST_F(FinanceStoreTest, AFailedWriteOfThePaymentAndBillLeavesBothAsTheyWere) {
  const Bill rent = bill("Rent");
  // Set after the bill is made, so the failure hits the write of `markPaid`. The checks then cover
  // both the live store and the reloaded one, as either could be left half changed.
  db->failNextWrites(1);
  EXPECT_THROW(store->markPaid(rent.id, today), std::exception);
  EXPECT_TRUE(store->payments().empty());
  EXPECT_EQ(store->getBill(rent.id).nextDueDate, today);
  const auto again = reloaded();
  EXPECT_TRUE(again->payments().empty());
  EXPECT_EQ(again->getBill(rent.id).nextDueDate, today);

  const Category home = store->createCategory("Home", "", std::nullopt);
  store->updateBill(rent.id, {{"categoryId", home.id}});
  // The category and its bill are written before this, so the one failure meets the delete, which
  // touches both tables.
  db->failNextWrites(1);
  EXPECT_THROW(store->deleteCategory(home.id), std::exception);
  EXPECT_TRUE(reloaded()->findCategory(home.id));
  EXPECT_EQ(store->getBill(rent.id).categoryId, home.id);
}

TEST_F(FinanceStoreTest, CategoryNamesAreCheckedAndImportMergesById) {
  store->createCategory("Housing", "", std::nullopt);
  // Spaces around the name and its case do not count, so " housing " equals "Housing".
  EXPECT_EQ(userErrorOf([&] { store->createCategory(" housing ", "", std::nullopt); }),
            "You already have a category with this name.");
  EXPECT_EQ(userErrorOf([&] { store->createCategory(std::string(41, 'x'), "", std::nullopt); }),
            "Keep the name under 40 characters.");
  const Category second = store->createCategory("Car", "", std::nullopt);
  // Order 2 follows "Housing" at 1: the two refused names took no place.
  EXPECT_EQ(second.order, 2);
  EXPECT_EQ(second.color, "#30D158") << "the next palette colour";

  Bill a = billFromInput({{"name", "A"}, {"nextDueDate", today}, {"amountCents", 1}});
  // The copy keeps the id, so the import holds one id twice; the later record, "B", is the one
  // that stays.
  Bill b = a;
  b.name = "B";
  store->importData({a, b}, {}, {});
  EXPECT_EQ(reloaded()->bills().size(), 1u);
  EXPECT_EQ(store->getBill(a.id).name, "B");
}
