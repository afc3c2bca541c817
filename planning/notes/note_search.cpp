/*
 * Finds notes by folder, tag and search words, ranks them and cuts snippets around a match.
 * searchNotes filters first, lets the cache prepare the notes that remain, on several threads, and
 * then scores their folded text. Folding can change a text's length, so a prepared note keeps
 * marks that lead from a folded position back to the readable text, which snippetFor needs. The
 * hits point to the notes and to entries in the cache, so both must outlive the result.
 */
#include "planning/notes/note_search.hpp"

#include <algorithm>

#include "core/db/parallel_for.hpp"
#include "core/text/search_fold.hpp"
#include "core/text/unicode.hpp"
#include "core/text/utf8_sequence.hpp"
#include "planning/notes/note_text.hpp"

namespace quorbit::notes {
namespace {

// prepareNote and byteOfChar must agree on this spacing, as a character's mark is found by
// dividing by it. A text of 1000 characters gets 16 marks.
constexpr std::uint32_t kMarkEvery = 64;

// Limits the step to the bytes left, so a sequence cut off at the end cannot lead past the text.
// `byte` must be inside the text.
std::size_t stepAt(std::string_view text, std::size_t byte) {
  return std::min(texts::utf8SequenceLength(static_cast<unsigned char>(text[byte])), text.size() - byte);
}

// The byte of character `character` in `plain`, walking on from the last mark
// at or before it.
std::size_t byteOfChar(const PreparedNote& note, std::size_t character) {
  // For character 150 this takes mark 2, which stands at character 128, and leaves 22 steps to
  // walk. The character must lie within the text, or the index could run past the marks.
  const FoldMark& mark = note.marks[character / kMarkEvery];
  std::size_t byte = mark.plain;
  for (std::size_t c = mark.character; c < character && byte < note.plain.size(); ++c) byte += stepAt(note.plain, byte);
  return byte;
}

// The character of `plain` whose folding holds folded byte `at`.
std::size_t charOfFolded(const PreparedNote& note, std::size_t at) {
  // Finds the first mark beyond `at` and steps back one. That is always possible because the first
  // mark stands at folded byte 0.
  const auto after = std::upper_bound(note.marks.begin(), note.marks.end(), at,
                                      [](std::size_t value, const FoldMark& mark) { return value < mark.folded; });
  const FoldMark& mark = *(after - 1);
  std::size_t character = mark.character, byte = mark.plain, folded = mark.folded;
  std::string scratch;
  while (byte < note.plain.size()) {
    const std::size_t len = stepAt(note.plain, byte);
    scratch.clear();
    texts::appendFolded(std::string_view(note.plain).substr(byte, len), scratch);
    // Stops at the character whose folding reaches past `at`. If one character folds to two bytes,
    // a match on the second still belongs to it.
    if (folded + scratch.size() > at) break;
    folded += scratch.size();
    byte += len;
    ++character;
  }
  return character;
}

}  // namespace

// Everything here derives from the title, body and tags, the same fields that stale compares.
// Reading another field means comparing it there too.
PreparedNote prepareNote(const Note& note) {
  PreparedNote p;
  p.title = note.title;
  p.body = note.body;
  p.displayTitle = displayTitle(note.title, note.body);
  const std::string plain = plainText(note.body);
  p.plain = texts::collapseWhiteSpace(plain);
  p.plainChars = texts::charCount(p.plain);
  p.foldedTitle = texts::foldForSearch(p.displayTitle);
  p.foldedExtra = texts::foldForSearch(plain);
  // The space keeps a tag from running into the word before it.
  for (const std::string& tag : note.tags) p.foldedExtra += " #" + texts::foldForSearch(tag);
  // Folded one character at a time, marking every so often where each text
  // stands, so a term found maps back to the text.
  p.foldedPlain.reserve(p.plain.size());
  std::uint32_t index = 0;
  for (std::size_t i = 0; i < p.plain.size(); ++index) {
    // The mark is taken before the character is folded, so all three numbers point to its start.
    if (index % kMarkEvery == 0)
      p.marks.push_back({static_cast<std::uint32_t>(p.foldedPlain.size()), static_cast<std::uint32_t>(i), index});
    const std::size_t len = stepAt(p.plain, i);
    texts::appendFolded(std::string_view(p.plain).substr(i, len), p.foldedPlain);
    i += len;
  }
  // An empty text still gets one mark, which the lookups count on.
  if (p.marks.empty()) p.marks.push_back({0, 0, 0});
  return p;
}

// An entry just created in the map has no display title, which marks it as never prepared.
bool SearchCache::stale(const Entry& entry, const Note& note) {
  return entry.prepared.displayTitle.empty() || entry.prepared.title != note.title ||
         entry.prepared.body != note.body || entry.tags != note.tags;
}

// Within one revision an entry is compared once and then returned as it is, so the revision has to
// change whenever notes do. Revision 0 turns this shortcut off, and each call compares the texts.
const PreparedNote& SearchCache::of(const Note& note) {
  Entry& entry = byId_[note.id];
  if (revision_ != 0 && entry.checkedAt == revision_) return entry.prepared;
  if (stale(entry, note)) {
    entry.prepared = prepareNote(note);
    entry.tags = note.tags;
  }
  entry.checkedAt = revision_;
  return entry.prepared;
}

void SearchCache::prepare(const std::vector<const Note*>& notes) {
  // The map is filled on this thread (its nodes then stay put); each worker
  // folds distinct entries.
  std::vector<std::pair<const Note*, Entry*>> work;
  // The list must not hold the same note twice: both would lead to one entry, and two workers
  // could write it at once.
  for (const Note* note : notes) {
    Entry& entry = byId_[note->id];
    if (revision_ != 0 && entry.checkedAt == revision_) continue;
    if (stale(entry, *note))
      work.emplace_back(note, &entry);
    else
      entry.checkedAt = revision_;
  }
  db::parallelFor(
      work.size(),
      [&](std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i) {
          auto& [note, entry] = work[i];
          entry->prepared = prepareNote(*note);
          entry->tags = note->tags;
          entry->checkedAt = revision_;
        }
      },
      64);
}

