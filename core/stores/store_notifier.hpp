#pragma once
// Tells who listens (the bridge, for its "changed" event) which tables a
// store changed in memory: after each committed write, clear and load.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace quorbit::stores {

class StoreNotifier {
 public:
  using Listener = std::function<void(const std::vector<std::string>& tables)>;

  // Returns the function that unregisters the listener.
  std::function<void()> addListener(Listener listener) {
    const auto id = nextId_++;
    listeners_->emplace(id, std::move(listener));
    std::weak_ptr<std::map<std::uint64_t, Listener>> weak = listeners_;
    return [weak, id] {
      if (auto listeners = weak.lock()) listeners->erase(id);
    };
  }
  void notify(const std::vector<std::string>& tables) const {
    const auto copy = *listeners_;
    for (const auto& [id, listener] : copy)
      if (listeners_->count(id)) listener(tables);
  }

 private:
  std::shared_ptr<std::map<std::uint64_t, Listener>> listeners_ = std::make_shared<std::map<std::uint64_t, Listener>>();
  std::uint64_t nextId_ = 1;
};

}  // namespace quorbit::stores
