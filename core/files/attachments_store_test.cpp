/*
 * Runs the attachment store against a temporary database, with a chore collection acting as the
 * owner. The fixture loads both stores, registers the chores' read and save callbacks and adds one
 * chore, "c1", whose tags start empty. Tests then attach, remove, restore or shelve files and
 * compare up to three places: the owner's list, the store's items in memory, and what a second
 * store loads from the same database. Failed writes are forced through the database to show that
 * neither table changes alone.
 */
#include "core/files/attachments_store.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "core/files/stored_file.hpp"
#include "core/stores/test_chore.hpp"
#include "core/testing/temp_database.hpp"
#include "core/testing/user_error.hpp"

using namespace quorbit;
using namespace quorbit::files;
using quorbit::stores::CollectionStore;
using quorbit::stores::testing::Chore;
using quorbit::stores::testing::choreOrder;
using quorbit::stores::testing::choreSchema;
using quorbit::testing::userErrorOf;
using Ids = std::vector<std::string>;

namespace {

// Chores stand in for an owner module: their `tags` hold the file ids.
class AttachmentsStoreTest : public ::testing::Test, protected quorbit::testing::TempDatabase {
 protected:
  AttachmentsStoreTest() {
    chores = std::make_unique<CollectionStore<Chore>>(*db, "homeMaintenance", choreSchema(), choreOrder());
    chores->load(key);
    store = std::make_unique<AttachmentsStore>(*db, clock);
    store->load(key);
    // The callbacks capture the fixture and look the chore up on each call, so they see its
    // present tags. The save callback only adds to the batch it is given; the store under test
    // does the commit.
    store->addOwner({"homeMaintenance", [this](const std::string& id) { return chores->get(id).tags; },
                     [this](stores::Batch& batch, const std::string& id, Ids ids) {
                       Chore chore = chores->get(id);
                       chore.tags = std::move(ids);
                       batch.put(*chores, chores->prepared({std::move(chore)}));
                     }});
    Chore chore;
    chore.id = "c1";
    chore.title = "Boiler";
    chore.createdAt = chore.updatedAt = "2026-03-10T12:00:00.000Z";
    // The owner must exist before any test attaches, because reading its list throws for an
    // unknown id.
    chores->put(chore);
  }

  // Builds a readable file: the bytes are as long as the reported size, all 'x', which makes the
  // expected Base64 easy to work out. Tests that need a mismatch spell out a NewFile instead.
  static NewFile file(std::string name, std::uint64_t size, std::string type = "") {
    return {std::move(name), std::move(type), size, std::string(size, 'x')};
  }
  std::vector<Attachment> attach(std::vector<NewFile> files) {
    // Moving out of the vector works because attach asks for each index once, in order.
    return store->attach(owner, files.size(), [&](std::size_t i) { return std::move(files[i]); });
  }
  Ids listed() const { return chores->get("c1").tags; }
  Ids storedIds() const {
    Ids ids;
    for (const Attachment& a : store->items()) ids.push_back(a.id);
    return ids;
  }
  // What a restart would read from disk.
  std::size_t storedOnDisk() {
    // A separate store has nothing in memory, so it counts only what reached the database.
    AttachmentsStore other(*db, clock);
    other.load(key);
    return other.items().size();
  }

  const OwnerRef owner{"homeMaintenance", "c1"};
  std::unique_ptr<CollectionStore<Chore>> chores;
  std::unique_ptr<AttachmentsStore> store;
};

// The sentence of whatever the operation threw (a failed write is not a UserError).
std::string failureOf(const std::function<void()>& run) {
  try {
    run();
  } catch (const std::exception& e) {
    return e.what();
  }
  // The same text that userErrorOf gives when nothing is thrown.
  return "(no error)";
}

Ids idsOf(const std::vector<Attachment>& files) {
  Ids ids;
  for (const Attachment& a : files) ids.push_back(a.id);
  return ids;
}

}  // namespace

