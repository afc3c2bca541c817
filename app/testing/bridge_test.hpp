#pragma once
// Bridge tests: the real router and core thread over a database kept in
// memory, with the test hooks on. call() gives the whole answer, result()
// and error() the part a test expects (and fail the test otherwise).
#include <gtest/gtest.h>

#include <string>

#include "app/app.hpp"

namespace quorbit::testing {

class BridgeTest : public ::testing::Test {
 protected:
  BridgeTest() : BridgeTest({.dataDir = {}, .testHooks = true}) {}
  explicit BridgeTest(AppOptions options) : app_(std::move(options)) {}

  // Sets up a new password, so the stores are loaded and writable.
  void setUpUnlocked() { result("session.setup", {{"password", "12345678"}}); }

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
