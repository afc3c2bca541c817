/*
 * Makes the SQLite export through the bridge and feeds its bytes back into the backup reader, so
 * writing and reading are checked against each other. A second test gives the reader a file that
 * only starts like a database.
 */
#include "exchange/export/exports_fixture.hpp"

namespace quorbit {
namespace {

class ExportsBridge : public testing::ExportsBridgeTest {};

TEST_F(ExportsBridge, SqliteFileReadsBackAsEverythingWeHave) {
  fillWithSamples();
  const json file = result("exports.sqlite");
  EXPECT_EQ(file["fileName"], "quorbit-2026-03-10.sqlite");
  EXPECT_EQ(file["type"], "application/vnd.sqlite3");
  EXPECT_EQ(file["notice"], "SQLite database saved");
  const std::string bytes = bytesOf(file);
  EXPECT_EQ(bytes.substr(0, 15), "SQLite format 3");
  // Only a file the page saved counts as a backup.
  EXPECT_EQ(result("backup.page")["subtitle"], "You have not made a backup yet");
  result("backup.saved");
  EXPECT_EQ(result("backup.page")["subtitle"].get<std::string>().substr(0, 17), "Last backup today");

  // The session still holds the records it exported, so reading them back must find nothing new.
  const json same = read(bytes, "quorbit.sqlite")["result"];
  EXPECT_EQ(same["nothingLine"], "You already have everything in this backup. There is nothing to import.");
  EXPECT_EQ(check("sqlite", bytes, "tasks id=TEXT title=TEXT completed=INTEGER order=REAL tags=TEXT"), 0);
  EXPECT_EQ(check("sqlite", bytes, "bills amount_cents=REAL next_due_date=TEXT active=INTEGER"), 0);
}

TEST_F(ExportsBridge, AFileThatLooksLikeSqliteButIsNotIsRefused) {
  // The zero byte is added as a char, since a literal would end there. It completes SQLite's
  // 16-byte header, so only what follows is wrong.
  const json refused = read(std::string("SQLite format 3") + '\0' + "not really", "fake.sqlite")["error"];
  EXPECT_EQ(refused["name"], "BackupFileError");
  EXPECT_EQ(refused["message"], "This file isn't a SQLite database.");
}

}  // namespace
}  // namespace quorbit
