/*
 * Checks the goal rules against fixed dates, so results do not depend on the clock. FakeLinks
 * answers lookups from maps that a test fills, while goalMadeOn and manual build the goals and key
 * results. Several tests run a table of cases and then change the same goal for further checks, so
 * the order of statements within a test matters.
 */
#include "planning/goals/goal_rules.hpp"

#include <gtest/gtest.h>

#include <map>

using namespace quorbit::goals;

namespace {

// Linked items held in maps; ids not in them no longer exist.
class FakeLinks : public LinkedItems {
 public:
  // The transparent comparator lets find take a string_view without building a string.
  std::map<std::string, bool, std::less<>> tasks;
  std::map<std::string, double, std::less<>> rates;
  std::map<std::string, std::vector<std::string>, std::less<>> completions;
  std::map<std::string, int> listDone;  // "" for the inbox
  NoReading none;

  std::optional<bool> taskCompleted(std::string_view id) const override {
    auto found = tasks.find(id);
    return found == tasks.end() ? std::nullopt : std::optional(found->second);
  }
  std::optional<double> habitRate(std::string_view id) const override {
    auto found = rates.find(id);
    return found == rates.end() ? std::nullopt : std::optional(found->second);
  }
  // An unknown habit gives nothing, while a known one without dates in range gives 0;
  // keyResultValue falls back to the current value only for the first.
  std::optional<int> habitCompletions(std::string_view id, std::string_view from, std::string_view to) const override {
    auto found = completions.find(id);
    if (found == completions.end()) return std::nullopt;
    int n = 0;
    for (const auto& day : found->second) n += day >= from && day <= to;
    return n;
  }
  // An unknown list counts as 0, unlike the habit lookups, because the return type has no empty
  // state.
  int completedInList(const std::optional<std::string>& listId) const override {
    auto found = listDone.find(listId.value_or(""));
    return found == listDone.end() ? 0 : found->second;
  }
  const ReadingSource& reading() const override { return none; }
};

// The time after the date makes goalStart and checkinDue cut createdAt down to its first ten
// characters.
Goal goalMadeOn(std::string day) {
  Goal goal;
  goal.id = "g";
  goal.title = "Run";
  goal.createdAt = day + "T09:00:00.000Z";
  return goal;
}

KeyResult manual(double start, double target, double current, double weight = 1) {
  KeyResult kr;
  kr.title = "Number";
  kr.start = start;
  kr.target = target;
  kr.current = current;
  kr.weight = weight;
  return kr;
}

}  // namespace

TEST(GoalRules, RoundingIsHalfUp) {
  // 49.72 becomes floor(50.22) = 50, and -2.5 becomes floor(-2.0) = -2.
  const std::vector<std::pair<double, int>> cases = {{2.5, 3}, {2.49, 2}, {-2.5, -2}, {49.72, 50}, {0, 0}};
  for (const auto& [x, expected] : cases) EXPECT_EQ(roundHalfUp(x), expected) << x;
}

TEST(GoalRules, KeyResultFractionsCountUpOrDown) {
  struct Case {
    double start, target, value, expected;
  };
  // The falling pair 90 to 80 gives -0.5 at 95 and 1.5 at 75 before clamping to 0 and 1. The last
  // two rows have equal ends, where only the exact value counts as reached.
  const std::vector<Case> cases = {
      {0, 10, 5, 0.5}, {90, 80, 85, 0.5}, {90, 80, 95, 0}, {90, 80, 75, 1},
      {0, 10, 12, 1},  {0, 10, -3, 0},    {5, 5, 5, 1},    {5, 5, 4, 0},
  };
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(keyResultFraction(manual(c.start, c.target, 0), c.value), c.expected)
        << c.start << "→" << c.target << " at " << c.value;
}

