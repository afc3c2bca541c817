#pragma once
// The display-ready answers of the invoice, report and expense screens.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/views/paging.hpp"
#include "money/business/business_views.hpp"

namespace quorbit::business {

// A payment a business expense may link to (from the bills store).
struct PaymentChoice {
  std::string id, paidDate, billName;
  std::int64_t amountCents = 0;
};

// filter: all, open, drafts, paid. The open sum and counts cover every
// invoice; the first `limit` rows of the filter are drawn.
nlohmann::json invoicesPage(const BusinessView& view, const std::string& filter, std::size_t limit = views::kPageRows);
nlohmann::json invoicePage(const BusinessView& view, const std::string& id);
// The new-invoice dialog for a chosen client (nothing: the first active one).
nlohmann::json newInvoiceDialog(const BusinessView& view, const std::optional<std::string>& clientId, bool chosen);
nlohmann::json totalsBox(const BusinessView& view, const std::vector<InvoiceLine>& lines);
nlohmann::json reportsPage(const BusinessView& view, int year);
// The first `limit` expenses in collection order.
nlohmann::json expensesPage(const BusinessView& view, std::size_t limit = views::kPageRows);
// payments: the 60 latest by paid date, newest first.
nlohmann::json expenseEditor(const BusinessView& view, const Expense* expense,
                             const std::vector<PaymentChoice>& payments);

}  // namespace quorbit::business
