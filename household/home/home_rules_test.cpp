/*
 * Checks the household date, money and wording rules on records built in memory, without a
 * database or a clock. Most tests walk a table of cases and stream the case's input into the
 * failure message, so a broken row can be told from its neighbours. Where a rule depends on today,
 * the day is passed in as ISO text, which keeps results independent of when the tests run. Several
 * tables sit on both sides of a boundary day, so moving a limit by one day breaks a row.
 */
#include "household/home/home_rules.hpp"

#include <gtest/gtest.h>

namespace quorbit::home {
namespace {

// Hands the ISO date back unchanged, so expected sentences can hold plain dates and don't depend
// on a display format.
const DateText kIso = [](std::string_view d) { return std::string(d); };

// The fixed id and provider reappear in the calendar test, as `home-contract-c1` and in the
// reminder's title. Cost and start date stay at their defaults.
Contract contractEnding(std::string end, std::int64_t notice, std::int64_t remind) {
  Contract c;
  c.id = "c1";
  c.provider = "Vattenfall";
  c.endDate = std::move(end);
  c.noticeDays = notice;
  c.remindDays = remind;
  return c;
}

Reading reading(std::string id, std::string date, double value) {
  Reading r;
  r.id = std::move(id);
  r.meterId = "m";
  r.date = std::move(date);
  r.value = value;
  return r;
}

TEST(HomeIntervals, AddWeeksOrCalendarMonthsCutToTheMonthsLength) {
  struct Case {
    const char *date, *unit;
    std::int64_t every;
    const char* expected;
  };
  // The day of the month is cut when the target month is shorter: 31 March plus 3 months gives 30
  // June, and 29 February 2024 plus a year gives 28 February 2025. Weeks are plain days, so 31
  // March plus 2 weeks is 14 days on, 14 April. A month added to 15 December also moves the year.
  const Case cases[] = {
      {"2026-03-31", "month", 3, "2026-06-30"}, {"2026-04-02", "month", 3, "2026-07-02"},
      {"2026-01-31", "month", 1, "2026-02-28"}, {"2024-02-29", "year", 1, "2025-02-28"},
      {"2026-03-31", "week", 2, "2026-04-14"},  {"2026-12-15", "month", 1, "2027-01-15"},
  };
  for (const Case& c : cases) EXPECT_EQ(addInterval(c.date, c.every, c.unit), c.expected) << c.date << " " << c.unit;
}

TEST(HomeIntervals, RepeatWording) {
  struct Case {
    std::int64_t every;
    const char *unit, *expected;
  };
  // Zero and negative intervals both read as no repeat. An interval of 1 drops the number and uses
  // the singular unit.
  const Case cases[] = {{0, "month", "Doesn't repeat"}, {-1, "week", "Doesn't repeat"}, {1, "week", "Every week"},
                        {1, "month", "Every month"},    {1, "year", "Every year"},      {3, "month", "Every 3 months"},
                        {2, "week", "Every 2 weeks"},   {5, "year", "Every 5 years"}};
  for (const Case& c : cases) EXPECT_EQ(repeatWording(c.every, c.unit), c.expected) << c.every << c.unit;
}

TEST(HomeJobs, MarkingDonePlansFromTheDoneDateOrFinishesAOneOffJob) {
  Job job;
  job.every = 3;
  job.unit = "month";
  job.nextDue = "2026-03-31";
  job.log = {{"a", "2026-05-01", 100, ""}};
  // The next date counts from the day the work was done: 2 April plus 3 months is 2 July. Counting
  // from the planned 31 March would give 30 June. The new entry is older than the logged one of 1
  // May, so it must land in front of it and not at the end.
  const Job repeating = markedDone(job, {"b", "2026-04-02", 8950, "valve"});
  EXPECT_EQ(repeating.nextDue, "2026-07-02");
  EXPECT_EQ(repeating.lastDone, "2026-04-02");
  EXPECT_FALSE(repeating.done);
  ASSERT_EQ(repeating.log.size(), 2u);
  EXPECT_EQ(repeating.log[0].id, "b");  // kept by date

  // The same job without a repeat. It finishes, and its planned date stays at 31 March as a record
  // of what was due; only `lastDone` takes the new day. That date also shows that the first call
  // worked on a copy.
  job.every = 0;
  const Job oneOff = markedDone(job, {"c", "2026-04-02", 0, ""});
  EXPECT_TRUE(oneOff.done);
  EXPECT_EQ(oneOff.nextDue, "2026-03-31");
  EXPECT_EQ(oneOff.lastDone, "2026-04-02");
}

TEST(HomeJobs, AnEditReopensADoneJobOnlyForANewDateOrARepeat) {
  Job before;
  before.every = 0;
  before.nextDue = "2026-03-01";
  before.done = true;
  struct Case {
    const char* nextDue;
    std::int64_t every;
    bool reopened;
  };
  // The title changes in every row, so the first row proves that a rename alone leaves the job
  // done. The last row keeps the date and only adds a repeat, which is enough to reopen it.
  const Case cases[] = {{"2026-03-01", 0, false}, {"2026-04-01", 0, true}, {"2026-03-01", 6, true}};
  for (const Case& c : cases) {
    Job after = before;
    after.nextDue = c.nextDue;
    after.every = c.every;
    after.title = "renamed";
    EXPECT_EQ(reopens(before, after), c.reopened) << c.nextDue << " " << c.every;
  }
}

TEST(HomePills, JobsAndWarrantiesUseTheExpiryRuleWithHomesWords) {
  Job job;
  struct Case {
    const char* date;
    Pill job, warranty;
  };
  const char* today = "2026-06-10";
  // Both pills share the wording for past and near days but not the length of the window. At 30
  // days both count down; at 31 days the job already shows its date while the warranty still
  // counts. At 61 days, on 10 August, the warranty shows its date too.
  const Case cases[] = {
      {"2026-06-09", {"Overdue by 1 day", "danger"}, {"Warranty ended yesterday", "danger"}},
      {"2026-06-05", {"Overdue by 5 days", "danger"}, {"Warranty ended 5 days ago", "danger"}},
      {"2026-06-10", {"Due today", "warning"}, {"Warranty ends today", "warning"}},
      {"2026-06-11", {"Due tomorrow", "accent"}, {"Warranty ends tomorrow", "accent"}},
      {"2026-07-10", {"Due in 30 days", "accent"}, {"Warranty ends in 30 days", "accent"}},
      {"2026-07-11", {"Due 2026-07-11", "muted"}, {"Warranty ends in 31 days", "accent"}},
      {"2026-08-10", {"Due 2026-08-10", "muted"}, {"Warranty until 2026-08-10", "muted"}},
  };
  for (const Case& c : cases) {
    job.nextDue = c.date;
    EXPECT_EQ(jobDuePill(job, today, kIso), c.job) << c.date;
    EXPECT_EQ(warrantyPill(std::string(c.date), today, kIso), c.warranty) << c.date;
  }
  EXPECT_EQ(warrantyPill(std::nullopt, today, kIso), (Pill{"No warranty date", "muted"}));
}

TEST(HomeContracts, TheYearEndContractMovesThroughItsStatesByTheCalendar) {
  // Notice is counted back from the end date: 31 December minus 30 days is 1 December.
  const Contract c = contractEnding("2026-12-31", 30, 30);
  EXPECT_EQ(noticeDeadline(c), "2026-12-01");
  struct Case {
    const char* today;
    ContractState state;
    const char* line;
    const char* tone;
    bool listed;
  };
  // Reminding starts 30 days before the deadline of 1 December, so 31 October is still quiet and 1
  // November is the first day listed. The deadline day itself still counts as in time; the day
  // after, the notice date has passed. The contract has ended only once its end date lies behind
  // today.
  const Case cases[] = {
      {"2026-10-31", ContractState::Running, "Cancel by 2026-12-01", "muted", false},
      {"2026-11-01", ContractState::Remind, "Cancel within 30 days", "danger", true},
      {"2026-11-30", ContractState::Remind, "Cancel within 1 day", "danger", true},
      {"2026-12-01", ContractState::Remind, "Cancel today at the latest", "warning", true},
      {"2026-12-02", ContractState::NoticePassed, "Notice date passed · ends 2026-12-31", "warning", false},
      {"2027-01-01", ContractState::Ended, "Ended 2026-12-31", "muted", false},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(contractState(c, k.today), k.state) << k.today;
    const ContractLine line = contractLine(c, k.today, kIso);
    EXPECT_EQ(line.pill.text, k.line) << k.today;
    EXPECT_EQ(line.pill.tone, k.tone) << k.today;
    // The list and the state must agree: a contract is listed exactly on the days when its state
    // is `Remind`.
    EXPECT_EQ(comingUp({}, {&c}, {}, k.today, 30).size(), k.listed ? 1u : 0u) << k.today;
  }
  // Without an end date there is no deadline to count to, so the contract stays open and the line
  // can only give the notice period.
  Contract open;
  open.noticeDays = 14;
  EXPECT_EQ(contractState(open, "2026-01-01"), ContractState::Open);
  EXPECT_EQ(contractLine(open, "2026-01-01", kIso).pill.text, "Runs on · 14 days' notice");
}

TEST(HomeContracts, WithoutReminderDaysOnlyTheDeadlineDayIsListed) {
  // With 0 reminder days the period shrinks to the deadline itself, 1 December. The window of 30
  // passed to `comingUp` doesn't widen it: on 30 November the deadline is one day away and still
  // not listed.
  const Contract c = contractEnding("2026-12-31", 30, 0);
  for (const char* today : {"2026-11-30", "2026-12-02"}) EXPECT_TRUE(comingUp({}, {&c}, {}, today, 30).empty());
  EXPECT_EQ(comingUp({}, {&c}, {}, "2026-12-01", 30).size(), 1u);
}

TEST(HomeComingUp, JobsByTheWindowAppliancesByTheirOwnWarrantyEndSortedByDate) {
  Job open, later, done;
  open.nextDue = "2026-06-01";  // overdue
  later.nextDue = "2026-08-01";
  done.nextDue = "2026-06-05";
  done.done = true;
  Appliance endsSoon, endedYesterday;
  endsSoon.warrantyEnd = "2026-06-20";
  endedYesterday.warrantyEnd = "2026-06-09";
  // The window runs 30 days from 10 June, to 10 July, so the job of 1 August is left out. The done
  // job is left out although its date would fit. An overdue job stays listed, while a warranty
  // that has ended drops off. Entries point at the records passed in, which is why addresses are
  // compared.
  const auto list = comingUp({&open, &later, &done}, {}, {&endsSoon, &endedYesterday}, "2026-06-10", 30);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].job, &open);
  EXPECT_EQ(list[1].appliance, &endsSoon);
  EXPECT_EQ(warrantyPill(endedYesterday.warrantyEnd, "2026-06-10", kIso).text, "Warranty ended yesterday");
}

