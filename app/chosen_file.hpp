#pragma once
// Files the user picks in the desktop window's own dialogs. The core reads a
// chosen file itself (a backup to restore can be 200 MiB, too much for one
// bridge message) and the window writes a made file to the place chosen for it.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace quorbit {

struct ChosenFile {
  std::uint64_t size = 0;  // as the file system reports it
  std::string bytes;       // empty when the file is larger than the reader takes
};

// The file's size, and its bytes when it is at most `maxBytes` long (the
// reader then refuses it by its size, without reading 200 MiB for nothing).
// UserError "Could not read that file." when it cannot be read.
ChosenFile readChosenFile(const std::filesystem::path& path, std::uint64_t maxBytes);

// All or nothing: the bytes go to a temporary file beside `path`, are flushed
// and then renamed over it, so a failed save never leaves half a file or
// spoils the one it replaces. UserError with a sentence when it fails.
void writeChosenFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace quorbit
