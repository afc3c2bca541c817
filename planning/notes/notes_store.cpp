/*
 * Carries out the note and folder operations over two collection stores. An operation works on a
 * copy of the record and commits the copy, so a check that throws beforehand leaves the collection
 * as it was. Deleting or restoring a folder touches both collections and goes through one `Batch`,
 * so that the folder and its notes are written together.
 */
#include "planning/notes/notes_store.hpp"

#include "core/errors.hpp"
#include "core/stores/batch.hpp"
#include "core/stores/record_conventions.hpp"
#include "core/text/unicode.hpp"

namespace quorbit::notes {
namespace {

// Descending order puts true before false, hence pinned notes first. `updatedAt` is ISO text,
// where later times also sort as greater text.
stores::SortOrder<Note> noteOrder() { return {stores::desc(&Note::pinned), stores::desc(&Note::updatedAt)}; }
stores::SortOrder<NoteFolder> folderOrder() {
  return {stores::asc(&NoteFolder::order), stores::collated(&NoteFolder::name)};
}

}  // namespace

NotesStore::NotesStore(db::Database& database, const Clock& clock, stores::StoreNotifier* notifier)
    : StoreGroup(database),
      clock_(clock),
      folders_(database, "noteFolders", folderSchema(), folderOrder(), notifier),
      notes_(database, "notes", noteSchema(), noteOrder(), notifier) {
  // The base class is constructed before these members, so they can only be joined here in the
  // body.
  join(folders_);
  join(notes_);
}

Note NotesStore::createNote(NoteInput input) {
  notes_.requireUnlocked();
  Note note;
  note.id = stores::newId();
  note.title = std::move(input.title);
  note.body = std::move(input.body);
  note.folderId = std::move(input.folderId);
  note.tags = std::move(input.tags);
  note.pinned = input.pinned;
  stores::stampCreated(note, clock_);
  // Must stay ahead of the commit, so that a note the schema refuses never enters the collection.
  noteSchema().validate(note);
  notes_.commit({note}, {});
  return note;
}

Note NotesStore::updateNote(const std::string& id, const nlohmann::json& changes, bool touch) {
  notes_.requireUnlocked();
  // `getNote` throws for an unknown id before anything is changed or written.
  Note note = noteSchema().merge(getNote(id), changes, noteInputKeys());
  if (touch) stores::stampUpdated(note, clock_);
  notes_.commit({note}, {});
  return note;
}

Note NotesStore::deleteNote(const std::string& id) {
  notes_.requireUnlocked();
  // Copied before the removal, since `getNote` returns a reference to the stored record and the
  // caller needs it for undo.
  Note note = getNote(id);
  notes_.commit({}, {id});
  return note;
}

// Sets no new time here, so the note keeps the `updatedAt` it was handed.
void NotesStore::restoreNote(Note note) { notes_.put(std::move(note)); }

// Returns the trimmed name, which is what callers store. `exceptId` leaves a folder out of the
// comparison with itself, so "Recipes" can become "RECIPES"; `createFolder` passes an empty id
// because its folder is not stored yet.
std::string NotesStore::checkedName(const std::string& name, std::string_view exceptId) const {
  std::string trimmed = texts::trim(name);
  if (trimmed.empty()) throw UserError("Give the folder a name.", "name");
  if (texts::charCount(trimmed) > kFolderNameMax) throw UserError("Keep the name under 60 characters.", "name");
  const std::string key = texts::lowerCase(trimmed);
  for (const NoteFolder& folder : folders())
    if (folder.id != exceptId && texts::lowerCase(texts::trim(folder.name)) == key)
      throw UserError("You already have a folder with this name.", "name");
  return trimmed;
}

NoteFolder NotesStore::createFolder(const std::string& name) {
  folders_.requireUnlocked();
  NoteFolder folder;
  folder.id = stores::newId();
  folder.name = checkedName(name, {});
  folder.order = folders_.nextOrder(&NoteFolder::order);
  folder.createdAt = stores::nowIso(clock_);
  folderSchema().validate(folder);
  folders_.commit({folder}, {});
  return folder;
}

NoteFolder NotesStore::renameFolder(const std::string& id, const std::string& name) {
  folders_.requireUnlocked();
  NoteFolder folder = getFolder(id);
  folder.name = checkedName(name, id);
  folders_.commit({folder}, {});
  return folder;
}

RemovedFolder NotesStore::deleteFolder(const std::string& id) {
  folders_.requireUnlocked();
  RemovedFolder removed{getFolder(id), {}};
  std::vector<Note> moved;
  // An empty `folderId` never equals a string, so notes without a folder are passed over. Changed
  // copies are collected first and written after the loop, which leaves the list alone while it is
  // walked.
  for (const Note& note : notes())
    if (note.folderId == id) {
      moved.push_back(note);
      moved.back().folderId.reset();
      removed.noteIds.push_back(note.id);
    }
  stores::Batch batch(database());
  batch.put(notes_, notes_.prepared(std::move(moved)));
  batch.remove(folders_, {id});
  batch.commit();
  return removed;
}

void NotesStore::restoreFolder(NoteFolder folder, const std::vector<std::string>& noteIds) {
  folders_.requireUnlocked();
  std::vector<Note> moved;
  // Ids of notes deleted since then are skipped, so the rest of the folder can still be restored.
  for (const std::string& noteId : noteIds)
    if (const Note* note = findNote(noteId)) {
      moved.push_back(*note);
      // Reads the folder's id while `folder` is still intact; it is moved into the batch below.
      moved.back().folderId = folder.id;
    }
  stores::Batch batch(database());
  batch.put(folders_, folders_.prepared({std::move(folder)}));
  batch.put(notes_, notes_.prepared(std::move(moved)));
  batch.commit();
}

}  // namespace quorbit::notes
