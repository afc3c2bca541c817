/*
 * Checks the library's rules on items built in memory, with no store and no database, so dates and
 * times are plain literals. Small helpers build the items, turn them into the pointer lists the
 * rules take, and reduce results to titles for comparison. Many tests run a table of cases through
 * one rule. The filter tests share a fixture whose search entries point into its own item vector,
 * so that vector must not be resized once the entries are made.
 */
#include "planning/media/media_rules.hpp"

#include <gtest/gtest.h>

#include "core/errors.hpp"
#include "core/text/unicode.hpp"

namespace quorbit::media {
namespace {

using Dates = StatusDates;
using std::nullopt;

MediaItem item(std::string title, std::string kind = "book", std::string status = "want") {
  MediaItem out;
  // The id is copied before the title is moved on the next line; the other way round it would be
  // read from a moved-from string.
  out.id = title;
  out.title = std::move(title);
  out.kind = std::move(kind);
  out.status = std::move(status);
  return out;
}

// The result holds addresses inside `items`, so the vector must outlive it and must not grow while
// it is in use. The loop takes each item by reference, because a copy would give the address of
// the loop variable.
Items pointers(const std::vector<MediaItem>& items) {
  Items out;
  for (const MediaItem& i : items) out.push_back(&i);
  return out;
}

std::vector<std::string> titles(const Items& items) {
  std::vector<std::string> out;
  for (const MediaItem* i : items) out.push_back(i->title);
  return out;
}

// Each case gives the status before and after, the stored dates and today, and expects both dates
// back. A date already present is kept where it still makes sense: going back to reading keeps the
// start but drops the finish.
TEST(MediaStatusDates, FollowTheStatusChange) {
  struct Case {
    const char* name;
    std::string from, to;
    Dates before;
    std::string today;
    Dates after;
  };
  // In the cases with both dates the start ends up no later than the finish. With a start of
  // 2026-04-01 and a kept finish of 2026-03-01, the start moves back to 2026-03-01 and today plays
  // no part. Abandoning on 2026-03-10 sets that day as the finish, and the start of 2026-03-12 is
  // pulled back to it.
  const Case cases[] = {
      {"reading sets the start", "want", "inProgress", {}, "2026-03-03", {"2026-03-03", nullopt}},
      {"reading keeps a start",
       "abandoned",
       "inProgress",
       {"2026-02-01", "2026-02-20"},
       "2026-03-03",
       {"2026-02-01", nullopt}},
      {"done sets the finish",
       "inProgress",
       "done",
       {"2026-03-03", nullopt},
       "2026-03-10",
       {"2026-03-03", "2026-03-10"}},
      {"done keeps a finish", "want", "done", {nullopt, "2026-01-05"}, "2026-03-10", {nullopt, "2026-01-05"}},
      {"a later start moves back",
       "inProgress",
       "done",
       {"2026-04-01", "2026-03-01"},
       "2026-03-10",
       {"2026-03-01", "2026-03-01"}},
      {"abandoned stops today",
       "inProgress",
       "abandoned",
       {"2026-03-12", nullopt},
       "2026-03-10",
       {"2026-03-10", "2026-03-10"}},
      {"done to want clears both", "done", "want", {"2026-03-03", "2026-03-10"}, "2026-03-11", {}},
      {"want to want changes nothing", "want", "want", {"2026-03-03", nullopt}, "2026-03-11", {"2026-03-03", nullopt}},
  };
  for (const Case& c : cases) EXPECT_EQ(datesForStatus(c.from, c.to, c.before, c.today), c.after) << c.name;
}

// From 3 to 10 March is seven days apart but eight days counted, and a start and finish on the
// same day give one. The last check keeps both dates and changes the status alone, so the empty
// text comes from the status.
TEST(MediaStatusDates, DurationCountsBothEnds) {
  MediaItem book = item("Dune", "book", "done");
  book.startedOn = "2026-03-03";
  book.finishedOn = "2026-03-10";
  EXPECT_EQ(durationText(book), "in 8 days");
  book.startedOn = "2026-03-10";
  EXPECT_EQ(durationText(book), "in 1 day");
  book.status = "abandoned";
  EXPECT_EQ(durationText(book), "");
}

TEST(MediaReadingGoal, ProgressAndPace) {
  struct Case {
    const char* name;
    int year, target, done;
    std::string today;
    int percent, remaining;
    std::optional<Pace> pace;
    int expected;
  };
  // Expected books are the target times the day of the year over the days in that year, cut down
  // to a whole number. 2026-07-01 is day 182, so 24 * 182 / 365 = 11.97 gives 11. One book either
  // side of that is still on track: 10 and 12 are, 13 is ahead and 9 is behind. In 2028 the same
  // date is day 183 of 366, which gives exactly 183. Percent is rounded (9 of 24 is 37.5, shown as
  // 38) and stops at 100, and remaining does not fall below 0.
  const Case cases[] = {
      {"on track", 2026, 24, 12, "2026-07-01", 50, 12, Pace::OnTrack, 11},
      {"ahead", 2026, 24, 13, "2026-07-01", 54, 11, Pace::Ahead, 11},
      {"one under is on track", 2026, 24, 10, "2026-07-01", 42, 14, Pace::OnTrack, 11},
      {"behind", 2026, 24, 9, "2026-07-01", 38, 15, Pace::Behind, 11},
      {"target reached", 2026, 12, 12, "2026-01-02", 100, 0, Pace::Ahead, 0},
      {"percent capped", 2026, 10, 15, "2026-12-31", 100, 0, Pace::Ahead, 10},
      {"another year has no pace", 2025, 24, 3, "2026-07-01", 13, 21, nullopt, 0},
      {"a 366-day year", 2028, 366, 182, "2028-07-01", 50, 184, Pace::OnTrack, 183},
      {"the first day", 2026, 24, 0, "2026-01-01", 0, 24, Pace::OnTrack, 0},
  };
  for (const Case& c : cases) {
    const ReadingProgress p = readingProgress(c.year, c.target, c.done, c.today);
    EXPECT_EQ(p.percent, c.percent) << c.name;
    EXPECT_EQ(p.remaining, c.remaining) << c.name;
    EXPECT_EQ(p.pace, c.pace) << c.name;
    // `expected` has a meaning only together with a pace, so the 0 in the row for another year is
    // not compared.
    if (c.pace) {
      EXPECT_EQ(p.expected, c.expected) << c.name;
    }
  }
}

// C, D and E each miss the count for a single reason: C is a film, D was abandoned, and E has a
// finish date but is still wanted. A and B differ only in the year, so each year counts one book.
TEST(MediaReadingGoal, BooksCountOnlyFinishedBooksOfTheYear) {
  std::vector<MediaItem> items = {item("A"), item("B"), item("C", "film"), item("D"), item("E")};
  items[0].status = "done", items[0].finishedOn = "2026-02-01";
  items[1].status = "done", items[1].finishedOn = "2025-12-31";
  items[2].status = "done", items[2].finishedOn = "2026-02-01";
  items[3].status = "abandoned", items[3].finishedOn = "2026-02-01";
  items[4].finishedOn = "2026-02-01";  // want: no longer counts
  EXPECT_EQ(booksFinished(pointers(items), 2026), 1);
  EXPECT_EQ(booksFinished(pointers(items), 2025), 1);
}

class MediaLibraryFilter : public ::testing::Test {
 protected:
  // Items 0 and 3 share a rating and a finish date, which forces the sorts to fall back on the
  // title. The lower case "arrival" and the two spellings of the sci-fi tag are there for the
  // checks that ignore case.
  MediaLibraryFilter() {
    items = {item("Dune: Part Two", "film", "done"), item("Dune", "book", "inProgress"), item("Shōgun", "series"),
             item("arrival", "film", "done"), item("Blade Runner", "film", "want")};
    items[0].creator = "Denis Villeneuve";
    items[0].rating = 4;
    items[0].finishedOn = "2026-03-01";
    items[1].creator = "Frank Herbert";
    items[1].tags = {"Sci-Fi"};
    items[2].notes = "Feudal Japan";
    items[2].tags = {"history"};
    items[3].creator = "Denis Villeneuve";
    items[3].rating = 4;
    items[3].finishedOn = "2026-03-01";
    items[3].highlights = {{"h1", "Language is the first weapon", "", "2026-01-01T00:00:00.000Z"}};
    items[4].tags = {"sci-fi"};
    // This comes last because the entries hold prepared text: a title, tag or note changed
    // afterwards would not be found by a search.
    entries = prepareLibrary(pointers(items));
  }
  std::vector<std::string> shown(LibraryFilter filter) { return titles(filterLibrary(entries, filter)); }
  std::vector<MediaItem> items;
  std::vector<SearchEntry> entries;
};

// The terms of a query may match in different fields. "dune villeneuve" takes one word from the
// title and one from the creator, so the book by Herbert drops out. "japan" is found in notes,
// "weapon" in a highlight and "sci-fi" in tags. Case and outer spaces do not matter, but "shogun"
// without its accent finds nothing.
TEST_F(MediaLibraryFilter, SearchNeedsEveryTermWithoutFoldingAccents) {
  struct Case {
    const char* query;
    std::vector<std::string> titles;
  };
  const Case cases[] = {
      {"dune villeneuve", {"Dune: Part Two"}},
      {"  DUNE  ", {"Dune: Part Two", "Dune"}},
      {"shogun", {}},
      {"shōgun", {"Shōgun"}},
      {"japan", {"Shōgun"}},
      {"weapon", {"arrival"}},
      {"sci-fi", {"Dune", "Blade Runner"}},
  };
  for (const Case& c : cases) EXPECT_EQ(shown({.query = c.query}), c.titles) << c.query;
}

// The conditions add up: the one item tagged "history" is a series, so asking for books with that
// tag gives an empty list.
TEST_F(MediaLibraryFilter, KindStatusAndTagIgnoringCase) {
  EXPECT_EQ(shown({.kind = "film"}), (std::vector<std::string>{"Dune: Part Two", "arrival", "Blade Runner"}));
  EXPECT_EQ(shown({.kind = "film", .status = "done"}), (std::vector<std::string>{"Dune: Part Two", "arrival"}));
  EXPECT_EQ(shown({.tag = "SCI-FI"}), (std::vector<std::string>{"Dune", "Blade Runner"}));
  EXPECT_EQ(shown({.kind = "book", .tag = "history"}), std::vector<std::string>{});
}

// These items carry no edit time, so "recent" must hand them back in the order they were given. In
// the title sort "arrival" comes first, where a plain byte comparison would put its lower case
// letter after the capitals.
TEST_F(MediaLibraryFilter, SortsWithTheirTies) {
  struct Case {
    const char* sort;
    std::vector<std::string> titles;
  };
  const Case cases[] = {
      {"recent", {"Dune: Part Two", "Dune", "Shōgun", "arrival", "Blade Runner"}},
      {"title", {"arrival", "Blade Runner", "Dune", "Dune: Part Two", "Shōgun"}},
      // Rated first (ties by title), the unrated after them by title.
      {"rating", {"arrival", "Dune: Part Two", "Blade Runner", "Dune", "Shōgun"}},
      // Newest finish first (ties by title), no date last by title.
      {"finished", {"arrival", "Dune: Part Two", "Blade Runner", "Dune", "Shōgun"}},
  };
  for (const Case& c : cases) EXPECT_EQ(shown({.sort = c.sort}), c.titles) << c.sort;
}

// Shōgun and Blade Runner are wanted, Dune is in progress and two films are done, which makes 2,
// 1, 2, 0 and a total of 5. Asking `of` for "all" answers the total. The tag met first gives the
// spelling "Sci-Fi", yet "history" is listed before it because the list is sorted.
TEST_F(MediaLibraryFilter, CountsTagsAndStart) {
  const StatusCounts all = statusCounts(pointers(items), "all");
  EXPECT_EQ((std::vector<int>{all.want, all.inProgress, all.done, all.abandoned, all.total}),
            (std::vector<int>{2, 1, 2, 0, 5}));
  const StatusCounts films = statusCounts(pointers(items), "film");
  EXPECT_EQ((std::vector<int>{films.of("want"), films.of("done"), films.of("all")}), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(libraryTags(pointers(items)), (std::vector<std::string>{"history", "Sci-Fi"}));
  EXPECT_TRUE(LibraryFilter{.sort = "title"}.atStart());
  EXPECT_FALSE(LibraryFilter{.tag = "x"}.atStart());
}

// "series" reads the same for one and for several, unlike "books", and a kind with nothing
// finished is left out of the line.
TEST(MediaSubtitle, NamesEachKindFinishedThisYear) {
  struct Case {
    std::vector<std::pair<std::string, std::string>> done;  // kind, finishedOn
    std::string text;
  };
  const Case cases[] = {
      {{{"book", "2026-01-02"}, {"book", "2026-02-02"}, {"film", "2026-03-01"}, {"book", "2026-04-01"}},
       "Finished this year: 3 books, 1 film"},
      {{{"series", "2026-05-01"}}, "Finished this year: 1 series"},
      {{{"series", "2026-05-01"}, {"series", "2026-06-01"}, {"podcast", "2026-06-01"}},
       "Finished this year: 2 series, 1 podcast"},
      {{{"book", "2025-12-31"}}, ""},
  };
  for (const Case& c : cases) {
    std::vector<MediaItem> items;
    for (const auto& [kind, day] : c.done) {
      items.push_back(item("x", kind, "done"));
      items.back().finishedOn = day;
    }
    // The pointers are taken after the loop has added its last item, since an earlier `push_back`
    // could have moved the items.
    EXPECT_EQ(finishedThisYear(pointers(items), 2026), c.text);
  }
}

// One leading hash is dropped, so "##double" keeps its second one, and the spaces around the
// remaining word go too. Tags left blank disappear. The cut comes before the comparison: two tags
// that differ only in character 31 become the same tag.
TEST(MediaTags, TrimHashCutAndRepeats) {
  const std::string accented = "Éèéèéèéèéèéèéèéèéèéèéèéèéèéèéè";  // 30 characters, then one more
  // Confirms that the text is exactly at the limit. Accented letters take more than one byte in
  // UTF-8, so a cut that counted bytes would fail the cases below.
  EXPECT_EQ(texts::charCount(accented), 30u);
  struct Case {
    std::vector<std::string> in, out;
  };
  const Case cases[] = {
      {{"#Sci-Fi", "sci-fi"}, {"Sci-Fi"}}, {{" # spaced ", "", "#", "Spaced"}, {"spaced"}}, {{"##double"}, {"#double"}},
      {{accented + "x"}, {accented}},      {{accented + "x", accented + "y"}, {accented}},
  };
  for (const Case& c : cases) EXPECT_EQ(mediaTags(c.in), c.out);
}

TEST(MediaHighlights, SaveRemoveRestore) {
  std::vector<Highlight> list;
  list = savedHighlight(list, "", "  First  ", " p. 4 ", "2026-01-01T00:00:00.000Z");
  list = savedHighlight(list, "", "Second", "", "2026-01-02T00:00:00.000Z");
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].text, "First");
  EXPECT_EQ(list[0].location, "p. 4");
  // A copy, because `list` is replaced by the edit below and the old values are needed for
  // comparison.
  const Highlight first = list[0];

