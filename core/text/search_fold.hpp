#pragma once
// Text folded for search: diacritics removed (canonical decomposition,
// combining marks dropped) and lower case, so "Café" and "cafe" meet.
#include <string>
#include <string_view>
#include <vector>

namespace quorbit::texts {

// Folds one code point at a time (a table for the common scripts, ICU for
// the rest), so folding thousands of task texts per keystroke stays cheap.
std::string foldForSearch(std::string_view text);
void appendFolded(std::string_view text, std::string& out);

// The query's words, folded; empty when the query is blank.
std::vector<std::string> searchWords(std::string_view query);

}  // namespace quorbit::texts
