#include "host/data_dir_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace quorbit {

DataDirLock::DataDirLock(const std::filesystem::path& dir) {
  const auto path = dir / "quorbit.lock";
  // Not inherited by children (the file dialogs, the browser a link opens).
  fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd_ < 0) throw UserError("Cannot open the lock file in the data folder " + dir.string() + ".");
  // flock, not fcntl: the lock belongs to this open file, so no other
  // close() of the same file in this process can drop it.
  while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    const int error = errno;
    ::close(fd_);
    fd_ = -1;
    if (error == EWOULDBLOCK)
      throw DataDirInUse("Another copy of Quorbit is already using the data folder " + dir.string() + ".");
    throw UserError("Cannot lock the data folder " + dir.string() + ".");
  }
}

DataDirLock::~DataDirLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace quorbit
