#pragma once
// The notes store: the `notes` and `noteFolders` collections and the
// operations over them. Every change shows in memory first and is then
// written; a failed write puts back what it touched. Runs on the core thread.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/clock.hpp"
#include "core/stores/collection_store.hpp"
#include "core/stores/store_group.hpp"
#include "planning/notes/note.hpp"
#include "planning/notes/note_search.hpp"

namespace quorbit::notes {

struct NoteInput {
  std::string title, body;
  std::optional<std::string> folderId;
  std::vector<std::string> tags;
  bool pinned = false;
};

struct RemovedFolder {
  NoteFolder folder;
  std::vector<std::string> noteIds;  // the notes moved out of it
};

class NotesStore : public stores::StoreGroup {
 public:
  NotesStore(db::Database& database, const Clock& clock, stores::StoreNotifier* notifier = nullptr);

  // Pinned first, then the newest edit first.
  stores::ItemsView<Note> notes() const { return notes_.items(); }
  // By `order`, ties by name.
  stores::ItemsView<NoteFolder> folders() const { return folders_.items(); }
  const Note* findNote(std::string_view id) const { return notes_.find(id); }
  const NoteFolder* findFolder(std::string_view id) const { return folders_.find(id); }
  // Or "That note no longer exists." / "That folder no longer exists.".
  const Note& getNote(std::string_view id) const { return notes_.get(id); }
  const NoteFolder& getFolder(std::string_view id) const { return folders_.get(id); }
  // Folded texts for search, kept with the records and gone with them at lock.
  SearchCache& searchCache() const {
    search_.atRevision(notes_.revision());
    return search_;
  }
  void reset() override {
    StoreGroup::reset();
    search_.clear();
  }

  Note createNote(NoteInput input);
  // Only the fields present change (title, body, folderId, tags, pinned);
  // `updatedAt` moves unless `touch` is off.
  Note updateNote(const std::string& id, const nlohmann::json& changes, bool touch = true);
  Note deleteNote(const std::string& id);
  void restoreNote(Note note);

  // Name checks ("Give the folder a name.", too long, taken) run here only.
  NoteFolder createFolder(const std::string& name);
  NoteFolder renameFolder(const std::string& id, const std::string& name);
  // Moves the folder's notes to no folder, then removes it.
  RemovedFolder deleteFolder(const std::string& id);
  // Puts the folder back and exactly the listed notes into it.
  void restoreFolder(NoteFolder folder, const std::vector<std::string>& noteIds);

 private:
  std::string checkedName(const std::string& name, std::string_view exceptId) const;

  const Clock& clock_;
  stores::CollectionStore<NoteFolder> folders_;
  stores::CollectionStore<Note> notes_;
  mutable SearchCache search_;
};

}  // namespace quorbit::notes
