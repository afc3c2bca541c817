/*
 * Checks the note text rules and the search on small notes built in memory, with no store behind
 * them. The note helper fills a record, and titlesFor runs one query on a fresh cache and keeps
 * the hits' titles in order, so an expected list proves both which notes match and how they rank.
 * One test keeps its cache across several searches and moves the revision by hand, as the store
 * does from its collection. Snippets are checked on prepared notes directly, without a search.
 */
#include <gtest/gtest.h>

#include "planning/notes/note_search.hpp"
#include "planning/notes/note_text.hpp"

namespace quorbit::notes {
namespace {

// Marks stack and are taken off in turn: "## 1. Shopping list" loses the heading, then the number.
// A number goes even without its dot ("10 ideas"), while an x goes only as part of a task box, so
// "Xmas" and "x-ray" stay whole. Lines left empty by this are passed over until one has text.
TEST(DisplayTitle, TakesTheTitleElseTheFirstBodyLineWithoutItsMarks) {
  const std::pair<std::string, std::string> bodies[] = {
      {"## 1. Shopping list\nmilk", "Shopping list"},
      {"10 ideas", "ideas"},
      {"- [x] Call mum", "Call mum"},
      {"Xmas presents", "Xmas presents"},
      {"- [X] x-ray", "x-ray"},
      {"  \n> \n> Quote", "Quote"},
      {"", "Untitled"},
      {"  \n ## ", "Untitled"},
  };
  for (const auto& [body, title] : bodies) EXPECT_EQ(displayTitle("", body), title) << body;
  EXPECT_EQ(displayTitle("  Plans ", "# Other"), "Plans");
  // 90 characters come back as the first 80, with no ellipsis added.
  EXPECT_EQ(displayTitle("", std::string(90, 'a')), std::string(80, 'a'));
}

// The fence lines lose their marks but keep their newlines, and the code between them stays. Three
// spaces before a mark still count as its indent, while four leave the line untouched, "#"
// included.
TEST(PlainText, EachStepInOrder) {
  const std::pair<std::string, std::string> cases[] = {
      {"```cpp\nint x;\n```", "\nint x;\n"},
      {"See ![a cat](cat.png) and [the site](https://x.org).", "See a cat and the site."},
      {"## Title\n   > quoted\n- [ ] task\n- [x] done\n12. twelfth\n* star",
       "Title\nquoted\ntask\ndone\ntwelfth\nstar"},
      {"**bold** _it_ ~~gone~~ `code`", "bold it gone code"},
      {"    # four spaces", "    # four spaces"},
  };
  for (const auto& [markdown, plain] : cases) EXPECT_EQ(plainText(markdown), plain) << markdown;
}

TEST(MergeTags, MergesCaseEqualTagsAtTheFirstPlaceSpelledAsTheLast) {
  // "#Work" and "home" take the first two places; "work " and "WORK" equal the first and respell
  // it in turn; " " and "#" are blank once trimmed and stripped, so they add nothing.
  EXPECT_EQ(mergeTags({"#Work", "home", "work ", " ", "#", "WORK"}), (std::vector<std::string>{"WORK", "home"}));
}

Note note(std::string title, std::string body, std::string updatedAt = "2026-03-01T10:00:00.000Z") {
  Note n;
  // Must come before the moves below, which take the texts away. Notes with the same title and
  // body would share an id, so each test keeps its texts distinct.
  n.id = title + body;
  n.title = std::move(title);
  n.body = std::move(body);
  n.updatedAt = std::move(updatedAt);
  return n;
}

std::vector<std::string> titlesFor(const std::vector<Note>& all, std::string_view query, NoteFilter filter = {}) {
  std::vector<const Note*> pointers;
  for (const Note& n : all) pointers.push_back(&n);
  // A new cache stays at revision 0, so no note is trusted from an earlier search.
  SearchCache cache;
  std::vector<std::string> out;
  for (const NoteHit& hit : searchNotes(pointers, query, filter, cache).hits) out.push_back(hit.note->title);
  return out;
}

TEST(NoteSearch, ScoresFoldedTermsAndDropsNotesMissingOne) {
  std::vector<Note> all = {note("Trip", "Coffee at the café", "2026-03-02T10:00:00.000Z"),
                           note("Café plans", "Open soon"), note("Groceries", "milk, eggs")};
  all[2].tags = {"cafe"};
  all[2].folderId = "f1";
  // "Café plans" scores 3 for the title and 2 for starting with the term, 5 in all. "Trip" (body)
  // and "Groceries" (tag) score 1 each, and "Trip" is both the later edit and the earlier in the
  // list.
  EXPECT_EQ(titlesFor(all, "cafe"), (std::vector<std::string>{"Café plans", "Trip", "Groceries"}));
  // "soon" is only in the body of "Café plans"; the other two match "cafe" but lack the second
  // term and drop out.
  EXPECT_EQ(titlesFor(all, "cafe soon"), std::vector<std::string>{"Café plans"});
  EXPECT_EQ(titlesFor(all, ""), (std::vector<std::string>{"Trip", "Café plans", "Groceries"})) << "collection order";
  EXPECT_EQ(titlesFor(all, "", {"none", ""}), (std::vector<std::string>{"Trip", "Café plans"}));
  EXPECT_EQ(titlesFor(all, "", {"all", "CAFE"}), std::vector<std::string>{"Groceries"});
}

// Enough notes that the first search folds them on several threads; a cache
// kept between searches picks up an edited note and only that one changes.
TEST(NoteSearch, AKeptCacheFoldsManyNotesOnceAndFollowsAnEdit) {
  std::vector<Note> all;
  // The w and x close the number in on both sides, so "w12x" finds one note, where a bare "w12"
  // would also match w120 to w129.
  for (int i = 0; i < 600; ++i) all.push_back(note("N" + std::to_string(i), "body crème w" + std::to_string(i) + "x"));
  std::vector<const Note*> pointers;
  // Taken only once the vector is full, as growing it would move the notes and leave the pointers
  // dangling.
  for (const Note& n : all) pointers.push_back(&n);
  SearchCache cache;
  cache.atRevision(1);
  const auto titles = [&](std::string_view query) {
    std::vector<std::string> out;
    for (const NoteHit& hit : searchNotes(pointers, query, {}, cache).hits) out.push_back(hit.note->title);
    return out;
  };
  EXPECT_EQ(titles("w437x"), std::vector<std::string>{"N437"});
  EXPECT_EQ(titles("creme").size(), 600u);
  all[12].body = "changed";
  // Without a new revision the cache would trust the entry it checked under revision 1 and go on
  // finding the old body.
  cache.atRevision(2);
  EXPECT_EQ(titles("w12x"), std::vector<std::string>{});
  EXPECT_EQ(titles("changed"), std::vector<std::string>{"N12"});
  EXPECT_EQ(titles("creme").size(), 599u);
}

TEST(NoteSearch, SnippetsWindowTheFirstTermFound) {
  const std::string head(60, 'a');
  const std::string tail(200, 'z');
  // The term starts at character 73 (12 + 60 + 1) of 286, far enough from both ends of a 110
  // character snippet that both must be cut.
  const PreparedNote longNote = prepareNote(note("", "Short start " + head + " Crème brûlée " + tail));
  EXPECT_EQ(snippetFor(prepareNote(note("", "A  short\n\ntext")), {"short"}), "A short text");
  // "nothing" is not in the note, so the window settles on the second term, whose folded form
  // matches "Crème".
  const std::string hit = snippetFor(longNote, {"nothing", "creme"});
  EXPECT_EQ(hit.rfind("…", 0), 0u);
  EXPECT_NE(hit.find("Crème brûlée"), std::string::npos);
  // The ellipsis is three bytes in UTF-8, hence the last three bytes.
  EXPECT_EQ(hit.substr(hit.size() - 3), "…");
  const std::string none = snippetFor(longNote, {"nothing"});
  EXPECT_EQ(none.rfind("Short start", 0), 0u);
  EXPECT_EQ(none.substr(none.size() - 3), "…");
}

}  // namespace
}  // namespace quorbit::notes
