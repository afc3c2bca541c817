/*
 * Puts the notes store behind the router's "notes." methods. Each handler reads its params, calls
 * the store or a view builder and answers JSON; bad input and missing records leave as errors with
 * a message for the user. Lookups and views go through `readable`, which asks the session for the
 * store with a message for when it can't be read, while changes go through the store reference. A
 * delete answers what it removed in the form the matching restore takes, so the caller holds all
 * that an undo needs.
 */
#include "planning/notes/notes_rpc.hpp"

#include <algorithm>
#include <memory>

#include "app/params.hpp"
#include "core/errors.hpp"
#include "core/text/unicode.hpp"
#include "planning/notes/note_format.hpp"
#include "planning/notes/notes_view_shapes.hpp"
#include "planning/notes/notes_views.hpp"

namespace quorbit {
namespace {

using notes::Note;
using notes::NoteFolder;
using notes::NotesStore;

constexpr const char* kNoNote = "That note no longer exists.";
constexpr const char* kNoFolder = "That folder no longer exists.";

// The editor's values as store changes: an empty folder choice is no folder.
json noteChanges(const json& values) {
  // Runs before any change is built, so a save with too many tags is refused whole and none of its
  // other fields are stored.
  if (const auto tags = values.find("tags"); tags != values.end() && tags->is_array() && tags->size() > notes::kTagsMax)
    throw UserError("Use at most 20 tags.", "tags");
  json changes = json::object();
  // Only keys that are present are copied, because the store leaves absent fields alone: a save of
  // just the title keeps the body and tags. Other keys in the values, such as "pinned", are
  // ignored.
  for (const char* key : {"title", "body", "tags"})
    if (values.contains(key)) changes[key] = values.at(key);
  if (values.contains("folderId")) {
    const json& folder = values["folderId"];
    // Null and absent differ: "" (or anything but a string) becomes null and takes the note out of
    // its folder, while a missing key leaves the folder as it was.
    changes["folderId"] = folder.is_string() && !folder.get<std::string>().empty() ? folder : json(nullptr);
  }
  return changes;
}

// The folder and the pin don't count, so a pinned note in a folder is still blank when it has only
// spaces for text and no tags.
bool isBlank(const Note& note) {
  return texts::trim(note.title).empty() && texts::trim(note.body).empty() && note.tags.empty();
}

constexpr const char* kNotesNotLoaded = "Couldn't load your notes.";

// The handlers copy `readable` and `sources`, since they run long after this function has
// returned. Both are called anew in each request, so no handler keeps a store reference between
// requests.
void registerNotesViews(Router& router, const auto& readable, const auto& sources) {
  // ---- views ----
  // params: query, folder ("all", "none" or a folder id), tag, noteId (the open note), limit.
  router.add("notes.page", [=](const json& params) {
    const Params p(params);
    notes::PageRequest request{p.optionalText("query"),
                               {p.optionalText("folder"), p.optionalText("tag")},
                               p.optionalText("noteId"),
                               p.pageLimit(100)};
    // The braces above replace the filter's own default with the param, so a missing folder
    // arrives as "" and has to be turned back into "all".
    if (request.filter.folder.empty()) request.filter.folder = "all";
    return notes::notesPage(sources(), request);
  });
  router.add("notes.editor", [=](const json& params) {
    const auto current = sources();
    return notes::noteEditor(current, current.store.getNote(Params(params).id("id", kNoNote)));
  });
  // params: id (a folder to rename; a new folder without it).
  router.add("notes.folderEditor", [=](const json& params) {
    const std::string id = Params(params).optionalText("id");
    // A null folder asks for the form of a new one; an id that is given must exist, as getFolder
    // reports a missing one to the user.
    return notes::folderEditor(id.empty() ? nullptr : &readable().getFolder(id));
  });
  router.add("notes.deleteConfirmation", [=](const json& params) {
    return notes::deleteNoteConfirmation(readable().getNote(Params(params).id("id", kNoNote)));
  });
  router.add("notes.deleteFolderConfirmation", [=](const json& params) {
    return notes::deleteFolderConfirmation(readable().getFolder(Params(params).id("id", kNoFolder)));
  });
}

void registerNoteEditing(Router& router, session::StoreRef<NotesStore> store, const auto& readable) {
  // ---- notes ----
  // params: title (cut to 200 characters, as the palette's quick-create types
  // it), body, folderId (an unknown folder is none), tags, pinned.
  router.add("notes.create", [=](const json& params) {
    const Params p(params);
    notes::NoteInput input;
    input.title = texts::cutToChars(p.optionalText("title"), notes::kTitleMax);
    input.body = p.optionalText("body");
    if (const std::string folder = p.optionalText("folderId"); !folder.empty() && readable().findFolder(folder))
      input.folderId = folder;
    input.tags = p.ids("tags");
    input.pinned = p.flag("pinned");
    const Note note = store->createNote(std::move(input));
    return json{{"id", note.id}, {"to", "/notes/" + note.id}};
  });
  // params: id, values {title, body, folderId ("" for none), tags}; touches `updatedAt`.
  router.add("notes.save", [=](const json& params) {
    const Params p(params);
    // The values are checked while the arguments are built, before the store is touched.
    store->updateNote(p.id("id", kNoNote), noteChanges(p.object("values")));
    return json{{"saved", true}};
  });
  // Pinning keeps the note's place among its edits.
  router.add("notes.pin", [=](const json& params) {
    const Params p(params);
    const bool pinned = p.flag("pinned");
    store->updateNote(p.id("id", kNoNote), {{"pinned", pinned}}, false);
    return json{{"pinned", pinned}, {"notice", pinned ? "Note pinned to the top" : "Note unpinned"}};
  });
  // Leaving a note (after its pending save): one left blank goes without notice.
  // params: id; values when the page closes and a save may still be on its way.
  router.add("notes.leave", [=](const json& params) {
    const Params p(params);
    const std::string id = p.optionalText("id");
    // The values are stored before the blank check below, so text still on its way keeps the note
    // from being deleted. A note already gone is no error here: nothing is written and the answer
    // is "removed": false.
    if (params.contains("values") && readable().findNote(id)) store->updateNote(id, noteChanges(p.object("values")));
    // Looked up after the update, so the check sees the note as it now stands.
    const Note* note = readable().findNote(id);
    const bool removed = note && isBlank(*note);
    if (removed) store->deleteNote(id);
    return json{{"removed", removed}};
  });
}

void registerRemovalAndFormatting(Router& router, session::StoreRef<NotesStore> store) {
  router.add("notes.delete", [=](const json& params) {
    const Note removed = store->deleteNote(Params(params).id("id", kNoNote));
    // The whole record is answered, as it is gone from the store and "notes.restore" rebuilds it
    // from this JSON.
    return json{{"removed", notes::noteSchema().toJson(removed)}, {"notice", "Note deleted"}};
  });
  router.add("notes.restore", [=](const json& params) {
    store->restoreNote(notes::noteSchema().fromJson(Params(params).object("note")));
    return json{{"notice", "Note restored"}};
  });
  // params: text, start, end (the text area's UTF-16 offsets), tool.
  router.add("notes.format", [=](const json& params) {
    const Params p(params);
    const std::string tool = p.text("tool", "Pick a formatting tool.");
    if (!notes::isFormattingTool(tool)) throw UserError("Pick a formatting tool.", "tool");
    const std::string text = p.text("text", "That request is not valid.");
    // Together with the lower bound of 0 this keeps the casts below sound: a negative offset is
    // refused instead of turning into a huge unsigned one.
    constexpr std::int64_t kMaxOffset = 1 << 30;
    const auto start =
        static_cast<std::size_t>(p.requiredInteger("start", 0, kMaxOffset, "That selection is not valid."));
    const auto end = static_cast<std::size_t>(p.requiredInteger("end", 0, kMaxOffset, "That selection is not valid."));
    // A selection may come in backwards: start 7 and end 3 are passed on as 3 to 7.
    const notes::Formatted out = notes::applyFormatting(text, {std::min(start, end), std::max(start, end)}, tool);
    return json{{"text", out.text}, {"start", out.selection.start}, {"end", out.selection.end}};
  });
}

void registerFolders(Router& router, session::StoreRef<NotesStore> store) {
  // ---- folders ----
  router.add("notes.createFolder", [=](const json& params) {
    const NoteFolder folder = store->createFolder(Params(params).optionalText("name"));
    return json{{"id", folder.id}, {"notice", "Folder “" + folder.name + "” created"}};
  });
  router.add("notes.renameFolder", [=](const json& params) {
    const Params p(params);
    const NoteFolder folder = store->renameFolder(p.id("id", kNoFolder), p.optionalText("name"));
    return json{{"id", folder.id}, {"notice", "Folder renamed"}};
  });
  router.add("notes.deleteFolder", [=](const json& params) {
    const notes::RemovedFolder removed = store->deleteFolder(Params(params).id("id", kNoFolder));
    // The ids of the notes moved out go along with the folder, because those notes no longer say
    // which folder they were in.
    return json{{"removed", {{"folder", notes::folderSchema().toJson(removed.folder)}, {"noteIds", removed.noteIds}}},
                {"notice", "Folder “" + removed.folder.name + "” deleted"}};
  });
  // params: folder, noteIds (as notes.deleteFolder answered them).
  router.add("notes.restoreFolder", [=](const json& params) {
    const Params p(params);
    store->restoreFolder(notes::folderSchema().fromJson(p.object("folder")), p.ids("noteIds"));
    return json{{"notice", "Folder restored"}};
  });
}

}  // namespace

session::StoreRef<notes::NotesStore> registerNotes(Router& router, AppContext& context) {
  auto& session = context.session;
  auto store = session.stores().add<NotesStore>(
      [](const session::StoreContext& c) { return std::make_unique<NotesStore>(c.database, c.clock, &c.notifier); });
  context.collections.join("noteFolders", notes::folderSchema(), store);
  context.collections.join("notes", notes::noteSchema(), store);
  // Holds the session by reference and the store reference by value; the router keeps copies of
  // this, so the session must outlive the router's handlers.
  const auto readable = [&session, store]() -> const NotesStore& { return session.readable(store, kNotesNotLoaded); };
  const auto sources = [&session, readable] {
    // Going through `readable` first gives the editor and the page the same error as the other
    // views when the notes can't be read. The search cache is fetched per request too, as that
    // call stamps it with the current revision.
    const NotesStore& store = readable();
    return notes::NotesSources{store, session.formatter(), store.searchCache()};
  };
  router.declare(notes::viewShapes());
  registerNotesViews(router, readable, sources);
  registerNoteEditing(router, store, readable);
  registerRemovalAndFormatting(router, store);
  registerFolders(router, store);
  return store;
}

}  // namespace quorbit
