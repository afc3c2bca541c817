#pragma once
// Files a page hands to the core outside the JSON bridge (a backup to
// restore can be 200 MiB): the transport puts the bytes here from its own
// thread (a browser's upload), or the path the user chose in the desktop
// window's dialog, and answers an id; a bridge method then takes the file on
// the core thread. Several picked at once wait under their own ids, so a
// caller takes them in picking order; only the latest few are kept.
#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <variant>

#include "app/chosen_file.hpp"

namespace quorbit {

class FileInbox {
 public:
  // More than one pick of attachments holds; a file nobody took goes.
  static constexpr std::size_t kKept = 20;

  std::string put(std::string bytes) { return keep(std::move(bytes)); }
  std::string putPath(std::filesystem::path path) { return keep(std::move(path)); }

  // The file put under `id`, once; nothing for an unknown or taken id. A
  // chosen path is read now, its bytes only when at most `maxBytes` long.
  std::optional<ChosenFile> take(const std::string& id, std::uint64_t maxBytes) {
    File file;
    {
      std::lock_guard lock(mutex_);
      const auto found = files_.find(numberOf(id));
      if (id.empty() || found == files_.end()) return std::nullopt;
      file = std::move(found->second);
      files_.erase(found);
    }
    if (auto* path = std::get_if<std::filesystem::path>(&file)) return readChosenFile(*path, maxBytes);
    std::string& bytes = std::get<std::string>(file);
    const std::uint64_t size = bytes.size();
    return ChosenFile{size, std::move(bytes)};
  }

 private:
  using File = std::variant<std::string, std::filesystem::path>;

  static std::uint64_t numberOf(const std::string& id) {
    constexpr std::string_view kPrefix = "file-";
    if (!id.starts_with(kPrefix) || id.size() == kPrefix.size() || id.size() > kPrefix.size() + 19) return 0;
    std::uint64_t n = 0;
    for (char c : std::string_view(id).substr(kPrefix.size())) {
      if (c < '0' || c > '9') return 0;
      n = n * 10 + static_cast<std::uint64_t>(c - '0');
    }
    return n;
  }

  std::string keep(File file) {
    std::lock_guard lock(mutex_);
    files_.emplace(++counter_, std::move(file));
    while (files_.size() > kKept) files_.erase(files_.begin());
    return "file-" + std::to_string(counter_);
  }

  std::mutex mutex_;
  std::uint64_t counter_ = 0;
  std::map<std::uint64_t, File> files_;  // oldest first
};

}  // namespace quorbit
