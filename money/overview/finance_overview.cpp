/*
 * Adds up payments and the due occurrences of bills into month totals, category rows with budget
 * bars, summary cards and a list of what is coming up. Months travel as "yyyy-MM" text and dates
 * as ISO text, so plain string comparison follows the calendar. Everything that needs occurrences
 * goes through forEachOccurrence, which reuses the list that expandUntil stored in FinanceData if
 * it reaches far enough. Calling expandUntil first with the furthest date needed saves repeated
 * expansion; call it again after the bills change, as nothing here renews the list.
 */
#include "money/overview/finance_overview.hpp"

#include <algorithm>
#include <array>
#include <unordered_map>

#include "core/dates/calendar_date.hpp"

namespace quorbit::overview {
namespace {

constexpr std::array<std::string_view, 12> kMonthNames = {"January",   "February", "March",    "April",
                                                          "May",       "June",     "July",     "August",
                                                          "September", "October",  "November", "December"};

// Gives nothing when the text isn't a month that parses; the month helpers below each have their
// own fallback for that.
std::optional<CalendarDate> firstOf(std::string_view month) { return parseIsoDate(std::string(month) + "-01"); }

// Months counted from year 0 (`yyyy-MM…` read straight from the text), so
// walking sixty thousand payments makes no strings; -1 for anything else.
std::int64_t monthNumber(std::string_view date) {
  if (date.size() < 7 || date[4] != '-') return -1;
  std::int64_t year = 0;
  for (int i = 0; i < 4; ++i) {
    if (date[i] < '0' || date[i] > '9') return -1;
    year = year * 10 + (date[i] - '0');
  }
  if (date[5] < '0' || date[5] > '1' || date[6] < '0' || date[6] > '9') return -1;
  // "2024-03" gives 2024 * 12 + 3 - 1 = 24290. Because January counts as 0, December 2023 (24287)
  // and January 2024 (24288) are neighbours, and subtraction works across years.
  return year * 12 + (date[5] - '0') * 10 + (date[6] - '0') - 1;
}

// Each occurrence up to `until`, in occurrence order: from those made once
// when they reach that far, else made now.
template <class Visit>
void forEachOccurrence(const FinanceData& data, std::string_view until, Visit&& visit) {
  // An empty occurrencesUntil means the list was never made. A list that stops before `until`
  // isn't used at all, since its tail would be missing.
  if (!data.occurrencesUntil.empty() && until <= data.occurrencesUntil) {
    for (const auto& o : data.occurrences) {
      // The stored list may reach further than asked. Stopping at the first later date is right
      // only while it is sorted by due date.
      if (std::string_view(o.dueDate) > until) break;
      visit(o);
    }
    return;
  }
  // These occurrences live only during this loop, so a visitor that wants to keep one must copy
  // it, as upcoming does.
  for (const auto& o : bills::occurrences(data.bills, until)) visit(o);
}

}  // namespace

// The list and its reach are set together; changing one alone would make forEachOccurrence trust a
// list that doesn't match.
void expandUntil(FinanceData& data, std::string_view until) {
  data.occurrences = bills::occurrences(data.bills, until);
  data.occurrencesUntil = std::string(until);
}

std::string monthOf(std::string_view date) { return std::string(date.substr(0, 7)); }

std::string addMonthsTo(std::string_view month, int n) {
  const auto first = firstOf(month);
  if (!first) return std::string(month);
  return monthOf(toIsoDate(addMonths(*first, n)));
}

std::string lastDayOf(std::string_view month) {
  const auto first = firstOf(month);
  // For text that doesn't parse, "-31" still sorts at or after every day with that prefix, so it
  // works as an upper bound.
  if (!first) return std::string(month) + "-31";
  return toIsoDate({first->year, first->month, daysInMonth(first->year, first->month)});
}

std::string monthTitle(std::string_view month) {
  const auto first = firstOf(month);
  if (!first) return std::string(month);
  return std::string(kMonthNames[static_cast<std::size_t>(first->month - 1)]) + " " + std::to_string(first->year);
}

std::string shortMonth(std::string_view month) {
  const auto first = firstOf(month);
  return first ? std::string(englishMonthShort(first->month)) : std::string(month);
}

std::vector<std::string> twelveMonthWindow(std::string_view today) {
  std::vector<std::string> window;
  const std::string current = monthOf(today);
  // Five months back, the current one and six ahead: in August 2024 the window runs from 2024-03
  // to 2025-02.
  for (int n = -5; n <= 6; ++n) window.push_back(addMonthsTo(current, n));
  return window;
}

std::vector<MonthTotal> monthlyTotals(const FinanceData& data, const std::vector<std::string>& window) {
  std::vector<MonthTotal> totals;
  for (const auto& month : window) totals.push_back({month, 0, 0});
  if (window.empty()) return totals;
  // The window is consecutive months: a month's place is its distance from the first.
  const std::int64_t first = monthNumber(window.front());
  // Null means outside the window. With a window from 2024-03 (24290), a date in May 2024 (24292)
  // lands in place 2, while an unreadable date counts as -1 and falls before the first month.
  const auto slot = [&](std::string_view date) -> MonthTotal* {
    const std::int64_t n = monthNumber(date) - first;
    return n >= 0 && n < static_cast<std::int64_t>(totals.size()) ? &totals[static_cast<std::size_t>(n)] : nullptr;
  };
  for (const Payment* p : data.payments)
    if (MonthTotal* t = slot(p->paidDate)) t->paidCents += p->amountCents;
  forEachOccurrence(data, lastDayOf(window.back()), [&](const Occurrence& o) {
    if (MonthTotal* t = slot(o.dueDate)) t->dueCents += o.bill->amountCents;
  });
  return totals;
}

std::vector<CategoryRow> categoryRows(const FinanceData& data, std::string_view month) {
  std::vector<CategoryRow> rows;
  // Holds positions and not pointers, because rows may move in memory while it grows.
  std::unordered_map<std::string, std::size_t> at;
  for (const Category* c : data.categories) {
    at.emplace(c->id, rows.size());
    rows.push_back({c->id, c->name, c->color, c->budgetCents, 0, 0});
  }
  // Kept apart from rows until the end. It also collects amounts whose category id isn't in
  // data.categories, so they don't vanish from the totals.
  CategoryRow none{std::nullopt, "No category", std::string(bills::kNoCategoryColor), std::nullopt, 0, 0};
  const auto rowOf = [&](const std::optional<std::string>& id) -> CategoryRow& {
    if (id)
      if (auto found = at.find(*id); found != at.end()) return rows[found->second];
    return none;
  };
  const auto inMonth = [&](const std::string& date) { return date.compare(0, 7, month) == 0; };
  for (const Payment* p : data.payments)
    if (inMonth(p->paidDate)) rowOf(p->categoryId).paidCents += p->amountCents;
  forEachOccurrence(data, lastDayOf(month), [&](const Occurrence& o) {
    if (inMonth(o.dueDate)) rowOf(o.bill->categoryId).dueCents += o.bill->amountCents;
  });
  // Added last, and only when it holds money.
  if (none.paidCents > 0 || none.dueCents > 0) rows.push_back(std::move(none));
  return rows;
}

BudgetBar budgetBar(const CategoryRow& row) {
  BudgetBar bar;
  bar.totalCents = row.paidCents + row.dueCents;
  bar.budgetCents = row.budgetCents.value_or(0);
  bar.over = bar.budgetCents > 0 && bar.totalCents > bar.budgetCents;
  // The largest of budget, total and 1, so both shares fit in the bar and an empty row doesn't
  // divide by zero. Paid 6000 and due 3000 on a budget of 12000 give 0.5 and 0.25; on a budget of
  // 6000 the scale becomes 9000, the shares fill the bar and over is true.
  const auto scale = static_cast<double>(std::max<std::int64_t>({bar.budgetCents, bar.totalCents, 1}));
  bar.paidShare = static_cast<double>(row.paidCents) / scale;
  bar.dueShare = static_cast<double>(row.dueCents) / scale;
  return bar;
}

Cards financeCards(const FinanceData& data, std::string_view today) {
  Cards cards;
  const std::string weekAhead = addDays(today, 7);
  forEachOccurrence(data, weekAhead, [&](const Occurrence& o) {
    // Something due today belongs to the coming week, not to overdue. Overdue has no lower limit,
    // so old occurrences count as well.
    if (o.dueDate < today) {
      cards.overdueCents += o.bill->amountCents;
      ++cards.overdueCount;
    } else {
      cards.dueWeekCents += o.bill->amountCents;
      ++cards.dueWeekCount;
    }
  });
  // Covers the whole calendar month, so an occurrence earlier this month is in both dueMonthCents
  // and overdueCents. The cards can't be added together.
  const auto month = monthlyTotals(data, {monthOf(today)});
  cards.paidMonthCents = month[0].paidCents;
  cards.dueMonthCents = month[0].dueCents;
  for (const Bill* bill : data.bills) {
    if (!bills::isOpen(*bill)) continue;
    const std::int64_t monthly = bills::monthlyEquivalent(*bill);
    cards.fixedCents += monthly;
    // Subscriptions are a part of the fixed costs and are counted in both sums.
    if (bill->kind == "subscription") cards.subscriptionCents += monthly;
  }
  return cards;
}

std::vector<Occurrence> upcoming(const FinanceData& data, std::string_view today, int days) {
  std::vector<Occurrence> out;
  // Bounded only at the far end, so overdue occurrences are included too.
  forEachOccurrence(data, addDays(today, days), [&](const Occurrence& o) { out.push_back(o); });
  return out;
}

}  // namespace quorbit::overview
