/*
 * Turns stored bills into rows ready for the screen and words the notice shown after a payment. A
 * BillRows gathers the store, the formats, today's date and the last payment per bill once, then
 * row() combines them for one bill at a time.
 */
#include "money/bills/bill_display.hpp"

namespace quorbit::bills {
namespace {

using nlohmann::json;
using LastPayments = std::unordered_map<std::string_view, const Payment*>;

// The map holds views and pointers, not copies, so it depends on text and payments owned
// elsewhere. Passing the payments revision ties the cached map to the payments it was built from.
const LastPayments& lastPayments(const FinanceStore& store) {
  return store.derived().get<LastPayments>("lastPayments", store.paymentsRevision(),
                                           [&] { return lastPaymentPerBill(store.paymentList()); });
}

}  // namespace

// Today is read once, so rows made by one object agree even across midnight. The store and
// formatter are kept by reference and must outlive it, and the last payments are looked up only
// here, so do not keep an object across a payment change.
BillRows::BillRows(const FinanceStore& store, const Formatter& formatter)
    : store_(store), formatter_(formatter), today_(formatter.todayIso()), lastPayments_(lastPayments(store)) {}

const Category* BillRows::categoryOf(const std::optional<std::string>& id) const {
  return id ? store_.findCategory(*id) : nullptr;
}

json BillRows::row(const Bill& bill) const {
  const Category* category = categoryOf(bill.categoryId);
  const BillStatus status = billStatus(bill, today_, formatter_.settings().dateFormat);
  json details = json::array();
  // A paid bill has nothing left to repeat, so its old due date takes the place of the frequency.
  details.push_back(bill.paid ? "Was due " + formatter_.formatDate(bill.nextDueDate) : frequencyLabel(bill));
  if (category) details.push_back(category->name);
  if (!bill.paymentMethod.empty()) details.push_back(bill.paymentMethod);
  if (auto last = lastPayments_.find(bill.id); last != lastPayments_.end())
    details.push_back("Last paid " + formatter_.formatDate(last->second->paidDate));
  const bool open = isOpen(bill);
  // The "active" under "pause" is the value to set, not the current one: a running bill gets
  // "Pause" with false, a paused one "Resume" with true. A paid bill gets null, so there is
  // nothing to pause.
  return {{"id", bill.id},
          {"name", bill.name},
          {"kind", bill.kind},
          {"color", category ? category->color : std::string(kNoCategoryColor)},
          {"status", {{"kind", status.kind}, {"label", status.label}}},
          {"details", std::move(details)},
          {"amount", formatter_.formatMoney(bill.amountCents)},
          {"dueDate", bill.nextDueDate},
          {"canPay", open},
          {"payLabel", "Mark " + bill.name + " as paid"},
          {"menuLabel", "More actions for " + bill.name},
          // The menu's Pause or Resume, and the `active` it sets.
          {"pause",
           bill.paid ? json(nullptr) : json{{"label", bill.active ? "Pause" : "Resume"}, {"active", !bill.active}}}};
}

// Expects the bill as it stands after the payment, since it reads the paid flag and takes
// nextDueDate as the following due date.
std::string paidNotice(const Bill& bill, const Formatter& formatter) {
  if (bill.paid) return bill.name + " marked as paid";
  return bill.name + " paid. Next due " + formatter.relativeDay(bill.nextDueDate);
}

}  // namespace quorbit::bills
