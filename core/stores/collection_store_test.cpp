/*
 * Runs the collection store against a temporary database and checks memory, table, change log and
 * notices after each operation. The fixture loads a store of chores with a key and records the
 * events its notifier sends. Tests then compare two views: the records the store shows in sort
 * order and the ids the table holds, which must agree after a success and both stay put after a
 * failure. Since loading sends an event too, tests that look for particular notices clear the list
 * first or count that one in.
 */
#include <gtest/gtest.h>

#include "core/crypto/key_vault.hpp"
#include "core/stores/collection_store.hpp"
#include "core/stores/test_chore.hpp"
#include "core/testing/temp_database.hpp"

using namespace quorbit;
using namespace quorbit::stores;
using namespace quorbit::stores::testing;

namespace {

// The database, key and clock come from the TempDatabase base, which is built before the members
// and destroyed after them. The store holds a reference to the database, so it must not outlive
// it.
class ChoreStoreTest : public ::testing::Test, protected quorbit::testing::TempDatabase {
 protected:
  // The clock starts at a fixed instant in milliseconds, which the tests read back as
  // 2026-12-14T13:04:36.123Z in createdAt and updatedAt.
  ChoreStoreTest() : TempDatabase(1797253476123) {
    store = std::make_unique<CollectionStore<Chore>>(*db, "homeMaintenance", choreSchema(), choreOrder(), &notifier);
    // Keeps only the first table name of each event, so the length of notices counts events, not
    // tables.
    notifier.addListener([this](const std::vector<std::string>& tables) { notices.push_back(tables.at(0)); });
    // Set before the load, because loading sorts the records and a later change of locale would
    // not re-sort them.
    setCollationLocale("en");
    // Gives the store its key; until then every change is refused as locked. The listener is
    // already attached, so notices starts with one entry.
    store->load(key);
  }

  // With order left at 0, chores fall back to their titles for their place. The stamps come from
  // the test clock, so they stay equal until a test advances it.
  Chore chore(const std::string& id, const std::string& title, std::int64_t order = 0) {
    Chore c;
    c.id = id;
    c.title = title;
    c.order = order;
    stampCreated(c, clock);
    return c;
  }
  std::vector<std::string> titles() const {
    std::vector<std::string> out;
    for (const auto& c : store->items()) out.push_back(c.title);
    return out;
  }
  // Asks the table rather than the store, and sorts the ids so that expectations don't depend on
  // the order of the rows.
  std::vector<std::string> storedIds() {
    auto ids = db->listIds("homeMaintenance");
    std::sort(ids.begin(), ids.end());
    return ids;
  }

  // Declared before the store, which keeps a plain pointer to it: members are destroyed in
  // reverse, so the store goes first.
  StoreNotifier notifier;
  std::vector<std::string> notices;
  std::unique_ptr<CollectionStore<Chore>> store;
};

}  // namespace

TEST_F(ChoreStoreTest, PutValidatesSortsAndReplacesInPlace) {
  // Validation trims "  Mow ". Order counts before title: Banana and Mow have order 0, so apple
  // with order 1 comes last although its title would sort first.
  store->put({chore("1", "  Mow "), chore("2", "Banana"), chore("3", "apple", 1)});
  EXPECT_EQ(titles(), (std::vector<std::string>{"Banana", "Mow", "apple"}));
  // Replacing takes the old record out and inserts the new one by its sort place, so id 2 moves
  // from first to second.
  store->put(chore("2", "Zucchini"));
  EXPECT_EQ(titles(), (std::vector<std::string>{"Mow", "Zucchini", "apple"}));
  EXPECT_EQ(storedIds(), (std::vector<std::string>{"1", "2", "3"}));
  // Four records were written but id 2 twice; the log keeps one entry per record, hence 3.
  EXPECT_EQ(db->countChanges(), 3);

  // Has no notifier, so its load adds no event: the three notices below are the fixture's load and
  // the two puts.
  CollectionStore<Chore> reloaded(*db, "homeMaintenance", choreSchema(), choreOrder());
  reloaded.load(key);
  EXPECT_EQ(reloaded.items().size(), 3u);
  EXPECT_EQ(reloaded.get("2").title, "Zucchini");
  EXPECT_EQ(reloaded.get("1").createdAt, "2026-12-14T13:04:36.123Z");
  EXPECT_EQ(notices, (std::vector<std::string>{"homeMaintenance", "homeMaintenance", "homeMaintenance"}));
}

