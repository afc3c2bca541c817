/*
 * Checks the schedule rules on bills built in memory, with fixed dates in place of a clock. Most
 * tests walk a table of cases and name the failing row in the message. The dates sit on the edges
 * where a step can go wrong: month ends, leap days, the turn of a year and the seventh day ahead.
 * A small helper builds each bill with its anchor day, and another repeats the step to show
 * whether that anchor survives a short month.
 */
#include "money/bills/bill_schedule.hpp"

#include <gtest/gtest.h>

using namespace quorbit;
using namespace quorbit::bills;

namespace {

// The anchor comes last because anchorDayFor reads the frequency, the unit and the due date set
// above it. The amount is left for the tests that need one.
Bill billOf(std::string frequency, std::string due, std::int64_t interval = 1, std::string unit = "month") {
  Bill bill;
  bill.name = "Rent";
  bill.frequency = std::move(frequency);
  bill.customInterval = interval;
  bill.customUnit = std::move(unit);
  bill.nextDueDate = std::move(due);
  bill.anchorDay = anchorDayFor(bill);
  return bill;
}

// Steps the bill `times` times, each from the last result.
std::string after(const Bill& bill, int times) {
  std::string date = bill.nextDueDate;
  // Once a step gives nothing the text is "none", which is no date, so further steps leave it at
  // "none".
  for (int i = 0; i < times; ++i) date = nextDueDate(date, bill).value_or("none");
  return date;
}

}  // namespace

TEST(BillSchedule, StepsEveryFrequencyAndUnit) {
  struct Case {
    const char* frequency;
    std::int64_t interval;
    const char* unit;
    const char* due;
    int times;
    const char* expected;
  };
  // Rows with more than one step show the anchor at work: 31 January gives 28 February and then 31
  // March, and 29 February returns after four years. The quarterly bill of 30 November lands on 30
  // May, not 31, because its anchor is 30.
  const Case cases[] = {
      {"weekly", 1, "", "2026-12-29", 1, "2027-01-05"},      {"biweekly", 1, "", "2026-03-10", 1, "2026-03-24"},
      {"monthly", 1, "", "2026-01-31", 1, "2026-02-28"},     {"monthly", 1, "", "2026-01-31", 2, "2026-03-31"},
      {"monthly", 1, "", "2028-01-31", 1, "2028-02-29"},     {"bimonthly", 1, "", "2026-12-31", 1, "2027-02-28"},
      {"quarterly", 1, "", "2026-11-30", 1, "2027-02-28"},   {"quarterly", 1, "", "2026-11-30", 2, "2027-05-30"},
      {"halfyearly", 1, "", "2026-08-31", 1, "2027-02-28"},  {"yearly", 1, "", "2024-02-29", 1, "2025-02-28"},
      {"custom", 3, "day", "2026-02-27", 1, "2026-03-02"},   {"custom", 2, "week", "2026-03-10", 1, "2026-03-24"},
      {"custom", 5, "month", "2026-10-31", 1, "2027-03-31"}, {"custom", 1, "year", "2024-02-29", 1, "2025-02-28"},
      {"custom", 1, "year", "2024-02-29", 4, "2028-02-29"},  {"once", 1, "", "2026-03-10", 1, "none"},
  };
  for (const auto& c : cases) {
    // An empty unit in a row becomes "month"; only a custom frequency reads it.
    const Bill bill = billOf(c.frequency, c.due, c.interval, *c.unit ? c.unit : "month");
    EXPECT_EQ(after(bill, c.times), c.expected) << c.frequency << " " << c.interval << " " << c.unit << " " << c.due;
  }
}

