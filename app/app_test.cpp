/*
 * Runs whole App objects through their bridge text and checks what comes back: an answer through
 * callAndWait(), the test hooks present or absent by option, and events reaching two subscribers.
 * Each test builds its own App with a chosen start time, so results don't depend on the day they
 * run.
 */
#include "app/app.hpp"

#include <gtest/gtest.h>

#include <future>

#include "core/testing/test_now.hpp"

namespace quorbit {
namespace {

TEST(App, AnswersAppInfoThroughTheCoreThread) {
  App app({.dataDir = {}, .startAtMs = quorbit::testing::testNowMs()});
  json answer = json::parse(app.callAndWait(R"({"id":1,"method":"app.info"})"));
  EXPECT_EQ(answer, (json{{"id", 1}, {"result", {{"name", "Quorbit"}, {"version", "0.1.0"}}}}));
}

TEST(App, OffersTestHooksOnlyWhenAskedFor) {
  App plain({.dataDir = {}, .startAtMs = quorbit::testing::testNowMs()});
  EXPECT_FALSE(plain.router().has("test.advanceClock"));
  EXPECT_FALSE(plain.router().has("test.emit"));
  EXPECT_FALSE(plain.router().has("test.failStore"));

  // A late evening on a leap day: adding 86400000 ms, one day, lands on 2028-03-01 at 22:30 UTC.
  App hooked({.dataDir = {}, .testHooks = true, .startAtMs = quorbit::testing::instantOf("2028-02-29T22:30:00Z")});
  // Advancing by 0 ms moves nothing and just reads the clock.
  json before = json::parse(hooked.callAndWait(R"({"id":1,"method":"test.advanceClock","params":{"ms":0}})"));
  json after = json::parse(hooked.callAndWait(R"({"id":2,"method":"test.advanceClock","params":{"ms":86400000}})"));
  // The clock starts where it was told to and runs on from there.
  const long long start = quorbit::testing::instantOf("2028-02-29T22:30:00Z");
  EXPECT_GE(before["result"]["nowMs"].get<long long>(), start);
  // The minute of slack allows for time that passes between building the App and the answer.
  EXPECT_LT(before["result"]["nowMs"].get<long long>(), start + 60'000);
  // At least a day, not exactly one, because time may also pass between the two calls.
  EXPECT_GE(after["result"]["nowMs"].get<long long>() - before["result"]["nowMs"].get<long long>(), 86400000);
  json refused = json::parse(hooked.callAndWait(R"({"id":3,"method":"test.advanceClock","params":{"ms":-5}})"));
  EXPECT_EQ(refused["error"]["field"], "ms");
}

TEST(App, PushesEventsToEverySubscriber) {
  App app({.dataDir = {}, .testHooks = true, .startAtMs = quorbit::testing::testNowMs()});
  std::promise<json> first, second;
  // Start-up pushes its own `session` event; only the emitted one counts here.
  auto a = app.events().subscribe([&](const json& e) {
    // A promise takes one value and throws on a second, so the filter must let a single event
    // through.
    if (e["event"] == "changed") first.set_value(e);
  });
  auto b = app.events().subscribe([&](const json& e) {
    if (e["event"] == "changed") second.set_value(e);
  });
  app.callAndWait(R"({"id":1,"method":"test.emit","params":{"event":{"event":"changed","tables":["tasks"]}}})");
  EXPECT_EQ(first.get_future().get(), changedEvent({"tasks"}));
  EXPECT_EQ(second.get_future().get(), changedEvent({"tasks"}));
  // The listeners hold references to the promises, which are destroyed before app because they are
  // declared after it. Unsubscribing here keeps a later event from reaching a dead promise.
  app.events().unsubscribe(a);
  app.events().unsubscribe(b);
}

}  // namespace
}  // namespace quorbit
