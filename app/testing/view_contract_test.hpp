#pragma once
// The other half of the view contract: calls views through the real router of
// a running core over a fresh data folder (a real quorapp.sqlite), checks each
// answer against the shape its module declares (views and operations alike),
// and tells which declared methods a test never called.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <set>
#include <string>

#include "app/testing/bridge_test.hpp"

namespace quorbit::testing {

// Removed after the core has stopped (a base is destroyed after the class built on it).
struct ContractFolder {
  ContractFolder() {
    std::random_device random;
    path = std::filesystem::temp_directory_path() / ("quorbit-contract-" + std::to_string(random()));
    std::filesystem::create_directories(path);
  }
  ~ContractFolder() { std::filesystem::remove_all(path); }
  std::filesystem::path path;
};

// Answers are checked here, so the core runs without its own check (test hooks off).
class ViewContractTest : private ContractFolder, public BridgeTest {
 protected:
  ViewContractTest() : BridgeTest({.dataDir = ContractFolder::path, .testHooks = false}) {}

  // A view answer: it must be declared, and be a result shaped as declared.
  json view(const std::string& method, json params = json::object()) {
    if (!app_.router().declared().contains(method)) ADD_FAILURE() << method << " has no declared answer shape";
    return call(method, std::move(params));
  }
  // Any call (setting up data, an operation); it must succeed, and a declared
  // method's answer must be shaped as declared.
  json call(const std::string& method, json params = json::object()) {
    const json answer = BridgeTest::call(method, params);
    EXPECT_FALSE(answer.contains("error")) << method << " " << params.dump() << ": " << answer.dump();
    const json result = answer.value("result", json());
    const auto& declared = app_.router().declared();
    if (auto shape = declared.find(method); shape != declared.end()) {
      covered_.insert(method);
      if (auto problem = views::mismatch(shape->second, result)) ADD_FAILURE() << method << ": " << *problem;
    }
    return result;
  }
  // Every declared method that starts with `prefix` was called and checked.
  void expectEveryViewCalled(const std::string& prefix) const {
    for (const auto& [method, shape] : app_.router().declared())
      if (method.starts_with(prefix)) {
        EXPECT_TRUE(covered_.contains(method)) << method << " was never checked";
      }
  }

 private:
  std::set<std::string> covered_;
};

}  // namespace quorbit::testing