TEST(HomeReadings, TheFirstConflictAmongTheNewestFirstDecides) {
  const Reading a = reading("a", "2026-03-01", 1000), b = reading("b", "2026-02-01", 900);
  // Newest first, as `HomeStore::readingsOf` delivers them. The order decides which sentence the
  // user gets when more than one reading conflicts.
  const std::vector<const Reading*> others{&a, &b};
  struct Case {
    Reading r;
    std::optional<std::string> expected;
  };
  // A reading must fit between its neighbours in time. On 15 January, 950 passes the check against
  // 1000 in March but is above the 900 of February, so February is named. On 15 February the same
  // 950 lies between 900 and 1000 and is accepted.
  const Case cases[] = {
      {reading("", "2026-03-01", 1200), "There is already a reading on that day. Edit that one instead."},
      {reading("", "2026-04-01", 999.5), "Meter readings only go up: on 2026-03-01 it already read 1000."},
      {reading("", "2026-02-15", 1000.25), "Meter readings only go up: a later reading on 2026-03-01 is only 1000."},
      {reading("", "2026-01-15", 950), "Meter readings only go up: a later reading on 2026-02-01 is only 900."},
      {reading("", "2026-02-15", 950), std::nullopt},
      {reading("a", "2026-03-01", 1234.56789), std::nullopt},  // its own stored reading is not another
  };
  for (const Case& c : cases) EXPECT_EQ(readingConflict(c.r, others), c.expected) << c.r.date << " " << c.r.value;
  EXPECT_EQ(readingConflict(reading("", "2026-04-01", 1), {}), std::nullopt);
}