TEST_F(AttachmentsStoreTest, AttachStoresEachFileAndAppendsTheIdsInPickingOrder) {
  const auto first = attach({file("scan.PNG", 3)});
  const auto more = attach({file("policy.pdf", 4), file("notes", 2, "TEXT/Plain")});
  ASSERT_EQ(more.size(), 2u);
  // The second call adds to the id from the first, so this covers both appending and the order
  // within one call.
  EXPECT_EQ(listed(), (Ids{first[0].id, more[0].id, more[1].id}));
  EXPECT_TRUE(more[0].dataUrl.empty()) << "answers carry metadata only";

  const Attachment& scan = store->get(first[0].id);
  EXPECT_EQ(scan.type, "image/png");  // from the name when the chooser gave none
  EXPECT_EQ(scan.size, 3);
  // Three 'x' bytes fill one Base64 group exactly, so there is no padding.
  EXPECT_EQ(scan.dataUrl, "data:image/png;base64,eHh4");
  // The chooser's type wins over the name, which has no extension, and is lower-cased on the way
  // in.
  EXPECT_EQ(store->get(more[1].id).type, "text/plain");
  EXPECT_EQ(storedOnDisk(), 3u);
}

TEST_F(AttachmentsStoreTest, TheLimitIsExactlyFiveMegabytesByTheReportedSize) {
  // The limit itself is allowed: 5 * 1024 * 1024 is 5242880, and one byte more is refused below.
  const auto kept = attach({file("max.pdf", kMaxFileBytes)});
  EXPECT_EQ(store->get(kept[0].id).size, 5242880);
  // Over the limit the reader handed no bytes: refused for its size, not as unreadable.
  EXPECT_EQ(userErrorOf([&] { attach({{"big.pdf", "", kMaxFileBytes + 1, ""}}); }), "That file is larger than 5 MB.");
  // Ten bytes are reported but three arrive, which is under the limit yet not the whole file.
  EXPECT_EQ(userErrorOf([&] { attach({{"short.pdf", "", 10, "abc"}}); }), "That file could not be read.");
  // Neither refused file left an id behind.
  EXPECT_EQ(listed(), (Ids{kept[0].id}));
}

TEST_F(AttachmentsStoreTest, ABatchThatFailsAnywhereStoresNothingAndKeepsTheList) {
  const auto before = attach({file("a.pdf", 1)});
  const Ids listBefore = listed();
  struct Case {
    const char* name;
    std::vector<NewFile> files;
    int failWrites;
    std::string message;
  };
  std::vector<Case> cases;
  // The bad file comes last on purpose: two good files are already staged when it throws, so any
  // early write would show up in the checks below.
  cases.push_back({"the third file too large",
                   {file("1.pdf", 1), file("2.pdf", 1), {"3.pdf", "", kMaxFileBytes + 1, ""}},
                   0,
                   "That file is larger than 5 MB."});
  cases.push_back({"the third file unreadable",
                   {file("1.pdf", 1), file("2.pdf", 1), {"3.pdf", "", 5, ""}},
                   0,
                   "That file could not be read."});
  cases.push_back(
      {"the write fails", {file("1.pdf", 1), file("2.pdf", 1), file("3.pdf", 1)}, 1, "Could not save your changes."});
  for (auto& c : cases) {
    // Armed only now, so the setup's own writes go through and the failure hits the attach being
    // tested.
    if (c.failWrites) db->failNextWrites(c.failWrites);
    EXPECT_EQ(failureOf([&] { attach(std::move(c.files)); }), c.message) << c.name;
    // The list, the records in memory and the records in the database are checked separately,
    // since a partial failure could show in just one of them.
    EXPECT_EQ(listed(), listBefore) << c.name;
    EXPECT_EQ(storedIds(), idsOf(before)) << c.name;
    EXPECT_EQ(storedOnDisk(), 1u) << c.name;
  }
}

