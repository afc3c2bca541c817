// Table tests over the checklist rules. Today is Tuesday 2026-03-10 unless a
// row says otherwise.
#include "planning/checklists/checklist_rules.hpp"

#include <gtest/gtest.h>

using namespace quorbit;
using namespace quorbit::checklists;

namespace {

// Builds a recurrence from the parts the tables vary; by default it repeats every single time,
// with no chosen weekdays and the default end. The anchor day is left for newSchedule to set.
tasks::Recurrence rule(std::string freq, std::int64_t interval = 1, std::vector<int> weekdays = {},
                       tasks::RecurrenceEnd end = {}) {
  tasks::Recurrence r;
  r.freq = std::move(freq);
  r.interval = interval;
  r.weekdays = std::move(weekdays);
  r.end = std::move(end);
  return r;
}
// The braces follow the order type, date, count, so each helper fills the part its type uses and
// leaves the other blank or 0.
tasks::RecurrenceEnd afterCount(std::int64_t n) { return {"afterCount", "", n}; }
tasks::RecurrenceEnd onDate(std::string date) { return {"onDate", std::move(date), 0}; }

// Sets the fields directly and bypasses newSchedule, so a row can start in the middle of a
// schedule, such as at occurrence 3.
Schedule schedule(tasks::Recurrence r, std::string nextDate, std::int64_t occurrence = 1, bool paused = false) {
  return Schedule{std::move(r), std::move(nextDate), occurrence, paused};
}

// The id and text do not matter to progressOf, which looks at done alone.
RunItem item(bool done) { return RunItem{"i", "x", done, std::nullopt}; }

}  // namespace

// Covers the whole copy: which items and sections survive, what is taken from the template, and
// the open state a new run starts in.
TEST(ChecklistRules, RunFromTemplateKeepsTrimmedItemsAndTitledSections) {
  ChecklistTemplate source;
  source.id = "t1";
  source.name = "Packing";
  source.color = "#0A84FF";
  // One case per section: s1 mixes blank and padded items, s2 has neither a title nor text and
  // must go, s3 stays for its title alone, and s4 stays for its item.
  source.sections = {{"s1", "Clothes", {{"a", "  Socks "}, {"b", "   "}, {"c", "Shirts"}}},
                     {"s2", "", {{"d", " "}}},
                     {"s3", "Documents", {}},
                     {"s4", "", {{"e", "Charger"}}}};
  const ChecklistRun run = runFromTemplate(source, "r1", "2026-03-10T09:00:00.000Z", "2026-03-10");
  EXPECT_EQ(run.templateId, "t1");
  EXPECT_EQ(run.name, "Packing");
  EXPECT_EQ(run.color, "#0A84FF");
  EXPECT_EQ(run.status, "open");
  EXPECT_EQ(run.scheduledFor, "2026-03-10");
  EXPECT_EQ(run.startedAt, "2026-03-10T09:00:00.000Z");
  EXPECT_EQ(run.completedAt, std::nullopt);
  // Compares ids, titles, texts and ticks in one go through the defaulted equality, so a changed
  // order fails as well.
  const std::vector<RunSection> expected = {
      {"s1", "Clothes", {{"a", "Socks", false, std::nullopt}, {"c", "Shirts", false, std::nullopt}}},
      {"s3", "Documents", {}},
      {"s4", "", {{"e", "Charger", false, std::nullopt}}}};
  EXPECT_EQ(run.sections, expected);
  // Cards count every item, the editor's Start button only those with text.
  EXPECT_EQ(allItems(source), 5);
  // Socks, Shirts and Charger have text; the blank items b and d make up the difference to 5.
  EXPECT_EQ(itemsWithText(source), 3);
}

