#include "shell/ordered_list.hpp"

#include <algorithm>

namespace quorbit::shell {

std::vector<std::string> moveOnto(std::vector<std::string> list, std::string_view moved, std::string_view target) {
  const auto from = std::find(list.begin(), list.end(), moved);
  const auto to = std::find(list.begin(), list.end(), target);
  if (from == list.end() || to == list.end() || from == to) return list;
  // Rotating the span between the two places is "remove, then insert at the
  // target's former index" in both directions.
  if (from < to)
    std::rotate(from, from + 1, to + 1);
  else
    std::rotate(to, from, from + 1);
  return list;
}

std::vector<std::string> moveByStep(std::vector<std::string> list, std::string_view moved, int step) {
  const auto from = std::find(list.begin(), list.end(), moved);
  if (from == list.end()) return list;
  const auto index = static_cast<long>(from - list.begin()) + step;
  if (index < 0 || index >= static_cast<long>(list.size())) return list;
  const std::string target = list[static_cast<std::size_t>(index)];
  return moveOnto(std::move(list), moved, target);
}

}  // namespace quorbit::shell
