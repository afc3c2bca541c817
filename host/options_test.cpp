/*
 * Checks which command lines parseOptions accepts and refuses, and that prepareDataDir tightens
 * the permissions of a folder that already exists. The folder test works on a real temporary
 * directory.
 */
#include "host/options.hpp"

#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "host/data_dir.hpp"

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
  // No --data-dir was given, so the optional stays empty.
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

TEST(DataFolder, AnExistingFolderOfOursIsNarrowedToTheOwner) {
  // mkdtemp writes the final name over the X characters, so it needs a writable buffer.
  std::string pattern = (std::filesystem::temp_directory_path() / "quorbit-data-XXXXXX").string();
  const std::filesystem::path dir = mkdtemp(pattern.data());
  // mkdtemp already creates the folder as 0700; without widening it first, the check below would
  // pass even if nothing were narrowed.
  std::filesystem::permissions(dir, std::filesystem::perms(0755), std::filesystem::perm_options::replace);
  EXPECT_EQ(quorbit::prepareDataDir(dir), dir);
  EXPECT_EQ(std::filesystem::status(dir).permissions(), std::filesystem::perms(0700));
  std::filesystem::remove_all(dir);
}
