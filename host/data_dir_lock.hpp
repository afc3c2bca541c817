#pragma once
// One process owns a data folder at a time: two copies of the app on one
// folder would each keep their own records in memory, and the stale one would
// overwrite the other's edits.
#include <filesystem>

#include "core/errors.hpp"

namespace quorbit {

// Names the folder, for serve mode's one sentence.
struct DataDirInUse : UserError {
  using UserError::UserError;
};

class DataDirLock {
 public:
  // Takes the exclusive lock on `dir`/quorbit.lock without waiting; the
  // lock is held until this object goes (or the process ends, however it
  // ends). Throws DataDirInUse when another process holds it.
  explicit DataDirLock(const std::filesystem::path& dir);
  ~DataDirLock();
  DataDirLock(const DataDirLock&) = delete;
  DataDirLock& operator=(const DataDirLock&) = delete;

 private:
  int fd_ = -1;
};

}  // namespace quorbit