  // The edit passes a later time than the creation, so an unchanged `createdAt` shows that the
  // time is used for new highlights only.
  list = savedHighlight(list, first.id, "First, edited", "p. 5", "2026-02-01T00:00:00.000Z");
  EXPECT_EQ(list[0].id, first.id);
  EXPECT_EQ(list[0].createdAt, first.createdAt);
  EXPECT_EQ(list[0].text, "First, edited");
  try {
    savedHighlight(list, "", "   ", "", "2026-02-01T00:00:00.000Z");
    ADD_FAILURE() << "blank text was taken";
  } catch (const UserError& refusal) {
    EXPECT_STREQ(refusal.what(), "A highlight needs some text.");
  }
  EXPECT_THROW(savedHighlight(list, "gone", "x", "", "2026-02-01T00:00:00.000Z"), UserError);

  // Unlike `savedHighlight`, this changes the list in place. Only the highlight of 2 January
  // remains, so the one of 1 January must return in front of it, and a second restore must add
  // nothing.
  const auto taken = takeHighlight(list, first.id);
  ASSERT_TRUE(taken);
  EXPECT_EQ(list.size(), 1u);
  EXPECT_FALSE(takeHighlight(list, first.id));
  EXPECT_TRUE(restoredHighlight(list, *taken));
  EXPECT_EQ(list[0].id, first.id);  // back in createdAt order
  EXPECT_FALSE(restoredHighlight(list, *taken));
  EXPECT_EQ(list.size(), 2u);
}

}  // namespace
}  // namespace quorbit::media