TEST_F(ChoreStoreTest, ImportKeepsTheLastRecordOfAnIdOnce) {
  // The second "a" overwrites the first within the list before anything is staged, so one row is
  // written for it.
  store->importData({chore("a", "first"), chore("b", "other"), chore("a", "second")});
  EXPECT_EQ(titles(), (std::vector<std::string>{"other", "second"}));
  EXPECT_EQ(storedIds(), (std::vector<std::string>{"a", "b"}));
  store->importJson("homeMaintenance", nlohmann::json::array({{{"id", "c"}, {"title", "json"}}}));
  EXPECT_EQ(store->get("c").kind, "home");
}

// Records given as texts (a backup's) read as the same records as JSON would:
// defaults filled, the last of an id kept, and an invalid one refused with
// its sentence before anything is written.
TEST_F(ChoreStoreTest, ImportTextsReadsAsImportJsonDoes) {
  store->importTexts("homeMaintenance", {R"({"id":"a","title":"first"})", R"({"id":"b","title":"other"})",
                                         R"({"id":"a","title":"second"})"});
  EXPECT_EQ(titles(), (std::vector<std::string>{"other", "second"}));
  EXPECT_EQ(store->get("a").kind, "home");
  const auto changes = db->countChanges();
  // The first text is valid, but all texts are read before the commit, so "c" is not kept either.
  EXPECT_THROW(store->importTexts("homeMaintenance", {R"({"id":"c","title":"fine"})", R"({"id":"d","title":""})"}),
               UserError);
  EXPECT_EQ(titles(), (std::vector<std::string>{"other", "second"}));
  EXPECT_EQ(db->countChanges(), changes);
}

// A list long enough to be read on several cores refuses with the sentence
// of its first invalid record in list order, whichever is read first.
TEST_F(ChoreStoreTest, ImportTextsOfALongListRefusesItsFirstInvalidRecord) {
  std::vector<std::string> texts;
  for (int i = 0; i < 4000; ++i) texts.push_back(R"({"id":"r)" + std::to_string(i) + R"(","title":"fine"})");
  texts[3500] = R"({"id":"late","title":""})";
  // Valid JSON but no object, so it gets the general sentence, whereas the later text at 3500
  // fails on its title. The message therefore tells which of the two was reported.
  texts[1200] = "7";
  const std::vector<std::string_view> views(texts.begin(), texts.end());
  try {
    store->importTexts("homeMaintenance", views);
    ADD_FAILURE() << "accepted";
  } catch (const UserError& e) {
    EXPECT_STREQ(e.what(), "That chore is not valid.");
  }
  EXPECT_EQ(store->count("homeMaintenance"), 0u);
  // Three texts now carry r0, and r1200 and r3500 are gone: 4000 texts leave 3998 distinct ids,
  // with the last r0 winning.
  texts[3500] = texts[1200] = R"({"id":"r0","title":"again"})";
  store->importTexts("homeMaintenance", std::vector<std::string_view>(texts.begin(), texts.end()));
  EXPECT_EQ(store->count("homeMaintenance"), 3998u);
  EXPECT_EQ(store->get("r0").title, "again");
}

TEST_F(ChoreStoreTest, ExportTextAndCountAgreeWithTheRecords) {
  store->put({chore("1", "Mow"), chore("2", "Rake")});
  const std::string text = store->exportText("homeMaintenance");
  EXPECT_EQ(nlohmann::json::parse(text), store->exportJson("homeMaintenance"));
  // Parsed objects compare equal whatever the order of their keys, so the raw text is checked too.
  // Mow sorts first, and 13 characters reach just into the second key.
  EXPECT_EQ(text.substr(0, 13), R"([{"id":"1","t)");  // fields in declaration order
  EXPECT_EQ(store->count("homeMaintenance"), 2u);
  EXPECT_TRUE(store->contains("homeMaintenance", "2"));
  EXPECT_FALSE(store->contains("homeMaintenance", "3"));
}

