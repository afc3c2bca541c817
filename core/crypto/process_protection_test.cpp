/*
 * Checks the process-wide settings by reading them back from the system, and the path narrowing on
 * a real temporary folder and file.
 */
#include "core/crypto/process_protection.hpp"

#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace quorbit::crypto {
namespace {

namespace fs = std::filesystem;

// In a child process: the settings stay with it.
TEST(ProcessProtection, TurnsCoreDumpsOffAndKeepsNewFilesPrivate) {
  // `umask` can only be read by setting it, so the child sets 0 and compares the old mask it gets
  // back. Exit code 0 means that all four checks held.
  EXPECT_EXIT(
      {
        protectProcess();
        rlimit core{};
        getrlimit(RLIMIT_CORE, &core);
        const mode_t mask = umask(0);
        std::exit(prctl(PR_GET_DUMPABLE) == 0 && core.rlim_cur == 0 && core.rlim_max == 0 && mask == 077 ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST(ProcessProtection, NarrowsAnOpenFolderAndFileToTheOwner) {
  // `mkdtemp` replaces the X characters in place, so it needs a writable string.
  std::string pattern = (fs::temp_directory_path() / "quorbit-private-XXXXXX").string();
  const fs::path dir = mkdtemp(pattern.data());
  std::ofstream(dir / "quorapp.sqlite") << "x";
  // Opened up explicitly, because `mkdtemp` creates the folder as 0700 already.
  fs::permissions(dir, fs::perms(0755), fs::perm_options::replace);
  fs::permissions(dir / "quorapp.sqlite", fs::perms(0644), fs::perm_options::replace);

  restrictToOwner(dir);
  restrictToOwner(dir / "quorapp.sqlite");
  restrictToOwner(dir / "missing");  // nothing to do, no failure

  EXPECT_EQ(fs::status(dir).permissions(), fs::perms(0700));
  EXPECT_EQ(fs::status(dir / "quorapp.sqlite").permissions(), fs::perms(0600));
  fs::remove_all(dir);
}

}  // namespace
}  // namespace quorbit::crypto
