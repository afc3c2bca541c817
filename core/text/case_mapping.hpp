#pragma once
// Unicode case mapping and the search fold, root locale: ICU in the native
// build, the JavaScript engine's own Unicode tables in the browser build.
#include <string>
#include <string_view>

namespace quorbit::texts {

std::string lowerCaseUnicode(std::string_view text);
std::string upperCaseUnicode(std::string_view text);
std::string upperCaseChar(char32_t c);
// Decomposed (NFD), combining marks (Mn) dropped, lower case: "É" -> "e".
std::string foldChar(char32_t c);

}  // namespace quorbit::texts
