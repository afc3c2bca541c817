// Wishes in the palette while Wishlist is on, and "New wish".
#include "money/wishlist/wish.hpp"
#include "money/wishlist/wishlist_store.hpp"
#include "shell/palette/palette_module.hpp"
#include "shell/palette/palette_modules.hpp"

namespace quorbit::palette {

// Wishes come from one store and share their setting with the quick-create entry; no create entry
// takes the typed text.
void addWishlistToPalette(Registry& registry, session::Session&) {
  using wishlist::WishlistStore;
  constexpr auto kOn = &Settings::wishlistEnabled;
  registry.kind<WishlistStore, wishlist::Wish>({
      .name = "wish",
      .heading = "Wishlist",
      .table = "wishItems",
      .enabled = kOn,
      .records = [](const WishlistStore& store) { return store.items().pointers(); },
      .texts =
          [](const wishlist::Wish& wish, const WishlistStore&, const Formatter&, RecordTexts& texts) {
            texts.title = wish.name;
            texts.other(wish.category);
            texts.other(wish.notes);
            // This is the wish's own text field, not the WishlistStore, which this lambda receives
            // unnamed and leaves unused.
            texts.other(wish.store);
          },
      .entry =
          [](const wishlist::Wish& wish, const WishlistStore&, const EntryContext&) {
            // The label is copied into a string of its own for the subtitle. The route has no id,
            // so each wish leads to the wishlist page.
            return ResultEntry{wish.name, std::string(wishlist::statusLabel(wish.status)), goTo("/wishlist")};
          },
  });
  registry.quickCreate(
      {.slot = "newWish", .label = "New wish", .action = openEditor("/wishlist", "wish"), .enabled = kOn});
}

}  // namespace quorbit::palette
