/*
 * Drives the store directly, without the router, over a temporary database and a frozen clock. The
 * tests follow templates from creation to copy, runs through ticks, finish and reopen, and the
 * scheduler through missed, ended, paused and already started dates. Failing writes are provoked
 * to show that memory goes back to the stored state. The dates turn on today being Tuesday
 * 2026-03-10, so the last Monday is the 9th and the next the 16th.
 */
#include "planning/checklists/checklists_store.hpp"

#include <gtest/gtest.h>

#include "core/dates/calendar_date.hpp"
#include "core/testing/user_error.hpp"
#include "planning/checklists/checklist_rules.hpp"
#include "planning/checklists/checklists_fixture.hpp"

using namespace quorbit;
using quorbit::testing::userErrorOf;
using namespace quorbit::checklists;
using namespace quorbit::checklists::testing;
using nlohmann::json;

namespace {

// Weekday 1 is Monday. The schedule starts at occurrence 1 and is not paused.
Schedule weeklyOnMondays(std::string nextDate) {
  tasks::Recurrence rule;
  rule.freq = "weekly";
  rule.weekdays = {1};
  return Schedule{rule, std::move(nextDate), 1, false};
}
// Ends after `times` occurrences, with the end date left blank because the count decides.
Schedule dailyTimes(std::string nextDate, std::int64_t times) {
  tasks::Recurrence rule;
  rule.freq = "daily";
  rule.end = {"afterCount", "", times};
  return Schedule{rule, std::move(nextDate), 1, false};
}

}  // namespace

// Covers both ends of the name rule: a name of only spaces is refused, and so is one of 121
// characters, while the next test creates one of 120.
TEST_F(ChecklistsStoreTest, CreateFillsDefaultsAndUpdateMerges) {
  TemplateInput input;
  input.name = "  Weekly reset ";
  const ChecklistTemplate first = store->createTemplate(input);
  const ChecklistTemplate second = create("Packing");
  EXPECT_EQ(first.name, "Weekly reset");
  EXPECT_EQ(first.order, 1);
  EXPECT_EQ(second.order, 2);
  ASSERT_EQ(first.sections.size(), 1u);
  EXPECT_EQ(first.sections[0].title, "");
  EXPECT_TRUE(first.sections[0].items.empty());
  // The fixture sends blank item ids, so an id here was filled in on the way to the store.
  EXPECT_FALSE(second.sections[0].items[0].id.empty());
  EXPECT_EQ(userErrorOf([&] { create(" "); }), "Give the checklist a name.");
  EXPECT_EQ(userErrorOf([&] { create(std::string(121, 'x')); }), "Keep the name under 120 characters.");
  const auto changed = store->updateTemplate(first.id, json{{"name", " Reset "}, {"description", "Sunday"}});
  EXPECT_EQ(changed.name, "Reset");
  // Read through a second store to show that the change reached the database and not just memory.
  EXPECT_EQ(reloaded()->getTemplate(first.id).description, "Sunday");
  EXPECT_EQ(userErrorOf([&] { store->updateTemplate("gone", json::object()); }),
            "That checklist template no longer exists.");
}

TEST_F(ChecklistsStoreTest, DuplicateCutsALongNameAndGivesNewIds) {
  const ChecklistTemplate source = create(std::string(120, 'n'), {"Socks"}, weeklyOnMondays(today));
  const ChecklistTemplate copy = store->duplicateTemplate(source.id);
  // " (copy)" takes 7 characters, so 113 of the 120 are kept and the copy is again exactly 120
  // long.
  EXPECT_EQ(copy.name, std::string(113, 'n') + " (copy)");
  EXPECT_EQ(copy.schedule, std::nullopt);
  EXPECT_NE(copy.sections[0].id, source.sections[0].id);
  EXPECT_NE(copy.sections[0].items[0].id, source.sections[0].items[0].id);
  EXPECT_EQ(copy.sections[0].items[0].text, "Socks");
}

TEST_F(ChecklistsStoreTest, TicksFinishAndReopenKeepWhatWasTicked) {
  const ChecklistRun run = store->startRun(create("Trip").id);
  const auto ids = itemIds(run);
  store->tickItem(run.id, ids[0], true);
  // One minute on the frozen clock, so the times below are exact: 12:00 for the first tick and
  // 12:01 for the rest.
  clock.advance(60000);
  const ChecklistRun before = store->tickAll(run.id, true);
  // A reference into the store, so its times are checked before `restoreRun` puts the earlier run
  // back.
  const ChecklistRun& all = store->getRun(run.id);
  // The item ticked first keeps its time; the others get the later one.
  EXPECT_EQ(all.sections[0].items[0].doneAt, "2026-03-10T12:00:00.000Z");
  EXPECT_EQ(all.sections[0].items[1].doneAt, "2026-03-10T12:01:00.000Z");
  store->restoreRun(before);
  // `before` was taken with only the first item ticked, so restoring it leaves one done out of
  // three.
  EXPECT_EQ(progressOf(store->getRun(run.id)).done, 1);

  store->tickItem(run.id, ids[1], true);
  store->finish(run.id);
  EXPECT_EQ(store->getRun(run.id).status, "done");
  EXPECT_EQ(store->getRun(run.id).completedAt, "2026-03-10T12:01:00.000Z");
  store->reopen(run.id);
  const ChecklistRun& reopened = store->getRun(run.id);
  EXPECT_EQ(reopened.status, "open");
  EXPECT_EQ(reopened.completedAt, std::nullopt);
  // The two items ticked before the finish, `ids[0]` and `ids[1]`, are still done.
  EXPECT_EQ(progressOf(reopened).done, 2);
  EXPECT_EQ(userErrorOf([&] { store->tickItem("gone", ids[0], true); }), "That checklist no longer exists.");
}

