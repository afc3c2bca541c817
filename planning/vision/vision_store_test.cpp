/*
 * Runs the vision store against a temporary database and checks what it holds in memory, what
 * reaches the database and what it refuses. The first fixture supplies a loaded store; the second
 * adds a goals store on the same database and clock, for dreams that become goals. Tests call
 * fresh() to load another store from that database, which separates what was really written from
 * what the first store merely remembers. Write errors are simulated by calling failNextWrites just
 * before the call under test.
 */
#include "planning/vision/vision_store.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "core/testing/temp_database.hpp"

using namespace quorbit;
using namespace quorbit::vision;

namespace {

class VisionStoreTest : public ::testing::Test, protected quorbit::testing::TempDatabase {
 protected:
  VisionStoreTest() { store = fresh(); }
  // The store goes first, while the database it was built on still exists.
  ~VisionStoreTest() override { store.reset(); }
  std::unique_ptr<VisionStore> fresh() {
    auto other = std::make_unique<VisionStore>(*db, clock);
    other->load(key);
    return other;
  }
  // A missing key, a value of another type and a stored false all count as not seeded. The type is
  // checked before get<bool>(), which throws on a value that is not a boolean.
  bool seededFlag() {
    const auto value = db->metaGet(kAreasSeededKey);
    return value && value->is_boolean() && value->get<bool>();
  }
  std::unique_ptr<VisionStore> store;
};

}  // namespace

TEST_F(VisionStoreTest, ANewDatabaseGetsTheEightAreasWithNothingToPush) {
  EXPECT_TRUE(store->seedDefaultAreas());
  ASSERT_EQ(store->areas().size(), 8u);
  EXPECT_EQ(store->areas()[5].id, "area-fun-adventure");
  EXPECT_EQ(store->areas()[4].id, "area-personal-growth");
  EXPECT_EQ(store->areas()[0].icon, "💪");
  // Default areas are stored without being queued as changes, so a new device does not push its
  // own copies.
  EXPECT_EQ(db->countChanges(), 0);
  EXPECT_TRUE(seededFlag());
  // A newly loaded store must see that the seeding is done; a second run could otherwise add to
  // the eight areas or replace them.
  EXPECT_FALSE(fresh()->seedDefaultAreas());
  EXPECT_EQ(fresh()->areas().size(), 8u);
}

TEST_F(VisionStoreTest, ExistingAreasAreKeptAndMarkTheSeedingDone) {
  LifeArea own;
  own.id = "mine";
  own.name = "Music";
  own.createdAt = own.updatedAt = "2026-03-10T12:00:00.000Z";
  // A record written as sync or a restore brings it.
  store->importJson("lifeAreas", nlohmann::json::array({lifeAreaSchema().toJson(own)}));
  auto other = fresh();
  // Nothing is seeded beside the imported area, yet the flag is still set, so later starts do not
  // seed either.
  EXPECT_FALSE(other->seedDefaultAreas());
  EXPECT_EQ(other->areas().size(), 1u);
  EXPECT_TRUE(seededFlag());
}

TEST_F(VisionStoreTest, AFailedSeedingIsTriedAgainNextTime) {
  // One failing write is enough: afterwards neither the areas in memory nor the flag may show a
  // half-done seeding, or the retry below would be skipped.
  db->failNextWrites(1);
  EXPECT_THROW(store->seedDefaultAreas(), std::exception);
  EXPECT_TRUE(store->areas().empty());
  EXPECT_FALSE(seededFlag());
  EXPECT_TRUE(fresh()->seedDefaultAreas());
  EXPECT_EQ(fresh()->areas().size(), 8u);
}

namespace {

class VisionOperationsTest : public VisionStoreTest {
 protected:
  // The base fixture is built first, so the database and clock already exist when goalsStore is
  // made and loaded.
  VisionOperationsTest() { goalsStore.load(key); }
  // Passing no id makes saveDream create a dream. The title argument replaces a title already in
  // the fields.
  Dream addDream(const std::string& title, nlohmann::json fields = nlohmann::json::object()) {
    fields["title"] = title;
    return store->saveDream(std::nullopt, fields);
  }
  goals::GoalsStore goalsStore{*db, clock};
};

}  // namespace

TEST_F(VisionOperationsTest, ANewDreamIsListedBeforeAllOthers) {
  addDream("Walk the Camino");
  addDream("See the aurora");
  const Dream third = addDream("Learn to sail");
  // New dreams take lower numbers than the older ones, so the third has -3 and comes first in the
  // list.
  EXPECT_EQ(third.order, -3);
  EXPECT_EQ(store->dreams()[0].title, "Learn to sail");
  EXPECT_THROW(store->saveDream("missing", {{"title", "x"}}), UserError);
}

