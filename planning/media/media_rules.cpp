/*
 * Works out what the library shows and how a change alters it: the dates that follow a status,
 * yearly counts and pace, search and sorting, tags and highlight edits. It works on the values
 * passed in, with today's date and the current time as arguments. Searching takes two steps:
 * prepareLibrary builds a lower-case text and a title key for each item, and filterLibrary then
 * works on those entries. Entries and results point at the caller's items, so they must not
 * outlive them.
 */
#include "planning/media/media_rules.hpp"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "core/dates/calendar_date.hpp"
#include "core/errors.hpp"
#include "core/stores/collation.hpp"
#include "core/stores/record_conventions.hpp"
#include "core/text/tags.hpp"
#include "core/text/unicode.hpp"

namespace quorbit::media {
namespace {

// Matches dates written yyyy-mm-dd: "2024-" fits "2024-05-10". The dash makes the whole year
// match, not just its first digits.
std::string yearPrefix(int year) { return std::to_string(year) + "-"; }

// 2024 and 2000 are leap years, 1900 and 2023 are not.
bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The query's terms: lower case, split on white space.
std::vector<std::string> termsOf(std::string_view query) {
  // "  Dune  Part" gives "dune" and "part"; a query of blanks gives no terms at all.
  std::vector<std::string> terms;
  const std::string lowered = texts::lowerCase(query);
  std::string current;
  for (std::size_t i = 0; i < lowered.size();) {
    char32_t cp = 0;
    // Steps by whole characters, so one that takes several bytes is tested and copied in one
    // piece.
    const std::size_t length = texts::nextChar(lowered, i, cp);
    if (texts::isWhiteSpace(cp)) {
      if (!current.empty()) terms.push_back(std::move(current));
      // A moved-from string has no guaranteed content, so it is cleared before the next term.
      current.clear();
    } else {
      current.append(lowered, i, length);
    }
    i += length;
  }
  if (!current.empty()) terms.push_back(std::move(current));
  return terms;
}

bool hasTag(const MediaItem& item, std::string_view tag) {
  return std::any_of(item.tags.begin(), item.tags.end(), [&](const std::string& t) { return texts::sameTag(t, tag); });
}

}  // namespace

StatusDates datesForStatus(std::string_view from, std::string_view to, StatusDates dates, std::string_view today) {
  if (to == "inProgress") {
    // A start date already set is kept, while the finish date goes, because the item is open
    // again.
    if (!dates.startedOn) dates.startedOn = std::string(today);
    dates.finishedOn.reset();
  } else if (to == "done" || to == "abandoned") {
    if (!dates.finishedOn) dates.finishedOn = std::string(today);
    // Keeps the start from falling after the finish: a start of 2024-06-10 with a finish of
    // 2024-06-01 moves back to 2024-06-01.
    if (dates.startedOn && *dates.startedOn > *dates.finishedOn) dates.startedOn = dates.finishedOn;
  } else if (to == "want" && from != "want") {
    // Only a real move to want clears the dates; choosing want again leaves them as they are.
    dates = {};
  }
  return dates;
}

std::string durationText(const MediaItem& item) {
  if (item.status != "done" || !item.startedOn || !item.finishedOn) return "";
  const auto days = daysBetween(*item.startedOn, *item.finishedOn);
  // No text when the days can't be worked out or the finish lies before the start.
  if (!days || *days < 0) return "";
  // Both end days count: the 1st to the 3rd is 3 days, and starting and finishing on one day is
  // "in 1 day".
  const std::int64_t d = *days + 1;
  return d == 1 ? "in 1 day" : "in " + std::to_string(d) + " days";
}

// The status is tested as well as the date, because an abandoned book has a finish date too and
// must not count.
bool finishedBookIn(const MediaItem& item, int year) {
  return item.kind == "book" && item.status == "done" && item.finishedOn &&
         item.finishedOn->starts_with(yearPrefix(year));
}

int booksFinished(const Items& items, int year) {
  return static_cast<int>(
      std::count_if(items.begin(), items.end(), [&](const MediaItem* item) { return finishedBookIn(*item, year); }));
}

ReadingProgress readingProgress(int year, int target, int done, std::string_view today) {
  ReadingProgress out;
  out.done = done;
  out.target = target;
  // Rounded and capped at 100: 5 of 12 gives 42. Use `remaining` to tell whether the target is
  // met, since 199 of 200 also rounds to 100. A target of 0 counts as full and avoids dividing by
  // zero.
  out.percent = target > 0 ? std::min(100, static_cast<int>(std::lround(100.0 * done / target))) : 100;
  out.remaining = std::max(0, target - done);
  const auto day = daysBetween(std::to_string(year) + "-01-01", today);
  const int daysInYear = isLeapYear(year) ? 366 : 365;
  // Outside the given year there is no pace to speak of, so `expected` and `pace` keep their
  // defaults. 1 January is day 0.
  if (!day || *day < 0 || *day >= daysInYear) return out;
  // Counts today as a full day and rounds down. For a target of 12 on 1 July 2023, day 181, it is
  // 12 * 182 / 365, which gives 5.
  out.expected = static_cast<int>((static_cast<std::int64_t>(target) * (*day + 1)) / daysInYear);
  // One book either way still counts as on track. With 5 expected, 4 to 6 is on track, 7 or more
  // is ahead and 3 or fewer is behind; a target already met is ahead whatever the day.
  if (done >= target || done > out.expected + 1)
    out.pace = Pace::Ahead;
  else if (done >= out.expected - 1)
    out.pace = Pace::OnTrack;
  else
    out.pace = Pace::Behind;
  return out;
}

std::string_view paceLabel(Pace pace) {
  switch (pace) {
    case Pace::Ahead: return "Ahead of pace";
    case Pace::OnTrack: return "On track";
    case Pace::Behind: return "Behind pace";
  }
  return "";
}

std::vector<SearchEntry> prepareLibrary(const Items& items) {
  std::vector<SearchEntry> out;
  out.reserve(items.size());
  for (const MediaItem* item : items) {
    // The spaces between the parts keep the end of one field from joining the start of the next
    // into a false match. A highlight's location is not searched.
    std::string text = item->title + " " + item->creator + " " + item->notes;
    for (const std::string& tag : item->tags) text += " " + tag;
    for (const Highlight& h : item->highlights) text += " " + h.text;
    // The title key is made once here, so sorting doesn't have to build it for each comparison.
    out.push_back({item, texts::lowerCase(text), stores::collationKey(item->title)});
  }
  return out;
}

Items filterLibrary(const std::vector<SearchEntry>& entries, const LibraryFilter& filter) {
  const std::vector<std::string> terms = termsOf(filter.query);
  std::vector<const SearchEntry*> kept;
  for (const SearchEntry& entry : entries) {
    const MediaItem& item = *entry.item;
    if (filter.kind != "all" && item.kind != filter.kind) continue;
    if (filter.status != "all" && item.status != filter.status) continue;
    if (!filter.tag.empty() && !hasTag(item, filter.tag)) continue;
    // Every term has to occur somewhere in the text, in any order and also inside a word: "dun"
    // finds "Dune". Without terms every entry passes.
    if (!std::all_of(terms.begin(), terms.end(),
                     [&](const std::string& term) { return entry.text.find(term) != std::string::npos; }))
      continue;
    kept.push_back(&entry);
  }
  const auto byTitle = [](const SearchEntry* a, const SearchEntry* b) { return a->titleKey < b->titleKey; };
  if (filter.sort == "title") {
    std::stable_sort(kept.begin(), kept.end(), byTitle);
  } else if (filter.sort == "rating") {
    std::stable_sort(kept.begin(), kept.end(), [&](const SearchEntry* a, const SearchEntry* b) {
      // An unrated item counts as 0 and so sorts below one star; equal ratings go by title.
      const auto ra = a->item->rating.value_or(0), rb = b->item->rating.value_or(0);
      return ra != rb ? ra > rb : byTitle(a, b);
    });
  } else if (filter.sort == "finished") {
    std::stable_sort(kept.begin(), kept.end(), [&](const SearchEntry* a, const SearchEntry* b) {
      const auto& fa = a->item->finishedOn;
      const auto& fb = b->item->finishedOn;
      // Items without a finish date go last. Past this line both have a date or neither has, which
      // the next line needs to read *fb.
      if (fa.has_value() != fb.has_value()) return fa.has_value();
      if (fa && *fa != *fb) return *fa > *fb;
      return byTitle(a, b);
    });
  }
  // `recent` is the collection's own order (updatedAt, newest first).
  Items out;
  out.reserve(kept.size());
  for (const SearchEntry* entry : kept) out.push_back(entry->item);
  return out;
}

// Any other word, such as "all", gives the total.
int StatusCounts::of(std::string_view status) const {
  if (status == "want") return want;
  if (status == "inProgress") return inProgress;
  if (status == "done") return done;
  if (status == "abandoned") return abandoned;
  return total;
}

StatusCounts statusCounts(const Items& items, std::string_view kind) {
  StatusCounts out;
  for (const MediaItem* item : items) {
    // The kind filter comes before the total is raised, so the total covers just the chosen kind.
    if (kind != "all" && item->kind != kind) continue;
    ++out.total;
    if (item->status == "want")
      ++out.want;
    else if (item->status == "inProgress")
      ++out.inProgress;
    else if (item->status == "done")
      ++out.done;
    else
      ++out.abandoned;
  }
  return out;
}

std::string finishedThisYear(const Items& items, int year) {
  const std::string prefix = yearPrefix(year);
  std::string parts;
  // Kinds come in the order of kKinds and those with nothing finished are left out, as in
  // "Finished this year: 2 books, 1 film". With none at all the result is empty, without the
  // heading.
  for (const Kind& kind : kKinds) {
    const auto n = std::count_if(items.begin(), items.end(), [&](const MediaItem* item) {
      return item->kind == kind.key && item->status == "done" && item->finishedOn &&
             item->finishedOn->starts_with(prefix);
    });
    if (n == 0) continue;
    if (!parts.empty()) parts += ", ";
    parts += std::to_string(n) + " " + texts::lowerCase(n == 1 ? kind.label : kind.plural);
  }
  return parts.empty() ? "" : "Finished this year: " + parts;
}

std::vector<std::string> libraryTags(const Items& items) {
  std::vector<std::string> all;
  for (const MediaItem* item : items) all.insert(all.end(), item->tags.begin(), item->tags.end());
  // Tags of all items are pooled first, so one used on several items is reduced to a single entry
  // before sorting.
  std::vector<std::string> tags = texts::normalizeTags(all);
  std::stable_sort(tags.begin(), tags.end(),
                   [](const std::string& a, const std::string& b) { return stores::collate(a, b) < 0; });
  return tags;
}

// Works on its own copy of the list, so when a check or a missing highlight throws, the caller's
// list is unchanged.
std::vector<Highlight> savedHighlight(std::vector<Highlight> list, const std::string& highlightId,
                                      const std::string& text, const std::string& location, const std::string& now) {
  const nlohmann::json changes = {{"text", text}, {"location", location}};
  if (highlightId.empty()) {
    Highlight fresh;
    // The id and creation time are set before the merge, since the changes hold only text and
    // location.
    fresh.id = stores::newId();
    fresh.createdAt = now;
    list.push_back(highlightSchema().merge(std::move(fresh), changes));
    return list;
  }
  const auto found = std::find_if(list.begin(), list.end(), [&](const Highlight& h) { return h.id == highlightId; });
  if (found == list.end()) throw UserError("That highlight no longer exists.");
  *found = highlightSchema().merge(*found, changes);
  return list;
}

std::optional<Highlight> takeHighlight(std::vector<Highlight>& list, const std::string& highlightId) {
  const auto found = std::find_if(list.begin(), list.end(), [&](const Highlight& h) { return h.id == highlightId; });
  // A missing highlight is not an error here, unlike in savedHighlight; the caller gets nothing
  // back.
  if (found == list.end()) return std::nullopt;
  // Moved out before the erase, which would destroy it.
  Highlight taken = std::move(*found);
  list.erase(found);
  return taken;
}

bool restoredHighlight(std::vector<Highlight>& list, Highlight highlight) {
  // A highlight already in the list is not added twice, so repeating a restore changes nothing and
  // answers false.
  if (std::any_of(list.begin(), list.end(), [&](const Highlight& h) { return h.id == highlight.id; })) return false;
  list.push_back(std::move(highlight));
  // Sorting by creation time puts the highlight back in its old place instead of at the end; equal
  // times keep their order.
  std::stable_sort(list.begin(), list.end(),
                   [](const Highlight& a, const Highlight& b) { return a.createdAt < b.createdAt; });
  return true;
}

}  // namespace quorbit::media
