#pragma once
// Tag rules shared by every module with tags and the tag input: trimmed, one leading "#"
// removed, blanks dropped, repeats (ignoring case) dropped keeping the first spelling.
#include <string>
#include <string_view>
#include <vector>

namespace quorbit::texts {

std::vector<std::string> normalizeTags(const std::vector<std::string>& tags);
bool sameTag(std::string_view a, std::string_view b);

}  // namespace quorbit::texts
