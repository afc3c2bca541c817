#pragma once
// Command line of the quorbit executable.
//   quorbit [--data-dir DIR] [--self-test [--screenshot FILE]]
//   quorbit serve [--port N] [--data-dir DIR] [--test-hooks] [--web-dir DIR]
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace quorbit {

struct HostOptions {
  bool serve = false;
  int port = 0;
  std::optional<std::filesystem::path> dataDir;
  bool testHooks = false;
  // Serves a front-end build folder instead of the packaged files (tests of
  // the offline worker across two builds).
  std::optional<std::filesystem::path> webDir;
  bool selfTest = false;
  std::optional<std::filesystem::path> screenshot;
};

// Throws std::invalid_argument with a sentence for the user.
HostOptions parseOptions(const std::vector<std::string>& args);

inline constexpr const char* kUsage =
    "usage: quorbit [--data-dir DIR]\n"
    "       quorbit serve [--port N] [--data-dir DIR]\n";

}  // namespace quorbit
