/*
 * Folds text for search one code point at a time. Plain ASCII is lowered in place, code points
 * below kTableSize come from a lookup table, and the rest go to foldChar. Whole texts and query
 * words share appendFolded, so both sides of a search are folded by the same rules.
 */
#include "core/text/search_fold.hpp"

#include <array>
#include <memory>

#include "core/text/case_mapping.hpp"
#include "core/text/unicode.hpp"

namespace quorbit::texts {
namespace {

// Folded forms of U+0000..U+2FFF (Latin, Greek, Cyrillic and the rest of the
// alphabetic scripts), made once.
constexpr char32_t kTableSize = 0x3000;
// The table lives on the heap because 12,288 strings are too much for a stack frame. The first
// caller pays for filling it, even if its text is plain ASCII.
const std::array<std::string, kTableSize>& foldTable() {
  static const auto table = [] {
    auto t = std::make_unique<std::array<std::string, kTableSize>>();
    for (char32_t c = 0; c < kTableSize; ++c) (*t)[c] = foldChar(c);
    return t;
  }();
  return *table;
}

}  // namespace

void appendFolded(std::string_view text, std::string& out) {
  const auto& table = foldTable();
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x80) {
      out.push_back(byte >= 'A' && byte <= 'Z' ? static_cast<char>(byte - 'A' + 'a') : static_cast<char>(byte));
      ++i;
      continue;
    }
    char32_t c = 0;
    // A broken byte arrives as U+FFFD, which lies above the table and so takes the foldChar
    // branch.
    i += nextChar(text, i, c);
    out += c < kTableSize ? table[c] : foldChar(c);
  }
}

std::string foldForSearch(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  appendFolded(text, out);
  return out;
}

std::vector<std::string> searchWords(std::string_view query) {
  std::vector<std::string> words;
  std::string word;
  for (std::size_t i = 0; i < query.size();) {
    char32_t c = 0;
    const std::size_t length = nextChar(query, i, c);
    // Splitting happens on the raw query, before folding; testing for an empty word keeps leading
    // and repeated blanks from adding empty entries.
    if (isWhiteSpace(c)) {
      if (!word.empty()) words.push_back(foldForSearch(word));
      word.clear();
    } else {
      word.append(query.substr(i, length));
    }
    i += length;
  }
  // The last word has no blank after it to push it.
  if (!word.empty()) words.push_back(foldForSearch(word));
  return words;
}

}  // namespace quorbit::texts
