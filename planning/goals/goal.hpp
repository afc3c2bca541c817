/*
 * Holds the plain data types behind goals, the limits on their texts and the label tables for
 * their fixed choices. A Goal owns its plans, key results and milestones by value, while tasks,
 * habits, notes and its parent are linked by id alone. A GoalCheckin stands apart and refers back
 * through goalId. The structs check nothing themselves: the schemas apply the limits and allowed
 * words, so the member defaults here have to stay valid under them.
 */
#pragma once
// The goal record (table `goals`) with its key results and milestones, and
// the goal check-in (table `goalCheckins`), declared once for validation,
// JSON and export columns.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/stores/schema.hpp"

namespace quorbit::goals {

inline constexpr std::size_t kTitleMax = 120;
inline constexpr std::size_t kDescriptionMax = 2000;
inline constexpr std::size_t kPlanTextMax = 500;
inline constexpr std::size_t kReflectionMax = 5000;
inline constexpr std::size_t kUnitMax = 20;
inline constexpr std::size_t kCheckinTextMax = 2000;
inline constexpr std::size_t kNextStepMax = 300;
inline constexpr std::size_t kStepTitleMax = 200;

struct Smart {
  std::string specific, measurable, achievable, relevant, timeBound;
};

struct Woop {
  std::string wish, outcome, obstacle, plan;
};

struct KeyResult {
  std::string id;
  std::string title;
  std::string unit;
  // start and target both begin at 0, so code that divides by target minus start must expect a
  // span of zero.
  double start = 0;
  double target = 0;
  double current = 0;
  std::string source = "manual";  // manual | habitRate | habitCount | listDone | books
  std::optional<std::string> refId;
  // Has to match the schema's defaultValue(1). The schema accepts 0 to 100, so weights may add up
  // to 0.
  double weight = 1;
};

struct Milestone {
  std::string id;
  std::string title;
  std::optional<std::string> date;
  bool done = false;
  std::optional<std::string> doneAt;
  double weight = 1;
};

struct Goal {
  std::string id;
  std::string title;
  std::string description;
  std::optional<std::string> deadline;
  // The same blue is the first entry of kColors and the default and fallback in goalSchema, so
  // change them together.
  std::string color = "#0A84FF";
  std::vector<std::string> taskIds;
  std::vector<std::string> habitIds;
  std::string status = "active";  // active | achieved | archived
  // goalSchema clears this unless status is "achieved".
  std::optional<std::string> achievedAt;
  std::optional<std::string> areaId;
  std::optional<std::string> dreamId;
  std::optional<std::string> parentId;
  std::string timeframe = "none";  // none | year | quarter | month | custom
  // goalSchema clears this while timeframe is "none".
  std::optional<std::string> startDate;
  std::string health = "onTrack";  // notStarted | onTrack | atRisk | offTrack
  // Both plans are part of every goal, and no field here says which of them is in use.
  Smart smart;
  Woop woop;
  std::vector<KeyResult> keyResults;
  std::vector<Milestone> milestones;
  std::vector<std::string> noteIds;
  std::int64_t checkinDay = 0;  // 0 Sunday .. 6 Saturday
  std::string reflection;
  // As a double, it can take a place between two neighbours, such as 1.5 between 1 and 2.
  double order = 0;
  std::string createdAt;
  std::string updatedAt;
};

struct GoalCheckin {
  std::string id;
  std::string goalId;
  std::string date;
  // The schema accepts 1 to 10.
  std::int64_t confidence = 7;
  std::string wentWell;
  std::string blocker;
  std::string nextStep;
  std::optional<std::string> nextTaskId;
  // Starts as an empty object and not null, the same form the check-in rule leaves behind.
  nlohmann::json krValues = nlohmann::json::object();  // key-result id -> number
  double progress = 0;
  std::string createdAt;
  std::string updatedAt;
};

const stores::Schema<KeyResult>& keyResultSchema();
const stores::Schema<Milestone>& milestoneSchema();
const stores::Schema<Goal>& goalSchema();
const stores::Schema<GoalCheckin>& checkinSchema();

// The fields a caller may set or change through update and patch.
const std::vector<std::string_view>& goalInputKeys();

// isGoalColor accepts exactly these texts. Names are paired by position, so a colour added or
// moved here needs the same change in kColorNames.
inline constexpr std::array<std::string_view, 8> kColors = {"#0A84FF", "#30D158", "#FF9F0A", "#FF375F",
                                                            "#BF5AF2", "#40C8E0", "#FFD60A", "#8E8E93"};
// How each colour is spoken, in the same order.
inline constexpr std::array<std::string_view, 8> kColorNames = {"Blue",   "Green", "Orange", "Pink",
                                                                "Purple", "Teal",  "Yellow", "Graphite"};

// The members only view their text, so it must outlive the entry, as the literals below do. color
// is empty in tables without colours.
struct Label {
  std::string_view value, label, color;
};
// An unknown value shows as "Not started" through labelOf, as that entry is first, whereas
// goalSchema falls back to "onTrack".
inline constexpr std::array<Label, 4> kHealth = {{{"notStarted", "Not started", "#8E8E93"},
                                                  {"onTrack", "On track", "#30D158"},
                                                  {"atRisk", "At risk", "#FF9F0A"},
                                                  {"offTrack", "Off track", "#FF3B30"}}};
// "archived" is the stored word and "Dropped" the one shown, so rewording the label leaves saved
// goals untouched.
inline constexpr std::array<Label, 3> kStatuses = {
    {{"active", "Active", ""}, {"achieved", "Achieved", ""}, {"archived", "Dropped", ""}}};
inline constexpr std::array<Label, 5> kTimeframes = {{{"none", "No time frame", ""},
                                                      {"year", "This year", ""},
                                                      {"quarter", "This quarter", ""},
                                                      {"month", "This month", ""},
                                                      {"custom", "Custom dates", ""}}};
inline constexpr std::array<Label, 5> kSources = {{{"manual", "I update it myself", ""},
                                                   {"habitRate", "Habit consistency (last 30 days, %)", ""},
                                                   {"habitCount", "Times a habit was done (since the start)", ""},
                                                   {"listDone", "Completed tasks in a list", ""},
                                                   {"books", "Books finished this year", ""}}};

// The entry of `value` in a label table (the first entry when unknown).
template <std::size_t N>
const Label& labelOf(const std::array<Label, N>& table, std::string_view value) {
  // Returns a reference into the table, so the table must outlive the result. labelOf(kStatuses,
  // "x") gives the "Active" entry.
  for (const auto& entry : table)
    if (entry.value == value) return entry;
  return table[0];
}

}  // namespace quorbit::goals