// JSON records staged into a Batch (sample data): in memory at once, written
// on commit, and put back when the batch is dropped without one.
TEST_F(ChoreStoreTest, StagedJsonJoinsABatch) {
  store->put({chore("1", "Mow"), chore("2", "Rake")});
  StoreBase& base = *store;
  {
    Batch batch(*db);
    // Inserts 3 and removes 1 in one staged part, so undoing it must both drop Weed and bring Mow
    // back.
    batch.add(base.stageJson("homeMaintenance", nlohmann::json::array({{{"id", "3"}, {"title", "Weed"}}}), {"1"}));
    EXPECT_EQ(titles(), (std::vector<std::string>{"Rake", "Weed"}));
  }
  EXPECT_EQ(titles(), (std::vector<std::string>{"Mow", "Rake"}));
  Batch batch(*db);
  batch.add(base.stageJson("homeMaintenance", nlohmann::json::array({{{"id", "3"}, {"title", "Weed"}}}), {"1"}));
  batch.commit();
  EXPECT_EQ(storedIds(), (std::vector<std::string>{"2", "3"}));
  // The missing title is refused while the records are prepared, before staging touches memory.
  EXPECT_THROW(base.stageJson("homeMaintenance", nlohmann::json::array({{{"id", "4"}}}), {}), UserError);
  EXPECT_EQ(titles(), (std::vector<std::string>{"Rake", "Weed"}));
}

TEST_F(ChoreStoreTest, RemoveReturnsTheRemovedAndUndoBringsThemBack) {
  store->put({chore("1", "one"), chore("2", "two"), chore("3", "three")});
  const auto before = store->itemsJson();
  const auto changesBefore = db->countChanges();
  notices.clear();

  // With no id found there is no commit at all, so neither the log nor the listener sees anything.
  EXPECT_TRUE(store->remove(std::vector<std::string>{"nope", "never"}).empty());
  EXPECT_EQ(db->countChanges(), changesBefore);
  EXPECT_TRUE(notices.empty());

  auto removed = store->remove(std::vector<std::string>{"1", "3", "nope"});
  ASSERT_EQ(removed.size(), 2u);
  EXPECT_EQ(titles(), (std::vector<std::string>{"two"}));
  EXPECT_EQ(storedIds(), (std::vector<std::string>{"2"}));
  EXPECT_TRUE(db->getChange("homeMaintenance:3")->deleted);
  EXPECT_FALSE(db->getChange("homeMaintenance:nope"));

  // The returned copies carry their original stamps and import does not restamp them, so the items
  // match the earlier JSON exactly.
  store->importData(removed);
  EXPECT_EQ(store->itemsJson(), before);
}

TEST_F(ChoreStoreTest, LoadCountsUndecryptableAndInvalidRowsAndNeverTouchesThem) {
  store->put({chore("ok1", "fine"), chore("ok2", "also")});
  auto otherKey = crypto::createDataKey("pw", 1000).key;
  // Writes straight to the table, past the store's schema, as the only way to plant rows the store
  // would refuse.
  db->put(*otherKey, "homeMaintenance",
          std::vector<db::RecordText>{{"x1", R"({"id":"x1","title":"a"})"}, {"x2", R"({"id":"x2","title":"b"})"}});
  db->put(*key, "homeMaintenance",
          std::vector<db::RecordText>{{"bad", R"({"id":"bad","title":""})"},             // fails the schema
                                      {"moved", R"({"id":"elsewhere","title":"c"})"}});  // id not its row's
  // Loads twice to show that the count is set afresh, not added up: x1 and x2 have another key,
  // "bad" fails the schema and "moved" has the wrong id, which makes 4 each time. All 6 rows stay
  // in the table.
  for (int load = 0; load < 2; ++load) {
    store->load(key);
    EXPECT_EQ(store->status(), StoreStatus::Ready);
    EXPECT_EQ(store->unreadable(), 4);
    EXPECT_EQ(titles(), (std::vector<std::string>{"also", "fine"}));
    EXPECT_EQ(db->countRows("homeMaintenance"), 6);
  }
}

