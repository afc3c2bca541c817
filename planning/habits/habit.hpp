#pragma once
// The habit record (table `habits`) and its schedule, told apart by `type`,
// declared once for validation, JSON and export columns.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/stores/schema.hpp"
#include "core/views/palette.hpp"

namespace quorbit::habits {

// The name's limit refuses outside input only (see TextRules); the icon's is
// the dialog's, which offers only short ones.
inline constexpr std::size_t kNameMax = 60;
inline constexpr std::size_t kIconMax = 8;
inline constexpr int kTimesMin = 1;
inline constexpr int kTimesMax = 7;

struct Schedule {
  std::string type = "daily";  // daily | weekdays | perWeek
  std::vector<int> days;       // weekdays: ISO 1 (Monday) .. 7 (Sunday)
  std::int64_t times = 1;      // perWeek: 1 .. 7
  friend bool operator==(const Schedule&, const Schedule&) = default;
};

struct Habit {
  std::string id;
  std::string name;
  std::string icon = "✅";
  std::string color = "#30D158";
  Schedule schedule;
  std::vector<std::string> completions;  // yyyy-MM-dd, ascending, no repeats
  bool archived = false;
  double order = 0;
  std::string createdAt;
  std::string updatedAt;
};

const stores::Schema<Habit>& habitSchema();

// The fields a caller may set or change.
const std::vector<std::string_view>& habitInputKeys();

// The dialog's choices, in the order it offers them.
inline constexpr std::array<std::string_view, 16> kIcons = {"✅",      "💧", "🏃",    "📚", "🧘", "💪", "🥗", "😴",
                                                            "✍️", "🎸", "🧹", "💊", "🚭",    "🌱", "🙏",    "💻"};
inline constexpr const auto& kColors = views::kPaletteHexes;

// `yyyy-MM-dd` by its pattern only: a synced day that does not exist
// (2026-02-30) is kept, and the rules step over it.
bool looksLikeDate(std::string_view text);

}  // namespace quorbit::habits
