/*
 * Reads and writes whole files through POSIX calls and turns failures into sentences for the user.
 * Reading checks type and size on the open descriptor before it allocates. Writing goes through a
 * temporary file, where the first error stops the later steps and leads to one shared clean-up.
 */
#include "app/chosen_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "core/errors.hpp"

namespace quorbit {
namespace {

const char* const kUnreadable = "Could not read that file.";

// Closes the descriptor however the scope is left.
struct Descriptor {
  // Negative means there is nothing to close: the open failed, or the writer has already closed
  // it.
  int fd;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

[[noreturn]] void saveFailed(int error) {
  if (error == ENOSPC || error == EDQUOT) throw UserError("The disk is full. The file was not saved.");
  if (error == EROFS) throw UserError("That place is read-only. Choose another folder to save the file.");
  throw UserError("Could not save the file there. Choose another folder.");
}

// One write may take only part of the bytes: if 60 of 100 go out, the next turn offers the
// remaining 40.
bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace

ChosenFile readChosenFile(const std::filesystem::path& path, std::uint64_t maxBytes) {
  Descriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
  struct stat info {};
  if (file.fd < 0 || ::fstat(file.fd, &info) != 0 || !S_ISREG(info.st_mode)) throw UserError(kUnreadable);
  ChosenFile out;
  out.size = static_cast<std::uint64_t>(info.st_size);
  if (out.size > maxBytes) return out;
  out.bytes.resize(out.size);
  std::size_t done = 0;
  while (done < out.bytes.size()) {
    const ssize_t got = ::read(file.fd, out.bytes.data() + done, out.bytes.size() - done);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) throw UserError(kUnreadable);  // shrank or failed while being read
    done += static_cast<std::size_t>(got);
  }
  return out;
}

void writeChosenFile(const std::filesystem::path& path, std::string_view bytes) {
  // A path ending in a slash names no file, so it is refused before a temporary file is made.
  if (path.filename().empty()) saveFailed(EISDIR);
  std::string temporary = path.string() + ".part-XXXXXX";
  Descriptor file{::mkostemp(temporary.data(), O_CLOEXEC)};
  if (file.fd < 0) saveFailed(errno);
  int error = 0;
  // EIO stands in when errno is zero, so a failed step cannot pass for success.
  if (!writeAll(file.fd, bytes) || ::fsync(file.fd) != 0) error = errno != 0 ? errno : EIO;
  // The exchange leaves -1 behind, so the destructor does not close the descriptor again.
  if (error == 0 && ::close(std::exchange(file.fd, -1)) != 0) error = errno;
  if (error == 0 && ::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(temporary.c_str());
    saveFailed(error);
  }
}

}  // namespace quorbit
