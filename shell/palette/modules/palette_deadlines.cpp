// Deadlines in the palette (each opens its editor), "New deadline" and "New deadline “…”".
#include "planning/deadlines/deadlines_store.hpp"
#include "shell/palette/palette_module.hpp"
#include "shell/palette/palette_modules.hpp"

namespace quorbit::palette {

// Sets up one kind and two ways to create a deadline, all three using the same route and editor
// name.
void addDeadlinesToPalette(Registry& registry, session::Session&) {
  using deadlines::Deadline;
  using deadlines::DeadlinesStore;
  registry.kind<DeadlinesStore, Deadline>({
      .name = "deadline",
      .heading = "Deadlines",
      .table = "deadlines",
      .records = [](const DeadlinesStore& store) { return store.items().pointers(); },
      .texts =
          [](const Deadline& deadline, const DeadlinesStore&, const Formatter&, RecordTexts& texts) {
            texts.title = deadline.title;
            // Notes are searchable but do not appear in the result line.
            texts.other(deadline.notes);
          },
      .entry =
          [](const Deadline& deadline, const DeadlinesStore&, const EntryContext& context) {
            // A finished deadline stays in the results and reads "Done" in place of its date; the
            // date is formatted just for open ones.
            return ResultEntry{deadline.title,
                               deadline.done ? "Done" : "Due " + context.formatter.formatDate(deadline.date),
                               openEditor("/deadlines", "deadline", deadline.id)};
          },
  });
  registry.quickCreate(
      {.slot = "newDeadline", .label = "New deadline", .action = openEditor("/deadlines", "deadline")});
  // Hands the typed text on as the fourth argument, after an empty string where a result passes
  // its deadline id. Leaving that empty string out would put the text in the id's place.
  registry.create({.slot = "newDeadline", .label = "New deadline “{q}”", .action = [](const std::string& q) {
                     return openEditor("/deadlines", "deadline", "", q);
                   }});
}

}  // namespace quorbit::palette
