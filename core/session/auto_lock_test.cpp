/*
 * Drives AutoLock with a hand-moved clock, so hours pass without waiting. Each test brings the
 * session to a state, creates the lock, advances the time and calls check() or visibilityChanged()
 * itself, as no loop runs here.
 */
#include "core/session/auto_lock.hpp"

#include <gtest/gtest.h>

#include "core/session/session_fixture.hpp"

namespace quorbit::session {
namespace {

class AutoLockTest : public testing::SessionTest {
 protected:
  void unlockWith(int minutes) {
    session().init();
    // The settings store exists only after init() has opened the database, and setup() then leaves
    // the session unlocked.
    session().settingsStore()->update({{"autoLockMinutes", minutes}});
    session().setup("correct horse");
  }
  void pass(std::int64_t ms) { clock_.advance(ms); }
};

TEST_F(AutoLockTest, LocksAtTheLimitWithoutInputAndInputPostponesIt) {
  unlockWith(1);
  AutoLock autoLock(session(), clock_);
  // Freshly unlocked: the minute runs from now.
  pass(45'000);
  EXPECT_FALSE(autoLock.check());
  autoLock.activity();  // a key press
  pass(45'000);
  EXPECT_FALSE(autoLock.check());
  EXPECT_EQ(session().status(), Status::unlocked);
  // 45 s + 15 s since the key press is exactly the minute, and reaching the limit is enough to
  // lock.
  pass(15'000);
  EXPECT_TRUE(autoLock.check());
  EXPECT_EQ(session().status(), Status::locked);
  EXPECT_FALSE(autoLock.check());
}

TEST_F(AutoLockTest, NeverLocksWhenTurnedOff) {
  unlockWith(0);
  AutoLock autoLock(session(), clock_);
  pass(48LL * 3600 * 1000);
  EXPECT_FALSE(autoLock.check());
  EXPECT_FALSE(autoLock.visibilityChanged());
  EXPECT_EQ(session().status(), Status::unlocked);
}

TEST_F(AutoLockTest, AWindowShownAfterTheLimitLocksAtOnce) {
  unlockWith(5);
  AutoLock autoLock(session(), clock_);
  pass(4 * 60'000);
  EXPECT_FALSE(autoLock.visibilityChanged());  // hidden
  pass(60'000);
  EXPECT_TRUE(autoLock.visibilityChanged());  // shown again
  EXPECT_EQ(session().status(), Status::locked);
}

TEST_F(AutoLockTest, RestartsWhenTheStateOrTheSettingChanges) {
  unlockWith(1);
  AutoLock autoLock(session(), clock_);
  pass(50'000);
  session().lock();
  pass(120'000);
  session().unlock("correct horse");  // counts from the unlock, not from before the lock
  // 50 s since the unlock is under the minute; counted from before the lock it would be 220 s.
  pass(50'000);
  EXPECT_FALSE(autoLock.check());

  session().settingsStore()->update({{"autoLockMinutes", 5}});
  // Four minutes would be past the old limit of one but is under the new five.
  pass(4 * 60'000);
  EXPECT_FALSE(autoLock.check());
  pass(60'000);
  EXPECT_TRUE(autoLock.check());
}

TEST_F(AutoLockTest, DoesNothingOutsideTheUnlockedState) {
  session().init();
  // No password is set yet, so the lock stays inactive however much time passes.
  AutoLock autoLock(session(), clock_);
  pass(24LL * 3600 * 1000);
  EXPECT_FALSE(autoLock.check());
  EXPECT_EQ(session().status(), Status::setup);
}

}  // namespace
}  // namespace quorbit::session