TEST(GoalRules, KeyResultValuesComeFromTheirSource) {
  FakeLinks links;
  links.rates["h"] = 0.456;
  links.completions["h"] = {"2026-02-28", "2026-03-01", "2026-03-05", "2026-03-11"};
  links.listDone[""] = 4;
  links.listDone["work"] = 2;
  Goal goal = goalMadeOn("2026-03-01");
  const auto kr = [](std::string source, std::optional<std::string> ref) {
    // The current value 7 differs from the linked figures, so an expected 7 shows that the stored
    // value was used.
    KeyResult k = manual(0, 10, 7);
    k.source = std::move(source);
    k.refId = std::move(ref);
    return k;
  };
  struct Case {
    KeyResult kr;
    double expected;
  };
  // The rate 0.456 rounds to 46. The habit count is 2 because 2026-02-28 lies before the goal's
  // creation day and 2026-03-11 after today. Books gives 0 from NoReading, not the stored 7.
  const std::vector<Case> cases = {
      {kr("manual", std::nullopt), 7}, {kr("habitRate", "h"), 46},     {kr("habitRate", "gone"), 7},
      {kr("habitCount", "h"), 2},      {kr("habitCount", "gone"), 7},  {kr("listDone", std::nullopt), 4},
      {kr("listDone", "work"), 2},     {kr("books", std::nullopt), 0},
  };
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(keyResultValue(c.kr, goal, links, "2026-03-10"), c.expected) << c.kr.source;
  // An explicit start before the creation day takes over and brings 2026-02-28 into the count.
  goal.startDate = "2026-02-01";
  EXPECT_DOUBLE_EQ(keyResultValue(kr("habitCount", "h"), goal, links, "2026-03-10"), 3);
}

TEST(GoalRules, ProgressIsTheWeightedAverageOfWhatStillExists) {
  FakeLinks links;
  links.tasks = {{"t1", true}, {"t2", false}};
  links.rates["h"] = 0.5;
  Goal goal = goalMadeOn("2026-01-01");
  goal.taskIds = {"t1", "t2", "deleted"};
  goal.habitIds = {"h"};
  goal.keyResults = {manual(0, 10, 5, 2)};
  const Progress p = goalProgress(goal, links, "2026-03-10");
  // The tasks score 1 and 0, the habit 0.5 and the key result 2 * 0.5 = 1, so 2.5 over a weight of
  // 5; the deleted task adds to neither sum.
  EXPECT_EQ(p.percent, 50);
  EXPECT_EQ(p.tasksDone, 1);
  EXPECT_EQ(p.tasksTotal, 2);
  EXPECT_EQ(p.habitPercent, 50);
  EXPECT_EQ(p.missing, 1);
  ASSERT_EQ(p.keyResults.size(), 1u);
  EXPECT_DOUBLE_EQ(p.keyResults[0].fraction, 0.5);
  // A next step about to be linked counts as one more open task: 2.5 of 6.
  EXPECT_EQ(goalProgress(goal, links, "2026-03-10", 1).percent, 42);

  // Everything here is finished but weighs 0, so the total weight is 0 and the percent must be 0
  // rather than a division by zero.
  Goal weightless = goalMadeOn("2026-01-01");
  weightless.keyResults = {manual(0, 10, 10, 0)};
  Milestone done;
  done.done = true;
  done.weight = 0;
  weightless.milestones = {done};
  EXPECT_EQ(goalProgress(weightless, links, "2026-03-10").percent, 0);
  EXPECT_EQ(goalProgress(goalMadeOn("2026-01-01"), links, "2026-03-10").habitPercent, std::nullopt);
}

TEST(GoalRules, TimeGoneAndBehindSchedule) {
  Goal goal = goalMadeOn("2026-05-01");
  goal.timeframe = "year";
  // The start date takes precedence over the creation day in May. By 2026-07-01, 181 of 364 days
  // have passed, 49.72 percent, which rounds to 50.
  goal.startDate = "2026-01-01";
  goal.deadline = "2026-12-31";
  struct Case {
    std::string today;
    std::optional<int> expected;
  };
  for (const auto& c : std::vector<Case>{{"2026-07-01", 50}, {"2025-12-01", 0}, {"2027-02-01", 100}})
    EXPECT_EQ(timeGone(goal, c.today), c.expected) << c.today;
  EXPECT_TRUE(behindSchedule(goal, 30, "2026-07-01"));
  EXPECT_FALSE(behindSchedule(goal, 35, "2026-07-01")) << "a gap of exactly 15 is not behind";
  // The gap is still 20 points, but a health other than notStarted or onTrack turns the check off.
  goal.health = "atRisk";
  EXPECT_FALSE(behindSchedule(goal, 30, "2026-07-01"));

  // Start and deadline coincide, so the span is 0 and the result steps from 0 to 100 without a
  // division.
  Goal sameDay = goalMadeOn("2026-03-10");
  sameDay.deadline = "2026-03-10";
  EXPECT_EQ(timeGone(sameDay, "2026-03-09"), 0);
  EXPECT_EQ(timeGone(sameDay, "2026-03-10"), 100);
  EXPECT_EQ(timeGone(goalMadeOn("2026-03-10"), "2026-03-10"), std::nullopt);
}

