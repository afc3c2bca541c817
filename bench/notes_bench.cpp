// Notes figures over 5,000 notes of about 2,000 characters: a two-word
// search as the list asks for it (folded texts cached), the whole page with
// that query (its first hundred rows), and the search right after one note
// changed, and the first search after unlock (nothing folded yet).
#include <cstdio>
#include <string>
#include <vector>

#include "bench/median_timing.hpp"
#include "core/testing/temp_database.hpp"
#include "planning/notes/notes_views.hpp"

using namespace quorbit;
using namespace quorbit::notes;
using quorbit::bench::medianMs;

// Imports generated notes, then times the search function by itself and the page that contains it.
// The figures depend on their order: the cache is filled by an untimed search, the unchanged notes
// are measured, then notes are edited between runs, and last the cache is emptied before each run.
// All searches share the store's cache, so moving a step changes what the next one measures.
int main() {
  quorbit::testing::TempDatabase temp(1773144000000, "quorbit-notes-bench");  // 2026-03-10
  NotesStore store(*temp.db, temp.clock);
  store.load(temp.key);
  const std::vector<std::string> words = {"garden", "café", "budget", "meeting", "recipe", "travel", "book",
                                          "idea",   "plan", "crème",  "window",  "river",  "friday", "call"};
  nlohmann::json notes = nlohmann::json::array();
  for (int i = 0; i < 5000; ++i) {
    Note note;
    note.id = "note-" + std::to_string(i);
    // Every fourth note has no title.
    note.title = i % 4 == 0 ? "" : "Note " + std::to_string(i) + " " + words[i % words.size()];
    std::string body = "## Heading " + std::to_string(i) + "\n\n";
    // Steps of 3 through 14 words visit them all, so each body holds both query words, with café
    // matched by the unaccented cafe. Every 17th word becomes a bold checklist line.
    for (std::size_t w = 0; body.size() < 2000; ++w)
      body += (w % 17 == 0 ? "- [ ] **" : "") + words[(i * 7 + w * 3) % words.size()] + (w % 17 == 0 ? "**\n" : " ");
    note.body = body;
    note.tags = {words[i % 5], "t" + std::to_string(i % 40)};
    note.createdAt = note.updatedAt = "2026-01-01T00:00:00.000Z";
    notes.push_back(noteSchema().toJson(note));
  }
  store.importJson("notes", notes);

  Settings settings;
  Formatter formatter(settings, temp.clock);
  const NotesSources sources{store, formatter, store.searchCache()};
  // Pointers to the store's own notes, so they hold only as long as those records stay in place.
  std::vector<const Note*> all;
  for (const Note& note : store.notes()) all.push_back(&note);
  const auto search = [&] {
    if (searchNotes(all, "cafe river", {}, store.searchCache()).hits.empty()) std::abort();
  };
  const auto page = [&] {
    if (notesPage(sources, {"cafe river", {}, "note-1"})["results"]["notes"].empty()) std::abort();
  };
  // Fills the search cache, so the two figures below measure searches over folded texts.
  search();
  std::printf("notes.search: %.2f ms\n", medianMs(search));
  std::printf("notes.page_search: %.2f ms\n", medianMs(page));
  int edits = 0;
  const auto change = [&] {
    // Each run edits the next note, note-0 first; the remainder keeps the number within the 5,000
    // ids.
    store.updateNote("note-" + std::to_string(edits++ % 5000), {{"body", "changed garden river"}});
    // Gathered again after the edit, so the search reads the store's current notes. This runs in
    // the untimed step and adds nothing to the figure.
    all.clear();
    for (const Note& note : store.notes()) all.push_back(&note);
  };
  std::printf("notes.search_after_edit: %.2f ms\n", medianMs(search, change));
  // Clearing is untimed; folding all the texts again falls inside the run.
  std::printf("notes.search_first: %.2f ms\n", medianMs(search, [&] { store.searchCache().clear(); }));
}
