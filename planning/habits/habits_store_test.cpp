/*
 * Exercises the habit store against a real temporary database with a frozen clock. Results are
 * checked in memory and, where persistence matters, again through reloaded(), a second store that
 * loads the same database. Refusals are compared by their exact sentence, so changing the wording
 * of an error breaks these tests.
 */
#include "planning/habits/habits_store.hpp"

#include <gtest/gtest.h>

#include "core/testing/user_error.hpp"
#include "planning/habits/habits_fixture.hpp"

using namespace quorbit;
using quorbit::testing::userErrorOf;
using namespace quorbit::habits;
using namespace quorbit::habits::testing;
using nlohmann::json;
using Names = std::vector<std::string>;

// The weekdays input 5, 1, 3, 1 comes back sorted and without the duplicate as 1, 3, 5. Its times
// value of 4 does not belong to that type and returns to the default of 1; likewise the day given
// to the perWeek habit is not written.
TEST_F(HabitsStoreTest, CreateTrimsStampsAndKeepsOnlyTheScheduleOfItsType) {
  const Habit first = create("  Read  ", {"weekdays", {5, 1, 3, 1}, 4});
  const Habit second = create("Run", {"perWeek", {2}, 3});
  EXPECT_EQ(first.name, "Read");
  EXPECT_EQ(first.schedule.days, (std::vector<int>{1, 3, 5}));
  EXPECT_EQ(first.order, 1);
  EXPECT_EQ(second.order, 2);
  EXPECT_EQ(first.createdAt, "2026-03-10T12:00:00.000Z");
  EXPECT_EQ(habitSchema().toJson(first)["schedule"], json({{"type", "weekdays"}, {"days", {1, 3, 5}}}));
  EXPECT_EQ(habitSchema().toJson(second)["schedule"], json({{"type", "perWeek"}, {"times", 3}}));
  EXPECT_EQ(first.schedule, (Schedule{"weekdays", {1, 3, 5}, 1}));
  EXPECT_EQ(reloaded()->get(first.id).schedule, first.schedule);
  EXPECT_EQ(userErrorOf([&] { create("  "); }), "Give the habit a name.");
  EXPECT_EQ(userErrorOf([&] { create("x", {"weekdays", {}, 1}); }), "Pick at least one day.");
  EXPECT_EQ(userErrorOf([&] { create("x", {"perWeek", {}, 8}); }), "At most 7 times a week.");
  EXPECT_EQ(userErrorOf([&] { create("x", {"perWeek", {}, 0}); }), "At least once a week.");
}

// With 8 March already stored, the toggles add one date before it and one after it, which shows
// that completions are kept in date order and not in the order of the calls. 30 February is well
// formed but no real day, so it is refused.
TEST_F(HabitsStoreTest, TogglingADayTwiceRestoresTheCompletions) {
  const Habit habit = create("Read");
  store->toggleDay(habit.id, "2026-03-08");
  const auto before = store->get(habit.id).completions;
  EXPECT_TRUE(store->toggleDay(habit.id, "2026-03-01"));
  EXPECT_TRUE(store->toggleDay(habit.id, "2026-03-09"));
  EXPECT_EQ(store->get(habit.id).completions, (std::vector<std::string>{"2026-03-01", "2026-03-08", "2026-03-09"}));
  EXPECT_FALSE(store->toggleDay(habit.id, "2026-03-09"));
  EXPECT_FALSE(store->toggleDay(habit.id, "2026-03-01"));
  EXPECT_EQ(store->get(habit.id).completions, before);
  EXPECT_EQ(reloaded()->get(habit.id).completions, before);
  EXPECT_EQ(userErrorOf([&] { store->toggleDay(habit.id, "2026-02-30"); }), "Pick a valid day.");
  EXPECT_EQ(userErrorOf([&] { store->toggleDay("gone", today); }), "That habit no longer exists.");
}

TEST_F(HabitsStoreTest, ReorderWritesOnlyMovedHabitsAndArchivedKeepTheirs) {
  const Habit a = create("A"), b = create("B"), c = create("C"), d = create("D");
  store->updateHabit(b.id, {{"archived", true}});
  // Without this minute a rewritten habit would get the same updatedAt as before, and the checks
  // below could not tell a written habit from a skipped one.
  clock.advance(60000);
  // The listed habits' values 1, 3 and 4 are dealt out in this sequence: C gets 1, A gets 3 and D
  // gets the 4 it already had.
  const std::vector<std::string> ids = {c.id, a.id, d.id};
  store->reorderHabits(ids);
  // A, C, D held 1, 3, 4 between them; B (archived) keeps 2.
  EXPECT_EQ(names(), (Names{"C", "B", "A", "D"}));
  EXPECT_EQ(store->get(b.id).order, 2);
  EXPECT_EQ(store->get(c.id).order, 1);
  EXPECT_EQ(store->get(a.id).order, 3);
  EXPECT_EQ(store->get(d.id).updatedAt, d.updatedAt) << "D kept its place and was not written";
  EXPECT_EQ(reloaded()->get(d.id).updatedAt, d.updatedAt);
  EXPECT_NE(reloaded()->get(a.id).updatedAt, a.updatedAt);
}

