#pragma once
// The list record (table `lists`): a named, coloured group of tasks.
#include <array>
#include <string>
#include <string_view>

#include "core/stores/schema.hpp"

namespace quorbit::tasks {

struct TaskList {
  std::string id;
  std::string name;
  std::string color = "#0A84FF";
  double order = 0;
  std::string createdAt;
  std::string updatedAt;
};

const stores::Schema<TaskList>& listSchema();

inline constexpr std::array<std::string_view, 8> kListColors = {"#0A84FF", "#30D158", "#FF9F0A", "#FF453A",
                                                                "#BF5AF2", "#FF375F", "#64D2FF", "#8E8E93"};
inline constexpr std::size_t kListNameMax = 60;

}  // namespace quorbit::tasks
