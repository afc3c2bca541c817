// Books, films, series and podcasts in the palette, with the quick-create and
// create entries that open the item editor.
#include "planning/media/media_store.hpp"
#include "shell/palette/palette_module.hpp"
#include "shell/palette/palette_modules.hpp"

namespace quorbit::palette {

// Registers the kind and both ways of adding an item without naming a setting. The two adding
// entries open the same editor and differ only in the preset title.
void addMediaToPalette(Registry& registry, session::Session&) {
  using media::MediaItem;
  using media::MediaStore;
  registry.kind<MediaStore, MediaItem>({
      .name = "media",
      .heading = "Reading & Media",
      .table = "media",
      .records = [](const MediaStore& store) { return store.items().pointers(); },
      .texts =
          [](const MediaItem& item, const MediaStore&, const Formatter&, RecordTexts& texts) {
            texts.title = item.title;
            texts.other(item.creator);
            texts.other(item.notes);
            texts.tags(item.tags);
            // Each highlight is searched by its text, so a remembered passage leads back to the
            // item it came from.
            for (const auto& highlight : item.highlights) texts.other(highlight.text);
          },
      .entry =
          [](const MediaItem& item, const MediaStore&, const EntryContext&) {
            // The status label depends on the item's kind as well as its status, so both are
            // passed.
            const std::string status = media::statusLabel(item.status, item.kind);
            return ResultEntry{item.title, joinedParts({media::kindOf(item.kind).label, item.creator, status}),
                               goTo(routeTo("/media/", item.id))};
          },
  });
  registry.quickCreate(
      {.slot = "newMedia", .label = "Add a book, film, series or podcast", .action = openEditor("/media", "media")});
  // The typed text becomes the preset title, and the empty id means no existing item is named.
  registry.create({.slot = "newMedia", .label = "Add to Reading & Media “{q}”", .action = [](const std::string& q) {
                     return openEditor("/media", "media", "", q);
                   }});
}

}  // namespace quorbit::palette
