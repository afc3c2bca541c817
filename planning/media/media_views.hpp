#pragma once
// The display-ready answers of Reading & Media: the library for a filter
// state, the item page, the reading goal card (full on the library, compact
// on the dashboard), the dashboard card, the status notice and the delete
// confirmation. Pure reads of the stores.
#include <string>

#include <nlohmann/json.hpp>

#include "core/settings/formatter.hpp"
#include "planning/goals/goals_store.hpp"
#include "planning/media/media_store.hpp"

namespace quorbit::media {

struct MediaContext {
  const MediaStore& store;
  const goals::GoalsStore& goals;
  const Formatter& formatter;
  std::string today;
  int year() const { return std::stoi(today.substr(0, 4)); }
};

// The first `limit` cards of those the filter keeps; the screen asks for more as it scrolls.
nlohmann::json libraryPage(const MediaContext& context, const LibraryFilter& filter, std::size_t limit = 100);
// {notFound} for an unknown id, else {item}.
nlohmann::json itemPage(const MediaContext& context, const std::string& id);
// The current year's reading goal card.
nlohmann::json goalCard(const MediaContext& context);
nlohmann::json dashboardCard(const MediaContext& context);
nlohmann::json deleteConfirmation(const MediaItem& item);

// "Marked as reading", or for a book just finished in a year with a reading
// goal "Book {n} of {target} for {year}" (". Reading goal reached! 🎉" at the target).
std::string statusNotice(const MediaStore& store, const MediaItem& item);

}  // namespace quorbit::media
