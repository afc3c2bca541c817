#pragma once
// A note's text rules, shared with the command palette and deadlines: tag
// merging, the display title and the plain text of Markdown.
#include <string>
#include <string_view>
#include <vector>

namespace quorbit::notes {

// Trimmed, one leading "#" dropped, blanks dropped; tags equal ignoring case
// become one, at the first one's position, spelled as the last.
std::vector<std::string> mergeTags(const std::vector<std::string>& tags);

// The trimmed title, else the first body line with something left after its
// list, heading, quote and task marks (cut to 80 characters), else "Untitled".
std::string displayTitle(std::string_view title, std::string_view body);

// Markdown as words: code fences, link and image addresses, line marks and
// emphasis characters removed.
std::string plainText(std::string_view markdown);

}  // namespace quorbit::notes
