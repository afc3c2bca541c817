// The notes bridge methods through the real router and core thread.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/testing/bridge_test.hpp"

namespace quorbit {
namespace {

// Each helper goes through `result`, so a test written with them covers parameter reading and the
// JSON answer as well as the store.
class NotesBridge : public testing::BridgeTest {
 protected:
  // Views that read notes refuse a locked session, so the unlock has to come before a test's first
  // call.
  NotesBridge() { setUpUnlocked(); }
  std::string create(json params) { return result("notes.create", std::move(params))["id"]; }
  json page(json params = json::object()) { return result("notes.page", std::move(params)); }
  std::vector<std::string> titles(const json& answer) {
    std::vector<std::string> out;
    for (const json& row : answer["results"]["notes"]) out.push_back(row["title"]);
    return out;
  }
  // Notes made within one millisecond tie; filters are checked by set.
  std::vector<std::string> sortedTitles(const json& answer) {
    std::vector<std::string> out = titles(answer);
    std::sort(out.begin(), out.end());
    return out;
  }
};

TEST_F(NotesBridge, EmptyStatesFollowTheNotesAndTheFilters) {
  // These two checks must run before the first `create`: "No notes yet" is for an empty
  // collection, not for a filter that leaves nothing.
  EXPECT_EQ(page()["empty"]["title"], "No notes yet");
  EXPECT_EQ(page()["editor"]["kind"], "pick");
  create({{"title", "Café plans"}});
  struct Case {
    json params;
    std::string title, text;
    bool showAll;
  };
  // The only note has no folder and no tag. It passes the folder filter "none" but fails the tag
  // "work", and with no query the text speaks of the folder.
  const Case cases[] = {
      {{{"query", "zebra"}}, "No matching notes", "Nothing matches “zebra” here.", true},
      {{{"folder", "none"}, {"tag", "work"}}, "No matching notes", "This folder is empty.", true},
  };
  for (const Case& c : cases) {
    const json empty = page(c.params)["empty"];
    EXPECT_EQ(empty["title"], c.title);
    EXPECT_EQ(empty["text"], c.text);
    EXPECT_EQ(empty["action"].is_object(), c.showAll);
  }
  EXPECT_TRUE(page()["empty"].is_null());
  // An unknown open note is a state of the page here, while `notes.editor` answers the same
  // situation with an error.
  EXPECT_EQ(page({{"noteId", "gone"}})["editor"]["kind"], "notFound");
}

TEST_F(NotesBridge, SearchFoldsDiacriticsAndFiltersByFolderAndTag) {
  const std::string folder = result("notes.createFolder", {{"name", " Recipes "}})["id"];
  // The first name was stored trimmed as "Recipes", and names are compared ignoring case, so
  // "recipes" is taken.
  EXPECT_EQ(error("notes.createFolder", {{"name", "recipes"}})["message"], "You already have a folder with this name.");
  create({{"title", "Shopping"}, {"body", "We met at the café."}, {"tags", {"#Home"}}});
  create({{"title", "Café plans"}, {"folderId", folder}});
  // Without a title the row shows the first body line stripped of its marks: "## 1. Soup" becomes
  // "Soup".
  create({{"body", "## 1. Soup\nLeeks"}, {"folderId", folder}, {"tags", {"home"}}});

  // The title match outranks the body match, so the exact order can be checked even if both notes
  // share a timestamp.
  EXPECT_EQ(titles(page({{"query", "cafe"}})), (std::vector<std::string>{"Café plans", "Shopping"}));
  EXPECT_EQ(titles(page({{"query", "cafe leeks"}})), std::vector<std::string>{}) << "a missing word drops the note";
  EXPECT_EQ(sortedTitles(page({{"folder", folder}})), (std::vector<std::string>{"Café plans", "Soup"}));
  EXPECT_EQ(titles(page({{"folder", "none"}})), std::vector<std::string>{"Shopping"});
  EXPECT_EQ(sortedTitles(page({{"tag", "HOME"}})), (std::vector<std::string>{"Shopping", "Soup"}));

  const json all = page({{"folder", folder}});
  EXPECT_EQ(all["results"]["label"], "2 notes");
  EXPECT_EQ(all["selectedFolder"]["menuLabel"], "Options for folder Recipes");
  std::vector<std::string> chips;
  for (const json& chip : all["folders"]["chips"]) chips.push_back(chip["name"]);
  // The counts cover the whole collection although this page is filtered to one folder: three
  // notes, two in Recipes and one in none.
  EXPECT_EQ(chips, (std::vector<std::string>{"All 3", "Recipes 2", "No folder 1"}));
  // A folder id that no longer resolves falls back to "all" instead of failing.
  EXPECT_EQ(page({{"folder", "deleted-folder"}})["folder"], "all");
}

TEST_F(NotesBridge, DeletingAFolderAndUndoMovesBackExactlyItsNotes) {
  const std::string folder = result("notes.createFolder", {{"name", "Trips"}})["id"];
  const std::string a = create({{"title", "Rome"}, {"folderId", folder}});
  create({{"title", "Oslo"}, {"folderId", folder}});
  const json removed = result("notes.deleteFolder", {{"id", folder}});
  EXPECT_EQ(removed["notice"], "Folder “Trips” deleted");
  EXPECT_EQ(removed["removed"]["noteIds"].size(), 2u);
  EXPECT_EQ(page()["folders"]["chips"].size(), 1u) << "no folders: no \"No folder\" chip";
  // Made between the delete and the undo, so its id is not in the removed list and the restore
  // must leave it without a folder.
  const std::string later = create({{"title", "Later"}});
  // The `removed` object goes back unchanged: its keys, `folder` and `noteIds`, are the parameters
  // the restore reads.
  result("notes.restoreFolder", removed["removed"]);
  EXPECT_EQ(sortedTitles(page({{"folder", folder}})), (std::vector<std::string>{"Oslo", "Rome"}));
  EXPECT_TRUE(result("notes.editor", {{"id", later}})["values"]["folderId"] == "");
  EXPECT_EQ(result("notes.editor", {{"id", a}})["values"]["folderId"], folder);
}

TEST_F(NotesBridge, SaveDeleteUndoAndLeavingABlankNote) {
  const std::string id = create({});
  EXPECT_FALSE(result("notes.leave", {{"id", create({{"title", "Kept"}})}})["removed"].get<bool>());
  EXPECT_TRUE(result("notes.leave", {{"id", id}})["removed"].get<bool>());
  // Closing the page sends the editor's blank values with the leave.
  const std::string typed = create({{"title", "Draft"}});
  const json blank = {{"title", " "}, {"body", ""}, {"folderId", ""}, {"tags", json::array()}};
  // The sent values are stored before the blank check. The title "Draft" becomes " ", which trims
  // to nothing, so the note is removed although its stored title was not blank.
  EXPECT_TRUE(result("notes.leave", {{"id", typed}, {"values", blank}})["removed"].get<bool>());
  EXPECT_EQ(error("notes.editor", {{"id", id}})["message"], "That note no longer exists.");

  const std::string note = create({});
  // One character over the limit of 200. A save refuses it and names the field, where
  // `notes.create` cuts the title instead.
  const json tooLong = error("notes.save", {{"id", note}, {"values", {{"title", std::string(201, 'a')}}}});
  EXPECT_EQ(tooLong["field"], "title");
  json many = json::array();
  // Counts from 0 to 20, which makes 21 different tags, one more than a save accepts.
  for (int i = 0; i < 21; ++i) many.push_back("t" + std::to_string(i));
  const json tooMany = error("notes.save", {{"id", note}, {"values", {{"tags", many}}}});
  EXPECT_EQ(tooMany["message"], "Use at most 20 tags.");
  EXPECT_EQ(tooMany["field"], "tags");
  result("notes.save",
         {{"id", note}, {"values", {{"title", " Plans "}, {"body", "x"}, {"folderId", ""}, {"tags", {"a"}}}}});
  EXPECT_EQ(result("notes.deleteConfirmation", {{"id", note}})["text"],
            "“Plans” will be deleted. You can undo this right after.");
  const json removed = result("notes.delete", {{"id", note}});
  // Only "Kept" is left: the two blank notes went when they were left, and this one was just
  // deleted.
  EXPECT_EQ(titles(page()), std::vector<std::string>{"Kept"});
  EXPECT_EQ(result("notes.restore", {{"note", removed["removed"]}})["notice"], "Note restored");
  // The title comes back with its outer spaces, as typed; only the confirmation text above shows
  // it trimmed.
  EXPECT_EQ(result("notes.editor", {{"id", note}})["values"],
            json({{"title", " Plans "}, {"body", "x"}, {"folderId", ""}, {"tags", {"a"}}}));
}

TEST_F(NotesBridge, FormatsWithTheTextAreasOffsetsAndCutsAQuickTitle) {
  // The emoji counts as two UTF-16 units and the space as one, so "hi" spans 3 to 5. The two
  // asterisks put before it move both ends by two, to 5 and 7, and the selection still covers
  // "hi".
  const json out = result("notes.format", {{"text", "😀 hi"}, {"start", 3}, {"end", 5}, {"tool", "bold"}});
  EXPECT_EQ(out, json({{"text", "😀 **hi**"}, {"start", 5}, {"end", 7}}));
  // The tool is checked before the text and the offsets are read, so the error names `tool`.
  EXPECT_EQ(error("notes.format", {{"text", ""}, {"start", 0}, {"end", 0}, {"tool", "blink"}})["field"], "tool");
  const std::string id = create({{"title", std::string(250, 'w')}});
  EXPECT_EQ(result("notes.editor", {{"id", id}})["values"]["title"], std::string(200, 'w'));
}

}  // namespace
}  // namespace quorbit
