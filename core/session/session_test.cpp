/*
 * Drives a session through setup, lock, unlock, password change, erase and join, and compares its
 * status with the meta entries in the database and with what the chore store holds in memory. The
 * fixture builds the session but leaves init to the test, so each one starts in loading and has no
 * database to read until init has opened it. Tests that must prove something reached the disk call
 * startSession, which drops the session and opens a new one over the same folder. The two start-up
 * tests build sessions of their own, with an opener that throws.
 */
#include "core/session/session.hpp"

#include <gtest/gtest.h>

#include "core/errors.hpp"
#include "core/session/session_fixture.hpp"

namespace quorbit::session {
namespace {

using testing::SessionTest;

// Thirteen characters, so it passes the length rule of 8 to 200 that setup applies.
constexpr const char* kPassword = "correct horse";

// Gives back the sentence a failing action throws. An action that succeeds yields "(no failure)",
// which matches no expected sentence, so the comparison fails with readable text. The exception's
// type is not looked at; tests that care about it use EXPECT_THROW.
std::string messageOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "(no failure)";
}

TEST_F(SessionTest, StartsInSetupAndCreatesTheVaultOnFirstRun) {
  std::vector<Status> seen;
  // The function that unregisters the listener is dropped on purpose: dropping it does not end the
  // listening. The session is already in loading here, so the first status seen is setup.
  session().onStatusChange([&](Status s) { seen.push_back(s); });
  EXPECT_EQ(session().status(), Status::loading);
  session().init();
  EXPECT_EQ(session().status(), Status::setup);

  session().setup(kPassword);
  EXPECT_EQ(session().status(), Status::unlocked);
  ASSERT_TRUE(session().key());
  EXPECT_TRUE(db().metaGet(kVaultKeyMetaKey));
  // A first setup also stamps the data version, which a later unlock checks before it loads the
  // stores.
  EXPECT_EQ(db().metaGet("dataVersion"), nlohmann::json(1));
  EXPECT_EQ(chores_->status(), stores::StoreStatus::Ready);
  EXPECT_EQ(seen, (std::vector<Status>{Status::setup, Status::unlocked}));

  // The refusal rests on a password having been set, not on the new one, which has a valid length.
  EXPECT_EQ(messageOf([&] { session().setup("another password"); }), "A password has already been set.");
}

TEST_F(SessionTest, RefusesPasswordsOutsideTheLengthRulesAndWritesNothing) {
  session().init();
  struct Case {
    std::string password;
    std::string message;
  };
  // The limits count characters, not bytes: the last case has seven characters but fourteen bytes,
  // so a count of bytes would let it through.
  for (const Case& c :
       {Case{"1234567", "Use at least 8 characters."}, Case{std::string(201, 'x'), "That password is too long."},
        Case{"ééééééé", "Use at least 8 characters."}}) {
    try {
      session().setup(c.password);
      ADD_FAILURE() << "accepted " << c.password;
    } catch (const UserError& e) {
      EXPECT_EQ(e.what(), c.message);
      EXPECT_EQ(e.field(), "password");
    }
    // A refused setup must leave no vault key behind, or the valid setup after the loop would be
    // told that a password has already been set.
    EXPECT_FALSE(db().metaGet(kVaultKeyMetaKey));
  }
  // Eight characters of two bytes each, and exactly 200, are fine.
  session().setup("éééééééé");
  EXPECT_EQ(session().status(), Status::unlocked);
}

TEST_F(SessionTest, LocksAndUnlocksWithTheRecordsBackInMemory) {
  session().init();
  session().setup(kPassword);
  // Stored under the data key while unlocked, so the title can only come back if the later unlock
  // recovers the same key.
  chores_->put(chore("a", "Water"));
  session().lock();
  EXPECT_EQ(session().status(), Status::locked);
  EXPECT_FALSE(session().key());
  EXPECT_TRUE(chores_->items().empty());
  EXPECT_TRUE(chores_->locked());

  // A wrong password must not move the state or load anything: the session stays locked and the
  // store stays empty.
  EXPECT_THROW(session().unlock("wrong password"), WrongPasswordError);
  EXPECT_EQ(session().status(), Status::locked);
  EXPECT_TRUE(chores_->items().empty());

  session().unlock(kPassword);
  EXPECT_EQ(session().status(), Status::unlocked);
  ASSERT_EQ(chores_->items().size(), 1u);
  EXPECT_EQ(chores_->items()[0].title, "Water");
}

TEST_F(SessionTest, RestartFindsTheVaultAndStartsLocked) {
  session().init();
  session().setup(kPassword);
  chores_->put(chore("a", "Water"));
  // Destroys the old session with its key and its stores, so the chore counted below was read from
  // the file and not left over in memory.
  startSession();
  session().init();
  EXPECT_EQ(session().status(), Status::locked);
  session().unlock(kPassword);
  EXPECT_EQ(chores_->items().size(), 1u);
}

TEST_F(SessionTest, LockWhileLockedOrInSetupChangesNothing) {
  std::vector<Status> seen;
  session().onStatusChange([&](Status s) { seen.push_back(s); });
  session().lock();
  EXPECT_EQ(session().status(), Status::loading);
  session().init();
  session().lock();
  EXPECT_EQ(session().status(), Status::setup);
  session().setup(kPassword);
  session().lock();
  session().lock();
  // Lock was called four times, in loading, setup, unlocked and locked, and only the call made
  // while unlocked reached the listener.
  EXPECT_EQ(seen, (std::vector<Status>{Status::setup, Status::unlocked, Status::locked}));
}

TEST_F(SessionTest, LockLeavesTheMainFileWholeForACopy) {
  session().init();
  session().setup(kPassword);
  chores_->put(chore("a", "Water"));
  session().lock();
  quorbit::testing::TempFolder copy;
  // Copies the main file alone while the session still has its database open. A row that SQLite
  // still kept in a side file would not come along, so the count of 1 shows that lock has brought
  // everything into the main file.
  std::filesystem::copy_file(dir_ / "quorapp.sqlite", copy.folder / "quorapp.sqlite");
  EXPECT_EQ(db::Database::openInFolder(copy.folder, clock_)->countRows("habits"), 1);
}

TEST_F(SessionTest, UnlockWithNoVaultGoesToSetup) {
  session().init();
  session().setup(kPassword);
  session().lock();
  // With no wrapped key there is nothing to try a password against, so unlock leads to setup
  // instead of calling the password wrong.
  db().metaDelete(kVaultKeyMetaKey);
  session().unlock(kPassword);
  EXPECT_EQ(session().status(), Status::setup);
}

// Another device changed the password; sync left its record as pending.
TEST_F(SessionTest, PendingKeyFromAnotherDeviceTakesOverWithTheNewPassword) {
  session().init();
  session().setup("old password");
  chores_->put(chore("a", "Water"));
  const auto original = crypto::fromTextForm(*db().metaGet(kVaultKeyMetaKey));
  // Rewrapping puts the same data key under another password. That is why the chore saved before
  // the change can still be read after an unlock with the new one.
  const auto changedElsewhere = crypto::rewrap(original, "old password", "new password");
  db().metaPut(kPendingVaultKeyMetaKey, nlohmann::json(crypto::toTextForm(changedElsewhere)));
  session().lock();

  // Neither password: both records stay as they were.
  EXPECT_EQ(messageOf([&] { session().unlock("neither of them"); }), "That password is not correct.");
  EXPECT_EQ(crypto::fromTextForm(*db().metaGet(kVaultKeyMetaKey)), original);
  EXPECT_TRUE(db().metaGet(kPendingVaultKeyMetaKey));

  // The old one still opens this device's record and leaves the pending one.
  session().unlock("old password");
  EXPECT_TRUE(db().metaGet(kPendingVaultKeyMetaKey));
  session().lock();

  session().unlock("new password");
  EXPECT_EQ(session().status(), Status::unlocked);
  EXPECT_EQ(chores_->items().size(), 1u);
  // The pending record has replaced the device's own and its entry is gone, so from here on the
  // old password opens nothing.
  EXPECT_EQ(crypto::fromTextForm(*db().metaGet(kVaultKeyMetaKey)), changedElsewhere);
  EXPECT_FALSE(db().metaGet(kPendingVaultKeyMetaKey));
  session().lock();
  EXPECT_THROW(session().unlock("old password"), WrongPasswordError);
}

// A pending record a sync server damaged or made up: a mistyped password
// still gets its own sentence, and the right one still opens.
TEST_F(SessionTest, ADamagedPendingKeyLeavesTheWrongPasswordSentence) {
  session().init();
  session().setup("old password");
  const auto original = crypto::fromTextForm(*db().metaGet(kVaultKeyMetaKey));
  auto damaged = crypto::toTextForm(crypto::rewrap(original, "old password", "new password"));
  // Each entry spoils one field of an otherwise good record: a round count too large to ever
  // finish, a count of zero, a salt cut to four characters, and no iv at all. The own record is
  // tried first, so these only come into play once a password has failed there.
  const nlohmann::ordered_json pendings[] = {
      [&] {
        auto d = damaged;
        d["iterations"] = 1'000'000'000'000LL;
        return d;
      }(),
      [&] {
        auto d = damaged;
        d["iterations"] = 0;
        return d;
      }(),
      [&] {
        auto d = damaged;
        d["salt"] = "AAAA";
        return d;
      }(),
      [&] {
        auto d = damaged;
        d.erase("iv");
        return d;
      }(),
  };
  for (const auto& pending : pendings) {
    // The text form keeps its fields in order while the meta entry takes plain json, so the record
    // goes through text to change type.
    db().metaPut(kPendingVaultKeyMetaKey, nlohmann::json::parse(pending.dump()));
    session().lock();
    EXPECT_EQ(messageOf([&] { session().unlock("mistyped"); }), "That password is not correct.") << pending.dump();
    session().unlock("old password");
    EXPECT_EQ(session().status(), Status::unlocked);
  }
}

TEST_F(SessionTest, ChangePasswordRewrapsDeletesThePendingKeyAndTellsListeners) {
  session().init();
  // Asked before any setup, so there is no record to check the current password against, and that
  // is the sentence given.
  EXPECT_EQ(messageOf([&] { session().changePassword("a", "something new"); }), "No password has been set yet.");
  session().setup("old password");
  chores_->put(chore("a", "Water"));
  // This pending record wraps an unrelated data key under a password nobody types below. A
  // successful change deletes it all the same, without having to open it.
  db().metaPut(kPendingVaultKeyMetaKey,
               nlohmann::json(crypto::toTextForm(crypto::createDataKey("whatever it is", 1000).wrapped)));
  std::vector<crypto::WrappedKey> told;
  auto unregister = session().onPasswordChange([&](const crypto::WrappedKey& k) { told.push_back(k); });

  const auto before = *db().metaGet(kVaultKeyMetaKey);
  // The current password is checked before anything is written: the own record stays identical and
  // the pending one stays in place.
  EXPECT_THROW(session().changePassword("not it", "new password"), WrongPasswordError);
  EXPECT_EQ(*db().metaGet(kVaultKeyMetaKey), before);
  EXPECT_TRUE(db().metaGet(kPendingVaultKeyMetaKey));
  // Here the current password is right, so the refusal comes from the new one, which has five
  // characters.
  EXPECT_EQ(messageOf([&] { session().changePassword("old password", "short"); }), "Use at least 8 characters.");

  session().changePassword("old password", "new password");
  EXPECT_EQ(session().status(), Status::unlocked);
  EXPECT_FALSE(db().metaGet(kPendingVaultKeyMetaKey));
  // Two attempts failed after the listener was registered and neither told it anything; only the
  // change that was stored did.
  ASSERT_EQ(told.size(), 1u);
  // Listeners get exactly the record that was stored, so what sync passes on matches this device.
  EXPECT_EQ(told[0], crypto::fromTextForm(*db().metaGet(kVaultKeyMetaKey)));

  unregister();
  session().lock();
  EXPECT_THROW(session().unlock("old password"), WrongPasswordError);
  session().unlock("new password");
  EXPECT_EQ(chores_->items().size(), 1u);
  session().changePassword("new password", "newer password");
  // The second change went through after unregister, so the count stays at 1.
  EXPECT_EQ(told.size(), 1u);
}

TEST_F(SessionTest, EraseEverythingWipesRecordsMetaAndSettings) {
  session().init();
  session().setup(kPassword);
  chores_->put(chore("a", "Water"));
  session().settingsStore()->update({{"theme", "dark"}, {"autoLockMinutes", 5}});
  session().lock();

  // Called while locked: erasing needs neither the password nor the data key.
  session().eraseEverything();
  EXPECT_EQ(session().status(), Status::setup);
  EXPECT_FALSE(session().key());
  EXPECT_EQ(db().countRows("habits"), 0);
  EXPECT_EQ(db().countChanges(), 0);
  EXPECT_FALSE(db().metaGet(kVaultKeyMetaKey));
  EXPECT_FALSE(db().metaGet("settings"));
  EXPECT_EQ(session().settings(), Settings{});
  // The formatter is built from the settings, so it has to be rebuilt when they fall back to the
  // defaults, or it would go on showing the erased choices.
  EXPECT_EQ(session().formatter().settings(), Settings{});

  startSession();
  session().init();
  EXPECT_EQ(session().status(), Status::setup);
}

TEST_F(SessionTest, FailedJoinLeavesNoVaultKeyAndNoSyncedData) {
  session().init();
  auto joined = crypto::createDataKey("server password", 1000);
  // Written before the join starts, so the clean-up has to cover more than what the action itself
  // stored.
  db().metaPut("syncState", {{"cursor", 3}});
  const std::string failure = messageOf([&] {
    session().setupWith(joined.key, joined.wrapped, [&](const crypto::DataKeyPtr& key) {
      db().put(*key, "habits", std::vector<nlohmann::json>{{{"id", "x"}, {"title", "Pulled"}}});
      db().metaPut("syncConfig", {{"url", "https://sync.example"}});
      db().metaPut(kPendingVaultKeyMetaKey, nlohmann::json(crypto::toTextForm(joined.wrapped)));
      // Thrown after rows, sync settings and a pending key are already in the database, so
      // setupWith has real work to undo. The sentence must reach the caller unchanged.
      throw UserError("The sync server did not answer.");
    });
  });
  EXPECT_EQ(failure, "The sync server did not answer.");
  EXPECT_EQ(session().status(), Status::setup);
  for (const char* key : {kVaultKeyMetaKey, "syncState", "syncConfig", kPendingVaultKeyMetaKey})
    EXPECT_FALSE(db().metaGet(key)) << key;
  EXPECT_EQ(db().countRows("habits"), 0);
  EXPECT_EQ(db().countChanges(), 0);

  startSession();
  session().init();
  EXPECT_EQ(session().status(), Status::setup);
}

TEST_F(SessionTest, SuccessfulJoinLoadsWhatTheActionPulled) {
  session().init();
  auto joined = crypto::createDataKey("server password", 1000);
  session().setupWith(joined.key, joined.wrapped, [&](const crypto::DataKeyPtr& key) {
    // Goes straight to the database, past the chore store. The store shows the row only because
    // setupWith loads the stores after the action has returned.
    db().put(*key, "habits",
             std::vector<nlohmann::json>{nlohmann::json({{"id", "x"},
                                                         {"title", "Pulled"},
                                                         {"createdAt", "2025-12-15T12:00:00.000Z"},
                                                         {"updatedAt", "2025-12-15T12:00:00.000Z"}})});
  });
  EXPECT_EQ(session().status(), Status::unlocked);
  ASSERT_EQ(chores_->items().size(), 1u);
  EXPECT_EQ(chores_->items()[0].title, "Pulled");
  EXPECT_EQ(messageOf([&] { session().setupWith(joined.key, joined.wrapped, [](auto&) {}); }),
            "A password has already been set on this device.");
}

TEST_F(SessionTest, AdoptKeyReloadsUnderTheNewKey) {
  session().init();
  session().setup(kPassword);
  auto other = crypto::createDataKey("other", 1000);
  // Encrypted with the other key and written behind the store's back, so the store learns of it
  // only when adoptKey loads everything again.
  db().put(*other.key, "habits",
           std::vector<nlohmann::json>{nlohmann::json({{"id", "y"},
                                                       {"title", "Rekeyed"},
                                                       {"createdAt", "2025-12-15T12:00:00.000Z"},
                                                       {"updatedAt", "2025-12-15T12:00:00.000Z"}})});
  session().adoptKey(other.key);
  EXPECT_EQ(session().key(), other.key);
  ASSERT_EQ(chores_->items().size(), 1u);
  EXPECT_EQ(chores_->items()[0].title, "Rekeyed");
}

TEST_F(SessionTest, NewerDataVersionRefusesTheUnlockAndKeepsNothingDecrypted) {
  session().init();
  session().setup(kPassword);
  chores_->put(chore("a", "Water"));
  session().lock();
  // Setup stamped version 1, so 2 stands for data from a newer app. The password is right and the
  // key does open, yet the version check must stop the unlock before a store is filled.
  db().metaPut("dataVersion", 2);
  EXPECT_EQ(messageOf([&] { session().unlock(kPassword); }),
            "This data was saved by a newer version of Quorbit. Please update the app.");
  EXPECT_EQ(session().status(), Status::locked);
  EXPECT_FALSE(session().key());
  EXPECT_TRUE(chores_->items().empty());
  // The refused unlock must not write the version back to 1, or the next attempt would read newer
  // data as if it were current.
  EXPECT_EQ(db().metaGet("dataVersion"), nlohmann::json(2));
}

TEST_F(SessionTest, AFailingStoreFailsTheUnlockAndEmptiesTheOthers) {
  // A store whose load always throws; the other members do just enough to satisfy the interface.
  struct Failing : stores::StoreBase {
    std::vector<std::string_view> tables() const override { return {"notes"}; }
    void load(crypto::DataKeyPtr) override { throw UserError("Could not read your notes."); }
    void reset() override {}
    stores::StoreStatus status() const override { return stores::StoreStatus::Error; }
    const std::string& error() const override {
      // Static because error() returns a reference, which must outlive the call.
      static std::string e;
      return e;
    }
    int unreadable() const override { return 0; }
    bool locked() const override { return true; }
    nlohmann::json exportJson(std::string_view) const override { return nlohmann::json::array(); }
    void importJson(std::string_view, const nlohmann::json&) override {}
    void clearAll() override {}
  };
  session().stores().add<Failing>(
      [&](const StoreContext&) -> std::unique_ptr<Failing> { return std::make_unique<Failing>(); });
  session().init();
  EXPECT_EQ(messageOf([&] { session().setup(kPassword); }), "Could not read your notes.");
  // The password was accepted and only loading failed, so the session ends up locked and not back
  // in setup. The chore store is emptied too, so no half-loaded system stays in memory.
  EXPECT_EQ(session().status(), Status::locked);
  EXPECT_TRUE(chores_->locked());
  EXPECT_EQ(chores_->status(), stores::StoreStatus::Idle);
}

TEST(SessionStartup, AnUnopenableDatabaseEntersErrorWithTheFullMessage) {
  ManualClock clock;
  Session session([](const Clock&) -> std::unique_ptr<db::Database> { throw std::runtime_error("disk I/O error"); },
                  clock);
  session.init();
  EXPECT_EQ(session.status(), Status::error);
  // The message is a fixed sentence followed by the exception's own text; init keeps it in error()
  // and does not throw.
  EXPECT_EQ(session.error(), "Quorbit could not open its local database. disk I/O error");
  EXPECT_THROW(session.unlock(kPassword), UserError);
  // Whatever the user tries, they learn what is wrong rather than "locked".
  for (const auto& attempt : std::vector<std::function<void()>>{
           [&] { session.unlock(kPassword); }, [&] { session.setup(kPassword); },
           [&] { session.changePassword(kPassword, "another password"); }, [&] { session.requireUnlocked(); }}) {
    EXPECT_EQ(messageOf(attempt), session.error());
  }

  // An exception with empty text gets a general sentence in its place, so the message never ends
  // after the first half.
  Session blank([](const Clock&) -> std::unique_ptr<db::Database> { throw std::runtime_error(""); }, clock);
  blank.init();
  EXPECT_EQ(blank.error(), "Quorbit could not open its local database. Something went wrong.");
}

TEST(SessionStartup, TryAgainOpensTheDatabaseOnceItWorks) {
  ManualClock clock;
  bool broken = true;
  Session session(
      [&](const Clock& c) -> std::unique_ptr<db::Database> {
        // Captured by reference, so clearing the flag below changes what the next init meets.
        if (broken) throw std::runtime_error("unable to open database file");
        return db::Database::open(":memory:", c);
      },
      clock);
  session.init();
  EXPECT_EQ(session.status(), Status::error);
  broken = false;
  // Init may be called again from the error state. It opens the database afresh, finds no vault in
  // the empty one and clears the old error.
  session.init();
  EXPECT_EQ(session.status(), Status::setup);
  EXPECT_TRUE(session.error().empty());
}

}  // namespace
}  // namespace quorbit::session