TEST(GoalRules, DeadlineDaysAndPeriods) {
  Goal goal = goalMadeOn("2026-01-01");
  EXPECT_EQ(deadlineDays(goal, "2026-03-10"), std::nullopt);
  goal.deadline = "2026-03-12";
  EXPECT_EQ(deadlineDays(goal, "2026-03-10"), 2);
  EXPECT_EQ(deadlineDays(goal, "2026-03-12"), 0);
  EXPECT_EQ(deadlineDays(goal, "2026-03-15"), -3);
  struct Case {
    std::string frame, date, start, end;
  };
  // December checks that the last quarter stays within the year, February 2028 that the leap day
  // is the month's end, and custom that other frames fall back to the month.
  const std::vector<Case> cases = {{"year", "2026-05-17", "2026-01-01", "2026-12-31"},
                                   {"quarter", "2026-05-17", "2026-04-01", "2026-06-30"},
                                   {"quarter", "2026-12-01", "2026-10-01", "2026-12-31"},
                                   {"month", "2028-02-10", "2028-02-01", "2028-02-29"},
                                   {"custom", "2026-11-03", "2026-11-01", "2026-11-30"}};
  for (const auto& c : cases) {
    const Period period = periodOf(c.frame, c.date);
    EXPECT_EQ(period.start, c.start) << c.frame << " " << c.date;
    EXPECT_EQ(period.end, c.end) << c.frame << " " << c.date;
  }
}

TEST(GoalRules, WeeklyCheckinIsDueFromTheFirstCheckinDayAfterCreation) {
  // 2026-03-04 is a Wednesday; check-ins on Monday (1).
  Goal goal = goalMadeOn("2026-03-04");
  goal.checkinDay = 1;
  EXPECT_EQ(lastCheckinDay(1, "2026-03-04"), "2026-03-02");
  EXPECT_EQ(lastCheckinDay(1, "2026-03-09"), "2026-03-09");
  // Saturday (6) with check-ins on Sunday (0) goes back 13 % 7 = 6 days, the longest step for days
  // numbered 0 to 6.
  EXPECT_EQ(lastCheckinDay(0, "2026-03-14"), "2026-03-08");
  struct Case {
    std::string today;
    std::optional<std::string> latest;
    bool due;
  };
  // Until 2026-03-08 the last Monday is 2026-03-02, before the goal existed, so nothing is due. A
  // check-in on 2026-03-09 then covers the days through Sunday, and the next Monday asks again.
  const std::vector<Case> cases = {
      {"2026-03-04", std::nullopt, false}, {"2026-03-08", std::nullopt, false}, {"2026-03-09", std::nullopt, true},
      {"2026-03-09", "2026-03-09", false}, {"2026-03-15", "2026-03-09", false}, {"2026-03-16", "2026-03-09", true},
  };
  for (const auto& c : cases) EXPECT_EQ(checkinDue(goal, c.latest, c.today), c.due) << c.today;
  goal.status = "achieved";
  EXPECT_FALSE(checkinDue(goal, std::nullopt, "2026-03-16"));
}

TEST(GoalRules, DescendantsAndCyclesStopAtRepeats) {
  Goal a = goalMadeOn("2026-01-01"), b = a, c = a, d = a;
  a.id = "a";
  b.id = "b";
  b.parentId = "a";
  c.id = "c";
  c.parentId = "b";
  d.id = "d";
  // Holds pointers, so the later change to a.parentId is seen without rebuilding the list.
  const std::vector<const Goal*> goals = {&a, &b, &c, &d};
  EXPECT_EQ(descendantsOf("a", goals), (std::vector<std::string>{"b", "c"}));
  // Climbing from c passes b and reaches a, while d has no parent and ends the walk at once.
  EXPECT_TRUE(makesCycle("a", "c", goals));
  EXPECT_FALSE(makesCycle("a", "d", goals));
  // A circle already stored (from sync) ends the walks too.
  a.parentId = "c";
  EXPECT_EQ(descendantsOf("a", goals), (std::vector<std::string>{"b", "c"}));
  // The walk goes a, c, b and back to a, where the repeat stops it without having met d.
  EXPECT_FALSE(makesCycle("d", "a", goals));
}
