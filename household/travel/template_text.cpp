/*
 * Writes packing items as text under section lines and parses such text again.
 * firstItemThatChanges runs the two one after the other and compares the results, so it follows
 * any change to either.
 */
#include "household/travel/template_text.hpp"

#include "core/text/unicode.hpp"

namespace quorbit::travel {
namespace {

// A leading "-", "•" or "*" and the spaces around it.
std::string withoutBullet(std::string line) {
  for (std::string_view bullet : {"-", "\xE2\x80\xA2", "*"})
    if (line.starts_with(bullet)) return texts::trim(std::string_view(line).substr(bullet.size()));
  return line;
}

}  // namespace

std::string templateText(const std::vector<TemplateItem>& items) {
  std::string text, section;
  for (const TemplateItem& item : items) {
    // An item without a section gets no line of its own, so after a section it reads back as part
    // of that section.
    if (item.section != section && !item.section.empty()) {
      if (!text.empty()) text += '\n';
      text += item.section + ":\n";
    }
    section = item.section;
    text += item.text + '\n';
  }
  if (!text.empty()) text.pop_back();
  return text;
}

std::vector<TemplateItem> readTemplateText(std::string_view text) {
  std::vector<TemplateItem> items;
  std::string section;
  std::size_t begin = 0;
  // The <= allows one blank pass after a final newline; begin then passes the size and ends the
  // loop.
  while (begin <= text.size()) {
    std::size_t end = text.find('\n', begin);
    if (end == std::string_view::npos) end = text.size();
    const std::string line = texts::trim(text.substr(begin, end - begin));
    begin = end + 1;
    if (line.empty()) continue;
    if (line.ends_with(':')) {
      section = texts::trim(std::string_view(line).substr(0, line.size() - 1));
      continue;
    }
    std::string item = withoutBullet(line);
    if (!item.empty()) items.push_back({"", std::move(item), section});
  }
  return items;
}

std::optional<TemplateItem> firstItemThatChanges(const std::vector<TemplateItem>& items) {
  const std::vector<TemplateItem> read = readTemplateText(templateText(items));
  // The read list can be shorter, because "Chargers:" comes back as a section and not as an item.
  for (std::size_t i = 0; i < items.size(); ++i)
    if (i >= read.size() || read[i].text != items[i].text || read[i].section != items[i].section) return items[i];
  return std::nullopt;
}

}  // namespace quorbit::travel
