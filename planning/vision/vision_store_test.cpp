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
  ~VisionStoreTest() override { store.reset(); }
  std::unique_ptr<VisionStore> fresh() {
    auto other = std::make_unique<VisionStore>(*db, clock);
    other->load(key);
    return other;
  }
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
  EXPECT_EQ(db->countChanges(), 0);
  EXPECT_TRUE(seededFlag());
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
  EXPECT_FALSE(other->seedDefaultAreas());
  EXPECT_EQ(other->areas().size(), 1u);
  EXPECT_TRUE(seededFlag());
}

TEST_F(VisionStoreTest, AFailedSeedingIsTriedAgainNextTime) {
  db->failNextWrites(1);
  EXPECT_THROW(store->seedDefaultAreas(), std::exception);
  EXPECT_TRUE(store->areas().empty());
  EXPECT_FALSE(seededFlag());
  EXPECT_TRUE(fresh()->seedDefaultAreas());
  EXPECT_EQ(fresh()->areas().size(), 8u);
}
