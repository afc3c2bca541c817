/*
 * Walks UTF-8 text one character at a time to trim it, strip blanks or count characters. The three
 * text functions share decodeAt, which reports a code point and how many bytes to advance, and two
 * of them pass the code point to isWhiteSpace. Since every step consumes at least one byte,
 * malformed input cannot stall a loop.
 */
#include "core/settings/unicode_text.hpp"

namespace quorbit {
namespace {

struct Decoded {
  char32_t codePoint;  // U+FFFD for a malformed sequence
  std::size_t length;  // bytes consumed, at least 1
};

// Needs i < s.size(). The high bits of the first byte give the length, and each later byte adds
// six bits: C3 A9 gives 3, then 3 * 64 + 41 = 233, which is "é".
Decoded decodeAt(std::string_view s, std::size_t i) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  if (b0 < 0x80) return {b0, 1};
  std::size_t length = 0;
  char32_t cp = 0;
  if ((b0 & 0xE0) == 0xC0) {
    length = 2;
    cp = b0 & 0x1F;
  } else if ((b0 & 0xF0) == 0xE0) {
    length = 3;
    cp = b0 & 0x0F;
  } else if ((b0 & 0xF8) == 0xF0) {
    length = 4;
    cp = b0 & 0x07;
  } else {
    // A continuation byte without a lead byte ends up here, as does any byte from 0xF8 up.
    return {0xFFFD, 1};
  }
  if (i + length > s.size()) return {0xFFFD, 1};
  for (std::size_t k = 1; k < length; ++k) {
    const auto b = static_cast<unsigned char>(s[i + k]);
    // Only the lead byte is consumed, so a valid character that follows a broken sequence is still
    // read.
    if ((b & 0xC0) != 0x80) return {0xFFFD, 1};
    cp = (cp << 6) | (b & 0x3F);
  }
  return {cp, length};
}

}  // namespace

bool isWhiteSpace(char32_t c) {
  switch (c) {
    case 0x09: case 0x0A: case 0x0B: case 0x0C: case 0x0D: case 0x20:
    case 0xA0: case 0x1680: case 0x2028: case 0x2029: case 0x202F:
    case 0x205F: case 0x3000: case 0xFEFF:
      return true;
    default:
      // U+2000..U+200A are the spaces of various widths; the zero-width space U+200B lies just
      // outside and is kept.
      return c >= 0x2000 && c <= 0x200A;
  }
}

std::string trimText(std::string_view text) {
  std::size_t begin = 0;
  while (begin < text.size()) {
    const auto d = decodeAt(text, begin);
    if (!isWhiteSpace(d.codePoint)) break;
    begin += d.length;
  }
  std::size_t end = begin;  // one past the last non-blank character
  // Scans forward because decodeAt needs to start at a lead byte. Blanks between words are kept,
  // since end jumps past them at the next visible character; if all is blank, end stays at begin
  // and the result is empty.
  for (std::size_t i = begin; i < text.size();) {
    const auto d = decodeAt(text, i);
    i += d.length;
    if (!isWhiteSpace(d.codePoint)) end = i;
  }
  return std::string(text.substr(begin, end - begin));
}

std::string removeWhiteSpace(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto d = decodeAt(text, i);
    // Copies the source bytes instead of re-encoding the code point, so malformed bytes pass
    // through unchanged.
    if (!isWhiteSpace(d.codePoint)) out.append(text.substr(i, d.length));
    i += d.length;
  }
  return out;
}

std::size_t characterCount(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size(); ++count) i += decodeAt(text, i).length;
  return count;
}

}  // namespace quorbit
