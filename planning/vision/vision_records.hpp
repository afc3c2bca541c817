#pragma once
// The vision records besides life areas: a Wheel of Life rating per month
// (table `wheelRatings`), a theme per year (`yearThemes`), dreams (`dreams`)
// and letters to the future self (`futureLetters`).
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/stores/schema.hpp"

namespace quorbit::vision {

// id = the month yyyy-MM; scores = area id -> {score 1..10, note}.
struct WheelRating {
  std::string id;
  nlohmann::json scores = nlohmann::json::object();
  std::string createdAt;
  std::string updatedAt;
};

// id = the year yyyy.
struct YearTheme {
  std::string id;
  std::string theme;
  std::string createdAt;
  std::string updatedAt;
};

struct Dream {
  std::string id;
  std::string title;
  std::string description;
  std::optional<std::string> areaId;
  std::optional<std::string> cover;
  std::string size = "big";         // small | big | lifetime
  std::string status = "dreaming";  // dreaming | planning | inProgress | achieved | letGo
  std::optional<std::int64_t> targetYear;
  std::optional<std::int64_t> costCents;
  std::string currency = "EUR";
  std::string why;
  std::string notes;
  std::optional<std::string> achievedOn;
  std::string reflection;
  std::vector<std::string> photos;
  std::string letGoReason;
  std::optional<std::string> letGoOn;
  double order = 0;
  std::string createdAt;
  std::string updatedAt;
};

struct FutureLetter {
  std::string id;
  std::string title;
  std::string body;
  std::string openOn;
  std::optional<std::string> goalId;
  std::optional<std::string> openedAt;
  std::string createdAt;
  std::string updatedAt;
};

inline constexpr std::size_t kNoteMax = 500;
inline constexpr std::size_t kThemeMax = 80;

const stores::Schema<WheelRating>& wheelRatingSchema();
const stores::Schema<YearTheme>& yearThemeSchema();
const stores::Schema<Dream>& dreamSchema();
const stores::Schema<FutureLetter>& letterSchema();

// The fields the dream dialog sets.
const std::vector<std::string_view>& dreamInputKeys();

struct Label {
  std::string_view value, label, color;
};
inline constexpr std::array<Label, 5> kDreamStatuses = {{{"dreaming", "Dreaming", "#BF5AF2"},
                                                         {"planning", "Planning", "#0A84FF"},
                                                         {"inProgress", "In progress", "#FF9F0A"},
                                                         {"achieved", "Achieved", "#30D158"},
                                                         {"letGo", "Let go", "#8E8E93"}}};
inline constexpr std::array<Label, 3> kDreamSizes = {
    {{"small", "Small", ""}, {"big", "Big", ""}, {"lifetime", "Once in a lifetime", ""}}};

template <std::size_t N>
const Label& labelOf(const std::array<Label, N>& table, std::string_view value) {
  for (const auto& entry : table)
    if (entry.value == value) return entry;
  return table[0];
}

}  // namespace quorbit::vision
