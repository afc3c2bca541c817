/*
 * Turns one deadline into the JSON row that a screen draws. The status comes from the date and the
 * context's today, the colour and label from the category table, and the chips from looking up
 * each linked id in the notes and tasks stores. Nothing is written back, so a row reflects the
 * stores at the moment it is built.
 */
#include "planning/deadlines/deadline_display.hpp"

#include "core/dates/calendar_date.hpp"
#include "planning/deadlines/lead_days.hpp"
#include "planning/notes/note_text.hpp"

namespace quorbit::deadlines {
namespace {

using nlohmann::json;

// A link whose note cannot be found gives no chip, but its id stays in the deadline. The same
// holds for tasks below.
json noteChips(const DeadlinesContext& context, const Deadline& deadline) {
  json chips = json::array();
  for (const std::string& id : deadline.noteIds)
    if (const notes::Note* note = context.notes().findNote(id))
      chips.push_back({{"id", id}, {"label", notes::displayTitle(note->title, note->body)}, {"to", "/notes/" + id}});
  return chips;
}

json taskChips(const DeadlinesContext& context, const Deadline& deadline) {
  json chips = json::array();
  for (const std::string& id : deadline.taskIds)
    if (const tasks::Task* task = context.tasks().findTask(id)) {
      // A task may name a list that no longer exists; its chip then leads to the inbox instead of
      // a dead list page.
      const bool inList = task->listId && context.tasks().findList(*task->listId);
      chips.push_back({{"id", id},
                       {"label", task->title},
                       {"struck", task->completed},
                       {"to", inList ? "/tasks/list/" + *task->listId : std::string("/tasks/inbox")}});
    }
  return chips;
}

json menu(const Deadline& d) {
  json items = json::array({{{"action", "edit"}, {"label", "Edit"}}});
  // Reopening is offered only on a done deadline; an open one gets its action through doneLabel in
  // the row.
  if (d.done) items.push_back({{"action", "reopen"}, {"label", "Mark as not done"}});
  items.push_back({{"action", "newNote"}, {"label", "New linked note"}});
  items.push_back({{"action", "newTask"}, {"label", "New linked task"}});
  items.push_back({{"action", "delete"}, {"label", "Delete"}});
  return items;
}

}  // namespace

json deadlineRow(const DeadlinesContext& context, const Deadline& d, bool compact) {
  const Status status = statusOf(d, context.today());
  const Category& category = categoryOf(d.category);
  // An unreadable date still gives a row: the tile then has an empty month and day 0.
  const auto date = parseIsoDate(d.date);
  std::string line = context.formatter().formatDate(d.date) + " · " + repeatLabel(d);
  // The full line adds the category and, while the deadline is open, its reminders, as in date ·
  // Yearly · Taxes · reminders. A done deadline leaves the reminders out because they no longer
  // matter.
  if (!compact) {
    line += " · " + std::string(category.label);
    if (!d.done) line += " · " + leadDaysLabel(d.reminderDays);
  }
  return {{"id", d.id},
          {"title", d.title},
          {"done", d.done},
          {"editLabel", "Edit " + d.title},
          {"tile",
           {{"month", date ? std::string(englishMonthShort(date->month)) : std::string()},
            {"day", date ? date->day : 0},
            {"color", category.color}}},
          {"status", {{"kind", kindName(status.kind)}, {"label", status.label}}},
          {"line", std::move(line)},
          {"notes", compact ? json::array() : noteChips(context, d)},
          {"tasks", compact ? json::array() : taskChips(context, d)},
          {"doneLabel", d.done ? json(nullptr) : json("Mark " + d.title + " as done")},
          {"menuLabel", "More actions for " + d.title},
          {"menu", menu(d)}};
}

}  // namespace quorbit::deadlines
