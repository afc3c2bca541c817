// Notes in the palette: found by their display title, body and tags, shown
// with an excerpt around the match; "New note" and "New note “…”" open it.
#include "core/text/unicode.hpp"
#include "planning/notes/note_text.hpp"
#include "planning/notes/notes_store.hpp"
#include "shell/palette/excerpt.hpp"
#include "shell/palette/palette_module.hpp"
#include "shell/palette/palette_modules.hpp"

namespace quorbit::palette {

// Both "New note" entries go through one operation, which writes the note first and then sends the
// screen to it.
void addNotesToPalette(Registry& registry, session::Session& session) {
  using notes::Note;
  using notes::NotesStore;
  registry.kind<NotesStore, Note>({
      .name = "note",
      .heading = "Notes",
      .table = "notes",
      .records = [](const NotesStore& store) { return store.notes().pointers(); },
      .texts =
          [](const Note& note, const NotesStore&, const Formatter&, RecordTexts& texts) {
            // The title is derived from the note's title and body together, and the label below is
            // made the same way, so the search works on the title people see.
            texts.title = notes::displayTitle(note.title, note.body);
            texts.other(notes::plainText(note.body));
            texts.tags(note.tags);
          },
      .entry =
          [](const Note& note, const NotesStore&, const EntryContext& context) {
            // The excerpt is cut from the same plain text that was searched, so a matched word can
            // be found in it.
            std::string shown = excerpt(notes::plainText(note.body), context.words);
            return ResultEntry{notes::displayTitle(note.title, note.body), shown.empty() ? "Note" : std::move(shown),
                               goTo(routeTo("/notes/", note.id))};
          },
  });
  // The empty text makes the operation create a note with an empty title straight away, without an
  // editor.
  registry.quickCreate({.slot = "newNote", .label = "New note", .action = runOn("newNote", "")});
  registry.create({.slot = "newNote", .label = "New note “{q}”", .action = [](const std::string& q) {
                     return runOn("newNote", q);
                   }});
  registry.operation("newNote", [&session](const std::string& text) {
    notes::NoteInput input;
    // The typed text is cut to the title limit before it reaches the store.
    input.title = texts::cutToChars(text, notes::kTitleMax);
    const Note note = storeOf<NotesStore>(session, "notes").createNote(std::move(input));
    // The route needs the new note's id, so the note must be created before the answer is built.
    return nlohmann::json{{"to", routeTo("/notes/", note.id)}};
  });
}

}  // namespace quorbit::palette
