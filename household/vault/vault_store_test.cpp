/*
 * Runs the vault store and a real attachments store over one temporary database, checking how
 * fields are cleaned, how items sort and that an item and its files come and go together. The
 * fixture's `open()` rebuilds both stores from that database, so a check made after it reads what
 * was written, not what was held in memory. Tests compare ids taken before a delete with those
 * found after the restore.
 */
#include "household/vault/vault_store.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "core/testing/temp_database.hpp"
#include "core/testing/user_error.hpp"

using namespace quorbit;
using namespace quorbit::vault;
using quorbit::testing::userErrorOf;
using Ids = std::vector<std::string>;

namespace {

class VaultStoreTest : public ::testing::Test, protected quorbit::testing::TempDatabase {
 protected:
  VaultStoreTest() { open(); }

  // The vault store is dropped first because it refers to the attachments store, which the next
  // line replaces. The new one is loaded before a vault store is built on it.
  void open() {
    store.reset();
    files = std::make_unique<files::AttachmentsStore>(*db, clock);
    files->load(key);
    store = std::make_unique<VaultStore>(*db, clock, *files);
    store->load(key);
  }

  VaultItem create(std::string title, std::string kind = "id") {
    VaultInput input;
    input.title = std::move(title);
    input.kind = std::move(kind);
    return store->createItem(std::move(input));
  }
  Ids attachTwo(const std::string& itemId) {
    // The third value matches the length of the content: 2 for "ab", 3 for "pdf".
    std::vector<files::NewFile> picked = {{"scan.png", "image/png", 2, "ab"}, {"policy.pdf", "", 3, "pdf"}};
    Ids ids;
    for (const auto& a : files->attach({"vaultItems", itemId}, 2, [&](std::size_t i) { return picked[i]; }))
      ids.push_back(a.id);
    return ids;
  }

  std::unique_ptr<files::AttachmentsStore> files;
  std::unique_ptr<VaultStore> store;
};

}  // namespace

TEST_F(VaultStoreTest, CreateTrimsAndRefusesWhatCannotBeStored) {
  VaultInput input;
  input.title = "  Passport  ";
  input.kind = "id";
  input.number = " NX1 ";
  input.remindDays = 180;
  input.expiryDate = "2030-01-01";
  const VaultItem passport = store->createItem(input);
  EXPECT_EQ(passport.title, "Passport");
  EXPECT_EQ(passport.number, "NX1");
  EXPECT_EQ(passport.remindDays, 180);
  open();
  EXPECT_EQ(store->get(passport.id), passport);

  // One `input` is reused, so each refusal has a single cause: first a title that trims to
  // nothing, then, with the title put back, an issue date one day after the expiry date.
  input.title = " ";
  EXPECT_EQ(userErrorOf([&] { store->createItem(input); }), "Give it a name.");
  input.title = "Passport";
  input.issueDate = "2030-01-02";
  EXPECT_EQ(userErrorOf([&] { store->createItem(input); }), "The expiry date is before the issue date.");
  EXPECT_EQ(userErrorOf([&] { store->updateItem("gone", {{"title", "x"}}); }), "That item no longer exists.");
  // Just the passport is stored; the refused calls left nothing behind.
  EXPECT_EQ(store->items().size(), 1u);
}

TEST_F(VaultStoreTest, ItemsSortByExpiryWithUndatedLastThenTitle) {
  const VaultItem undated = create("A diploma");
  store->updateItem(create("Passport").id, {{"expiryDate", "2030-05-01"}});
  // Card is created before Bike with the same expiry date, so only the title can put Bike first.
  store->updateItem(create("Card").id, {{"expiryDate", "2028-01-01"}});
  store->updateItem(create("Bike").id, {{"expiryDate", "2028-01-01"}});
  Ids titles;
  for (const VaultItem& item : store->items()) titles.push_back(item.title);
  EXPECT_EQ(titles, (Ids{"Bike", "Card", "Passport", "A diploma"}));
  EXPECT_EQ(store->updateItem(undated.id, {{"notes", " drawer "}}).notes, "drawer");
}

TEST_F(VaultStoreTest, DeleteTakesTheFilesAlongAndUndoBringsBothBackUnderTheSameIds) {
  const VaultItem passport = create("Passport");
  const Ids fileIds = attachTwo(passport.id);
  EXPECT_EQ(store->get(passport.id).attachmentIds, fileIds);

  // A single write is set to fail, so this delete must leave the item and both files in memory,
  // and the next one can succeed.
  db->failNextWrites(1);
  EXPECT_THROW(store->deleteItem(passport.id), std::exception);
  EXPECT_NE(store->find(passport.id), nullptr);
  EXPECT_EQ(files->items().size(), 2u);

  ItemRemoval removal = store->deleteItem(passport.id);
  EXPECT_EQ(store->find(passport.id), nullptr);
  EXPECT_TRUE(files->items().empty());
  open();
  EXPECT_TRUE(files->items().empty());
  ASSERT_EQ(removal.files.size(), 2u);

  store->restoreItem(removal);
  open();
  // Comparing the whole lists checks the order of the files as well as their ids.
  EXPECT_EQ(store->get(passport.id).attachmentIds, fileIds);
  for (const auto& id : fileIds) EXPECT_NE(files->find(id), nullptr) << id;
}

TEST_F(VaultStoreTest, AnItemWhoseFilesAreGoneIsStillDeleted) {
  const VaultItem passport = create("Passport");
  const Ids fileIds = attachTwo(passport.id);
  // One of the two files is removed directly, so the removal carries 2 - 1 = 1 file.
  files->remove(fileIds[0]);
  const ItemRemoval removal = store->deleteItem(passport.id);
  EXPECT_EQ(removal.files.size(), 1u);
  EXPECT_EQ(store->find(passport.id), nullptr);
}

TEST_F(VaultStoreTest, AttachingToADeletedItemSaysSo) {
  // The refusal comes out of `files->attach`, with the same wording `updateItem` uses for an
  // unknown id.
  EXPECT_EQ(userErrorOf([&] { attachTwo("gone"); }), "That item no longer exists.");
  EXPECT_TRUE(files->items().empty());
}
