#pragma once
// Files a page hands to the core outside the JSON bridge (a backup to
// restore can be 200 MiB): the transport puts the bytes here from its own
// thread and answers an id; a bridge method then takes them on the core
// thread. Only the latest file is kept.
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

namespace quorbit {

class FileInbox {
 public:
  std::string put(std::string bytes) {
    std::lock_guard lock(mutex_);
    id_ = "file-" + std::to_string(++counter_);
    bytes_ = std::move(bytes);
    return id_;
  }
  // The bytes put under `id`, once; nothing for an unknown or taken id.
  std::optional<std::string> take(const std::string& id) {
    std::lock_guard lock(mutex_);
    if (id.empty() || id != id_) return std::nullopt;
    id_.clear();
    return std::move(bytes_);
  }

 private:
  std::mutex mutex_;
  std::uint64_t counter_ = 0;
  std::string id_;
  std::string bytes_;
};

}  // namespace quorbit
