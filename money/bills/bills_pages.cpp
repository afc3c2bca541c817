/*
 * Builds the display-ready JSON for the bills screens from a finance store that it only reads.
 * Filtering and sorting happen in one function, which returns pointers into the store; the page
 * builder walks that list to make the rows and the monthly figure. The dashboard card, payment
 * history and delete dialogs are built separately, from the store's own due and payment lists.
 * Because the pointers refer to the store's records, an answer has to be finished before the store
 * changes.
 */
#include "money/bills/bills_pages.hpp"

#include <algorithm>

#include "core/stores/collation.hpp"
#include "core/text/search_fold.hpp"
#include "core/text/unicode.hpp"

namespace quorbit::bills {
namespace {

using nlohmann::json;

// "{name} {notes} {payment method} {category name}", folded for search.
std::string searchText(const Bill& bill, const Category* category) {
  // Single spaces part the fields, so one query can run across two of them: name "Rent" and notes
  // "flat" are found by "rent flat".
  std::string out;
  texts::appendFolded(bill.name, out);
  out += ' ';
  texts::appendFolded(bill.notes, out);
  out += ' ';
  texts::appendFolded(bill.paymentMethod, out);
  out += ' ';
  if (category) texts::appendFolded(category->name, out);
  return out;
}

// Due dates compare as text, which is calendar order for ISO dates: "2026-03-10" < "2026-04-01".
// Openness is tested first, so a paused bill due tomorrow still follows an open one due next year.
bool pageOrder(const Bill* a, const Bill* b) {
  const bool openA = isOpen(*a), openB = isOpen(*b);
  if (openA != openB) return openA;
  if (a->nextDueDate != b->nextDueDate) return a->nextDueDate < b->nextDueDate;
  return stores::collate(a->name, b->name) < 0;
}

// The values "" and "none" are the two words shownBills treats specially; every other value is a
// category id.
json choicesOfCategories(const FinanceStore& store) {
  json out = json::array({{{"value", ""}, {"label", "All categories"}}, {{"value", "none"}, {"label", "No category"}}});
  for (const auto& c : store.categories()) out.push_back({{"value", c.id}, {"label", c.name}});
  return out;
}

}  // namespace

std::vector<const Bill*> shownBills(const FinanceStore& store, const BillsQuery& query) {
  // Folded the same way as searchText, or matches would be missed. A query of spaces trims to ""
  // and then filters nothing.
  const std::string q = texts::foldForSearch(texts::trim(query.q));
  std::vector<const Bill*> out;
  for (const auto& bill : store.bills()) {
    if (!query.showAll && !isOpen(bill)) continue;
    if (!query.kind.empty() && bill.kind != query.kind) continue;
    const Category* category = bill.categoryId ? store.findCategory(*bill.categoryId) : nullptr;
    // Tests the looked-up category, not the id, so a bill whose id finds no category also counts
    // as having none.
    if (query.category == "none" && category) continue;
    // An empty categoryId never equals a text, so choosing one category also drops the bills
    // without any.
    if (!query.category.empty() && query.category != "none" && bill.categoryId != query.category) continue;
    if (!q.empty() && searchText(bill, category).find(q) == std::string::npos) continue;
    out.push_back(&bill);
  }
  // Bills that tie on all three keys keep their store order.
  std::stable_sort(out.begin(), out.end(), pageOrder);
  return out;
}

json billsPage(const FinanceStore& store, const BillRows& rows, const BillsQuery& query) {
  const auto shown = shownBills(store, query);
  std::int64_t perMonth = 0;
  json list = json::array();
  for (const Bill* bill : shown) {
    // Follows the filters, and skips paused and paid bills even when showAll lists them, so the
    // subtitle may show 5 bills but add up only 3.
    if (isOpen(*bill)) perMonth += monthlyEquivalent(*bill);
    list.push_back(rows.row(*bill));
  }
  // Counted over the whole store, not the filtered list, so the number in the toggle stays the
  // same while the user searches.
  const auto hidden =
      std::count_if(store.bills().begin(), store.bills().end(), [](const Bill& bill) { return !isOpen(bill); });
  // Stays null when there are rows. A store without bills is tested first: its shown list is empty
  // too, and would otherwise offer to clear filters.
  json empty = nullptr;
  if (store.bills().empty())
    empty = {{"title", "No bills yet"},
             {"text", "Add your rent, utilities and subscriptions to see what's due and when."},
             {"action", "add"},
             {"actionLabel", "Add a bill"}};
  else if (shown.empty())
    empty = {{"title", "No matching bills"},
             {"text", "Try another search or filter."},
             {"action", "clearFilters"},
             {"actionLabel", "Clear filters"}};
  return {{"title", "Bills"},
          {"subtitle",
           std::to_string(shown.size()) + " shown · about " + rows.formatter().formatMoney(perMonth) + " per month"},
          {"kinds", json::array({{{"value", ""}, {"label", "All"}},
                                 {{"value", "bill"}, {"label", "Bills"}},
                                 {{"value", "subscription"}, {"label", "Subscriptions"}}})},
          {"categories", choicesOfCategories(store)},
          {"toggleLabel",
           hidden > 0 ? json("Show paused and paid one-off bills (" + std::to_string(hidden) + ")") : json(nullptr)},
          {"rows", std::move(list)},
          {"empty", std::move(empty)}};
}

json billsCard(const FinanceStore& store, const BillRows& rows) {
  const auto due = billsDueWithinWeek(store.billList(), rows.today());
  std::int64_t total = 0;
  int overdue = 0;
  json list = json::array();
  for (const Bill* bill : due) {
    // Adds the full amount due, not a monthly share, and includes the overdue bills.
    total += bill->amountCents;
    if (bill->nextDueDate < rows.today()) ++overdue;
    list.push_back(rows.row(*bill));
  }
  std::string subtitle = rows.formatter().formatMoney(total) + " in total";
  if (overdue > 0) subtitle += " · " + std::to_string(overdue) + " overdue";
  // Exactly one of subtitle and emptyText is null, depending on whether anything is due.
  return {{"subtitle", due.empty() ? json(nullptr) : json(subtitle)},
          {"emptyText", due.empty() ? json("No bills due in the next 7 days.") : json(nullptr)},
          {"bills", std::move(list)}};
}

json countsJson(const FinanceStore& store, const std::string& today) {
  const DueSoonCounts counts = dueSoonCounts(store.billList(), today);
  return {{"overdue", counts.overdue}, {"dueSoon", counts.dueSoon}};
}

json paymentHistory(const FinanceStore& store, const Formatter& formatter, const Bill& bill) {
  const auto payments = store.paymentsOf(bill.id);
  std::int64_t total = 0;
  json list = json::array();
  // paymentsOf returns the latest due date first, so only the first entry gets the wording about
  // the bill becoming due again.
  bool first = true;
  for (const Payment* payment : payments) {
    total += payment->amountCents;
    const std::string due = formatter.formatDate(payment->dueDate);
    list.push_back(
        {{"id", payment->id},
         {"amount", formatter.formatMoney(payment->amountCents)},
         {"text", "Due " + due + " · paid " + formatter.formatDate(payment->paidDate)},
         {"buttonLabel", first ? "Mark unpaid" : "Remove"},
         {"accessibleName", "Mark payment due " + due + " as unpaid"},
         {"confirmText", first ? "This payment is removed and the bill is due again on " + due + "."
                               : "This older payment is removed from the history. The next due date stays the same."}});
    first = false;
  }
  const auto n = static_cast<std::int64_t>(payments.size());
  return {{"title", bill.name + ": payments"},
          {"description", n == 0 ? "No payments recorded yet."
                                 : counted(n, "payment") + ", " + formatter.formatMoney(total) + " in total."},
          {"payments", std::move(list)},
          {"empty", n == 0 ? json{{"title", "Nothing paid yet"},
                                  {"text", "Payments appear here when you mark this bill as paid."}}
                           : json(nullptr)}};
}

// The promise about history holds because deleteBill removes the bill record alone, and each
// payment carries its own copy of the bill's name and category.
json deleteBillConfirmation(const Bill& bill) {
  return {{"title", "Delete “" + bill.name + "”?"},
          {"text", "The bill is removed. Its payment history stays in your monthly totals."},
          {"confirm", "Delete"}};
}

json deleteCategoryConfirmation(const FinanceStore& store, const Category& category) {
  // Counts paused and paid bills too, matching deleteCategory, which clears the category on every
  // bill that has this id.
  const auto n = std::count_if(store.bills().begin(), store.bills().end(),
                               [&](const Bill& bill) { return bill.categoryId == category.id; });
  return {{"title", "Delete “" + category.name + "”?"},
          {"text", counted(n, "bill") + " in this category will move to “No category”. The bills themselves are kept."},
          {"confirm", "Delete"}};
}

}  // namespace quorbit::bills
