/*
 * Adds the wishlist to the CSV exports: a title, the columns, and a function that turns one wish
 * into one row. Stored keys become the labels people see, and amounts are handed over in cents.
 */
#include "money/wishlist/wishlist_exports.hpp"

#include "money/wishlist/wish.hpp"

namespace quorbit::wishlist {

void addWishlistExports(exports::ExportRegistry& registry) {
  using namespace exports;
  registry.csv.add<Wish>("wishItems", "Wishlist", "wishItems", wishSchema(),
                         {textColumn("Name"), moneyColumn("Price"), textColumn("Priority"), textColumn("Category"),
                          textColumn("Status"), moneyColumn("Saved"), textColumn("Added"), textColumn("Bought"),
                          moneyColumn("Paid"), textColumn("Store"), textColumn("Link"), textColumn("Notes")},
                         [](const Wish& wish, const RecordSource&) {
                           // The cells go by position, so their order must match the columns
                           // above; a new column needs its cell at the same place. While saving is
                           // off the Saved cell stays empty, even if the wish still holds an
                           // amount from before.
                           return CsvRow{wish.name,
                                         optionalCell(wish.priceCents),
                                         std::string(priorityLabel(wish.priority)),
                                         wish.category,
                                         std::string(statusLabel(wish.status)),
                                         wish.saving ? CsvValue(wish.savedCents) : CsvValue(),
                                         wish.addedOn,
                                         optionalCell(wish.boughtOn),
                                         optionalCell(wish.paidCents),
                                         wish.store,
                                         wish.link,
                                         wish.notes};
                         });
}

}  // namespace quorbit::wishlist
