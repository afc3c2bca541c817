#pragma once
// The library's store: the `media` and `readingGoals` collections and the
// operations over them. Every change shows in memory first and is then
// written; a failed write puts back what it touched. Runs on the core thread.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/clock.hpp"
#include "core/stores/collection_store.hpp"
#include "core/stores/store_group.hpp"
#include "planning/media/media_item.hpp"
#include "planning/media/media_rules.hpp"

namespace quorbit::media {

struct ItemInput {
  std::string kind = "book", title, creator, status = "want";
  std::optional<std::int64_t> rating;
  std::optional<std::string> startedOn, finishedOn;
  std::vector<std::string> tags;
  std::string notes;
};

// A status and its dates as they were, for Undo.
struct StatusBefore {
  std::string status;
  StatusDates dates;
};

class MediaStore : public stores::StoreGroup {
 public:
  MediaStore(db::Database& database, const Clock& clock, stores::StoreNotifier* notifier = nullptr);

  // The newest edit first.
  stores::ItemsView<MediaItem> items() const { return media_.items(); }
  Items itemList() const;
  // The latest year first.
  stores::ItemsView<ReadingGoal> readingGoals() const { return goals_.items(); }
  const MediaItem* findItem(std::string_view id) const { return media_.find(id); }
  // Or "That item no longer exists.".
  const MediaItem& getItem(std::string_view id) const { return media_.get(id); }
  const ReadingGoal* findReadingGoal(int year) const { return goals_.find(std::to_string(year)); }
  // The search texts of every item, made again only when the library changes.
  const std::vector<SearchEntry>& searchEntries() const;
  // Every tag once, in locale order (libraryTags), kept the same way.
  const std::vector<std::string>& tags() const;

  MediaItem createItem(ItemInput input);
  // Only the fields present change; `updatedAt` moves.
  MediaItem updateItem(const std::string& id, const nlohmann::json& changes);
  // The status with its dates on `today`; answers what it replaced.
  StatusBefore setStatus(const std::string& id, const std::string& status, std::string_view today);
  void restoreStatus(const std::string& id, const StatusBefore& before);
  void setRating(const std::string& id, std::optional<std::int64_t> rating);
  MediaItem deleteItem(const std::string& id);
  void restoreItem(MediaItem item);

  // True when the highlight is new (no `highlightId`).
  bool saveHighlight(const std::string& id, const std::string& highlightId, const std::string& text,
                     const std::string& location);
  std::optional<Highlight> removeHighlight(const std::string& id, const std::string& highlightId);
  void restoreHighlight(const std::string& id, Highlight highlight);

  // Stores the year's goal, keeping its createdAt.
  ReadingGoal setReadingGoal(int year, std::int64_t target, std::optional<std::string> goalId);
  // Or "That reading goal no longer exists.".
  ReadingGoal removeReadingGoal(int year);
  void restoreReadingGoal(ReadingGoal goal);

 private:
  void write(MediaItem item, bool touch = true);

  const Clock& clock_;
  stores::CollectionStore<MediaItem> media_;
  stores::CollectionStore<ReadingGoal> goals_;
};

}  // namespace quorbit::media
