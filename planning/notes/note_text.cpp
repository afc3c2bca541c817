/*
 * Turns a note's Markdown and raw tags into what is shown and searched. plainText works in a fixed
 * order: fences and addresses over the whole text, then the mark at the start of each line, then
 * the emphasis characters. displayTitle reads the raw body instead and takes the first line with
 * anything left after its marks. mergeTags stands apart and works on a list of tags. Scanning byte
 * by byte is enough, since the ASCII marks never occur inside a longer UTF-8 character.
 */
#include "planning/notes/note_text.hpp"

#include "core/text/ascii.hpp"
#include "core/text/unicode.hpp"

namespace quorbit::notes {
namespace {

constexpr std::size_t kTitleFromBodyMax = 80;

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; }

// Each line of the text, without its line break.
template <class Visit>
void forEachLine(std::string_view text, Visit visit) {
  std::size_t start = 0;
  // The equal case gives a text ending in a line break its last, empty line: "a" plus a break
  // visits "a", then "" as the last, so rejoining restores every break.
  while (start <= text.size()) {
    const std::size_t end = text.find('\n', start);
    const bool last = end == std::string_view::npos;
    visit(text.substr(start, (last ? text.size() : end) - start), last);
    if (last) break;
    start = end + 1;
  }
}

// How much of a line's start is marks: "#", ">", "*", "-", "+", blanks,
// digits, ".", "[", "]", and an "x" only inside a task box "[x]".
std::size_t titleMarks(std::string_view line) {
  std::size_t i = 0;
  while (i < line.size()) {
    const char c = line[i];
    // Tried before the single characters, or "[" alone would go and the "x" would end the scan. "-
    // [x] 2. Buy milk" leaves "Buy milk".
    if (c == '[' && i + 2 < line.size() && (line[i + 1] == 'x' || line[i + 1] == 'X') && line[i + 2] == ']') {
      i += 3;
    } else if (c == '#' || c == '>' || c == '*' || c == '-' || c == '+' || c == '.' || c == '[' || c == ']' ||
               isBlank(c) || texts::isAsciiDigit(c)) {
      ++i;
    } else {
      break;
    }
  }
  return i;
}

// Fenced code keeps its content: the backtick triples and the word right
// after each go.
std::string withoutFences(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t fence = text.find("```", i);
    if (fence == std::string_view::npos) {
      out.append(text.substr(i));
      break;
    }
    out.append(text.substr(i, fence - i));
    // The word skipped next, such as "cpp", also ends at a backtick, so that a closing triple
    // right behind it is still found.
    i = fence + 3;
    while (i < text.size() && !isBlank(text[i]) && text[i] != '\n' && text[i] != '`') ++i;
  }
  return out;
}

// `![alt](address)` becomes alt, `[text](address)` becomes text.
std::string withoutAddresses(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const bool image = text[i] == '!' && i + 1 < text.size() && text[i + 1] == '[';
    const std::size_t open = image ? i + 1 : i;
    if (text[open] == '[') {
      const std::size_t close = text.find(']', open + 1);
      const std::size_t nl = text.find('\n', open + 1);
      // The label must close on its own line. With no further line break nl is npos, larger than
      // any position, so the comparison still holds.
      if (close != std::string_view::npos && close < nl && close + 1 < text.size() && text[close + 1] == '(') {
        const std::size_t end = text.find(')', close + 2);
        if (end != std::string_view::npos && end < text.find('\n', close)) {
          out.append(text.substr(open + 1, close - open - 1));
          i = end + 1;
          continue;
        }
      }
    }
    out += text[i++];
  }
  return out;
}

// Up to three spaces, a heading, quote, bullet or number mark, blanks and an
// optional task box with blanks.
std::size_t lineMark(std::string_view line) {
  std::size_t i = 0;
  while (i < 3 && i < line.size() && line[i] == ' ') ++i;
  const std::size_t markStart = i;
  if (i < line.size() && line[i] == '#') {
    while (i < line.size() && line[i] == '#' && i - markStart < 6) ++i;
  } else if (i < line.size() && (line[i] == '>' || line[i] == '-' || line[i] == '*' || line[i] == '+')) {
    ++i;
  } else {
    while (i < line.size() && texts::isAsciiDigit(line[i])) ++i;
    if (i == markStart || i >= line.size() || line[i] != '.') return 0;
    ++i;
  }
  const std::size_t afterMark = i;
  while (i < line.size() && isBlank(line[i])) ++i;
  // A mark needs a blank behind it: "#tag", "-5" and "**bold**" stay whole.
  if (i == afterMark) return 0;
  if (i + 2 < line.size() && line[i] == '[' && (line[i + 1] == ' ' || line[i + 1] == 'x' || line[i + 1] == 'X') &&
      line[i + 2] == ']') {
    std::size_t j = i + 3;
    while (j < line.size() && isBlank(line[j])) ++j;
    // The box goes only with blanks behind it: "- [x] milk" gives 6, "- [x]" gives 2.
    if (j > i + 3) i = j;
  }
  return i;
}

}  // namespace

std::vector<std::string> mergeTags(const std::vector<std::string>& tags) {
  std::vector<std::string> out;
  // Each key is the lower-case form of the tag at the same index in out; both lists grow together,
  // so an index found in one holds for the other.
  std::vector<std::string> keys;
  for (const std::string& raw : tags) {
    std::string tag = texts::trim(raw);
    if (!tag.empty() && tag.front() == '#') tag = texts::trim(std::string_view(tag).substr(1));
    if (tag.empty()) continue;
    std::string key = texts::lowerCase(tag);
    std::size_t at = 0;
    while (at < keys.size() && keys[at] != key) ++at;
    if (at < keys.size()) {
      // The later spelling wins but keeps the first one's place.
      out[at] = std::move(tag);
    } else {
      keys.push_back(std::move(key));
      out.push_back(std::move(tag));
    }
  }
  return out;
}

std::string displayTitle(std::string_view title, std::string_view body) {
  std::string trimmed = texts::trim(title);
  if (!trimmed.empty()) return trimmed;
  std::string found;
  forEachLine(body, [&](std::string_view line, bool) {
    // forEachLine has no early stop, so the lines after the found title are passed over here.
    if (!found.empty()) return;
    found = texts::trim(line.substr(titleMarks(line)));
  });
  // Only a title taken from the body is cut; one the note has itself was returned whole above.
  return found.empty() ? "Untitled" : texts::cutToChars(found, kTitleFromBodyMax);
}

std::string plainText(std::string_view markdown) {
  const std::string linked = withoutAddresses(withoutFences(markdown));
  std::string lines;
  lines.reserve(linked.size());
  forEachLine(linked, [&](std::string_view line, bool last) {
    // Line marks go before the emphasis characters: "* milk" without its "*" would no longer be
    // seen as a list line and would keep its leading blank.
    lines.append(line.substr(lineMark(line)));
    if (!last) lines += '\n';
  });
  std::string out;
  out.reserve(lines.size());
  for (char c : lines)
    if (c != '*' && c != '_' && c != '~' && c != '`') out += c;
  return out;
}

}  // namespace quorbit::notes
