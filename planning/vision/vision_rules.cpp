/*
 * Computes what the vision pages show or store from the values passed in, with no state that
 * changes between calls. Typed costs become whole cents and back, scores become points around a
 * circle for this month and the last, and dreams, goals and milestones are flattened into one
 * dated list. A bad cost throws, while a missing or malformed score just counts as unscored. Dates
 * are compared as text, so they must all be written yyyy-MM-dd.
 */
#include "planning/vision/vision_rules.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <regex>

#include "core/errors.hpp"
#include "core/text/unicode.hpp"

namespace quorbit::vision {
namespace {

constexpr std::int64_t kMaxSafeCents = 9007199254740991;  // what a JavaScript number holds exactly
constexpr double kCentre = 150;
constexpr double kRadius = 106;  // score 10

// The angle starts a quarter turn back, at the top, and runs clockwise because y grows downwards
// in the drawing. Spoke 0 with score 10 is (150, 44). n must not be 0.
WheelPoint at(std::size_t i, std::size_t n, double score) {
  const double angle = 2 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(n) - std::numbers::pi / 2;
  const double r = kRadius * score / 10;
  return {kCentre + r * std::cos(angle), kCentre + r * std::sin(angle)};
}

// A score stored as 7.0 or as text counts as none, just like a missing area.
std::optional<std::int64_t> scoreOf(const nlohmann::json& scores, const std::string& areaId) {
  if (!scores.is_object()) return std::nullopt;
  const auto found = scores.find(areaId);
  if (found == scores.end() || !found->is_object() || !found->contains("score")) return std::nullopt;
  const auto& score = (*found)["score"];
  if (!score.is_number_integer()) return std::nullopt;
  return score.get<std::int64_t>();
}

}  // namespace

// The digits after a separator decide its meaning: three make a thousands group, one or two at the
// end make cents. So "2,500" is 2500 euros and "12.5" is 12 euros 50.
std::optional<std::int64_t> parseCost(std::string_view typed) {
  std::string text = texts::removeWhiteSpace(typed);
  // The sign takes several bytes in UTF-8, so its full length is erased, not one char.
  for (std::size_t at; (at = text.find("€")) != std::string::npos;) text.erase(at, std::string_view("€").size());
  if (text.empty()) return std::nullopt;
  // Short texts only: the pattern backtracks, and no real cost is longer.
  static const std::regex pattern(R"(^(\d{1,3}(?:[.,]?\d{3})*|\d+)(?:[.,](\d{1,2}))?$)");
  std::smatch match;
  // The length test stands first so that a long text never reaches the pattern.
  if (text.size() > 40 || !std::regex_match(text, match, pattern)) throw UserError(kCostMessage, "cost");
  std::int64_t units = 0;
  for (char c : match[1].str()) {
    if (c < '0' || c > '9') continue;
    // Tested before multiplying, so units cannot overflow and stays within 90071992547409, the
    // whole euros in the limit.
    if (units > (kMaxSafeCents / 100 - (c - '0')) / 10) throw UserError(kCostMessage, "cost");
    units = units * 10 + (c - '0');
  }
  std::string decimals = match[2].str();
  // No decimals become "00" and "5" becomes "50", so 12.5 gives 1250 cents.
  decimals.resize(2, '0');
  const std::int64_t cents = units * 100 + std::stoi(decimals);
  // The loop limits only the whole euros: 90071992547409,95 gets through it but is 4 cents over
  // the limit.
  if (cents > kMaxSafeCents) throw UserError(kCostMessage, "cost");
  return cents;
}

// A final zero is dropped, so 250050 gives "2500,5", while 250005 keeps its inner zero as
// "2500,05". cents must not be negative.
std::string costForEditing(std::int64_t cents) {
  std::string out = std::to_string(cents / 100);
  if (const auto rest = cents % 100; rest != 0) {
    out += ',';
    out += static_cast<char>('0' + rest / 10);
    if (rest % 10 != 0) out += static_cast<char>('0' + rest % 10);
  }
  return out;
}

double newDreamOrder(std::span<const double> orders) {
  // Starting from 0 keeps the result at -1 or lower, also for an empty list or when all orders are
  // positive.
  double smallest = 0;
  for (double order : orders) smallest = std::min(smallest, order);
  return smallest - 1;
}

LetterState letterState(const FutureLetter& letter, std::string_view today) {
  // The day is tested before openedAt, so a letter whose day is still ahead is sealed even if it
  // carries an opening time.
  if (today < letter.openOn) return LetterState::Sealed;
  return letter.openedAt ? LetterState::Opened : LetterState::Ready;
}

WheelChart wheelChart(std::span<const WheelArea> areas, const nlohmann::json& scores, const nlohmann::json& previous) {
  WheelChart chart;
  for (int ring = 2; ring <= 10; ring += 2) chart.rings.push_back(kRadius * ring / 10);
  const std::size_t n = areas.size();
  std::vector<WheelPoint> before;
  bool previousScored = false;
  std::string parts;
  for (std::size_t i = 0; i < n; ++i) {
    const WheelArea& area = areas[i];
    WheelSpoke spoke{area.id, area.name, area.icon, at(i, n, 10), at(i, n, 12.2), {}, scoreOf(scores, area.id)};
    // An unscored area is drawn like a 0, but spoke.score stays empty so that the label can say
    // "not scored".
    spoke.point = at(i, n, static_cast<double>(spoke.score.value_or(0)));
    chart.shape.push_back(spoke.point);
    const auto last = scoreOf(previous, area.id);
    previousScored = previousScored || last.has_value();
    before.push_back(at(i, n, static_cast<double>(last.value_or(0))));
    parts += (i ? ", " : "") + area.name + " " + (spoke.score ? std::to_string(*spoke.score) : "not scored");
    chart.spokes.push_back(std::move(spoke));
  }
  // Only the areas being shown count here; a score left under another id does not bring up last
  // month's shape.
  if (previousScored) chart.previous = std::move(before);
  chart.label = "Wheel of Life: " + parts;
  return chart;
}

std::vector<Achievement> achievements(std::span<const Dream* const> dreams, std::span<const goals::Goal* const> goals) {
  std::vector<Achievement> out;
  for (const Dream* dream : dreams)
    if (dream->status == "achieved" && dream->achievedOn)
      out.push_back({"dream", dream->id, dream->title, *dream->achievedOn, dream->reflection, dream->areaId});
  for (const goals::Goal* goal : goals) {
    if (goal->status == "achieved" && goal->achievedAt)
      out.push_back({"goal", goal->id, goal->title, goal->achievedAt->substr(0, 10), goal->reflection, goal->areaId});
    // Outside the status test above, so done milestones count whatever became of their goal.
    for (const goals::Milestone& milestone : goal->milestones)
      if (milestone.done && milestone.doneAt)
        out.push_back(
            {"milestone", goal->id, milestone.title, milestone.doneAt->substr(0, 10), goal->title, goal->areaId});
  }
  // Stable, so on the same day dreams stay before goals and a goal stays before its own
  // milestones.
  std::stable_sort(out.begin(), out.end(), [](const Achievement& a, const Achievement& b) { return a.date > b.date; });
  return out;
}

}  // namespace quorbit::vision
