/*
 * Turns a run or a template into the JSON a list shows, with the texts already worded. Counts come
 * from the checklist rules, and day and schedule texts from the context. Parts that do not apply
 * are sent as null.
 */
#include "planning/checklists/checklist_cards.hpp"

#include "planning/checklists/checklist_rules.hpp"
#include "planning/tasks/task_display.hpp"

namespace quorbit::checklists {

using nlohmann::json;

// Anything but the status "open" makes the card a finished one.
json runCard(const ChecklistsContext& context, const ChecklistRun& run) {
  const Progress progress = progressOf(run);
  const bool finished = !isOpen(run);
  const std::string doneText = std::to_string(progress.done) + " of " + std::to_string(progress.total) + " done";
  std::string when;
  // The order decides the text: a finish time wins, then the due date, then the start. A finished
  // run without completedAt therefore still gets a due or started text.
  if (finished && run.completedAt)
    when = "Finished " + context.dayOfInstant(*run.completedAt);
  else if (run.scheduledFor)
    when = "Due " + context.relativeDay(*run.scheduledFor);
  else
    when = "Started " + context.dayOfInstant(run.startedAt);
  return json{{"id", run.id},
              {"name", run.name},
              {"color", run.color},
              {"percent", progress.percent},
              {"finished", finished},
              {"doneText", doneText},
              {"when", when},
              {"took", finished ? json("took " + durationLabel(run.startedAt, run.completedAt)) : json(nullptr)},
              {"label", run.name + ", " + doneText + (finished ? ", finished" : "")},
              {"to", "/checklists/run/" + run.id}};
}

// The count includes blank items, so the "Add items first" hint shows just when the template has
// no items at all. An open count of 0 gives null instead of "0 in progress".
json templateCard(const ChecklistsContext& context, const ChecklistTemplate& source, int open) {
  const int items = allItems(source);
  return json{{"id", source.id},
              {"name", source.name},
              {"color", source.color},
              {"itemsText", tasks::counted(items, "item")},
              {"inProgress", open ? json(std::to_string(open) + " in progress") : json(nullptr)},
              {"schedule", source.schedule ? json(context.scheduleText(*source.schedule)) : json(nullptr)},
              {"startLabel", "Start " + source.name},
              {"startHint", items == 0 ? json("Add items first") : json(nullptr)},
              {"menuLabel", "Options for " + source.name},
              {"to", "/checklists/template/" + source.id}};
}

}  // namespace quorbit::checklists