TEST(HomeMeters, FebruaryFromTwoReadingsSixtyDaysApart) {
  // The readings are 60 days and 620 units apart, about 10.333 a day. February's 28 days make
  // 289.333, which is rounded to 289.33.
  const Reading jan = reading("a", "2026-01-15", 1000), mar = reading("b", "2026-03-16", 1620);
  const auto points = meterPoints({&mar, &jan});
  EXPECT_EQ(useOfMonth(points, 2026, 2), 289.33);
  EXPECT_EQ(useOfMonth(points, 2026, 1), std::nullopt);  // no reading before 1 January
  EXPECT_EQ(useOfMonth(points, 2026, 3), std::nullopt);  // none after 16 March
  DayNumber day = 0;
  ASSERT_TRUE(toDayNumber("2026-01-15", day));
  // On the day of a reading the value is the reading itself. One day before the first reading
  // there is nothing to interpolate between, so no value is given and none is extrapolated.
  EXPECT_EQ(interpolatedValue(points, day), 1000);
  EXPECT_EQ(interpolatedValue(points, day - 1), std::nullopt);
}

TEST(HomeMeters, ReadingsOnlyThisMonthGiveNoUseAndNoHighlight) {
  const Reading a = reading("a", "2026-06-02", 10), b = reading("b", "2026-06-09", 20);
  // The twelve months end with the current one, so June 2026 gives July 2025 to June 2026. Use
  // needs a meter value at both ends of a month; readings on 2 and 9 June cover neither end of
  // June.
  const auto months = monthlyUse(meterPoints({&a, &b}), "2026-06-10");
  ASSERT_EQ(months.size(), 12u);
  EXPECT_EQ(months.front().year, 2025);
  EXPECT_EQ(months.front().month, 7);
  EXPECT_EQ(months.back().month, 6);
  for (const MonthUse& m : months) EXPECT_FALSE(m.use);
  EXPECT_FALSE(useHighlight(months, "electricity"));
}

