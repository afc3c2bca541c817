#pragma once
// Answers derived from a store's records (tag lists, counts, folded search
// texts), kept until the records change so a view walks years of data once,
// not on every keystroke. The key says what the answer was made from (the
// store's revision, today); another key makes it again. The store owns the
// cache and empties it with its records at lock. Core thread only.
//
//   const auto& tags = store.derived().get<std::vector<std::string>>("tags", store.revision(), [&] { ... });
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace quorbit::stores {

class DerivedCache {
 public:
  template <class Value, class Key, class Make>
  const Value& get(std::string_view slot, const Key& key, Make&& make) {
    auto& entry = entries_[std::string(slot)];
    auto* held = static_cast<Held<Key, Value>*>(entry.get());
    if (!held || !(held->key == key)) {
      entry = std::make_shared<Held<Key, Value>>(Held<Key, Value>{key, make()});
      held = static_cast<Held<Key, Value>*>(entry.get());
    }
    return held->value;
  }
  void clear() { entries_.clear(); }

 private:
  template <class Key, class Value>
  struct Held {
    Key key;
    Value value;
  };
  // A slot always holds the same types: each view names its own slot.
  std::map<std::string, std::shared_ptr<void>, std::less<>> entries_;
};

}  // namespace quorbit::stores
