/*
 * Runs checkDataVersion on an in-memory database, with small migration tables and target versions
 * passed in place of the defaults. The tests read the stored version afterwards, because that
 * number decides where the next load starts. The data key is null throughout, as none of these
 * migrations uses it.
 */
#include "core/session/data_version.hpp"

#include <gtest/gtest.h>

#include "core/errors.hpp"

namespace quorbit::session {
namespace {

class DataVersionTest : public ::testing::Test {
 protected:
  ManualClock clock_;
  std::unique_ptr<db::Database> db_ = db::Database::open(":memory:", clock_);
};

TEST_F(DataVersionTest, MissingVersionCountsAsOneAndNeedsNothing) {
  checkDataVersion(*db_, nullptr);
  // 1 is already the current version, so the loop does not run and no version is written.
  EXPECT_FALSE(db_->metaGet(kDataVersionMetaKey));
}

TEST_F(DataVersionTest, NewerDataIsRefusedAndLeftAlone) {
  // One above the current version, 1.
  db_->metaPut(kDataVersionMetaKey, 2);
  try {
    checkDataVersion(*db_, nullptr);
    FAIL() << "accepted newer data";
  } catch (const UserError& e) {
    EXPECT_STREQ(e.what(), "This data was saved by a newer version of Quorbit. Please update the app.");
  }
  EXPECT_EQ(db_->metaGet(kDataVersionMetaKey), nlohmann::json(2));
}

TEST_F(DataVersionTest, OlderDataRunsEachMissingMigrationInOrderAndStoresEachStep) {
  std::vector<std::string> ran;
  // Each migration notes the version stored when it starts, which shows that the step before it
  // was saved first.
  MigrationTable table{
      {2, [&](db::Database& db,
              const crypto::DataKeyPtr&) { ran.push_back("to 2 from " + db.metaGet(kDataVersionMetaKey)->dump()); }},
      // No migration for 3: the version still moves on.
      {4, [&](db::Database& db,
              const crypto::DataKeyPtr&) { ran.push_back("to 4 from " + db.metaGet(kDataVersionMetaKey)->dump()); }},
  };
  db_->metaPut(kDataVersionMetaKey, 1);
  checkDataVersion(*db_, nullptr, table, 4);
  EXPECT_EQ(ran, (std::vector<std::string>{"to 2 from 1", "to 4 from 3"}));
  EXPECT_EQ(db_->metaGet(kDataVersionMetaKey), nlohmann::json(4));

  ran.clear();
  // Stored and current are both 4 now, so a second run must call nothing.
  checkDataVersion(*db_, nullptr, table, 4);
  EXPECT_TRUE(ran.empty());
}

TEST_F(DataVersionTest, AFailedMigrationKeepsTheVersionItReached) {
  MigrationTable table{
      {2, [](db::Database&, const crypto::DataKeyPtr&) {}},
      {3, [](db::Database&, const crypto::DataKeyPtr&) { throw UserError("Could not upgrade your data."); }},
  };
  EXPECT_THROW(checkDataVersion(*db_, nullptr, table, 3), UserError);
  // Step 2 was saved before step 3 threw, so the next load would try only step 3 again.
  EXPECT_EQ(db_->metaGet(kDataVersionMetaKey), nlohmann::json(2));
}

}  // namespace
}  // namespace quorbit::session