TEST(HomeMeters, HighlightIsTheNewestEarlierMonthComparedWithLastYear) {
  // 2025-05: 100 a month, 2026-05: 110; readings on the first of each month.
  const Reading r[] = {reading("1", "2025-05-01", 0), reading("2", "2025-06-01", 100), reading("3", "2026-05-01", 500),
                       reading("4", "2026-06-01", 610)};
  // May 2026 went from 500 to 610, so 110 against 100 a year before, or 10 percent more. June has
  // no reading at its end, so May is the newest month with a use. May 2025 lies before the twelve
  // months returned, so its figure has to travel with the entry for May 2026.
  const auto months = monthlyUse(meterPoints({&r[0], &r[1], &r[2], &r[3]}), "2026-06-20");
  struct Case {
    const char* kind;
    bool good;
  };
  // The same rise is good for solar, where more is better, and bad for electricity.
  for (const Case& c : {Case{"solar", true}, Case{"electricity", false}}) {
    const auto h = useHighlight(months, c.kind);
    ASSERT_TRUE(h);
    EXPECT_EQ(h->month.month, 5);
    EXPECT_EQ(h->month.use, 110);
    EXPECT_EQ(h->percent, 10);
    EXPECT_EQ(h->good, c.good) << c.kind;
  }
}

TEST(HomeMeters, PercentagesNeedLastYearAboveZero) {
  struct Case {
    double use;
    std::optional<double> lastYear;
    std::optional<std::int64_t> percent;
  };
  // The change is relative to last year: 90 against 100 is -10. With last year at 0 or unknown
  // there is nothing to divide by, so there is no percentage rather than a zero.
  const Case cases[] = {{110, 100, 10}, {100, 100, 0}, {90, 100, -10}, {50, 0, std::nullopt}, {50, std::nullopt, {}}};
  for (const Case& c : cases) EXPECT_EQ(percentChange(c.use, c.lastYear), c.percent) << c.use;
  EXPECT_EQ(percentNote(10), "(+10% vs last year)");
  EXPECT_EQ(percentNote(0), "(0% vs last year)");
  EXPECT_EQ(percentNote(-4), "(-4% vs last year)");
  // No change counts as good for either kind; for solar any fall does not.
  EXPECT_TRUE(percentIsGood(0, "electricity"));
  EXPECT_TRUE(percentIsGood(0, "solar"));
  EXPECT_FALSE(percentIsGood(-1, "solar"));
}

