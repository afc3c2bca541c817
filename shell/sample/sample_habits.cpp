// Four habits with 120 days of generated check-ins.
#include "shell/sample/sample_series.hpp"
#include "shell/sample/sample_steps.hpp"

namespace quorbit::sample {
namespace {

// schedule is raw JSON because its shape differs by type: nothing extra for daily, a list of days
// for weekdays, a number of times for perWeek.
struct SampleHabit {
  const char* name;
  const char* icon;
  const char* color;
  CheckInPattern pattern;
  json schedule;
};

void addHabitsSample(SampleDraft& draft) {
  // Gym names the days 1, 3 and 5 twice, in its pattern and in its schedule; change them together.
  const SampleHabit habits[] = {
      {"Drink 2 litres of water", "💧", "#64D2FF", {7, 0.8, {}}, {{"type", "daily"}}},
      {"Read 20 minutes", "📖", "#BF5AF2", {11, 0.65, {}}, {{"type", "daily"}}},
      {"Gym", "🏋️", "#FF9F0A", {23, 0.75, {1, 3, 5}}, {{"type", "weekdays"}, {"days", {1, 3, 5}}}},
      {"Meditate", "🧘", "#30D158", {31, 0.5, {}}, {{"type", "perWeek"}, {"times", 3}}},
  };
  double order = draft.nextOrder("habits");
  // createdAt lies 121 days back, just before the generated check-ins begin, and add() keeps it
  // because it stamps only what is missing.
  for (const SampleHabit& habit : habits)
    draft.add("habits", {{"name", habit.name},
                         {"icon", habit.icon},
                         {"color", habit.color},
                         {"schedule", habit.schedule},
                         {"completions", checkIns(draft.today(), habit.pattern)},
                         {"order", order++},
                         {"createdAt", draft.at(-121, "08:00")}});
}

}  // namespace

SampleStep habitsSample() { return {"habits", addHabitsSample}; }

}  // namespace quorbit::sample
