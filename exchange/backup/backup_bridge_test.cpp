/*
 * Drives backups through the app's bridge, by method name and JSON, and checks the sentences a
 * user would read. A file's text goes into the app's inbox, and `backup.read` is told where to
 * find it. The preview, import and unlock calls name no file: they work on the one read last, so
 * each test has to read before it calls them.
 */
#include "app/testing/bridge_test.hpp"

namespace quorbit {
namespace {

class BackupBridge : public testing::BridgeTest {
 protected:
  void SetUp() override { setUpUnlocked(); }
  void addTask(const std::string& title) { result("tasks.quickAdd", {{"title", title}}); }
  // Counts by the opening of the settings page's sentence, so it can only tell two tasks from
  // anything else: one task or three would also give 0.
  std::size_t taskCount() {
    return result("settings.page")["dataNote"].get<std::string>().find("2 tasks") == 0 ? 2 : 0;
  }
  // Returns the whole answer, not just its `result`, so a test can also look at the `error` of a
  // refused file.
  json read(const std::string& text, const std::string& name = "quorbit-backup.json") {
    return call("backup.read", {{"upload", app_.inbox().put(text)}, {"name", name}});
  }
};

TEST_F(BackupBridge, BackupClearAllAndReplaceBringTheTasksBackAndUndoGoesBack) {
  addTask("Water plants");
  addTask("Call mum");
  const json made = result("backup.make");
  EXPECT_EQ(made["notice"], "Backup saved (not encrypted)");
  // The date comes from the session's own formatter, so the expected name follows the app's idea
  // of today.
  EXPECT_EQ(made["fileName"], "quorbit-backup-" + app_.session().formatter().todayIso() + ".json");
  result("backup.saved");
  EXPECT_EQ(result("backup.page")["subtitle"].get<std::string>().substr(0, 17), "Last backup today");

  const json same = read(made["text"])["result"];
  EXPECT_EQ(same["nothingLine"], "You already have everything in this backup. There is nothing to import.");
  EXPECT_FALSE(same["canImport"]);

  EXPECT_EQ(result("settings.clearAll")["notice"], "All data cleared");
  EXPECT_FALSE(result("settings.page")["canClear"]);
  // Read again now that the data is gone: the same file that had nothing to import before now adds
  // two tasks.
  read(made["text"]);
  const json replace = result("backup.preview", {{"mode", "replace"}});
  EXPECT_EQ(replace["rows"][0]["label"], "Tasks");
  EXPECT_EQ(replace["rows"][0]["added"], "2");
  EXPECT_EQ(replace["importLabel"], "Replace my data");
  // Finance and the life areas seed their defaults, which the backup holds too.
  EXPECT_EQ(result("backup.import", {{"mode", "replace"}})["notice"],
            "Restored 2 tasks, 8 categories and 8 life areas");
  EXPECT_EQ(taskCount(), 2u);
  // Undo returns to the state just before the import, which was the cleared one, so no tasks are
  // left.
  EXPECT_EQ(result("backup.undoImport")["notice"], "Import undone, your data is back as it was");
  EXPECT_EQ(taskCount(), 0u);
}

// A new device seeds the default categories and life areas when it starts; a
// backup's edited copies of them, however old, are the user's and win a merge.
TEST_F(BackupBridge, MergeTakesEditedCopiesOfTheSeededRecords) {
  json backup = json::parse(result("backup.make")["text"].get<std::string>());
  const std::string longAgo = "2020-05-01T09:00:00.000Z";
  for (const auto& [table, field, value] :
       {std::tuple<const char*, const char*, json>{"categories", "budgetCents", 200000},
        {"lifeAreas", "vision", "A calm home"}}) {
    // Stops here if the table is missing, since indexing a mutable JSON value would quietly create
    // the record instead of failing.
    ASSERT_TRUE(backup["data"].contains(table)) << backup.dump().substr(0, 300);
    json& first = backup["data"][table][0];
    first[field] = value;
    first["updatedAt"] = longAgo;
  }
  read(backup.dump());
  const json rows = result("backup.preview", {{"mode", "merge"}})["rows"];
  ASSERT_EQ(rows.size(), 2u) << rows.dump();
  for (const json& row : rows) {
    // One of the eight seeded records in each table was edited, which leaves seven unchanged; the
    // two tables together give the notice's 2 updated items.
    EXPECT_EQ(row["updated"], "1") << row.dump();
    EXPECT_EQ(row["unchanged"], "7") << row.dump();
  }
  EXPECT_EQ(result("backup.import", {{"mode", "merge"}})["notice"], "Imported 0 new and 2 updated items");
  // Reading the same file once more proves the edited copies were really stored.
  const json again = read(backup.dump())["result"];
  EXPECT_EQ(again["nothingLine"], "You already have everything in this backup. There is nothing to import.");
}

TEST_F(BackupBridge, SealedBackupWantsItsOwnPassword) {
  addTask("Secret");
  EXPECT_EQ(error("backup.make", {{"password", "short"}})["message"], "Use at least 8 characters.");
  const json made = result("backup.make", {{"password", "backup password"}});
  EXPECT_EQ(made["notice"], "Encrypted backup saved");
  // The task's title must not be readable anywhere in the sealed text.
  EXPECT_EQ(made["text"].get<std::string>().find("Secret"), std::string::npos);
  const json step = read(made["text"], "b.json")["result"];
  EXPECT_EQ(step["kind"], "needsPassword");
  EXPECT_EQ(step["text"], "“b.json” is encrypted with AES-256. Enter the password you chose when you made it.");
  const json wrong = error("backup.unlock", {{"password", "not the one"}});
  EXPECT_EQ(wrong["message"], "That password is not correct for this backup.");
  EXPECT_EQ(wrong["field"], "password");
  // The wrong password did not drop the file, so the right one opens it without another read.
  EXPECT_EQ(result("backup.unlock", {{"password", "backup password"}})["kind"], "ready");
}

TEST_F(BackupBridge, RejectedFilesShowTheirSentence) {
  const json answer = read("not json");
  EXPECT_EQ(answer["error"]["name"], "BackupFileError");
  EXPECT_EQ(answer["error"]["message"], "This file isn't a Quorbit backup (it isn't valid JSON).");
}

TEST_F(BackupBridge, ReminderLaterSnoozesForAWeek) {
  EXPECT_TRUE(result("backup.reminder")["banner"].is_null());  // no records yet
  EXPECT_EQ(result("backup.later")["notice"], "OK, we'll remind you again in a week");
  // Only checks that a snooze date was stored, not that it lies a week ahead.
  EXPECT_FALSE(result("settings.get")["backupSnoozedUntil"].is_null());
}

}  // namespace
}  // namespace quorbit
