/*
 * Builds the map from wishlist.* method names to the shape of the JSON each one answers with.
 * Small functions make the parts, and the larger shapes nest them: the page holds cards, and a
 * card holds the saving and warranty parts that other answers share. The map is built on the first
 * call of viewShapes() and handed out by reference after that. Field names and nullability mirror
 * the JSON put together in wishlist_views.cpp, so the two have to change together.
 */
#include "money/wishlist/wishlist_view_shapes.hpp"

#include "core/views/answers.hpp"

namespace quorbit::wishlist {
namespace {

using namespace views;

// Null as a whole when the wish is not being saved for. `percent` can be null on its own as well:
// then there is an amount but no bar.
Shape savingShape() {
  return object({{"text", text()}, {"percent", integer().orNull()}, {"complete", boolean()}, {"barLabel", text()}})
      .named("WishSaving")
      .orNull();
}

// `errors` has free keys, so one shape serves both forms although their fields differ.
Shape checkShape() { return object({{"valid", boolean()}, {"errors", mapOf(text())}}); }

// On a card this is null unless the wish is bought and has no vault item linked.
Shape warrantyPresetShape() {
  return object({{"kind", text()}, {"title", text()}, {"issuer", text()}, {"issueDate", text()}})
      .named("WarrantyPreset")
      .orNull();
}

Shape wishCardShape() {
  return object({{"id", text()},
                 {"name", text()},
                 {"status", oneOf({"wanted", "bought", "dropped"})},
                 {"price", text().orNull()},
                 {"priority", object({{"label", text()}, {"highlight", boolean()}})},
                 {"category", text().orNull()},
                 {"bought", text().orNull()},
                 {"saving", savingShape()},
                 {"notes", text().orNull()},
                 {"cooling", text().orNull()},
                 {"canBuy", boolean()},
                 {"link", text().orNull()},
                 {"warrantyLinked", boolean()},
                 {"dimmed", boolean()},
                 {"menuLabel", text()},
                 {"canDrop", boolean()},
                 {"canPutBack", boolean()},
                 {"warrantyPreset", warrantyPresetShape()}})
      .named("WishCard");
}

// `shown` counts the cards sent and `total` all wishes of the chosen status, so a smaller `shown`
// means there is more to ask for. `empty` is filled when there are no wishes at all, `nothing`
// when just the chosen status has none, so they are never both set.
Shape pageShape() {
  return object({{"title", text()},
                 {"subtitle", text().orNull()},
                 {"newLabel", text()},
                 {"empty", object({{"title", text()}, {"text", text()}, {"action", text()}}).orNull()},
                 {"show", oneOf({"wanted", "bought", "dropped"})},
                 {"shows", listOf(choiceOf(text()))},
                 {"cards", listOf(wishCardShape())},
                 {"shown", integer()},
                 {"total", integer()},
                 {"nothing", text().orNull()}});
}

// Price and saved amount are text here, while a WishInput holds them as whole cents, so a
// conversion has to sit between this form and the store.
Shape wishEditorShape() {
  const Shape form = object({{"name", text()},
                             {"price", text()},
                             {"priority", text()},
                             {"category", text()},
                             {"link", text()},
                             {"saving", boolean()},
                             {"saved", text()},
                             {"notes", text()}})
                         .named("WishForm");
  return object({{"title", text()},
                 {"submitLabel", text()},
                 {"wishId", text().orNull()},
                 {"priorities", listOf(choiceOf(text()))},
                 {"form", form}});
}

// `wishId` can't be null, unlike in the wish editor: a purchase is logged on a wish that already
// exists.
Shape boughtEditorShape() {
  const Shape form =
      object({{"date", text()}, {"paid", text()}, {"store", text()}, {"warranty", boolean()}}).named("BoughtForm");
  return object(
      {{"title", text()}, {"description", text()}, {"submitLabel", text()}, {"wishId", text()}, {"form", form}});
}

}  // namespace

const views::Answers& viewShapes() {
  // A function-local static is initialised once, even with several threads calling, and lives
  // until the program ends, so callers may keep the reference.
  static const views::Answers answers = [] {
    // A dashboard row carries just these fields of a card and has its own name, so the two shapes
    // stay distinct.
    const Shape row = object({{"id", text()}, {"name", text()}, {"price", text().orNull()}, {"saving", savingShape()}})
                          .named("WishCardRow");
    return views::Answers{
        {"wishlist.page", pageShape()},
        {"wishlist.dashboard", object({{"subtitle", text().orNull()},
                                       {"rows", listOf(row)},
                                       {"link", object({{"label", text()}, {"to", text()}})},
                                       {"emptyText", text()}})},
        {"wishlist.editor", wishEditorShape()},
        {"wishlist.checkForm", checkShape()},
        {"wishlist.boughtEditor", boughtEditorShape()},
        {"wishlist.checkBoughtForm", checkShape()},
        {"wishlist.deleteConfirmation", confirmation()},
        // operations
        {"wishlist.saveForm", idNotice()},
        {"wishlist.saveBoughtForm", object({{"notice", text()}, {"warrantyPreset", warrantyPresetShape()}})},
        {"wishlist.drop", object({{"notice", text()}, {"status", text()}})},
        {"wishlist.undoDrop", notice()},
        {"wishlist.putBack", notice()},
        {"wishlist.linkVaultItem", done()},
        {"wishlist.deleteWish", removedNotice(anyJson())},
        {"wishlist.restoreWish", notice()},
    };
  }();
  return answers;
}

}  // namespace quorbit::wishlist
