#pragma once
// A count with its noun, as every view words it: "1 task", "3 tasks",
// "2 categories" when the plural is not the noun with an s.
//   texts::counted(n, "task")                    texts::counted(n, "entry", "entries")
#include <cstdint>
#include <string>
#include <string_view>

namespace quorbit::texts {

inline std::string counted(std::int64_t n, std::string_view one, std::string_view many) {
  return std::to_string(n) + " " + std::string(n == 1 ? one : many);
}

inline std::string counted(std::int64_t n, std::string_view one) {
  return std::to_string(n) + " " + std::string(one) + (n == 1 ? "" : "s");
}

}  // namespace quorbit::texts
