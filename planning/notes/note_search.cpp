#include "planning/notes/note_search.hpp"

#include <algorithm>

#include "core/text/search_fold.hpp"
#include "core/text/unicode.hpp"
#include "core/text/utf8_sequence.hpp"
#include "planning/notes/note_text.hpp"

namespace quorbit::notes {
namespace {

// The first `count` characters of `text` from character `from`.
std::string charsFrom(std::string_view text, std::size_t from, std::size_t count) {
  std::size_t byte = 0;
  for (std::size_t c = 0; c < from && byte < text.size(); ++c)
    byte += texts::utf8SequenceLength(static_cast<unsigned char>(text[byte]));
  return texts::cutToChars(text.substr(std::min(byte, text.size())), count);
}

}  // namespace

PreparedNote prepareNote(const Note& note) {
  PreparedNote p;
  p.title = note.title;
  p.body = note.body;
  p.displayTitle = displayTitle(note.title, note.body);
  const std::string plain = plainText(note.body);
  p.plain = texts::collapseWhiteSpace(plain);
  p.foldedTitle = texts::foldForSearch(p.displayTitle);
  p.foldedExtra = texts::foldForSearch(plain);
  for (const std::string& tag : note.tags) p.foldedExtra += " #" + texts::foldForSearch(tag);
  // Folded one character at a time, so a term found maps back to the text.
  std::uint32_t index = 0;
  for (std::size_t i = 0; i < p.plain.size(); ++index) {
    const std::size_t len =
        std::min(texts::utf8SequenceLength(static_cast<unsigned char>(p.plain[i])), p.plain.size() - i);
    const std::size_t before = p.foldedPlain.size();
    texts::appendFolded(std::string_view(p.plain).substr(i, len), p.foldedPlain);
    p.charOfFolded.insert(p.charOfFolded.end(), p.foldedPlain.size() - before, index);
    i += len;
  }
  return p;
}

const PreparedNote& SearchCache::of(const Note& note) {
  auto& [tags, prepared] = byId_[note.id];
  if (prepared.displayTitle.empty() || prepared.title != note.title || prepared.body != note.body ||
      tags != note.tags) {
    prepared = prepareNote(note);
    tags = note.tags;
  }
  return prepared;
}

bool passesFilter(const Note& note, const NoteFilter& filter) {
  if (filter.folder == "none" && note.folderId) return false;
  if (filter.folder != "all" && filter.folder != "none" && note.folderId != filter.folder) return false;
  if (filter.tag.empty()) return true;
  const std::string wanted = texts::lowerCase(filter.tag);
  return std::any_of(note.tags.begin(), note.tags.end(),
                     [&](const std::string& tag) { return texts::lowerCase(tag) == wanted; });
}

std::string snippetFor(const PreparedNote& note, const std::vector<std::string>& terms) {
  const std::size_t total = texts::charCount(note.plain);
  if (total <= kSnippetMax) return note.plain;
  for (const std::string& term : terms) {
    const std::size_t at = note.foldedPlain.find(term);
    if (at == std::string::npos) continue;
    const std::size_t hit = note.charOfFolded[at];
    const std::size_t start = hit > kSnippetMax / 3 ? hit - kSnippetMax / 3 : 0;
    std::string window = texts::trim(charsFrom(note.plain, start, kSnippetMax));
    return (start > 0 ? "…" : "") + window + (start + kSnippetMax < total ? "…" : "");
  }
  return texts::shortened(note.plain, kSnippetMax);
}

std::vector<NoteHit> searchNotes(const std::vector<const Note*>& notes, std::string_view query,
                                 const NoteFilter& filter, SearchCache& cache) {
  const std::vector<std::string> terms = texts::searchWords(query);
  std::vector<NoteHit> hits;
  for (const Note* note : notes) {
    if (!passesFilter(*note, filter)) continue;
    const PreparedNote& prepared = cache.of(*note);
    int score = terms.empty() ? 1 : 0;
    bool missing = false;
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
    hits.push_back({note, score, snippetFor(prepared, terms)});
  }
  if (!terms.empty())
    std::stable_sort(hits.begin(), hits.end(), [](const NoteHit& a, const NoteHit& b) {
      if (a.score != b.score) return a.score > b.score;
      return a.note->updatedAt > b.note->updatedAt;
    });
  return hits;
}

}  // namespace quorbit::notes
