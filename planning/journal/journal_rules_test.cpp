/*
 * Checks the journal's computations on small hand-made data, without a database or a real clock.
 * Expected values are written out for fixed dates in March 2026. The week summary test runs one
 * set of entries, tasks and check-ins through several weeks, so a day or task that leaves one week
 * can be seen to arrive in the next.
 */
#include "planning/journal/journal_rules.hpp"

#include <gtest/gtest.h>

#include <set>

namespace quorbit::journal {
namespace {

// Passed in as today, so results do not depend on the day the tests run.
const std::string kToday = "2026-03-10";  // a Tuesday

TEST(WritingStreak, CountsFromTodayOrElseFromYesterday) {
  struct Case {
    std::set<std::string> dates;
    int streak;
  };
  // The third case has three days in a row but ends two days before today, so it counts 0. In the
  // fourth, the missing 9th stops the count at 1.
  const Case cases[] = {
      {{"2026-03-10", "2026-03-09", "2026-03-08"}, 3},
      {{"2026-03-09", "2026-03-08"}, 2},
      {{"2026-03-08", "2026-03-07", "2026-03-06"}, 0},
      {{"2026-03-10", "2026-03-08"}, 1},
      {{}, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(writingStreak([&](const std::string& d) { return c.dates.count(d) > 0; }, kToday), c.streak)
        << c.dates.size() << " dates";
}

TEST(ShownDay, OnlyARealDayNotAfterTodayIsShown) {
  // "2026-02-30" sorts before today, so only the check for a real date refuses it; "2026-03-11" is
  // real and is refused for lying in the future.
  const std::pair<std::string, std::string> cases[] = {
      {"2026-03-01", "2026-03-01"}, {kToday, kToday}, {"2026-02-30", kToday}, {"abc", kToday},
      {"2026-03-11", kToday},       {"", kToday},
  };
  for (const auto& [route, shown] : cases) EXPECT_EQ(shownDay(route, kToday), shown) << route;
}

// Without a mood argument this stands for a day that was written but not rated.
JournalEntry entry(std::string date, std::optional<std::int64_t> mood = std::nullopt) {
  JournalEntry e;
  e.id = std::move(date);
  e.mood = mood;
  return e;
}

TEST(EntryEmptiness, ABlankReviewIsEmptyAnyFilledPartIsNot) {
  JournalEntry blank = entry(kToday);
  blank.gratitude = {" ", ""};
  blank.text = " \n ";
  blank.review = Review{};
  EXPECT_TRUE(isEntryEmpty(blank));
  JournalEntry withMood = entry(kToday, 2);
  EXPECT_FALSE(isEntryEmpty(withMood));
  // Copied from the blank entry, so the focus text is the only thing that can change the answer.
  JournalEntry withFocus = blank;
  withFocus.review->focus = "Sleep";
  EXPECT_FALSE(isEntryEmpty(withFocus));
}

TEST(Gratitude, TrimsDropsBlanksAndCutsByCharacters) {
  // "é" takes two bytes in UTF-8. The expected line has 300 characters but 301 bytes, so a cut by
  // bytes would lose one more "e".
  const std::string long_(310, 'e');
  EXPECT_EQ(cleanGratitude({" tea ", "", "  ", "é" + long_}),
            (std::vector<std::string>{"tea", "é" + std::string(299, 'e')}));
}

TEST(Snippet, TextElseGratitudeElseReview) {
  JournalEntry e = entry(kToday);
  // A review without any text is enough here, because the snippet asks only whether a review
  // exists.
  e.review = Review{};
  EXPECT_EQ(entrySnippet(e), "Weekly review");
  e.gratitude = {"Sun", "Tea"};
  EXPECT_EQ(entrySnippet(e), "Sun, Tea");
  // The gratitude lines are still set, which shows that the text wins. "A long day " has 11
  // characters and 69 more make 80; the ellipsis comes on top of those.
  e.text = "A  long\n\nday " + std::string(90, 'a');
  const std::string snippet = entrySnippet(e);
  EXPECT_EQ(snippet.rfind("A long day aaa", 0), 0u);
  EXPECT_EQ(snippet, "A long day " + std::string(69, 'a') + "…");
}

tasks::Task doneAt(std::string instant) {
  tasks::Task t;
  t.completed = true;
  t.completedAt = std::move(instant);
  return t;
}

TEST(WeekSummary, CountsTheWeekOfTheDateByTheUsersWeekStartAndZone) {
  // Sunday 2026-03-08 ends a Monday week and starts a Sunday week.
  std::vector<JournalEntry> entries = {entry("2026-03-02", 4), entry("2026-03-03", 4), entry("2026-03-05"),
                                       entry("2026-03-08", 3), entry("2026-03-09", 1)};
  // Returns pointers into `entries`, so that vector must not change while the summaries are
  // computed.
  const EntryOn on = [&](const std::string& d) -> const JournalEntry* {
    for (const auto& e : entries)
      if (e.id == d) return &e;
    return nullptr;
  };
  // 23:30 UTC on Sunday is Monday 00:30 in Amsterdam: next Monday week.
  const std::vector<tasks::Task> taskList = {doneAt("2026-03-08T23:30:00.000Z"), doneAt("2026-03-04T10:00:00.000Z")};
  std::vector<const tasks::Task*> taskPtrs = {&taskList[0], &taskList[1]};
  habits::Habit read;
  read.completions = {"2026-03-01", "2026-03-02", "2026-03-08", "2026-03-09"};
  // Archived on purpose: its check-ins must still be counted below.
  read.archived = true;
  std::vector<const habits::Habit*> habitPtrs = {&read};
  const Zone amsterdam("Europe/Amsterdam");

  const WeekSummary monday = weekSummary("2026-03-05", 1, amsterdam, on, taskPtrs, habitPtrs);
  EXPECT_EQ(monday.week.start, "2026-03-02");
  EXPECT_EQ(monday.week.end, "2026-03-08");
  EXPECT_EQ(monday.daysWritten, 4);
  ASSERT_TRUE(monday.averageMood);
  // The 5th is written but has no mood, so the sum 4 + 4 + 3 is divided by 3 and not by the 4
  // written days.
  EXPECT_NEAR(*monday.averageMood, 11.0 / 3, 1e-9);
  EXPECT_EQ(nearestMood(*monday.averageMood), 4);
  EXPECT_EQ(monday.tasksDone, 1);
  // The 2nd and the 8th are the week's edges and both count; the 1st and the 9th fall just
  // outside.
  EXPECT_EQ(monday.habitCheckIns, 2);
  EXPECT_EQ(monday.moods[0], 4);
  // Index 3 is Thursday the 5th, the entry without a mood.
  EXPECT_EQ(monday.moods[3], std::nullopt);

  // The late Sunday task missing from the week before turns up here, since its local date is the
  // 9th.
  const WeekSummary next = weekSummary("2026-03-09", 1, amsterdam, on, taskPtrs, habitPtrs);
  EXPECT_EQ(next.tasksDone, 1);
  EXPECT_EQ(next.daysWritten, 1);

  // Starting on Sunday moves the 8th into this week, so the entries and check-ins of the 8th and
  // 9th count together.
  const WeekSummary sunday = weekSummary("2026-03-09", 0, amsterdam, on, taskPtrs, habitPtrs);
  EXPECT_EQ(sunday.week.start, "2026-03-08");
  EXPECT_EQ(sunday.week.end, "2026-03-14");
  EXPECT_EQ(sunday.daysWritten, 2);
  EXPECT_EQ(sunday.tasksDone, 1);
  EXPECT_EQ(sunday.habitCheckIns, 2);
  // The week from the 16th to the 22nd has no entries, so the mean stays unset and is not 0.
  EXPECT_FALSE(weekSummary("2026-03-18", 1, amsterdam, on, taskPtrs, habitPtrs).averageMood);
}

TEST(WeekEnd, IsTheSeventhDayOfTheUsersWeek) {
  EXPECT_TRUE(isWeekEnd("2026-03-08", 1));
  EXPECT_FALSE(isWeekEnd("2026-03-08", 0));
  EXPECT_TRUE(isWeekEnd("2026-03-14", 0));
}

TEST(NearestMood, RoundsHalfUp) {
  // 3.49 lies just under the half and goes down, while 3.5 and 4.5 go up.
  const std::pair<double, int> cases[] = {{3.5, 4}, {3.49, 3}, {1.0, 1}, {4.5, 5}};
  for (const auto& [mean, mood] : cases) EXPECT_EQ(nearestMood(mean), mood) << mean;
}

}  // namespace
}  // namespace quorbit::journal
