/*
 * Cleans lists of tags and compares tags without regard to case, using lowerCase as the common
 * key.
 */
#include "planning/tasks/tags.hpp"

#include <algorithm>

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include "core/stores/text.hpp"

namespace quorbit::tasks {

std::string lowerCase(std::string_view text) {
  // Plain ASCII is handled byte by byte and needs no conversion to UTF-16.
  if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
    std::string out(text);
    for (char& c : out)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
  }
  std::string out;
  // The root locale keeps the result the same whatever the user's language, for example for the
  // Turkish I.
  icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())))
      .toLower(icu::Locale::getRoot())
      .toUTF8String(out);
  return out;
}

bool sameTag(std::string_view a, std::string_view b) { return a == b || lowerCase(a) == lowerCase(b); }

std::vector<std::string> normalizeTags(const std::vector<std::string>& tags) {
  std::vector<std::string> out;
  std::vector<std::string> seen;
  for (const auto& raw : tags) {
    std::string tag = stores::trim(raw);
    // Trimmed again after the "#": "# home" gives "home", "##a" gives "#a" and a lone "#" is
    // dropped.
    if (!tag.empty() && tag[0] == '#') tag = stores::trim(std::string_view(tag).substr(1));
    if (tag.empty()) continue;
    std::string key = lowerCase(tag);
    if (std::find(seen.begin(), seen.end(), key) != seen.end()) continue;
    seen.push_back(std::move(key));
    out.push_back(std::move(tag));
  }
  return out;
}

}  // namespace quorbit::tasks
