#pragma once
// The list record (table `lists`): a named, coloured group of tasks.
#include <array>
#include <string>
#include <string_view>

#include "core/stores/schema.hpp"
#include "core/views/palette.hpp"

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
inline constexpr const auto& kListColors = views::kPalette;
inline constexpr std::size_t kListNameMax = 60;

}  // namespace quorbit::tasks
