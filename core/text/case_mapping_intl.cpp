/*
 * Hands each mapping to the browser as a named question and returns the input unchanged when no
 * answer comes back. Single code points are first encoded as UTF-8, since the question carries
 * text.
 */
#include "core/text/browser_platform.hpp"
#include "core/text/case_mapping.hpp"

namespace quorbit::texts {

namespace {

// Does not check that c is a valid code point. U+00E9 takes the two-byte branch: 0xC0 | 3 is C3
// and 0x80 | 0x29 is A9.
std::string utf8Of(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
  return out;
}

}  // namespace

std::string lowerCaseUnicode(std::string_view text) { return askBrowser("lower", text).value_or(std::string(text)); }

std::string upperCaseUnicode(std::string_view text) { return askBrowser("upper", text).value_or(std::string(text)); }

std::string upperCaseChar(char32_t c) { return upperCaseUnicode(utf8Of(c)); }

// Without an answer the character comes back unfolded, accent and case included.
std::string foldChar(char32_t c) {
  const std::string one = utf8Of(c);
  return askBrowser("fold", one).value_or(one);
}

}  // namespace quorbit::texts
