/*
 * Runs the database against real files in temporary folders and checks what each write leaves
 * behind: the rows, the change entries and the notices sent to listeners. Tests built on the
 * fixture share its key, manual clock and notice list, so times and notifications can be compared
 * exactly. The upgrade, permission and damage tests open their files themselves, some of them
 * prepared through plain SQLite calls. Setup writes also produce notices and change entries, so a
 * test that needs a clean count empties them before the step it measures.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "core/crypto/envelope.hpp"
#include "core/crypto/key_vault.hpp"
#include "core/db/database.hpp"
#include "core/errors.hpp"
#include "core/testing/damaged_file.hpp"
#include "core/testing/temp_database.hpp"

using namespace quorbit;
using namespace quorbit::db;

namespace {

// The id is repeated inside the JSON text. The default title "t" is what the failed-write test
// reads back to show that an old record was not replaced.
RecordText rec(const std::string& id, const std::string& title = "t") {
  return {id, nlohmann::json{{"id", id}, {"title", title}}.dump()};
}

// Test bodies reach the key, clock, folder and open database by name through the protected base.
// The listener captures this fixture and appends to notices, which therefore holds one list of
// tables per notification, in the order they came.
class DatabaseTest : public ::testing::Test, protected quorbit::testing::TempDatabase {
 protected:
  DatabaseTest() : TempDatabase(1'700'000'000'000, "quorbit-db") {
    unregister = db->addChangeListener([this](const std::vector<std::string>& tables) { notices.push_back(tables); });
  }
  // Seals with the fixture's key; a test that wants a row under another key has to call db->put
  // itself.
  void put(const std::string& table, std::vector<RecordText> records) { db->put(*key, table, records); }
  void del(const std::string& table, std::vector<std::string> ids) { db->remove(table, ids); }

  std::vector<std::vector<std::string>> notices;
  std::function<void()> unregister;
};

}  // namespace

TEST_F(DatabaseTest, NewFileHasEveryTableAtVersion16) {
  EXPECT_EQ(db->schemaVersion(), 16);
  EXPECT_TRUE(std::filesystem::exists(folder / "quorapp.sqlite"));
  for (auto table : kSyncedTables) EXPECT_EQ(db->countRows(table), 0) << table;
  EXPECT_EQ(db->countChanges(), 0);
  EXPECT_EQ(db->metaGet("settings"), std::nullopt);
}

// Builds a file by hand with the tables that the first four rows of tablesByVersion() name, then
// lets Database::open add the rest.
TEST(DatabaseUpgrade, Version4FileKeepsItsRowsAndGainsTheLaterTables) {
  const quorbit::testing::TempFolder temp("quorbit-db");
  const auto& folder = temp.folder;
  const auto file = folder / "quorapp.sqlite";
  {
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &raw), SQLITE_OK);
    // Meta values are kept as JSON text: the string '1' stored here is read back as the number 1
    // below.
    const char* sql =
        "CREATE TABLE meta (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL);"
        "INSERT INTO meta VALUES ('dataVersion', '1');";
    ASSERT_EQ(sqlite3_exec(raw, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    for (const char* t :
         {"lists", "tasks", "bills", "payments", "categories", "habits", "journal", "goals", "notes", "noteFolders"}) {
      const std::string ddl = std::string("CREATE TABLE \"") + t +
                              "\" (id TEXT PRIMARY KEY NOT NULL, iv BLOB NOT NULL, data BLOB NOT NULL);";
      ASSERT_EQ(sqlite3_exec(raw, ddl.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    }
    // These blobs are plain filler bytes, not sealed records, so the checks below compare ids and
    // stored bytes and never ask for decrypted text. Setting user_version to 4 is what marks the
    // file as an old one.
    ASSERT_EQ(sqlite3_exec(raw,
                           "INSERT INTO tasks VALUES ('t1', x'00', x'01'), ('t2', x'02', x'03');"
                           "INSERT INTO bills VALUES ('b1', x'04', x'05');"
                           "INSERT INTO journal VALUES ('2024-01-31', x'06', x'07');"
                           "PRAGMA user_version=4;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(raw);
  }
  ManualClock clock;
  auto db = Database::open(file, clock);
  EXPECT_EQ(db->schemaVersion(), 16);
  EXPECT_EQ(db->listIds("tasks"), (std::vector<std::string>{"t1", "t2"}));
  EXPECT_EQ(db->readRows("bills").at(0).data, (crypto::Bytes{0x05}));
  EXPECT_EQ(db->listIds("journal"), (std::vector<std::string>{"2024-01-31"}));
  EXPECT_EQ(db->metaGet("dataVersion"), nlohmann::json(1));
  // The four old rows must not turn into change entries merely because the file was upgraded.
  EXPECT_EQ(db->countChanges(), 0);
  // Counting serves as the probe for the tables of versions 5 to 16: a query on a table that was
  // not created would fail.
  for (auto table : kSyncedTables) EXPECT_NO_THROW(db->countRows(table)) << table;
}

TEST(DatabaseUpgrade, FileFromANewerVersionIsRefusedUntouched) {
  const quorbit::testing::TempFolder temp("quorbit-db");
  const auto& folder = temp.folder;
  ManualClock clock;
  // The returned pointer is a temporary that ends with this statement, so the database is not held
  // open here while the raw connection edits the version.
  Database::openInFolder(folder, clock)->metaPut("k", 1);
  {
    sqlite3* raw = nullptr;
    sqlite3_open((folder / "quorapp.sqlite").c_str(), &raw);
    // 17 is one above kSchemaVersion. When the schema version grows this number must grow too, or
    // the file no longer counts as newer.
    sqlite3_exec(raw, "PRAGMA user_version=17", nullptr, nullptr, nullptr);
    sqlite3_close(raw);
  }
  EXPECT_THROW(Database::openInFolder(folder, clock), UserError);
}

TEST_F(DatabaseTest, WriteSequencesLeaveRowsAndOneEntryPerRecord) {
  // State after a case: the ids left in the table, and the flag and time of the single change
  // entry, which follow the last write. A put at t0 and a delete 7 ms later give deleted = true
  // and at = t0 + 7. Deleting an absent row leaves an entry as well.
  struct Expect {
    std::vector<std::string> rows;
    bool deleted;
    std::int64_t at;
  };
  struct Case {
    const char* name;
    std::function<void()> ops;
    Expect tasks1;
  };
  const std::int64_t t0 = clock.nowMs();
  const std::vector<Case> cases = {
      {"put twice",
       [&] {
         put("tasks", {rec("1")});
         clock.advance(5);
         put("tasks", {rec("1", "again")});
       },
       {{"1"}, false, t0 + 5}},
      {"delete absent", [&] { del("tasks", {"1"}); }, {{}, true, t0}},
      {"put then delete",
       [&] {
         put("tasks", {rec("1")});
         clock.advance(7);
         del("tasks", {"1"});
       },
       {{}, true, t0 + 7}},
      {"delete then put",
       [&] {
         del("tasks", {"1"});
         clock.advance(3);
         put("tasks", {rec("1")});
       },
       {{"1"}, false, t0 + 3}},
  };
  for (const auto& c : cases) {
    // The order matters: clear() itself writes a deletion entry for each row it removes, so the
    // entries are wiped after it. The clock goes back to t0 because the previous case may have
    // advanced it.
    db->clear(std::vector<std::string_view>{"tasks"});
    db->transaction([](Transaction& tx) { tx.clearChanges(); });
    clock.set(t0);
    c.ops();
    EXPECT_EQ(db->listIds("tasks"), c.tasks1.rows) << c.name;
    ASSERT_EQ(db->countChanges(), 1) << c.name;
    // Change entries are keyed as table, colon, id.
    const auto entry = db->getChange("tasks:1");
    ASSERT_TRUE(entry) << c.name;
    EXPECT_EQ(entry->table, "tasks");
    EXPECT_EQ(entry->id, "1");
    EXPECT_EQ(entry->deleted, c.tasks1.deleted) << c.name;
    EXPECT_EQ(entry->at, c.tasks1.at) << c.name;
  }
}

TEST_F(DatabaseTest, ReadAllOpensRowsAndListsTheUnreadableWithoutTouchingThem) {
  put("notes", {rec("a", "first"), rec("b", "second")});
  auto otherKey = crypto::createDataKey("pw", 1000).key;
  db->put(*otherKey, "notes", std::vector<RecordText>{rec("foreign")});
  // A row copied under another id no longer opens: the address is bound.
  auto rowA = db->readRows("notes");
  auto copied = *std::find_if(rowA.begin(), rowA.end(), [](auto& r) { return r.id == "a"; });
  copied.id = "copy";
  // putRows stores a row that is already sealed as it stands, which lets the test place a's bytes
  // under the id "copy".
  db->transaction([&](Transaction& tx) { tx.putRows("notes", std::vector<StoredRow>{copied}); });

  // The second pass shows that the first one did not delete what it could not open: the count
  // stays at 4, made up of a, b, foreign and copy.
  for (int load = 0; load < 2; ++load) {
    auto result = db->readAll(*key, "notes");
    std::vector<std::string> ids;
    for (auto& r : result.records) ids.push_back(r.id);
    // Both lists are sorted first, so the test does not depend on the order in which readAll
    // returns rows.
    std::sort(ids.begin(), ids.end());
    std::sort(result.unreadable.begin(), result.unreadable.end());
    EXPECT_EQ(ids, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(result.unreadable, (std::vector<std::string>{"copy", "foreign"}));
    EXPECT_EQ(db->countRows("notes"), 4);
  }
  auto [values, unreadable] = db->readAllJson(*key, "notes");
  EXPECT_EQ(values.size(), 2u);
}

TEST_F(DatabaseTest, ReadAllJsonCountsNonJsonAsUnreadable) {
  // Sealed with the right key and the right address, so the envelope opens and only the JSON
  // parsing can fail.
  auto envelope = crypto::sealText(*key, "{broken", "goals:g");
  db->transaction([&](Transaction& tx) {
    tx.putRows("goals", std::vector<StoredRow>{{"g", envelope.iv, envelope.data}});
  });
  auto [values, unreadable] = db->readAllJson(*key, "goals");
  EXPECT_TRUE(values.empty());
  EXPECT_EQ(unreadable, (std::vector<std::string>{"g"}));
}

TEST_F(DatabaseTest, ClearWritesADeletionEntryPerRowAndAlwaysNotifies) {
  put("tasks", {rec("1"), rec("2")});
  put("lists", {rec("L")});
  notices.clear();
  // One call gives one notice that names the three tables as passed, including bills, which had no
  // rows.
  db->clear(std::vector<std::string_view>{"tasks", "lists", "bills"});
  EXPECT_EQ(db->countRows("tasks") + db->countRows("lists"), 0);
  EXPECT_EQ(db->changeKeysWithPrefix("tasks:"), (std::vector<std::string>{"tasks:1", "tasks:2"}));
  EXPECT_TRUE(db->getChange("lists:L")->deleted);
  EXPECT_EQ(notices, (std::vector<std::vector<std::string>>{{"tasks", "lists", "bills"}}));

  db->transaction([](Transaction& tx) { tx.clearChanges(); });
  notices.clear();
  // An empty table yields no deletion entries, yet the listener is still called once.
  db->clear(std::vector<std::string_view>{"bills"});
  EXPECT_EQ(db->countChanges(), 0);
  EXPECT_EQ(notices.size(), 1u);
}

TEST_F(DatabaseTest, EmptyPutAndDeleteDoNothingAtAll) {
  db->failNextWrites(1);  // would fail the first transaction that opens
  put("tasks", {});
  del("tasks", {});
  EXPECT_TRUE(notices.empty());
  EXPECT_THROW(put("tasks", {rec("1")}), std::runtime_error);  // the fault was still pending
}

TEST_F(DatabaseTest, AFailedWriteWritesNothingAndCallsNoListener) {
  put("bills", {rec("keep")});
  notices.clear();
  // Each write would change something if it got through. The put mixes a new id with a changed
  // one, so a half-applied batch would show up in the ids or in the title.
  const std::vector<std::pair<const char*, std::function<void()>>> writes = {
      {"put",
       [&] {
         put("bills", {rec("new"), rec("keep", "changed")});
       }},
      {"delete", [&] { del("bills", {"keep"}); }},
      {"clear", [&] { db->clear(std::vector<std::string_view>{"bills"}); }},
  };
  for (const auto& [name, write] : writes) {
    // The fault covers one write only, so it is armed again for every case.
    db->failNextWrites(1, "disk full");
    try {
      write();
      ADD_FAILURE() << name << " did not fail";
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "disk full");
    }
    EXPECT_EQ(db->listIds("bills"), (std::vector<std::string>{"keep"})) << name;
    // The one entry left is from the setup put of "keep".
    EXPECT_EQ(db->countChanges(), 1) << name;
    EXPECT_FALSE(db->getChange("bills:keep")->deleted) << name;
    EXPECT_TRUE(notices.empty()) << name;
  }
  auto [values, unreadable] = db->readAllJson(*key, "bills");
  // The list of ids cannot reveal an overwritten row; the title can, since the failed put carried
  // "changed".
  EXPECT_EQ(values.at(0)["title"], "t");
}

TEST_F(DatabaseTest, OnlyTablesOfTheFixedListReachSql) {
  // "meta" and "changes" are real tables but not record tables. "Tasks" differs only in case,
  // which SQLite itself would accept as the same table, so the refusal has to come from the exact
  // comparison of names.
  for (const char* table : {"meta", "changes", "Tasks", "tasks; DROP TABLE bills", "tasks\" --", ""}) {
    EXPECT_THROW(put(table, {rec("1")}), std::invalid_argument) << table;
    EXPECT_THROW(del(table, {"1"}), std::invalid_argument) << table;
    EXPECT_THROW(db->readAll(*key, table), std::invalid_argument) << table;
    EXPECT_THROW(db->clear(std::vector<std::string_view>{table}), std::invalid_argument) << table;
  }
  EXPECT_EQ(db->countChanges(), 0);
  EXPECT_TRUE(notices.empty());
}

TEST_F(DatabaseTest, MetaValuesAreStructuredAndReplaceable) {
  EXPECT_EQ(db->metaGet("syncState"), std::nullopt);
  const nlohmann::json state = {{"cursor", 12}, {"lastSyncAt", nullptr}, {"vaultDirty", true}};
  db->metaPut("syncState", state);
  EXPECT_EQ(db->metaGet("syncState"), state);
  // Replaces an object with a string: a key is not tied to the type of its first value.
  db->metaPut("syncState", "other");
  EXPECT_EQ(db->metaGet("syncState"), nlohmann::json("other"));
  db->metaDelete("syncState");
  EXPECT_EQ(db->metaGet("syncState"), std::nullopt);
  EXPECT_EQ(db->countChanges(), 0);  // meta is never synced
}

TEST_F(DatabaseTest, PrefixScanAndCountSeeOnlyTheirKeys) {
  put("tasks", {rec("a"), rec("b")});
  put("lists", {rec("a")});
  // This id makes the key "habits:tasks:x", which contains "tasks:" but does not start with it. A
  // scan that matched anywhere in the key would wrongly return it below.
  put("habits", {rec("tasks:x")});
  EXPECT_EQ(db->countChanges(), 4);
  EXPECT_EQ(db->changeKeysWithPrefix("tasks:"), (std::vector<std::string>{"tasks:a", "tasks:b"}));
  EXPECT_EQ(db->changeKeysWithPrefix("habits:tasks"), (std::vector<std::string>{"habits:tasks:x"}));
  EXPECT_TRUE(db->changeKeysWithPrefix("media:").empty());
  EXPECT_EQ(db->changeKeysWithPrefix("").size(), 4u);
  EXPECT_EQ(db->listChanges(2).size(), 2u);
}

TEST_F(DatabaseTest, ListenersRunInOrderUntilUnregistered) {
  std::vector<std::string> calls;
  auto first = db->addChangeListener([&](auto&) { calls.push_back("first"); });
  auto second = db->addChangeListener([&](auto&) { calls.push_back("second"); });
  put("tasks", {rec("1")});
  first();
  del("tasks", {"1"});
  second();
  second();  // twice is harmless
  put("tasks", {rec("2")});
  // The first put calls both listeners, the delete only the second, and the last put neither,
  // which makes three calls. The fixture's own listener stays registered throughout and sees all
  // three writes.
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "second"}));
  EXPECT_EQ(notices.size(), 3u);
  EXPECT_EQ(notices[0], (std::vector<std::string>{"tasks"}));
  unregister();
  db.reset();
  // The function outlives the database it came from, so calling it must not depend on that object
  // still existing.
  unregister();  // after the database is gone
}

TEST_F(DatabaseTest, LargeBatchSealsInParallelAndOpensBack) {
  std::vector<RecordText> records;
  // 3000 is well above the default minimum of 256 items per thread in parallelFor: 3000 / 256
  // gives 11, which is then capped at 8 or at the number of cores.
  for (int i = 0; i < 3000; ++i) records.push_back(rec("id" + std::to_string(i), "title " + std::to_string(i)));
  put("media", records);
  auto result = db->readAll(*key, "media");
  EXPECT_EQ(result.records.size(), 3000u);
  EXPECT_TRUE(result.unreadable.empty());
  EXPECT_EQ(db->countChanges(), 3000);
}

TEST_F(DatabaseTest, AFullDiskSaysSoAndKeepsWhatWasThere) {
  put("bills", {rec("keep")});
  notices.clear();
  db->limitPages(1);  // never below its present size: no room to grow
  std::vector<RecordText> big;
  // 200 titles of 4000 characters come to about 800,000 bytes, far more than any free space inside
  // the existing pages.
  for (int i = 0; i < 200; ++i) big.push_back(rec("big" + std::to_string(i), std::string(4000, 'x')));
  try {
    put("bills", big);
    ADD_FAILURE() << "the write did not fail";
  } catch (const UserError& e) {
    EXPECT_STREQ(e.what(), "The disk is full. Your change was not saved.");
  }
  EXPECT_EQ(db->listIds("bills"), (std::vector<std::string>{"keep"}));
  // Only the entry for "keep" remains; the change entries of the failed batch went with its rows.
  EXPECT_EQ(db->countChanges(), 1);
  EXPECT_TRUE(notices.empty());
  db->limitPages(1 << 30);  // room again: the same write goes through
  put("bills", big);
  EXPECT_EQ(db->countRows("bills"), 201);
}

TEST(DatabaseFiles, TheFileAndItsCompanionsAreTheOwnersOnly) {
  quorbit::testing::TempFolder temp;
  ManualClock clock(0);
  const mode_t before = umask(022);  // as a shell leaves it: new files readable by all
  {
    auto db = Database::openInFolder(temp.folder, clock);
    db->metaPut("k", 1);
    // The -wal and -shm companions exist while a connection is open, so the check runs inside the
    // block, after a write.
    for (const char* name : {"quorapp.sqlite", "quorapp.sqlite-wal", "quorapp.sqlite-shm"}) {
      ASSERT_TRUE(std::filesystem::exists(temp.folder / name)) << name;
      EXPECT_EQ(std::filesystem::status(temp.folder / name).permissions(), std::filesystem::perms(0600)) << name;
    }
  }
  // The mask belongs to the whole process, so later tests would inherit the changed one.
  umask(before);
}

// What a user gets who copies quorapp.sqlite alone, as a backup would.
std::int64_t rowsInACopyOfTheMainFile(const std::filesystem::path& folder, const Clock& clock) {
  // The copy is opened in a folder of its own, so looking at it leaves the original and its -wal
  // alone.
  quorbit::testing::TempFolder copy;
  std::filesystem::copy_file(folder / "quorapp.sqlite", copy.folder / "quorapp.sqlite");
  return Database::openInFolder(copy.folder, clock)->countRows("tasks");
}

TEST_F(DatabaseTest, OnceWritesComeToRestTheMainFileHoldsThemAll) {
  std::vector<RecordText> tasks;
  for (int i = 0; i < 300; ++i) tasks.push_back(rec("t" + std::to_string(i)));
  put("tasks", tasks);
  EXPECT_LT(rowsInACopyOfTheMainFile(folder, clock), 300);  // still in the -wal

  db->checkpointIfQuiet();  // writes since the last look: not yet quiet
  EXPECT_LT(rowsInACopyOfTheMainFile(folder, clock), 300);
  db->checkpointIfQuiet();  // nothing new since: quiet
  EXPECT_EQ(rowsInACopyOfTheMainFile(folder, clock), 300);
  EXPECT_EQ(std::filesystem::file_size(folder / "quorapp.sqlite-wal"), 0u);

  put("tasks", {rec("late")});
  // Unlike checkpointIfQuiet(), this moves the fresh write at once, without needing a quiet look
  // first: 300 + 1 rows.
  db->checkpoint();  // as at lock
  EXPECT_EQ(rowsInACopyOfTheMainFile(folder, clock), 301);
}

TEST(DatabaseCheck, ADamagedIndexPassesOpeningButNotTheQuickCheck) {
  quorbit::testing::TempFolder temp;
  ManualClock clock(0);
  {
    auto db = Database::openInFolder(temp.folder, clock);
    // Both forms must pass on the healthy file first, so that the failures below can be put down
    // to the damage.
    EXPECT_TRUE(Database::quickCheck(db->file()));
    EXPECT_TRUE(db->quickCheck());
  }
  // Done after the block has closed the database, so the damage is made to a file at rest.
  quorbit::testing::damageIdIndex(temp.folder / "quorapp.sqlite", "journal");  // an empty table
  auto db = Database::openInFolder(temp.folder, clock);                        // opens as if nothing were wrong
  EXPECT_EQ(db->countRows("tasks"), 0);
  EXPECT_FALSE(Database::quickCheck(db->file()));
  EXPECT_FALSE(db->quickCheck());  // the same finding on its own connection
}
