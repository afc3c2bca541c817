#pragma once
// The display-ready answers of the Finance page (cards, upcoming bills,
// this month's budgets and the monthly-totals chart) and the Budgets page (a
// month's budget bars and the categories).
#include <string>

#include <nlohmann/json.hpp>

#include "core/settings/formatter.hpp"
#include "money/bills/finance_store.hpp"
#include "money/overview/finance_overview.hpp"

namespace quorbit::overview {

FinanceData financeData(const bills::FinanceStore& store);

// `days`: the upcoming list's period, 7 or 30.
nlohmann::json financePage(const bills::FinanceStore& store, const Formatter& formatter, int days);
// `month`: `yyyy-MM`, or empty for the current month.
nlohmann::json budgetsPage(const bills::FinanceStore& store, const Formatter& formatter, const std::string& month);

// Money in whole units for chart axes: "€ 1.250" (no ",00" or ".00").
std::string wholeUnits(const Formatter& formatter, std::int64_t cents);

}  // namespace quorbit::overview
