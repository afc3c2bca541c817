#include "core/text/search_fold.hpp"

#include <array>
#include <memory>

#include <unicode/locid.h>

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include "core/text/unicode.hpp"

namespace quorbit::texts {
namespace {

std::string foldCodePoint(UChar32 c) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(status);
  icu::UnicodeString decomposed;
  if (U_FAILURE(status))
    decomposed = icu::UnicodeString(c);
  else
    nfd->normalize(icu::UnicodeString(c), decomposed, status);
  icu::UnicodeString kept;
  for (int32_t i = 0; i < decomposed.length();) {
    const UChar32 part = decomposed.char32At(i);
    if (u_charType(part) != U_NON_SPACING_MARK) kept.append(part);
    i += U16_LENGTH(part);
  }
  kept.toLower(icu::Locale::getRoot());
  std::string out;
  kept.toUTF8String(out);
  return out;
}

// Folded forms of U+0000..U+2FFF (Latin, Greek, Cyrillic and the rest of the
// alphabetic scripts), made once.
constexpr UChar32 kTableSize = 0x3000;
const std::array<std::string, kTableSize>& foldTable() {
  static const auto table = [] {
    auto t = std::make_unique<std::array<std::string, kTableSize>>();
    for (UChar32 c = 0; c < kTableSize; ++c) (*t)[static_cast<std::size_t>(c)] = foldCodePoint(c);
    return t;
  }();
  return *table;
}

}  // namespace

void appendFolded(std::string_view text, std::string& out) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
  const int32_t length = static_cast<int32_t>(text.size());
  const auto& table = foldTable();
  for (int32_t i = 0; i < length;) {
    const uint8_t byte = bytes[i];
    if (byte < 0x80) {
      out.push_back(byte >= 'A' && byte <= 'Z' ? static_cast<char>(byte - 'A' + 'a') : static_cast<char>(byte));
      ++i;
      continue;
    }
    UChar32 c = 0;
    U8_NEXT(bytes, i, length, c);
    if (c < 0)
      out += "\xEF\xBF\xBD";
    else if (c < kTableSize)
      out += table[static_cast<std::size_t>(c)];
    else
      out += foldCodePoint(c);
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
  const auto* bytes = reinterpret_cast<const uint8_t*>(query.data());
  const int32_t length = static_cast<int32_t>(query.size());
  for (int32_t i = 0; i < length;) {
    const int32_t start = i;
    UChar32 c = 0;
    U8_NEXT(bytes, i, length, c);
    if (c >= 0 && isWhiteSpace(static_cast<char32_t>(c))) {
      if (!word.empty()) words.push_back(foldForSearch(word));
      word.clear();
    } else {
      word.append(query.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(i - start)));
    }
  }
  if (!word.empty()) words.push_back(foldForSearch(word));
  return words;
}

}  // namespace quorbit::texts