TEST(HomeOverview, FiguresCountActiveContractsThisYearsCostsAndWarranties) {
  // Upkeep counts log entries by their own year: 2500 and 1000 make 3500, and the 5000 of 31
  // December 2025 stays out. A done job's costs still count, though it is no longer planned.
  Job a, b;
  a.log = {{"1", "2025-12-31", 5000, ""}, {"2", "2026-01-01", 2500, ""}};
  b.done = true;
  b.log = {{"3", "2026-06-01", 1000, ""}};
  // End dates include their last day: the contract ending today still adds its 1000 to the 4000,
  // and the one that ended yesterday adds nothing. Warranties follow the same rule.
  Contract running, endsToday, ended;
  running.monthlyCents = 4000;
  endsToday.monthlyCents = 1000;
  endsToday.endDate = "2026-06-10";
  ended.monthlyCents = 9999;
  ended.endDate = "2026-06-09";
  Appliance covered, expired, none;
  covered.warrantyEnd = "2026-06-10";
  expired.warrantyEnd = "2026-06-09";
  Meter m1, m2;
  m2.archived = true;
  const auto f =
      overviewFigures({&a, &b}, {&running, &endsToday, &ended}, {&covered, &expired, &none}, {&m1, &m2}, "2026-06-10");
  EXPECT_EQ(f.contractsMonthlyCents, 5000);
  EXPECT_EQ(f.activeContracts, 2u);
  EXPECT_EQ(f.upkeepThisYearCents, 3500);
  EXPECT_EQ(f.plannedJobs, 1u);
  EXPECT_EQ(f.appliances, 3u);
  EXPECT_EQ(f.underWarranty, 1u);
  EXPECT_EQ(f.meters, 1u);
}

TEST(HomeCalendar, JobsRepeatInMonthsAndContractsRemindOfTheirDeadline) {
  Job weekly, yearly, done;
  weekly.id = "w";
  weekly.title = "Filters";
  weekly.every = 2;
  weekly.unit = "week";
  weekly.nextDue = "2026-06-01";
  yearly.id = "y";
  yearly.title = "Boiler service";
  yearly.area = "Attic";
  yearly.every = 1;
  yearly.unit = "year";
  yearly.nextDue = "2026-09-01";
  yearly.notes = "Call first";
  done.done = true;
  const Contract c = contractEnding("2026-12-31", 30, 30);
  Contract open;
  const auto reminders = calendarReminders({&weekly, &yearly, &done}, {&c, &open});
  // The last number is the repeat in months. A year becomes 12; two weeks can't be told in months
  // and becomes 0. The done job and the contract without an end date give no reminder. The
  // contract's reminder falls on its notice deadline, not on its end.
  const std::vector<exports::CalendarReminder> expected{
      {"home-maintenance-w", "Filters", "2026-06-01", "", 0},
      {"home-maintenance-y", "Boiler service · Attic", "2026-09-01", "Call first", 12},
      {"home-contract-c1", "Last day to cancel Vattenfall", "2026-12-01", "", 0},
  };
  EXPECT_EQ(reminders, expected);
}

TEST(HomeLinks, PhoneLinksKeepOnlyDigitsAndALeadingPlus) {
  // A plus counts only in front of the first digit, leading spaces aside, so `12+34` loses it.
  // Everything else that isn't a digit goes, including letters and a colon. Without digits the
  // link is empty and not a bare `tel:`.
  const std::pair<const char*, const char*> cases[] = {{"+31 (0)20 123 45 67", "tel:+310201234567"},
                                                       {"020-1234567", "tel:0201234567"},
                                                       {" +31 6", "tel:+316"},
                                                       {"javascript:alert(1)", "tel:1"},
                                                       {"12+34", "tel:1234"},
                                                       {"call me", ""}};
  for (const auto& [phone, link] : cases) EXPECT_EQ(phoneLink(phone), link) << phone;
}

}  // namespace
}  // namespace quorbit::home
