// Dreams, Wheel of Life ratings for months without one, this year's theme
// when it has none, and a letter to open next June linked to the fitness goal.
#include "core/dates/calendar_date.hpp"
#include "planning/vision/life_area.hpp"
#include "shell/sample/sample_areas.hpp"
#include "shell/sample/sample_steps.hpp"

namespace quorbit::sample {
namespace {

// The month `n` months before today's, as `yyyy-MM`.
std::string monthBefore(const SampleDraft& draft, int n) {
  // Depends on today() being a valid ISO date, since the parsed value is used directly. The day is
  // cut off by substr(0, 7), so only the month matters: 3 months before 2026-03-05 gives 2025-12.
  return toIsoDate(addMonths(*parseIsoDate(draft.today()), -n, 1)).substr(0, 7);
}

// Gives the default life areas that still exist a score from 4 to 9. Since k * 3 modulo 6
// alternates between 0 and 3, shift 0 gives 4, 7, 4, 7 and shift 1 gives 5, 8, 5, 8.
json scores(SampleDraft& draft, int shift) {
  json scores = json::object();
  int k = 0;
  for (const auto& area : vision::kDefaultAreas) {
    const std::string id = vision::defaultAreaId(area.name);
    // An area missing from the user's data gets no score. Because k grows only after this check, a
    // gap does not disturb the alternation.
    if (!draft.currentById("lifeAreas", id)) continue;
    scores[id] = {{"score", 4 + (k * 3 + shift) % 6}, {"note", ""}};
    ++k;
  }
  return scores;
}

void addVisionSample(SampleDraft& draft) {
  const int next = draft.year() + 1;
  // Read once and increased for each dream, so the four keep the sequence written here.
  double order = draft.nextOrder("dreams");
  draft.add("dreams", {{"title", "Walk a long-distance trail"},
                       {"areaId", defaultAreaOf(draft, "Fun & adventure")},
                       {"status", "planning"},
                       {"targetYear", next},
                       {"why", "Weeks outside with nothing but a backpack."},
                       {"order", order++}});
  draft.add("dreams", {{"title", "Learn to speak Italian"},
                       {"areaId", defaultAreaOf(draft, "Personal growth")},
                       {"status", "inProgress"},
                       {"targetYear", next},
                       {"order", order++}});
  // Uses the 14th as the day, so the achievement lies in the past wherever today falls in its
  // month.
  const CalendarDate twoMonthsAgo = addMonths(*parseIsoDate(draft.today()), -2, 14);
  draft.add("dreams", {{"title", "Run a half marathon"},
                       {"areaId", defaultAreaOf(draft, "Health")},
                       {"status", "achieved"},
                       {"achievedOn", toIsoDate(twoMonthsAgo)},
                       {"reflection", "Slow and steady. The last three kilometres were the best."},
                       {"order", order++}});
  draft.add("dreams", {{"title", "A cabin by a lake"},
                       {"areaId", defaultAreaOf(draft, "Home")},
                       {"status", "dreaming"},
                       {"order", order++}});

  // Rises by one per rating, so the scores climb from the oldest month to the newest: the first
  // area goes 4, 5, 6. It advances even when a month is already rated and nothing is added.
  int shift = 0;
  // The month is the record's id, which is how a month the user has rated is recognised and kept.
  // Loaded in March 2026, these are 2025-03, 2025-12 and 2026-02.
  for (int months : {12, 3, 1})
    draft.addUnlessPresent("wheelRatings", {{"id", monthBefore(draft, months)}, {"scores", scores(draft, shift++)}});
  // The year serves as the id, so a theme the user already chose for it stays.
  draft.addUnlessPresent("yearThemes", {{"id", std::to_string(draft.year())}, {"theme", "Less, but better"}});
  // Opens on 1 June of the next calendar year, even when loaded before June. The goal is looked up
  // by its title, so the goals must be in the draft before this step runs.
  draft.add("futureLetters", {{"title", "To me, next summer"},
                              {"body", "Did you keep running? I hope the 5 km feels easy now."},
                              {"openOn", std::to_string(next) + "-06-01"},
                              {"goalId", draft.idOf("goals", "title", "Run 5 km without stopping")}});
}

}  // namespace

SampleStep visionSample() { return {"vision", addVisionSample}; }

}  // namespace quorbit::sample
