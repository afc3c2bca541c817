// The wishlist through the bridge as its screens use it: the dialogs with
// their checks, the cooling-off as the settings set it, the page's lists
// and counts, the card, and the warranty hand-off.
#include <gtest/gtest.h>

#include "app/testing/bridge_test.hpp"

namespace quorbit {
namespace {

// Price and saved are the texts as typed, with a decimal comma, because reading them is part of
// what these tests check.
json wishForm(const std::string& name, const std::string& price, bool saving = false, const std::string& saved = "") {
  return {{"name", name}, {"price", price},   {"priority", "medium"}, {"category", ""},
          {"link", ""},   {"saving", saving}, {"saved", saved},       {"notes", ""}};
}

// Each test starts unlocked with the clock at 2026-03-01, so the dates in the expected sentences
// follow from that day: a 30-day period ends on 31-03-2026.
class WishlistBridge : public testing::BridgeTest {
 protected:
  WishlistBridge() : BridgeTest(pinnedAt("2026-03-01T10:00:00Z")) { setUpUnlocked(); }
  // Saves through the same call as the dialog, so a form that fails its check adds nothing. The
  // answer's id is what the later calls need.
  std::string add(const std::string& name, const std::string& price, bool saving = false,
                  const std::string& saved = "") {
    return result("wishlist.saveForm", {{"form", wishForm(name, price, saving, saved)}})["id"];
  }
  void setCooling(int days) { result("settings.update", {{"wishlistCoolingDays", days}}); }
  // Looks in one list only, since the page shows a single status at a time. The result is null
  // when the wish isn't among that list's cards, so a test that moves a wish has to name the list
  // it moved to.
  json card(const std::string& id, const std::string& show = "wanted") {
    const json page = result("wishlist.page", {{"show", show}});
    for (const json& c : page["cards"])
      if (c["id"] == id) return c;
    return nullptr;
  }
};

TEST_F(WishlistBridge, ChecksComeInTheDialogsOrderAndStoreNothing) {
  // Three fields are wrong at once, and each gets its own sentence: one bad field doesn't stop the
  // check of the others. A name of only spaces counts as empty.
  const json check = result("wishlist.checkForm", {{"form", wishForm(" ", "abc", true, "x")}});
  EXPECT_EQ(check["errors"], json({{"name", "Give it a name."},
                                   {"price", "Enter the price like 349,00, or leave it empty."},
                                   {"saved", "Enter the saved amount like 50,00."}}));
  // Saving runs the same check again and answers its message as the error.
  EXPECT_EQ(error("wishlist.saveForm", {{"form", wishForm("", "")}})["message"], "Give it a name.");
  // The saved amount is not read while saving is off.
  EXPECT_EQ(result("wishlist.checkForm", {{"form", wishForm("Bike", "", false, "x")}})["valid"], true);
  // The empty page proves that the refused save left no wish behind.
  EXPECT_EQ(result("wishlist.page")["empty"]["title"], "What would you like to buy?");
}

TEST_F(WishlistBridge, ThePageCountsAndTotalsTheWantedWishes) {
  add("Bike", "1000,00", true, "250,00");
  add("Lamp", "50,00");
  const json page = result("wishlist.page");
  // The prices add up to 1000 + 50. Only Bike is being saved for, so 1000 - 250 is still to save
  // and Lamp adds nothing to that. The amounts hold a no-break space after the euro sign, which
  // the expected text has to match.
  EXPECT_EQ(page["subtitle"], "2 wanted · €\u00a01.050,00 · €\u00a0750,00 still to save");
  EXPECT_EQ(page["shows"][0]["label"], "Wanted (2)");
  EXPECT_EQ(page["cards"][0]["saving"]["text"], "€\u00a0250,00 saved of €\u00a01.000,00 · 25%");
  // No test setting was made here, so this is the period the app starts with: 1 March plus 30
  // days.
  EXPECT_EQ(page["cards"][0]["cooling"], "Cooling off: can buy from 31-03-2026 (30 days)");
  EXPECT_EQ(page["cards"][0]["canBuy"], false);
  EXPECT_EQ(result("wishlist.page", {{"show", "bought"}})["nothing"], "Nothing here yet.");
  // A page at a time; the counts and totals still cover every wish.
  const json first = result("wishlist.page", {{"limit", 1}});
  // The limit cuts the cards only: one is shown out of a total of two, and the subtitle is the
  // same as on the full page.
  EXPECT_EQ(first["cards"].size(), 1u);
  EXPECT_EQ(first["shown"], 1);
  EXPECT_EQ(first["total"], 2);
  EXPECT_EQ(first["subtitle"], page["subtitle"]);
  // Both wishes were added today and are still cooling off, so the card has nothing to report.
  EXPECT_EQ(result("wishlist.dashboard")["subtitle"], nullptr);
}

TEST_F(WishlistBridge, CoolingOffOffMakesEveryWishBuyableAndDropsTheSentence) {
  // Only the start of the sentence is looked for; once the period is 0 the whole text is compared,
  // which shows that the sentence is gone.
  EXPECT_NE(result("wishlist.page")["empty"]["text"].get<std::string>().find("A 30-day cooling-off period"),
            std::string::npos);
  setCooling(0);
  EXPECT_EQ(result("wishlist.page")["empty"]["text"],
            "Keep big purchases in one place with price, link and priority, save up for them, and log them when "
            "bought.");
  const std::string id = add("Bike", "");
  EXPECT_EQ(card(id)["canBuy"], true);
  EXPECT_EQ(card(id)["cooling"], nullptr);
  EXPECT_EQ(result("wishlist.dashboard")["subtitle"], nullptr);  // no cooling-off, nothing "past" it
  // The wish was added while the period was 0. Its wait still follows the new setting, because the
  // date is worked out from the day it was added and the current period, not stored with the wish.
  setCooling(1);
  EXPECT_EQ(card(id)["cooling"], "Cooling off: can buy from 02-03-2026 (1 day)");
}

TEST_F(WishlistBridge, BoughtWithTheWarrantyHandedToTheVault) {
  setCooling(0);
  const std::string id = add("Bike", "999,00");
  // The editor proposes the wish's price as the amount paid and the pinned day as the date.
  const json editor = result("wishlist.boughtEditor", {{"id", id}});
  EXPECT_EQ(editor["title"], "Bought Bike");
  EXPECT_EQ(editor["form"]["paid"], "999,00");
  EXPECT_EQ(editor["form"]["date"], "2026-03-01");
  json form = editor["form"];
  // An empty date and an unreadable amount are reported together.
  form["date"] = "";
  form["paid"] = "lots";
  EXPECT_EQ(result("wishlist.checkBoughtForm", {{"id", id}, {"form", form}})["errors"],
            json({{"date", "Pick the date."}, {"paid", "Enter the amount like 349,00, or leave it empty."}}));
  // Starts again from the editor's own values, so the bad date and amount don't reach the save.
  form = editor["form"];
  // The spaces around the shop name must be gone in the preset and later on the card.
  form["store"] = " Fietsshop ";
  const json saved = result("wishlist.saveBoughtForm", {{"id", id}, {"form", form}});
  EXPECT_EQ(saved["notice"], "Bike bought");
  EXPECT_EQ(
      saved["warrantyPreset"],
      json({{"kind", "warranty"}, {"title", "Bike warranty"}, {"issuer", "Fietsshop"}, {"issueDate", "2026-03-01"}}));
  // A real vault item is needed: its id gets linked below, and the vault must still hold it after
  // the wish is deleted.
  const json vault = result("vault.saveForm", {{"form",
                                                {{"kind", "warranty"},
                                                 {"title", "Bike warranty"},
                                                 {"number", ""},
                                                 {"holder", ""},
                                                 {"issuer", "Fietsshop"},
                                                 {"issueDate", "2026-03-01"},
                                                 {"expiryDate", ""},
                                                 {"remindDays", "30"},
                                                 {"notes", ""}}}});
  // Saving the vault item alone doesn't tie it to the wish, so the card goes on offering the
  // preset until the link is made.
  EXPECT_EQ(card(id, "bought")["warrantyPreset"]["title"], "Bike warranty");
  result("wishlist.linkVaultItem", {{"id", id}, {"vaultItemId", vault["id"]}});
  const json bought = card(id, "bought");
  EXPECT_EQ(bought["bought"], "Bought 01-03-2026 for €\u00a0999,00 at Fietsshop");
  EXPECT_EQ(bought["warrantyLinked"], true);
  // With a link there is nothing left to create, so the card stops offering the preset.
  EXPECT_EQ(bought["warrantyPreset"], nullptr);
  // Deleting the wish keeps the warranty.
  const json removed = result("wishlist.deleteWish", {{"id", id}});
  EXPECT_EQ(result("vault.page")["subtitle"], "1 item");
  // The delete answered the complete record, including its vault link, which is why restoring it
  // brings the link back.
  result("wishlist.restoreWish", {{"removed", removed["removed"]}});
  EXPECT_EQ(card(id, "bought")["warrantyLinked"], true);
}

TEST_F(WishlistBridge, DropAndUndoPutBackAndTheCardsReadyCount) {
  const std::string id = add("Bike", "");
  const json dropped = result("wishlist.drop", {{"id", id}});
  EXPECT_EQ(dropped["notice"], "Bike dropped");
  EXPECT_EQ(card(id, "dropped")["dimmed"], true);
  // The undo sends back the status that the drop answered; the wishlist doesn't remember it by
  // itself.
  EXPECT_EQ(result("wishlist.undoDrop", {{"id", id}, {"status", dropped["status"]}})["notice"], "Back on the list");
  EXPECT_EQ(card(id)["canDrop"], true);
  // Dropped a second time to take the other way back: putting back needs no earlier status.
  result("wishlist.drop", {{"id", id}});
  EXPECT_EQ(result("wishlist.putBack", {{"id", id}})["notice"], "Back on the wishlist");
  // Put back keeps the day it was added: with a 1-day period it still waits until tomorrow.
  setCooling(1);
  EXPECT_EQ(card(id)["cooling"], "Cooling off: can buy from 02-03-2026 (1 day)");
  EXPECT_EQ(result("wishlist.dashboard")["subtitle"], nullptr);
  EXPECT_EQ(error("wishlist.drop", {{"id", "gone"}})["message"], "That item no longer exists.");
}

TEST_F(WishlistBridge, AStoredPeriodOutsideThePresetsIsOfferedAsItself) {
  setCooling(45);
  const json choices = result("settings.choices")["wishlistCoolingDays"];
  // The seventh entry holds the stored 45, so the choices can show the current value as selected.
  EXPECT_EQ(choices[6], json({{"value", 45}, {"label", "45 days"}}));
}

}  // namespace
}  // namespace quorbit
