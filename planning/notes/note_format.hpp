#pragma once
// The editor's formatting tools as one pure step: (text, selection, tool) to
// (text, selection). Offsets are the text area's UTF-16 code units.
#include <cstddef>
#include <string>
#include <string_view>

namespace quorbit::notes {

struct Selection {
  std::size_t start = 0, end = 0;
  friend bool operator==(const Selection&, const Selection&) = default;
};
struct Formatted {
  std::string text;
  Selection selection;
};

// bold, italic, code (wrap); heading, bullet, checklist, quote (line prefix); link.
bool isFormattingTool(std::string_view tool);
Formatted applyFormatting(std::string_view text, Selection selection, std::string_view tool);

}  // namespace quorbit::notes
