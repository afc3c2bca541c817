/*
 * Checks the repeat rules with tables of cases: single steps of nextDate, the search in
 * nextOccurrence, the wording of recurrenceText and the reading of JSON. Dates are fixed texts and
 * no clock is read, so results don't depend on the day of the run. A new case is usually one more
 * row.
 */
#include "planning/tasks/recurrence.hpp"

#include <gtest/gtest.h>

#include "core/errors.hpp"

using namespace quorbit;
using namespace quorbit::tasks;

namespace {

// Fills Recurrence by position, so the order here must follow its fields. The defaults give a rule
// without weekdays or anchor that never ends.
Recurrence rule(std::string freq, std::int64_t interval, std::vector<int> weekdays = {},
                std::optional<std::int64_t> anchor = std::nullopt, RecurrenceEnd end = {}) {
  return {std::move(freq), interval, std::move(weekdays), anchor, std::move(end)};
}

// One start date and the chain of dates expected from it.
struct SeriesCase {
  const char* name;
  Recurrence rule;
  std::string start;
  std::vector<std::string> dates;  // the dates stepped to, one after the other
};

}  // namespace

TEST(Recurrence, NextDatesFollowTheRule) {
  // Short months and 29 February appear with an anchor, which brings the day back later, and the
  // monthly rule also without one, where 31 January settles on the 28th. The 1969 row crosses the
  // epoch, where day numbers turn from negative to positive and a remainder could go wrong.
  const std::vector<SeriesCase> cases = {
      {"every 2 weeks on Mon and Wed",
       rule("weekly", 2, {1, 3}),
       "2026-03-02",
       {"2026-03-04", "2026-03-16", "2026-03-18", "2026-03-30"}},
      {"weekly on Sunday only", rule("weekly", 1, {7}), "2026-03-01", {"2026-03-08", "2026-03-15"}},
      {"every 3 weeks without days", rule("weekly", 3), "2026-03-02", {"2026-03-23"}},
      {"31 January monthly, anchor 31",
       rule("monthly", 1, {}, 31),
       "2026-01-31",
       {"2026-02-28", "2026-03-31", "2026-04-30", "2026-05-31"}},
      {"31 January monthly in a leap year", rule("monthly", 1, {}, 31), "2028-01-31", {"2028-02-29", "2028-03-31"}},
      {"monthly without anchor keeps the shortened day",
       rule("monthly", 1),
       "2026-01-31",
       {"2026-02-28", "2026-03-28"}},
      {"29 February yearly, anchor 29",
       rule("yearly", 1, {}, 29),
       "2028-02-29",
       {"2029-02-28", "2030-02-28", "2031-02-28", "2032-02-29"}},
      {"every 10 days across a year end", rule("daily", 10), "2026-12-25", {"2027-01-04"}},
      {"every 2 months from December", rule("monthly", 2, {}, 15), "2026-12-15", {"2027-02-15"}},
      {"before 1970 weeks still count from Monday",
       rule("weekly", 2, {1, 3}),
       "1969-12-29",
       {"1969-12-31", "1970-01-12"}},
  };
  for (const auto& c : cases) {
    std::string date = c.start;
    for (const auto& expected : c.dates) {
      // Each result is the input of the next step, as in a real series. This is what shows whether
      // the anchor survives a shortened month; it also means one wrong step can make the later
      // ones fail.
      date = nextDate(date, c.rule);
      EXPECT_EQ(date, expected) << c.name;
    }
  }
}

