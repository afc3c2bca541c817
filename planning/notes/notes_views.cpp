/*
 * Turns the notes store into the JSON that the page, the editor and the dialogs show, without
 * changing a note. notesPage first settles which folder to show, and that one value then drives
 * the search, the chips, the folder menu and the empty state, so they cannot disagree. Rows are
 * built from the note of a search hit together with its prepared text. noteEditor and the
 * confirmations start from a record the caller has already found, while the tag suggestions come
 * from a pass over the whole store.
 */
#include "planning/notes/notes_views.hpp"
#include "core/text/counted.hpp"

#include <algorithm>
#include <map>

#include "core/stores/collation.hpp"
#include "core/text/unicode.hpp"
#include "planning/notes/note_text.hpp"

namespace quorbit::notes {
namespace {

using nlohmann::json;

std::string inQuotes(std::string_view text) { return "“" + std::string(text) + "”"; }

json chip(const std::string& value, const std::string& label, std::size_t count, bool selected) {
  return {{"value", value},
          {"label", label},
          {"count", count},
          {"name", label + " " + std::to_string(count)},
          {"selected", selected}};
}

// A folder id no folder has any more shows everything.
std::string shownFolder(const NotesStore& store, const std::string& folder) {
  // The two fixed words pass without a lookup; any other text must be the id of a folder in the
  // store. Callers use the result instead of the requested value, or a stale id would leave no
  // chip selected.
  if (folder == "all" || folder == "none" || store.findFolder(folder)) return folder;
  return "all";
}

// Counts cover the whole store and ignore the query and the tag filter, so they stay put while the
// user searches. A note whose folderId matches no folder adds to "All" but to no other chip.
json folderChips(const NotesStore& store, const std::string& selected) {
  std::map<std::string, std::size_t, std::less<>> counts;
  std::size_t all = 0, none = 0;
  for (const Note& note : store.notes()) {
    ++all;
    if (note.folderId)
      ++counts[*note.folderId];
    else
      ++none;
  }
  json chips = json::array({chip("all", "All", all, selected == "all")});
  // Looking up a folder without notes creates its entry with zero, so empty folders still get a
  // chip, showing 0.
  for (const NoteFolder& folder : store.folders())
    chips.push_back(chip(folder.id, folder.name, counts[folder.id], selected == folder.id));
  // This chip needs at least one folder and one note outside folders. With "none" selected and the
  // last such note filed away, the chip is gone and no chip is marked as selected.
  if (!store.folders().empty() && none > 0) chips.push_back(chip("none", "No folder", none, selected == "none"));
  return chips;
}

json tagButtons(const Note& note) {
  json tags = json::array();
  for (const std::string& tag : note.tags)
    tags.push_back({{"tag", tag}, {"label", "#" + tag}, {"name", "Show notes tagged " + tag}});
  return tags;
}

json emptyState(const NotesStore& store, const PageRequest& request, const std::string& folder) {
  if (store.notes().empty())
    return {{"title", "No notes yet"},
            {"text", "Write down ideas, plans and anything worth keeping. Markdown works."},
            {"action", {{"kind", "new"}, {"label", "New note"}}}};
  // The button to show everything appears only if some filter is set. A query of only spaces with
  // folder "all" and no tag gives a null action.
  const bool filtered = !texts::trim(request.query).empty() || folder != "all" || !request.filter.tag.empty();
  return {{"title", "No matching notes"},
          {"text", texts::trim(request.query).empty() ? "This folder is empty."
                                                      : "Nothing matches " + inQuotes(request.query) + " here."},
          {"action", filtered ? json({{"kind", "showAll"}, {"label", "Show all notes"}}) : json(nullptr)}};
}

// Each answer has the same four keys, so the page can read them without checking the kind first.
// For a note that exists the texts are empty, and its content is built by noteEditor.
json editorSide(const NotesStore& store, const std::string& noteId) {
  if (noteId.empty())
    return {{"kind", "pick"},
            {"title", "Pick a note"},
            {"text", "Choose a note on the left, or start a new one."},
            {"action", "New note"}};
  if (!store.findNote(noteId))
    return {{"kind", "notFound"},
            {"title", "Note not found"},
            {"text", "It may have been deleted."},
            {"action", "All notes"}};
  return {{"kind", "note"}, {"title", ""}, {"text", ""}, {"action", ""}};
}

json limit(std::size_t max, const char* message) { return {{"max", max}, {"message", message}}; }

json tools() {
  // The key goes with Command or Control (no Alt, no Shift).
  struct Tool {
    std::string_view tool, label, key;
  };
  static constexpr Tool list[] = {{"bold", "Bold", "B"},          {"italic", "Italic", "I"},
                                  {"heading", "Heading", ""},     {"bullet", "Bulleted list", ""},
                                  {"checklist", "Checklist", ""}, {"quote", "Quote", ""},
                                  {"code", "Code", ""},           {"link", "Link", "K"}};
  json out = json::array();
  for (const Tool& t : list) {
    std::string tooltip(t.label);
    // Bold becomes "Bold (⌘/Ctrl+B)", with `key` sent as "b"; Heading keeps its plain label and an
    // empty key.
    if (!t.key.empty()) tooltip += " (⌘/Ctrl+" + std::string(t.key) + ")";
    out.push_back({{"tool", std::string(t.tool)},
                   {"label", std::string(t.label)},
                   {"tooltip", tooltip},
                   {"key", texts::lowerCase(t.key)}});
  }
  return out;
}

}  // namespace

std::vector<std::string> allTags(const NotesStore& store) {
  std::vector<std::string> tags;
  for (const Note& note : store.notes()) tags.insert(tags.end(), note.tags.begin(), note.tags.end());
  tags = mergeTags(tags);
  std::vector<std::pair<std::string, std::string>> keyed;
  keyed.reserve(tags.size());
  // std::move is only a cast here: the tag is taken when the pair is built, after collationKey has
  // read it, so the order in which the arguments are evaluated does not matter.
  for (std::string& tag : tags) keyed.emplace_back(stores::collationKey(tag), std::move(tag));
  // Pairs compare by key and then by the tag itself, which gives tags with equal keys a fixed
  // order.
  std::sort(keyed.begin(), keyed.end());
  tags.clear();
  for (auto& [key, tag] : keyed) tags.push_back(std::move(tag));
  return tags;
}

json notesPage(const NotesSources& sources, const PageRequest& request) {
  const NotesStore& store = sources.store;
  const std::string folder = shownFolder(store, request.filter.folder);
  const NoteFilter filter{folder, texts::trim(request.filter.tag)};
  const std::vector<const Note*> notes = store.notes().pointers();
  const auto [terms, hits] = searchNotes(notes, request.query, filter, sources.cache);

  // Only the rows sent get a snippet and a day: a search over thousands of
  // notes stays one quick pass.
  const std::size_t shown = std::min(hits.size(), request.limit);
  // With 250 hits and a limit of 100, `shown` is 100 while the label and `total` speak of 250,
  // which tells the page that more rows can be asked for.
  json results = json::array();
  for (std::size_t i = 0; i < shown; ++i) {
    const Note& note = *hits[i].note;
    const std::string snippet = snippetFor(*hits[i].prepared, terms);
    results.push_back({{"id", note.id},
                       {"to", "/notes/" + note.id},
                       {"title", hits[i].prepared->displayTitle},
                       {"pinned", note.pinned},
                       {"day", sources.formatter.relativeDay(sources.formatter.dateOfInstant(note.updatedAt))},
                       {"snippet", snippet.empty() ? "No additional text" : snippet},
                       {"hasSnippet", !snippet.empty()},
                       {"tags", tagButtons(note)},
                       {"open", note.id == request.noteId}});
  }
  json selectedFolder = nullptr;
  if (const NoteFolder* chosen = store.findFolder(folder))
    selectedFolder = {{"id", chosen->id},
                      {"name", chosen->name},
                      {"menuLabel", "Options for folder " + chosen->name},
                      {"rename", "Rename folder"},
                      {"delete", "Delete folder"}};
  json tagFilter = nullptr;
  if (!filter.tag.empty())
    tagFilter = {{"tag", filter.tag}, {"label", "#" + filter.tag}, {"name", "Remove tag filter " + filter.tag}};
  // `folder` echoes the settled value, so a page that asked for a deleted folder learns that it
  // now shows "all".
  return {{"title", "Notes"},
          {"newNote", "New note"},
          {"searchLabel", "Search notes"},
          {"folder", folder},
          {"folders", {{"label", "Folders"}, {"newFolder", "New folder"}, {"chips", folderChips(store, folder)}}},
          {"selectedFolder", selectedFolder},
          {"tagFilter", tagFilter},
          {"empty", hits.empty() ? emptyState(store, request, folder) : json(nullptr)},
          {"results",
           {{"label", texts::counted(hits.size(), "note", "notes")},
            {"pinnedLabel", "Pinned"},
            {"notes", results},
            {"shown", shown},
            {"total", hits.size()}}},
          {"editor", editorSide(store, request.noteId)}};
}

json noteEditor(const NotesSources& sources, const Note& note) {
  // The first choice has an empty value, the same text that a note without a folder gets in
  // `values`, so the select finds its match.
  json folders = json::array({{{"value", ""}, {"label", "No folder"}}});
  for (const NoteFolder& folder : sources.store.folders())
    folders.push_back({{"value", folder.id}, {"label", folder.name}});
  const std::string day = sources.formatter.relativeDay(sources.formatter.dateOfInstant(note.updatedAt));
  // The limit messages spell out their numbers as text, so a change to kTitleMax or kBodyMax needs
  // the matching words changed too.
  return {{"id", note.id},
          {"values",
           {{"title", note.title}, {"body", note.body}, {"folderId", note.folderId.value_or("")}, {"tags", note.tags}}},
          {"pinned", note.pinned},
          {"pinLabel", note.pinned ? "Unpin note" : "Pin note"},
          {"edited", "Edited " + texts::lowerCase(day)},
          {"folders", folders},
          {"tagSuggestions", allTags(sources.store)},
          {"limits",
           {{"title", limit(kTitleMax, "Keep the title under 200 characters.")},
            {"body", limit(kBodyMax, "This note is too long (200,000 characters max). Split it into two notes.")}}},
          {"modes",
           {{"label", "Editor view"},
            {"choices", json::array({{{"value", "write"}, {"label", "Write"}},
                                     {{"value", "preview"}, {"label", "Preview"}},
                                     {{"value", "split"}, {"label", "Split"}}})}}},
          {"toolbarLabel", "Formatting"},
          {"tools", tools()},
          {"bodyLabel", "Note text (Markdown)"},
          {"bodyPlaceholder", "Start writing…\n\nMarkdown works: # heading, **bold**, - list, - [ ] checklist"},
          {"emptyPreview", "Nothing to preview yet."},
          {"optionsLabel", "Note options"},
          {"deleteLabel", "Delete note"}};
}

json folderEditor(const NoteFolder* folder) {
  return {{"title", folder ? "Rename folder" : "New folder"},
          {"submitLabel", folder ? "Save" : "Create"},
          {"nameLabel", "Name"},
          {"placeholder", "e.g. Recipes"},
          {"form", {{"name", folder ? folder->name : ""}}}};
}

json deleteNoteConfirmation(const Note& note) {
  // Trimming first makes a title of only spaces read as "Untitled" and not as a pair of quotes
  // around nothing.
  const std::string title = texts::trim(note.title);
  return {{"title", "Delete this note?"},
          {"text", inQuotes(title.empty() ? "Untitled" : title) + " will be deleted. You can undo this right after."},
          {"confirm", "Delete"}};
}

// Only the words are built here; the promise that notes are kept and moved has to be met by
// whoever deletes the folder.
json deleteFolderConfirmation(const NoteFolder& folder) {
  return {{"title", "Delete folder " + inQuotes(folder.name) + "?"},
          {"text", "The folder is removed. Its notes are kept and moved to “No folder”."},
          {"confirm", "Delete folder"}};
}

}  // namespace quorbit::notes