// The empty row guards against a division by zero, and 2 of 3 tells rounding down, 66, from
// rounding to nearest, 67.
TEST(ChecklistRules, ProgressPercentIsFloored) {
  struct Row {
    std::vector<bool> ticks;
    int done, total, percent;
  };
  for (const Row& row : std::vector<Row>{{{}, 0, 0, 0},
                                         {{true, true, false}, 2, 3, 66},
                                         {{true, false, false}, 1, 3, 33},
                                         {{true, true}, 2, 2, 100}}) {
    ChecklistRun run;
    // One untitled section holds all the ticks; adding up over several sections is not tried here.
    run.sections.push_back({"s", "", {}});
    for (bool tick : row.ticks) run.sections.back().items.push_back(item(tick));
    const Progress p = progressOf(run);
    EXPECT_EQ(p.done, row.done);
    EXPECT_EQ(p.total, row.total);
    EXPECT_EQ(p.percent, row.percent);
  }
}

// Checks both things newSchedule derives from the start: the first due date and the anchor day.
TEST(ChecklistRules, NewScheduleStartsOnTheFirstChosenDayAndAnchorsMonths) {
  struct Row {
    tasks::Recurrence rule;
    std::string start, nextDate;
    std::optional<std::int64_t> anchorDay;
  };
  // The first row has to move on to a Monday. The second starts on a Tuesday that is itself chosen
  // and stays, and the third has no chosen days and stays too. Only the monthly and yearly rows
  // expect an anchor, the day number of their start.
  for (const Row& row : std::vector<Row>{
           {rule("weekly", 1, {1}), "2026-12-15", "2026-12-21", std::nullopt},  // Tuesday, Mondays
           {rule("weekly", 1, {2, 5}), "2026-12-15", "2026-12-15", std::nullopt},
           {rule("weekly"), "2026-12-15", "2026-12-15", std::nullopt},
           {rule("monthly"), "2026-01-31", "2026-01-31", 31},
           {rule("yearly"), "2028-02-29", "2028-02-29", 29},
           {rule("daily"), "2026-03-10", "2026-03-10", std::nullopt},
       }) {
    const Schedule s = newSchedule(row.rule, row.start);
    EXPECT_EQ(s.nextDate, row.nextDate) << row.start;
    EXPECT_EQ(s.recurrence.anchorDay, row.anchorDay) << row.rule.freq;
    // A new schedule always begins at its first occurrence and running, whatever the rule.
    EXPECT_EQ(s.occurrence, 1);
    EXPECT_FALSE(s.paused);
  }
}

// Each row gives a schedule and what one pass on the same Tuesday should make of it: the date to
// start, and the next date and occurrence to keep. Rows without a due date expect no result, and
// their empty date and 0 are not read.
TEST(ChecklistRules, CatchUpStartsOnlyTheLatestMissedDate) {
  const std::string today = "2026-03-10";  // a Tuesday
  struct Row {
    const char* name;
    Schedule schedule;
    std::optional<std::string> due;
    std::string nextDate;
    std::int64_t occurrence;
    bool ended;
  };
  // In "ends before today" the daily dates 03-01, 03-02 and 03-03 use up the count of 3, so 03-03
  // is due and occurrence 4 marks the end. In "on the end date" 03-05 is still due, and the step
  // to 03-12 passes the end. "Third and last time" shows that a schedule can yield a run and end
  // in the same pass.
  for (const Row& row : std::vector<Row>{
           {"three missed Mondays", schedule(rule("weekly", 1, {1}), "2026-02-23"), "2026-03-09", "2026-03-16", 4,
            false},
           {"due today", schedule(rule("daily"), "2026-03-10"), "2026-03-10", "2026-03-11", 2, false},
           {"not due yet", schedule(rule("daily"), "2026-03-11"), std::nullopt, "", 0, false},
           {"paused", schedule(rule("daily"), "2026-03-01", 1, true), std::nullopt, "", 0, false},
           {"third and last time", schedule(rule("daily", 1, {}, afterCount(3)), "2026-03-10", 3), "2026-03-10",
            "2026-03-11", 4, true},
           {"ends before today", schedule(rule("daily", 1, {}, afterCount(3)), "2026-03-01", 1), "2026-03-03",
            "2026-03-04", 4, true},
           {"already ended", schedule(rule("daily", 1, {}, afterCount(3)), "2026-03-04", 4), std::nullopt, "", 0, true},
           {"ends on a later date", schedule(rule("weekly", 1, {}, onDate("2026-03-20")), "2026-02-26"), "2026-03-05",
            "2026-03-12", 3, false},
           {"on the end date", schedule(rule("weekly", 1, {}, onDate("2026-03-05")), "2026-03-05", 2), "2026-03-05",
            "2026-03-12", 3, true},
       }) {
    const auto step = catchUp(row.schedule, today);
    // Has to be an ASSERT: it leaves the test on a mismatch, so the checks below never read a
    // missing result or a missing expected date.
    ASSERT_EQ(step.has_value(), row.due.has_value()) << row.name;
    if (!step) {
      // With no step there is no new schedule, so the end is checked on the one passed in. This
      // tells "already ended" from paused and not yet due.
      EXPECT_EQ(scheduleEnded(row.schedule), row.ended) << row.name;
      continue;
    }
    EXPECT_EQ(step->due, *row.due) << row.name;
    EXPECT_EQ(step->next.nextDate, row.nextDate) << row.name;
    EXPECT_EQ(step->next.occurrence, row.occurrence) << row.name;
    // Asked of the moved schedule, as this is the state the next pass would start from.
    EXPECT_EQ(scheduleEnded(step->next), row.ended) << row.name;
  }
}

