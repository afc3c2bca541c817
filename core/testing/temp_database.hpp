#pragma once
// For tests and benchmarks: a fresh folder, and one holding a real
// quorapp.sqlite with a data key that unlocks it and a clock that moves only
// when told (frozen at 2026-03-10T12:00:00Z, 13:00 in Amsterdam, unless
// given). The folder is removed again at the end.
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "core/clock.hpp"
#include "core/crypto/key_vault.hpp"
#include "core/db/database.hpp"
#include "core/testing/test_now.hpp"

namespace quorbit::testing {

// A fresh, empty folder, removed with everything in it at the end.
class TempFolder {
 public:
  explicit TempFolder(const std::string& prefix = "quorbit-test") : folder(freshFolder(prefix)) {}
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  std::filesystem::path folder;

 private:
  static std::filesystem::path freshFolder(const std::string& prefix) {
    static std::atomic<int> counter{0};
    auto dir = std::filesystem::temp_directory_path() /
               (prefix + "-" + std::to_string(getpid()) + "-" + std::to_string(++counter));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
  }
};

class TempDatabase : public TempFolder {
 public:
  explicit TempDatabase(std::int64_t nowMs = testNowMs(), const std::string& prefix = "quorbit-test")
      : TempFolder(prefix), clock(nowMs) {
    db = db::Database::openInFolder(folder, clock);
  }
  ~TempDatabase() { db.reset(); }

  // Closes and opens the file again, as after a restart.
  void reopen() {
    db.reset();
    db = db::Database::openInFolder(folder, clock);
  }

  ManualClock clock;
  // Few iterations: the tests are about the data, not the key's strength.
  crypto::DataKeyPtr key = crypto::createDataKey("test password", 1000).key;
  std::unique_ptr<db::Database> db;
};

}  // namespace quorbit::testing
