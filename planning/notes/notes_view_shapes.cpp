/*
 * Declares the form of the answer to each "notes." method, in one table keyed by method name.
 * Small builders describe the parts, larger ones put them together for the page and the editors,
 * and viewShapes gathers these with the short answers of the operations. The router is given the
 * table when the notes methods are registered, and the contract test holds real answers against
 * it, so a field added to a view or a handler has to be added here as well.
 */
#include "planning/notes/notes_view_shapes.hpp"

#include "core/views/answers.hpp"

namespace quorbit::notes {
namespace {

using namespace views;

// One entry of a pick list, shared by the editor's folder choices and its modes.
Shape choice() { return object({{"value", text()}, {"label", text()}}); }

// A field's largest size with the message that belongs to it, so the screen needs no copy of
// either.
Shape limit() { return object({{"max", integer()}, {"message", text()}}); }

Shape tagButton() { return object({{"tag", text()}, {"label", text()}, {"name", text()}}).named("NoteTagButton"); }

// Parts that depend on the request can be null: the selected folder, the tag filter, the empty
// state and the action within it. The results and the editor are always objects, even with no
// notes or no open note; the editor's `kind` then tells which case it is.
Shape page() {
  const Shape chip =
      object({{"value", text()}, {"label", text()}, {"count", integer()}, {"name", text()}, {"selected", boolean()}});
  const Shape row = object({{"id", text()},
                            {"to", text()},
                            {"title", text()},
                            {"pinned", boolean()},
                            {"day", text()},
                            {"snippet", text()},
                            {"hasSnippet", boolean()},
                            {"tags", listOf(tagButton())},
                            {"open", boolean()}})
                        .named("NoteRow");
  // Within the results, `shown` and `total` are separate because the request carries a limit and
  // the list may hold fewer rows than were found.
  return object(
      {{"title", text()},
       {"newNote", text()},
       {"searchLabel", text()},
       {"folder", text()},
       {"folders", object({{"label", text()}, {"newFolder", text()}, {"chips", listOf(chip)}})},
       {"selectedFolder",
        object({{"id", text()}, {"name", text()}, {"menuLabel", text()}, {"rename", text()}, {"delete", text()}})
            .orNull()},
       {"tagFilter", object({{"tag", text()}, {"label", text()}, {"name", text()}}).orNull()},
       {"empty", object({{"title", text()},
                         {"text", text()},
                         {"action", object({{"kind", oneOf({"new", "showAll"})}, {"label", text()}}).orNull()}})
                     .orNull()},
       {"results", object({{"label", text()},
                           {"pinnedLabel", text()},
                           {"notes", listOf(row)},
                           {"shown", integer()},
                           {"total", integer()}})},
       {"editor", object({{"kind", oneOf({"pick", "notFound", "note"})},
                          {"title", text()},
                          {"text", text()},
                          {"action", text()}})}});
}

// The `values` here have the same four fields that "notes.save" reads back. The folder is plain
// text and not nullable: no folder is "", which the save turns into null for the store.
Shape editor() {
  return object(
             {{"id", text()},
              {"values", object({{"title", text()}, {"body", text()}, {"folderId", text()}, {"tags", listOf(text())}})
                             .named("NoteValues")},
              {"pinned", boolean()},
              {"pinLabel", text()},
              {"edited", text()},
              {"folders", listOf(choice())},
              {"tagSuggestions", listOf(text())},
              {"limits", object({{"title", limit()}, {"body", limit()}})},
              {"modes", object({{"label", text()}, {"choices", listOf(choice())}})},
              {"toolbarLabel", text()},
              {"tools", listOf(object({{"tool", text()}, {"label", text()}, {"tooltip", text()}, {"key", text()}})
                                   .named("NoteTool"))},
              {"bodyLabel", text()},
              {"bodyPlaceholder", text()},
              {"emptyPreview", text()},
              {"optionsLabel", text()},
              {"deleteLabel", text()}})
      .named("NoteEditor");
}

// Serves both a new folder and a rename; the two differ in their texts and in the name the form
// starts with, not in their fields.
Shape folderEditor() {
  return object({{"title", text()},
                 {"submitLabel", text()},
                 {"nameLabel", text()},
                 {"placeholder", text()},
                 {"form", object({{"name", text()}})}})
      .named("NoteFolderEditor");
}

}  // namespace

const views::Answers& viewShapes() {
  // Built on the first call and kept for the rest of the program, so the reference handed out
  // stays valid and later calls cost nothing.
  static const views::Answers answers = [] {
    // Each key must be spelled just as the method is added to the router. "notes.save" can declare
    // a literal true because a failed save leaves as an error and not as false, whereas "removed"
    // in "notes.leave" is a real yes or no.
    return views::Answers{
        {"notes.page", page()},
        {"notes.editor", editor()},
        {"notes.folderEditor", folderEditor()},
        {"notes.deleteConfirmation", confirmation()},
        {"notes.deleteFolderConfirmation", confirmation()},
        // operations
        {"notes.create", opened()},
        {"notes.save", object({{"saved", literal(true)}})},
        {"notes.pin", object({{"pinned", boolean()}, {"notice", text()}})},
        {"notes.leave", object({{"removed", boolean()}})},
        {"notes.delete", removedNotice(anyJson())},
        {"notes.restore", notice()},
        {"notes.format", object({{"text", text()}, {"start", integer()}, {"end", integer()}})},
        {"notes.createFolder", idNotice()},
        {"notes.renameFolder", idNotice()},
        // `folder` in the store's form, for its Undo
        {"notes.deleteFolder", removedNotice(object({{"folder", anyJson()}, {"noteIds", listOf(text())}}))},
        {"notes.restoreFolder", notice()}};
  }();
  return answers;
}

}  // namespace quorbit::notes
