#pragma once
// Tag rules shared by every module with tags and the tag input: trimmed, one leading "#"
// removed, blanks dropped, repeats (ignoring case) dropped keeping the first spelling.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quorbit::texts {

std::vector<std::string> normalizeTags(const std::vector<std::string>& tags);

// What a module adds to those rules.
struct TagRules {
  std::size_t maxChars = 0;  // each tag cut to this many characters (never inside one) before repeats are
                             // compared; 0 keeps it whole
};
std::vector<std::string> normalizeTags(const std::vector<std::string>& tags, TagRules rules);
bool sameTag(std::string_view a, std::string_view b);

}  // namespace quorbit::texts
