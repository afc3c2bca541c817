/*
 * Runs applyFormatting over a table of texts, selections and tools and compares both the text and
 * the selection that come back. The rows cover adding and removing marks, empty texts and
 * selections, selections that start or end inside a line, and a character of two UTF-16 units.
 */
#include "planning/notes/note_format.hpp"

#include <gtest/gtest.h>

namespace quorbit::notes {
namespace {

struct Case {
  std::string text;
  Selection selection;
  std::string tool;
  std::string outText;
  Selection outSelection;
};

TEST(Formatting, EachToolOnTextAndSelection) {
  const Case cases[] = {
      {"say hi", {4, 6}, "bold", "say **hi**", {6, 8}},
      {"say **hi**", {6, 8}, "bold", "say hi", {4, 6}},
      {"", {0, 0}, "italic", "_text_", {1, 5}},
      {"x", {1, 1}, "code", "x`code`", {2, 6}},
      {"one\ntwo\nthree", {0, 4}, "bullet", "- one\ntwo\nthree", {0, 5}},
      {"one\ntwo", {2, 5}, "quote", "> one\n> two", {0, 11}},
      {"- one\n- two", {0, 11}, "bullet", "one\ntwo", {0, 7}},
      {"- one\n## two", {0, 12}, "checklist", "- [ ] one\n- [ ] two", {0, 19}},
      {"go", {0, 2}, "link", "[go](https://)", {5, 13}},
      {"", {0, 0}, "link", "[link text](https://)", {12, 20}},
      {"😀 hi", {3, 5}, "bold", "😀 **hi**", {5, 7}},
  };
  for (const Case& c : cases) {
    const Formatted out = applyFormatting(c.text, c.selection, c.tool);
    // EXPECT lets the later rows run after one fails, so the message names the tool and the text.
    EXPECT_EQ(out.text, c.outText) << c.tool << " on " << c.text;
    EXPECT_EQ(out.selection, c.outSelection) << c.tool << " on " << c.text;
  }
}

}  // namespace
}  // namespace quorbit::notes
