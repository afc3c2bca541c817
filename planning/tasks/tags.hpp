#pragma once
// Tag rules shared by tasks and the tag input: trimmed, one leading "#"
// removed, blanks dropped, repeats (ignoring case) dropped keeping the first spelling.
#include <string>
#include <string_view>
#include <vector>

namespace quorbit::tasks {

std::vector<std::string> normalizeTags(const std::vector<std::string>& tags);
// Lower case for comparisons that ignore case (Unicode aware).
std::string lowerCase(std::string_view text);
bool sameTag(std::string_view a, std::string_view b);

}  // namespace quorbit::tasks
