#pragma once
// A packing template's items as the dialog's text and back: "{section}:"
// lines start a section, every other line is an item. Not every item can be
// written that way (an item ending with a colon reads as a section, a
// leading "-" is dropped), so the dialog re-reads the text only when it was
// edited and names the first item that would change.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "household/travel/trip.hpp"

namespace quorbit::travel {

// A "{section}:" line whenever the section changes (a blank line before it
// unless it is the first line), then one line per item.
std::string templateText(const std::vector<TemplateItem>& items);
// Items without ids, trimmed, blank lines dropped.
std::vector<TemplateItem> readTemplateText(std::string_view text);
// The first item whose text or section would change when its text is read
// again, or nothing when all come back as they are.
std::optional<TemplateItem> firstItemThatChanges(const std::vector<TemplateItem>& items);

}  // namespace quorbit::travel
