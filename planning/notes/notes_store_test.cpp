/*
 * Runs the notes store against a temporary database with a clock the tests move by hand. The
 * fixture loads the store before each test, and `add` creates notes with just a title and an
 * optional folder. The tests cover tag merging, the order of notes, folder name checks and the
 * undo of a folder delete.
 */
#include "planning/notes/notes_store.hpp"

#include <gtest/gtest.h>

#include "core/errors.hpp"
#include "core/testing/temp_database.hpp"

namespace quorbit::notes {
namespace {

class NotesStoreTest : public ::testing::Test, protected quorbit::testing::TempDatabase {
 protected:
  NotesStoreTest() {
    store = std::make_unique<NotesStore>(*db, clock);
    store->load(key);
  }
  // The store keeps references to the database and the clock, so it has to go before they do.
  ~NotesStoreTest() override { store.reset(); }
  Note add(std::string title, std::optional<std::string> folderId = std::nullopt) {
    NoteInput input;
    input.title = std::move(title);
    input.folderId = std::move(folderId);
    return store->createNote(std::move(input));
  }
  std::unique_ptr<NotesStore> store;
};

TEST_F(NotesStoreTest, TagsAreMergedOnCreateAndUpdate) {
  NoteInput input;
  input.tags = {"#Work", "work ", "WORK"};
  const Note note = store->createNote(input);
  EXPECT_EQ(note.tags, std::vector<std::string>{"WORK"});
  // "a" and "#A" become one tag in the first place with the later spelling, and "b" follows.
  EXPECT_EQ(store->updateNote(note.id, {{"tags", {"a", "#A", "b"}}}).tags, (std::vector<std::string>{"A", "b"}));
}

TEST_F(NotesStoreTest, PinKeepsUpdatedAtAndPinnedNotesComeFirst) {
  const Note older = add("Older");
  // Moving the clock gives the notes different times, so the order below does not rest on a tie.
  clock.advance(60000);
  add("Newer");
  clock.advance(60000);
  const Note pinned = store->updateNote(older.id, {{"pinned", true}}, false);
  EXPECT_EQ(pinned.updatedAt, older.updatedAt);
  // By time alone "Newer" would lead, so only the pin can put "Older" first.
  EXPECT_EQ(store->notes().begin()->title, "Older");
  EXPECT_NE(store->updateNote(older.id, {{"title", "Old"}}).updatedAt, older.updatedAt);
  EXPECT_THROW(store->updateNote("gone", {{"title", "x"}}), UserError);
}

TEST_F(NotesStoreTest, FolderNamesAreCheckedOnCreateAndRename) {
  const NoteFolder recipes = store->createFolder("  Recipes ");
  EXPECT_EQ(recipes.name, "Recipes");
  EXPECT_EQ(store->createFolder("Work").order, recipes.order + 1);
  const std::pair<std::string, std::string> refused[] = {
      {" ", "Give the folder a name."},
      {std::string(61, 'a'), "Keep the name under 60 characters."},
      {"recipes", "You already have a folder with this name."},
  };
  for (const auto& [name, message] : refused) {
    try {
      store->createFolder(name);
      // Reached only if `createFolder` did not throw; without it a name wrongly accepted would
      // pass unnoticed.
      ADD_FAILURE() << name;
    } catch (const UserError& e) {
      EXPECT_EQ(std::string(e.what()), message);
    }
  }
  EXPECT_EQ(store->renameFolder(recipes.id, "RECIPES").name, "RECIPES") << "its own name may change case";
}

TEST_F(NotesStoreTest, RestoringAFolderPutsBackExactlyItsNotes) {
  const NoteFolder folder = store->createFolder("Trip");
  const std::string a = add("A", folder.id).id, b = add("B", folder.id).id, c = add("C", folder.id).id;
  const std::string loose = add("Loose").id;
  const RemovedFolder removed = store->deleteFolder(folder.id);
  EXPECT_EQ(removed.noteIds.size(), 3u);
  // The delete clears the notes' folder but keeps the notes, so `a` can still be read.
  EXPECT_FALSE(store->getNote(a).folderId);
  store->restoreFolder(removed.folder, removed.noteIds);
  for (const std::string& id : {a, b, c}) EXPECT_EQ(store->getNote(id).folderId, folder.id);
  // This note was never in the folder, so its id is not in `noteIds` and the restore must not move
  // it.
  EXPECT_FALSE(store->getNote(loose).folderId);
}

}  // namespace
}  // namespace quorbit::notes