TEST_F(AttachmentsStoreTest, RemoveSavesTheListAndDropsTheRecordTogetherAndUndoPutsBothBack) {
  const auto files = attach({file("a.pdf", 1), file("b.pdf", 2)});
  // A failed removal comes first: the list must still name both files and both records must
  // remain, ready for the removal that succeeds.
  db->failNextWrites(1);
  EXPECT_EQ(failureOf([&] { store->removeFile(owner, files[0].id); }), "Could not save your changes.");
  EXPECT_EQ(listed(), idsOf(files));
  EXPECT_EQ(storedIds().size(), 2u);

  const FileRemoval removal = store->removeFile(owner, files[0].id);
  EXPECT_EQ(listed(), (Ids{files[1].id}));
  EXPECT_EQ(store->find(files[0].id), nullptr);
  // The removal carries the list from before it, with the removed id still in it.
  EXPECT_EQ(removal.previousIds, idsOf(files));

  store->restoreFile(removal);
  // Equality with the original order shows that the file returns to first place, not to the end.
  EXPECT_EQ(listed(), idsOf(files));
  // The content comes back as well: one 'x' byte gives two Base64 characters and two padding
  // signs.
  EXPECT_EQ(store->get(files[0].id).dataUrl, "data:application/pdf;base64,eA==");
  EXPECT_EQ(storedOnDisk(), 2u);
  EXPECT_EQ(userErrorOf([&] { store->removeFile(owner, "gone"); }), "That file no longer exists.");
  // The file exists here, so the refusal comes from the unregistered table, which is checked
  // before the file is looked up.
  EXPECT_EQ(userErrorOf([&] { store->removeFile({"nobody", "c1"}, files[0].id); }), "That item no longer exists.");
}

TEST_F(AttachmentsStoreTest, RecordsFromOutsideAreCleanedOnTheWayIn) {
  // The last separator is the slash in "</b>", which leaves "b>", a line break and ".html".
  // Dropping the control characters gives "b>.html". The type fails because of the comma and angle
  // brackets after its slash.
  Attachment outside{"f1", "../../<b>x</b>\r\n.html", "text/html,<script>", 3, "data:text/html,<script>", ""};
  outside.createdAt = "2026-03-10T12:00:00.000Z";
  store->importData({outside});
  const Attachment& kept = store->get("f1");
  EXPECT_EQ(kept.name, "b>.html");
  EXPECT_EQ(kept.type, "application/octet-stream");
}

TEST_F(AttachmentsStoreTest, TheUndoShelfHoldsRemovedFilesUntilTakenOrLocked) {
  const auto files = attach({file("a.pdf", 1)});
  // Shelving takes a copy and does not remove the record, so the same file can be really removed
  // further down.
  const std::string token = store->shelve({store->get(files[0].id)});
  EXPECT_EQ(idsOf(store->unshelve(token)), idsOf(files));
  EXPECT_EQ(userErrorOf([&] { store->unshelve(token); }), "Could not undo.");
  // A removal comes back as it went, and only through its own kind of Undo.
  const FileRemoval removal = store->removeFile(owner, files[0].id);
  const std::string removed = store->shelve(removal);
  EXPECT_EQ(userErrorOf([&] { store->unshelve(removed); }), "Could not undo.");
  // Shelved again because the refused call above already used up the first token.
  const std::string again = store->shelve(removal);
  EXPECT_EQ(store->unshelveRemoval(again).previousIds, removal.previousIds);
  const std::string kept = store->shelve(std::vector<Attachment>{});
  // A reset is what empties the shelf at lock, so a token that was valid a moment ago is now
  // unknown.
  store->reset();
  EXPECT_EQ(userErrorOf([&] { store->unshelve(kept); }), "Could not undo.");
  EXPECT_EQ(userErrorOf([&] { store->unshelve("x"); }), "Could not undo.");
}
