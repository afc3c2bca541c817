#pragma once
// Files a page hands to the core outside the JSON bridge (a backup to
// restore can be 200 MiB): the transport puts the bytes here from its own
// thread (a browser's upload), or the path the user chose in the desktop
// window's dialog, and answers an id; a bridge method then takes the file on
// the core thread. Only the latest file is kept.
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <variant>

#include "app/chosen_file.hpp"

namespace quorbit {

class FileInbox {
 public:
  std::string put(std::string bytes) { return keep(std::move(bytes)); }
  std::string putPath(std::filesystem::path path) { return keep(std::move(path)); }

  // The file put under `id`, once; nothing for an unknown or taken id. A
  // chosen path is read now, its bytes only when at most `maxBytes` long.
  std::optional<ChosenFile> take(const std::string& id, std::uint64_t maxBytes) {
    std::variant<std::string, std::filesystem::path> file;
    {
      std::lock_guard lock(mutex_);
      if (id.empty() || id != id_) return std::nullopt;
      id_.clear();
      file = std::move(file_);
    }
    if (auto* path = std::get_if<std::filesystem::path>(&file)) return readChosenFile(*path, maxBytes);
    std::string& bytes = std::get<std::string>(file);
    const std::uint64_t size = bytes.size();
    return ChosenFile{size, std::move(bytes)};
  }

 private:
  std::string keep(std::variant<std::string, std::filesystem::path> file) {
    std::lock_guard lock(mutex_);
    id_ = "file-" + std::to_string(++counter_);
    file_ = std::move(file);
    return id_;
  }

  std::mutex mutex_;
  std::uint64_t counter_ = 0;
  std::string id_;
  std::variant<std::string, std::filesystem::path> file_;
};

}  // namespace quorbit
