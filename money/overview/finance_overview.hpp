// The figures of the Finance and Budgets pages, pure: monthly totals over
// the twelve-month window, category rows of a month with their budget bars,
// the four Finance cards and the upcoming list. Everything counts
// occurrences, not bills (a bill missed twice is due twice), and payments in
// the month of their paid date. No store, no clock: today comes in.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "money/bills/bill_schedule.hpp"

namespace quorbit::overview {

using bills::Bill;
using bills::Category;
using bills::Occurrence;
using bills::Payment;

// What the figures are made from: the finance store's records.
struct FinanceData {
  std::vector<const Bill*> bills;
  std::vector<const Payment*> payments;
  std::vector<const Category*> categories;  // in category order
  // Occurrences made once up to `occurrencesUntil` (empty: none made), so a
  // page asking for several limits expands the schedules once.
  std::vector<Occurrence> occurrences;
  std::string occurrencesUntil;
};
// Fills in the occurrences up to `until`.
void expandUntil(FinanceData& data, std::string_view until);

// `yyyy-MM` of a date; the month `n` months later (n may be negative);
// the month's last day.
std::string monthOf(std::string_view date);
std::string addMonthsTo(std::string_view month, int n);
std::string lastDayOf(std::string_view month);
// "December 2026".
std::string monthTitle(std::string_view month);
// "Dec".
std::string shortMonth(std::string_view month);

// The month of today minus 5 up to plus 6, oldest first.
std::vector<std::string> twelveMonthWindow(std::string_view today);

struct MonthTotal {
  std::string month;
  std::int64_t paidCents = 0;
  std::int64_t dueCents = 0;
};
std::vector<MonthTotal> monthlyTotals(const FinanceData& data, const std::vector<std::string>& window);

struct CategoryRow {
  std::optional<std::string> categoryId;  // nothing: "No category"
  std::string name;
  std::string color;
  std::optional<std::int64_t> budgetCents;
  std::int64_t paidCents = 0;
  std::int64_t dueCents = 0;
};
// One row per category in order, then "No category" when it has anything.
std::vector<CategoryRow> categoryRows(const FinanceData& data, std::string_view month);

struct BudgetBar {
  std::int64_t totalCents = 0;
  std::int64_t budgetCents = 0;  // 0 without a budget
  bool over = false;
  double paidShare = 0;  // of the bar's width
  double dueShare = 0;
};
BudgetBar budgetBar(const CategoryRow& row);

struct Cards {
  std::int64_t dueWeekCents = 0;
  int dueWeekCount = 0;
  std::int64_t overdueCents = 0;
  int overdueCount = 0;
  std::int64_t paidMonthCents = 0;
  std::int64_t dueMonthCents = 0;
  std::int64_t fixedCents = 0;
  std::int64_t subscriptionCents = 0;
};
Cards financeCards(const FinanceData& data, std::string_view today);

// Occurrences up to today + days, overdue ones included, in occurrence order.
std::vector<Occurrence> upcoming(const FinanceData& data, std::string_view today, int days);

}  // namespace quorbit::overview
