#pragma once
// One app for a whole fuzzing run, in a folder of its own, set up and
// unlocked (a cheap key derivation would not matter: unlock is not fuzzed
// here), at a fixed instant.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/app.hpp"

namespace quorbit::fuzz {

inline App& appUnderFuzz() {
  static const std::filesystem::path folder = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "quorbit-fuzz-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    return std::filesystem::path(pattern);
  }();
  // Leaked on purpose: its threads must outlive every input.
  static App* app = [] {
    auto* created = new App({.dataDir = folder, .testHooks = false, .startAtMs = 1'780'000'000'000});
    created->callAndWait(R"({"id":1,"method":"session.setup","params":{"password":"fuzzing password"}})");
    return created;
  }();
  return *app;
}

}  // namespace quorbit::fuzz