// Covers how far the search steps, how it numbers skipped dates and when it gives up.
TEST(Recurrence, NextOccurrenceSearch) {
  struct Case {
    const char* name;
    Recurrence rule;
    Occurrence current;
    std::string earliest;
    // nullopt stands for a series that yields no further occurrence.
    std::optional<Occurrence> expected;
  };
  // Five days late from occurrence 4 takes five steps, 2026-03-06 to 03-10, hence number 9. Late
  // past the count would need nine steps from 03-01, but the third makes number 4, above the count
  // of 3. From 1990 to the earliest date is over 13,000 daily steps, far beyond the limit of 5000.
  // An empty due date fails to parse and ends the search at once.
  const std::vector<Case> cases = {
      {"daily due today", rule("daily", 1), {"2026-03-10", 1}, "2026-03-10", Occurrence{"2026-03-11", 2}},
      {"daily five days late continues today",
       rule("daily", 1),
       {"2026-03-05", 4},
       "2026-03-10",
       Occurrence{"2026-03-10", 9}},
      {"daily three days late", rule("daily", 1), {"2026-03-07", 1}, "2026-03-10", Occurrence{"2026-03-10", 4}},
      {"ends after 3, at occurrence 3",
       rule("daily", 1, {}, std::nullopt, {"afterCount", "", 3}),
       {"2026-03-10", 3},
       "2026-03-10",
       std::nullopt},
      {"ends after 3, at occurrence 2",
       rule("daily", 1, {}, std::nullopt, {"afterCount", "", 3}),
       {"2026-03-10", 2},
       "2026-03-10",
       Occurrence{"2026-03-11", 3}},
      {"late past the count ends",
       rule("daily", 1, {}, std::nullopt, {"afterCount", "", 3}),
       {"2026-03-01", 1},
       "2026-03-10",
       std::nullopt},
      {"next on the end date itself",
       rule("daily", 1, {}, std::nullopt, {"onDate", "2026-03-11", 0}),
       {"2026-03-10", 1},
       "2026-03-10",
       Occurrence{"2026-03-11", 2}},
      {"next after the end date ends",
       rule("daily", 1, {}, std::nullopt, {"onDate", "2026-03-11", 0}),
       {"2026-03-11", 2},
       "2026-03-10",
       std::nullopt},
      {"no due date", rule("daily", 1), {"", 1}, "2026-03-10", std::nullopt},
      {"more than 5000 steps away", rule("daily", 1), {"1990-01-01", 1}, "2026-03-10", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(nextOccurrence(c.current, c.rule, c.earliest), c.expected) << c.name;
}

TEST(Recurrence, TextInWords) {
  // Puts the date in angle brackets, so the expected text shows that the end date went through the
  // formatter.
  const auto format = [](std::string_view date) { return "<" + std::string(date) + ">"; };
  struct Case {
    Recurrence rule;
    int weekStartsOn;
    std::string expected;
  };
  // Weekdays 1 and 7 appear under both week starts because only the order of the names changes.
  // The yearly row with anchor 29 expects no "on day" part, which is for monthly rules, and a
  // count of 1 reads "once".
  const std::vector<Case> cases = {
      {rule("weekly", 2, {1, 3}, std::nullopt, {"afterCount", "", 3}), 1, "Every 2 weeks on Mon, Wed, 3 times"},
      {rule("weekly", 1, {7}), 0, "Every week on Sun"},
      {rule("weekly", 1, {1, 7}), 0, "Every week on Sun, Mon"},
      {rule("weekly", 1, {1, 7}), 1, "Every week on Mon, Sun"},
      {rule("daily", 1), 1, "Every day"},
      {rule("monthly", 1, {}, 31), 1, "Every month on day 31"},
      {rule("yearly", 3, {}, 29, {"onDate", "2030-01-01", 0}), 1, "Every 3 years, until <2030-01-01>"},
      {rule("yearly", 2, {}, std::nullopt, {"afterCount", "", 1}), 1, "Every 2 years, once"},
      {rule("daily", 1, {}, std::nullopt, {"afterCount", "", 2}), 1, "Every day, 2 times"},
  };
  for (const auto& c : cases) EXPECT_EQ(recurrenceText(c.rule, c.weekStartsOn, format), c.expected);
}

TEST(Recurrence, JsonReadsCleanRulesAndRefusesBrokenOnes) {
  // The repeated 3 and the 9, which is no weekday, are dropped and the rest sorted, leaving 1 and
  // 3.
  const auto read = recurrenceFromJson(nlohmann::json::parse(
      R"({"freq":"weekly","interval":2,"weekdays":[3,1,3,9],"end":{"type":"afterCount","count":3}})"));
  EXPECT_EQ(read, rule("weekly", 2, {1, 3}, std::nullopt, {"afterCount", "", 3}));
  // Writing a rule and reading it back must give an equal rule.
  EXPECT_EQ(recurrenceFromJson(toJson(read)), read);
  // Each text breaks one rule: an unknown freq, an interval below 1, a fraction, an end date that
  // is missing and a count above 999.
  for (const char* bad :
       {R"({"freq":"hourly","interval":1})", R"({"freq":"daily","interval":0})", R"({"freq":"daily","interval":1.5})",
        R"({"freq":"daily","interval":1,"end":{"type":"onDate"}})",
        R"({"freq":"daily","interval":1,"end":{"type":"afterCount","count":1000}})"})
    EXPECT_THROW(recurrenceFromJson(nlohmann::json::parse(bad)), UserError) << bad;
}