// All rows share one start, so each completion time stands for a length. The first row has no
// completion and expects the shortest label.
TEST(ChecklistRules, DurationLabels) {
  struct Row {
    std::optional<std::string> completedAt;
    std::string label;
  };
  const std::string start = "2026-03-10T10:00:00.000Z";
  // The rows sit around the limits: 29 and 31 seconds around the rounding to a minute, 60 minutes
  // where hours begin, and 47 h 59 min just below the change to days. The last two are 50 and 73
  // hours, which round to 2 and 3 days.
  for (const Row& row : std::vector<Row>{{std::nullopt, "under a minute"},
                                         {"2026-03-10T10:00:29.000Z", "under a minute"},
                                         {"2026-03-10T10:00:31.000Z", "1 min"},
                                         {"2026-03-10T10:50:00.000Z", "50 min"},
                                         {"2026-03-10T11:00:00.000Z", "1 h"},
                                         {"2026-03-10T11:30:00.000Z", "1 h 30 min"},
                                         {"2026-03-12T09:59:00.000Z", "47 h 59 min"},
                                         {"2026-03-12T12:00:00.000Z", "2 days"},
                                         {"2026-03-13T11:00:00.000Z", "3 days"}})
    EXPECT_EQ(durationLabel(start, row.completedAt), row.label) << row.label;
}

TEST(ChecklistRules, ScheduleLabelSaysFinishedPausedOrNext) {
  const auto formatDate = [](std::string_view d) { return "on " + std::string(d); };
  const auto relative = [](std::string_view d) { return d == "2026-03-16" ? std::string("Monday") : std::string(d); };
  EXPECT_EQ(scheduleLabel(schedule(rule("weekly", 1, {1}), "2026-03-16"), 1, formatDate, relative),
            "Every week on Mon · next: Monday");
  EXPECT_EQ(scheduleLabel(schedule(rule("weekly", 1, {1}), "2026-03-16", 1, true), 1, formatDate, relative),
            "Schedule paused");
  // This schedule is both paused and past its count, 4 of 3, and finished must win.
  EXPECT_EQ(
      scheduleLabel(schedule(rule("daily", 1, {}, afterCount(3)), "2026-03-16", 4, true), 1, formatDate, relative),
      "Schedule finished");
}

// The 120 letters are cut to 113 so the suffix fits. The shorter names come through whole, the
// last one with letters that take more than one byte in UTF-8.
TEST(ChecklistRules, CopyNameStaysWithinTheLimit) {
  const std::string name(120, 'a');
  EXPECT_EQ(copyName(name), std::string(113, 'a') + " (copy)");
  EXPECT_EQ(copyName("Trip"), "Trip (copy)");
  EXPECT_EQ(copyName("Überprüfung"), "Überprüfung (copy)");
}
