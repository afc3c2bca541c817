/*
 * Turns the finance store's records, and the figures computed from them, into the JSON the Finance
 * and Budgets pages show, with amounts formatted as text. Both pages start from financeData;
 * financePage then expands the occurrences once, before its cards, upcoming list, budget rows and
 * chart read them. barJson and card build the pieces the two pages share. Without bills (Finance)
 * or categories (Budgets) a page gets an "empty" object and returns early, so its other sections
 * are absent. Keys and nulls have to match the shapes declared in overview_view_shapes.cpp.
 */
#include "money/overview/overview_pages.hpp"

#include <algorithm>
#include <cmath>

#include "core/dates/calendar_date.hpp"
#include "money/bills/bill_display.hpp"

namespace quorbit::overview {
namespace {

using nlohmann::json;

std::string countedBills(std::int64_t n) { return bills::counted(n, "bill"); }

// The total stands alone when `budgetCents` is 0, which is how a BudgetBar says there is no
// budget; otherwise the figure reads "total of budget", with " · over" added when `over` is set.
// `description` repeats the amounts with the category's name, so it makes sense without the rest
// of the row. The id is null for the "No category" row.
json barJson(const CategoryRow& row, const Formatter& f) {
  const BudgetBar bar = budgetBar(row);
  std::string figure = f.formatMoney(bar.totalCents);
  if (bar.budgetCents > 0) figure += " of " + f.formatMoney(bar.budgetCents);
  if (bar.over) figure += " · over";
  const std::string description = row.name + ": " + f.formatMoney(bar.totalCents) +
                                  (bar.budgetCents > 0 ? " of " + f.formatMoney(bar.budgetCents) + " budget" : "");
  return {{"id", row.categoryId ? json(*row.categoryId) : json(nullptr)},
          {"name", row.name},
          {"color", row.color},
          {"figure", figure},
          {"over", bar.over},
          {"paidShare", bar.paidShare},
          {"dueShare", bar.dueShare},
          {"description", description}};
}

// A round step giving about four ticks up to `top` (1, 2 or 5 times a power of ten, in whole units).
std::int64_t tickStep(std::int64_t topCents) {
  // Cents are rounded up to whole units, so 123,450 cents count as 1,235. The minimum of 1 keeps
  // the step above zero when there is nothing to chart.
  const std::int64_t units = std::max<std::int64_t>(1, (topCents + 99) / 100);
  // Ends at the largest power of ten not above a quarter of `units`, or at 1: for 1,235 the
  // quarter is 308 and the power 100.
  std::int64_t power = 1;
  while (power * 10 <= units / 4) power *= 10;
  // Takes the first step that fits at most four whole times: in 1,235, 100 fits 12 times and 200
  // fits 6 times, but 500 fits twice, giving 50,000 cents. 10 is sure to pass, because the loop
  // above leaves `units` below 40 × `power`.
  for (std::int64_t m : {1, 2, 5, 10})
    if (units / (m * power) <= 4) return m * power * 100;
  return power * 1000;
}

json chartJson(const FinanceData& data, const Formatter& f, const std::string& today) {
  const auto window = twelveMonthWindow(today);
  const auto totals = monthlyTotals(data, window);
  std::int64_t budget = 0;
  for (const Category* c : data.categories) budget += c->budgetCents.value_or(0);
  // Starts from the summed budget, so the axis reaches it even when the bills of every month stay
  // below.
  std::int64_t top = budget;
  for (const auto& t : totals) top = std::max(top, t.paidCents + t.dueCents);
  const std::int64_t step = tickStep(top);
  // Rounds up to a whole number of steps, so the tick loop ends exactly on the maximum: 123,450
  // with a step of 50,000 gives 150,000. With no amounts at all `top` is 0 and the axis is still
  // one step high.
  const std::int64_t axisMax = std::max<std::int64_t>(step, (top + step - 1) / step * step);
  json ticks = json::array();
  for (std::int64_t v = 0; v <= axisMax; v += step) ticks.push_back({{"value", v}, {"label", wholeUnits(f, v)}});
  const std::string current = monthOf(today);
  json months = json::array();
  for (const auto& t : totals) {
    const std::string title = monthTitle(t.month);
    months.push_back({{"month", t.month},
                      {"label", shortMonth(t.month)},
                      {"title", title},
                      {"current", t.month == current},
                      {"paid", t.paidCents},
                      {"due", t.dueCents},
                      {"paidText", f.formatMoney(t.paidCents)},
                      {"dueText", f.formatMoney(t.dueCents)},
                      {"totalText", f.formatMoney(t.paidCents + t.dueCents)},
                      {"tooltip", json::array({title, "Paid: " + f.formatMoney(t.paidCents),
                                               "Still to pay: " + f.formatMoney(t.dueCents),
                                               "Total: " + f.formatMoney(t.paidCents + t.dueCents)})}});
  }
  // A budget sum of 0 is sent as null. The range in the description relies on the window being
  // oldest first.
  return {{"title", "Monthly totals"},
          {"text", "Last 6 months and the next 6, based on your bills."},
          {"budget", budget > 0 ? json(budget) : json(nullptr)},
          {"max", axisMax},
          {"ticks", std::move(ticks)},
          {"months", std::move(months)},
          {"description", "Bar chart of paid and unpaid bills per month, " + monthTitle(window.front()) + " to " +
                              monthTitle(window.back()) + ". Use \"Show as table\" for the numbers."}};
}

json upcomingJson(const FinanceData& data, const Formatter& f, const std::string& today, int days) {
  json rows = json::array();
  std::int64_t total = 0;
  for (const auto& o : upcoming(data, today, days)) {
    // Overdue occurrences are in this list too, so the total holds them along with what is still
    // to come; a bill missed twice adds its amount twice.
    total += o.bill->amountCents;
    std::string when = f.relativeDay(o.dueDate);
    // The plain date reads better as "3 Mar" in a list.
    if (when == f.formatDate(o.dueDate))
      if (auto d = parseIsoDate(o.dueDate))
        when = std::to_string(d->day) + " " + std::string(englishMonthShort(d->month));
    // A bill can have several rows here, and only the one on its next due date gets a pay label;
    // the others get null.
    const bool payable = o.dueDate == o.bill->nextDueDate;
    // The bill id alone would repeat when a bill falls due more than once in the period, so the
    // due date is part of the key. `overdue` relies on ISO dates sorting as text in calendar
    // order; a bill due today is not overdue.
    rows.push_back({{"key", o.bill->id + "/" + o.dueDate},
                    {"billId", o.bill->id},
                    {"name", o.bill->name},
                    {"amount", f.formatMoney(o.bill->amountCents)},
                    {"when", when},
                    {"dueDate", o.dueDate},
                    {"overdue", o.dueDate < today},
                    {"payLabel", payable ? json("Mark " + o.bill->name + " as paid") : json(nullptr)}});
  }
  return {{"days", days},
          {"choices", json::array({{{"value", 7}, {"label", "7 days"}}, {{"value", 30}, {"label", "30 days"}}})},
          {"rows", std::move(rows)},
          {"total", f.formatMoney(total)},
          {"emptyText", "Nothing due in the next " + std::to_string(days) + " days."}};
}

json card(const std::string& title, const std::string& value, const std::string& line, bool danger = false) {
  return {{"title", title}, {"value", value}, {"line", line}, {"danger", danger}};
}

}  // namespace

// Gathers pointers, not copies, so the records must stay in place while the result is used.
// `occurrences` stays empty until a caller runs expandUntil.
FinanceData financeData(const bills::FinanceStore& store) {
  FinanceData data;
  data.bills = store.billList();
  data.payments = store.paymentList();
  data.categories = store.categories().pointers();
  return data;
}

// Removes the first separator that is followed by two zeros and no further digit. In "1,000.00"
// the comma is passed over because a third zero follows it, then ".00" goes, leaving "1,000"; text
// after the number, such as a currency sign, is kept. Amounts with other cents come back
// unchanged, but chart ticks are multiples of 100 cents.
std::string wholeUnits(const Formatter& formatter, std::int64_t cents) {
  std::string text = formatter.formatMoney(cents);
  for (std::size_t i = 0; i + 2 < text.size(); ++i)
    if ((text[i] == ',' || text[i] == '.') && text[i + 1] == '0' && text[i + 2] == '0' &&
        (i + 3 == text.size() || !std::isdigit(static_cast<unsigned char>(text[i + 3])))) {
      text.erase(i, 3);
      break;
    }
  return text;
}

json financePage(const bills::FinanceStore& store, const Formatter& f, int days) {
  // Taken once and passed on, so the cards, list and chart work from the same day even if midnight
  // passes meanwhile.
  const std::string today = f.todayIso();
  // Not const, because expandUntil writes the occurrences into it: up to 2026-09-30 when today is
  // 2026-03-10.
  FinanceData data = financeData(store);
  // The chart reaches furthest: six months ahead, past the 30-day list.
  expandUntil(data, lastDayOf(twelveMonthWindow(today).back()));
  json page{{"title", "Finance"}, {"subtitle", monthTitle(monthOf(today))}};
  if (data.bills.empty()) {
    page["empty"] = {
        {"title", "Track your bills"},
        {"text", "Add rent, utilities and subscriptions to see what's due, and how much you spend each month."},
        {"actionLabel", "Add your first bill"}};
    return page;
  }
  const Cards c = financeCards(data, today);
  page["cards"] = json::array(
      {card("Due next 7 days", f.formatMoney(c.dueWeekCents), countedBills(c.dueWeekCount)),
       card("Overdue", f.formatMoney(c.overdueCents),
            c.overdueCount > 0 ? countedBills(c.overdueCount) : "Nothing overdue", c.overdueCount > 0),
       card("Paid this month", f.formatMoney(c.paidMonthCents), f.formatMoney(c.dueMonthCents) + " still to pay"),
       card("Fixed costs per month", f.formatMoney(c.fixedCents),
            f.formatMoney(c.subscriptionCents) + " subscriptions")});
  // Any period other than 30 becomes 7, so the list always matches one of its two choices.
  page["upcoming"] = upcomingJson(data, f, today, days == 30 ? 30 : 7);
  json budgets = json::array();
  // Categories with neither a budget nor bills this month are left out here; budgetsPage keeps
  // them.
  for (const auto& row : categoryRows(data, monthOf(today)))
    if (row.budgetCents || row.paidCents > 0 || row.dueCents > 0) budgets.push_back(barJson(row, f));
  page["budgets"] = {{"rows", std::move(budgets)},
                     {"emptyText", "Set budgets on the Budgets page to track them here."}};
  page["chart"] = chartJson(data, f, today);
  return page;
}

json budgetsPage(const bills::FinanceStore& store, const Formatter& f, const std::string& requested) {
  const std::string current = monthOf(f.todayIso());
  // Adding "-01" makes the month a full date that can be checked: an empty text or "2026-13" gives
  // no date, and the current month is shown instead.
  const std::string month = parseIsoDate(requested + "-01") ? requested : current;
  const FinanceData data = financeData(store);
  json page{{"title", "Budgets"}, {"subtitle", "Monthly budget per category, compared with your bills."}};
  if (data.categories.empty()) {
    page["empty"] = {
        {"title", "No categories yet"},
        {"text", "Categories group your bills, like Housing or Subscriptions, and each can have a monthly budget."},
        {"actionLabel", "Add suggested categories"}};
    return page;
  }
  std::int64_t budget = 0, paid = 0, due = 0;
  for (const Category* c : data.categories) budget += c->budgetCents.value_or(0);
  json bars = json::array();
  // The rows can include "No category", so bills without one count in these totals although only
  // categories bring budget.
  for (const auto& row : categoryRows(data, month)) {
    paid += row.paidCents;
    due += row.dueCents;
    bars.push_back(barJson(row, f));
  }
  const std::int64_t billsTotal = paid + due;
  // Bills that exactly meet the budget are not over: the card says "Left" with 0. With no budgets
  // set, bills of 20,000 cents are over by 20,000.
  const bool over = billsTotal > budget;
  json categories = json::array();
  for (const Category* c : data.categories)
    categories.push_back({{"id", c->id},
                          {"name", c->name},
                          {"color", c->color},
                          {"budget", c->budgetCents ? f.formatMoney(*c->budgetCents) + " / month" : "No budget"},
                          {"optionsLabel", "Options for " + c->name}});
  // `current` is null while the current month is on show, otherwise it is the month to return to.
  page["month"] = {{"month", month},
                   {"title", monthTitle(month)},
                   {"previous", addMonthsTo(month, -1)},
                   {"next", addMonthsTo(month, 1)},
                   {"current", month == current ? json(nullptr) : json(current)}};
  page["cards"] = json::array({card("Budget", f.formatMoney(budget), ""),
                               card("Bills", f.formatMoney(billsTotal), f.formatMoney(paid) + " paid"),
                               over ? card("Over", f.formatMoney(billsTotal - budget), "", true)
                                    : card("Left", f.formatMoney(budget - billsTotal), "")});
  page["bars"] = std::move(bars);
  page["categories"] = std::move(categories);
  return page;
}

}  // namespace quorbit::overview
