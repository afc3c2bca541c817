#pragma once
// Pure BTW rules: the BTW inside a gross amount, quarters of dates and the
// quarter report over issued invoices and expenses.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "money/business/business_records.hpp"
#include "money/business/invoice_rules.hpp"

namespace quorbit::business {

// A × r ÷ (100 + r), halves up; 0 for a rate of 0 or less.
std::int64_t btwIncluded(std::int64_t grossCents, double rate);

struct Quarter {
  int year = 0, quarter = 1;
};
Quarter quarterOf(std::string_view isoDate);
struct DateRange {
  std::string from, to;  // both included
};
DateRange quarterRange(int year, int quarter);

struct QuarterReport {
  int year = 0, quarter = 1;
  std::vector<RateGroup> turnover;  // highest rate first, reverse charge last
  std::int64_t turnoverCents = 0, btwChargedCents = 0, reverseChargeCents = 0;
  std::int64_t expensesCents = 0, btwPaidCents = 0, balanceCents = 0;
  int invoiceCount = 0, expenseCount = 0;
};
// Sums each issued invoice's own rounded group BTW; drafts never count.
QuarterReport quarterReport(std::span<const Invoice* const> invoices, std::span<const Expense* const> expenses,
                            int year, int quarter);

}  // namespace quorbit::business
