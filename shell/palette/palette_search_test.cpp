// The palette's pure rules: folding, scoring, ranking, page matching, the
// excerpt and routes built from ids. These also run against the browser
// build, whose folding must agree.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/stores/collation.hpp"
#include "core/text/search_fold.hpp"
#include "shell/palette/excerpt.hpp"
#include "shell/palette/go_to_pages.hpp"
#include "shell/palette/palette_action.hpp"
#include "shell/palette/palette_registry.hpp"
#include "shell/palette/palette_search.hpp"

namespace quorbit::palette {
namespace {

// Folds and collates as RegisteredKind::prepare does, so the tests score the same form of text
// that the palette searches. The other texts come as one string here, and a test writes its own
// line breaks.
Searchable record(std::string_view title, std::string_view other = "", double bonus = 0) {
  return {texts::foldForSearch(title), texts::foldForSearch(other), stores::collationKey(title), bonus};
}

// A title match at the start gives 3 + 2 = 5. "L'école" gives 3, since the word is found after the
// apostrophe and not at the start. The last case fixes that "ß" is not folded to "ss", so "straße"
// misses "Strasse".
TEST(PaletteSearch, FoldsAccentsAndCapitalsInQueryAndText) {
  struct Case {
    const char *query, *title;
    int score;
  };
  for (const Case& c : std::vector<Case>{{"cafe", "Café plans", 5},
                                         {"CAFÉ", "cafe", 5},
                                         {"Crème", "creme brulee", 5},
                                         {"ÉCOLE", "L'école", 3},
                                         {"straße", "Strasse", 0}}) {
    const Searchable r = record(c.title);
    EXPECT_EQ(scoreOf(texts::searchWords(c.query), r.foldedTitle, r.foldedOther), c.score) << c.query;
  }
}

TEST(PaletteSearch, ScoresEachWordAndTheFirstWordAtTheStart) {
  struct Case {
    const char *query, *title, *other;
    int score;
  };
  // "buy oat" reaches 6 by another way than "milk buy": 3 for "buy" in the title, 1 for "oat" in
  // the other texts and 2 for the start. "Groceries" without other texts gives 0, as no place
  // holds the word.
  for (const Case& c : std::vector<Case>{
           {"milk", "Milk", "", 5},
           {"milk", "Buy milk", "", 3},
           {"milk", "Groceries", "oat milk, bread", 1},
           {"milk", "Groceries", "", 0},
           {"buy milk", "Buy milk", "", 8},  // 3 + 3 + 2
           {"milk buy", "Buy milk", "", 6},  // the first word is not at the start
           {"buy oat", "Buy milk", "oat", 6},
           {"buy bread", "Buy milk", "oat", 0},  // every word is needed
           {"milk", "Dairy", "Milk\nmore", 1},
       }) {
    const Searchable r = record(c.title, c.other);
    EXPECT_EQ(scoreOf(texts::searchWords(c.query), r.foldedTitle, r.foldedOther), c.score)
        << c.query << " / " << c.title;
  }
}

// Hit::record is an index into the searched records, so `titles` must be in the same order as
// those records.
std::vector<std::string> titlesOf(const RankedGroup& group, const std::vector<std::string>& titles) {
  std::vector<std::string> out;
  for (const Hit& hit : group.hits) out.push_back(titles[hit.record]);
  return out;
}

// The first "Buy milk" scores 3 - 0.5 = 2.5 and falls behind its twin at 3. "Almond milk" also has
// 3 and goes before that twin by title. All five records match, which just fits the default limit
// per kind, so none is cut.
TEST(PaletteSearch, RanksByScoreWithBonusesThenTitle) {
  const std::vector<std::string> titles{"Buy milk", "Groceries", "Milk", "Buy milk", "Almond milk"};
  const std::vector<Searchable> tasks{record(titles[0], "", -0.5), record(titles[1], "milk"), record(titles[2]),
                                      record(titles[3]), record(titles[4])};
  const auto groups = rankGroups({searchKind({"milk"}, tasks)});
  ASSERT_EQ(groups.size(), 1u);
  EXPECT_EQ(titlesOf(groups[0], titles),
            (std::vector<std::string>{"Milk", "Almond milk", "Buy milk", "Buy milk", "Groceries"}));
  std::vector<double> scores;
  for (const Hit& hit : groups[0].hits) scores.push_back(hit.score);
  // Exact comparison works here because 2.5 and the whole numbers have exact binary forms.
  EXPECT_EQ(scores, (std::vector<double>{5, 3, 3, 2.5, 1}));
  // The open twin before the completed one.
  EXPECT_EQ(groups[0].hits[2].record, 3u);
  EXPECT_EQ(groups[0].hits[3].record, 0u);
}

// All three runs have the same title and score 5 for a match at the start, so the bonus alone
// decides: 5.2, 5 and 4.5. The expected order is the reverse of the stored one, which shows that
// the record index matters only for full ties.
TEST(PaletteSearch, RunStatesMoveARunUpOrDown) {
  const std::vector<std::string> titles{"Packing", "Packing", "Packing"};
  const std::vector<Searchable> runs{record("Packing", "", -0.5), record("Packing"), record("Packing", "", 0.2)};
  const auto groups = rankGroups({searchKind({"pack"}, runs)});
  EXPECT_EQ(groups[0].hits[0].record, 2u);
  // 0.2 has no exact binary form, so this sum is compared with a tolerance of a few units in the
  // last place.
  EXPECT_DOUBLE_EQ(groups[0].hits[0].score, 5.2);
  EXPECT_EQ(groups[0].hits[2].record, 0u);
  EXPECT_DOUBLE_EQ(groups[0].hits[2].score, 4.5);
}

TEST(PaletteSearch, KeepsFivePerKindAndOrdersGroupsByTheirFirstEntry) {
  std::vector<Searchable> notes;
  // Six notes all score 5, one more than the limit, so the last by title drops out.
  for (int i = 0; i < 6; ++i) notes.push_back(record("Idea " + std::to_string(i)));
  const std::vector<Searchable> tasks{record("Plan an idea")};    // 3
  const std::vector<Searchable> habits{record("Ideas journal")};  // 5, "Ideas…" after "Idea 0"
  const std::vector<Searchable> lists{record("Other", "idea")};   // 1
  const std::vector<Searchable> goals{record("Nothing")};         // no match: no group
  // The position in this list becomes RankedGroup::kind: tasks 0, notes 1, lists 2, goals 3,
  // habits 4. Goals has no hits and gives no group, yet habits keeps 4, so a caller can still use
  // the number to find its kind.
  const auto groups = rankGroups({searchKind({"idea"}, tasks), searchKind({"idea"}, notes), searchKind({"idea"}, lists),
                                  searchKind({"idea"}, goals), searchKind({"idea"}, habits)});
  std::vector<std::size_t> order;
  for (const auto& group : groups) order.push_back(group.kind);
  // Notes and habits tie at 5: "Idea 0" sorts before "Ideas journal".
  EXPECT_EQ(order, (std::vector<std::size_t>{1, 4, 0, 2}));
  EXPECT_EQ(groups[0].hits.size(), 5u);
  EXPECT_EQ(groups[0].hits.front().record, 0u);
}

// Both groups start with score 5 and the same sort key. The first kind's hit is record 2 and the
// second's is record 0, so comparing record indexes between groups would wrongly put the second
// kind first. Groups are therefore compared by scoresBefore, not ranksBefore.
TEST(PaletteSearch, GroupsWithEqualFirstEntriesKeepTheKindOrder) {
  // The second kind's twin sits further down its store.
  const std::vector<Searchable> one{record("Zebra"), record("Zoo"), record("Milk")}, two{record("Milk")};
  const auto groups = rankGroups({searchKind({"milk"}, one), searchKind({"milk"}, two)});
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(groups[0].kind, 0u);
  EXPECT_EQ(groups[1].kind, 1u);
}

TEST(PaletteSearch, PagesMatchOnLowerCaseLabelAndExtraWords) {
  // Gathers the labels of all matching pages, so each check below also proves that no other page
  // matches.
  const auto matching = [](std::string_view query) {
    std::vector<std::string> out;
    for (const auto& page : goToPages())
      if (pageMatches(page, query)) out.emplace_back(page.label);
    return out;
  };
  EXPECT_EQ(matching("preferences"), std::vector<std::string>{"Settings"});
  EXPECT_EQ(matching("bucket"), std::vector<std::string>{"Dreams (bucket list)"});
  // Capitals and a doubled blank in the query make no difference.
  EXPECT_EQ(matching("BUCKET  List"), std::vector<std::string>{"Dreams (bucket list)"});
  // The label "Reading & Media" does not contain "reading list", so this match must come from the
  // page's extra words; "groceries" below works the same way.
  EXPECT_EQ(matching("reading list"), std::vector<std::string>{"Reading & Media"});
  EXPECT_EQ(matching("groceries"), std::vector<std::string>{"Shopping list"});
  // Plain lower case: no folding here.
  EXPECT_TRUE(matching("bücket").empty());
  // A query of blanks must match no page, where a plain substring test on an empty text would
  // match them all.
  EXPECT_TRUE(matching("   ").empty());
}

TEST(PaletteSearch, GoToListsEveryPageOnceInItsOrder) {
  const auto pages = goToPages();
  // Adding or removing a page means changing this count, and the index 7 below if the change comes
  // before that page.
  ASSERT_EQ(pages.size(), 43u);
  EXPECT_EQ(pages.front().route, "/");
  EXPECT_EQ(pages[7].label, "Dreams (bucket list)");
  EXPECT_EQ(pages.back().label, "Settings");
  for (const auto& page : pages) {
    // The check runs both ways: pages under these routes must have a setting that switches them,
    // and the others must have none. A new switched area needs its prefix here.
    const bool switched = page.route.starts_with("/business") || page.route.starts_with("/meals") ||
                          page.route.starts_with("/home") || page.route.starts_with("/travel") ||
                          page.route.starts_with("/wishlist") || page.route.starts_with("/career") ||
                          page.route.starts_with("/goals");
    EXPECT_EQ(page.enabled != nullptr, switched) << page.route;
  }
}

// The window is 70 characters long and starts 23 before the match. An ellipsis marks each side
// where text was left out, so "alpha" at the very start gets none in front and "zulu" near the end
// gets none behind. In the "mike" case the first word is missing and the next one sets the window.
// In the last case the 70th character is a blank, which is dropped and leaves 69 letters.
TEST(PaletteSearch, ExcerptCutsAWindowAroundTheFirstWordFound) {
  const std::string lorem =
      "Alpha bravo charlie delta echo foxtrot golf hotel india juliett kilo lima mike november oscar papa "
      "quebec romeo sierra tango uniform victor whiskey xray yankee zulu";
  struct Case {
    std::string text;
    std::vector<std::string> words;
    std::string expected;
  };
  for (const Case& c : std::vector<Case>{
           {"Short   text\nhere", {"text"}, "Short text here"},
           {lorem, {"alpha"}, lorem.substr(0, 70) + "…"},
           {lorem, {"nothing", "mike"}, "…" + lorem.substr(lorem.find("mike") - 23, 70) + "…"},
           {lorem, {"zulu"}, "…" + lorem.substr(lorem.find("zulu") - 23)},
           // No word found: the first 70 characters, trailing blanks dropped.
           {lorem, {"nothing"}, lorem.substr(0, 70) + "…"},
           {std::string(69, 'a') + " " + std::string(20, 'b'), {"nothing"}, std::string(69, 'a') + "…"},
       }) {
    EXPECT_EQ(excerpt(c.text, c.words), c.expected) << c.words.front();
  }
}

TEST(PaletteSearch, ExcerptMapsTheFoldedMatchBackToTheShownText) {
  // Twenty-four decomposed letters (two bytes folded to one) before the match.
  std::string decomposed;
  for (int i = 0; i < 24; ++i) decomposed += "e\xCC\x81";  // e + combining acute
  // The 24 letters take 48 characters, so "target" starts at 49 and the window at 26, which is
  // after 13 letters. That leaves 11 letters and a blank before the match: 22 + 8 for " target " +
  // 40 "x" = 70.
  const std::string text = decomposed + " target " + std::string(80, 'x');
  // Each letter is two characters: the window starts 23 characters before
  // "target", eleven letters back, where the folded offset alone would say 24.
  std::string eleven;
  for (int i = 0; i < 11; ++i) eleven += "e\xCC\x81";
  EXPECT_EQ(excerpt(text, {"target"}), "…" + eleven + " target " + std::string(40, 'x') + "…");

  // Multibyte letters at the cut stay whole.
  std::string umlauts;
  for (int i = 0; i < 40; ++i) umlauts += "ü";
  const std::string cut = excerpt(std::string(60, 'a') + umlauts, {"nothing"});
  // The 20 counts bytes: ten "ü" of two bytes each, which with the 60 "a" make 70 characters.
  EXPECT_EQ(cut, std::string(60, 'a') + std::string(umlauts, 0, 20) + "…");
}

// The three slots have places 7, 0 and 5 in createOrder, so the list must read "a", "b", "c"
// although "c" came first.
TEST(PaletteSearch, EntriesTakeTheirFixedPlaceWhoeverRegistersFirst) {
  Registry registry;
  registry.create({.slot = "newChecklist", .label = "c", .action = {}, .enabled = nullptr});
  registry.create({.slot = "addTask", .label = "a", .action = {}, .enabled = nullptr});
  registry.create({.slot = "newDeadline", .label = "b", .action = {}, .enabled = nullptr});
  std::vector<std::string_view> order;
  for (const auto& entry : registry.creates()) order.push_back(entry.label);
  EXPECT_EQ(order, (std::vector<std::string_view>{"a", "b", "c"}));
  // A slot the order does not know, or one taken twice, is a wiring fault.
  EXPECT_THROW(registry.create({.slot = "newSpaceship", .label = "x", .action = {}, .enabled = nullptr}),
               std::logic_error);
  // "addTask" has a place, so here it is insertInOrder that throws, because the place is taken.
  // The quickCreate call below fails in placeOf instead, as the quick-create order has no
  // "addTask".
  EXPECT_THROW(registry.create({.slot = "addTask", .label = "again", .action = {}, .enabled = nullptr}),
               std::logic_error);
  EXPECT_THROW(registry.quickCreate({.slot = "addTask", .label = "x", .action = {}}), std::logic_error);
}

// An encoded slash keeps "../settings" from climbing to another route, and encoded "?" and "#"
// keep an id from starting a query or fragment. Letters outside ASCII are encoded byte by byte
// from UTF-8, so "é" becomes two escapes.
TEST(PaletteSearch, RoutesCarryIdsAsOneEncodedSegment) {
  EXPECT_EQ(routeTo("/notes/", "a1-b2"), "/notes/a1-b2");
  EXPECT_EQ(routeTo("/notes/", "../settings"), "/notes/..%2Fsettings");
  EXPECT_EQ(routeTo("/goals/", "a b?c#d"), "/goals/a%20b%3Fc%23d");
  EXPECT_EQ(routeTo("/media/", "é"), "/media/%C3%A9");
}

}  // namespace
}  // namespace quorbit::palette
