// Habits in the palette, and "New habit".
#include "planning/habits/habits_store.hpp"
#include "shell/palette/palette_module.hpp"
#include "shell/palette/palette_modules.hpp"

namespace quorbit::palette {

// Neither entry names a setting here, unlike the kinds that pass an enabled member, and only the
// name is given to the search.
void addHabitsToPalette(Registry& registry, session::Session&) {
  using habits::Habit;
  using habits::HabitsStore;
  registry.kind<HabitsStore, Habit>({
      .name = "habit",
      .heading = "Habits",
      .table = "habits",
      .records = [](const HabitsStore& store) { return store.items().pointers(); },
      .texts = [](const Habit& habit, const HabitsStore&, const Formatter&,
                  RecordTexts& texts) { texts.title = habit.name; },
      .entry =
          [](const Habit& habit, const HabitsStore&, const EntryContext&) {
            // Archived habits stay findable and differ only in their subtitle. The route carries
            // no id, so choosing any habit leads to the same page.
            return ResultEntry{habit.name, habit.archived ? "Archived habit" : "Habit", goTo("/habits")};
          },
  });
  registry.quickCreate({.slot = "newHabit", .label = "New habit", .action = openEditor("/habits", "habit")});
}

}  // namespace quorbit::palette
