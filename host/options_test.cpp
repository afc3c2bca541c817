#include "host/options.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

namespace quorbit {
namespace {

TEST(HostOptions, ReadsDesktopAndServeCommandLines) {
  auto desktop = parseOptions({"--data-dir", "/tmp/q"});
  EXPECT_FALSE(desktop.serve);
  EXPECT_EQ(desktop.dataDir, std::filesystem::path("/tmp/q"));

  auto serve = parseOptions({"serve", "--port", "8123", "--test-hooks"});
  EXPECT_TRUE(serve.serve);
  EXPECT_EQ(serve.port, 8123);
  EXPECT_TRUE(serve.testHooks);
  EXPECT_FALSE(serve.dataDir);
}

TEST(HostOptions, RefusesWhatItDoesNotKnow) {
  const std::vector<std::vector<std::string>> bad = {
      {"--port", "80"},     // serve-only option without serve
      {"serve", "--port"},  // missing value
      {"serve", "--port", "http"},
      {"serve", "--port", "70000"},
      {"serve", "--self-test"},
      {"--data-dir"},
      {"--verbose"},
  };
  for (const auto& args : bad) EXPECT_THROW(parseOptions(args), std::invalid_argument) << args.size();
}

}  // namespace
}  // namespace quorbit
