#pragma once
// Bridge tests: the real router and core thread over a database kept in
// memory, with the test hooks on. call() gives the whole answer, result()
// and error() the part a test expects (and fail the test otherwise). The
// clock starts at the fixture instant (core/testing/test_now.hpp) unless the
// test pins its own.
#include <gtest/gtest.h>

#include <string>

#include "app/app.hpp"
#include "core/testing/test_now.hpp"

namespace quorbit::testing {

class BridgeTest : public ::testing::Test {
 protected:
  BridgeTest() : BridgeTest({.dataDir = {}, .testHooks = true}) {}
  explicit BridgeTest(AppOptions options) : app_(withFixtureClock(std::move(options))) {}

  static AppOptions withFixtureClock(AppOptions options) {
    if (!options.startAtMs) options.startAtMs = testNowMs();
    return options;
  }
  // For a test whose expectations name days: `BridgeTest(pinnedAt("2026-12-14T10:00:00Z"))`.
  static AppOptions pinnedAt(const std::string& iso) {
    return {.dataDir = {}, .testHooks = true, .startAtMs = instantOf(iso)};
  }

  // Sets up a new password, so the stores are loaded and writable.
  void setUpUnlocked() { result("session.setup", {{"password", "12345678"}}); }

  // Today as the core sees it (its clock, the user's time zone), for
  // expectations that follow the day the test runs on. Needs a session.
  std::string today() { return result("format.context")["today"]; }

  json call(const std::string& method, json params = json::object()) {
    return json::parse(app_.callAndWait(json{{"id", 1}, {"method", method}, {"params", std::move(params)}}.dump()));
  }
  json result(const std::string& method, json params = json::object()) {
    json answer = call(method, std::move(params));
    EXPECT_FALSE(answer.contains("error")) << method << ": " << answer.dump();
    return answer["result"];
  }
  json error(const std::string& method, json params = json::object()) {
    json answer = call(method, std::move(params));
    EXPECT_TRUE(answer.contains("error")) << method << " succeeded: " << answer.dump();
    return answer["error"];
  }

  App app_;
};

}  // namespace quorbit::testing
