// Reading & Media over 5,000 items (notes of about 1 KB, three highlights and
// a few tags each): what one keystroke in the library's search costs (a
// filtered search, the status counts and each sort), and the whole library
// answer for a one-word search that keeps every item (its first page of cards).
#include <cstdio>
#include <string>
#include <vector>

#include "bench/median_timing.hpp"
#include "core/testing/temp_database.hpp"
#include "planning/media/media_views.hpp"

using namespace quorbit;
using namespace quorbit::media;
using quorbit::bench::medianMs;

// Imports generated items, then times two levels of the same search: the filter, count and sort
// functions called directly, and the full library page built on top. The items repeat by index
// arithmetic, so the data is the same on each run. Each step aborts on an empty or short result,
// which keeps a search that found nothing from passing as a fast one. The goals store is needed
// only for the page's context.
int main() {
  quorbit::testing::TempDatabase temp(1773144000000, "quorbit-media-bench");  // 2026-03-10
  MediaStore store(*temp.db, temp.clock);
  store.load(temp.key);
  const std::vector<std::string> words = {"dune",  "spice", "desert", "river", "café", "shōgun", "garden",
                                          "ocean", "night", "winter", "story", "war",  "peace",  "light"};
  const char* kinds[] = {"book", "film", "series", "podcast"};
  const char* statuses[] = {"want", "inProgress", "done", "abandoned"};
  nlohmann::json items = nlohmann::json::array();
  for (int i = 0; i < 5000; ++i) {
    MediaItem item;
    item.id = "item-" + std::to_string(i);
    item.kind = kinds[i % 4];
    // The status moves on once every four items while the kind moves on with each, so sixteen
    // items cover all sixteen pairs: item 5 is a film in progress.
    item.status = statuses[(i / 4) % 4];
    item.title = "Title " + std::to_string(i) + " " + words[i % words.size()];
    item.creator = "Creator " + words[(i * 3) % words.size()];
    if (i % 3) item.rating = i % 5 + 1;
    // Months run from 01 to 09 and days from 10 to 19, so the text is a valid date: item 8
    // finishes on 2026-09-18.
    if (item.status == "done") item.finishedOn = "2026-0" + std::to_string(i % 9 + 1) + "-1" + std::to_string(i % 10);
    // Appends until the text reaches 1,000 bytes, accented letters counting as two. Steps of 5
    // through 14 words visit them all, so each item's notes hold every word and a query made of
    // these words matches all 5,000.
    for (std::size_t w = 0; item.notes.size() < 1000; ++w) item.notes += words[(i * 7 + w * 5) % words.size()] + " ";
    for (int h = 0; h < 3; ++h)
      item.highlights.push_back({"h" + std::to_string(h), "A line worth keeping about " + words[(i + h) % words.size()],
                                 "p. " + std::to_string(h + 1), "2026-01-01T00:00:00.000Z"});
    item.tags = {words[i % 5], "t" + std::to_string(i % 40), "Shelf " + std::to_string(i % 7)};
    item.createdAt = item.updatedAt = "2026-01-01T00:00:00.000Z";
    items.push_back(mediaSchema().toJson(item));
  }
  store.importJson("media", items);

  // Taken after the import, so the counts cover all the items.
  const Items all = store.itemList();
  const auto keystroke = [&] {
    if (filterLibrary(store.searchEntries(), {.kind = "book", .query = "spice river"}).empty()) std::abort();
    if (statusCounts(all, "book").total == 0) std::abort();
    // No filter is set here, so each sort has to return the full 5,000.
    for (const char* sort : {"recent", "title", "rating", "finished"})
      if (filterLibrary(store.searchEntries(), {.sort = sort}).size() != 5000) std::abort();
  };
  // An untimed run first, so work done only on first use stays out of the figure.
  keystroke();
  std::printf("media.library: %.2f ms\n", medianMs(keystroke));

  goals::GoalsStore goalsStore(*temp.db, temp.clock);
  goalsStore.load(temp.key);
  Settings settings;
  Formatter formatter(settings, temp.clock);
  // Built once outside the timing, with today's date fixed in it; the figure covers only the page.
  const MediaContext context{store, goalsStore, formatter, formatter.todayIso()};
  const auto page = [&] {
    if (libraryPage(context, {.query = "spice"})["cards"].empty()) std::abort();
  };
  std::printf("media.library_page_search: %.2f ms\n", medianMs(page));
}
