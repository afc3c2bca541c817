#pragma once
// User text as Unicode: trimming, lengths in characters, cuts that never
// split a sequence, repair of broken UTF-8, and case. A byte that does not
// start a valid sequence counts as one character everywhere here, the same
// character repairUtf8 turns it into (U+FFFD).
#include <cstddef>
#include <string>
#include <string_view>

namespace quorbit::texts {

// The characters a browser's trim() and \s treat as white space (ASCII
// blanks, line breaks, no-break spaces, the Unicode space separators, BOM).
bool isWhiteSpace(char32_t c);
std::string trim(std::string_view text);
// The same in place; no copy when there is nothing to trim (the usual case).
void trimInPlace(std::string& text);
// Removes every white space character, wherever it is.
std::string removeWhiteSpace(std::string_view text);
// Each run of white space becomes one space; the ends are trimmed.
std::string collapseWhiteSpace(std::string_view text);

// One character at text[i] (i < size): its code point, or U+FFFD for a
// broken byte; returns how many bytes it takes.
std::size_t nextChar(std::string_view text, std::size_t i, char32_t& cp);

// Length in Unicode characters (code points), never bytes.
std::size_t charCount(std::string_view text);
// The first `chars` characters.
std::string cutToChars(std::string_view text, std::size_t chars);
// Text over `chars` characters: its first `chars`, trimmed at the end, then "…".
std::string shortened(std::string_view text, std::size_t chars);

bool isValidUtf8(std::string_view text);
std::string repairUtf8(std::string_view text);  // broken sequences -> U+FFFD

// Lower case for comparisons that ignore case (Unicode aware, root locale).
std::string lowerCase(std::string_view text);
// Upper case for codes stored that way (VAT numbers, IBAN), root locale.
std::string upperCase(std::string_view text);

}  // namespace quorbit::texts
