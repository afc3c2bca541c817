/*
 * Checks the merge rule by itself and then whole rounds. The ApplyRule tests call applyItems
 * directly with items sealed by hand, so no server takes part; the later tests run devices against
 * a real one. Devices in a test share one data key and can open each other's rows, but each has
 * its own database and a clock the test moves. A change reaches another device only when both have
 * run a round, so the order of the round calls is what each scenario consists of.
 */
#include "exchange/sync/sync_round.hpp"

#include <gtest/gtest.h>

#include "core/crypto/base64.hpp"
#include "core/crypto/envelope.hpp"
#include "exchange/sync/sync_error.hpp"
#include "exchange/sync/sync_meta.hpp"
#include "exchange/sync/testing/sync_device.hpp"

namespace quorbit::sync {
namespace {

using testing::Device;
using testing::SharedKey;

// Seals for the address table:id, so changing the item's id or table afterwards yields a row that
// no longer opens. The default sender differs from any own device passed here, which keeps the
// item from being ignored as our own.
SyncItem sealedItem(const Device& device, const std::string& table, const std::string& id, const std::string& title,
                    std::int64_t at, const std::string& from = "other") {
  const auto envelope = crypto::sealValue(*device.key, {{"id", id}, {"title", title}}, table + ":" + id);
  return SyncItem{table, id, crypto::toBase64(envelope.iv), crypto::toBase64(envelope.data), false, at, from};
}

TEST(ApplyRule, ANewerLocalChangeKeepsItsRowElseTheItemReplacesRowAndEntry) {
  SharedKey key;
  Device device(key);
  enum class Local { none, older, equal, newer };
  enum class Incoming { row, deletion, missingIv };
  // Gives each of the twelve combinations its own row, r0 to r11, so no case sees what another
  // left behind.
  int n = 0;
  for (Local local : {Local::none, Local::older, Local::equal, Local::newer}) {
    for (Incoming incoming : {Incoming::row, Incoming::deletion, Incoming::missingIv}) {
      const std::string id = "r" + std::to_string(n++);
      device.put("notes", id, "local");
      const std::int64_t t = device.db->getChange("notes:" + id)->at;
      // Drops the entry but keeps the row, the state of a record that was already pushed.
      if (local == Local::none)
        device.db->transaction([&](db::Transaction& tx) {
          const std::string keys[] = {"notes:" + id};
          tx.removeChanges(keys);
        });
      // The names describe the local side: for "newer" the item is dated 10 ms before the local
      // change, for "older" and "none" 10 ms after it.
      const std::int64_t at = local == Local::newer ? t - 10 : local == Local::equal ? t : t + 10;
      SyncItem item = sealedItem(device, "notes", id, "remote", at);
      if (incoming == Incoming::deletion) item = SyncItem{"notes", id, std::nullopt, std::nullopt, true, at, "other"};
      // Not marked deleted, yet without iv there is no row to store, so it must act like a
      // deletion.
      if (incoming == Incoming::missingIv) item.iv.reset();

      RoundResult result;
      int applied = 0;
      device.db->transaction(
          [&](db::Transaction& tx) { applied = applyItems(tx, *device.db, *device.key, {item}, result); });

      // Equal times count as a win for the item.
      const bool wins = local != Local::newer;
      const auto records = device.records();
      const auto found = records.find("notes:" + id);
      SCOPED_TRACE(id);
      EXPECT_EQ(applied, wins ? 1 : 0);
      // Works out to true only for a newer local change: the entry survives because it still has
      // to be pushed.
      EXPECT_EQ(device.db->getChange("notes:" + id).has_value(), local != Local::none && !wins);
      if (!wins)
        EXPECT_EQ(found->second, "local");
      else if (incoming == Incoming::row)
        EXPECT_EQ(found->second, "remote");
      else
        EXPECT_EQ(found, records.end());
      EXPECT_EQ(result.changedTables.count("notes"), wins ? 1u : 0u);
    }
  }
}

// A hostile server: rows that do not open never replace rows that do.
TEST(ApplyRule, AnItemThatDoesNotOpenAtItsAddressLeavesAReadableRowAndIsCounted) {
  SharedKey key;
  Device device(key);
  device.put("tasks", "a", "mine");
  device.put("tasks", "b", "other");
  // One second after the local edit, so each item would win on time and only the check that it
  // opens can hold it back.
  const std::int64_t later = device.db->getChange("tasks:a")->at + 1000;
  SyncItem garbage = sealedItem(device, "tasks", "a", "x", later);
  // Valid Base64 of the wrong content: decoding succeeds and opening fails.
  garbage.data = crypto::toBase64(crypto::Bytes(40, 7));
  // Properly sealed under the right key, but for tasks:b; the address is part of the seal, so it
  // does not open as tasks:a.
  SyncItem moved = sealedItem(device, "tasks", "b", "moved", later);
  moved.id = "a";  // sealed for tasks:b
  SyncItem otherKey = sealedItem(device, "tasks", "a", "x", later);
  const SharedKey stranger;
  const auto foreign = crypto::sealValue(*stranger.created.key, {{"id", "a"}, {"title", "x"}}, "tasks:a");
  otherKey.data = crypto::toBase64(foreign.data);
  // The iv has to come along with the data, so that the key is the only thing that does not fit.
  otherKey.iv = crypto::toBase64(foreign.iv);
  // Where nothing readable is at stake, the item is taken as before.
  SyncItem fresh = sealedItem(device, "tasks", "new", "x", later);
  fresh.data = garbage.data;

  for (const SyncItem& item : {garbage, moved, otherKey}) {
    // A fresh result for each item, so each has to be counted by itself.
    RoundResult result;
    int applied = 0;
    device.db->transaction(
        [&](db::Transaction& tx) { applied = applyItems(tx, *device.db, *device.key, {item}, result); });
    EXPECT_EQ(applied, 0);
    EXPECT_EQ(result.skipped, 1);
    EXPECT_TRUE(result.changedKeys.empty());
  }
  RoundResult result;
  device.db->transaction([&](db::Transaction& tx) { applyItems(tx, *device.db, *device.key, {fresh}, result); });
  EXPECT_EQ(result.skipped, 0);
  // The unreadable row "new" was stored but is missing here, because records() shows only rows
  // that open.
  EXPECT_EQ(device.records(), (std::map<std::string, std::string>{{"tasks:a", "mine"}, {"tasks:b", "other"}}));
  // The local edit is still there to be pushed.
  EXPECT_TRUE(device.db->getChange("tasks:a").has_value());
}

TEST(ApplyRule, IgnoresTablesOutsideTheSyncedListAndOwnItems) {
  SharedKey key;
  Device device(key);
  RoundResult result;
  int applied = 0;
  device.db->transaction([&](db::Transaction& tx) {
    applied = applyItems(tx, *device.db, *device.key,
                         {sealedItem(device, "meta", "x", "t", 1), sealedItem(device, "notes", "a", "t", 1, "me")},
                         result, "me");
  });
  EXPECT_EQ(applied, 0);
  EXPECT_TRUE(device.records().empty());
}

TEST(SyncRound, TwoDevicesConvergeAndTheLaterEditWins) {
  server::testing::RunningServer server;
  SharedKey key;
  Device a(key), b(key);
  a.put("tasks", "1", "from a");
  a.put("notes", "n", "note");
  EXPECT_EQ(a.round(server.url()).pushed, 2);
  const RoundResult got = b.round(server.url());
  EXPECT_EQ(got.pulled, 2);
  EXPECT_EQ(got.changedTables, (std::set<std::string>{"notes", "tasks"}));
  EXPECT_EQ(b.records(), a.records());

  // Both edit offline; b's edit is later on the change-log clock.
  a.clock.advance(1000);
  b.clock.advance(2000);
  a.put("tasks", "1", "a edit");
  b.put("tasks", "1", "b edit");
  a.remove("notes", "n");
  // a sends its edit and the deletion. b then sends its later edit, which wins, and takes the
  // deletion; a needs a second round to receive b's edit.
  a.round(server.url());
  b.round(server.url());
  a.round(server.url());
  EXPECT_EQ(a.records(), (std::map<std::string, std::string>{{"tasks:1", "b edit"}}));
  EXPECT_EQ(b.records(), a.records());
  // Nothing is left to push on either side, including a's edit that lost.
  EXPECT_EQ(a.db->countChanges(), 0);
  EXPECT_EQ(b.db->countChanges(), 0);
}

TEST(SyncRound, AnEditWhileItsBatchIsInFlightIsPushedAgain) {
  server::testing::RunningServer server;
  SharedKey key;
  Device a(key), b(key);
  a.put("tasks", "1", "first");
  bool edited = false;
  auto transport = std::make_shared<testing::HookedTransport>([&](const HttpRequest& request) {
    // The batch has already been read from the database when this runs, so the server gets "first"
    // while the row changes to "second". The flag limits this to one edit.
    if (request.url.ends_with("/push") && !edited) {
      edited = true;
      // Gives the second edit a different time, which is what push compares to decide whether an
      // entry is done.
      a.clock.advance(5);
      a.put("tasks", "1", "second");
    }
  });
  a.round(server.url(), transport);
  ASSERT_TRUE(edited);
  ASSERT_TRUE(a.db->getChange("tasks:1")) << "the newer edit waits for the next round";
  b.round(server.url());
  // b sees the version that was in flight; the second edit is still only on a.
  EXPECT_EQ(b.records().at("tasks:1"), "first");
  a.round(server.url());
  b.round(server.url());
  EXPECT_EQ(b.records().at("tasks:1"), "second");
}

TEST(SyncRound, PullsInPagesAndResumesFromTheStoredCursorAfterAFailure) {
  server::testing::RunningServer server;
  SharedKey key;
  Device a(key), b(key);
  std::vector<nlohmann::json> records;
  // With pages of 500 these arrive as 500, 500 and 200.
  for (int i = 0; i < 1200; ++i) records.push_back({{"id", std::to_string(i)}, {"title", "t"}});
  a.db->put(*a.key, "tasks", records);
  EXPECT_EQ(a.round(server.url()).pushed, 1200);

  int pulls = 0;
  std::vector<std::int64_t> storedBefore;
  auto failSecond = std::make_shared<testing::HookedTransport>([&](const HttpRequest& request) {
    if (request.url.find("/pull") == std::string::npos) return;
    // Noted before each pull is sent, so every value shows what the previous page left stored.
    storedBefore.push_back(readState(*b.db).cursor);
    if (++pulls == 2) throw HttpUnreachable("cut");
  });
  EXPECT_THROW(b.round(server.url(), failSecond), SyncError);
  // The first page was committed with its cursor before the second request failed.
  EXPECT_EQ(b.db->countRows("tasks"), 500);
  const std::int64_t afterFirstPage = readState(*b.db).cursor;
  EXPECT_GT(afterFirstPage, 0);

  // Starting at 10, the counter never reaches 2 again, so the same transport now lets every pull
  // through.
  pulls = 10;
  storedBefore.clear();
  const RoundResult resumed = b.round(server.url(), failSecond);
  // 1200 minus the 500 already stored, in pages of 500 and 200.
  EXPECT_EQ(resumed.pulled, 700);
  ASSERT_EQ(storedBefore.size(), 2u) << "two more pages";
  EXPECT_EQ(storedBefore[0], afterFirstPage);
  EXPECT_GT(storedBefore[1], storedBefore[0]) << "the cursor is stored after each page";
  EXPECT_EQ(b.db->countRows("tasks"), 1200);
}

TEST(FloorClock, AnEditMadeAfterSeeingAVersionWinsWhateverTheClockSays) {
  struct Case {
    const char* name;
    std::int64_t skewMs;  // b's clock against a's
  };
  // The first case starts b ten minutes behind; the second starts level and is set back an hour
  // after b's first round.
  for (const Case& c : {Case{"ten minutes behind", -600000}, Case{"stepped back", 0}}) {
    SCOPED_TRACE(c.name);
    server::testing::RunningServer server;
    SharedKey key;
    Device a(key), b(key, quorbit::testing::testNowMs() + c.skewMs);
    a.put("tasks", "1", "a");
    a.round(server.url());
    // Taking a's version raises b's floor to that version's time.
    b.round(server.url());
    if (c.skewMs == 0) b.clock.advance(-3'600'000);
    // By its clock alone b would stamp this earlier than a's version and lose; the floor lifts the
    // stamp above it.
    b.put("tasks", "1", "b after seeing a");
    b.round(server.url());
    a.round(server.url());
    EXPECT_EQ(a.records().at("tasks:1"), "b after seeing a");
    EXPECT_EQ(b.records().at("tasks:1"), "b after seeing a");
  }
}

// One item stamped at the last time devices can compare (a token holder or a
// hostile server can send it) once stopped sync for every device that saw it.
TEST(FloorClock, AFarFutureTimeNeverStopsSyncAndADeviceThatTookOneRecovers) {
  for (const bool alreadyStuck : {false, true}) {
    SCOPED_TRACE(alreadyStuck ? "stamped past 2^53 - 1 before" : "pulls the item");
    server::testing::RunningServer server;
    SharedKey key;
    Device a(key), b(key);
    a.put("tasks", "1", "a");
    a.round(server.url());
    // Sent straight through a client, as no device would stamp an edit this late. The row is
    // sealed with the shared key, so it opens and b takes it over.
    SyncClient(server.url(), server::testing::kTestToken)
        .push({sealedItem(a, "tasks", "far", "far", db::kLatestStamp, "hostile")});
    b.round(server.url());
    b.put("tasks", "1", "b after the item");
    // Having seen the far time, b may still stamp only a limited lead ahead of its own clock.
    EXPECT_LE(b.db->getChange("tasks:1")->at, b.clock.nowMs() + db::kStampLeadMs);
    if (alreadyStuck) {
      // What an earlier version left behind: the floor and entries past 2^53 - 1.
      b.db->transaction([&](db::Transaction& tx) {
        // logEveryRow adds entries only for rows without one, so the existing entry has to go
        // first.
        tx.removeChanges(std::vector<std::string>{"tasks:1"});
        tx.logEveryRow("tasks", db::kLatestStamp + 1);
        tx.metaPut(db::kChangeFloorMetaKey, db::kLatestStamp + 1);
      });
    }
    // push pulls such stamps back before it copies the log, so the server accepts the entries and
    // the log empties.
    EXPECT_NO_THROW(b.round(server.url()));
    EXPECT_EQ(b.db->countChanges(), 0);
    a.round(server.url());
    EXPECT_EQ(a.records().at("tasks:1"), "b after the item");
    // Later edits on a still win as they are made.
    a.clock.advance(db::kStampLeadMs * 2);
    a.put("tasks", "1", "a later");
    a.round(server.url());
    b.round(server.url());
    EXPECT_EQ(b.records().at("tasks:1"), "a later");
  }
}

TEST(SyncRound, AnErasedServerGetsTheVaultAndEveryRecordBackWithoutBeatingNewerEdits) {
  server::testing::RunningServer server;
  SharedKey key;
  Device a(key), b(key);
  a.put("tasks", "1", "old");
  a.put("tasks", "2", "two");
  a.round(server.url());
  b.round(server.url());
  // Neither device is told: their logs are empty and their cursors still refer to the old content.
  SyncClient(server.url(), server::testing::kTestToken).eraseEverything();
  // b edits offline while a, unaware, puts everything back.
  b.clock.advance(1000);
  b.put("tasks", "1", "newer on b");
  // a edited nothing; finding no vault, its round logged both rows with time 0 and sent them.
  EXPECT_EQ(a.round(server.url()).pushed, 2);
  EXPECT_TRUE(SyncClient(server.url(), server::testing::kTestToken).getVault());
  // b's edit has a real time and beats the 0 that a's copy of the row came back with.
  b.round(server.url());
  a.round(server.url());
  EXPECT_EQ(a.records().at("tasks:1"), "newer on b");
  EXPECT_EQ(b.records(), a.records());
}

TEST(SyncRound, AMergingDeviceUploadsItsSeedWithoutOverrulingARenameMadeElsewhere) {
  server::testing::RunningServer server;
  SharedKey key;
  Device a(key), b(key);
  // Both seeded the same default row; only b renamed it.
  for (Device* d : {&a, &b}) {
    d->put("categories", "housing", "Housing");
    // Leaves the row in place without an entry, like a default nobody has edited.
    d->db->transaction([](db::Transaction& tx) { tx.clearChanges(); });
  }
  b.put("categories", "housing", "Rent");
  b.round(server.url());
  // The housing row gets an entry with time 0, which loses to b's rename when a pushes it.
  markAllForUpload(*a.db);  // what joining with merge does
  a.put("categories", "own", "Own");
  a.round(server.url());
  EXPECT_EQ(a.records().at("categories:housing"), "Rent");
  b.round(server.url());
  EXPECT_EQ(b.records(), a.records());
}

TEST(SyncRound, ANewVaultOnTheServerIsKeptAsPending) {
  server::testing::RunningServer server;
  SharedKey key;
  Device a(key), b(key);
  // Both devices first learn the current vault's stamp, so the change below is the only news.
  a.round(server.url());
  b.round(server.url());
  // Wraps the same data key under another password; rows sealed earlier stay readable.
  const auto rewrapped = crypto::rewrap(key.created.wrapped, testing::kPassword, "new password", 1000);
  a.db->metaPut(session::kVaultKeyMetaKey, nlohmann::json(crypto::toTextForm(rewrapped)));
  updateState(*a.db, {{"vaultDirty", true}});
  // a adopts the stamp of its own upload and therefore does not report it as a change.
  EXPECT_FALSE(a.round(server.url()).vaultChanged);
  EXPECT_TRUE(b.round(server.url()).vaultChanged);
  EXPECT_EQ(crypto::fromTextForm(*b.db->metaGet(session::kPendingVaultKeyMetaKey)), rewrapped);
  EXPECT_FALSE(b.round(server.url()).vaultChanged) << "seen once";

  // One a token holder made up is not kept, and the round goes on.
  auto madeUp = crypto::toTextForm(rewrapped);
  // The text differs from the local vault, but fromTextForm refuses the value, so nothing is kept
  // as pending.
  madeUp["iterations"] = 1'000'000'000'000LL;
  // Clears the earlier pending key, so the last check would notice if the made-up one were stored.
  b.db->metaDelete(session::kPendingVaultKeyMetaKey);
  SyncClient(server.url(), server::testing::kTestToken).putVault(madeUp);
  RoundResult result;
  EXPECT_NO_THROW(result = b.round(server.url()));
  EXPECT_FALSE(result.vaultChanged);
  EXPECT_FALSE(b.db->metaGet(session::kPendingVaultKeyMetaKey));
}

}  // namespace
}  // namespace quorbit::sync
