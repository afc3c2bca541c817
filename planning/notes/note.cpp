/*
 * Builds the two table schemas and the list of changeable note fields, each once on the first
 * call, and hands out the same object by reference afterwards. The note schema carries length
 * limits and a rule that tidies tags through mergeTags; the folder schema sets no limits.
 */
#include "planning/notes/note.hpp"

#include "core/stores/fields.hpp"
#include "planning/notes/note_text.hpp"

namespace quorbit::notes {

const stores::Schema<Note>& noteSchema() {
  using namespace stores::fields;
  static const auto schema = stores::Schema<Note>{
      "note",
      &Note::id,
      {
          text("title", &Note::title).maxLength(kTitleMax, "Keep the title under 200 characters."),
          text("body", &Note::body)
              .maxLength(kBodyMax, "This note is too long (200,000 characters max). Split it into two notes."),
          optionalText("folderId", &Note::folderId),
          textList("tags", &Note::tags),
          boolean("pinned", &Note::pinned),
          timestamp("createdAt", &Note::createdAt),
          timestamp("updatedAt", &Note::updatedAt),
      }}.rule([](Note& note, stores::Problem&) {
    // Rewrites the note instead of refusing it: {"Work", "home", "#work"} becomes {"work",
    // "home"}. The list is not cut to kTagsMax, and the true below means no tag list fails this
    // rule.
    note.tags = mergeTags(note.tags);
    return true;
  });
  return schema;
}

const stores::Schema<NoteFolder>& folderSchema() {
  using namespace stores::fields;
  // The name's checks belong to create and rename; a synced or imported
  // folder is never refused for them.
  static const auto schema = stores::Schema<NoteFolder>{"folder",
                                                        &NoteFolder::id,
                                                        {
                                                            text("name", &NoteFolder::name),
                                                            number("order", &NoteFolder::order),
                                                            timestamp("createdAt", &NoteFolder::createdAt),
                                                        }};
  return schema;
}

const std::vector<std::string_view>& noteInputKeys() {
  // id, createdAt and updatedAt are not among them, so they do not count as fields an update may
  // set.
  static const std::vector<std::string_view> keys = {"title", "body", "folderId", "tags", "pinned"};
  return keys;
}

}  // namespace quorbit::notes
