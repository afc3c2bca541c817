/*
 * Works on raw UTF-8 bytes and consults no locale. One strict decoder drives both trimming and
 * repair, while two small digit helpers drive the date and time checks. The timestamp check reuses
 * the date and time-of-day checks on slices of its input. Nothing is kept between calls.
 */
#include "core/stores/text.hpp"

#include <simdjson.h>

namespace quorbit::stores {
namespace {

// Decodes one code point at text[i]; returns its byte length or 0 when broken.
std::size_t decodeAt(std::string_view text, std::size_t i, char32_t& cp) {
  const auto b0 = static_cast<unsigned char>(text[i]);
  // The top bits of the first byte give the length: 0xC3 >> 5 is 6, so two bytes. A continuation
  // byte or anything from 0xF8 up gives 0.
  std::size_t len = b0 < 0x80 ? 1 : (b0 >> 5) == 6 ? 2 : (b0 >> 4) == 14 ? 3 : (b0 >> 3) == 30 ? 4 : 0;
  if (len == 0 || i + len > text.size()) return 0;
  cp = len == 1 ? b0 : len == 2 ? (b0 & 0x1F) : len == 3 ? (b0 & 0x0F) : (b0 & 0x07);
  for (std::size_t k = 1; k < len; ++k) {
    const auto b = static_cast<unsigned char>(text[i + k]);
    if ((b >> 6) != 2) return 0;
    // Each continuation byte adds six bits: C3 A9 starts as 3, then 3 * 64 + 41 = 233, which is
    // U+00E9.
    cp = (cp << 6) | (b & 0x3F);
  }
  // Refuses code points written longer than needed (C0 80 would decode to 0), surrogates, and
  // values past U+10FFFF.
  const bool overlong = (len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000);
  if (overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return len;
}

bool isTrimmedSpace(char32_t c) {
  return c == 0x09 || c == 0x0A || c == 0x0B || c == 0x0C || c == 0x0D || c == 0x20 || c == 0xA0 ||
         c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
         c == 0x205F || c == 0x3000 || c == 0xFEFF;
}

// Indexes without a bounds check, so callers test the size first.
bool digits(std::string_view s, std::size_t from, std::size_t count) {
  for (std::size_t i = from; i < from + count; ++i)
    if (s[i] < '0' || s[i] > '9') return false;
  return true;
}
// Expects characters that digits() has accepted; the callers here read at most four, far from
// overflowing an int.
int number(std::string_view s, std::size_t from, std::size_t count) {
  int n = 0;
  for (std::size_t i = from; i < from + count; ++i) n = n * 10 + (s[i] - '0');
  return n;
}

}  // namespace

std::string trim(std::string_view text) {
  std::size_t begin = 0, end = text.size();
  char32_t cp = 0;
  while (begin < end) {
    const std::size_t len = decodeAt(text, begin, cp);
    if (len == 0 || !isTrimmedSpace(cp)) break;
    begin += len;
  }
  while (end > begin) {
    // Step back over continuation bytes to where the last character should start.
    std::size_t start = end - 1;
    while (start > begin && (static_cast<unsigned char>(text[start]) >> 6) == 2) --start;
    const std::size_t len = decodeAt(text, start, cp);
    // The decoded length must reach exactly to end. For a space followed by a stray 0x80, one byte
    // decodes but two remain, so trimming stops and keeps both.
    if (len != end - start || !isTrimmedSpace(cp)) break;
    end = start;
  }
  return std::string(text.substr(begin, end - begin));
}

// Counts the bytes that start a character, so C3 A9 counts as 1. Nothing is validated: stray
// continuation bytes add nothing.
std::size_t charCount(std::string_view text) {
  std::size_t n = 0;
  for (char c : text)
    if ((static_cast<unsigned char>(c) >> 6) != 2) ++n;
  return n;
}

bool isValidUtf8(std::string_view text) { return simdjson::validate_utf8(text.data(), text.size()); }

std::string repairUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  char32_t cp = 0;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t len = decodeAt(text, i, cp);
    if (len == 0) {
      out += "\xEF\xBF\xBD";
      // Skip one byte only, so a valid character right after the damage survives. A cut-off E2 82
      // therefore becomes two replacement characters.
      ++i;
    } else {
      out.append(text.substr(i, len));
      i += len;
    }
  }
  return out;
}

bool isIsoDate(std::string_view s) {
  if (s.size() != 10 || s[4] != '-' || s[7] != '-' || !digits(s, 0, 4) || !digits(s, 5, 2) || !digits(s, 8, 2))
    return false;
  const int year = number(s, 0, 4), month = number(s, 5, 2), day = number(s, 8, 2);
  if (month < 1 || month > 12 || day < 1) return false;
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  // 2024-02-29 passes as 29 <= 28 + 1; 1900 is no leap year, so 1900-02-29 fails.
  return day <= kDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

bool isTimeOfDay(std::string_view s) {
  return s.size() == 5 && s[2] == ':' && digits(s, 0, 2) && digits(s, 3, 2) && number(s, 0, 2) < 24 &&
         number(s, 3, 2) < 60;
}

bool isMonth(std::string_view s) {
  return s.size() == 7 && s[4] == '-' && digits(s, 0, 4) && digits(s, 5, 2) && number(s, 5, 2) >= 1 &&
         number(s, 5, 2) <= 12;
}

bool isIsoTimestamp(std::string_view s) {
  // The length test comes first because the slices and indexes after it rely on 24 characters.
  // Second 60 is refused.
  return s.size() == 24 && isIsoDate(s.substr(0, 10)) && s[10] == 'T' && isTimeOfDay(s.substr(11, 5)) &&
         s[16] == ':' && digits(s, 17, 2) && number(s, 17, 2) < 60 && s[19] == '.' && digits(s, 20, 3) &&
         s[23] == 'Z';
}

}  // namespace quorbit::stores
