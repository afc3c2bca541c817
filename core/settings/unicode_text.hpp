#pragma once
// Small UTF-8 helpers for user text. Lengths count Unicode characters (code
// points), never bytes, and cuts never split a UTF-8 sequence.
#include <cstddef>
#include <string>
#include <string_view>

namespace quorbit {

// True for the characters a browser's trim() and \s treat as white space
// (ASCII blanks, line breaks, no-break spaces, the Unicode space separators).
bool isWhiteSpace(char32_t c);

// Removes white space at both ends.
std::string trimText(std::string_view text);

// Removes every white space character, wherever it is.
std::string removeWhiteSpace(std::string_view text);

// Number of Unicode characters; a byte that does not start a valid sequence
// counts as one character.
std::size_t characterCount(std::string_view text);

}  // namespace quorbit
