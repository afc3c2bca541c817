// Table tests over the deadline rules: lead days, the repeat step, status,
// occurrences and labels.
#include "planning/deadlines/deadline_rules.hpp"

#include <gtest/gtest.h>

#include "planning/deadlines/lead_days.hpp"

using namespace quorbit::deadlines;

namespace {

using Ints = std::vector<int>;
using Dates = std::vector<std::string>;

// Runs normalize just as the store's settle step does, so a repeating record carries the anchor
// day that nextDate relies on. With no unit given the deadline is a one-off.
Deadline deadline(std::string title, std::string date, std::string unit = "none", int interval = 1) {
  Deadline d;
  d.title = std::move(title);
  d.date = std::move(date);
  d.repeatUnit = std::move(unit);
  d.repeatInterval = interval;
  normalize(d);
  return d;
}

// From {30, 7, 7, 400, 2.5, -1} the second 7 goes as a duplicate, 400 as above 365, 2.5 as a
// fraction and -1 as negative. Both ends of the range count, so 0 and 365 stay while 366 goes. The
// list is sorted before it is cut: of ten values it is the smallest, 2 and 1, that fall off, not
// the last ones typed.
TEST(LeadDays, NormaliseKeepsWholeDaysInRangeLargestFirstAtMostEight) {
  const struct {
    std::vector<double> in;
    Ints out;
  } rows[] = {
      {{30, 7, 7, 400, 2.5, -1}, {30, 7}},
      {{}, {}},
      {{0, 365, 366}, {365, 0}},
      {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {10, 9, 8, 7, 6, 5, 4, 3}},
  };
  for (const auto& row : rows) EXPECT_EQ(normalizeLeadDays(row.in), row.out);
}

// 56 is 8 times 7 and reads as weeks; 63 is also a multiple of seven but lies past the limit of
// sixty, so it stays in days. 30, 60 and 90 are no multiples of seven at all. 0 has its own
// wording, and a single day or week takes the singular.
TEST(LeadDays, LabelsUseWeeksOnlyForMultiplesOfSevenBelowSixty) {
  const struct {
    int days;
    const char* label;
  } rows[] = {{0, "On the day"},      {1, "1 day before"},    {3, "3 days before"},   {7, "1 week before"},
              {14, "2 weeks before"}, {56, "8 weeks before"}, {63, "63 days before"}, {30, "30 days before"},
              {60, "60 days before"}, {90, "90 days before"}};
  for (const auto& row : rows) EXPECT_EQ(leadDayLabel(row.days), row.label) << row.days;
  EXPECT_EQ(leadDaysLabel({}), "No reminder");
  // The list is given smallest first and read out largest first.
  EXPECT_EQ(leadDaysLabel({1, 14}), "2 weeks before, 1 day before");
}

// Offsets count from midnight at the start of the due day, so day 0 is plus nine hours. One day
// before is -24 + 9 = -15 hours. Seven days before is -168 + 9 = -159 hours, which is 6 days and
// 15 hours.
TEST(LeadDays, AlarmsRingAtNineInTheMorning) {
  const struct {
    int days;
    const char* offset;
  } rows[] = {{0, "PT9H"}, {1, "-PT15H"}, {7, "-P6DT15H"}, {30, "-P29DT15H"}};
  for (const auto& row : rows) EXPECT_EQ(alarmOffset(row.days), row.offset) << row.days;
}

// Each step starts from the date the last one gave, but the record still holds the original day.
// So 31 January goes to 28 February and then back up to 31 March, not on to 28 March. In the same
// way 29 February falls to the 28th for three years and returns in 2032.
TEST(DeadlineRules, NextDateKeepsTheAnchorThroughShortMonths) {
  const struct {
    Deadline d;
    Dates steps;  // dates after the first, one step each
  } rows[] = {
      {deadline("m", "2026-01-31", "month"), {"2026-02-28", "2026-03-31", "2026-04-30"}},
      {deadline("y", "2028-02-29", "year"), {"2029-02-28", "2030-02-28", "2031-02-28", "2032-02-29"}},
      {deadline("w", "2026-12-29", "week", 2), {"2027-01-12", "2027-01-26"}},
      {deadline("q", "2026-11-30", "month", 3), {"2027-02-28", "2027-05-30"}},
  };
  for (const auto& row : rows) {
    std::string date = row.d.date;
    for (const auto& expected : row.steps) {
      // An absent next date becomes an empty string, so a step that ends too early shows up as a
      // plain mismatch with the expected date.
      date = nextDate(row.d, date).value_or("");
      EXPECT_EQ(date, expected) << row.d.title;
    }
  }
  // A one-off has no next date, and markDone takes that answer as the sign to close it.
  EXPECT_EQ(nextDate(deadline("once", "2026-01-31"), "2026-01-31"), std::nullopt);
}

// With lead days {14, 1} the window opens at 14 days, inclusive: 24 March is 14 days off and
// reminding, 25 March is 15 and still later. With no lead days even tomorrow is later, yet the day
// itself asks for attention. Done wins over the date, so the last row is not overdue although its
// date is ten days past.
TEST(DeadlineRules, StatusBoundariesFollowTheLargestLeadDay) {
  const std::string today = "2026-03-10";
  const struct {
    std::string date;
    Ints lead;
    bool done;
    const char* kind;
    const char* label;
    bool attention;
  } rows[] = {
      {"2026-03-25", {14, 1}, false, "later", "In 15 days", false},
      {"2026-03-24", {14, 1}, false, "reminding", "In 14 days", true},
      {"2026-03-11", {14, 1}, false, "reminding", "Tomorrow", true},
      {"2026-03-11", {}, false, "later", "Tomorrow", false},
      {"2026-03-10", {}, false, "today", "Today", true},
      {"2026-03-09", {14, 1}, false, "overdue", "1 day overdue", true},
      {"2026-02-28", {14, 1}, false, "overdue", "10 days overdue", true},
      {"2026-02-28", {14, 1}, true, "done", "Done", false},
  };
  for (const auto& row : rows) {
    Deadline d = deadline("x", row.date);
    // Set after the helper has run normalize, so the rows write their lists already largest first.
    d.reminderDays = row.lead;
    d.done = row.done;
    const Status status = statusOf(d, today);
    EXPECT_EQ(kindName(status.kind), row.kind) << row.date;
    EXPECT_EQ(status.label, row.label) << row.date;
    EXPECT_EQ(needsAttention(status), row.attention) << row.date;
  }
}

// The input is out of order on purpose, and A and b share a date so that the title has to decide.
// The done deadline is past its date but stays off both lists; the September one is open but too
// far away for attention. The lists hold pointers, so the results must point at the very objects
// passed in.
TEST(DeadlineRules, AttentionAndOpenListsGoByDateThenTitle) {
  const Deadline b = deadline("b", "2026-03-12"), a = deadline("A", "2026-03-12"), late = deadline("c", "2026-09-01");
  Deadline done = deadline("d", "2026-03-01");
  done.done = true;
  const std::vector<const Deadline*> all = {&late, &b, &done, &a};
  EXPECT_EQ(attentionList(all, "2026-03-10"), (std::vector<const Deadline*>{&a, &b}));
  EXPECT_EQ(openDeadlines(all), (std::vector<const Deadline*>{&a, &b, &late}));
}

// The two entries for 24 November give one row. The weekly series runs from 1 December, and its 15
// December slot is already taken by a history entry, so that date shows once, as done. The yearly
// deadline lies before the range and is stepped forward to 15 June 2026, while the old one-off has
// no later date and drops out. Rows on the same day go by title, Bins before Passport.
TEST(DeadlineRules, OccurrencesPutHistoryFirstThenTheOpenDatesForward) {
  Deadline weekly = deadline("Bins", "2026-12-01", "week");
  weekly.history = {{"2026-11-24", "2026-11-24T08:00:00.000Z"},
                    {"2026-11-24", "2026-11-25T08:00:00.000Z"},
                    {"2026-12-15", "2026-12-14T08:00:00.000Z"}};
  Deadline oldOneOff = deadline("Old", "2025-06-01");
  Deadline yearly = deadline("Insurance", "2025-06-15", "year");
  Deadline doneOneOff = deadline("Passport", "2026-12-08");
  doneOneOff.done = true;
  doneOneOff.history = {{"2026-12-08", "2026-12-01T08:00:00.000Z"}};
  const std::vector<const Deadline*> all = {&weekly, &oldOneOff, &yearly, &doneOneOff};

  // Date, title and done flag are joined into one string, so a single comparison checks the
  // content and the order.
  std::vector<std::string> got;
  for (const Occurrence& o : occurrencesIn(all, "2026-06-01", "2026-12-31"))
    got.push_back(o.date + " " + o.deadline->title + (o.done ? " done" : ""));
  EXPECT_EQ(got, (std::vector<std::string>{"2026-06-15 Insurance", "2026-11-24 Bins done", "2026-12-01 Bins",
                                           "2026-12-08 Bins", "2026-12-08 Passport done", "2026-12-15 Bins done",
                                           "2026-12-22 Bins", "2026-12-29 Bins"}));
}

// An interval of 1 has a word of its own for each unit; from 2 upwards the label counts in the
// plural.
TEST(DeadlineRules, RepeatLabels) {
  const struct {
    const char* unit;
    int n;
    const char* label;
  } rows[] = {{"none", 1, "Once"},         {"week", 1, "Weekly"},        {"month", 1, "Monthly"},
              {"year", 1, "Yearly"},       {"week", 2, "Every 2 weeks"}, {"month", 3, "Every 3 months"},
              {"year", 5, "Every 5 years"}};
  for (const auto& row : rows) EXPECT_EQ(repeatLabel(deadline("x", "2026-01-01", row.unit, row.n)), row.label);
}

}  // namespace