// From the date one step before, the next due date lands back on the anchor
// day (the 31st after a short February, the 29th of a leap year); the
// previous due date is that step backwards.
TEST(BillSchedule, NextDueDateLandsBackOnTheAnchorDay) {
  struct Case {
    const char* frequency;
    const char* unit;
    const char* due;
    const char* before;
  };
  // The bill is built on the later date, so its anchor is that day: from 2026-02-28 the quarterly
  // bill with anchor 31 must reach 2026-05-31.
  const Case cases[] = {
      {"weekly", "", "2027-01-05", "2026-12-29"},    {"monthly", "", "2026-03-31", "2026-02-28"},
      {"yearly", "", "2028-02-29", "2027-02-28"},    {"custom", "day", "2026-03-01", "2026-02-28"},
      {"quarterly", "", "2026-05-31", "2026-02-28"}, {"once", "", "2026-03-10", "none"},
  };
  for (const auto& c : cases) {
    const Bill bill = billOf(c.frequency, c.due, 1, *c.unit ? c.unit : "month");
    // The one-off row has no date to step from, so its own due date is used to show that nothing
    // follows.
    if (std::string(c.before) == "none") {
      EXPECT_EQ(nextDueDate(c.due, bill), std::nullopt) << "a one-off bill has no next date";
    } else {
      EXPECT_EQ(nextDueDate(c.before, bill).value_or("none"), c.due) << c.frequency << " " << c.due;
    }
    EXPECT_EQ(previousDueDate(c.due, bill).value_or("none"), c.before) << c.frequency << " " << c.due;
  }
}

TEST(BillSchedule, NoDateOrADateThatIsNotRealEndsTheSchedule) {
  Bill bill = billOf("monthly", "2026-01-31");
  // The last entry is a real date, but a month later the year is 10000, which has no four-digit
  // form.
  for (const char* bad : {"2026-02-30", "2026-13-01", "", "9999-12-31"}) {
    EXPECT_FALSE(nextDueDate(bad, bill)) << bad;
  }
  bill.nextDueDate = "2026-02-30";  // from a synced row that skipped validation
  // Skipped even though the bill is active and unpaid and its text sorts before the end date.
  EXPECT_TRUE(occurrences({&bill}, "2030-01-01").empty());
}

TEST(BillSchedule, MonthlyEquivalentInWholeCentsHalvesUp) {
  struct Case {
    const char* frequency;
    std::int64_t amount, interval;
    const char* unit;
    std::int64_t expected;
  };
  // The half cent is the rounding edge: one cent every two months is 0.5 and must give 1, while
  // 33.333 must go down.
  const Case cases[] = {
      {"weekly", 1200, 1, "", 5218},      // 52.1775 -> 52.18
      {"quarterly", 10000, 1, "", 3333},  // 33.333...
      {"yearly", 120000, 1, "", 10000},  {"once", 5000, 1, "", 0},
      {"custom", 1600, 1, "day", 48700},  // 16.00 a day: 487.00 exactly
      {"custom", 1, 2, "month", 1},       // 0.5 cent rounds up
      {"custom", 2000, 1, "week", 8696},  // 86.9625
      {"biweekly", 1000, 1, "", 2174},    // 21.740625
      {"monthly", 4599, 1, "", 4599},
  };
  for (const auto& c : cases) {
    Bill bill = billOf(c.frequency, "2026-03-10", c.interval, *c.unit ? c.unit : "month");
    bill.amountCents = c.amount;
    EXPECT_EQ(monthlyEquivalent(bill), c.expected) << c.frequency << " " << c.amount;
  }
}

TEST(BillSchedule, StatusByDaysUntilDue) {
  const std::string today = "2026-03-10";
  struct Case {
    const char* due;
    const char* kind;
    const char* label;
  };
  // The pairs around each limit matter: one day has its own wording on both sides of today, and 7
  // days is still "soon" where 8 turns to the written date.
  const Case cases[] = {
      {"2026-03-08", "overdue", "Overdue by 2 days"}, {"2026-03-09", "overdue", "Overdue by 1 day"},
      {"2026-03-10", "today", "Due today"},           {"2026-03-11", "soon", "Due tomorrow"},
      {"2026-03-17", "soon", "Due in 7 days"},        {"2026-03-18", "later", "Due 18-03-2026"},
  };
  for (const auto& c : cases) {
    const BillStatus status = billStatus(billOf("monthly", c.due), today, DateFormat::dayMonthYearDash);
    EXPECT_EQ(status.kind, c.kind) << c.due;
    EXPECT_EQ(status.label, c.label) << c.due;
  }
  // Both bills are nine days past due, so without their flags they would read as overdue.
  Bill paid = billOf("once", "2026-03-01");
  paid.paid = true;
  EXPECT_EQ(billStatus(paid, today, DateFormat::dayMonthYearDash).label, "Paid");
  Bill paused = billOf("monthly", "2026-03-01");
  paused.active = false;
  EXPECT_EQ(billStatus(paused, today, DateFormat::dayMonthYearDash).kind, "paused");
}

