#pragma once
// Pure rules of the vision pages: the cost a person types, where a new dream
// goes, whether a letter is sealed, the Wheel of Life's geometry and the
// achievements timeline. No store, no clock: `today` comes in.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "planning/goals/goal.hpp"
#include "planning/vision/vision_records.hpp"

namespace quorbit::vision {

inline constexpr const char* kCostMessage = "Enter an amount like 2.500 or 2500,50.";

// "€ 2.500" -> 250000 cents, "2500,50" -> 250050; blank -> none. Anything
// else, or more than a safe integer of cents, throws kCostMessage.
std::optional<std::int64_t> parseCost(std::string_view typed);
// Cents as typed back for editing: a decimal comma, no ",00" (250050 -> "2500,50").
std::string costForEditing(std::int64_t cents);

// New dreams go first: min(0, smallest order) - 1.
double newDreamOrder(std::span<const double> orders);

enum class LetterState { Sealed, Ready, Opened };
LetterState letterState(const FutureLetter& letter, std::string_view today);

// The Wheel of Life in a 300 x 300 drawing, centre (150, 150).
struct WheelArea {
  std::string id, name, icon;
};
struct WheelPoint {
  double x = 0, y = 0;
};
struct WheelSpoke {
  std::string areaId, name, icon;
  WheelPoint end, iconAt, point;  // spoke end (score 10), icon (12.2), this month's score
  std::optional<std::int64_t> score;
};
struct WheelChart {
  std::vector<double> rings;  // radii of 2, 4, 6, 8 and 10
  std::vector<WheelSpoke> spokes;
  std::vector<WheelPoint> shape;                    // this month, unscored at the centre
  std::optional<std::vector<WheelPoint>> previous;  // when last month scored any area
  std::string label;                                // "Wheel of Life: Health 7, Career not scored, ..."
};
// `scores` and `previous` map area id -> {score, note}, as stored.
WheelChart wheelChart(std::span<const WheelArea> areas, const nlohmann::json& scores, const nlohmann::json& previous);

// One entry of the achievements timeline.
struct Achievement {
  std::string kind;  // dream | goal | milestone
  std::string id;    // the dream's or goal's id (a milestone's goal)
  std::string title, date, text;
  std::optional<std::string> areaId;
};
// Achieved dreams and goals and done milestones of any goal, newest first.
std::vector<Achievement> achievements(std::span<const Dream* const> dreams, std::span<const goals::Goal* const> goals);

}  // namespace quorbit::vision
