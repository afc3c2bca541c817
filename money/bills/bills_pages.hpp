#pragma once
// The display-ready answers of the bills screens: the Bills page (search,
// kind and category filters, the paused-and-paid toggle), the "Bills due
// soon" dashboard card, a bill's payment history, the navigation counts and
// the delete confirmations.
#include <string>

#include <nlohmann/json.hpp>

#include "money/bills/bill_display.hpp"

namespace quorbit::bills {

struct BillsQuery {
  std::string q;
  std::string kind;      // "", bill, subscription
  std::string category;  // "", none, or a category id
  bool showAll = false;  // paused and paid one-off bills too
};
// The bills a query shows, in page order: active unpaid first, then by due
// date, then name.
std::vector<const Bill*> shownBills(const FinanceStore& store, const BillsQuery& query);
nlohmann::json billsPage(const FinanceStore& store, const BillRows& rows, const BillsQuery& query);

nlohmann::json billsCard(const FinanceStore& store, const BillRows& rows);
nlohmann::json countsJson(const FinanceStore& store, const std::string& today);
nlohmann::json paymentHistory(const FinanceStore& store, const Formatter& formatter, const Bill& bill);

nlohmann::json deleteBillConfirmation(const Bill& bill);
nlohmann::json deleteCategoryConfirmation(const FinanceStore& store, const Category& category);

}  // namespace quorbit::bills
