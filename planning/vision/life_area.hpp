#pragma once
// The life area record (table `lifeAreas`) and the eight areas every new
// database starts with.
#include <array>
#include <string>
#include <string_view>

#include "core/stores/schema.hpp"

namespace quorbit::vision {

struct LifeArea {
  std::string id;
  std::string name;
  std::string color = "#0A84FF";
  std::string icon = "⭐";
  bool archived = false;
  double order = 0;
  std::string vision;
  std::string why;
  std::string createdAt;
  std::string updatedAt;
};

const stores::Schema<LifeArea>& lifeAreaSchema();

struct DefaultArea {
  std::string_view name, color, icon;
};
inline constexpr std::array<DefaultArea, 8> kDefaultAreas = {{
    {"Health", "#30D158", "💪"},
    {"Career", "#0A84FF", "💼"},
    {"Finance", "#FFD60A", "💶"},
    {"Relationships", "#FF375F", "❤️"},
    {"Personal growth", "#BF5AF2", "🌱"},
    {"Fun & adventure", "#FF9F0A", "🎉"},
    {"Home", "#40C8E0", "🏡"},
    {"Contribution", "#64D2FF", "🤝"},
}};

// "area-" and the slug of the name: every device makes the same ids.
std::string defaultAreaId(std::string_view name);

}  // namespace quorbit::vision
