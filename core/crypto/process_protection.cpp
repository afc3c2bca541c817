/*
 * Turns off core dumps and access for group and others process-wide, and narrows existing paths
 * one at a time.
 */
#include "core/crypto/process_protection.hpp"

#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorbit::crypto {

namespace fs = std::filesystem;

void protectProcess() {
  umask(077);
  prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
  // The hard limit is zero too, so an unprivileged process cannot raise it again.
  const rlimit none{0, 0};
  setrlimit(RLIMIT_CORE, &none);
}

void restrictToOwner(const fs::path& path) {
  struct stat info {};
  // `stat` follows symbolic links, so owner and type are the target's.
  if (stat(path.c_str(), &info) != 0 || info.st_uid != geteuid()) return;
  const bool folder = S_ISDIR(info.st_mode);
  if (!folder && !S_ISREG(info.st_mode)) return;
  std::error_code ignored;
  fs::permissions(path, folder ? fs::perms::owner_all : fs::perms::owner_read | fs::perms::owner_write,
                  fs::perm_options::replace, ignored);
}

void restrictDatabaseFiles(const fs::path& file) {
  for (const char* suffix : {"", "-wal", "-shm"}) restrictToOwner(fs::path(file.string() + suffix));
}

}  // namespace quorbit::crypto
