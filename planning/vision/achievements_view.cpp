// The Achieved page: the timeline of achieved dreams, goals and milestones
// grouped by year.
#include "planning/goals/goals_views.hpp"

#include "core/text/counted.hpp"
#include "planning/vision/vision_rules.hpp"
#include "planning/vision/vision_views.hpp"

namespace quorbit::vision {
namespace {

using nlohmann::json;

// Used for entries without a life area.
constexpr const char* kAccent = "#0A84FF";

struct Kind {
  std::string_view kind, label, icon;
};
constexpr Kind kKinds[] = {{"dream", "Dream", "✨"}, {"goal", "Goal", "🏆"}, {"milestone", "Milestone", "🚩"}};

// An unknown kind falls back to the first row. The result always refers into kKinds, which the
// page relies on to work out its index.
const Kind& kindOf(std::string_view kind) {
  for (const Kind& k : kKinds)
    if (k.kind == kind) return k;
  return kKinds[0];
}

}  // namespace

// Goes through the timeline once and starts a new group whenever the year changes. It therefore
// needs entries of the same year side by side; a year that came back later would get a second
// heading.
json achievementsPage(const VisionContext& context) {
  const auto timeline = achievements(context.vision.dreams().pointers(), context.goals.goals().pointers());

  // Counted in the order of kKinds: dreams, goals, milestones. The subtitle reads them by fixed
  // index, so reordering that table would mix up the totals.
  int counts[3] = {0, 0, 0};
  json years = json::array();
  std::string year;
  json entries = json::array();
  // Three entries in 2025 give the heading "2025 · 3". The size is read before the entries are
  // moved out, as a braced list is evaluated left to right.
  const auto closeYear = [&] {
    if (entries.empty()) return;
    years.push_back({{"heading", year + " · " + std::to_string(entries.size())}, {"entries", std::move(entries)}});
    entries = json::array();
  };
  for (const Achievement& entry : timeline) {
    const Kind& kind = kindOf(entry.kind);
    counts[&kind - kKinds]++;
    // The first entry always gets in here because `year` is still empty; closeYear then has
    // nothing to add.
    if (entry.date.substr(0, 4) != year) {
      closeYear();
      year = entry.date.substr(0, 4);
    }
    const LifeArea* area = entry.areaId ? context.vision.findArea(*entry.areaId) : nullptr;
    std::string line = std::string(kind.label) + " · " + context.formatter.formatDate(entry.date);
    if (area) line += " · " + area->icon + " " + area->name;
    // A milestone's text goes into the line, so the separate "text" field below stays null for it.
    if (entry.kind == "milestone") line += " · " + entry.text;
    entries.push_back({{"kind", entry.kind},
                       {"icon", kind.icon},
                       {"color", area ? area->color : kAccent},
                       {"title", entry.title},
                       {"line", std::move(line)},
                       {"text", entry.kind == "milestone" || entry.text.empty() ? json(nullptr) : json(entry.text)},
                       {"to", entry.kind == "dream" ? "/goals/dreams" : "/goals/" + entry.id}});
  }
  // No later entry closes the last year, so it is done here.
  closeYear();
  return {
      {"title", "Achieved"},
      {"subtitle", timeline.empty() ? "Everything you made happen"
                                    : texts::counted(counts[0], "dream") + " · " + texts::counted(counts[1], "goal") +
                                          " · " + texts::counted(counts[2], "milestone")},
      {"tabs", goals::areaTabs()},
      {"empty", timeline.empty() ? json{{"title", "Nothing here yet"},
                                        {"text",
                                         "Achieved dreams, goals and milestones collect here, so you can look "
                                         "back on how far you've come."}}
                                 : json(nullptr)},
      {"years", std::move(years)}};
}

}  // namespace quorbit::vision
