/*
 * Runs imports, clears and undos against the fixture's stores and compares their records before
 * and after. Each test starts with one record in store 0, two in store 1 and one in store 3. The
 * failure tests make one store throw partway, and expect both the exception and the starting
 * records.
 */
#include "exchange/backup/data_snapshot.hpp"

#include "exchange/backup/backup_fixture.hpp"

namespace quorbit::backup::testing {
namespace {

using Titles = std::vector<std::string>;

class DataSnapshotTest : public BackupTest {
 protected:
  DataSnapshotTest() {
    store(0).put(chore("l1", "Home"));
    store(1).put({chore("t1", "Water"), chore("t2", "Sweep")});
    store(3).put(chore("h1", "Walk"));
  }
  CollectionData fileData() {
    // The ids are new to their stores, so Merge adds them. Habits is present but empty, so Replace
    // must remove "Walk" although the file brings nothing in its place.
    return {{"lists", {choreRecord("l2", "Work")}}, {"tasks", {choreRecord("t3", "Call")}}, {"habits", {}}};
  }
};

TEST_F(DataSnapshotTest, MergeAddsAndUndoPutsEverythingBack) {
  const ImportPlan plan = planImport(currentData(collections), fileData(), ImportMode::merge);
  const Snapshot undo = applyImport(collections, settings, plan, std::nullopt);
  EXPECT_EQ(titles(1), (Titles{"Call", "Sweep", "Water"}));
  EXPECT_EQ(titles(3), Titles{"Walk"});
  restoreSnapshot(collections, settings, undo);
  EXPECT_EQ(titles(0), Titles{"Home"});
  // "Call" came with the import, so the undo has to empty the store and not merely write the old
  // records again.
  EXPECT_EQ(titles(1), (Titles{"Sweep", "Water"}));
}

TEST_F(DataSnapshotTest, ReplaceKeepsThisDevicesBackupBookkeeping) {
  settings.update({{"lastBackupAt", "2026-03-01T08:00:00.000Z"}, {"backupSnoozedUntil", "2026-03-12T08:00:00.000Z"}});
  Settings fromFile;
  fromFile.displayName = "Ada";
  // Differs from this device's own stamp, so the check below can tell which of the two was kept.
  fromFile.lastBackupAt = "2020-01-01T00:00:00.000Z";
  const ImportPlan plan = planImport(currentData(collections), fileData(), ImportMode::replace);
  const Snapshot undo = applyImport(collections, settings, plan, fromFile);
  EXPECT_EQ(titles(1), Titles{"Call"});
  EXPECT_TRUE(titles(3).empty());
  EXPECT_EQ(settings.settings().displayName, "Ada");
  EXPECT_EQ(settings.settings().lastBackupAt, "2026-03-01T08:00:00.000Z");
  EXPECT_EQ(settings.settings().backupSnoozedUntil, "2026-03-12T08:00:00.000Z");
  restoreSnapshot(collections, settings, undo);
  EXPECT_EQ(settings.settings().displayName, "");
  EXPECT_EQ(titles(3), Titles{"Walk"});
}

TEST_F(DataSnapshotTest, ReplaceWithoutSettingsLeavesThemAlone) {
  settings.update({{"displayName", "Grace"}});
  // The missing settings arrive as nullopt, so Replace swaps the records and passes over the
  // settings step.
  applyImport(collections, settings, planImport(currentData(collections), fileData(), ImportMode::replace),
              std::nullopt);
  EXPECT_EQ(settings.settings().displayName, "Grace");
}

TEST_F(DataSnapshotTest, FailingImportHalfWayRestoresTheSnapshot) {
  store(1).failImports = 1;  // lists are written first, then tasks fail
  // Replace empties the stores before the import fails, so the records expected below can only
  // come from the repair. It imports tasks through the same store, where this second attempt has
  // to succeed.
  const ImportPlan plan = planImport(currentData(collections), fileData(), ImportMode::replace);
  EXPECT_THROW(applyImport(collections, settings, plan, std::nullopt), UserError);
  EXPECT_EQ(titles(0), Titles{"Home"});
  EXPECT_EQ(titles(1), (Titles{"Sweep", "Water"}));
  EXPECT_EQ(titles(3), Titles{"Walk"});
  FlakyStore stored(*db, "lists");  // and on disk, not only in memory
  stored.load(key_);
  EXPECT_EQ(stored.items().size(), 1u);
}

TEST_F(DataSnapshotTest, ClearAllFailingInItsThirdStoreRestoresTheFirstTwo) {
  // Lists and tasks are already empty when this store refuses, and habits has not been reached.
  // The first two are refilled from the snapshot, while "Walk" was never removed.
  store(2).failClear = true;  // lists, tasks, categories, habits
  EXPECT_THROW(clearAllData(collections, settings.settings()), UserError);
  EXPECT_EQ(titles(0), Titles{"Home"});
  EXPECT_EQ(titles(1), (Titles{"Sweep", "Water"}));
  EXPECT_EQ(titles(3), Titles{"Walk"});
}

TEST_F(DataSnapshotTest, ClearAllThenUndoBringsBackExactlyTheRecords) {
  // Whole records are compared, so a changed stamp or text would show up where equal titles would
  // hide it.
  const Records before = currentData(collections).at("tasks");
  const Snapshot undo = clearAllData(collections, settings.settings());
  EXPECT_TRUE(titles(1).empty());
  restoreSnapshot(collections, settings, undo);
  EXPECT_EQ(currentData(collections).at("tasks"), before);
}

}  // namespace
}  // namespace quorbit::backup::testing
