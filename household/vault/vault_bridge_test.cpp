// The vault and its files through the bridge as the screens use them: the
// dialog, attaching several files from the inbox, opening, removing with
// Undo, deleting with Undo; and every declared answer's shape.
#include <gtest/gtest.h>

#include "app/testing/bridge_test.hpp"
#include "app/testing/view_contract_test.hpp"
#include "core/dates/calendar_date.hpp"

namespace quorbit {
namespace {

// Builds the complete form as the dialog sends it: all nine fields are present, the reminder is
// text such as "180", and the fields the tests don't vary are blank. An empty `expiry` means an
// undated item.
json vaultForm(const std::string& title, const std::string& kind, const std::string& expiry,
               const std::string& remindDays) {
  return {{"kind", kind}, {"title", title},  {"number", ""},         {"holder", ""},
          {"issuer", ""}, {"issueDate", ""}, {"expiryDate", expiry}, {"remindDays", remindDays},
          {"notes", ""}};
}

class VaultBridge : public testing::BridgeTest {
 protected:
  VaultBridge() { setUpUnlocked(); }
  std::string add(const std::string& title, const std::string& kind, const std::string& expiry,
                  const std::string& remindDays) {
    return result("vault.saveForm", {{"form", vaultForm(title, kind, expiry, remindDays)}})["id"];
  }
  // Puts the bytes in the inbox first and describes the file by the upload id that comes back, so
  // the JSON given to attachments.add carries no file content.
  json picked(const std::string& name, const std::string& type, std::string bytes) {
    return {{"upload", app_.inbox().put(std::move(bytes))}, {"name", name}, {"type", type}};
  }
  json attached(const std::string& id) { return result("attachments.list", {{"table", "vaultItems"}, {"id", id}}); }
};

// Both items have 100 days left, but the window is each item's own: 100 is within the passport's
// 180 and outside the lease's 30, so one of the two counts as expiring.
TEST_F(VaultBridge, APassportExpiringIn100DaysIsExpiringAndCounted) {
  const std::string id = add("Passport", "id", addDays(today(), 100), "180");
  add("Lease", "document", addDays(today(), 100), "30");
  const json page = result("vault.page");
  EXPECT_EQ(page["subtitle"], "2 items · 1 expiring soon");
  EXPECT_EQ(page["groups"][0]["label"], "ID & passport");
  EXPECT_EQ(page["groups"][0]["rows"][0]["badge"], json({{"label", "Expires in 100 days"}, {"tone", "accent"}}));
  EXPECT_EQ(result("vault.counts")["expiringSoon"], 1);
  EXPECT_EQ(result("vault.dashboard")["rows"][0]["id"], id);
  // The lease matches the search but is outside its reminder window, so the two filters together
  // leave no row.
  EXPECT_EQ(result("vault.page", {{"show", "expiring"}, {"q", "lease"}})["nothing"], "Nothing matches your search.");
  EXPECT_EQ(result("vault.page", {{"show", "expiring"}})["shows"][1]["label"], "Expiring (1)");
}

// Card i expires i - 2 days from today: Card 1 was due yesterday, Card 2 is due today and Card 7
// in five days. The dashboard lists six rows, but its subtitle and the count take in all seven,
// the expired one included.
TEST_F(VaultBridge, TheCardShowsTheFirstSixExpiringByDate) {
  EXPECT_EQ(result("vault.dashboard")["emptyText"], "No documents expire soon.");
  // Adding from 7 down to 1 stores the latest date first, so the expected order can't come from
  // the order of adding.
  for (int i = 7; i >= 1; --i) add("Card " + std::to_string(i), "id", addDays(today(), i - 2), "180");
  const json card = result("vault.dashboard");
  EXPECT_EQ(card["subtitle"], "7 expiring");
  ASSERT_EQ(card["rows"].size(), 6u);
  EXPECT_EQ(card["rows"][0]["badge"], json({{"label", "Expired yesterday"}, {"tone", "danger"}}));
  EXPECT_EQ(card["rows"][1]["badge"], json({{"label", "Expires today"}, {"tone", "warning"}}));
  EXPECT_EQ(card["rows"][5]["title"], "Card 6");
  EXPECT_EQ(result("vault.counts")["expiringSoon"], 7);
}

TEST_F(VaultBridge, TheDialogRefusesUnderTheNameAndKeepsAStoredReminder) {
  const json blank = error("vault.saveForm", {{"form", vaultForm(" ", "id", "", "180")}});
  EXPECT_EQ(blank["message"], "Give it a name.");
  EXPECT_EQ(blank["field"], "title");
  json backwards = vaultForm("Card", "id", "2026-01-01", "30");
  backwards["issueDate"] = "2026-02-01";
  // The schema reports the order of the dates on `expiryDate`; the form check moves that problem
  // to `title`, where the dialog shows it.
  EXPECT_EQ(result("vault.checkForm", {{"form", backwards}})["errors"],
            json({{"title", "The expiry date is before the issue date."}}));
  // Neither the refused save nor the check stored anything, so the page is still the empty one.
  EXPECT_EQ(result("vault.page")["empty"]["title"], "Keep important papers safe");

  const std::string id = add("Card", "id", "", "45");
  const json editor = result("vault.editor", {{"itemId", id}});
  EXPECT_EQ(editor["title"], "Edit vault item");
  // The item's stored 45 days has to be among the choices, or the dialog couldn't show the saved
  // value.
  EXPECT_EQ(editor["reminders"][4], json({{"value", "45"}, {"label", "45 days before"}}));
  const json preset = result("vault.editor", {{"preset", {{"kind", "warranty"}, {"title", " Fridge warranty "}}}});
  EXPECT_EQ(preset["form"]["title"], "Fridge warranty");
  EXPECT_EQ(preset["form"]["kind"], "warranty");
  // The preset gives no reminder, so the warranty kind's own 30 days applies.
  EXPECT_EQ(preset["form"]["remindDays"], "30");
  const json longName = result("vault.editor", {{"preset", {{"title", std::string(300, 'x')}}}});
  EXPECT_EQ(longName["form"]["title"], std::string(120, 'x'));  // as far as the field takes it
  EXPECT_EQ(longName["form"]["kind"], "document");
}

TEST_F(VaultBridge, SeveralFilesAttachInPickingOrderAndOpenOnlyAsSafeTypes) {
  const std::string id = add("Passport", "id", "", "180");
  // The image's bytes are just the letters "png", so its type can't come from its content. The
  // second file has markup in both name and content, and the third is picked with an empty type.
  const json files = json::array({picked("scan.png", "image/png", "png"),
                                  picked("<img src=x onerror=alert(1)>.html", "text/html", "<script>"),
                                  picked("policy.pdf", "", "%PDF")});
  const json added = result("attachments.add", {{"table", "vaultItems"}, {"id", id}, {"files", files}});
  EXPECT_EQ(added["notice"], "3 files attached");
  const json rows = attached(id)["rows"];
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0]["name"], "scan.png");
  EXPECT_EQ(rows[0]["image"], true);
  // The name comes back exactly as picked, markup included.
  EXPECT_EQ(rows[1]["openLabel"], "Open <img src=x onerror=alert(1)>.html");
  EXPECT_EQ(rows[2]["size"], "4 B");

