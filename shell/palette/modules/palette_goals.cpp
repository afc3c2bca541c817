// Goals in the palette (while Dreams & Goals is on), "New goal" and "New goal “…”".
#include "planning/goals/goals_store.hpp"
#include "shell/palette/palette_module.hpp"
#include "shell/palette/palette_modules.hpp"

namespace quorbit::palette {

// Hands the registry a searchable kind, a quick-create entry and a create entry that takes the
// typed text, all three tied to the same setting.
void addGoalsToPalette(Registry& registry, session::Session&) {
  using goals::Goal;
  using goals::GoalsStore;
  // This is a pointer to the settings member, not its value, so the setting can be read afresh for
  // each answer while the registration stays as it is.
  constexpr auto kOn = &Settings::goalsEnabled;
  registry.kind<GoalsStore, Goal>({
      .name = "goal",
      .heading = "Goals",
      .table = "goals",
      .enabled = kOn,
      .records = [](const GoalsStore& store) { return store.goals().pointers(); },
      .texts =
          [](const Goal& goal, const GoalsStore&, const Formatter&, RecordTexts& texts) {
            texts.title = goal.title;
            texts.other(goal.description);
          },
      .entry =
          [](const Goal& goal, const GoalsStore&, const EntryContext& context) {
            // Only an active goal shows its deadline, and a status other than "active" or
            // "achieved" reads as "Archived".
            const std::string state = goal.status == "active"
                                          ? datedOr(context.formatter, "Deadline ", goal.deadline, "Goal")
                                      : goal.status == "achieved" ? "Achieved"
                                                                  : "Archived";
            return ResultEntry{goal.title, state, goTo(routeTo("/goals/", goal.id))};
          },
  });
  registry.quickCreate(
      {.slot = "newGoal", .label = "New goal", .action = openEditor("/goals", "goal"), .enabled = kOn});
  // The typed text fills both the label's "{q}" and the editor's preset title; the empty argument
  // is the record id, so the editor gets no existing goal.
  registry.create({.slot = "newGoal",
                   .label = "New goal “{q}”",
                   .action = [](const std::string& q) { return openEditor("/goals", "goal", "", q); },
                   .enabled = kOn});
}

}  // namespace quorbit::palette
