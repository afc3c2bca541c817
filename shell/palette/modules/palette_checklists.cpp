// Checklist templates and runs in the palette (a finished run ranks lower, one
// in progress higher), and the template quick-create and create entries.
#include "core/text/counted.hpp"
#include "planning/checklists/checklists_store.hpp"
#include "shell/palette/palette_module.hpp"
#include "shell/palette/palette_modules.hpp"

namespace quorbit::palette {

// Registers templates and runs as separate kinds from the same store, because they differ in
// route, searched text and ranking.
void addChecklistsToPalette(Registry& registry, session::Session&) {
  using checklists::ChecklistRun;
  using checklists::ChecklistsStore;
  using checklists::ChecklistTemplate;
  registry.kind<ChecklistsStore, ChecklistTemplate>({
      .name = "checklist",
      .heading = "Checklist templates",
      .table = "checklistTemplates",
      .records = [](const ChecklistsStore& store) { return store.templates().pointers(); },
      .texts =
          [](const ChecklistTemplate& list, const ChecklistsStore&, const Formatter&, RecordTexts& texts) {
            texts.title = list.name;
            texts.other(list.description);
            // Section titles and item texts are all searchable, so a template can be found by a
            // single item in it. Runs below offer just their name and note.
            for (const auto& section : list.sections) {
              texts.other(section.title);
              for (const auto& item : section.items) texts.other(item.text);
            }
          },
      .entry =
          [](const ChecklistTemplate& list, const ChecklistsStore&, const EntryContext&) {
            // Counts items across sections: sections of 3, 0 and 4 items give 7. The total is cast
            // because it is summed as an unsigned size.
            std::size_t items = 0;
            for (const auto& section : list.sections) items += section.items.size();
            return ResultEntry{list.name, "Template · " + texts::counted(static_cast<std::int64_t>(items), "item"),
                               goTo(routeTo("/checklists/template/", list.id))};
          },
  });
  registry.kind<ChecklistsStore, ChecklistRun>({
      .name = "checklistRun",
      .heading = "Checklists",
      .table = "checklistRuns",
      .records = [](const ChecklistsStore& store) { return store.runs().pointers(); },
      .texts =
          [](const ChecklistRun& run, const ChecklistsStore&, const Formatter&, RecordTexts& texts) {
            texts.title = run.name;
            texts.other(run.note);
            // Any status other than "done" gets the raise, so a finished run starts 0.7 behind an
            // unfinished one.
            texts.bonus = run.status == "done" ? -0.5 : 0.2;
          },
      .entry =
          [](const ChecklistRun& run, const ChecklistsStore&, const EntryContext& context) {
            std::string state = "In progress";
            // Tests the same status string as the bonus above; keep the two in step so that rank
            // and wording agree.
            if (run.status == "done") {
              state = "Finished";
              // The completion time is optional, and without it the line stays at plain
              // "Finished". It is an instant, so it is first turned into a calendar date and then
              // formatted.
              if (run.completedAt)
                state += " " + context.formatter.formatDate(context.formatter.dateOfInstant(*run.completedAt));
            }
            return ResultEntry{run.name, std::move(state), goTo(routeTo("/checklists/run/", run.id))};
          },
  });
  registry.quickCreate(
      {.slot = "newChecklist", .label = "New checklist template", .action = openEditor("/checklists", "checklist")});
  // The action is a function here because its text is not known at registration, while the
  // quick-create above stores a ready action. The empty third argument fills the place of a record
  // id.
  registry.create({.slot = "newChecklist", .label = "New checklist template “{q}”", .action = [](const std::string& q) {
                     return openEditor("/checklists", "checklist", "", q);
                   }});
}

}  // namespace quorbit::palette
