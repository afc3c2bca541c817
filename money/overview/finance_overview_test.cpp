/*
 * Pins the cent figures of the overview functions against one small set of bills, payments and
 * categories and a fixed today. The fixture wires its members into a FinanceData by address, and
 * its tests ask for the cards, upcoming list, monthly totals, category rows and budget bars from
 * that same data, so a change to one bill or payment moves expected values in several tests. The
 * last test needs no fixture: it covers month arithmetic, titles and whole-unit money.
 */
#include "money/overview/finance_overview.hpp"

#include <gtest/gtest.h>

#include "core/settings/formatter.hpp"
#include "money/overview/overview_pages.hpp"

using namespace quorbit;
using namespace quorbit::overview;

namespace {

// The id is copied from the name before the name is moved away, and the anchor day comes last
// because it is worked out from the filled bill.
Bill billOf(std::string name, std::string due, std::int64_t cents, std::optional<std::string> category = {}) {
  Bill bill;
  bill.id = name;
  bill.name = std::move(name);
  bill.nextDueDate = std::move(due);
  bill.amountCents = cents;
  bill.categoryId = std::move(category);
  bill.anchorDay = bills::anchorDayFor(bill);
  return bill;
}

// Today is 10 March 2026. Rent (Housing, budget 50,00) was missed in January
// and February; energy due 28 February was paid on 2 March; a payment's
// category is gone; a paused and a paid one-off bill add nothing.
class FinanceOverview : public ::testing::Test {
 protected:
  // The lists hold addresses of the fixture's members, so a copy of `data` still points at the
  // same bills, payments and categories.
  FinanceOverview() {
    housing.id = "housing";
    housing.name = "Housing";
    housing.budgetCents = 5000;
    utilities.id = "utilities";
    utilities.name = "Utilities";
    netflix.kind = "subscription";
    gym.frequency = "weekly";
    gym.active = false;
    passport.frequency = "once";
    passport.paid = true;
    data.bills = {&rent, &energy, &netflix, &gym, &passport};
    data.payments = {&energyPaid, &orphan};
    data.categories = {&housing, &utilities};
  }

  const std::string today = "2026-03-10";
  Category housing, utilities;
  Bill rent = billOf("Rent", "2026-01-20", 10000, "housing");
  Bill energy = billOf("Energy", "2026-03-28", 5000, "utilities");
  Bill netflix = billOf("Netflix", "2026-03-12", 1299, "utilities");
  Bill gym = billOf("Gym", "2026-03-11", 1000);
  Bill passport = billOf("Passport", "2026-03-12", 8000);
  Payment energyPaid{"p1", "Energy",     "Energy",     "utilities",
                     5000, "2026-02-28", "2026-03-02", "2026-03-02T09:00:00.000Z"};
  Payment orphan{"p2", "Old", "Old", "gone", 700, "2026-03-05", "2026-03-05", "2026-03-05T09:00:00.000Z"};
  FinanceData data;
};

}  // namespace

TEST_F(FinanceOverview, CardsCountOccurrencesAndPaymentsByPaidMonth) {
  const Cards cards = financeCards(data, today);
  EXPECT_EQ(cards.overdueCents, 20000) << "rent missed twice counts twice";
  EXPECT_EQ(cards.overdueCount, 2);
  // The seven days end on 17 March: Netflix on the 12th is inside, rent on the 20th and energy on
  // the 28th are not.
  EXPECT_EQ(cards.dueWeekCents, 1299);
  EXPECT_EQ(cards.dueWeekCount, 1);
  EXPECT_EQ(cards.paidMonthCents, 5700) << "the 2 March payment counts in March";
  // March occurrences alone: the 10000 is rent's third one, on 20 March, while the two missed ones
  // stay in January and February.
  EXPECT_EQ(cards.dueMonthCents, 10000 + 5000 + 1299);
  EXPECT_EQ(cards.fixedCents, 16299) << "paused and paid one-off bills add nothing";
  EXPECT_EQ(cards.subscriptionCents, 1299);

  std::vector<std::string> listed;
  for (const auto& o : upcoming(data, today, 7)) listed.push_back(o.dueDate + " " + o.bill->name);
  EXPECT_EQ(listed, (std::vector<std::string>{"2026-01-20 Rent", "2026-02-20 Rent", "2026-03-12 Netflix"}));
  // Thirty days end on 9 April, three days before Netflix falls due again.
  EXPECT_EQ(upcoming(data, today, 30).size(), 5u) << "rent three times, energy and netflix once";

  // Occurrences made once for the furthest limit give the same figures.
  FinanceData expanded = data;
  // 30 September closes the twelve-month window, so this one expansion covers each limit asked for
  // below.
  expandUntil(expanded, "2026-09-30");
  EXPECT_EQ(financeCards(expanded, today).overdueCents, cards.overdueCents);
  EXPECT_EQ(upcoming(expanded, today, 30).size(), 5u);
  // The window starts five months back, so index 5 is the current month.
  EXPECT_EQ(monthlyTotals(expanded, twelveMonthWindow(today))[5].dueCents, cards.dueMonthCents);
}