TEST_F(ChoreStoreTest, LockedStoreRefusesChangesAndKeepsItsItems) {
  store->put(chore("1", "one"));
  // Drops the key and the records in memory; the row in the table stays, as the last check shows.
  store->reset();
  EXPECT_EQ(store->status(), StoreStatus::Idle);
  EXPECT_TRUE(store->items().empty());
  const std::vector<std::pair<const char*, std::function<void()>>> writes = {
      {"put", [&] { store->put(chore("2", "two")); }},
      {"remove", [&] { store->remove("1"); }},
      {"import", [&] { store->importData({chore("3", "three")}); }},
      {"clearAll", [&] { store->clearAll(); }},
  };
  for (const auto& [name, write] : writes) {
    try {
      write();
      ADD_FAILURE() << name;
    } catch (const UserError& e) {
      EXPECT_STREQ(e.what(), "Quorbit is locked. Unlock it to make changes.") << name;
    }
  }
  EXPECT_EQ(storedIds(), (std::vector<std::string>{"1"}));
}

TEST_F(ChoreStoreTest, AFailedWriteLeavesTheItemsExactlyAsBefore) {
  store->put({chore("1", "one"), chore("2", "two")});
  const auto before = store->itemsJson();
  const auto changes = db->countChanges();
  notices.clear();
  const std::vector<std::pair<const char*, std::function<void()>>> operations = {
      {"put new and replace",
       [&] {
         // Also moves record 1 by giving it order 5, so the undo has to restore its place as well
         // as its title.
         store->put({chore("3", "three"), chore("1", "renamed", 5)});
       }},
      {"remove", [&] { store->remove("2"); }},
      {"import many",
       [&] {
         std::vector<Chore> many;
         // Fifty records pass the limit of 32 above which replace() merges a sorted batch, and
         // undoing them passes the limit of 16 above which it erases by set. The other operations
         // take the one-by-one paths.
         for (int i = 0; i < 50; ++i) many.push_back(chore(std::string("m").append(std::to_string(i)), "many"));
         store->importData(many);
       }},
      {"commit both", [&] { store->commit({chore("9", "nine")}, {"1"}); }},
  };
  for (const auto& [name, operation] : operations) {
    // Armed anew for each operation, since each makes one write and uses up the failure.
    db->failNextWrites(1, "The disk is full.");
    try {
      operation();
      ADD_FAILURE() << name;
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "The disk is full.") << name;
    }
    EXPECT_EQ(store->itemsJson(), before) << name;
    EXPECT_EQ(db->countChanges(), changes) << name;
  }
  // Listeners are told only after a successful write, so four failures leave no event.
  EXPECT_TRUE(notices.empty());
  store->load(key);
  EXPECT_EQ(store->itemsJson(), before);
}