TEST_F(VisionOperationsTest, TurningADreamIntoAGoal) {
  const Dream dreaming =
      addDream("Walk the Camino", {{"targetYear", 2028}, {"why", "Time to think"}, {"areaId", "area-health"}});
  const goals::Goal goal = store->turnIntoGoal(dreaming.id, goalsStore);
  EXPECT_EQ(goal.title, "Walk the Camino");
  EXPECT_EQ(goal.description, "Time to think");
  // A target year becomes the last day of that year, so 2028 gives 2028-12-31 with a custom
  // timeframe. Without a year there is no deadline and the timeframe is none.
  EXPECT_EQ(goal.deadline, "2028-12-31");
  EXPECT_EQ(goal.timeframe, "custom");
  EXPECT_EQ(goal.health, "notStarted");
  EXPECT_EQ(goal.dreamId, dreaming.id);
  EXPECT_EQ(goal.areaId, "area-health");
  EXPECT_EQ(store->getDream(dreaming.id).status, "planning");

  const Dream underway = addDream("Run a marathon", {{"status", "inProgress"}, {"description", "42 km"}});
  const goals::Goal second = store->turnIntoGoal(underway.id, goalsStore);
  EXPECT_EQ(second.deadline, std::nullopt);
  EXPECT_EQ(second.timeframe, "none");
  EXPECT_EQ(second.description, "42 km");
  // One goal already exists, so the second takes the colour at index 1.
  EXPECT_EQ(second.color, goals::kColors[1]);
  // Only the dream that was still dreaming moved on to planning; one in progress keeps its status.
  EXPECT_EQ(store->getDream(underway.id).status, "inProgress");
}

TEST_F(VisionOperationsTest, AchievingAndLettingGo) {
  const Dream dream = addDream("See the aurora");
  store->letGo(dream.id, "  too cold ", "2026-03-01");
  EXPECT_EQ(store->getDream(dream.id).letGoReason, "too cold");
  // Achieving a dream that was let go clears the reason and the day of letting go.
  const Dream achieved = store->achieveDream(dream.id, "2026-04-02", " Worth it ", {});
  EXPECT_EQ(achieved.status, "achieved");
  EXPECT_EQ(achieved.reflection, "Worth it");
  EXPECT_EQ(achieved.letGoReason, "");
  EXPECT_EQ(achieved.letGoOn, std::nullopt);
  EXPECT_THROW(store->achieveDream(dream.id, "", "", {}), UserError);
}

TEST_F(VisionOperationsTest, RatingsMergeIntoTheMonthAndThemesVanishWhenBlank) {
  store->rate("2026-05", "area-health", 7, " slept well ");
  store->rate("2026-05", "area-career", 4, "");
  // Both ratings went into one record for May: the second call added its area and left the first
  // one's score and note in place.
  const WheelRating* may = store->findRating("2026-05");
  ASSERT_NE(may, nullptr);
  EXPECT_EQ(may->scores["area-health"]["note"], "slept well");
  EXPECT_EQ(may->scores["area-career"]["score"], 4);
  EXPECT_THROW(store->rate("2026-05", "area-health", 11, ""), UserError);

  EXPECT_TRUE(store->setTheme("2026", " Year of courage "));
  EXPECT_EQ(store->findTheme("2026")->theme, "Year of courage");
  EXPECT_FALSE(store->setTheme("2026", "  "));
  EXPECT_EQ(store->findTheme("2026"), nullptr);
}

TEST_F(VisionOperationsTest, LettersStaySealedUntilTheirDay) {
  // Returns the error text, or "accepted" when the letter was created, so each check below pins
  // the exact message for one bad field.
  const auto refused = [&](LetterInput input) {
    try {
      store->createLetter(std::move(input), "2026-06-01");
    } catch (const UserError& error) {
      return std::string(error.what());
    }
    return std::string("accepted");
  };
  EXPECT_EQ(refused({"Dear me", "Hello", "2026-06-01", std::nullopt}), "Pick a day after today.");
  EXPECT_EQ(refused({"Dear me", "  ", "2027-06-01", std::nullopt}), "Write something first.");
  EXPECT_EQ(refused({"Dear me", "Hello", "", std::nullopt}), "Pick the day it may be opened.");
  // The day after today is the earliest that is accepted; the same day was refused above.
  const FutureLetter letter = store->createLetter({"Dear me", "Hello", "2026-06-02", std::nullopt}, "2026-06-01");
  EXPECT_THROW(store->openLetter(letter.id, "2026-06-01"), UserError);
  const FutureLetter opened = store->openLetter(letter.id, "2026-06-02");
  ASSERT_TRUE(opened.openedAt.has_value());
  // The clock moves on a minute so that a second opening which stamped the letter again would show
  // a different time.
  clock.advance(60'000);
  EXPECT_EQ(store->openLetter(letter.id, "2026-06-03").openedAt, opened.openedAt);
}

TEST_F(VisionOperationsTest, AFailedWriteLeavesTheDreamAsItWas) {
  const Dream dream = addDream("Walk the Camino");
  db->failNextWrites(1);
  EXPECT_THROW(store->letGo(dream.id, "", "2026-03-01"), std::exception);
  // The store in memory and the one read back from the database must agree: the failed write
  // changed neither.
  EXPECT_EQ(store->getDream(dream.id).status, "dreaming");
  EXPECT_EQ(fresh()->getDream(dream.id).status, "dreaming");
}
