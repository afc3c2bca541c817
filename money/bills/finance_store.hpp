#pragma once
// The finance store: bills, payments and categories (three collection
// stores) and the operations over them. An operation that touches several
// tables writes them in one transaction, so a payment is never kept while its
// bill did not move on; a failed write puts back every table. Runs on the
// core thread.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/clock.hpp"
#include "core/stores/collection_store.hpp"
#include "core/stores/store_group.hpp"
#include "money/bills/bill.hpp"
#include "money/bills/bill_schedule.hpp"

namespace quorbit::bills {

struct PaidResult {
  Payment payment;
  Bill bill;
};

struct UndoneResult {
  Payment payment;
  std::optional<Bill> bill;  // as it was before, when it moved back
  bool movedBack = false;
};

struct RemovedCategory {
  Category category;
  std::vector<Bill> bills;  // as they were before
};

// Set on a device once the default categories were made there.
inline constexpr std::string_view kSeededMetaKey = "financeCategoriesSeeded";

class FinanceStore : public stores::StoreGroup {
 public:
  FinanceStore(db::Database& database, const Clock& clock, stores::StoreNotifier* notifier = nullptr);

  // Bills and payments in stored order (every view sorts for itself);
  // categories by `order`.
  stores::ItemsView<Bill> bills() const { return bills_.items(); }
  stores::ItemsView<Payment> payments() const { return payments_.items(); }
  stores::ItemsView<Category> categories() const { return categories_.items(); }
  std::vector<const Bill*> billList() const;
  std::vector<const Payment*> paymentList() const;
  const Bill* findBill(std::string_view id) const { return bills_.find(id); }
  const Category* findCategory(std::string_view id) const { return categories_.find(id); }
  const Payment* findPayment(std::string_view id) const { return payments_.find(id); }
  // Or "That bill no longer exists." and the like.
  const Bill& getBill(std::string_view id) const { return bills_.get(id); }
  const Category& getCategory(std::string_view id) const { return categories_.get(id); }
  // Grows with every change of the payments only (what is derived from them alone).
  std::uint64_t paymentsRevision() const { return payments_.revision(); }

  // ---- bills ----
  // `fields`: everything the caller sets (see billInputKeys); the store
  // gives the id, timestamps and anchor day.
  Bill createBill(Bill fields);
  // Bridge input with only the fields that change. The anchor day follows a
  // new due date or schedule; `paid` holds only while a one-off bill keeps both.
  Bill updateBill(const std::string& id, const nlohmann::json& changes);
  Bill deleteBill(const std::string& id);
  void restoreBill(Bill bill);

  // ---- payments ----
  // `expectedDueDate`: the due date the user saw; when the bill has moved on
  // since (a second click), nothing is paid twice.
  PaidResult markPaid(const std::string& billId, std::string_view today, std::optional<std::int64_t> amountCents = {},
                      std::optional<std::string> paidDate = {}, std::optional<std::string> expectedDueDate = {});
  UndoneResult undoPayment(const std::string& paymentId);
  // Puts the payment back; of the earlier bill only its due date and paid
  // flag return, and only while the bill still exists.
  void restorePayment(Payment payment, const std::optional<Bill>& before);
  // The bill's payments, latest due date first (then latest made).
  std::vector<const Payment*> paymentsOf(std::string_view billId) const;
  // The latest payments made, at most `limit`: latest paid date first (then latest made).
  std::vector<const Payment*> latestPayments(std::size_t limit) const;

  // ---- categories ----
  Category createCategory(const std::string& name, const std::string& color, std::optional<std::int64_t> budgetCents);
  // Fields: name, color, budgetCents.
  Category updateCategory(const std::string& id, const nlohmann::json& changes);
  RemovedCategory deleteCategory(const std::string& id);
  // Puts the category back; of the earlier bills only their category
  // returns, on bills that still exist and have none now.
  void restoreCategory(Category category, const std::vector<Bill>& bills);
  // Refuses a name another category has, ignoring case, at the field `name`;
  // the name's own rules (required, its limit) are the schema's.
  void checkCategoryName(const std::string& name, std::string_view exceptId) const;

  // The default categories not present yet (names compared ignoring case),
  // as new records with random ids after the existing ones, ready for import.
  std::vector<Category> suggestedCategories() const;

  // ---- whole store ----
  // Merges by id (the last of a repeated id wins); all three in one write.
  void importData(std::vector<Bill> bills, std::vector<Payment> payments, std::vector<Category> categories);
  // The default categories, once per device and only into an empty list;
  // leaves nothing for sync to push. Answers whether it made them.
  bool seedDefaultCategories();

 private:
  const Clock& clock_;
  stores::CollectionStore<Bill> bills_;
  stores::CollectionStore<Payment> payments_;
  stores::CollectionStore<Category> categories_;
};

}  // namespace quorbit::bills
