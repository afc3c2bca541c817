/*
 * Registers the media library's CSV export: its column titles, how an item becomes a row, and the
 * row order. The cells are matched to the titles by position, ten of each, so a new column needs
 * its cell in the same place. Rows sort by kind, then by title.
 */
#include "planning/media/media_exports.hpp"

#include "planning/media/media_item.hpp"

namespace quorbit::media {

void addMediaCsvExport(exports::CsvExports& csv) {
  using namespace exports;
  csv.add<MediaItem>(
      "media", "Reading & Media", "media", mediaSchema(),
      {textColumn("Type"), textColumn("Title"), textColumn("Author / creator"), textColumn("Status"),
       textColumn("Rating (1-5)"), textColumn("Started"), textColumn("Finished"), textColumn("Tags"),
       textColumn("Notes"), textColumn("Highlights")},
      [](const MediaItem& item, const RecordSource&) {
        // Highlights share one cell. A text "Fear" at "p. 8" becomes "p. 8: Fear"; without a
        // location the text stands alone.
        std::vector<std::string> highlights;
        for (const Highlight& h : item.highlights)
          highlights.push_back(h.location.empty() ? h.text : h.location + ": " + h.text);
        return CsvRow{item.kind,
                      item.title,
                      item.creator,
                      item.status == "inProgress" ? std::string("in progress") : item.status,
                      optionalCell(item.rating),
                      optionalCell(item.startedOn),
                      optionalCell(item.finishedOn),
                      joined(item.tags, ", "),
                      item.notes,
                      joined(highlights, " | ")};
      },
      [](const MediaItem& a, const MediaItem& b) { return a.kind != b.kind ? a.kind < b.kind : a.title < b.title; });
}

}  // namespace quorbit::media
