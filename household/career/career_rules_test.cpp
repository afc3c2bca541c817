/*
 * Pins down the career rules with small tables of cases: board order, stage dates, reminders,
 * statistics, typed hours, cycles, progress, expiry, schemas and the printable log. The rule tests
 * pass today's date in as text, so their results do not depend on the clock. Rules that take lists
 * get pointers to records owned by the test, so those vectors may not grow while the pointers are
 * in use. Loops attach the case's name or input to most expectations, so a failure shows which row
 * broke.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "household/career/application_rules.hpp"
#include "household/career/education_rules.hpp"
#include "household/career/pe_log.hpp"

namespace quorbit::career {
namespace {

// ---- board moves ----

TEST(CareerMoves, ADroppedCardGoesHalfwayOrAtTheEnd) {
  const std::vector<ColumnCard> column{{"a", 1}, {"b", 2}};
  const std::vector<ColumnCard> fromFive{{"a", 5}, {"b", 8}};
  struct Case {
    const char* name;
    std::vector<ColumnCard> column;
    std::optional<std::string> before;
    // own is the order the card had before the move; it matters in an empty column, where there is
    // no neighbour to count from.
    double own, expected;
  };
  // Between two cards the middle is taken, (1 + 2) / 2 = 1.5. Before the first card it is one
  // less, 5 - 1 = 4, and after the last one more, 2 + 1 = 3.
  const Case cases[] = {
      {"between 1 and 2", column, "b", 9, 1.5},
      {"before a first card of order 5", fromFive, "a", 9, 4},
      {"no before card: after the last", column, std::nullopt, 9, 3},
      {"an unknown before card: after the last", column, "gone", 9, 3},
      {"an empty column keeps the card's own order", {}, std::nullopt, 9, 9},
  };
  for (const Case& c : cases) {
    const Placement p = placeInColumn(c.column, c.before, "moved", c.own);
    // Exact comparison works here because halves and whole numbers have exact double values.
    EXPECT_EQ(p.order, c.expected) << c.name;
    EXPECT_TRUE(p.renumbered.empty()) << c.name;
  }
}

// Shows that a place between two cards can run out and that the column is then renumbered. Doubles
// just above 1 lie 2^-52 apart, so a gap of 1 can be halved 52 times at most; 60 drops are certain
// to get past that.
TEST(CareerMoves, SixtyDropsInOnePlaceNeverShareAnOrder) {
  // Each new card goes before the second card: halving towards order 2.
  std::vector<ColumnCard> column{{"first", 1}, {"last", 2}};
  bool renumbered = false;
  for (int drop = 0; drop < 60; ++drop) {
    const std::string id = "card" + std::to_string(drop);
    // The new card goes between the first card and the present second one, so the orders run 1.5,
    // 1.25, 1.125 and the gap to the first card halves each time.
    const Placement p = placeInColumn(column, column[1].id, id, 0);
    if (!p.renumbered.empty()) {
      renumbered = true;
      // The list holds the ids of the whole column plus the moved card, in their new sequence,
      // with the moved card in second place.
      ASSERT_EQ(p.renumbered.size(), column.size() + 1);
      EXPECT_EQ(p.renumbered[1], id);
      std::vector<ColumnCard> next;
      // Applies a renumbering as a caller would: the position in the list plus one becomes the
      // order, giving 1, 2, 3 and so on. The next drop then has a full gap again.
      for (std::size_t k = 0; k < p.renumbered.size(); ++k)
        next.push_back({p.renumbered[k], static_cast<double>(k + 1)});
      column = next;
    } else {
      column.insert(column.begin() + 1, {id, p.order});
    }
    // Strictly rising, not just sorted: with equal orders applicationOrder would fall back on the
    // creation time and the card could land elsewhere.
    for (std::size_t k = 1; k < column.size(); ++k) ASSERT_LT(column[k - 1].order, column[k].order) << drop;
    EXPECT_EQ(column[1].id, id);
  }
  // Without this the test could pass while never reaching the renumbering branch.
  EXPECT_TRUE(renumbered);
}

TEST(CareerMoves, StagesFillTheirDatesOnceAndKeepThem) {
  struct Case {
    const char* stage;
    std::optional<std::string> applied, response;
    std::optional<std::string> expectApplied, expectResponse;
  };
  const std::string today = "2026-03-10";
  // "applied" fills the first date; "interview" and "rejected" fill both, as an answer implies an
  // application. Dates already present stay, even when a card goes back to "saved", and
  // "withdrawn" fills nothing.
  const Case cases[] = {
      {"applied", std::nullopt, std::nullopt, today, std::nullopt},
      {"interview", std::nullopt, std::nullopt, today, today},
      {"interview", "2026-03-01", std::nullopt, "2026-03-01", today},
      {"offer", "2026-03-01", "2026-03-05", "2026-03-01", "2026-03-05"},
      {"rejected", std::nullopt, std::nullopt, today, today},
      {"saved", "2026-03-01", "2026-03-05", "2026-03-01", "2026-03-05"},
      {"saved", std::nullopt, std::nullopt, std::nullopt, std::nullopt},
      {"withdrawn", std::nullopt, std::nullopt, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    Application a;
    a.stage = c.stage;
    a.appliedDate = c.applied;
    a.responseDate = c.response;
    fillStageDates(a, today);
    EXPECT_EQ(a.appliedDate, c.expectApplied) << c.stage;
    EXPECT_EQ(a.responseDate, c.expectResponse) << c.stage;
  }
}

TEST(CareerReminders, AnOpenApplicationWithADateWantsOneTask) {
  Application a;
  a.company = "Canal Analytics";
  a.stage = "applied";
  a.nextActionDate = "2026-03-12";
  // The stray spaces are deliberate: the title is expected without them, followed by the company
  // in brackets.
  a.nextAction = "  Send thank-you email ";
  EXPECT_EQ(applicationReminder(a).title, "Send thank-you email (Canal Analytics)");
  EXPECT_EQ(applicationReminder(a).notes, "Job application: Canal Analytics");
  a.role = "Analyst";
  // Without a next action the title falls back to a follow-up with the company, and once a role is
  // known the notes name it too.
  a.nextAction = "";
  EXPECT_EQ(applicationReminder(a).title, "Follow up with Canal Analytics");
  EXPECT_EQ(applicationReminder(a).notes, "Job application: Analyst at Canal Analytics");
  // Two separate reasons for no task: first a closed stage although the date is set, then an open
  // stage without a date.
  a.stage = "rejected";
  EXPECT_FALSE(applicationReminder(a).wanted());
  a.stage = "offer";
  a.nextActionDate.reset();
  EXPECT_FALSE(applicationReminder(a).wanted());
}

// ---- statistics ----

TEST(CareerStatistics, RespondedCountsRepliesAndReplyingStages) {
  const auto app = [](std::optional<std::string> applied, std::optional<std::string> reply, std::string stage) {
    Application a;
    a.appliedDate = std::move(applied);
    a.responseDate = std::move(reply);
    a.stage = std::move(stage);
    return a;
  };
  // Four have an applied date; the saved one has none and is not counted. Two count as responded,
  // the first by its reply date and the second by its stage, so the rate is 2 / 4.
  const std::vector<Application> all{app("2026-02-01", "2026-02-04", "applied"), app("2026-02-10", {}, "interview"),
                                     app("2026-03-01", {}, "applied"), app("2025-01-05", {}, "applied"),
                                     app({}, {}, "saved")};
  std::vector<const Application*> pointers;
  for (const auto& a : all) pointers.push_back(&a);
  const ApplicationStats stats = applicationStats(pointers, "2026-03-10");
  EXPECT_EQ(stats.applied, 4);
  EXPECT_EQ(stats.responded, 2);
  EXPECT_DOUBLE_EQ(*stats.responseRate, 0.5);
  // Averages over known reply dates alone: February 1 to 4 is 3 days. The interview without a
  // reply date counts as responded but adds nothing here.
  EXPECT_DOUBLE_EQ(*stats.averageDaysToReply, 3);
  // Twelve months ending with the current one, so index 10 is February and 11 is March. The
  // application of January 2025 falls outside them, yet still counts in applied.
  EXPECT_EQ(stats.perMonth.front().month, "2025-04");
  EXPECT_EQ(stats.perMonth.back().month, "2026-03");
  EXPECT_EQ(stats.perMonth[10].count, 2);
  EXPECT_EQ(stats.perMonth[11].count, 1);

  // With nothing applied for there is no rate or average to give, which is kept apart from a rate
  // of 0.
  const ApplicationStats none = applicationStats({}, "2026-03-10");
  EXPECT_FALSE(none.responseRate);
  EXPECT_FALSE(none.averageDaysToReply);
}

// The limit includes the seventh day: from March 10 that is March 17. Overdue actions stay in,
// earliest first, and the withdrawn application drops out although its date would fit.
TEST(CareerStatistics, NextActionsDueAreOpenAndWithinTheWeek) {
  std::vector<Application> all(4);
  all[0].nextActionDate = "2026-03-17";  // today + 7
  all[1].nextActionDate = "2026-03-18";  // too late
  all[2].nextActionDate = "2026-03-01";  // past
  all[3].nextActionDate = "2026-03-02";
  all[3].stage = "withdrawn";
  std::vector<const Application*> pointers;
  for (const auto& a : all) pointers.push_back(&a);
  const auto due = nextActionsDue(pointers, "2026-03-10");
  ASSERT_EQ(due.size(), 2u);
  // Compares addresses, as the result points to the records passed in instead of copying them.
  EXPECT_EQ(due[0], &all[2]);
  EXPECT_EQ(due[1], &all[0]);
}

// ---- education ----

TEST(CareerHours, TypedHoursReadClockOrDecimalText) {
  struct Case {
    const char* typed;
    std::optional<double> hours;
  };
  // Clock text needs two minute digits below 60, so "1:45" is 1 + 45 / 60 = 1.75 while "1:5" and
  // "1:60" are refused. Decimals take a comma or a point with at most two digits after it. Units,
  // signs and a total of zero are refused.
  const Case cases[] = {
      {"1:45", 1.75},
      {"2,25", 2.25},
      {" 1.5 ", 1.5},
      {"1:30", 1.5},
      {"12", 12},
      {"0", std::nullopt},
      {"1:60", std::nullopt},
      {"1:5", std::nullopt},
      {"", std::nullopt},
      {"2,255", std::nullopt},
      {"12345", std::nullopt},
      {"-1", std::nullopt},
      {"1,", std::nullopt},
      {"90m", std::nullopt},
      {"2u", std::nullopt},
      {"0:00", std::nullopt},
      {"0,004", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(activityHours(c.typed), c.hours) << c.typed;
  // readHours does accept zero; it is activityHours that refuses it, since an activity must have
  // taken time.
  EXPECT_EQ(readHours("0"), 0.0);
}

TEST(CareerCycles, YearsBeforeTheStartFallInEarlierCycles) {
  struct Case {
    std::int64_t year, start, length;
    Cycle expected;
  };
  // For 2023 with start 2024 and length 3 the offset is -1. C++ division would cut -1 / 3 to 0 and
  // give the cycle of 2024, so the rule has to round down to -1, which gives 2021 to 2023.
  const Case cases[] = {
      {2025, 2023, 3, {2023, 2025}}, {2026, 2023, 3, {2026, 2028}}, {2023, 2024, 3, {2021, 2023}},
      {2024, 2024, 3, {2024, 2026}}, {2020, 2024, 3, {2018, 2020}}, {2030, 2030, 1, {2030, 2030}},
  };
  for (const Case& c : cases) EXPECT_EQ(cycleOf(c.year, c.start, c.length), c.expected) << c.year << " " << c.start;
}

TEST(CareerProgress, OnTheFirstOfJulyFifteenHoursIsBehind) {
  struct Case {
    double hours;
    bool behind, reached;
    double shortHours, toGo;
  };
  // By July 1, 182 of 365 days have passed, counting that day, so 40 hours give a pace of 19.95.
  // With 16.5 hours one is 3.45 below it and still not behind, so a small shortfall is tolerated
  // and shortHours is then 0. With 15 the shortfall of 4.95 is reported as 5. toGo is measured
  // against the full 40.
  const Case cases[] = {
      {15, true, false, 5, 25},
      {16.5, false, false, 0, 23.5},
      {40, false, true, 0, 0},
      {0, true, false, 20, 40},
  };
  for (const Case& c : cases) {
    const PeProgress p = peProgress(c.hours, 40, "2026-01-01", "2026-12-31", "2026-07-01");
    EXPECT_NEAR(p.expected, 19.95, 0.01);
    EXPECT_EQ(p.behind, c.behind) << c.hours;
    EXPECT_EQ(p.reached, c.reached) << c.hours;
    EXPECT_EQ(p.shortHours, c.shortHours) << c.hours;
    EXPECT_EQ(p.toGo, c.toGo) << c.hours;
  }
  // Outside the period the pace is clamped; without a target nothing is behind.
  EXPECT_EQ(peProgress(0, 40, "2026-01-01", "2026-12-31", "2025-06-01").expected, 0);
  EXPECT_EQ(peProgress(0, 40, "2026-01-01", "2026-12-31", "2027-06-01").expected, 40);
  EXPECT_FALSE(peProgress(0, 0, "2026-01-01", "2026-12-31", "2026-07-01").behind);
}

TEST(CareerProgress, HoursByCategoryMostFirstWithUncategorised) {
  std::vector<PeActivity> all(4);
  all[0].category = "Ethics", all[0].hours = 1.1;
  all[1].category = "", all[1].hours = 2.2;
  all[2].category = "Ethics", all[2].hours = 2.2;
  all[3].category = "Technical", all[3].hours = 0.5;
  std::vector<const PeActivity*> pointers;
  for (const auto& a : all) pointers.push_back(&a);
  const auto rows = hoursByCategory(pointers);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].category, "Ethics");
  // 1.1 + 2.2 in doubles is slightly more than 3.3, so this exact comparison passes only if the
  // sum is rounded.
  EXPECT_EQ(rows[0].hours, 3.3);
  EXPECT_EQ(rows[1].category, kUncategorised);
  EXPECT_EQ(totalHours(pointers), 6);
}

TEST(CareerCourses, RenewalReminderAndExpiryState) {
  Course c;
  c.title = "Power BI";
  c.kind = "certification";
  c.expiryDate = "2026-06-30";
  c.remindDaysBefore = 60;
  const ReminderWish wish = courseReminder(c);
  EXPECT_EQ(wish.title, "Renew Power BI");
  EXPECT_EQ(wish.dueDate, "2026-05-01");
  EXPECT_EQ(wish.notes, "Certification expires on 2026-06-30");
  struct Case {
    const char* today;
    ExpiryState state;
  };
  // The warning starts on the day of the reminder, 60 days before the end. The expiry date itself
  // still counts as valid, and the certificate is expired from the day after.
  for (const Case& k : {Case{"2026-04-30", ExpiryState::Ok}, Case{"2026-05-01", ExpiryState::Soon},
                        Case{"2026-06-30", ExpiryState::Soon}, Case{"2026-07-01", ExpiryState::Expired}})
    EXPECT_EQ(expiryState(c, k.today), k.state) << k.today;
  // A dropped course has neither a reminder nor an expiry state, although its date has passed by
  // then. Below, a course without an expiry date gives the same result.
  c.status = "dropped";
  EXPECT_FALSE(courseReminder(c).wanted());
  EXPECT_EQ(expiryState(c, "2026-07-01"), ExpiryState::None);
  c.status = "planned";
  c.expiryDate.reset();
  EXPECT_FALSE(courseReminder(c).wanted());
  EXPECT_EQ(expiryState(c, "2026-07-01"), ExpiryState::None);
}

// A default record with just an id, so what a test finds in the result comes from the changes it
// merged.
template <class T>
T withId() {
  T record;
  record.id = "r";
  return record;
}

TEST(CareerRecords, SchemaRulesRefuseWhatThePartForbids) {
  struct Case {
    nlohmann::json changes;
    const char* field;
  };
  // A single space as company is trimmed first and then counts as missing. The other rows give a
  // valid company, so that the field named is the one that is refused.
  const Case cases[] = {
      {{{"company", " "}}, "company"},
      {{{"company", "A"}, {"link", "javascript:x"}}, "link"},
      {{{"company", "A"}, {"salaryMinCents", 500}, {"salaryMaxCents", 400}}, "salaryMaxCents"},
      {{{"company", "A"}, {"appliedDate", "2026-03-02"}, {"responseDate", "2026-03-01"}}, "responseDate"},
  };
  for (const Case& c : cases) {
    try {
      applicationSchema().merge(withId<Application>(), c.changes);
      // Reached when the merge throws nothing, which would otherwise let the case pass unnoticed.
      ADD_FAILURE() << c.field;
    } catch (const UserError& e) {
      EXPECT_EQ(e.field(), c.field);
    }
  }
  const Application ok =
      applicationSchema().merge(withId<Application>(), {{"company", " A "}, {"link", "https://x.nl"}});
  EXPECT_EQ(ok.company, "A");
  // A synced record with a script link keeps its other fields and loses the link.
  Application synced;
  synced.id = "s";
  synced.company = "A";
  synced.link = "javascript:alert(1)";
  // validate changes the record in place and repairs a bad link, whereas merge above throws for
  // the same kind of value.
  applicationSchema().validate(synced);
  EXPECT_EQ(synced.link, "");

  Course course = courseSchema().merge(withId<Course>(), {{"title", "T"}, {"status", "completed"}, {"progress", 20}});
  EXPECT_EQ(course.progress, 100);
  CareerFile file;
  file.id = "f";
  file.name = "../../etc/<passwd>";
  file.type = "text/html; charset=x";
  careerFileSchema().validate(file);
  EXPECT_EQ(file.name.find('/'), std::string::npos);
  // An HTML type does not survive the cleaning: it becomes the neutral type that a new CareerFile
  // also starts with.
  EXPECT_EQ(file.type, "application/octet-stream");
}

TEST(CareerLog, EveryInsertedTextIsEscapedUnderAScriptlessPolicy) {
  PeLogDocument log;
  log.periodLabel = "2026";
  log.displayName = "Ann <b>";
  log.today = "3 Jan 2027";
  log.totalHours = "1,5";
  log.categories = {{"R&D", "1,5"}};
  // Puts markup, quotes of both kinds and an ampersand in different columns, so each of them has
  // to pass through the escaping.
  log.rows = {{"2 Jan 2026", "<script>alert(1)</script>", "Say \"hi\" & 'bye'", "P", "R&D", "1,5", "Yes"}};
  const std::string html = printableLog(log);
  EXPECT_EQ(html.find("<script"), std::string::npos);
  EXPECT_NE(html.find("&lt;script&gt;"), std::string::npos);
  EXPECT_NE(html.find("Say &quot;hi&quot; &amp; &#39;bye&#39;"), std::string::npos);
  EXPECT_NE(html.find("Ann &lt;b&gt; · Generated 3 Jan 2027"), std::string::npos);
  EXPECT_NE(html.find("R&amp;D"), std::string::npos);
  // A policy in a meta element applies to what follows it, so it must come before the rest of the
  // head. If it were missing, find would return npos, the largest value, and the comparison would
  // fail.
  EXPECT_LT(html.find("Content-Security-Policy"), html.find("<title>"));
  EXPECT_NE(html.find("default-src 'none'"), std::string::npos);
  EXPECT_NE(html.find("Professional education log · 2026"), std::string::npos);
  EXPECT_NE(html.find("Made with Quorbit"), std::string::npos);
}

}  // namespace
}  // namespace quorbit::career
