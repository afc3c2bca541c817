// The session and settings methods through the real router and core thread,
// over a database kept in memory.
#include <gtest/gtest.h>

#include <future>
#include <mutex>

#include "app/testing/bridge_test.hpp"

namespace quorbit {
namespace {

// Collects the events the app publishes while a test makes its calls, so pushes can be checked
// beside answers.
class SessionBridge : public testing::BridgeTest {
 protected:
  SessionBridge() {
    // Events are published from the core thread while the test reads the list on its own, so both
    // sides take the mutex.
    subscription_ = app_.events().subscribe([this](const json& e) {
      std::lock_guard guard(mutex_);
      events_.push_back(e);
    });
  }
  // `app_` belongs to the base and outlives `events_` and `mutex_`; without this, an event during
  // its shutdown would reach destroyed members.
  ~SessionBridge() override { app_.events().unsubscribe(subscription_); }

  // Returns a copy, so a test can loop over it without holding the lock.
  std::vector<json> events() {
    std::lock_guard guard(mutex_);
    return events_;
  }

  EventHub::SubscriptionId subscription_;
  std::mutex mutex_;
  std::vector<json> events_;
};

TEST_F(SessionBridge, FirstRunLockAndUnlockPushSessionEvents) {
  EXPECT_EQ(call("session.status")["result"]["status"], "setup");
  // Seven characters, one below the minimum; the accepted password below has exactly eight.
  json refused = call("session.setup", {{"password", "1234567"}});
  EXPECT_EQ(refused["error"]["message"], "Use at least 8 characters.");
  EXPECT_EQ(refused["error"]["field"], "password");

  EXPECT_EQ(call("session.setup", {{"password", "12345678"}})["result"]["status"], "unlocked");
  EXPECT_EQ(call("session.lock")["result"]["status"], "locked");
  json wrong = call("session.unlock", {{"password", "87654321"}});
  EXPECT_EQ(wrong["error"]["name"], "WrongPasswordError");
  EXPECT_EQ(wrong["error"]["message"], "That password is not correct.");
  EXPECT_EQ(call("session.unlock", {{"password", "12345678"}})["result"]["status"], "unlocked");

  std::vector<std::string> statuses;
  for (const auto& e : events())
    if (e["event"] == "session") statuses.push_back(e["status"]);
  // Neither the refused setup nor the wrong password adds an entry, and start-up adds none because
  // the runtime does not publish the change out of `loading`.
  EXPECT_EQ(statuses, (std::vector<std::string>{"unlocked", "locked", "unlocked"}));
}

TEST_F(SessionBridge, WrongCurrentPasswordIsNamedAtItsField) {
  call("session.setup", {{"password", "12345678"}});
  // The handler turns the session's WrongPasswordError into a UserError that carries the field but
  // keeps the error name.
  json wrong = call("session.changePassword", {{"currentPassword", "nope nope"}, {"newPassword", "abcdefgh"}});
  EXPECT_EQ(wrong["error"]["message"], "Your current password is not correct.");
  EXPECT_EQ(wrong["error"]["field"], "currentPassword");
  EXPECT_EQ(wrong["error"]["name"], "WrongPasswordError");
  // The current password is right here, so the refusal must land on the new one.
  json tooShort = call("session.changePassword", {{"currentPassword", "12345678"}, {"newPassword", "abc"}});
  EXPECT_EQ(tooShort["error"]["field"], "newPassword");
  EXPECT_TRUE(call("session.changePassword", {{"currentPassword", "12345678"}, {"newPassword", "abcdefgh"}})
                  .contains("result"));
  call("session.lock");
  // Unlocking again shows that the new password really took effect.
  EXPECT_EQ(call("session.unlock", {{"password", "abcdefgh"}})["result"]["status"], "unlocked");
}

TEST_F(SessionBridge, AutoLockFollowsTheCoreClockAndLockedCallsAreRefused) {
  call("settings.update", {{"autoLockMinutes", 1}});
  call("session.setup", {{"password", "12345678"}});
  call("test.advanceClock", {{"ms", 50'000}});
  // 50,000 ms is under the one-minute limit of 60,000, so the activity counts and the wait starts
  // again.
  EXPECT_EQ(call("session.activity")["result"]["status"], "unlocked");
  call("test.advanceClock", {{"ms", 50'000}});
  // 100,000 ms have passed in all but only 50,000 since the activity. Asking for the status does
  // not count as activity, so the next 10,000 ms reach the limit and lock.
  EXPECT_EQ(call("session.status")["result"]["status"], "unlocked");
  call("test.advanceClock", {{"ms", 10'000}});
  EXPECT_EQ(call("session.status")["result"]["status"], "locked");
  // The password given is correct, so only the lock can be the reason for the refusal.
  json refused = call("session.changePassword", {{"currentPassword", "12345678"}, {"newPassword", "abcdefgh"}});
  EXPECT_EQ(refused["error"]["message"], "Quorbit is locked. Unlock it to make changes.");
}

TEST_F(SessionBridge, SettingsUpdateTakesFallbacksAndPushesAChange) {
  json updated = call("settings.update", {{"theme", "dark"}, {"autoLockMinutes", 500}, {"accent", "#0A84FF"}});
  EXPECT_EQ(updated["result"]["theme"], "dark");
  // 500 is not accepted and becomes the fallback 15, while the valid fields of the same call are
  // still applied.
  EXPECT_EQ(updated["result"]["autoLockMinutes"], 15);
  json appearance = call("settings.appearance")["result"];
  EXPECT_EQ(appearance["theme"], "dark");
  EXPECT_EQ(appearance["dark"]["background"], "#000000");
  EXPECT_EQ(appearance["light"]["accent"], "#0A84FF");
  bool changed = false;
  // Other events may be in the list too, so one match is enough; `==` binds tighter than `|=`.
  for (const auto& e : events()) changed |= e == changedEvent({"settings"});
  EXPECT_TRUE(changed);

  json reset = call("settings.reset")["result"];
  EXPECT_EQ(reset["settings"]["theme"], "system");
  EXPECT_EQ(reset["previous"]["theme"], "dark");
}

TEST_F(SessionBridge, AFailedSettingsWriteKeepsThePreviousRecord) {
  call("settings.update", {{"theme", "light"}});
  std::promise<void> armed;
  // The database is used on the core thread, so the failure is armed there too. Waiting on the
  // promise makes sure it is set before the update and keeps `armed` alive while the posted lambda
  // uses it.
  app_.loop().post([&] {
    app_.session().database().failNextWrites(1);
    armed.set_value();
  });
  armed.get_future().wait();
  json failed = call("settings.update", {{"theme", "dark"}});
  // A storage failure is no sentence for the user: the screen shows its fallback.
  EXPECT_EQ(failed["error"]["message"], "Something went wrong.");
  // Both answers come from the session's record in memory, which must have gone back to the last
  // stored theme.
  EXPECT_EQ(call("settings.get")["result"]["theme"], "light");
  EXPECT_EQ(call("settings.appearance")["result"]["theme"], "light");
}

TEST_F(SessionBridge, FormatHelpersAnswerFromTheCore) {
  // The dot groups thousands and the comma marks decimals: 1234.50 is 123450 cents, and the
  // editing text drops the grouping and fills two decimals.
  EXPECT_EQ(call("format.parseAmount", {{"text", "1.234,5"}})["result"],
            (json{{"cents", 123450}, {"forEditing", "1234,50"}}));
  EXPECT_EQ(call("format.parseAmount", {{"text", "-5"}})["result"]["cents"], nullptr);
  EXPECT_EQ(call("format.parseTime", {{"text", "9 PM"}})["result"]["time"], "21:00");
  json context = call("format.context")["result"];
  EXPECT_EQ(context["currencySymbol"], "€");
  EXPECT_EQ(context["weekStartsOn"], 1);
  json month = call("format.calendar", {{"month", "2026-03"}})["result"];
  EXPECT_EQ(month["title"], "March 2026");
  EXPECT_TRUE(month["quick"].contains("nextWeek"));
  EXPECT_EQ(call("format.dateField", {{"date", ""}})["result"]["text"], "");
}

}  // namespace
}  // namespace quorbit
