#pragma once
// The library's computations: dates on a status change, the reading goal's
// progress and pace, the library filter and sort, the status counts, the
// "Finished this year" line, and highlights saved, removed and put back.
// Pure: today, now and the items come in as arguments.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "planning/media/media_item.hpp"

namespace quorbit::media {

using Items = std::vector<const MediaItem*>;

struct StatusDates {
  std::optional<std::string> startedOn, finishedOn;
  friend bool operator==(const StatusDates&, const StatusDates&) = default;
};
// The dates after a change from status `from` to `to` on `today`.
StatusDates datesForStatus(std::string_view from, std::string_view to, StatusDates dates, std::string_view today);

// "in 1 day" / "in {d} days" for a finished item with both dates (d counts both ends), else "".
std::string durationText(const MediaItem& item);

// Kind book, status done, finished in that year.
bool finishedBookIn(const MediaItem& item, int year);
int booksFinished(const Items& items, int year);

enum class Pace { Ahead, OnTrack, Behind };
struct ReadingProgress {
  int done = 0, target = 0, percent = 0, remaining = 0;
  std::optional<Pace> pace;  // only while today lies in the goal's year
  int expected = 0;          // books expected by today, with a pace
};
ReadingProgress readingProgress(int year, int target, int done, std::string_view today);
std::string_view paceLabel(Pace pace);

// The library's filter state: kind and status ("all" or one), a tag, the
// query and the sort (recent | title | rating | finished).
struct LibraryFilter {
  std::string kind = "all", status = "all", tag = {}, query = {}, sort = "recent";
  // Kind, status, tag and query as the library starts (the sort does not count).
  bool atStart() const { return kind == "all" && status == "all" && tag.empty() && query.empty(); }
};
// What the filter reads of an item, made once per change of the library.
struct SearchEntry {
  const MediaItem* item;
  std::string text;      // title, creator, notes, tags and highlights, lower case
  std::string titleKey;  // collation key of the title
};
std::vector<SearchEntry> prepareLibrary(const Items& items);
// The entries (in collection order) that pass the filter, sorted by it.
Items filterLibrary(const std::vector<SearchEntry>& entries, const LibraryFilter& filter);

struct StatusCounts {
  int want = 0, inProgress = 0, done = 0, abandoned = 0, total = 0;
  int of(std::string_view status) const;
};
// Over the items of `kind` ("all": every kind).
StatusCounts statusCounts(const Items& items, std::string_view kind);

// "Finished this year: 3 books, 1 film", or "" when nothing was finished in `year`.
std::string finishedThisYear(const Items& items, int year);

// Every tag once, ignoring case (first spelling), in locale order.
std::vector<std::string> libraryTags(const Items& items);

// A new highlight (no id) appended with `now`, or the one with that id given
// new text and location; "A highlight needs some text." for blank text, and
// "That highlight no longer exists." for an unknown id.
std::vector<Highlight> savedHighlight(std::vector<Highlight> list, const std::string& highlightId,
                                      const std::string& text, const std::string& location, const std::string& now);
// The list without it, and what was removed (nothing when absent).
std::optional<Highlight> takeHighlight(std::vector<Highlight>& list, const std::string& highlightId);
// Adds it when no highlight has its id, ordered by createdAt; false when it was there.
bool restoredHighlight(std::vector<Highlight>& list, Highlight highlight);

}  // namespace quorbit::media
