/*
 * Walks UTF-8 text one code point at a time. decodeAt validates a sequence, and stepAt turns its
 * failure into U+FFFD with a length of one byte, so loops built on it move on. Trimming, counting
 * and cutting use stepAt, while isValidUtf8 and repairUtf8 call decodeAt directly because they
 * must see the failure. Case changes have an ASCII path and hand other text to lowerCaseUnicode
 * and upperCaseUnicode.
 */
#include "core/text/unicode.hpp"

#include <algorithm>

#include "core/text/case_mapping.hpp"

namespace quorbit::texts {
namespace {

// Decodes one code point at text[i]; returns its byte length, or 0 when the
// sequence is broken (overlong, surrogate, truncated or out of range).
std::size_t decodeAt(std::string_view text, std::size_t i, char32_t& cp) {
  const auto b0 = static_cast<unsigned char>(text[i]);
  // The high bits of the lead byte give the length: 110 (6) means two bytes, 1110 (14) three,
  // 11110 (30) four. A continuation byte or 0xF8 and above matches none and gives 0.
  std::size_t len = b0 < 0x80 ? 1 : (b0 >> 5) == 6 ? 2 : (b0 >> 4) == 14 ? 3 : (b0 >> 3) == 30 ? 4 : 0;
  if (len == 0 || i + len > text.size()) return 0;
  // Keeps only the payload bits of the lead byte; each continuation byte then adds six. "é" is C3
  // A9: 0x03 shifted by six, plus 0x29, gives 0xE9.
  cp = len == 1 ? b0 : len == 2 ? (b0 & 0x1F) : len == 3 ? (b0 & 0x0F) : (b0 & 0x07);
  for (std::size_t k = 1; k < len; ++k) {
    const auto b = static_cast<unsigned char>(text[i + k]);
    if ((b >> 6) != 2) return 0;
    cp = (cp << 6) | (b & 0x3F);
  }
  // A code point must use its shortest form: C0 AF decodes to 0x2F, which fits in one byte, so the
  // two-byte form is refused.
  const bool overlong = (len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000);
  if (overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return len;
}

// One character: a valid sequence, or a single broken byte.
std::size_t stepAt(std::string_view text, std::size_t i, char32_t& cp) {
  const std::size_t len = decodeAt(text, i, cp);
  // decodeAt may leave a half-built value in cp when it fails, so it is overwritten here.
  if (len == 0) cp = 0xFFFD;
  return len == 0 ? 1 : len;
}

}  // namespace

std::size_t nextChar(std::string_view text, std::size_t i, char32_t& cp) { return stepAt(text, i, cp); }

bool isWhiteSpace(char32_t c) {
  switch (c) {
    case 0x09:
    case 0x0A:
    case 0x0B:
    case 0x0C:
    case 0x0D:
    case 0x20:
    case 0xA0:
    case 0x1680:
    case 0x2028:
    case 0x2029:
    case 0x202F:
    case 0x205F:
    case 0x3000:
    case 0xFEFF: return true;
    default: return c >= 0x2000 && c <= 0x200A;
  }
}

std::string trim(std::string_view text) {
  std::size_t begin = 0;
  char32_t cp = 0;
  while (begin < text.size()) {
    const std::size_t len = stepAt(text, begin, cp);
    if (!isWhiteSpace(cp)) break;
    begin += len;
  }
  // The scan runs forward over whole characters and moves end after each one that is not blank, so
  // blanks inside the text survive. For blank text begin has reached the size, and the result is
  // empty.
  std::size_t end = begin;  // one past the last character that is not blank
  for (std::size_t i = begin; i < text.size();) {
    i += stepAt(text, i, cp);
    if (!isWhiteSpace(cp)) end = i;
  }
  return std::string(text.substr(begin, end - begin));
}

void trimInPlace(std::string& text) {
  if (text.empty()) return;
  const auto first = static_cast<unsigned char>(text.front()), last = static_cast<unsigned char>(text.back());
  // Plain visible ASCII at both ends: nothing to trim.
  if (first > 0x20 && first < 0x7F && last > 0x20 && last < 0x7F) return;
  // trim returns a new string before the assignment replaces the buffer it read from.
  text = trim(text);
}

std::string removeWhiteSpace(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  char32_t cp = 0;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t len = stepAt(text, i, cp);
    if (!isWhiteSpace(cp)) out.append(text.substr(i, len));
    i += len;
  }
  return out;
}

std::string collapseWhiteSpace(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  bool blank = false;
  char32_t cp = 0;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t len = stepAt(text, i, cp);
    if (isWhiteSpace(cp)) {
      blank = true;
    } else {
      // A run is only remembered until the next visible character, which writes the single space.
      // A run at the start finds out empty and a run at the end has no successor, so neither
      // leaves a space.
      if (blank && !out.empty()) out += ' ';
      blank = false;
      out.append(text.substr(i, len));
    }
    i += len;
  }
  return out;
}

std::string shortened(std::string_view text, std::size_t chars) {
  if (charCount(text) <= chars) return std::string(text);
  std::string out = cutToChars(text, chars);
  trimInPlace(out);
  // The ellipsis comes on top of the limit: "Cafés" cut to 4 gives "Café…", five characters.
  return out + "…";
}

std::size_t charCount(std::string_view text) {
  // ASCII and well-formed text: one count per lead byte, without decoding.
  std::size_t n = 0;
  bool plain = true;
  for (char c : text) {
    const auto b = static_cast<unsigned char>(c);
    if (b >= 0x80) plain = false;
    // Counts the bytes that are not continuation bytes. This equals the character count only for
    // valid text: "\x80x" gives 1 here, but stepping through it gives 2, hence the recount below.
    if ((b >> 6) != 2) ++n;
  }
  if (plain || isValidUtf8(text)) return n;
  n = 0;
  char32_t cp = 0;
  for (std::size_t i = 0; i < text.size(); ++n) i += stepAt(text, i, cp);
  return n;
}

std::string cutToChars(std::string_view text, std::size_t chars) {
  std::size_t i = 0;
  char32_t cp = 0;
  // Stops at whichever comes first, the limit or the end of the text, so i stays on a character
  // boundary.
  for (std::size_t n = 0; n < chars && i < text.size(); ++n) i += stepAt(text, i, cp);
  return std::string(text.substr(0, i));
}

bool isValidUtf8(std::string_view text) {
  char32_t cp = 0;
  for (std::size_t i = 0; i < text.size();) {
    if (static_cast<unsigned char>(text[i]) < 0x80) {
      ++i;
      continue;
    }
    const std::size_t len = decodeAt(text, i, cp);
    if (len == 0) return false;
    i += len;
  }
  return true;
}

std::string repairUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  char32_t cp = 0;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t len = decodeAt(text, i, cp);
    if (len == 0) {
      out += "\xEF\xBF\xBD";
      // Moves on by one byte, not by the length the lead byte promised, so "ab\xE2\x82" gets two
      // replacement characters and charCount agrees before and after the repair.
      ++i;
    } else {
      out.append(text.substr(i, len));
      i += len;
    }
  }
  return out;
}

namespace {
bool isAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}
}  // namespace

std::string lowerCase(std::string_view text) {
  if (isAscii(text)) {
    std::string out(text);
    for (char& c : out)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
  }
  return lowerCaseUnicode(text);
}

std::string upperCase(std::string_view text) {
  if (isAscii(text)) {
    std::string out(text);
    for (char& c : out)
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
  }
  return upperCaseUnicode(text);
}

}  // namespace quorbit::texts