TEST_F(ChoreStoreTest, SeedingPutsRecordsAndTheirFlagInOneWriteWithoutChangeLogEntries) {
  const auto flag = [&] { return db->metaGet("choresSeeded").has_value(); };
  notices.clear();
  const auto seedTwo = [&](const std::function<void(db::Transaction&)>& alongside) {
    store->seed({chore("a", "gutters"), chore("b", "boiler")}, alongside);
  };

  // A failed write, or a failure in the flag's own part, leaves nothing:
  // no records in memory or table, no flag, no notice.
  db->failNextWrites(1, "The disk is full.");
  EXPECT_THROW(seedTwo([](db::Transaction& tx) { tx.metaPut("choresSeeded", true); }), std::runtime_error);
  // Here the records' write goes ahead and the callback throws, so the transaction itself has to
  // undo the rows.
  EXPECT_THROW(seedTwo([](db::Transaction&) { throw std::runtime_error("flag refused"); }), std::runtime_error);
  EXPECT_TRUE(store->items().empty());
  EXPECT_TRUE(storedIds().empty());
  EXPECT_FALSE(flag());
  EXPECT_TRUE(notices.empty());

  std::int64_t rowsSeenWithTheFlag = 0;
  seedTwo([&](db::Transaction& tx) {
    // Counted inside the callback: seeing both rows proves they were written before the flag.
    rowsSeenWithTheFlag = db->countRows("homeMaintenance");
    tx.metaPut("choresSeeded", true);
  });
  EXPECT_EQ(rowsSeenWithTheFlag, 2) << "the flag is written in the records' transaction";
  EXPECT_EQ(titles(), (std::vector<std::string>{"boiler", "gutters"}));
  EXPECT_EQ(storedIds(), (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(flag());
  EXPECT_EQ(db->countChanges(), 0) << "nothing for sync to push";
  EXPECT_EQ(notices, std::vector<std::string>{"homeMaintenance"});
  store->load(key);
  EXPECT_EQ(titles(), (std::vector<std::string>{"boiler", "gutters"}));
}

TEST_F(ChoreStoreTest, AnInvalidRecordStopsTheWholePutBeforeAnythingChanges) {
  store->put(chore("1", "one"));
  try {
    // All records are validated before any is staged, so the valid "2" must not appear either. The
    // blank title of "3" is trimmed to nothing.
    store->put({chore("2", "fine"), chore("3", "   ")});
    FAIL();
  } catch (const UserError& e) {
    EXPECT_STREQ(e.what(), "Enter a title.");
    EXPECT_EQ(e.field(), "title");
  }
  EXPECT_EQ(titles(), (std::vector<std::string>{"one"}));
  EXPECT_EQ(storedIds(), (std::vector<std::string>{"1"}));
}

TEST_F(ChoreStoreTest, ClearAllTakesTheUnreadableRowsAlong) {
  auto otherKey = crypto::createDataKey("pw", 1000).key;
  db->put(*otherKey, "homeMaintenance", std::vector<db::RecordText>{{"x1", R"({"id":"x1","title":"a"})"}});
  store->load(key);
  EXPECT_EQ(store->unreadable(), 1);
  // Clears the whole table rather than the ids the store knows, so a row it could not read goes
  // too.
  store->clearAll();
  EXPECT_EQ(store->unreadable(), 0);
  EXPECT_EQ(db->countRows("homeMaintenance"), 0);
}

TEST_F(ChoreStoreTest, ClearAllEmptiesStoreAndTableWithDeletionEntries) {
  store->clearAll();  // empty store: fine
  EXPECT_TRUE(store->items().empty());
  store->put({chore("1", "one"), chore("2", "two")});
  store->clearAll();
  EXPECT_TRUE(store->items().empty());
  EXPECT_TRUE(storedIds().empty());
  EXPECT_TRUE(db->getChange("homeMaintenance:2")->deleted);
}

TEST_F(ChoreStoreTest, MissingRecordsAndFailedLoadsReportTheirSentence) {
  try {
    store->get("gone");
    FAIL();
  } catch (const UserError& e) {
    EXPECT_STREQ(e.what(), "That chore no longer exists.");
  }
  // The missing key is raised inside load's own error handling, so the status and sentence are
  // recorded before the error is rethrown.
  EXPECT_THROW(store->load(nullptr), UserError);
  EXPECT_EQ(store->status(), StoreStatus::Error);
  EXPECT_EQ(store->error(), "Quorbit is locked. Unlock it to make changes.");
  store->load(key);
  EXPECT_EQ(store->status(), StoreStatus::Ready);
  EXPECT_EQ(store->error(), "");
}

TEST_F(ChoreStoreTest, UnknownTableIsRefused) {
  // The name is looked up in the list of synced tables during construction, so no store for
  // another table ever exists.
  EXPECT_THROW(CollectionStore<Chore>(*db, "meta", choreSchema(), choreOrder()), std::invalid_argument);
}

TEST_F(ChoreStoreTest, FindsByIdAfterEveryKindOfChange) {
  std::vector<Chore> many;
  // Forty at once take the merging path, and i % 3 leaves many records with the same order and
  // title. Removing c7 and c8 must then pick the exact record among its equals.
  for (int i = 0; i < 40; ++i) many.push_back(chore("c" + std::to_string(i), "chore", i % 3));
  store->put(many);
  store->put(chore("c5", "renamed", 9));
  store->remove(std::vector<std::string>{"c7", "c8"});
  EXPECT_EQ(store->get("c5").title, "renamed");
  EXPECT_EQ(store->find("c7"), nullptr);
  for (int i = 0; i < 40; ++i)
    if (i != 7 && i != 8) {
      // The index holds pointers to the records, so each id must still lead to its own one after
      // others were moved, replaced or removed.
      EXPECT_EQ(store->get("c" + std::to_string(i)).id, "c" + std::to_string(i));
    }
  EXPECT_EQ(store->items().size(), 38u);
  // Still sorted by the declared order after replacing in place.
  for (std::size_t i = 1; i < store->items().size(); ++i)
    EXPECT_FALSE(choreOrder().less(store->items()[i], store->items()[i - 1])) << i;
}

TEST_F(ChoreStoreTest, ReorderGivesTiedOrdersDistinctValuesAndWritesOnlyWhatMoves) {
  // Records from two devices can share an order.
  store->put({chore("a", "a", 1), chore("b", "b", 1), chore("c", "c", 1), chore("d", "d", 4)});
  // Moves time on so that a new updatedAt tells the rewritten records from those left alone.
  clock.advance(1000);
  // The orders held are 1, 1, 1, 4, which spread to 1, 2, 3, 4 and are dealt out in this sequence.
  // Only a and b change; "gone" is unknown and the second "a" is skipped.
  const std::vector<std::string> wanted = {"c", "a", "b", "d", "gone", "a"};
  store->reorderByIds(wanted, &Chore::order, nowIso(clock));
  std::vector<std::string> ids;
  for (const auto& c : store->items()) ids.push_back(c.id);
  EXPECT_EQ(ids, (std::vector<std::string>{"c", "a", "b", "d"}));
  EXPECT_EQ(store->get("c").order, 1);
  EXPECT_EQ(store->get("a").order, 2);
  EXPECT_EQ(store->get("b").order, 3);
  EXPECT_EQ(store->get("d").order, 4);
  EXPECT_EQ(store->get("c").updatedAt, "2026-12-14T13:04:36.123Z") << "c kept its value: not written";
  EXPECT_EQ(store->get("a").updatedAt, "2026-12-14T13:04:37.123Z");
  const auto changes = db->countChanges();
  // The records already hold 1 to 4 in this sequence, so the list of changes is empty and the
  // commit returns without a write.
  store->reorderByIds(wanted, &Chore::order, nowIso(clock));
  EXPECT_EQ(db->countChanges(), changes) << "nothing moves, nothing written";
}

TEST_F(ChoreStoreTest, ABatchWritesTwoStoresAtOnceOrPutsBothBack) {
  // Shares the notifier with the first store, which lets a batch across both join their tables
  // into one event.
  CollectionStore<Chore> other(*db, "homeAppliances", choreSchema(), choreOrder(), &notifier);
  other.load(key);
  store->put(chore("1", "one"));
  other.put(chore("9", "nine"));
  notices.clear();

  db->failNextWrites(1, "The disk is full.");
  {
    Batch batch(*db);
    batch.put(*store, std::vector<Chore>{chore("2", "two")});
    batch.remove(other, {"9"});
    EXPECT_EQ(store->items().size(), 2u) << "shown at once";
    // The commit itself puts both stores back before rethrowing; the destructor then has nothing
    // left to undo.
    EXPECT_THROW(batch.commit(), std::runtime_error);
  }
  EXPECT_EQ(titles(), (std::vector<std::string>{"one"}));
  EXPECT_EQ(other.get("9").title, "nine");
  EXPECT_EQ(db->listIds("homeMaintenance"), std::vector<std::string>{"1"});
  EXPECT_EQ(db->listIds("homeAppliances"), std::vector<std::string>{"9"});
  EXPECT_TRUE(notices.empty());

  {
    Batch dropped(*db);
    dropped.put(*store, std::vector<Chore>{chore("3", "three")});
  }
  EXPECT_EQ(titles(), (std::vector<std::string>{"one"})) << "a batch never committed puts memory back";

  Batch batch(*db);
  batch.put(*store, std::vector<Chore>{chore("2", "two")});
  batch.remove(other, {"9"});
  batch.commit();
  EXPECT_EQ(storedIds(), (std::vector<std::string>{"1", "2"}));
  EXPECT_TRUE(db->listIds("homeAppliances").empty());
  // The listener keeps the first name of an event, and the put was added first. A second entry
  // would mean one event per store.
  EXPECT_EQ(notices, std::vector<std::string>{"homeMaintenance"}) << "one event naming both tables";
}

TEST_F(ChoreStoreTest, TheTableReaderWorksWithoutAStore) {
  store->put({chore("1", "one"), chore("2", "two")});
  // Written with the right key, so it decrypts but fails the schema: the reader counts it and
  // leaves it out of the records.
  db->put(*key, "homeMaintenance", std::vector<db::RecordText>{{"bad", R"({"id":"bad","title":""})"}});
  const TableRead<Chore> read = readTable(*db, "homeMaintenance", choreSchema(), *key);
  EXPECT_EQ(read.records.size(), 2u);
  EXPECT_EQ(read.unreadable, 1);
}
