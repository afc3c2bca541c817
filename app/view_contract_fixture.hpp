#pragma once
// The other half of the view contract: calls views through the real router of
// a running core over a fresh data folder (a real quorapp.sqlite), checks each
// answer against the shape its module declares, and tells which declared
// views a test never called.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <set>
#include <string>

#include "app/app.hpp"

namespace quorbit::testing {

class ViewContractTest : public ::testing::Test {
 protected:
  // A view answer: it must be a result, shaped as declared.
  json view(const std::string& method, json params = json::object()) {
    covered_.insert(method);
    const json result = call(method, std::move(params));
    const auto& declared = app_.router().declared();
    auto shape = declared.find(method);
    if (shape == declared.end()) {
      ADD_FAILURE() << method << " has no declared answer shape";
    } else if (auto problem = views::mismatch(shape->second, result)) {
      ADD_FAILURE() << method << ": " << *problem;
    }
    return result;
  }
  // Any call (setting up data); it must succeed.
  json call(const std::string& method, json params = json::object()) {
    const json answer = json::parse(app_.callAndWait(json{{"id", 1}, {"method", method}, {"params", params}}.dump()));
    EXPECT_FALSE(answer.contains("error")) << method << " " << params.dump() << ": " << answer.dump();
    return answer.value("result", json());
  }
  // Every declared view whose method starts with `prefix` went through view().
  void expectEveryViewCalled(const std::string& prefix) const {
    for (const auto& [method, shape] : app_.router().declared())
      if (method.starts_with(prefix)) {
        EXPECT_TRUE(covered_.contains(method)) << method << " was never checked";
      }
  }

 private:
  // Removed after the core has stopped (members go in reverse order).
  struct Folder {
    Folder() {
      std::random_device random;
      path = std::filesystem::temp_directory_path() / ("quorbit-contract-" + std::to_string(random()));
      std::filesystem::create_directories(path);
    }
    ~Folder() { std::filesystem::remove_all(path); }
    std::filesystem::path path;
  };

  Folder folder_;
  App app_{{.dataDir = folder_.path, .testHooks = false}};
  std::set<std::string> covered_;
};

}  // namespace quorbit::testing