TEST(BillSchedule, OccurrencesCountEachDueDateAndStopAtTheCap) {
  Bill weekly = billOf("weekly", "2026-03-10");
  weekly.name = "Cleaner";
  Bill rent = billOf("monthly", "2026-01-10");
  Bill paused = billOf("weekly", "2026-03-10");
  paused.active = false;
  Bill paidOnce = billOf("once", "2026-03-10");
  paidOnce.paid = true;
  // The end date equals the cleaner's second visit, which must be included. Rent starts two months
  // back and gives three dates; the paused and the paid bill give none.
  const auto found = occurrences({&weekly, &rent, &paused, &paidOnce}, "2026-03-17");
  std::vector<std::string> seen;
  for (const auto& o : found) seen.push_back(o.dueDate + " " + o.bill->name);
  // On 2026-03-10 two bills fall together, and the name decides: Cleaner before Rent.
  EXPECT_EQ(seen, (std::vector<std::string>{"2026-01-10 Rent", "2026-02-10 Rent", "2026-03-10 Cleaner",
                                            "2026-03-10 Rent", "2026-03-17 Cleaner"}));
  // The range holds 1462 days, so only the cap can bring the result to 500.
  Bill daily = billOf("custom", "2026-01-01", 1, "day");
  EXPECT_EQ(occurrences({&daily}, "2030-01-01").size(), kOccurrenceCap);
}

TEST(BillSchedule, CountsAndTheWeekAhead) {
  const std::string today = "2026-03-10";
  Bill overdue = billOf("monthly", "2026-03-01");
  Bill todayBill = billOf("monthly", "2026-03-10");
  todayBill.name = "Water";
  Bill edge = billOf("monthly", "2026-03-17");
  edge.name = "Energy";
  Bill later = billOf("monthly", "2026-03-18");
  Bill paused = billOf("monthly", "2026-03-01");
  paused.active = false;
  // Passed out of date order, so the sorted list below cannot come from the input order.
  const std::vector<const Bill*> all = {&later, &edge, &todayBill, &overdue, &paused};
  const DueSoonCounts counts = dueSoonCounts(all, today);
  EXPECT_EQ(counts.overdue, 1);
  // The bills due today and in exactly seven days; the one on the 18th is a day too far.
  EXPECT_EQ(counts.dueSoon, 2);
  std::vector<std::string> names;
  for (const Bill* b : billsDueWithinWeek(all, today)) names.push_back(b->nextDueDate + " " + b->name);
  // The overdue bill leads this list, though the counts keep it apart from those due soon.
  EXPECT_EQ(names, (std::vector<std::string>{"2026-03-01 Rent", "2026-03-10 Water", "2026-03-17 Energy"}));
}

TEST(BillSchedule, LastPaymentIsTheLatestPaidThenLatestMade) {
  Payment a{"a", "rent", "Rent", {}, 100, "2026-01-01", "2026-01-02", "2026-01-02T10:00:00.000Z"};
  Payment b{"b", "rent", "Rent", {}, 100, "2026-02-01", "2026-02-03", "2026-02-03T10:00:00.000Z"};
  // Shares its paid date with b and was created an hour later, so only the creation time separates
  // them.
  Payment c{"c", "rent", "Rent", {}, 100, "2026-03-01", "2026-02-03", "2026-02-03T11:00:00.000Z"};
  Payment d{"d", "water", "Water", {}, 100, "2026-03-01", "2026-01-01", "2026-01-01T11:00:00.000Z"};
  // The expected payment comes first, so the earlier ones after it must not replace it. The
  // payment for water has the latest due date, which must not matter.
  const auto last = lastPaymentPerBill({&c, &a, &d, &b});
  EXPECT_EQ(last.at("rent")->id, "c");
  EXPECT_EQ(last.at("water")->id, "d");
}