TEST_F(FinanceOverview, MonthlyTotalsOverTheWindow) {
  const auto window = twelveMonthWindow(today);
  ASSERT_EQ(window.size(), 12u);
  EXPECT_EQ(window.front(), "2025-10");
  EXPECT_EQ(window.back(), "2026-09");
  const auto totals = monthlyTotals(data, window);
  struct Row {
    const char* month;
    std::int64_t paid, due;
  };
  // The energy payment shows under March, when it was paid, and not under February, when it was
  // due. September has the three running monthly bills: 10000 + 5000 + 1299.
  const Row expected[] = {
      {"2025-12", 0, 0}, {"2026-01", 0, 10000}, {"2026-02", 0, 10000}, {"2026-03", 5700, 16299}, {"2026-09", 0, 16299}};
  for (const auto& row : expected) {
    const auto found =
        std::find_if(totals.begin(), totals.end(), [&](const MonthTotal& t) { return t.month == row.month; });
    ASSERT_NE(found, totals.end()) << row.month;
    EXPECT_EQ(found->paidCents, row.paid) << row.month;
    EXPECT_EQ(found->dueCents, row.due) << row.month;
  }
}

TEST_F(FinanceOverview, CategoryRowsOfPastCurrentAndFutureMonths) {
  const auto march = categoryRows(data, "2026-03");
  ASSERT_EQ(march.size(), 3u);
  EXPECT_EQ(march[0].dueCents, 10000);
  EXPECT_EQ(march[1].paidCents, 5000);
  // Energy on the 28th and Netflix on the 12th: 5000 + 1299.
  EXPECT_EQ(march[1].dueCents, 6299);
  EXPECT_EQ(march[2].name, "No category") << "a payment whose category is gone";
  EXPECT_EQ(march[2].paidCents, 700);

  const auto january = categoryRows(data, "2026-01");
  ASSERT_EQ(january.size(), 2u) << "no \"No category\" row when it has nothing";
  EXPECT_EQ(january[0].dueCents, 10000) << "still unpaid from then";
  // A future month has no payments, but the schedules still give its due amounts.
  const auto june = categoryRows(data, "2026-06");
  EXPECT_EQ(june[0].paidCents + june[1].paidCents, 0);
  EXPECT_EQ(june[1].dueCents, 6299);

  // 10000 due against a budget of 5000, with nothing paid, so the due part takes the full width.
  const BudgetBar over = budgetBar(march[0]);
  EXPECT_TRUE(over.over);
  EXPECT_DOUBLE_EQ(over.dueShare, 1.0);
  // Without a budget the paid 5000 and the due 6299 share the whole bar and it can't be over.
  const BudgetBar none = budgetBar(march[1]);
  EXPECT_FALSE(none.over);
  EXPECT_DOUBLE_EQ(none.paidShare + none.dueShare, 1.0);
}

TEST(FinanceMonths, TitlesAndWholeUnits) {
  EXPECT_EQ(monthTitle("2026-12"), "December 2026");
  EXPECT_EQ(shortMonth("2026-03"), "Mar");
  EXPECT_EQ(addMonthsTo("2026-01", -1), "2025-12");
  EXPECT_EQ(lastDayOf("2028-02"), "2028-02-29");
  Settings settings;
  ManualClock clock(1773144000000);
  const Formatter formatter(settings, clock);
  // The dot before "250" groups thousands and must stay; just the ",00" goes.
  EXPECT_EQ(wholeUnits(formatter, 125000), "€\u00a01.250");
  EXPECT_EQ(wholeUnits(formatter, 0), "€\u00a00");
}
