/*
 * Declares the shape of the JSON that each `checklists.*` method answers. Small functions build
 * the parts, and the larger page shapes are put together from them, so a change to a shared card
 * or message reaches every view that holds one. viewShapes collects the results in a table keyed
 * by method name, which registerChecklists declares on the router. Adding, renaming or dropping a
 * field in a view means changing it here as well.
 */
#include "planning/checklists/checklists_view_shapes.hpp"

#include "core/views/answers.hpp"

namespace quorbit::checklists {
namespace {

using namespace views;

// Shared by the empty states of the page and by the `notFound` answers of the editor and the run.
// `action` is null when there is no button to offer, and its `kind` is held to three words, so a
// new kind must be added here first.
Shape message() {
  return object({{"title", text()},
                 {"text", text()},
                 {"action", object({{"label", text()}, {"kind", oneOf({"create", "templates", "all"})}}).orNull()}})
      .named("ChecklistMessage");
}

// Used on the page, on the dashboard and in the editor's `recent` list. Apart from the percentage
// and the finished flag it carries finished wording, such as "Due today" in `when`, so the pages
// do no date formatting of their own.
Shape runCard() {
  return object({{"id", text()},
                 {"name", text()},
                 {"color", text()},
                 {"percent", integer()},
                 {"finished", boolean()},
                 {"doneText", text()},
                 {"when", text()},
                 {"took", text().orNull()},
                 {"label", text()},
                 {"to", text()}})
      .named("ChecklistRunCard");
}

// `inProgress` and `schedule` are sentences to show or null, not a count or a schedule record;
// code that needs the record has to get it elsewhere.
Shape templateCard() {
  return object({{"id", text()},
                 {"name", text()},
                 {"color", text()},
                 {"itemsText", text()},
                 {"inProgress", text().orNull()},
                 {"schedule", text().orNull()},
                 {"startLabel", text()},
                 {"startHint", text().orNull()},
                 {"menuLabel", text()},
                 {"to", text()}})
      .named("ChecklistTemplateCard");
}

// One shape serves all three tabs. `runs` and `templates` are both lists that are never null, so a
// tab without use for one has to send it empty. `shown` and `total` are separate because history
// is sent only up to a limit: with 20 of 45 runs sent they would be 20 and 45.
Shape page() {
  return object(
      {{"title", text()},
       {"subtitle", text().orNull()},
       {"newLabel", text()},
       {"showLabel", text()},
       {"empty", message().orNull()},
       {"tab", oneOf({"active", "templates", "history"})},
       {"tabs", listOf(choiceOf(text()))},
       {"tabEmpty", message().orNull()},
       {"runs", listOf(runCard())},
       {"templates", listOf(templateCard())},
       {"shown", integer()},
       {"total", integer()},
       {"filter", object({{"label", text()}, {"value", text()}, {"choices", listOf(choiceOf(text()))}}).orNull()}});
}

// `empty` here is a text with an optional button label, not the ChecklistMessage the page uses, so
// the two can't be swapped.
Shape dashboard() {
  return object({{"subtitle", text().orNull()},
                 {"link", object({{"label", text()}, {"to", text()}}).orNull()},
                 {"empty", object({{"text", text()}, {"action", text().orNull()}}).orNull()},
                 {"runs", listOf(runCard())},
                 {"more", text().orNull()}});
}

Shape editor() {
  const Shape item = object({{"id", text()}, {"text", text()}}).named("ChecklistItemValues");
  const Shape section =
      object({{"id", text()}, {"title", text()}, {"items", listOf(item)}}).named("ChecklistSectionValues");
  // The same four fields that saveTemplate takes in `values`, so the page can send back what it
  // received after editing it.
  const Shape values =
      object({{"name", text()}, {"description", text()}, {"color", text()}, {"sections", listOf(section)}})
          .named("ChecklistTemplateValues");
  // `limits` gives the page the lengths and the wording for a bad name, so it can warn while
  // typing without keeping numbers of its own. The schedule appears only as text and button
  // states; its fields come from repeatEditor.
  const Shape found = object({{"id", text()},
                              {"values", values},
                              {"colors", listOf(text())},
                              {"limits", object({{"name", integer()},
                                                 {"description", integer()},
                                                 {"item", integer()},
                                                 {"section", integer()},
                                                 {"nameBlank", text()},
                                                 {"nameTooLong", text()}})},
                              {"repeat", object({{"text", text()},
                                                 {"setUpLabel", text()},
                                                 {"pause", oneOf({"Pause", "Resume"}).orNull()},
                                                 {"canTurnOff", boolean()}})},
                              {"recent", listOf(runCard())},
                              {"historyTo", text()},
                              {"footer", text()}})
                          .named("ChecklistEditor");
  // An unknown id is a normal answer with a message to show, not an error, so callers must check
  // for `notFound` before reading the other fields.
  return anyOf({found, object({{"notFound", message()}})});
}

Shape run() {
  const Shape item = object({{"id", text()}, {"text", text()}, {"done", boolean()}});
  // Unlike in the editor, where an untitled section has an empty text, `title` may be null here.
  const Shape section = object({{"id", text()},
                                {"title", text().orNull()},
                                {"count", text().orNull()},
                                {"emptyText", text().orNull()},
                                {"items", listOf(item)}});
  // `finish` and `finishedText` can each be null, which lets one shape cover open and finished
  // runs. The menu is decided in the core: the page shows the entries it gets and needs to know
  // only the five action words, so a sixth has to be added here and on the page.
  const Shape found =
      object({{"id", text()},
              {"name", text()},
              {"color", text()},
              {"percent", integer()},
              {"finished", boolean()},
              {"line", text()},
              {"backTo", text()},
              {"templateTo", text().orNull()},
              {"menu", listOf(object({{"action", oneOf({"tickAll", "untickAll", "reopen", "editTemplate", "delete"})},
                                      {"label", text()},
                                      {"disabled", boolean()}}))},
              {"progressLabel", text()},
              {"progressText", text()},
              {"finish", object({{"label", text()}, {"emphasised", boolean()}}).orNull()},
              {"finishedText", text().orNull()},
              {"noItemsText", text().orNull()},
              {"sections", listOf(section)},
              {"note", object({{"value", text()}, {"max", integer()}, {"tooLong", text()}, {"placeholder", text()}})}})
          .named("ChecklistRunPage");
  return anyOf({found, object({{"notFound", message()}})});
}

// Numbers and dates are text, as typed in the dialog. An interval of "0" or "366" therefore fits
// the shape and can come back from checkRepeat as an error beside its field. Only weekdays are
// integers, with 1 for Monday.
Shape repeatForm() {
  return object({{"freq", text()},
                 {"interval", text()},
                 {"weekdays", listOf(integer())},
                 {"start", text()},
                 {"endType", text()},
                 {"endDate", text()},
                 {"endCount", text()}})
      .named("ChecklistRepeatForm");
}

}  // namespace

// Built on the first call and kept for the life of the program, so the reference stays valid. In
// checkRepeat, `errors` maps a form field to its message, for example `interval` to "Use a whole
// number from 1 to 365.". Records meant for Undo are declared as any JSON, so a change in a stored
// schema needs no change here.
const views::Answers& viewShapes() {
  static const views::Answers answers = [] {
    return views::Answers{
        {"checklists.page", page()},
        {"checklists.dashboard", dashboard()},
        {"checklists.counts", object({{"inProgress", integer()}})},
        {"checklists.editor", editor()},
        {"checklists.run", run()},
        {"checklists.repeatEditor", object({{"title", text()},
                                            {"text", text()},
                                            {"freqs", listOf(choiceOf(text()))},
                                            {"weekdays", listOf(choiceOf(integer()))},
                                            {"weekdaysHint", text()},
                                            {"ends", listOf(choiceOf(text()))},
                                            {"form", repeatForm()}})},
        {"checklists.checkRepeat",
         object({{"errors", mapOf(text())}, {"preview", text().orNull()}, {"intervalLabel", text()}})},
        {"checklists.deleteConfirmation", confirmation()},
        // operations; `removed`, `before` and `schedule` are in the store's form, for their Undo
        {"checklists.createTemplate", opened()},
        {"checklists.saveTemplate", done()},
        {"checklists.duplicateTemplate", opened().with({{"notice", text()}})},
        {"checklists.deleteTemplate", removedNotice(anyJson())},
        {"checklists.restoreTemplate", notice()},
        {"checklists.saveRepeat", notice()},
        {"checklists.setPaused", notice()},
        {"checklists.turnOffRepeat", object({{"schedule", anyJson()}, {"notice", text()}})},
        {"checklists.restoreRepeat", notice()},
        {"checklists.start", opened()},
        {"checklists.tick", done()},
        {"checklists.tickAll", object({{"before", anyJson()}, {"notice", text()}})},
        {"checklists.finish", object({{"notice", text()}, {"to", text()}})},
        {"checklists.reopen", notice()},
        {"checklists.setNote", done()},
        {"checklists.deleteRun", removedNotice(anyJson())},
        {"checklists.restoreRun", done()}};
  }();
  return answers;
}

}  // namespace quorbit::checklists
