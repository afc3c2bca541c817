/*
 * Runs the store against a temporary database and a clock that the tests move by hand. The fixture
 * loads one store for the edits, and a second store opened on the same database shows what was
 * really written rather than what is merely in memory. The tests cover the edits together with
 * their undo, a failed write, and the link from a reading goal to a wider goal.
 */
#include "planning/media/media_store.hpp"

#include <gtest/gtest.h>

#include "core/errors.hpp"
#include "core/testing/temp_database.hpp"
#include "planning/media/media_reading.hpp"

namespace quorbit::media {
namespace {

class MediaStoreTest : public ::testing::Test, protected quorbit::testing::TempDatabase {
 protected:
  // The base class is built first, so `db`, `clock` and `key` are ready when the store is made and
  // loaded here.
  MediaStoreTest() : TempDatabase(quorbit::testing::at("2026-03-03T09:00:00.000Z")) {
    store = std::make_unique<MediaStore>(*db, clock);
    store->load(key);
  }
  ~MediaStoreTest() override { store.reset(); }
  MediaItem add(std::string title, std::string kind = "book") {
    ItemInput input;
    input.title = std::move(title);
    input.kind = std::move(kind);
    return store->createItem(std::move(input));
  }
  // The caller must keep the returned store for as long as it uses references into it, as the
  // highlights test does with `other`.
  std::unique_ptr<MediaStore> reloaded() {
    auto other = std::make_unique<MediaStore>(*db, clock);
    other->load(key);
    return other;
  }
  std::unique_ptr<MediaStore> store;
};

TEST_F(MediaStoreTest, CreateTrimsAndNormalisesAndRefusesBlankTitles) {
  ItemInput input;
  input.title = "  Dune ";
  input.creator = " Frank Herbert ";
  // The first two tags are the same once the hash and the case are set aside, so the first
  // spelling stays and two tags remain.
  input.tags = {"#Sci-Fi", "sci-fi", "Classic"};
  const MediaItem dune = store->createItem(input);
  EXPECT_EQ(dune.title, "Dune");
  EXPECT_EQ(dune.creator, "Frank Herbert");
  EXPECT_EQ(dune.tags, (std::vector<std::string>{"Sci-Fi", "Classic"}));
  EXPECT_EQ(reloaded()->getItem(dune.id).title, "Dune");
  input.title = "  ";
  EXPECT_THROW(store->createItem(input), UserError);
  EXPECT_THROW(store->updateItem("gone", {{"title", "x"}}), UserError);
}

// Follows one book from wanted to reading to done, then back by undo. Undo must remove the finish
// that "done" had set, not just change the status. Moving a done book to "want" clears its dates,
// so it leaves the year's count.
TEST_F(MediaStoreTest, StatusChangesMoveTheDatesAndUndoPutsThemBack) {
  const MediaItem dune = add("Dune");
  store->setStatus(dune.id, "inProgress", "2026-03-03");
  const StatusBefore before = store->setStatus(dune.id, "done", "2026-03-10");
  EXPECT_EQ(before.status, "inProgress");
  const MediaItem& done = store->getItem(dune.id);
  EXPECT_EQ(done.startedOn, "2026-03-03");
  EXPECT_EQ(done.finishedOn, "2026-03-10");
  EXPECT_EQ(durationText(done), "in 8 days");
  EXPECT_EQ(booksFinished(store->itemList(), 2026), 1);

  store->restoreStatus(dune.id, before);
  EXPECT_EQ(store->getItem(dune.id).status, "inProgress");
  EXPECT_EQ(store->getItem(dune.id).finishedOn, std::nullopt);
  store->setStatus(dune.id, "done", "2026-03-10");
  store->setStatus(dune.id, "want", "2026-03-11");
  EXPECT_EQ(booksFinished(store->itemList(), 2026), 0);
}

TEST_F(MediaStoreTest, HighlightsKeepTheirIdsAndComeBackInOrder) {
  const MediaItem dune = add("Dune");
  EXPECT_TRUE(store->saveHighlight(dune.id, "", "Fear is the mind-killer.", "p. 8"));
  // Gives the second highlight a later creation time, so the order after a restore is settled by
  // time.
  clock.advance(1000);
  store->saveHighlight(dune.id, "", "The spice must flow.", "");
  const Highlight first = store->getItem(dune.id).highlights[0];
  EXPECT_FALSE(store->saveHighlight(dune.id, first.id, "Fear is the mind-killer!", "p. 8"));
  EXPECT_EQ(store->getItem(dune.id).highlights[0].createdAt, first.createdAt);
  const auto removed = store->removeHighlight(dune.id, first.id);
  ASSERT_TRUE(removed);
  store->restoreHighlight(dune.id, *removed);
  // The repeat is deliberate: a highlight that is already there must not be added twice, hence the
  // size of 2 below.
  store->restoreHighlight(dune.id, *removed);
  const auto other = reloaded();
  const auto& back = other->getItem(dune.id).highlights;
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(back[0].id, first.id);
}

TEST_F(MediaStoreTest, AFailedWriteLeavesTheItemAsItWas) {
  const MediaItem dune = add("Dune");
  // Set after `add`, so that the write which fails is the one for the status change. The status
  // and the start date must then both be back to their earlier values in memory.
  db->failNextWrites(1);
  EXPECT_ANY_THROW(store->setStatus(dune.id, "inProgress", "2026-03-03"));
  EXPECT_EQ(store->getItem(dune.id).status, "want");
  EXPECT_EQ(store->getItem(dune.id).startedOn, std::nullopt);
}

TEST_F(MediaStoreTest, ReadingGoalsArePerYearAndFeedTheLinkedGoal) {
  const ReadingGoal set = store->setReadingGoal(2026, 24, std::string("goal-1"));
  clock.advance(1000);
  // Setting the same year again must replace the target but keep the creation time, which the
  // moved clock would otherwise change.
  const ReadingGoal again = store->setReadingGoal(2026, 12, std::string("goal-1"));
  EXPECT_EQ(again.createdAt, set.createdAt);
  EXPECT_EQ(again.target, 12);
  const MediaItem dune = add("Dune");
  store->setStatus(dune.id, "done", "2026-03-10");
  add("Arrival", "film");

  const auto linked = readingGoalOf(*store, "goal-1");
  ASSERT_TRUE(linked);
  // The count of 1 is Dune, finished in 2026. Arrival is a film and is not finished, so it adds
  // nothing.
  EXPECT_EQ((std::vector<int>{linked->year, linked->target, linked->done}), (std::vector<int>{2026, 12, 1}));
  EXPECT_FALSE(readingGoalOf(*store, "other"));

  const ReadingGoal removed = store->removeReadingGoal(2026);
  EXPECT_FALSE(store->findReadingGoal(2026));
  store->restoreReadingGoal(removed);
  EXPECT_EQ(reloaded()->findReadingGoal(2026)->target, 12);
  EXPECT_THROW(store->removeReadingGoal(2020), UserError);
}

// `setReadingGoal` builds ids from a number, so an id like this has to be made by hand. The schema
// must refuse it because goals are looked up by their year as text.
TEST_F(MediaStoreTest, AReadingGoalWhoseIdIsNoYearIsUnreadable) {
  ReadingGoal odd;
  odd.id = "next-year";
  odd.createdAt = odd.updatedAt = "2026-03-03T09:00:00.000Z";
  EXPECT_THROW(readingGoalSchema().validate(odd), UserError);
}

}  // namespace
}  // namespace quorbit::media
