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

// Where folding `plain` stood at a character boundary: a term found at a
// folded byte maps back to its character by folding on from the mark before.
struct FoldMark {
  std::uint32_t folded, plain, character;  // byte in foldedPlain, byte and character in plain
};

// What search reads of a note, folded once per text.
struct PreparedNote {
  std::string title, body;  // the texts this was made from
  std::string displayTitle;
  std::string plain;  // blank runs made one space, trimmed
  std::size_t plainChars = 0;
  std::string foldedTitle;
  std::string foldedExtra;  // the plain text and "#tag"s, folded
  std::string foldedPlain;
  std::vector<FoldMark> marks;  // one every kMarkEvery characters, from the start
};
PreparedNote prepareNote(const Note& note);

// Notes prepared again only when their title, body or tags change. Within
// one revision of the notes a note checked once is trusted, so a search per
// keystroke does not compare every text again.
class SearchCache {
 public:
  const PreparedNote& of(const Note& note);
  // Brings every given note's entry up to date, folding the stale ones in
  // parallel: the first search after unlock folds every note.
  void prepare(const std::vector<const Note*>& notes);
  // The notes' revision (0: unknown, every note is checked each time).
  void atRevision(std::uint64_t revision) { revision_ = revision; }
  void clear() { byId_.clear(); }

 private:
  struct Entry {
    std::vector<std::string> tags;
    PreparedNote prepared;
    std::uint64_t checkedAt = 0;
  };
  static bool stale(const Entry& entry, const Note& note);
  std::unordered_map<std::string, Entry> byId_;
  std::uint64_t revision_ = 0;
};

// "all", "none" (no folder) or a folder id; a tag compared ignoring case.
struct NoteFilter {
  std::string folder = "all";
  std::string tag;
};
bool passesFilter(const Note& note, const NoteFilter& filter);

struct NoteHit {
  const Note* note;
  const PreparedNote* prepared;  // valid until the cache prepares this note again
  int score;
};
struct NoteSearch {
  std::vector<std::string> terms;  // folded
  std::vector<NoteHit> hits;
};
// `notes` in collection order (kept when there are no terms). Snippets are
// left to the caller, for the hits it shows.
NoteSearch searchNotes(const std::vector<const Note*>& notes, std::string_view query, const NoteFilter& filter,
                       SearchCache& cache);

// The preview of a prepared note for these (folded) terms.
std::string snippetFor(const PreparedNote& note, const std::vector<std::string>& terms);

}  // namespace quorbit::notes