TEST_F(HabitsStoreTest, ReorderGivesTiedHabitsDistinctValues) {
  // Made on two devices before a sync, or imported: the same order value.
  Habit a = create("A"), b = create("B"), c = create("C");
  // Three equal values cannot express a sequence by being dealt out again, so reordering has to
  // make them distinct. The test asks only for strictly rising values, not for particular numbers.
  a.order = b.order = c.order = 5;
  store->importData({a, b, c});
  store->reorderHabits(std::vector<std::string>{c.id, b.id, a.id});
  EXPECT_EQ(names(), (Names{"C", "B", "A"}));
  EXPECT_LT(store->get(c.id).order, store->get(b.id).order);
  EXPECT_LT(store->get(b.id).order, store->get(a.id).order);
  EXPECT_EQ(reloaded()->items().size(), 3u);
}

TEST_F(HabitsStoreTest, DeleteAndRestoreBringBackTheSameHabit) {
  const Habit habit = create("Read");
  store->toggleDay(habit.id, today);
  // The returned copy is all that is left for the undo; the second delete below proves the habit
  // is really gone. After the restore, the completion and the creation time must match the
  // original.
  const Habit removed = store->deleteHabit(habit.id);
  EXPECT_EQ(store->find(habit.id), nullptr);
  EXPECT_EQ(userErrorOf([&] { store->deleteHabit(habit.id); }), "That habit no longer exists.");
  store->restoreHabit(removed);
  EXPECT_EQ(reloaded()->get(habit.id).completions, std::vector<std::string>{today});
  EXPECT_EQ(store->get(habit.id).createdAt, habit.createdAt);
}

TEST_F(HabitsStoreTest, AFailedWriteLeavesTheListAsItWas) {
  const Habit habit = create("Read");
  create("Run");
  // The baseline is taken after both habits are created, so any difference at the end could come
  // only from the three failing changes.
  const auto changes = db->countChanges();
  // One failure is armed right before each operation, so toggle, delete and reorder each meet
  // their own failed write and must each put the list back.
  db->failNextWrites(1);
  EXPECT_THROW(store->toggleDay(habit.id, today), std::exception);
  db->failNextWrites(1);
  EXPECT_THROW(store->deleteHabit(habit.id), std::exception);
  db->failNextWrites(1);
  EXPECT_THROW(store->reorderHabits(std::vector<std::string>{store->items()[1].id, habit.id}), std::exception);
  EXPECT_EQ(names(), (Names{"Read", "Run"}));
  EXPECT_TRUE(store->get(habit.id).completions.empty());
  EXPECT_EQ(db->countChanges(), changes);
}

TEST_F(HabitsStoreTest, UpdateMergesGivenFieldsAndClearAllNeedsTheKey) {
  const Habit habit = create("Read");
  clock.advance(60000);
  const Habit updated =
      store->updateHabit(habit.id, {{"name", " Read more "}, {"schedule", {{"type", "perWeek"}, {"times", 2}}}});
  EXPECT_EQ(updated.name, "Read more");
  // The icon was not among the changes, so it keeps the default from HabitInput.
  EXPECT_EQ(updated.icon, "✅");
  // The clock started at 12:00 and moved 60000 ms, hence 12:01; createdAt stays at the earlier
  // time.
  EXPECT_EQ(updated.updatedAt, "2026-03-10T12:01:00.000Z");
  EXPECT_EQ(updated.createdAt, habit.createdAt);
  EXPECT_EQ(userErrorOf([&] {
              store->updateHabit(habit.id, {{"schedule", {{"type", "perWeek"}, {"times", 9}}}});
            }),
            "At most 7 times a week.");
  store->clearAll();
  EXPECT_TRUE(store->items().empty());
  // After the reset the store counts as locked, so even clearing an already empty list is refused.
  store->reset();
  EXPECT_EQ(userErrorOf([&] { store->clearAll(); }), "Quorbit is locked. Unlock it to make changes.");
}

TEST_F(HabitsStoreTest, ADayThatDoesNotExistLoadsAndIsSteppedOver) {
  Habit habit = create("Read");
  // Importing does not apply the date check that toggleDay makes, so 30 February gets in. The
  // record must still load as readable, with both dates kept.
  habit.completions = {"2026-02-30", "2026-03-09"};
  store->importData({habit});
  const auto again = reloaded();
  EXPECT_EQ(again->unreadable(), 0);
  EXPECT_EQ(again->get(habit.id).completions.size(), 2u);
}