  const json image = result("attachments.file", {{"fileId", rows[0]["id"]}});
  EXPECT_EQ(image["show"], "image");
  EXPECT_EQ(image["dataUrl"], "data:image/png;base64,cG5n");
  const json page = result("attachments.file", {{"fileId", rows[1]["id"]}});
  // HTML is answered as a download with a generic type, so a browser given this data URL has no
  // HTML type to render it by.
  EXPECT_EQ(page["show"], "download");
  EXPECT_EQ(page["type"], "application/octet-stream");
  EXPECT_EQ(page["dataUrl"].get<std::string>().rfind("data:application/octet-stream;base64,", 0), 0u);
  EXPECT_EQ(result("attachments.file", {{"fileId", rows[2]["id"]}})["show"], "pdf");
  EXPECT_EQ(result("vault.page")["groups"][0]["rows"][0]["files"], "3 files");
}

// 5 MB is 5 * 1024 * 1024 = 5242880 bytes, so the third file is one byte over. The first two are
// small enough on their own, and the empty list afterwards shows that a pick is stored as a whole
// or not at all.
TEST_F(VaultBridge, AFailedFileInAPickStoresNoneOfThem) {
  const std::string id = add("Passport", "id", "", "180");
  const json files = json::array(
      {picked("a.pdf", "", "a"), picked("b.pdf", "", "b"), picked("big.pdf", "", std::string(5242881, 'x'))});
  EXPECT_EQ(error("attachments.add", {{"table", "vaultItems"}, {"id", id}, {"files", files}})["message"],
            "That file is larger than 5 MB.");
  EXPECT_TRUE(attached(id)["rows"].empty());
  EXPECT_EQ(error("attachments.add",
                  {{"table", "vaultItems"}, {"id", id}, {"files", json::array({{{"upload", "file-999"}}})}})["message"],
            "That file could not be read.");
}

