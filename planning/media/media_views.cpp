/*
 * Turns media items and reading goals into JSON with finished English labels, so the screen gets
 * sentences rather than raw fields. The page functions read the stores through a MediaContext,
 * whose `today` settles the current year, and build their answers from the small helpers at the
 * top. goalCard serves both the library page and the dashboard. statusNotice stands apart: it
 * takes the store directly and gets its year from the item's finish date. Item lists hold pointers
 * to items, so the items must not change or go away while an answer is being built.
 */
#include "planning/media/media_views.hpp"

#include "core/text/counted.hpp"
#include "core/text/unicode.hpp"
#include "planning/media/media_reading.hpp"

namespace quorbit::media {
namespace {

using nlohmann::json;

// Limits the tags on a library card; the item page lists them all.
constexpr std::size_t kCardTags = 3;
// Limits the dashboard's rows; items in progress beyond it are only counted, in "more".
constexpr std::size_t kDashboardRows = 4;

// Shared by the library cards, the item page and the dashboard rows; its keys are those of
// kindShape.
json kindJson(const MediaItem& item) {
  const Kind& kind = kindOf(item.kind);
  return {{"key", kind.key}, {"label", kind.label}, {"color", kind.color}};
}

// Shows a date only when it suits the status: a done item that has just a start date gives an
// empty text, and so does any status not tested here. Each optional date is checked before it is
// read.
std::string dateLine(const MediaContext& c, const MediaItem& item) {
  const Formatter& f = c.formatter;
  if (item.status == "inProgress" && item.startedOn) return "Since " + f.formatDate(*item.startedOn);
  if (item.status == "done" && item.finishedOn) return "Finished " + f.formatDate(*item.finishedOn);
  if (item.status == "abandoned" && item.finishedOn) return "Stopped " + f.formatDate(*item.finishedOn);
  return "";
}

// The "name" joins the card's facts into one line, "{title} by {creator}, {kind}, {status}, rated
// 4 of 5", and leaves out the creator or the rating when there is none. The status label is worked
// out once, so the name and the status field cannot disagree.
json cardJson(const MediaContext& c, const MediaItem& item) {
  const std::string status = statusLabel(item.status, item.kind);
  std::string name = item.title;
  if (!item.creator.empty()) name += " by " + item.creator;
  name += ", " + std::string(kindOf(item.kind).label) + ", " + status;
  if (item.rating) name += ", rated " + std::to_string(*item.rating) + " of 5";
  json tags = json::array();
  // The first tags in stored order win: an item with five tags shows its first three.
  for (std::size_t i = 0; i < item.tags.size() && i < kCardTags; ++i) tags.push_back("#" + item.tags[i]);
  return {{"id", item.id},
          {"to", "/media/" + item.id},
          {"name", name},
          {"kind", kindJson(item)},
          {"title", item.title},
          {"creator", item.creator},
          {"status", {{"value", item.status}, {"label", status}}},
          {"stars",
           item.rating ? json{{"value", *item.rating}, {"label", "Rated " + std::to_string(*item.rating) + " out of 5"}}
                       : json(nullptr)},
          {"dateLine", dateLine(c, item)},
          {"highlights", item.highlights.empty() ? "" : texts::counted(item.highlights.size(), "highlight")},
          {"tags", std::move(tags)}};
}

// The chip counts come from the whole list narrowed by kind alone. Status, tag and search text do
// not enter into them, so a chip can show a higher number than the cards on screen.
json filterChoices(const LibraryFilter& filter, const Items& items, const std::vector<std::string>& tags) {
  json kinds = json::array({{{"value", "all"}, {"label", "All"}}});
  for (const Kind& kind : kKinds) kinds.push_back({{"value", kind.key}, {"label", kind.plural}});
  const StatusCounts counts = statusCounts(items, filter.kind);
  // "all" is a filter value and not a kind, so statusLabel gets an empty kind here and does not
  // receive a name it would have to look up.
  const std::string labelKind = filter.kind == "all" ? "" : filter.kind;
  json chips = json::array();
  // Each call appends one chip, so the order of the calls below is the order in the answer.
  const auto chip = [&](std::string_view value, std::string label) {
    chips.push_back({{"value", value}, {"label", std::move(label)}, {"count", counts.of(value)}});
  };
  chip("all", "All");
  chip("inProgress", statusLabel("inProgress", labelKind));
  chip("want", statusLabel("want", labelKind));
  // These last two labels are fixed, while those for in progress and want depend on the chosen
  // kind.
  chip("done", "Done");
  chip("abandoned", "Abandoned");
  // Stays null when the library has no tags, which the shape allows; otherwise the list opens with
  // the "All tags" entry.
  json tagChoices = nullptr;
  if (!tags.empty()) {
    json choices = json::array({{{"value", ""}, {"label", "All tags"}}});
    for (const std::string& tag : tags) choices.push_back({{"value", tag}, {"label", "#" + tag}});
    tagChoices = {{"label", "Filter by tag"}, {"choices", std::move(choices)}};
  }
  // "activeTag" is built from the filter and not looked up in `tags`, so the label for removing it
  // is there even if the list no longer holds that tag.
  return {{"kinds", {{"label", "Type"}, {"choices", std::move(kinds)}}},
          {"statuses", {{"label", "Filter by status"}, {"chips", std::move(chips)}}},
          {"search", {{"label", "Search your library"}, {"placeholder", "Search titles, authors, notes, highlights"}}},
          {"tags", std::move(tagChoices)},
          {"activeTag", filter.tag.empty() ? json(nullptr)
                                           : json{{"tag", filter.tag},
                                                  {"label", "#" + filter.tag},
                                                  {"removeLabel", "Remove tag filter " + filter.tag}}},
          {"sorts",
           {{"label", "Sort by"},
            {"choices", json::array({{{"value", "recent"}, {"label", "Recently updated"}},
                                     {{"value", "title"}, {"label", "Title (A-Z)"}},
                                     {{"value", "rating"}, {"label", "Highest rated"}},
                                     {{"value", "finished"}, {"label", "Recently finished"}}})}}}};
}

// The linked goal on the full card: a link, "Achieved", or the button once the target is reached.
json linkedGoal(const MediaContext& c, const ReadingGoal& reading, const ReadingProgress& progress) {
  // There are two ways to end up without a linked goal: none was chosen, or the chosen id is not
  // found in the goals store. Both give null, so the card simply omits that part.
  if (!reading.goalId) return nullptr;
  const goals::Goal* goal = c.goals.findGoal(*reading.goalId);
  if (!goal) return nullptr;
  // "achieved" and "canMark" are never both true, as they need different statuses. An active goal
  // with 12 of 12 books can be marked, with 11 of 12 it cannot, and a goal in any other status is
  // just a link.
  return {{"label", "Linked goal:"},
          {"id", goal->id},
          {"title", goal->title},
          {"to", "/goals/" + goal->id},
          {"achieved", goal->status == "achieved"},
          {"canMark", goal->status == "active" && progress.done >= progress.target},
          {"markLabel", "Mark goal achieved"}};
}

}  // namespace

// Sends the same keys whether or not the year has a reading goal, with null for the parts that do
// not apply. The year comes from the context's `today`, so the card moves on by itself at new
// year.
json goalCard(const MediaContext& c) {
  const int year = c.year();
  const std::string y = std::to_string(year);
  const ReadingGoal* reading = c.store.findReadingGoal(year);
  json card = {{"year", year}, {"editLabel", "Edit reading goal"}};
  if (!reading) {
    card["empty"] = {{"text", "Set a goal for how many books you want to read in " + y + "."}, {"action", "Set goal"}};
    card["progress"] = nullptr;
    card["linked"] = nullptr;
    return card;
  }
  const int target = static_cast<int>(reading->target);
  // Books are counted afresh from the item list each time, so the card follows a changed status or
  // finish date with no stored counter to keep in step.
  const ReadingProgress p = readingProgress(year, target, booksFinished(c.store.itemList(), year), c.today);
  std::string line;
  // The pace is optional, and an empty optional is unequal to any value, so no pace counts as not
  // behind.
  const bool behind = p.pace == Pace::Behind;
  // The reached target is tested first, so it wins over whatever the pace says. Otherwise, with 14
  // books remaining, 12 expected by now and a pace of Behind, the line reads "{pace label} · 14 to
  // go (about 12 by now)". Without a pace it is just "14 to go".
  if (p.done >= p.target)
    line = "Goal reached. Well done!";
  else if (p.pace)
    line = std::string(paceLabel(*p.pace)) + " · " + std::to_string(p.remaining) + " to go" +
           (behind ? " (about " + std::to_string(p.expected) + " by now)" : "");
  else
    line = std::to_string(p.remaining) + " to go";
  const std::string books = std::to_string(p.done) + " of " + std::to_string(p.target) + " books";
  card["empty"] = nullptr;
  card["progress"] = {
      {"heading", books + " in " + y},       {"line", line},    {"behind", behind}, {"percent", p.percent},
      {"barLabel", "Reading goal progress"}, {"barText", books}};
  card["linked"] = linkedGoal(c, *reading, p);
  return card;
}

// Works with two lists. `all` is the unfiltered library, which feeds the subtitle, the empty state
// and the chip counts; `shown` is what the filter keeps. Comparing them tells a new library from a
// filter that matches nothing.
json libraryPage(const MediaContext& c, const LibraryFilter& filter, std::size_t limit) {
  const Items all = c.store.itemList();
  const int year = c.year();
  const std::string subtitle = finishedThisYear(all, year);
  json empty = nullptr;
  if (all.empty()) {
    json buttons = json::array();
    for (const Kind& kind : kKinds)
      buttons.push_back({{"kind", kind.key}, {"label", "Add a " + texts::lowerCase(kind.label)}});
    empty = {{"title", "Your library is empty"},
             {"text",
              "Keep track of what you read, watch and listen to: what's next, what you're on now, and what you "
              "thought."},
             {"action", "Add your first item"},
             {"buttons", std::move(buttons)}};
  }
  // Cards follow the order of this result; nothing after it sorts them again.
  const Items shown = filterLibrary(c.store.searchEntries(), filter);
  json cards = json::array();
  // With 250 matches and a limit of 100 this makes 100 cards, while "total" below still reports
  // 250, which tells the screen there is more to ask for.
  for (std::size_t i = 0; i < shown.size() && i < limit; ++i) cards.push_back(cardJson(c, *shown[i]));
  json noMatch = nullptr;
  // Only for a library that has items, as an empty one has its own message. "clear" is null when
  // the filter is at its start, since there is nothing to clear.
  if (!all.empty() && shown.empty())
    noMatch = {{"title", "Nothing matches"},
               {"text", filter.query.empty() ? "No items with these filters yet."
                                             : "No items match “" + filter.query + "” with these filters."},
               {"clear", filter.atStart() ? json(nullptr) : json("Clear filters")}};
  // The order of the entries matters: a braced list is evaluated from left to right, and
  // "shownCards" has to read the size before "cards" moves the array away. A moved-from json is
  // null and its size is 0.
  return {{"title", "Reading & Media"},
          {"subtitle", subtitle.empty() ? json(nullptr) : json(subtitle)},
          {"add", {{"label", "Add"}, {"name", "Add a book, film, series or podcast"}}},
          {"goal", goalCard(c)},
          {"empty", std::move(empty)},
          {"filters", filterChoices(filter, all, c.store.tags())},
          {"filter",
           {{"kind", filter.kind},
            {"status", filter.status},
            {"tag", filter.tag},
            {"query", filter.query},
            {"sort", filter.sort}}},
          {"canClear", !filter.atStart()},
          {"shownCards", cards.size()},
          {"total", shown.size()},
          {"cards", std::move(cards)},
          {"noMatch", std::move(noMatch)}};
}

json itemPage(const MediaContext& c, const std::string& id) {
  const MediaItem* found = c.store.findItem(id);
  if (!found)
    return {
        {"notFound",
         {{"title", "Not found"}, {"text", "This item may have been deleted."}, {"action", "Back to Reading & Media"}}},
        {"item", nullptr}};
  const MediaItem& item = *found;
  const Kind& kind = kindOf(item.kind);
  json statuses = json::array();
  // Takes the short labels, unlike the cards and dashboard rows, which use statusLabel.
  for (std::string_view s : kStatuses) statuses.push_back({{"value", s}, {"label", shortStatusLabel(s, item.kind)}});
  json stars = json::array();
  // With a rating of 3, stars 1 to 3 are "on", and star 3 alone is "chosen" and gets the hint
  // about clearing. Without a rating all five are off.
  for (int n = 1; n <= 5; ++n) {
    const bool chosen = item.rating && *item.rating == n;
    stars.push_back({{"value", n},
                     {"label", texts::counted(n, "star") + (chosen ? " (tap again to clear)" : "")},
                     {"on", item.rating && *item.rating >= n},
                     {"chosen", chosen}});
  }
  const Formatter& f = c.formatter;
  // Unlike dateLine on the cards, this shows whichever dates exist, both if there are two, without
  // asking whether the status suits them. The status only decides between "Stopped" and
  // "Finished".
  std::vector<std::string> dates;
  if (item.startedOn) dates.push_back("Started " + f.formatDate(*item.startedOn));
  if (item.finishedOn)
    dates.push_back((item.status == "abandoned" ? "Stopped " : "Finished ") + f.formatDate(*item.finishedOn));
  std::string line;
  for (const std::string& part : dates) line += (line.empty() ? "" : " · ") + part;
  // Has to come before the duration is added: the separator in the next step relies on there being
  // text in front of it.
  if (line.empty()) line = "No dates yet";
  if (const std::string d = durationText(item); !d.empty()) line += " · " + d;
  json tags = json::array();
  for (const std::string& tag : item.tags)
    tags.push_back({{"tag", tag}, {"label", "#" + tag}, {"name", "Show everything tagged " + tag}});
  json highlights = json::array();
  for (const Highlight& h : item.highlights)
    highlights.push_back({{"id", h.id}, {"text", h.text}, {"location", h.location}});
  // The last case takes every kind other than book and film, so a newly added kind gets the
  // episode wording until it has a case of its own.
  const std::string locationHint = item.kind == "book"   ? "Page (e.g. p. 42)"
                                   : item.kind == "film" ? "Time (e.g. 1:12:30)"
                                                         : "Episode or time";
  // "value" in the rating is null when unrated, while "text" is empty. The highlights title
  // includes the count even at zero, giving "Highlights 0" above the empty message.
  json detail = {{"id", item.id},
                 {"kind", kindJson(item)},
                 {"title", item.title},
                 {"creator", item.creator},
                 {"menuLabel", "Options"},
                 {"status", {{"label", "Status"}, {"value", item.status}, {"choices", std::move(statuses)}}},
                 {"rating",
                  {{"label", "Your rating for " + item.title},
                   {"value", item.rating ? json(*item.rating) : json(nullptr)},
                   {"text", item.rating ? std::to_string(*item.rating) + "/5" : ""},
                   {"stars", std::move(stars)}}},
                 {"dateLine", line},
                 {"editDates", "Edit dates"},
                 {"tags", std::move(tags)},
                 {"notes",
                  {{"label", "Notes"},
                   {"value", item.notes},
                   {"max", kNotesMax},
                   {"placeholder", "What you thought, what you learned, who recommended it…"}}},
                 {"highlights",
                  {{"title", "Highlights " + std::to_string(item.highlights.size())},
                   {"empty", "No highlights yet. Save quotes and ideas you want to remember."},
                   {"rows", std::move(highlights)},
                   {"textLabel", "A quote or idea worth keeping"},
                   {"textMax", kHighlightMax},
                   {"locationLabel", std::string(kind.location)},
                   {"locationPlaceholder", locationHint},
                   {"locationMax", kLocationMax}}}};
  return {{"notFound", nullptr}, {"item", std::move(detail)}};
}

// Collects all items in progress first and cuts to the row limit later, because the subtitle and
// "more" need the full number.
json dashboardCard(const MediaContext& c) {
  const Items all = c.store.itemList();
  const bool hasGoal = c.store.findReadingGoal(c.year()) != nullptr;
  Items current;
  for (const MediaItem* item : all)
    if (item->status == "inProgress") current.push_back(item);
  json rows = json::array();
  // With six items in progress there are four rows, "6 in progress" and "+2 more"; with exactly
  // four, "more" is null.
  for (std::size_t i = 0; i < current.size() && i < kDashboardRows; ++i) {
    const MediaItem& item = *current[i];
    std::string line = statusLabel(item.status, item.kind);
    if (!item.creator.empty()) line += " · " + item.creator;
    rows.push_back({{"id", item.id},
                    {"to", "/media/" + item.id},
                    {"kind", kindJson(item)},
                    {"title", item.title},
                    {"line", line}});
  }
  // A reading goal alone is enough to make the card not empty. With a goal but no items, the
  // answer has the goal card and the nothing-in-progress hint, but no link to the library.
  const bool empty = all.empty() && !hasGoal;
  // The subtraction for "more" is unsigned and would wrap below the limit, so it runs only after
  // the comparison has shown a larger count.
  return {
      {"subtitle", current.empty() ? json(nullptr) : json(std::to_string(current.size()) + " in progress")},
      {"link", all.empty() ? json(nullptr) : json{{"to", "/media"}, {"label", "See all of Reading & Media"}}},
      {"empty",
       empty ? json{{"text", "Nothing in your library yet."}, {"action", "Add a book or film"}} : json(nullptr)},
      {"goal", hasGoal ? goalCard(c) : json(nullptr)},
      {"rows", std::move(rows)},
      {"more", current.size() > kDashboardRows ? json("+" + std::to_string(current.size() - kDashboardRows) + " more")
                                               : json(nullptr)},
      {"nothingInProgress",
       !empty && current.empty() ? json("Nothing in progress. Pick something from your want list.") : json(nullptr)}};
}

// Only builds the question and changes nothing. The caller must already have found the item, as
// this takes a reference.
json deleteConfirmation(const MediaItem& item) {
  return {{"title", "Delete “" + item.title + "”?"},
          {"text", "This " + texts::lowerCase(kindOf(item.kind).label) +
                       " and its notes and highlights will be deleted. You can undo straight after."},
          {"confirm", "Delete"}};
}

std::string statusNotice(const MediaStore& store, const MediaItem& item) {
  // Only finished books count towards a reading goal, so everything else drops to the plain
  // notice. The length check guards the four characters read as the year; stoi throws if they do
  // not start with a number.
  if (item.kind == "book" && item.status == "done" && item.finishedOn && item.finishedOn->size() >= 4) {
    // The finish date sets the year, not today: a book marked in January with a finish date in
    // December counts for the year before.
    const int year = std::stoi(item.finishedOn->substr(0, 4));
    if (const ReadingGoal* goal = store.findReadingGoal(year)) {
      // Counts from the store, so the item's new status must be saved before this is called, or
      // the book itself is left out of the number.
      const int n = booksFinished(store.itemList(), year);
      std::string text =
          "Book " + std::to_string(n) + " of " + std::to_string(goal->target) + " for " + std::to_string(year);
      // Tests for equality so that the cheer comes at the target and not for each book after it.
      // With a target of 12, the 13th book reads "Book 13 of 12".
      if (n == goal->target) text += ". Reading goal reached! 🎉";
      return text;
    }
  }
  return "Marked as " + texts::lowerCase(statusLabel(item.status, item.kind));
}

}  // namespace quorbit::media