namespace quorbit::session::testing {
namespace {

// A pending record that wraps another data key would leave local rows
// unreadable: the unlock keeps the device's own record.
TEST_F(SessionTest, APendingVaultKeyIsAdoptedOnlyWhenItOpensLocalData) {
  session().init();
  session().setup("first password");
  // A local row has to exist, since it is what a pending key is tried against.
  chores_->put(chore("c1", "Dishes"));
  const auto sameKey =
      crypto::rewrap(crypto::fromTextForm(*db().metaGet(kVaultKeyMetaKey)), "first password", "second password", 1000);
  const auto otherKey = crypto::createDataKey("third password", 1000).wrapped;
  struct Case {
    const char* password;
    crypto::WrappedKey pending;
    bool adopted;
  };
  // The refused case runs first and leaves its pending record behind, which the second case then
  // overwrites. The lock at the top of that second pass does nothing, as the session is still
  // locked.
  for (const Case& c : {Case{"third password", otherKey, false}, Case{"second password", sameKey, true}}) {
    session().lock();
    db().metaPut(kPendingVaultKeyMetaKey, nlohmann::json(crypto::toTextForm(c.pending)));
    if (c.adopted) {
      session().unlock(c.password);
      EXPECT_EQ(crypto::fromTextForm(*db().metaGet(kVaultKeyMetaKey)), c.pending);
      EXPECT_EQ(chores_->get("c1").title, "Dishes");
    } else {
      // The password does unwrap the pending record, but the key inside cannot open the chore, so
      // the user is told the password is wrong and the device's own record stays in use.
      EXPECT_THROW(session().unlock(c.password), WrongPasswordError);
      EXPECT_TRUE(db().metaGet(kPendingVaultKeyMetaKey)) << "left as it was";
    }
  }
}

}  // namespace
}  // namespace quorbit::session::testing
