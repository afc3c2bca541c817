/*
 * Describes the json that each tasks method answers, as shapes built from a small set of
 * combinators. Each function in the unnamed namespace returns one shape, and viewShapes ties them
 * to method names; registerTasks passes that table to the router. The shapes restate what the
 * handlers, page functions and schemas produce and are not derived from them, so a field added,
 * removed or made nullable there has to be changed here as well.
 */
#include "planning/tasks/tasks_view_shapes.hpp"

#include "core/views/answers.hpp"

namespace quorbit::tasks {
namespace {

using namespace views;

// One task as the screens show it, with its texts ready for display. Parts a task may lack, such
// as priority, due date, repeat and list, are null; subtasks and tags are lists, which can simply
// be empty. It is named because several answers use the same row.
Shape taskRow() {
  const Shape tagged = object({{"id", text()}, {"label", text()}, {"color", text()}});
  return object({{"id", text()},
                 {"title", text()},
                 {"completed", boolean()},
                 {"checkLabel", text()},
                 {"notesLine", text()},
                 {"hasNotes", boolean()},
                 {"priority", tagged.orNull()},
                 {"due", object({{"date", text()}, {"text", text()}, {"overdue", boolean()}}).orNull()},
                 {"repeat", text().orNull()},
                 {"list", object({{"id", text()}, {"name", text()}, {"color", text()}}).orNull()},
                 {"subtasks",
                  listOf(object({{"id", text()}, {"title", text()}, {"done", boolean()}, {"checkLabel", text()}}))},
                 {"subtaskText", text()},
                 {"tags", listOf(text())},
                 {"repeating", boolean()}})
      .named("TaskRow");
}

// {title, text, action}: what a page shows instead of its content.
Shape pageMessage() { return object({{"title", text()}, {"text", text()}, {"action", text()}}); }

// A label and where it leads. The dashboard card uses it twice: for its own link, and for `more`,
// which can be null.
Shape link() { return object({{"label", text()}, {"to", text()}}).named("Link"); }

// The start page: tiles for the views and one entry per list. A tile's count can be null, for a
// tile that shows no number, while a list always has one.
Shape overview() {
  return object(
      {{"title", text()},
       {"tiles", listOf(object({{"id", text()}, {"title", text()}, {"color", text()}, {"count", integer().orNull()}}))},
       {"lists", listOf(object(
                     {{"id", text()}, {"name", text()}, {"color", text()}, {"letter", text()}, {"count", integer()}}))},
       {"noLists", text()}});
}

// The row shape is passed in, so the page uses the very same one as tasks.get and the dashboard
// card. Rows appear in two places, in the groups and in the completed section, which is null when
// the page has none.
Shape viewPage(const Shape& row) {
  // What to show when no task matches. The action is one of three fixed names the page acts on, or
  // null when there is nothing to offer; its label can be null too.
  const Shape empty = object({{"title", text()},
                              {"text", text()},
                              {"action", oneOf({"clearSearch", "removeTag", "addTask"}).orNull()},
                              {"actionLabel", text().orNull()}})
                          .named("TasksEmptyState");
  // `total` and `shown` are separate because the query limits the rows sent: with 350 matching
  // tasks and a limit of 200, the page can tell that more are left to ask for.
  const Shape page =
      object({{"found", literal(true)},
              {"kind", oneOf({"smart", "list"})},
              {"id", text()},
              {"title", text()},
              {"color", text()},
              {"subtitle", text()},
              {"searching", boolean()},
              {"q", text()},
              {"tag", text()},
              {"tagChoices", listOf(text())},
              {"overdueBanner", text().orNull()},
              {"quickAdd", object({{"placeholder", text()}}).orNull()},
              {"preset", object({{"listId", text().orNull()}, {"dueDate", text().orNull()}})},
              {"reorderable", boolean()},
              {"tip", text().orNull()},
              {"canClearAll", boolean()},
              {"listMenu", boolean()},
              {"total", integer()},
              {"shown", integer()},
              {"empty", empty.orNull()},
              {"groups",
               listOf(object({{"heading", text().orNull()}, {"date", text().orNull()}, {"tasks", listOf(row)}}))},
              {"completedSection",
               object({{"showLabel", text()}, {"hideLabel", text()}, {"tasks", listOf(row)}}).orNull()}})
          .named("TasksViewPage");
  // Two forms told apart by the literal `found`: true comes with the whole page, false only with a
  // message. A reader has to check it before using any other field.
  return anyOf({page, object({{"found", literal(false)}, {"notFound", pageMessage()}})});
}

// The dashboard card. It has its own quickAdd with a due date that is always present, unlike the
// one of a view page, which may be null as a whole.
Shape todayCard(const Shape& row) {
  return object({{"title", text()},
                 {"link", link()},
                 {"subtitle", text().orNull()},
                 {"emptyText", text().orNull()},
                 {"tasks", listOf(row)},
                 {"more", link().orNull()},
                 {"quickAdd", object({{"placeholder", text()}, {"dueDate", text()}})}});
}

// Fixed counts for the views, plus a map for the lists, since their keys depend on the user's data
// and can't be named here.
Shape counts() {
  return object({{"today", integer()},
                 {"upcoming", integer()},
                 {"overdue", integer()},
                 {"all", integer()},
                 {"inbox", integer()},
                 {"lists", mapOf(integer())}});
}

// Everything the editor needs in one answer: the form's values, the choices for its selects, and
// suggestions. The same form object comes back through tasks.checkForm and tasks.saveForm, so its
// field names are shared with the code that checks it.
Shape taskEditor() {
  // The form as the page keeps and sends it back: text as typed.
  const Shape form = object({{"title", text()},
                             {"notes", text()},
                             {"listId", text()},
                             {"priority", text()},
                             {"tags", listOf(text())},
                             {"dueDate", text()},
                             {"time", text()},
                             {"repeat", text()},
                             {"interval", text()},
                             {"unit", text()},
                             {"weekdays", listOf(integer())},
                             {"endType", text()},
                             {"endDate", text()},
                             {"endCount", text()},
                             {"subtasks", listOf(object({{"id", text()}, {"title", text()}, {"done", boolean()}}))},
                             {"newSubtask", text()}});
  // taskId is null for a new task. A list's colour may be null here, whereas the rows and the
  // overview always give one.
  return object({{"title", text()},
                 {"submitLabel", text()},
                 {"taskId", text().orNull()},
                 {"form", form},
                 {"lists", listOf(object({{"id", text()}, {"name", text()}, {"color", text().orNull()}}))},
                 {"weekdays", listOf(choiceOf(integer()))},
                 {"timePlaceholder", text()},
                 {"tagSuggestions", listOf(text())},
                 // The form's selects by field name.
                 {"choices", object({{"priority", listOf(choiceOf(text()))},
                                     {"repeat", listOf(choiceOf(text()))},
                                     {"unit", listOf(choiceOf(text()))},
                                     {"endType", listOf(choiceOf(text()))}})},
                 {"repeating", boolean()}});
}

// Mirrors the object that the tasks.listEditor handler builds by hand, for a new list and for
// editing alike; the two have to be changed together.
Shape listEditor() {
  return object({{"title", text()},
                 {"description", text()},
                 {"submitLabel", text()},
                 // Each colour with the name the picker speaks ("Blue").
                 {"colors", listOf(object({{"value", text()}, {"name", text()}}))},
                 {"form", object({{"name", text()}, {"color", text()}})}});
}

// An answer for a form that may still be incomplete: problems are data in `errors`, not a failed
// call. The map needs no fixed keys, since only fields with a problem appear.
Shape formCheck() {
  return object({{"valid", boolean()},
                 {"errors", mapOf(text())},  // form field -> message
                 {"recurrenceLine", text().orNull()},
                 {"timeText", text()}});
}

// A task as the store keeps it: what a typed create or update answers.
Shape taskRecord() {
  // How a repeat ends, in three forms told apart by `type`. Only onDate has a date and only
  // afterCount a count, as in {"type": "afterCount", "count": 5}.
  const Shape end =
      anyOf({object({{"type", oneOf({"never"})}}), object({{"type", oneOf({"onDate"})}, {"date", text()}}),
             object({{"type", oneOf({"afterCount"})}, {"count", integer()}})});
  // anchorDay is optional, so the key itself may be missing, unlike the nullable fields of the
  // record, which are present and hold null.
  const Shape recurrence = object({{"freq", oneOf({"daily", "weekly", "monthly", "yearly"})},
                                   {"interval", integer()},
                                   {"weekdays", listOf(integer())},
                                   {"anchorDay", integer().optional()},
                                   {"end", end}});
  // Raw values such as dates and ids, in contrast to the display texts of TaskRow. `order` is a
  // number and not an integer because the store keeps it as a double.
  return object({{"id", text()},
                 {"title", text()},
                 {"notes", text()},
                 {"listId", text().orNull()},
                 {"priority", oneOf({"none", "low", "medium", "high"})},
                 {"tags", listOf(text())},
                 {"dueDate", text().orNull()},
                 {"dueTime", text().orNull()},
                 {"recurrence", recurrence.orNull()},
                 {"seriesId", text().orNull()},
                 {"occurrence", integer()},
                 {"nextOccurrenceId", text().orNull()},
                 {"subtasks", listOf(object({{"id", text()}, {"title", text()}, {"done", boolean()}}))},
                 {"completed", boolean()},
                 {"completedAt", text().orNull()},
                 {"order", number()},
                 {"createdAt", text()},
                 {"updatedAt", text()}})
      .named("TaskRecord");
}

// A completion's answer; `next` is the repeat it made, in the store's form.
Shape toggled() {
  // Both completion methods answer this through the same helper. `next` is declared as any json
  // because it is either a stored task or null.
  return object({{"completed", boolean()}, {"next", anyJson()}, {"seriesEnded", boolean()}, {"notice", text()}})
      .named("TaskToggled");
}

}  // namespace

// The table is built on the first call and kept for the rest of the program, so the returned
// reference stays valid. Initialisation of a function's static runs once, even with several
// threads.
const views::Answers& viewShapes() {
  static const views::Answers answers = [] {
    // Built once and used for the view, the single task and the dashboard card, so a row means the
    // same in all three.
    const Shape row = taskRow();
    // The keys are the exact names the handlers are registered under, so renaming a method means
    // renaming its key here. Methods that only need to report success or a notice use the shared
    // shapes from the views library, such as done() and idNotice().
    return views::Answers{
        {"tasks.overview", overview()},
        {"tasks.view", viewPage(row)},
        {"tasks.get", row},
        {"tasks.counts", counts()},
        {"tasks.dashboard", todayCard(row)},
        {"tasks.editor", taskEditor()},
        {"tasks.checkForm", formCheck()},
        {"tasks.listEditor", listEditor()},
        {"tasks.deleteConfirmation", confirmation()},
        {"tasks.deleteListConfirmation", confirmation()},
        // operations
        {"tasks.create", taskRecord()},
        {"tasks.update", taskRecord()},
        {"tasks.quickAdd", idNotice()},
        {"tasks.toggleComplete", toggled()},
        {"tasks.setCompleted", toggled()},
        {"tasks.toggleSubtask", done()},
        {"tasks.duplicate", idNotice()},
        {"tasks.deleteTasks", removedNotice(listOf(anyJson()))},
        {"tasks.restoreTasks", notice()},
        {"tasks.clearConfirmation", confirmation()},
        {"tasks.clearCompleted", notice()},
        {"tasks.undoClear", notice()},
        {"tasks.reorderTasks", done()},
        {"tasks.saveForm", idNotice()},
        {"tasks.createList", idNotice()},
        {"tasks.updateList", idNotice()},
        {"tasks.deleteList", object({{"list", anyJson()}, {"tasks", listOf(anyJson())}, {"notice", text()}})},
        {"tasks.restoreList", notice()},
        {"tasks.reorderLists", done()}};
  }();
  return answers;
}

}  // namespace quorbit::tasks
