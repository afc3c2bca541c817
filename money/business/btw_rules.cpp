/*
 * Works out BTW per quarter in whole cents. Dates stay ISO text: quarterRange turns a quarter into
 * two such dates, and quarterReport keeps the records dated between them. Turnover is first
 * gathered per rate, and the totals are then summed from those groups.
 */
#include "money/business/btw_rules.hpp"

#include "core/dates/calendar_date.hpp"

namespace quorbit::business {

std::int64_t btwIncluded(std::int64_t grossCents, double rate) {
  if (rate <= 0) return 0;
  // 10000 at 21 gives 210000 / 121 = 1735.54, so 1736; rounding happens once, at the end.
  return roundHalfAway(static_cast<long double>(grossCents) * rate / (100.0L + rate));
}

Quarter quarterOf(std::string_view isoDate) {
  const auto date = parseIsoDate(isoDate);
  // An unreadable date gives year 0, quarter 1, the defaults of Quarter.
  if (!date) return {};
  // Integer division groups the months: March gives 2 / 3 + 1 = 1 and April 3 / 3 + 1 = 2.
  return {date->year, (date->month - 1) / 3 + 1};
}

// The quarter must be 1 to 4, because it is turned straight into a month: quarter 2 ends in month
// 6 and starts in month 4.
DateRange quarterRange(int year, int quarter) {
  const int lastMonth = 3 * quarter;
  return {toIsoDate({year, lastMonth - 2, 1}), toIsoDate({year, lastMonth, daysInMonth(year, lastMonth)})};
}

QuarterReport quarterReport(std::span<const Invoice* const> invoices, std::span<const Expense* const> expenses,
                            int year, int quarter) {
  QuarterReport out;
  out.year = year;
  out.quarter = quarter;
  const DateRange range = quarterRange(year, quarter);
  // ISO dates have fixed-width parts, largest first, so comparing them as text orders them by day.
  const auto inRange = [&](const std::string& date) { return date >= range.from && date <= range.to; };
  for (const Invoice* invoice : invoices) {
    if (invoice->isDraft() || !inRange(invoice->issueDate)) continue;
    ++out.invoiceCount;
    for (const auto& group : totals(invoice->lines).groups) addGroup(out.turnover, group);
  }
  for (const auto& group : out.turnover) {
    out.turnoverCents += group.baseCents;
    out.btwChargedCents += group.btwCents;
    // The group without a rate is the reverse charge. Its base also stays in turnoverCents, and it
    // is assigned, not added, which relies on there being at most one such group.
    if (!group.rate) out.reverseChargeCents = group.baseCents;
  }
  for (const Expense* expense : expenses) {
    if (!inRange(expense->date)) continue;
    ++out.expenseCount;
    out.expensesCents += expense->amountCents;
    out.btwPaidCents += expense->btwCents;
  }
  // Positive means BTW to pay, negative means BTW to get back.
  out.balanceCents = out.btwChargedCents - out.btwPaidCents;
  return out;
}

}  // namespace quorbit::business
