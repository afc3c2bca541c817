/*
 * Runs the journal store against a temporary database and checks both what it returns and what it
 * wrote. Where it matters that data reached the database, a second store loads it afresh, so the
 * first one's memory cannot hide a missing write.
 */
#include "planning/journal/journal_store.hpp"

#include <gtest/gtest.h>

#include "core/errors.hpp"
#include "core/testing/temp_database.hpp"

namespace quorbit::journal {
namespace {

class JournalStoreTest : public ::testing::Test, protected quorbit::testing::TempDatabase {
 protected:
  JournalStoreTest() {
    store = std::make_unique<JournalStore>(*db, clock);
    store->load(key);
  }
  // The store works on the fixture's database, so it is released before the base class that
  // provides it is destroyed.
  ~JournalStoreTest() override { store.reset(); }
  // Uses the same database and key as `store` but shares none of its memory.
  std::unique_ptr<JournalStore> reloaded() {
    auto other = std::make_unique<JournalStore>(*db, clock);
    other->load(key);
    return other;
  }
  std::unique_ptr<JournalStore> store;
};

TEST_F(JournalStoreTest, EmptyValuesWriteNothingForANewDay) {
  EntryValues blank;
  blank.gratitude = {" ", "", ""};
  EXPECT_FALSE(store->saveEntry("2026-03-10", blank));
  // An all-blank review is still a set optional, so this covers another path than the missing
  // review above.
  blank.review = Review{};
  EXPECT_FALSE(store->saveEntry("2026-03-10", blank)) << "a started review of blank texts is empty";
  EXPECT_TRUE(reloaded()->items().empty());
}

TEST_F(JournalStoreTest, SavesCleanedGratitudeAndKeepsCreatedAt) {
  EntryValues values;
  values.gratitude = {"", " Coffee ", "  "};
  values.mood = 4;
  const auto first = store->saveEntry("2026-03-10", values);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->gratitude, std::vector<std::string>{"Coffee"});

  // Without moving the clock both saves could carry the same time, and the updatedAt check would
  // prove nothing.
  clock.advance(5 * 60 * 1000);
  const auto cleared = store->saveEntry("2026-03-10", EntryValues{});
  ASSERT_TRUE(cleared) << "an existing entry is stored even when emptied";
  EXPECT_EQ(cleared->createdAt, first->createdAt);
  EXPECT_NE(cleared->updatedAt, first->updatedAt);
  const auto again = reloaded();
  ASSERT_NE(again->find("2026-03-10"), nullptr);
  // Default values replace the stored ones instead of being merged: the mood of 4 and "Coffee"
  // must be gone after reloading.
  EXPECT_EQ(again->find("2026-03-10")->mood, std::nullopt);
  EXPECT_TRUE(again->find("2026-03-10")->gratitude.empty());
}

TEST_F(JournalStoreTest, RefusesADayThatDoesNotExist) {
  EntryValues values;
  // With a text present, the refusal cannot be confused with the rule that skips blank days.
  values.text = "Hello";
  EXPECT_THROW(store->saveEntry("2026-02-30", values), UserError);
}

TEST_F(JournalStoreTest, DeleteAndRestoreGiveBackTheSameEntry) {
  EntryValues values;
  values.text = "Quiet day";
  store->saveEntry("2026-03-09", values);
  // The later day is saved last yet expected first, so the order must come from the sort and not
  // from insertion.
  store->saveEntry("2026-03-10", values);
  EXPECT_EQ(store->items().begin()->id, "2026-03-10") << "newest first";
  const JournalEntry removed = store->deleteEntry("2026-03-09");
  EXPECT_EQ(reloaded()->find("2026-03-09"), nullptr);
  store->restoreEntry(removed);
  EXPECT_EQ(reloaded()->get("2026-03-09").text, "Quiet day");
}

TEST_F(JournalStoreTest, AFailedWriteLeavesMemoryAsItWas) {
  EntryValues values;
  values.text = "Kept";
  store->saveEntry("2026-03-10", values);
  // The first save has already succeeded, so only the one with "Lost" meets the failure, and
  // memory must still hold "Kept".
  db->failNextWrites(1);
  values.text = "Lost";
  EXPECT_ANY_THROW(store->saveEntry("2026-03-10", values));
  EXPECT_EQ(store->get("2026-03-10").text, "Kept");
}

}  // namespace
}  // namespace quorbit::journal
