/*
 * Connects the wishlist.* calls to the store, the forms and the views. Startup adds the store to
 * the session, joins it to the shared collections, declares the view shapes and then registers
 * three groups of calls: views, dialogs and operations. Views and checks read through the
 * session's readable store, while changes go to the store itself. Each save checks its form again,
 * so it doesn't depend on an earlier check call. Answers to changes carry a notice and whatever
 * the screen needs for the next step or an undo.
 */
#include "money/wishlist/wishlist_rpc.hpp"

#include "app/params.hpp"
#include "money/wishlist/wishlist_exports.hpp"
#include "money/wishlist/wishlist_form.hpp"
#include "money/wishlist/wishlist_view_shapes.hpp"
#include "money/wishlist/wishlist_views.hpp"

namespace quorbit {
namespace {

using wishlist::Wish;
using wishlist::WishlistStore;

constexpr const char* kWishlistNotLoaded = "Couldn't load your wishlist.";
constexpr const char* kNoWish = "That item no longer exists.";

// The handlers copy the small accessors they use. They stay in the router after this function has
// returned, so capturing the parameters by reference would leave them dangling.
void registerWishlistViews(Router& router, const auto& readable, const auto& formatter, const auto& idOf) {
  // params: show (wanted, bought, dropped), limit (cards).
  router.add("wishlist.page", [=](const json& params) {
    const Params p(params);
    const auto limit = p.pageLimit(wishlist::kWishPage);
    return wishlist::wishlistPage(readable(), formatter(), p.optionalText("show"), static_cast<std::size_t>(limit));
  });
  router.add("wishlist.dashboard", [=](const json&) { return wishlist::dashboardCard(readable(), formatter()); });
  router.add("wishlist.deleteConfirmation",
             [=](const json& params) { return wishlist::deleteConfirmation(readable().get(idOf(params))); });
}

void registerWishlistForms(Router& router, session::StoreRef<WishlistStore> store, const auto& readable,
                           const auto& formatter, const auto& idOf) {
  // No wishId means a new wish and gives null. Otherwise the pointer leads to the store's own
  // record, so it should be used only until the next change to the store.
  const auto edited = [=](const Params& p) -> const Wish* {
    const auto id = p.maybeId("wishId");
    return id ? &readable().get(*id) : nullptr;
  };
  // params: wishId (editing).
  router.add("wishlist.editor",
             [=](const json& params) { return wishlist::wishEditor(edited(Params(params)), formatter()); });
  // Answers the check as JSON for the dialog while typing, and changes nothing.
  router.add("wishlist.checkForm", [=](const json& params) {
    const Params p(params);
    return wishlist::checkWishForm(p.object("form"), edited(p), formatter()).toJson();
  });
  router.add("wishlist.saveForm", [=](const json& params) {
    const Params p(params);
    const Wish* wish = edited(p);
    const auto check = wishlist::checkWishForm(p.object("form"), wish, formatter());
    // The id is copied out before saving, because the record behind the pointer is replaced by the
    // save. It also decides the notice afterwards: "Saved" for an edit, "Bike added" for a new
    // wish.
    const auto id = wish ? std::optional<std::string>(wish->id) : std::nullopt;
    // A form with errors stops at validInput, whose message becomes the error, so the store isn't
    // reached. Today's date is used only for a new wish.
    const Wish saved = store->saveWish(id, check.validInput(), formatter().todayIso());
    return json{{"id", saved.id}, {"notice", id ? "Saved" : saved.name + " added"}};
  });
  // params: id.
  router.add("wishlist.boughtEditor",
             [=](const json& params) { return wishlist::boughtEditor(readable().get(idOf(params)), formatter()); });
  router.add("wishlist.checkBoughtForm", [=](const json& params) {
    const Params p(params);
    return wishlist::checkBoughtForm(p.object("form"), readable().get(idOf(params)), formatter()).toJson();
  });
  router.add("wishlist.saveBoughtForm", [=](const json& params) {
    const Params p(params);
    const auto check = wishlist::checkBoughtForm(p.object("form"), readable().get(idOf(params)), formatter());
    // Refers to the input held by the check, which therefore has to live until the answer is
    // built.
    const wishlist::Purchase& purchase = check.validInput();
    const Wish wish = store->markBought(idOf(params), purchase.boughtOn, purchase.paidCents, purchase.store);
    // The preset is made from the wish as the store returned it, so it already has the new shop
    // and date. It is null when the warranty box was off.
    return json{{"notice", wish.name + " bought"},
                {"warrantyPreset", purchase.warranty ? wishlist::warrantyPreset(wish) : json(nullptr)}};
  });
}

void registerWishlistOperations(Router& router, session::StoreRef<WishlistStore> store, const auto& idOf) {
  router.add("wishlist.drop", [=](const json& params) {
    const std::string id = idOf(params);
    // The drop answers the status from before, and the screen sends it back to undo. The name can
    // still be read afterwards, as a dropped wish stays in the store.
    const std::string before = store->drop(id);
    return json{{"notice", store->get(id).name + " dropped"}, {"status", before}};
  });
  // params: id, status (what the drop answered).
  router.add("wishlist.undoDrop", [=](const json& params) {
    const Params p(params);
    // Writing the status back is enough, since a drop changes no other field than the status and
    // the time of change.
    store->updateWish(idOf(params), {{"status", p.text("status", "Could not undo.")}});
    return json{{"notice", "Back on the list"}};
  });
  // Unlike the undo, this makes the wish wanted whatever it was before, and clears the purchase
  // date and amount.
  router.add("wishlist.putBack", [=](const json& params) {
    store->putBack(idOf(params));
    return json{{"notice", "Back on the wishlist"}};
  });
  // params: id, vaultItemId (the warranty the vault dialog created).
  router.add("wishlist.linkVaultItem", [=](const json& params) {
    store->linkVaultItem(idOf(params), Params(params).id("vaultItemId", "That vault item no longer exists."));
    return json{{"ok", true}};
  });
  router.add("wishlist.deleteWish", [=](const json& params) {
    // The whole record goes into the answer, because after the delete the store no longer has it
    // and a restore needs every field.
    const Wish wish = store->deleteWish(idOf(params));
    return json{{"notice", "Wish deleted"}, {"removed", wishlist::wishSchema().toJson(wish)}};
  });
  router.add("wishlist.restoreWish", [=](const json& params) {
    // Reads the record back through the same schema that wrote it, so the wish returns under its
    // old id.
    store->restoreWish(wishlist::wishSchema().fromJson(Params(params).object("removed")));
    return json{{"notice", "Wish restored"}};
  });
}

}  // namespace

void registerWishlist(Router& router, AppContext& context) {
  auto& session = context.session;
  auto store = session.stores().add<WishlistStore>(
      [](const session::StoreContext& c) { return std::make_unique<WishlistStore>(c.database, c.clock, &c.notifier); });
  context.collections.join("wishItems", wishlist::wishSchema(), store);
  // Asks the session anew on each call instead of holding on to a store. The session is captured
  // by reference, so it has to outlive the router's handlers.
  const auto readable = [&session, store]() -> const WishlistStore& {
    return session.readable(store, kWishlistNotLoaded);
  };
  const auto formatter = [&session]() -> const Formatter& { return session.formatter(); };
  // A missing or unusable id is answered with the same sentence in every call that uses this.
  const auto idOf = [](const json& params) { return Params(params).id("id", kNoWish); };
  router.declare(wishlist::viewShapes());
  registerWishlistViews(router, readable, formatter, idOf);
  registerWishlistForms(router, store, readable, formatter, idOf);
  registerWishlistOperations(router, store, idOf);
  wishlist::addWishlistExports(context.exports);
}

}  // namespace quorbit