TEST_F(VaultBridge, RemoveAndDeleteAreUndoneWithTheSameIds) {
  const std::string id = add("Passport", "id", "", "180");
  const json files = json::array({picked("a.pdf", "", "a"), picked("b.pdf", "", "b")});
  result("attachments.add", {{"table", "vaultItems"}, {"id", id}, {"files", files}});
  // These rows hold names, ids and order, so comparing them whole later shows that Undo puts the
  // first file back in first place under its old id.
  const json before = attached(id)["rows"];
  const json removed = result("attachments.remove", {{"table", "vaultItems"}, {"id", id}, {"fileId", before[0]["id"]}});
  EXPECT_EQ(removed["notice"], "a.pdf removed");
  EXPECT_EQ(attached(id)["rows"].size(), 1u);
  EXPECT_EQ(result("attachments.restore", {{"removed", removed["removed"]}})["notice"], "File restored");
  EXPECT_EQ(attached(id)["rows"], before);

  EXPECT_EQ(result("vault.deleteConfirmation", {{"id", id}})["title"], "Delete “Passport”?");
  const json deleted = result("vault.deleteItem", {{"id", id}});
  EXPECT_EQ(deleted["notice"], "Passport deleted");
  EXPECT_EQ(error("attachments.list", {{"table", "vaultItems"}, {"id", id}})["message"], "That item no longer exists.");
  EXPECT_EQ(result("vault.restoreItem", {{"removed", deleted["removed"]}})["notice"], "Restored");
  EXPECT_EQ(attached(id)["rows"], before);
  // A removal can be undone once; sending the same one again is refused.
  EXPECT_EQ(error("vault.restoreItem", {{"removed", deleted["removed"]}})["message"], "Could not undo.");
}

class VaultContract : public testing::ViewContractTest {
 protected:
  VaultContract() { call("session.setup", {{"password", "12345678"}}); }
};

// Views are called in states that give different answers: an empty vault, dated and undated items,
// a search with no match and a form with errors. The last two checks go by prefix, so a view added
// under `vault.` or `attachments.` needs a call here.
TEST_F(VaultContract, EveryViewAnswersItsDeclaredShape) {
  view("vault.page");
  view("vault.dashboard");
  view("vault.counts");
  view("vault.editor");
  const std::string id =
      call("vault.saveForm", {{"form", vaultForm("Passport", "id", addDays(today(), 10), "180")}})["id"];
  call("vault.saveForm", {{"itemId", id}, {"form", vaultForm("Passport", "id", addDays(today(), 10), "180")}});
  call("vault.saveForm", {{"form", vaultForm("Receipt", "warranty", "", "30")}});
  view("vault.page");
  view("vault.page", {{"show", "expiring"}, {"q", "pass"}});
  view("vault.page", {{"q", "nothing"}});
  view("vault.dashboard");
  view("vault.counts");
  view("vault.editor", {{"itemId", id}});
  view("vault.checkForm", {{"form", vaultForm("", "id", "", "x")}});
  view("vault.deleteConfirmation", {{"id", id}});
  const json picked = {{"upload", app_.inbox().put("x")}, {"name", "a.png"}};
  call("attachments.add", {{"table", "vaultItems"}, {"id", id}, {"files", json::array({picked})}});
  const json rows = view("attachments.list", {{"table", "vaultItems"}, {"id", id}})["rows"];
  view("attachments.file", {{"fileId", rows[0]["id"]}});
  // The inner call runs first, because restore needs the `removed` value it answers with. The item
  // below is deleted and restored the same way.
  call("attachments.restore",
       {{"removed",
         call("attachments.remove", {{"table", "vaultItems"}, {"id", id}, {"fileId", rows[0]["id"]}})["removed"]}});
  call("vault.restoreItem", {{"removed", call("vault.deleteItem", {{"id", id}})["removed"]}});
  expectEveryViewCalled("vault.");
  expectEveryViewCalled("attachments.");
}

}  // namespace
}  // namespace quorbit