TEST_F(ChecklistsStoreTest, AFailedWriteLeavesTheRunAsItWas) {
  const ChecklistRun run = store->startRun(create("Trip").id);
  // Only the next write fails. The note after it is saved, which shows that the store goes on
  // working after the failure.
  db->failNextWrites(1);
  EXPECT_THROW(store->tickAll(run.id, true), std::exception);
  EXPECT_EQ(progressOf(store->getRun(run.id)).done, 0);
  store->setNote(run.id, "Bring the blue bag");
  EXPECT_EQ(reloaded()->getRun(run.id).note, "Bring the blue bag");
}

TEST_F(ChecklistsStoreTest, SchedulerStartsOneRunForThreeMissedMondays) {
  const ChecklistTemplate weekly = create("Weekly reset", {"Laundry"}, weeklyOnMondays("2026-02-23"));
  const auto created = store->createScheduledRuns(today);
  ASSERT_EQ(created.size(), 1u);
  EXPECT_EQ(created[0].scheduledFor, "2026-03-09");
  EXPECT_EQ(created[0].templateId, weekly.id);
  const Schedule moved = *store->getTemplate(weekly.id).schedule;
  EXPECT_EQ(moved.nextDate, "2026-03-16");
  // The dates 2026-02-23, 03-02 and 03-09 used up occurrences 1 to 3, though only the last got a
  // run, so the 16th is number 4.
  EXPECT_EQ(moved.occurrence, 4);
  // A second pass (as its own write triggers) creates nothing.
  EXPECT_TRUE(store->createScheduledRuns(today).empty());
  EXPECT_EQ(reloaded()->runs().size(), 1u);
}

TEST_F(ChecklistsStoreTest, SchedulerEndsAfterThreeTimes) {
  const ChecklistTemplate daily = create("Stretch", {"Neck"}, dailyTimes(today, 3));
  std::vector<std::string> dates;
  // Five days are asked for but only the first three give a run. The day moves through the
  // argument; the clock stands still.
  for (int day = 0; day < 5; ++day) {
    for (const auto& run : store->createScheduledRuns(addDays(today, day))) dates.push_back(*run.scheduledFor);
  }
  EXPECT_EQ(dates, (std::vector<std::string>{"2026-03-10", "2026-03-11", "2026-03-12"}));
  EXPECT_TRUE(scheduleEnded(*store->getTemplate(daily.id).schedule));
}

TEST_F(ChecklistsStoreTest, SchedulerSkipsPausedTemplatesAndDatesThatHaveARun) {
  const ChecklistTemplate paused = create("Paused", {"x"}, weeklyOnMondays("2026-03-09"));
  // Paused after creation, with a date already due, so only the pause can hold its run back.
  store->setPaused(paused.id, true);
  const ChecklistTemplate started = create("Started", {"x"}, weeklyOnMondays("2026-03-09"));
  // Takes the scheduled date by hand, so the scheduler finds that this template and date already
  // have a run.
  store->startRun(started.id, "2026-03-09");
  EXPECT_TRUE(store->createScheduledRuns(today).empty());
  EXPECT_EQ(store->runs().size(), 1u);
  // The schedule moves on all the same; the paused one stays.
  EXPECT_EQ(store->getTemplate(started.id).schedule->nextDate, "2026-03-16");
  EXPECT_EQ(store->getTemplate(paused.id).schedule->nextDate, "2026-03-09");
}

TEST_F(ChecklistsStoreTest, SchedulerCreatesNothingWhileTheStoreIsNotLoaded) {
  create("Weekly reset", {"Laundry"}, weeklyOnMondays("2026-03-09"));
  // Never loaded, so it creates nothing although the database holds a template that is due.
  ChecklistsStore unloaded(*db, clock);
  EXPECT_TRUE(unloaded.createScheduledRuns(today).empty());
  db->failNextWrites(1);
  // The failed batch must leave both tables alone: no run appears, and the next date stays on the
  // 9th so that a later pass can try again.
  EXPECT_THROW(store->createScheduledRuns(today), std::exception);
  EXPECT_TRUE(store->runs().empty());
  EXPECT_EQ(store->templates()[0].schedule->nextDate, "2026-03-09");
}

TEST_F(ChecklistsStoreTest, ACallWhileAPassRunsReturnsNothing) {
  // Declared before the store that keeps a pointer to it, so it is destroyed after that store.
  stores::StoreNotifier notifier;
  ChecklistsStore watched(*db, clock, &notifier);
  std::vector<std::size_t> inner;
  // The pass's own write calls it again, as the core's trigger would.
  notifier.addListener(
      [&](const std::vector<std::string>&) { inner.push_back(watched.createScheduledRuns(today).size()); });
  watched.load(key);
  // Loading can call the listener too; those answers are dropped so that only the ones from
  // `createTemplate` count.
  inner.clear();
  TemplateInput input;
  input.name = "Weekly reset";
  input.sections = {{"", "", {{"", "Laundry"}}}};
  input.schedule = weeklyOnMondays("2026-03-09");
  watched.createTemplate(input);  // its write runs a first pass
  EXPECT_EQ(watched.runs().size(), 1u);
  // The call made by the pass's own write answers nothing (and first); the
  // pass itself answers its one run.
  EXPECT_EQ(inner, (std::vector<std::size_t>{0, 1}));
}
