// Table tests over the BTW rules: BTW included in an amount, quarters and
// the quarter report.
#include "money/business/btw_rules.hpp"

#include <gtest/gtest.h>

#include "money/business/testing/rule_rows.hpp"

using namespace quorbit;
using namespace quorbit::business;

namespace {

using quorbit::business::testing::line;
using quorbit::business::testing::pointers;

// The default status is one that counts in the report, so rows that pass none are included.
Invoice invoiceOn(std::string issueDate, std::vector<InvoiceLine> lines, std::string status = "sent") {
  Invoice invoice;
  invoice.issueDate = std::move(issueDate);
  invoice.lines = std::move(lines);
  invoice.status = std::move(status);
  return invoice;
}
Expense expenseOn(std::string date, std::int64_t amount, std::int64_t btw) {
  Expense e;
  e.date = std::move(date);
  e.amountCents = amount;
  e.btwCents = btw;
  return e;
}

}  // namespace

TEST(Btw, IncludedInAGrossAmount) {
  // The BTW is taken out of the gross amount, not added to it: 2140 × 9 ÷ 109 = 176.7 gives 177,
  // and 10000 × 21 ÷ 121 = 1735.5 gives 1736. A negative rate gives 0, not a negative amount.
  const std::tuple<std::int64_t, double, std::int64_t> rows[] = {{12100, 21, 2100}, {2140, 9, 177}, {10000, 21, 1736},
                                                                 {10000, 0, 0},     {10000, -5, 0}, {0, 21, 0}};
  for (const auto& [amount, rate, expected] : rows) EXPECT_EQ(btwIncluded(amount, rate), expected) << amount;
}

TEST(Btw, QuartersAndTheirRanges) {
  // The dates sit on the edges, where a month counted wrongly would show: 31 March is still the
  // first quarter and 1 April the second.
  EXPECT_EQ(quarterOf("2026-03-31").quarter, 1);
  EXPECT_EQ(quarterOf("2026-04-01").quarter, 2);
  EXPECT_EQ(quarterOf("2026-12-31").quarter, 4);
  EXPECT_EQ(quarterRange(2024, 1).to, "2024-03-31");
  EXPECT_EQ(quarterRange(2026, 2).from, "2026-04-01");
  EXPECT_EQ(quarterRange(2026, 2).to, "2026-06-30");
}

TEST(Btw, QuarterReportSumsEachInvoicesRoundedGroups) {
  const std::vector<Invoice> invoices = {
      invoiceOn("2026-02-10", {line(1, 100000)}),
      invoiceOn("2026-03-31", {line(1, 5, 9)}, "paid"),      // 31 March counts in Q1
      invoiceOn("2026-03-15", {line(1, 5, 9)}, "credited"),  // credited keeps counting
      invoiceOn("2026-03-20", {line(1, 99999)}, "draft"),    // drafts never count
      invoiceOn("2026-04-01", {line(1, 77777)}),             // next quarter
      invoiceOn("2026-01-05", {line(1, 20000, 21, true)}),   // reverse charge last
  };
  const std::vector<Expense> expenses = {expenseOn("2026-01-15", 12100, 2100), expenseOn("2026-04-02", 5000, 868)};
  // Four of the six invoices count: the draft and the one of 1 April fall out, and so does the
  // April expense.
  const auto report = quarterReport(pointers(invoices), pointers(expenses), 2026, 1);
  ASSERT_EQ(report.turnover.size(), 3u);
  EXPECT_EQ(report.turnover[0].rate, 21.0);
  EXPECT_EQ(report.turnover[0].baseCents, 100000);
  EXPECT_EQ(report.turnover[0].btwCents, 21000);
  // Two invoices of 0.05 at 9 %: 0 cents each (0.45 rounds down), summed, not recomputed.
  EXPECT_EQ(report.turnover[1].baseCents, 10);
  // Worked out again over the group's base, 10 × 9 % = 0.9 would round to 1 cent and no longer
  // match the invoices.
  EXPECT_EQ(report.turnover[1].btwCents, 0);
  // The line carries 21 %, but reverse charge puts it in a group without a rate, so readers must
  // check `rate` before using it.
  EXPECT_FALSE(report.turnover[2].rate.has_value());
  EXPECT_EQ(report.reverseChargeCents, 20000);
  // Reverse charge is part of the turnover, though it adds no BTW: 100000 + 5 + 5 + 20000 =
  // 120010.
  EXPECT_EQ(report.turnoverCents, 120010);
  EXPECT_EQ(report.btwChargedCents, 21000);
  EXPECT_EQ(report.invoiceCount, 4);
  EXPECT_EQ(report.expenseCount, 1);
  EXPECT_EQ(report.expensesCents, 12100);
  EXPECT_EQ(report.btwPaidCents, 2100);
  // BTW charged less BTW paid: 21000 − 2100 = 18900.
  EXPECT_EQ(report.balanceCents, 18900);  // 189.00 to pay
}

TEST(Btw, AQuarterWithOnlyExpensesGivesMoneyBack) {
  const std::vector<Expense> expenses = {expenseOn("2026-07-01", 12100, 2100)};
  const auto report = quarterReport({}, pointers(expenses), 2026, 3);
  // A balance below zero is money to get back: 0 charged − 2100 paid.
  EXPECT_EQ(report.balanceCents, -2100);
  EXPECT_TRUE(report.turnover.empty());
  // A quarter with no records gives a report of zeros, not an error.
  const auto empty = quarterReport({}, {}, 1999, 4);
  EXPECT_EQ(empty.balanceCents, 0);
}
