/*
 * Applies one editor tool to a text and gives back the new text with the selection to show.
 * applyFormatting turns the UTF-16 offsets into byte offsets, lets wrap, prefixLines or link do
 * the edit in bytes, and turns the resulting selection back by measuring the new text. wrap and
 * prefixLines are toggles: used again on their own result, they take the marks off. The tool names
 * sit in two tables that isFormattingTool reads too, while link is matched by name.
 */
#include "planning/notes/note_format.hpp"

#include <algorithm>
#include <array>
#include <vector>

#include "core/text/utf8_sequence.hpp"

namespace quorbit::notes {
namespace {

struct Wrap {
  std::string_view tool, mark, placeholder;
};
constexpr std::array<Wrap, 3> kWraps = {{{"bold", "**", "text"}, {"italic", "_", "text"}, {"code", "`", "code"}}};

struct Prefix {
  std::string_view tool, prefix;
};
constexpr std::array<Prefix, 4> kPrefixes = {
    {{"heading", "## "}, {"bullet", "- "}, {"checklist", "- [ ] "}, {"quote", "> "}}};

// UTF-16 offset to byte offset and back (a 4-byte sequence is two units).
std::size_t byteOf(std::string_view text, std::size_t units) {
  std::size_t byte = 0, unit = 0;
  // An offset between the two units of a 4-byte character lands after it: in "😀", unit 1 gives
  // byte 4.
  while (byte < text.size() && unit < units) {
    const std::size_t len = texts::utf8SequenceLength(static_cast<unsigned char>(text[byte]));
    unit += len == 4 ? 2 : 1;
    byte += len;
  }
  return std::min(byte, text.size());
}
std::size_t unitsOf(std::string_view text, std::size_t bytes) {
  std::size_t byte = 0, unit = 0;
  while (byte < bytes && byte < text.size()) {
    const std::size_t len = texts::utf8SequenceLength(static_cast<unsigned char>(text[byte]));
    unit += len == 4 ? 2 : 1;
    byte += len;
  }
  return unit;
}

bool startsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// The block mark a line starts with ("## ", "- [ ] ", "- [x] ", "- ", "> "), if any.
std::size_t blockPrefix(std::string_view line) {
  std::size_t hashes = 0;
  while (hashes < line.size() && hashes < 6 && line[hashes] == '#') ++hashes;
  if (hashes > 0 && hashes < line.size() && line[hashes] == ' ') return hashes + 1;
  // The task boxes come before "- ", which they also start with; the other way round only two
  // bytes would match and "[ ] " would stay in the line.
  for (std::string_view mark : {"- [ ] ", "- [x] ", "- [X] ", "- ", "> "})
    if (startsWith(line, mark)) return mark.size();
  return 0;
}

Formatted wrap(std::string_view text, std::size_t from, std::size_t to, const Wrap& w) {
  const std::size_t m = w.mark.size();
  // Marks count only when they touch the selection from outside. The size checks come first, since
  // from - m would wrap below zero near the start. "say **hi**" with 6 to 8 finds "**" at 4 and at
  // 8 and becomes "say hi" with 4 to 6.
  if (from >= m && to + m <= text.size() && text.substr(from - m, m) == w.mark && text.substr(to, m) == w.mark) {
    std::string out = std::string(text.substr(0, from - m)) + std::string(text.substr(from, to - from)) +
                      std::string(text.substr(to + m));
    return {out, {from - m, to - m}};
  }
  // With nothing selected the placeholder goes in and is left selected, so typing replaces it.
  const std::string_view inner = from == to ? w.placeholder : text.substr(from, to - from);
  std::string out = std::string(text.substr(0, from)) + std::string(w.mark) + std::string(inner) + std::string(w.mark) +
                    std::string(text.substr(to));
  return {out, {from + m, from + m + inner.size()}};
}

Formatted prefixLines(std::string_view text, std::size_t from, std::size_t to, std::string_view prefix) {
  // At from 0, from - 1 would wrap around and the search would run from the end of the text.
  const std::size_t lineStart = from == 0 ? 0 : text.rfind('\n', from - 1) + 1;  // npos + 1 == 0
  // A selection ending just after a line break leaves the next line alone.
  std::size_t last = to > from && text[to - 1] == '\n' ? to - 1 : to;
  std::size_t lineEnd = text.find('\n', last);
  if (lineEnd == std::string_view::npos) lineEnd = text.size();
  const std::string_view block = text.substr(lineStart, lineEnd - lineStart);

  std::vector<std::string_view> lines;
  for (std::size_t at = 0;;) {
    const std::size_t nl = block.find('\n', at);
    lines.push_back(block.substr(at, nl == std::string_view::npos ? std::string_view::npos : nl - at));
    if (nl == std::string_view::npos) break;
    at = nl + 1;
  }
  // One line without the prefix is enough to add marks rather than remove them.
  const bool all = std::all_of(lines.begin(), lines.end(), [&](std::string_view l) { return startsWith(l, prefix); });
  std::string changed;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i) changed += '\n';
    std::string_view line = lines[i];
    if (all) {
      changed += line.substr(prefix.size());
    } else {
      changed += prefix;
      // The line's old mark is dropped, so marks are swapped, not stacked: checklist turns "##
      // two" into "- [ ] two".
      changed += line.substr(blockPrefix(line));
    }
  }
  std::string out = std::string(text.substr(0, lineStart)) + changed + std::string(text.substr(lineEnd));
  return {out, {lineStart, lineStart + changed.size()}};
}

Formatted link(std::string_view text, std::size_t from, std::size_t to) {
  const std::string_view label = from == to ? std::string_view("link text") : text.substr(from, to - from);
  const std::string inserted = "[" + std::string(label) + "](https://)";
  const std::size_t address = from + 1 + label.size() + 2;
  return {std::string(text.substr(0, from)) + inserted + std::string(text.substr(to)),
          {address, address + std::string_view("https://").size()}};
}

}  // namespace

bool isFormattingTool(std::string_view tool) {
  return tool == "link" || std::any_of(kWraps.begin(), kWraps.end(), [&](const Wrap& w) { return w.tool == tool; }) ||
         std::any_of(kPrefixes.begin(), kPrefixes.end(), [&](const Prefix& p) { return p.tool == tool; });
}

Formatted applyFormatting(std::string_view text, Selection selection, std::string_view tool) {
  std::size_t from = byteOf(text, std::min(selection.start, selection.end));
  std::size_t to = byteOf(text, std::max(selection.start, selection.end));
  // An unknown tool ends up with this: the text unchanged, the selection put in order and kept
  // within the text.
  Formatted bytes{std::string(text), {from, to}};
  if (tool == "link") bytes = link(text, from, to);
  for (const Wrap& w : kWraps)
    if (w.tool == tool) bytes = wrap(text, from, to, w);
  for (const Prefix& p : kPrefixes)
    if (p.tool == tool) bytes = prefixLines(text, from, to, p.prefix);
  return {bytes.text, {unitsOf(bytes.text, bytes.selection.start), unitsOf(bytes.text, bytes.selection.end)}};
}

}  // namespace quorbit::notes
