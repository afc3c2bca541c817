/*
 * Runs SettingsStore against a real database file to check what is shown, what is written and in
 * which order. Listeners record each record shown, forced write failures exercise the way back,
 * and reloaded() reads the file through a fresh store to prove what was saved. Because reloaded()
 * reopens the database, tests call it after they have finished with the store they built earlier.
 */
#include "core/settings/settings_store.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>

#include "core/testing/temp_database.hpp"

namespace quorbit {
namespace {

using nlohmann::json;

// db, folder and reopen() come from TempDatabase, which lets a test close the file, damage it and
// open it again.
class SettingsStoreTest : public ::testing::Test, protected testing::TempDatabase {
 protected:
  SettingsStoreTest() : TempDatabase(1796463000000) {}
  // What a fresh start of the application would load from the same file.
  Settings reloaded() {
    reopen();
    SettingsStore fresh(*db);
    return fresh.load();
  }
  // Writes a raw meta text, as a damaged or foreign file might hold, while
  // the application has the file closed (the browser build's connection
  // holds it exclusively).
  void writeRawMeta(const char* value) {
    // Leaves db empty, so a test must call reloaded() before it uses the database again.
    db.reset();
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open((folder / db::kDatabaseFileName).c_str(), &raw), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    // The text is bound as it is, without passing through toJson, so it need not be valid JSON.
    sqlite3_prepare_v2(raw, "INSERT OR REPLACE INTO meta (key, value) VALUES ('settings', ?)", -1, &st, nullptr);
    sqlite3_bind_text(st, 1, value, -1, SQLITE_TRANSIENT);
    EXPECT_EQ(sqlite3_step(st), SQLITE_DONE);
    sqlite3_finalize(st);
    sqlite3_close(raw);
  }
};

TEST_F(SettingsStoreTest, DefaultsUntilLoadedThenTheNormalisedStoredValue) {
  // Two values are invalid and one is valid, so the loaded record should differ from the defaults
  // by its name alone.
  db->metaPut("settings", {{"theme", "blue"}, {"autoLockMinutes", 300}, {"displayName", "Anna"}});
  SettingsStore store(*db);
  EXPECT_FALSE(store.loaded());
  EXPECT_EQ(store.settings(), Settings{});
  store.load();
  EXPECT_TRUE(store.loaded());
  Settings expected;
  expected.displayName = "Anna";
  EXPECT_EQ(store.settings(), expected);
}

TEST_F(SettingsStoreTest, AbsentOrDamagedValuesLoadAsDefaults) {
  SettingsStore store(*db);
  EXPECT_EQ(store.load(), Settings{});
  EXPECT_TRUE(store.loaded());
  EXPECT_EQ(db->metaGet("settings"), std::nullopt);  // loading writes nothing

  // The first text lacks its closing brace and cannot be parsed; the others parse but are not
  // objects.
  for (const char* damaged : {"{\"theme\": \"dark\"", "[1,2,3]", "\"settings\"", "null"}) {
    writeRawMeta(damaged);
    EXPECT_EQ(reloaded(), Settings{}) << damaged;
  }
}

TEST_F(SettingsStoreTest, UpdateShowsAtOnceAndSurvivesARestart) {
  SettingsStore store(*db);
  store.load();
  std::vector<Settings> seen;
  // The check inside the listener holds only for the first update on an empty database; after a
  // second one a stored value would exist.
  store.onChange([&](const Settings& s) {
    seen.push_back(s);
    EXPECT_EQ(db->metaGet("settings"), std::nullopt);  // shown before the write
  });
  store.update({{"timeFormat", "12h"}, {"autoLockMinutes", 500}, {"bogus", 1}, {"navOrder", {"finance"}}});
  // A successful write does not show the record again, so one update means one call.
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(store.settings().timeFormat, TimeFormat::h12);
  EXPECT_EQ(store.settings().autoLockMinutes, 15);
  EXPECT_EQ(store.settings().navOrder.front(), "finance");
  EXPECT_FALSE(db->metaGet("settings")->contains("bogus"));
  EXPECT_EQ(reloaded(), seen.back());
}

TEST_F(SettingsStoreTest, AFailedWritePutsThePreviousRecordBack) {
  SettingsStore store(*db);
  store.load();
  store.update({{"displayName", "Anna"}});
  const Settings before = store.settings();
  std::vector<std::string> names;
  // Added after the first update, so the list starts with the failing one.
  store.onChange([&](const Settings& s) { names.push_back(s.displayName); });

  db->failNextWrites(1, "The disk is full.");
  EXPECT_THROW(store.update({{"displayName", "Bea"}}), std::runtime_error);
  EXPECT_EQ(store.settings(), before);
  // "Bea" is shown before the write, and "Anna" when the failure puts the old record back.
  EXPECT_EQ(names, (std::vector<std::string>{"Bea", "Anna"}));
  EXPECT_EQ(reloaded().displayName, "Anna");
}

TEST_F(SettingsStoreTest, ResetWritesDefaultsAndUndoBringsTheRecordBack) {
  SettingsStore store(*db);
  store.load();
  store.update({{"theme", "dark"}, {"dashboard", {{"hidden", {"vault"}}}}});
  const Settings before = store.settings();

  // reset writes first and shows afterwards, the reverse of update, so a failure leaves nothing to
  // put back.
  db->failNextWrites(1);
  EXPECT_THROW(store.reset(), std::runtime_error);
  EXPECT_EQ(store.settings(), before);  // nothing shown when the write failed

  const Settings previous = store.reset();
  EXPECT_EQ(previous, before);
  // Equal to plain defaults because this test never set the two backup fields that a reset keeps.
  EXPECT_EQ(store.settings(), Settings{});
  EXPECT_EQ(reloaded(), Settings{});

  // A store keeps the database pointer it was built with, so work after the reopening goes through
  // a new store.
  SettingsStore again(*db);
  again.load();
  // The replaced record goes back in as an update, so its theme and hidden section override the
  // defaults just written.
  again.update(toJson(previous));  // undo
  EXPECT_EQ(again.settings(), before);
  EXPECT_EQ(reloaded().dashboard.hidden, std::vector<std::string>{"vault"});
}

TEST_F(SettingsStoreTest, ResetKeepsThisDevicesBackupBookkeeping) {
  SettingsStore store(*db);
  store.load();
  store.update({{"displayName", "Anna"},
                {"lastBackupAt", "2026-03-01T08:00:00.000Z"},
                {"backupSnoozedUntil", "2026-03-12T08:00:00.000Z"}});
  store.reset();
  // The name is cleared while both backup fields survive, and reading through reloaded() shows
  // that the file holds them too.
  EXPECT_EQ(reloaded().displayName, "");
  EXPECT_EQ(reloaded().lastBackupAt, "2026-03-01T08:00:00.000Z");
  EXPECT_EQ(reloaded().backupSnoozedUntil, "2026-03-12T08:00:00.000Z");
}

}  // namespace
}  // namespace quorbit
