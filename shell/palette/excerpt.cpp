#include "shell/palette/excerpt.hpp"

#include <algorithm>

#include "core/text/search_fold.hpp"
#include "core/text/unicode.hpp"

namespace quorbit::palette {

std::string excerpt(std::string_view text, const std::vector<std::string>& words, std::size_t length) {
  const std::string shown = texts::collapseWhiteSpace(text);
  // Folded one character at a time, noting where each character starts in
  // both texts: a decomposed letter or a longer lower case shifts the folded
  // offsets against the shown ones.
  std::string folded;
  folded.reserve(shown.size());
  std::vector<std::size_t> foldedStart, shownStart;
  for (std::size_t i = 0; i < shown.size();) {
    char32_t c = 0;
    const std::size_t step = texts::nextChar(shown, i, c);
    foldedStart.push_back(folded.size());
    shownStart.push_back(i);
    texts::appendFolded(std::string_view(shown).substr(i, step), folded);
    i += step;
  }
  const std::size_t total = shownStart.size();
  if (total <= length) return shown;
  for (const std::string& word : words) {
    const std::size_t at = folded.find(word);
    if (at == std::string::npos) continue;
    // The character whose folding holds the match's first byte.
    const auto hit =
        static_cast<std::size_t>(std::upper_bound(foldedStart.begin(), foldedStart.end(), at) - foldedStart.begin()) -
        1;
    const std::size_t start = hit > length / 3 ? hit - length / 3 : 0;
    const std::string window = texts::cutToChars(std::string_view(shown).substr(shownStart[start]), length);
    return (start > 0 ? "…" : "") + window + (start + length < total ? "…" : "");
  }
  return texts::shortened(shown, length);
}

}  // namespace quorbit::palette
