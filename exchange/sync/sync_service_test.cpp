/*
 * Drives SyncService through whole rounds against a running test server, mostly with a first
 * device that is already set up and connected. AppDevice supplies the session and a clock and
 * timers that tests move by hand; CountingTransport counts rounds, can be switched off, and can
 * run a callback inside a round. Tests act through the service or session, then check events,
 * notices, database keys and what another device sees. The last one checks checkConnectForm alone.
 */
#include "exchange/sync/sync_service.hpp"

#include <gtest/gtest.h>

#include "exchange/sync/sync_error.hpp"
#include "exchange/sync/testing/sync_app.hpp"

namespace quorbit::sync {
namespace {

using server::testing::RunningServer;
using testing::AppDevice;
using testing::CountingTransport;

constexpr const char* kPasswordA = "password of laptop";

// The field a refused password is reported at.
std::string wrongPasswordField(const std::function<void()>& act) {
  try {
    act();
  } catch (const UserError& e) {
    EXPECT_EQ(e.name(), "WrongPasswordError");
    return e.field();
  }
  ADD_FAILURE() << "accepted";
  return {};
}

// Order matters: a uses counter's transport, so counter is declared first and destroyed later.
// connect() returns whether a server password is needed; false means the empty server took this
// device's vault.
struct Connected {
  RunningServer server;
  CountingTransport counter;
  AppDevice a{counter.transport};
  Connected() {
    a.session->setup(kPasswordA);
    a.addChore("c1", "Water");
    EXPECT_FALSE(a.connect(server.url()));
  }
};

TEST(SyncService, ConnectUploadsAndASecondDeviceJoinsAtFirstRun) {
  Connected s;
  EXPECT_EQ(s.a.service->status(), SyncStatus::idle);
  EXPECT_EQ(s.a.lastEvent()["label"], "Synced");
  EXPECT_EQ(s.a.lastEvent()["deviceName"], "Laptop");
  EXPECT_EQ(s.a.lastEvent().dump().find(server::testing::kTestToken), std::string::npos)
      << "the token never leaves the core";

  AppDevice b;
  AppDevice::await([&](SyncService::Done done) {
    b.service->join({s.server.url(), server::testing::kTestToken, kPasswordA, ""}, done);
  });
  EXPECT_TRUE(b.session->unlocked());
  EXPECT_EQ(b.choreTitles(), (std::map<std::string, std::string>{{"c1", "Water"}}));
  EXPECT_EQ(b.lastEvent()["deviceName"], "This device");

  // Dates the edit a minute after the record that came with the join.
  b.clock.advance(60'000);
  b.addChore("c1", "Water all");
  b.syncNow();
  EXPECT_EQ(b.notices().back(), "Synced: 1 sent, 0 received");
  s.a.syncNow();
  EXPECT_EQ(s.a.choreTitles().at("c1"), "Water all") << "the store reloaded what was pulled";
  EXPECT_EQ(s.a.notices().back(), "Synced: 0 sent, 1 received");
  s.a.syncNow();
  EXPECT_EQ(s.a.notices().back(), "Everything is up to date");
}

TEST(SyncService, AFailedJoinLeavesNoPasswordDataOrSettings) {
  Connected s;
  CountingTransport cut;
  AppDevice b(cut.transport);
  EXPECT_EQ(wrongPasswordField([&] {
              AppDevice::await([&](SyncService::Done done) {
                b.service->join({s.server.url(), server::testing::kTestToken, "wrong password", ""}, done);
              });
            }),
            "password");
  // Health check and vault download still work, so the failure comes inside setupWith, after
  // progress was written; the checks below show that this is undone.
  cut.onRound = [&] { cut.down = true; };  // the join's own round fails
  EXPECT_THROW(AppDevice::await([&](SyncService::Done done) {
                 b.service->join({s.server.url(), server::testing::kTestToken, kPasswordA, ""}, done);
               }),
               SyncError);
  EXPECT_EQ(b.session->status(), session::Status::setup);
  for (const char* key : {"vaultKey", "syncState", "syncConfig"}) EXPECT_FALSE(b.session->database().metaGet(key));
  EXPECT_EQ(b.session->database().countRows("habits"), 0);
}

TEST(SyncService, JoiningAnotherDevicesServerNeedsItsPasswordAndChangesNothingWithoutIt) {
  Connected s;
  AppDevice c;
  c.session->setup("password of phone");
  c.addChore("p1", "Phone");
  EXPECT_TRUE(c.connect(s.server.url()));
  EXPECT_EQ(wrongPasswordField([&] { c.connect(s.server.url(), "not it"); }), "serverPassword");
  EXPECT_FALSE(c.session->database().metaGet(kConfigMetaKey));
  EXPECT_EQ(c.service->status(), SyncStatus::off);

  EXPECT_FALSE(c.connect(s.server.url(), kPasswordA));
  EXPECT_EQ(c.choreTitles().size(), 2u) << "own data kept under the server's key, and the server's pulled";
  s.a.syncNow();
  // Readable on the first device only because connect re-encrypted the phone's record with the
  // server's key.
  EXPECT_EQ(s.a.choreTitles().at("p1"), "Phone");
  c.session->lock();
  // adoptKey also replaced the password: from now on the server's opens this device.
  EXPECT_THROW(c.session->unlock("password of phone"), WrongPasswordError);
  c.session->unlock(kPasswordA);
  EXPECT_TRUE(c.session->unlocked());
}

TEST(SyncService, SchedulerRunsOnEveryTrigger) {
  Connected s;
  auto& a = s.a;
  struct Case {
    const char* trigger;
    std::function<void()> act;
  };
  // One device runs the cases in turn. After the first, time moves by about 2.5 seconds in all,
  // far below the 60-second interval, so no interval round adds to the counts.
  const std::vector<Case> cases = {
      {"interval", [&] { a.timers.advance(60'000); }},
      {"write, then 2500 ms",
       [&] {
         a.addChore("w", "write");
         a.timers.advance(2'499);
         EXPECT_EQ(s.counter.rounds, 0) << "not before 2500 ms";
         a.timers.advance(1);
       }},
      {"network back", [&] { a.service->networkChanged(true); }},
      {"window visible", [&] { a.service->windowVisible(); }},
      {"password change", [&] { a.session->changePassword(kPasswordA, "a new password"); }},
  };
  for (const auto& c : cases) {
    a.timers.advance(1);  // nothing pending is due
    s.counter.rounds = 0;
    c.act();
    EXPECT_EQ(s.counter.rounds, 1) << c.trigger;
  }
}

TEST(SyncService, AFailedRoundRetriesAfterTenSecondsAndOfflineCountsWaitingChanges) {
  Connected s;
  auto& a = s.a;
  s.counter.down = true;
  a.addChore("x", "one");
  // The write timer fires at 2500 ms, the round fails and the retry is armed for 10000 ms later;
  // 9999 ms bring no round and one more brings it.
  a.timers.advance(2'500);
  EXPECT_EQ(a.service->status(), SyncStatus::offline);
  EXPECT_EQ(a.lastEvent()["label"], "Offline, 1 change waiting");
  s.counter.down = false;
  s.counter.rounds = 0;
  a.timers.advance(9'999);
  EXPECT_EQ(s.counter.rounds, 0);
  a.timers.advance(1);
  EXPECT_EQ(s.counter.rounds, 1);
  EXPECT_EQ(a.lastEvent()["label"], "Synced");

  // No round runs here, and with nothing waiting the label has no count. The three writes below
  // only restart the write timer, as time stands still.
  a.service->networkChanged(false);
  EXPECT_EQ(a.lastEvent()["label"], "Offline");
  for (const char* id : {"1", "2", "3"}) a.addChore(id, id);
  // The transport is up again, but the client asks online_ and refuses.
  EXPECT_THROW(a.syncNow(), SyncError);
  EXPECT_EQ(a.notices().back(), "You are offline. Changes are kept and will sync later.");
  EXPECT_EQ(a.lastEvent()["label"], "Offline, 3 changes waiting");
  EXPECT_EQ(a.lastEvent()["colour"], "warning");
}

TEST(SyncService, ARequestDuringARoundRunsOneMoreRoundAfterIt) {
  Connected s;
  int asked = 0;
  s.counter.onRound = [&] {
    // Only the first round asks, or each extra round would ask for another. Its three requests all
    // set again_, which gives 1 + 1 = 2 rounds.
    if (asked++ == 0)
      for (int i = 0; i < 3; ++i) s.a.service->syncNow(true);
  };
  s.counter.rounds = 0;
  s.a.syncNow(true);
  EXPECT_EQ(s.counter.rounds, 2) << "three requests while running make one more round";
}

TEST(SyncService, LockingMidRoundStopsItAndTheChangesWaitForTheNextUnlock) {
  Connected s;
  auto& a = s.a;
  a.addChore("late", "late");
  // Locking raises the generation, so the round's next core step throws before the change can be
  // acknowledged.
  s.counter.onRound = [&] { a.session->lock(); };
  a.service->syncNow(true);
  // Otherwise the round started by the unlock below would lock again.
  s.counter.onRound = nullptr;
  EXPECT_EQ(a.service->status(), SyncStatus::off);
  EXPECT_TRUE(a.session->database().getChange("habits:late")) << "not acknowledged";
  a.session->unlock(kPasswordA);  // init runs a round
  EXPECT_EQ(a.service->status(), SyncStatus::idle);
  EXPECT_EQ(a.session->database().countChanges(), 0);
}

TEST(SyncService, DisconnectKeepsDataAndEraseEmptiesTheServer) {
  Connected s;
  auto& a = s.a;
  const auto device = a.session->database().metaGet(kDeviceIdMetaKey);
  AppDevice::await([&](SyncService::Done done) { a.service->disconnect(done); });
  EXPECT_EQ(a.lastEvent()["label"], "Sync is off");
  EXPECT_FALSE(a.session->database().metaGet(kConfigMetaKey));
  EXPECT_EQ(a.session->database().metaGet(kDeviceIdMetaKey), device);
  a.addChore("offline", "offline");
  EXPECT_EQ(a.session->database().countChanges(), 1) << "waits for the next connect";

  // The server still has this device's own vault, so no password is asked for.
  EXPECT_FALSE(a.connect(s.server.url()));
  EXPECT_EQ(a.session->database().countChanges(), 0);
  AppDevice::await([&](SyncService::Done done) { a.service->eraseServer(done); });
  EXPECT_EQ(a.service->status(), SyncStatus::off);
  EXPECT_FALSE(SyncClient(s.server.url(), server::testing::kTestToken).getVault());
  // The chores c1 and offline remain: erasing touches the server and the sync settings, not the
  // local data.
  EXPECT_EQ(a.choreTitles().size(), 2u);
}

TEST(SyncService, TheReadableCopyNeedsAServerWithOne) {
  Connected s;
  // The test server's health answer reports no copy, so the setting is refused before it is
  // stored.
  EXPECT_THROW(AppDevice::await([&](SyncService::Done done) { s.a.service->setMirror(true, done); }), UserError);
  EXPECT_FALSE(s.a.lastEvent()["mirror"]);
}

TEST(ConnectForm, RefusesWhatCannotWork) {
  const std::string token(32, 't');
  struct Case {
    std::string url, token, name, field;
  };
  // Each case has one bad field and must be reported at it. The token case has 33 characters but
  // 31 after trimming; the name has 61, one over the limit.
  for (const Case& c : std::vector<Case>{{" ", token, "", "url"},
                                         {"http://exa mple", token, "", "url"},
                                         {"sync.example.org", std::string(31, 't') + "  ", "", "token"},
                                         {"sync.example.org", token, std::string(61, 'n'), "deviceName"}}) {
    try {
      checkConnectForm(c.url, c.token, c.name);
      ADD_FAILURE() << c.field;
    } catch (const UserError& e) {
      EXPECT_EQ(e.field(), c.field);
    }
  }
  // The outer spaces, the upper case in scheme and host, and the path all go.
  EXPECT_EQ(checkConnectForm(" HTTPS://Sync.Example.org//api// ", token, " ").url, "https://sync.example.org");
  EXPECT_EQ(checkConnectForm("sync.example.org", token, " ").deviceName, "This device");
}

}  // namespace
}  // namespace quorbit::sync
