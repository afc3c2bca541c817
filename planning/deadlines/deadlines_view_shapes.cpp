/*
 * Describes the JSON answer of each "deadlines." method that deadlines_rpc.cpp registers. Small
 * builder functions give the shapes used in several places, such as row and remind, and the larger
 * page and editor shapes are composed from them. viewShapes collects them in one table keyed by
 * method name, which registerDeadlines declares to the router. The keys have to match what the
 * view functions write, so a change to an answer in deadlines_views.cpp needs the same change
 * here.
 */
#include "planning/deadlines/deadlines_view_shapes.hpp"

#include "core/views/answers.hpp"

#include "core/views/link_picker.hpp"

namespace quorbit::deadlines {
namespace {

using namespace views;

// `struck` is optional, so the key itself may be missing; fields marked orNull elsewhere are
// present with a null value instead.
Shape chip() {
  return object({{"id", text()}, {"label", text()}, {"to", text()}, {"struck", boolean().optional()}})
      .named("DeadlineChip");
}

// One row shape serves the Upcoming sections, the finished list of Done and the dashboard card, so
// a field added for one of them has to be written for all three.
Shape row() {
  return object({{"id", text()},
                 {"title", text()},
                 {"done", boolean()},
                 {"editLabel", text()},
                 {"tile", object({{"month", text()}, {"day", integer()}, {"color", text()}})},
                 {"status",
                  object({{"kind", oneOf({"done", "overdue", "today", "reminding", "later"})}, {"label", text()}})},
                 {"line", text()},
                 {"notes", listOf(chip())},
                 {"tasks", listOf(chip())},
                 {"doneLabel", text().orNull()},
                 {"menuLabel", text()},
                 {"menu", listOf(object({{"action", oneOf({"edit", "reopen", "newNote", "newTask", "delete"})},
                                         {"label", text()}}))}})
      .named("DeadlineRow");
}

// A deadline as the store keeps it: what a typed create or update answers.
Shape deadlineRecord() {
  // Field names follow the stored record and not the form: here repeatInterval is an integer,
  // while DeadlineForm holds it as text.
  return object({{"id", text()},
                 {"title", text()},
                 {"notes", text()},
                 {"category", text()},
                 {"date", text()},
                 {"repeatUnit", oneOf({"none", "week", "month", "year"})},
                 {"repeatInterval", integer()},
                 {"anchorDay", integer().orNull()},
                 {"reminderDays", listOf(integer())},
                 {"noteIds", listOf(text())},
                 {"taskIds", listOf(text())},
                 {"done", boolean()},
                 {"history", listOf(object({{"dueDate", text()}, {"doneAt", text()}}))},
                 {"createdAt", text()},
                 {"updatedAt", text()}})
      .named("DeadlineRecord");
}

// The two-line message for a list with nothing in it, used by Upcoming (allDone) and Done (empty).
Shape titled() { return object({{"title", text()}, {"text", text()}}); }

Shape page() {
  // The id is that of the deadline, not of the occurrence: a weekly deadline puts the same id into
  // a month four or five times, so it cannot serve as a unique key there.
  const Shape occurrence = object({{"id", text()},
                                   {"day", integer()},
                                   {"color", text()},
                                   {"title", text()},
                                   {"done", boolean()},
                                   {"overdue", boolean()},
                                   {"label", text()}});
  // yearTab fills `count` and `emptyText` once the items are placed; emptyText is null as soon as
  // the month has an item.
  const Shape month = object({{"name", text()},
                              {"current", boolean()},
                              {"count", integer()},
                              {"emptyText", text().orNull()},
                              {"items", listOf(occurrence)}});
  // Here too the id names the deadline, so one that was done three times gives three entries with
  // the same id.
  const Shape history = object({{"id", text()}, {"title", text()}, {"line", text()}});
  // Of `upcoming`, `year` and `done` only the one named by `show` is filled; the other two are
  // null. `empty` is separate from them and is set when there are no deadlines at all.
  return object(
      {{"title", text()},
       {"subtitle", text()},
       {"newLabel", text()},
       {"empty", object({{"title", text()}, {"text", text()}, {"action", text()}}).orNull()},
       {"show", oneOf({"upcoming", "year", "done"})},
       {"shows", listOf(choiceOf(text()))},
       {"upcoming", object({{"sections", listOf(object({{"title", text()}, {"rows", listOf(row())}}))},
                            {"allDone", titled().orNull()}})
                        .orNull()},
       {"year",
        object({{"year", integer()}, {"thisYear", boolean()}, {"count", text()}, {"months", listOf(month)}}).orNull()},
       {"done",
        object({{"finished", listOf(row())}, {"history", listOf(history)}, {"empty", titled().orNull()}}).orNull()}});
}

// Used for the answer of deadlines.remindMe and inside the editor, so the dialog can swap the part
// it opened with for a later answer.
Shape remind() {
  return object({{"values", listOf(integer())},
                 {"counter", text()},
                 {"chips", listOf(object({{"value", integer()}, {"label", text()}, {"on", boolean()}}))},
                 {"error", text().orNull()}})
      .named("DeadlineRemindMe");
}

Shape editor() {
  // The fields as the user edits them. repeatInterval is text so that a half-typed or wrong entry
  // can still be held and sent to checkForm, which works out the typed input.
  const Shape form = object({{"title", text()},
                             {"date", text()},
                             {"category", text()},
                             {"repeatUnit", text()},
                             {"repeatInterval", text()},
                             {"reminderDays", listOf(integer())},
                             {"notes", text()},
                             {"noteIds", listOf(text())},
                             {"taskIds", listOf(text())}})
                         .named("DeadlineForm");
  return object({{"title", text()},
                 {"description", text()},
                 {"submitLabel", text()},
                 {"deadlineId", text().orNull()},
                 {"categories", listOf(object({{"value", text()}, {"label", text()}, {"color", text()}}))},
                 {"repeats", listOf(object({{"value", text()}, {"label", text()}, {"dateLabel", text()}}))},
                 {"repeatNote", text()},
                 {"remind", remind()},
                 {"remindNote", text()},
                 {"form", form}});
}

}  // namespace

// The table is built on the first call and kept for the rest of the program, so the returned
// reference stays valid. Initialising a local static is thread-safe in C++.
const views::Answers& viewShapes() {
  static const views::Answers answers = [] {
    return views::Answers{
        {"deadlines.page", page()},
        {"deadlines.dashboard",
         object(
             {{"subtitle", text()}, {"rows", listOf(row())}, {"link", object({{"label", text()}, {"to", text()}})}})},
        {"deadlines.counts", object({{"upcoming", integer()}})},
        {"deadlines.editor", editor()},
        {"deadlines.checkForm", object({{"valid", boolean()}, {"errors", mapOf(text())}, {"everyUnit", text()}})},
        {"deadlines.remindMe", remind()},
        {"deadlines.linkOptions", object({{"notes", linkPickerShape()}, {"tasks", linkPickerShape()}})},
        {"deadlines.deleteConfirmation", confirmation()},
        // operations; `before` and `removed` are records in the store's form, for their Undo
        {"deadlines.create", deadlineRecord()},
        {"deadlines.update", deadlineRecord()},
        {"deadlines.markDone", object({{"before", anyJson()}, {"notice", text()}})},
        {"deadlines.putBack", notice()},
        {"deadlines.reopen", notice()},
        {"deadlines.link", done()},
        {"deadlines.newLinkedNote", object({{"noteId", text()}, {"to", text()}})},
        {"deadlines.newLinkedTask", object({{"taskId", text()}, {"notice", text()}})},
        {"deadlines.deleteDeadline", removedNotice(anyJson())},
        {"deadlines.restoreDeadline", notice()},
        {"deadlines.saveForm", idNotice()}};
  }();
  return answers;
}

}  // namespace quorbit::deadlines
