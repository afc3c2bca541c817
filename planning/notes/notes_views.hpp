#pragma once
// The display-ready answers of the Notes page: the list column (folder chips
// with counts, tag filter, search results with snippets, every empty state),
// the editor of one note, the folder dialog and the delete confirmations.
// Pure reads of the store; the search cache keeps folded texts between calls.
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/settings/formatter.hpp"
#include "planning/notes/note_search.hpp"
#include "planning/notes/notes_store.hpp"

namespace quorbit::notes {

struct NotesSources {
  const NotesStore& store;
  const Formatter& formatter;
  SearchCache& cache;
};

// The list filters: query, folder ("all", "none" or a folder id) and tag.
// `noteId`: the open note (the editor side says what it shows). `limit`: the
// rows sent; the list asks for more as it is scrolled.
struct PageRequest {
  std::string query;
  NoteFilter filter;
  std::string noteId;
  std::size_t limit = 100;
};

// The normalised union of all notes' tags, in locale order.
std::vector<std::string> allTags(const NotesStore& store);

nlohmann::json notesPage(const NotesSources& sources, const PageRequest& request);
nlohmann::json noteEditor(const NotesSources& sources, const Note& note);
// The dialog for a new folder (no folder given) or for renaming one.
nlohmann::json folderEditor(const NoteFolder* folder);
nlohmann::json deleteNoteConfirmation(const Note& note);
nlohmann::json deleteFolderConfirmation(const NoteFolder& folder);

}  // namespace quorbit::notes
