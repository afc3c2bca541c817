#pragma once
// A field's fixed choices as stored keys with the words shown for them: the
// schema takes the keys (`oneOf(..., keysOf(kKinds))`), views the words.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quorbit::stores {

struct KeyLabel {
  std::string_view key, label;
};

template <std::size_t N>
std::vector<std::string> keysOf(const std::array<KeyLabel, N>& labels) {
  std::vector<std::string> keys;
  keys.reserve(N);
  for (const KeyLabel& l : labels) keys.emplace_back(l.key);
  return keys;
}

// The words for `key`; empty for a key that is not one of the choices.
template <std::size_t N>
std::string_view labelIn(const std::array<KeyLabel, N>& labels, std::string_view key) {
  for (const KeyLabel& l : labels)
    if (l.key == key) return l.label;
  return {};
}

}  // namespace quorbit::stores
