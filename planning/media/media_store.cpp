/*
 * Holds media items and yearly reading goals in two collections and carries out the edits on them.
 * An edit usually checks that the collection is unlocked, takes a copy of the stored record,
 * changes the copy through the schema or the media rules, stamps it and commits it. An exception
 * before the commit therefore leaves the stored record alone. Deletions and status changes return
 * what they replaced, which the restore methods take back. The search entries and the tag list are
 * derived from the items and cached by the collection's revision.
 */
#include "planning/media/media_store.hpp"

#include "core/errors.hpp"
#include "core/stores/record_conventions.hpp"

namespace quorbit::media {
namespace {

stores::SortOrder<MediaItem> mediaOrder() { return {stores::desc(&MediaItem::updatedAt)}; }
// The id is the year as text, so descending ids put the latest year first as long as the years
// have the same number of digits.
stores::SortOrder<ReadingGoal> readingGoalOrder() { return {stores::desc(&ReadingGoal::id)}; }

}  // namespace

MediaStore::MediaStore(db::Database& database, const Clock& clock, stores::StoreNotifier* notifier)
    : StoreGroup(database),
      clock_(clock),
      media_(database, "media", mediaSchema(), mediaOrder(), notifier),
      goals_(database, "readingGoals", readingGoalSchema(), readingGoalOrder(), notifier) {
  join(media_);
  join(goals_);
}

// The pointers lead to the collection's own items and keep its order, newest edit first, which the
// "recent" sort relies on. Don't hold them across a change to the collection.
Items MediaStore::itemList() const {
  Items out;
  out.reserve(media_.items().size());
  for (const MediaItem& item : media_.items()) out.push_back(&item);
  return out;
}

// The entries contain pointers to items, so they must be rebuilt when the revision moves. The
// cache name has to differ from the one in `tags`, because the two hold different types.
const std::vector<SearchEntry>& MediaStore::searchEntries() const {
  return derived().get<std::vector<SearchEntry>>("search", media_.revision(),
                                                 [&] { return prepareLibrary(itemList()); });
}

const std::vector<std::string>& MediaStore::tags() const {
  return derived().get<std::vector<std::string>>("tags", media_.revision(), [&] { return libraryTags(itemList()); });
}

// Stamping moves the item to the front of the newest-first order, and this applies to undoing a
// status as well.
void MediaStore::write(MediaItem item, bool touch) {
  if (touch) stores::stampUpdated(item, clock_);
  media_.commit({std::move(item)}, {});
}

MediaItem MediaStore::createItem(ItemInput input) {
  media_.requireUnlocked();
  MediaItem item;
  item.id = stores::newId();
  stores::stampCreated(item, clock_);
  // The id and the creation stamp are set before the merge, which carries them along with the
  // input. Optional values that are absent go in as JSON null.
  item = mediaSchema().merge(std::move(item),
                             {{"kind", input.kind},
                              {"title", input.title},
                              {"creator", input.creator},
                              {"status", input.status},
                              {"rating", input.rating ? nlohmann::json(*input.rating) : nullptr},
                              {"startedOn", input.startedOn ? nlohmann::json(*input.startedOn) : nullptr},
                              {"finishedOn", input.finishedOn ? nlohmann::json(*input.finishedOn) : nullptr},
                              {"tags", input.tags},
                              {"notes", input.notes}});
  media_.commit({item}, {});
  return item;
}

MediaItem MediaStore::updateItem(const std::string& id, const nlohmann::json& changes) {
  media_.requireUnlocked();
  MediaItem item = mediaSchema().merge(getItem(id), changes, mediaInputKeys());
  stores::stampUpdated(item, clock_);
  media_.commit({item}, {});
  return item;
}

StatusBefore MediaStore::setStatus(const std::string& id, const std::string& status, std::string_view today) {
  media_.requireUnlocked();
  MediaItem item = getItem(id);
  // Taken before the merge below moves `item` away, and returned only once the commit has
  // succeeded. For an item started on 2026-03-03 and done on 2026-03-10, it holds "inProgress"
  // with that start and no finish.
  StatusBefore before{item.status, {item.startedOn, item.finishedOn}};
  const StatusDates dates = datesForStatus(item.status, status, before.dates, today);
  item = mediaSchema().merge(std::move(item), {{"status", status}});
  item.startedOn = dates.startedOn;
  item.finishedOn = dates.finishedOn;
  write(std::move(item));
  return before;
}

// Sets the saved dates directly, as `datesForStatus` would work out new ones. The other fields
// come from the current item, so edits made to them since then survive.
void MediaStore::restoreStatus(const std::string& id, const StatusBefore& before) {
  media_.requireUnlocked();
  MediaItem item = mediaSchema().merge(getItem(id), {{"status", before.status}});
  item.startedOn = before.dates.startedOn;
  item.finishedOn = before.dates.finishedOn;
  write(std::move(item));
}

void MediaStore::setRating(const std::string& id, std::optional<std::int64_t> rating) {
  media_.requireUnlocked();
  // Clearing a rating needs an explicit null, since a field left out of the changes keeps its
  // value.
  write(mediaSchema().merge(getItem(id), {{"rating", rating ? nlohmann::json(*rating) : nullptr}}));
}

MediaItem MediaStore::deleteItem(const std::string& id) {
  media_.requireUnlocked();
  // A copy, as the stored item is gone after the commit and the caller needs it for `restoreItem`.
  MediaItem item = getItem(id);
  media_.commit({}, {id});
  return item;
}

void MediaStore::restoreItem(MediaItem item) { media_.put(std::move(item)); }

bool MediaStore::saveHighlight(const std::string& id, const std::string& highlightId, const std::string& text,
                               const std::string& location) {
  media_.requireUnlocked();
  MediaItem item = getItem(id);
  // The highlights are moved out of the local copy, so a refusal of blank text or an unknown id
  // loses nothing in the store.
  item.highlights = savedHighlight(std::move(item.highlights), highlightId, text, location, stores::nowIso(clock_));
  write(std::move(item));
  return highlightId.empty();
}

std::optional<Highlight> MediaStore::removeHighlight(const std::string& id, const std::string& highlightId) {
  media_.requireUnlocked();
  MediaItem item = getItem(id);
  auto removed = takeHighlight(item.highlights, highlightId);
  // An unknown highlight causes no write, so the item keeps its edit time and its place in the
  // list.
  if (removed) write(std::move(item));
  return removed;
}

void MediaStore::restoreHighlight(const std::string& id, Highlight highlight) {
  media_.requireUnlocked();
  MediaItem item = getItem(id);
  if (restoredHighlight(item.highlights, std::move(highlight))) write(std::move(item));
}

ReadingGoal MediaStore::setReadingGoal(int year, std::int64_t target, std::optional<std::string> goalId) {
  goals_.requireUnlocked();
  ReadingGoal goal;
  // One goal exists per year because the id is the year. Setting 24 and then 12 for 2026 changes
  // the same record, and copying the existing one first keeps its `createdAt`.
  if (const ReadingGoal* existing = findReadingGoal(year)) {
    goal = *existing;
  } else {
    goal.id = std::to_string(year);
    stores::stampCreated(goal, clock_);
  }
  goal = readingGoalSchema().merge(std::move(goal),
                                   {{"target", target}, {"goalId", goalId ? nlohmann::json(*goalId) : nullptr}});
  stores::stampUpdated(goal, clock_);
  goals_.commit({goal}, {});
  return goal;
}

ReadingGoal MediaStore::removeReadingGoal(int year) {
  goals_.requireUnlocked();
  ReadingGoal goal = goals_.get(std::to_string(year));
  goals_.commit({}, {goal.id});
  return goal;
}

void MediaStore::restoreReadingGoal(ReadingGoal goal) { goals_.put(std::move(goal)); }

}  // namespace quorbit::media
