#pragma once
// Note search: folder and tag filters, scored terms (title +3, else text or
// tags +1, a missing term leaves the note out, +2 when the title starts with
// the first term) and a preview snippet around the first term found.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "planning/notes/note.hpp"

namespace quorbit::notes {

inline constexpr std::size_t kSnippetMax = 110;

// What search reads of a note, folded once per text.
struct PreparedNote {
  std::string title, body;  // the texts this was made from
  std::string displayTitle;
  std::string plain;  // blank runs made one space, trimmed
  std::string foldedTitle;
  std::string foldedExtra;  // the plain text and "#tag"s, folded
  std::string foldedPlain;
  std::vector<std::uint32_t> charOfFolded;  // folded byte -> character of `plain`
};
PreparedNote prepareNote(const Note& note);

// Notes prepared again only when their title, body or tags change.
class SearchCache {
 public:
  const PreparedNote& of(const Note& note);

 private:
  std::unordered_map<std::string, std::pair<std::vector<std::string>, PreparedNote>> byId_;
};

// "all", "none" (no folder) or a folder id; a tag compared ignoring case.
struct NoteFilter {
  std::string folder = "all";
  std::string tag;
};
bool passesFilter(const Note& note, const NoteFilter& filter);

struct NoteHit {
  const Note* note;
  int score;
  std::string snippet;
};
// `notes` in collection order (kept when there are no terms).
std::vector<NoteHit> searchNotes(const std::vector<const Note*>& notes, std::string_view query,
                                 const NoteFilter& filter, SearchCache& cache);

// The preview of a prepared note for these (folded) terms.
std::string snippetFor(const PreparedNote& note, const std::vector<std::string>& terms);

}  // namespace quorbit::notes
