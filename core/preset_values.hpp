#pragma once
// A fixed list of choices that also offers the value stored now: a value
// written by another device or a backup shows as itself, and saving the
// form again does not silently change it to one of the presets.
#include <algorithm>
#include <vector>

namespace quorbit {

template <class T, class Presets>
std::vector<T> presetsWith(const Presets& presets, T current) {
  std::vector<T> out(std::begin(presets), std::end(presets));
  if (std::find(out.begin(), out.end(), current) == out.end()) {
    out.push_back(current);
    std::sort(out.begin(), out.end());
  }
  return out;
}

}  // namespace quorbit
