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

// The list colours offered, with the names the colour picker speaks.
struct ListColor {
  std::string_view hex, name;
};
inline constexpr std::array<ListColor, 8> kListColors = {{{"#0A84FF", "Blue"},
                                                          {"#30D158", "Green"},
                                                          {"#FF9F0A", "Orange"},
                                                          {"#FF453A", "Red"},
                                                          {"#BF5AF2", "Purple"},
                                                          {"#FF375F", "Pink"},
                                                          {"#64D2FF", "Light blue"},
                                                          {"#8E8E93", "Grey"}}};
inline constexpr std::size_t kListNameMax = 60;

}  // namespace quorbit::tasks
