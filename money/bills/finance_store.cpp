/*
 * Keeps bills, payments and categories as three collections in one database, and holds the rules
 * that tie them together. Changing methods check the lock, work on a copy of the record and then
 * write the copy. A change to one collection is committed directly; one that spans several goes
 * through a single batch, so that its parts are saved together. Paying moves a bill forward,
 * undoing the latest payment can move it back, and removals return the former records that the
 * restore methods need.
 */
#include "money/bills/finance_store.hpp"

#include <algorithm>

#include "core/stores/batch.hpp"
#include "core/stores/record_conventions.hpp"
#include "core/text/unicode.hpp"

namespace quorbit::bills {
namespace {

// Creation time settles the order of categories that share the same position.
stores::SortOrder<Category> categoryOrder() {
  return {stores::asc(&Category::order), stores::asc(&Category::createdAt)};
}

// Newest due date first; between two payments for the same due date, the one recorded later comes
// first. undoPayment relies on this order to find the latest payment.
bool laterPayment(const Payment* a, const Payment* b) {
  if (a->dueDate != b->dueDate) return a->dueDate > b->dueDate;
  return a->createdAt > b->createdAt;
}

}  // namespace

FinanceStore::FinanceStore(db::Database& database, const Clock& clock, stores::StoreNotifier* notifier)
    : StoreGroup(database),
      clock_(clock),
      bills_(database, "bills", billSchema(), {}, notifier),
      payments_(database, "payments", paymentSchema(), {}, notifier),
      categories_(database, "categories", categorySchema(), categoryOrder(), notifier) {
  // Joining makes the collections part of the group that is loaded as one, so a new collection
  // needs a line here as well.
  join(bills_);
  join(payments_);
  join(categories_);
}

// The pointers refer to the store's own records and shouldn't be kept across a change.
std::vector<const Bill*> FinanceStore::billList() const { return bills().pointers(); }
std::vector<const Payment*> FinanceStore::paymentList() const { return payments().pointers(); }

// ---- bills ----

Bill FinanceStore::createBill(Bill fields) {
  bills_.requireUnlocked();
  Bill bill = std::move(fields);
  // The id and the paid flag are set here whatever the caller passed, so a new bill always starts
  // unpaid.
  bill.id = stores::newId();
  bill.paid = false;
  // Comes before the anchor day, so that day is taken only from a bill that passed the schema.
  billSchema().validate(bill);
  bill.anchorDay = anchorDayFor(bill);
  stores::stampCreated(bill, clock_);
  bills_.commit({bill}, {});
  return bill;
}

Bill FinanceStore::updateBill(const std::string& id, const nlohmann::json& changes) {
  bills_.requireUnlocked();
  // A reference into the collection, compared with the merged copy below; it mustn't be used after
  // the commit replaces the record.
  const Bill& stored = getBill(id);
  Bill bill = billSchema().merge(stored, changes, billInputKeys());
  // The anchor day is taken anew only when the date, frequency or custom unit changes. A mere
  // rename keeps it, rather than deriving it from a date that markPaid has since moved.
  const bool scheduleChanged = bill.nextDueDate != stored.nextDueDate || bill.frequency != stored.frequency ||
                               bill.customUnit != stored.customUnit;
  bill.anchorDay = scheduleChanged ? anchorDayFor(bill) : stored.anchorDay;
  // Only a one-off bill can stay paid. Renaming one paid for 2026-03-10 keeps it paid, while
  // moving it to 2026-04-10 or making it monthly opens it again.
  bill.paid = bill.frequency == "once" && !scheduleChanged && stored.paid;
  stores::stampUpdated(bill, clock_);
  bills_.commit({bill}, {});
  return bill;
}

Bill FinanceStore::deleteBill(const std::string& id) {
  bills_.requireUnlocked();
  // A copy, since the record is gone after the commit. The bill's payments are left in place.
  Bill removed = getBill(id);
  bills_.commit({}, {id});
  return removed;
}

void FinanceStore::restoreBill(Bill bill) {
  bills_.requireUnlocked();
  // The bill returns under its old id, so the payments that name this id belong to it again.
  bills_.commit(bills_.prepared({std::move(bill)}), {});
}

// ---- payments ----

PaidResult FinanceStore::markPaid(const std::string& billId, std::string_view today,
                                  std::optional<std::int64_t> amountCents, std::optional<std::string> paidDate,
                                  std::optional<std::string> expectedDueDate) {
  bills_.requireUnlocked();
  Bill bill = getBill(billId);
  if (bill.paid) throw UserError("This bill is already paid.");
  if (expectedDueDate && *expectedDueDate != bill.nextDueDate)
    throw UserError("This bill was already paid for that due date.");
  // One timestamp serves both records, so the payment's creation and the bill's update agree
  // exactly.
  const std::string now = stores::nowIso(clock_);
  Payment payment;
  payment.id = stores::newId();
  payment.billId = bill.id;
  // Name and category are copied so the payment still makes sense after the bill is renamed, moved
  // to another category or deleted.
  payment.billName = bill.name;
  payment.categoryId = bill.categoryId;
  payment.amountCents = amountCents.value_or(bill.amountCents);
  // Must be read before the bill moves on below; undoPayment later uses this date to put the bill
  // back.
  payment.dueDate = bill.nextDueDate;
  payment.paidDate = paidDate.value_or(std::string(today));
  payment.createdAt = now;
  // With a next date the bill moves there and stays open, as a monthly one goes from 2026-03-10 to
  // 2026-04-10. Without one it keeps its date and is marked paid.
  if (auto next = nextDueDate(bill.nextDueDate, bill))
    bill.nextDueDate = *next;
  else
    bill.paid = true;
  bill.updatedAt = now;

  // Saved together, or a failure in between could leave a payment recorded for a bill that is
  // still due.
  stores::Batch batch(database());
  batch.put(payments_, payments_.prepared({payment}));
  batch.put(bills_, bills_.prepared({bill}));
  batch.commit();
  return {std::move(payment), std::move(bill)};
}

std::vector<const Payment*> FinanceStore::paymentsOf(std::string_view billId) const {
  std::vector<const Payment*> out;
  for (const auto& payment : payments())
    if (payment.billId == billId) out.push_back(&payment);
  std::stable_sort(out.begin(), out.end(), laterPayment);
  return out;
}

std::vector<const Payment*> FinanceStore::latestPayments(std::size_t limit) const {
  std::vector<const Payment*> out = paymentList();
  // Sorted by when the money was paid, unlike a bill's history: one due on the 1st and paid on the
  // 12th comes before one due and paid on the 10th.
  std::stable_sort(out.begin(), out.end(), [](const Payment* a, const Payment* b) {
    return a->paidDate != b->paidDate ? a->paidDate > b->paidDate : a->createdAt > b->createdAt;
  });
  // Cutting after the sort keeps the newest entries.
  if (out.size() > limit) out.resize(limit);
  return out;
}

UndoneResult FinanceStore::undoPayment(const std::string& paymentId) {
  payments_.requireUnlocked();
  // Holds its own copy of the payment, which is still needed after the batch removes the record.
  UndoneResult result{payments_.get(paymentId), std::nullopt, false};
  const Payment& payment = result.payment;
  const Bill* bill = findBill(payment.billId);
  if (bill) {
    const auto history = paymentsOf(bill->id);
    const bool latest = !history.empty() && history.front()->id == payment.id;
    // Moves back only for the latest payment, and only if the bill is paid or now due later. Paid
    // for 2026-03-10 and now due 2026-04-10, it returns to March; if the user has since set it to
    // 2026-03-01, just the payment goes.
    result.movedBack = latest && (bill->paid || payment.dueDate < bill->nextDueDate);
  }
  stores::Batch batch(database());
  batch.remove(payments_, {payment.id});
  if (result.movedBack) {
    // The state before the move, which restorePayment needs to put the bill forward again.
    result.bill = *bill;
    Bill moved = *bill;
    moved.nextDueDate = payment.dueDate;
    moved.paid = false;
    stores::stampUpdated(moved, clock_);
    batch.put(bills_, bills_.prepared({std::move(moved)}));
  }
  batch.commit();
  return result;
}

void FinanceStore::restorePayment(Payment payment, const std::optional<Bill>& before) {
  payments_.requireUnlocked();
  stores::Batch batch(database());
  batch.put(payments_, payments_.prepared({std::move(payment)}));
  if (before)
    if (const Bill* current = findBill(before->id)) {
      // Starts from the current bill and takes only the date and paid flag from the earlier one,
      // so a name or amount edited since the undo survives. If the bill has been deleted, only the
      // payment returns.
      Bill bill = *current;
      bill.nextDueDate = before->nextDueDate;
      bill.paid = before->paid;
      stores::stampUpdated(bill, clock_);
      batch.put(bills_, bills_.prepared({std::move(bill)}));
    }
  batch.commit();
}

// ---- categories ----

void FinanceStore::checkCategoryName(const std::string& name, std::string_view exceptId) const {
  // Compares in lower case, so "Food" clashes with "food". The excepted id lets a category keep
  // its own name when edited; a new one passes "".
  const std::string key = texts::lowerCase(name);
  for (const auto& category : categories())
    if (category.id != exceptId && texts::lowerCase(category.name) == key)
      throw UserError("You already have a category with this name.", "name");
}

Category FinanceStore::createCategory(const std::string& name, const std::string& color,
                                      std::optional<std::int64_t> budgetCents) {
  categories_.requireUnlocked();
  Category category;
  category.id = stores::newId();
  category.name = name;
  // Without a chosen color the palette is used in turn, starting over at its end: with 10 colors,
  // the category added after 12 others gets index 2.
  category.color = color.empty() ? std::string(kCategoryColors[categories().size() % kCategoryColors.size()]) : color;
  category.budgetCents = budgetCents;
  category.order = categories_.nextOrder(&Category::order);
  stores::stampCreated(category, clock_);
  // Both checks run before the commit, so a refused category leaves the store unchanged.
  categorySchema().validateInput(category);
  checkCategoryName(category.name, "");
  categories_.commit({category}, {});
  return category;
}

Category FinanceStore::updateCategory(const std::string& id, const nlohmann::json& changes) {
  categories_.requireUnlocked();
  // The list names the fields a change may touch, which keeps the id and the position out of
  // reach.
  Category category = categorySchema().merge(getCategory(id), changes, {"name", "color", "budgetCents"});
  checkCategoryName(category.name, id);
  stores::stampUpdated(category, clock_);
  categories_.commit({category}, {});
  return category;
}

RemovedCategory FinanceStore::deleteCategory(const std::string& id) {
  categories_.requireUnlocked();
  RemovedCategory removed{getCategory(id), {}};
  std::vector<Bill> moved;
  for (const auto& bill : bills())
    if (bill.categoryId == id) {
      // The untouched copy goes into the result for undoing, before a second copy loses its
      // category. Nothing is written during the loop, so the list being walked doesn't change.
      removed.bills.push_back(bill);
      Bill copy = bill;
      copy.categoryId.reset();
      stores::stampUpdated(copy, clock_);
      moved.push_back(std::move(copy));
    }
  // Removing the category and clearing it on its bills belong together, or a bill could point at a
  // category that is gone. Payments keep the category id they were made with.
  stores::Batch batch(database());
  batch.remove(categories_, {id});
  batch.put(bills_, std::move(moved));
  batch.commit();
  return removed;
}

void FinanceStore::restoreCategory(Category category, const std::vector<Bill>& bills) {
  categories_.requireUnlocked();
  std::vector<Bill> back;
  for (const auto& earlier : bills) {
    const Bill* current = findBill(earlier.id);
    // Leaves out bills deleted since, bills that got another category in the meantime, and records
    // that had none. A bill moved to a new category after the deletion therefore stays there.
    if (!current || current->categoryId || !earlier.categoryId) continue;
    Bill bill = *current;
    bill.categoryId = earlier.categoryId;
    stores::stampUpdated(bill, clock_);
    back.push_back(std::move(bill));
  }
  stores::Batch batch(database());
  batch.put(categories_, categories_.prepared({std::move(category)}));
  batch.put(bills_, bills_.prepared(std::move(back)));
  batch.commit();
}

// Only builds the records and saves nothing; the caller imports them.
std::vector<Category> FinanceStore::suggestedCategories() const {
  std::vector<Category> out;
  const std::string now = stores::nowIso(clock_);
  for (const auto& suggestion : kDefaultCategories) {
    const std::string key = texts::lowerCase(suggestion.name);
    const bool present = std::any_of(categories().begin(), categories().end(),
                                     [&](const Category& c) { return texts::lowerCase(c.name) == key; });
    if (present) continue;
    Category category;
    category.id = stores::newId();
    category.name = std::string(suggestion.name);
    category.color = std::string(suggestion.color);
    // Continues after the existing ones: with 5 categories stored and 2 suggestions already
    // collected, the next gets position 8.
    category.order = static_cast<double>(categories().size() + out.size() + 1);
    category.createdAt = category.updatedAt = now;
    out.push_back(std::move(category));
  }
  return out;
}

// ---- whole store ----

void FinanceStore::importData(std::vector<Bill> bills, std::vector<Payment> payments,
                              std::vector<Category> categories) {
  bills_.requireUnlocked();
  // One batch for all three lists, so an import isn't left half done.
  stores::Batch batch(database());
  batch.put(bills_, bills_.prepared(std::move(bills)));
  batch.put(payments_, payments_.prepared(std::move(payments)));
  batch.put(categories_, categories_.prepared(std::move(categories)));
  batch.commit();
}

bool FinanceStore::seedDefaultCategories() {
  if (categories_.locked() || !categories().empty()) return false;
  // The flag remembers an earlier seeding, so a user who deleted all the default categories
  // doesn't get them back. Its type is tested first because get<bool> throws on other JSON values.
  if (auto seeded = database().metaGet(kSeededMetaKey); seeded && seeded->is_boolean() && seeded->get<bool>())
    return false;
  std::vector<Category> defaults;
  for (std::size_t i = 0; i < kDefaultCategories.size(); ++i) {
    Category category;
    // The id comes from the name instead of newId, and the stamp takes no clock, so nothing in the
    // record depends on the device.
    category.id = defaultCategoryId(kDefaultCategories[i].name);
    category.name = std::string(kDefaultCategories[i].name);
    category.color = std::string(kDefaultCategories[i].color);
    category.order = static_cast<double>(i + 1);
    stores::stampSeeded(category);
    defaults.push_back(std::move(category));
  }
  // The same eight records exist on every device: nothing to push.
  categories_.seed(std::move(defaults), [](db::Transaction& tx) { tx.metaPut(kSeededMetaKey, true); });
  return true;
}

}  // namespace quorbit::bills