// "all" and "none" are special folder values; anything else is an id, which a note without a
// folder never equals. Tags must match whole, ignoring case.
bool passesFilter(const Note& note, const NoteFilter& filter) {
  if (filter.folder == "none" && note.folderId) return false;
  if (filter.folder != "all" && filter.folder != "none" && note.folderId != filter.folder) return false;
  if (filter.tag.empty()) return true;
  const std::string wanted = texts::lowerCase(filter.tag);
  return std::any_of(note.tags.begin(), note.tags.end(),
                     [&](const std::string& tag) { return texts::lowerCase(tag) == wanted; });
}

std::string snippetFor(const PreparedNote& note, const std::vector<std::string>& terms) {
  const std::size_t total = note.plainChars;
  if (total <= kSnippetMax) return note.plain;
  // Terms are tried in query order, so the first one found sets the snippet, even if another
  // occurs earlier in the text.
  for (const std::string& term : terms) {
    const std::size_t at = note.foldedPlain.find(term);
    if (at == std::string::npos) continue;
    const std::size_t hit = charOfFolded(note, at);
    // Leaves a third of the window before the match. Were kSnippetMax 150, a hit at character 200
    // would start at 150, and one at 40 would start at 0.
    const std::size_t start = hit > kSnippetMax / 3 ? hit - kSnippetMax / 3 : 0;
    const std::size_t from = std::min(byteOfChar(note, start), note.plain.size());
    std::string window = texts::trim(texts::cutToChars(std::string_view(note.plain).substr(from), kSnippetMax));
    return (start > 0 ? "…" : "") + window + (start + kSnippetMax < total ? "…" : "");
  }
  // Reached when there are no terms, or when they occur only outside this text, such as in the
  // title or a tag.
  return texts::shortened(note.plain, kSnippetMax);
}

NoteSearch searchNotes(const std::vector<const Note*>& notes, std::string_view query, const NoteFilter& filter,
                       SearchCache& cache) {
  NoteSearch search{texts::searchWords(query), {}};
  std::vector<const Note*> shown;
  for (const Note* note : notes)
    if (passesFilter(*note, filter)) shown.push_back(note);
  // Does the costly folding in parallel up front, so the loop below mostly just looks entries up.
  cache.prepare(shown);
  const std::vector<std::string>& terms = search.terms;
  std::vector<NoteHit>& hits = search.hits;
  for (const Note* note : shown) {
    const PreparedNote& prepared = cache.of(*note);
    int score = terms.empty() ? 1 : 0;
    bool missing = false;
    // Every term must occur somewhere, and each scores once, with the title going before the rest.
    // For two terms, one opening the title and the other only in the body, the score is 3 + 1 + 2
    // = 6.
    for (const std::string& term : terms) {
      if (prepared.foldedTitle.find(term) != std::string::npos)
        score += 3;
      else if (prepared.foldedExtra.find(term) != std::string::npos)
        score += 1;
      else {
        missing = true;
        break;
      }
    }
    if (missing) continue;
    if (!terms.empty() && prepared.foldedTitle.rfind(terms.front(), 0) == 0) score += 2;
    hits.push_back({note, &prepared, score});
  }
  // Without terms the notes keep the order they came in. Otherwise equal scores put the latest
  // update first, compared as text, so the timestamps must sort as text; full ties keep their
  // order.
  if (!terms.empty())
    std::stable_sort(hits.begin(), hits.end(), [](const NoteHit& a, const NoteHit& b) {
      if (a.score != b.score) return a.score > b.score;
      return a.note->updatedAt > b.note->updatedAt;
    });
  return search;
}

}  // namespace quorbit::notes
