// Every wishlist view, called through the real router in the states its
// screens meet, answers exactly the shape wishlist_view_shapes.cpp declares.
#include "app/testing/view_contract_test.hpp"

namespace quorbit {
namespace {

class WishlistContract : public testing::ViewContractTest {
 protected:
  // The wishlist calls need a session, so a password is set before any test body runs.
  WishlistContract() { call("session.setup", {{"password", "12345678"}}); }
};

TEST_F(WishlistContract, EveryViewAnswersItsDeclaredShape) {
  // The first calls meet an empty wishlist; the same views come back later with a wish in them, as
  // both states have to fit the shape.
  view("wishlist.page");
  view("wishlist.dashboard");
  json form = view("wishlist.editor")["form"];
  form["name"] = "Bike";
  form["price"] = "500";
  form["saving"] = true;
  form["saved"] = "100";
  form["link"] = "shop.nl/bike";
  view("wishlist.checkForm", {{"form", form}});
  const std::string id = call("wishlist.saveForm", {{"form", form}})["id"];
  view("wishlist.editor", {{"wishId", id}});
  // With a wishId this takes the editing path, where the save above added a new wish.
  call("wishlist.saveForm", {{"form", form}, {"wishId", id}});
  view("wishlist.page");
  view("wishlist.dashboard");
  const json dropped = call("wishlist.drop", {{"id", id}});
  view("wishlist.page", {{"show", "dropped"}});
  call("wishlist.undoDrop", {{"id", id}, {"status", dropped["status"]}});
  // The editor's form is sent back unchanged, so its starting values have to pass the check.
  const json bought = view("wishlist.boughtEditor", {{"id", id}})["form"];
  view("wishlist.checkBoughtForm", {{"id", id}, {"form", bought}});
  call("wishlist.saveBoughtForm", {{"id", id}, {"form", bought}});
  view("wishlist.page", {{"show", "bought"}});
  // The store writes this id without looking it up in the vault, so no vault item has to exist.
  call("wishlist.linkVaultItem", {{"id", id}, {"vaultItemId", "v1"}});
  call("wishlist.putBack", {{"id", id}});
  view("wishlist.deleteConfirmation", {{"id", id}});
  const json deleted = call("wishlist.deleteWish", {{"id", id}});
  call("wishlist.restoreWish", {{"removed", deleted["removed"]}});
  // Has to stay last, since it judges the views called up to here.
  expectEveryViewCalled("wishlist.");
}

}  // namespace
}  // namespace quorbit
