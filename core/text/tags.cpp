/*
 * Cleans each tag in turn and compares it by its lower-case key with those kept so far, so input
 * order and the first spelling survive.
 */
#include "core/text/tags.hpp"

#include <algorithm>

#include "core/text/unicode.hpp"

namespace quorbit::texts {

bool sameTag(std::string_view a, std::string_view b) { return a == b || lowerCase(a) == lowerCase(b); }

std::vector<std::string> normalizeTags(const std::vector<std::string>& tags) { return normalizeTags(tags, {}); }

std::vector<std::string> normalizeTags(const std::vector<std::string>& tags, TagRules rules) {
  std::vector<std::string> out;
  std::vector<std::string> seen;
  for (const auto& raw : tags) {
    std::string tag = trim(raw);
    // The second trim turns "# bike" into "bike". Only one "#" goes: "##a" becomes "#a".
    if (!tag.empty() && tag[0] == '#') tag = trim(std::string_view(tag).substr(1));
    if (rules.maxChars > 0 && charCount(tag) > rules.maxChars) tag = cutToChars(tag, rules.maxChars);
    // Tested after the "#" is removed, so a lone "#" is dropped too.
    if (tag.empty()) continue;
    std::string key = lowerCase(tag);
    if (std::find(seen.begin(), seen.end(), key) != seen.end()) continue;
    seen.push_back(std::move(key));
    out.push_back(std::move(tag));
  }
  return out;
}

}  // namespace quorbit::texts
