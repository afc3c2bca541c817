/*
 * Checks the export by opening its bytes again, both with plain SQL and through the SQLite
 * importer. The fixture stores three records, exported() turns them into a file, EditedFile
 * changes a copy as a SQL tool could, and imported() or rejection() shows what the reader makes of
 * it. Two orders matter for the expected rows: the file holds t2 (Sweep) before t1 (Water), while
 * a query with ORDER BY id gives t1 first.
 */
#include "exchange/export/sqlite_export.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstring>

#include "exchange/backup/backup_fixture.hpp"
#include "exchange/backup/import_plan.hpp"
#include "exchange/export/sqlite_connection.hpp"
#include "exchange/export/sqlite_import.hpp"
#include "exchange/export/sqlite_tables.hpp"

namespace quorbit::exports {
namespace {

using backup::testing::chore;
using stores::testing::Chore;

constexpr std::string_view kExportedAt = "2026-03-10T12:00:00.000Z";

// A writable database over a copy of the bytes, for reading a file back
// and for editing one the way a SQL tool would.
class EditedFile {
 public:
  explicit EditedFile(std::string_view bytes) {
    // SQLite takes over this buffer: FREEONCLOSE frees it with the connection, and RESIZEABLE lets
    // it grow as edits add pages. Both need memory from SQLite's own allocator, not from new or a
    // std::string.
    auto* copy = static_cast<unsigned char*>(sqlite3_malloc64(bytes.size()));
    std::memcpy(copy, bytes.data(), bytes.size());
    const auto size = static_cast<sqlite3_int64>(bytes.size());
    sqlite3_deserialize(db_.get(), "main", copy, size, size,
                        SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_RESIZEABLE);
  }
  void exec(const std::string& sql) {
    char* error = nullptr;
    // sqlite3_exec runs all statements in the text, which several cases need;
    // SqliteConnection::exec would stop after the first. A failed ASSERT_EQ returns from this
    // helper only, so the calling test goes on.
    ASSERT_EQ(sqlite3_exec(db_.get(), sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << error << "\n" << sql;
  }
  // Each row's columns joined by "|", NULL as "∅".
  std::vector<std::string> rows(const std::string& sql) {
    SqliteStatement statement(db_.get(), sql);
    std::vector<std::string> out;
    while (statement.step()) {
      std::string row;
      for (int i = 0; i < sqlite3_column_count(statement.get()); ++i) {
        if (i > 0) row += '|';
        // The pointer is null for a NULL column, which keeps NULL apart from an empty text in the
        // joined row.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), i));
        row += text ? text : "∅";
      }
      out.push_back(row);
    }
    return out;
  }
  std::string bytes() {
    sqlite3_int64 size = 0;
    unsigned char* data = sqlite3_serialize(db_.get(), "main", &size, 0);
    std::string out(reinterpret_cast<const char*>(data), static_cast<std::size_t>(size));
    sqlite3_free(data);
    return out;
  }

 private:
  SqliteConnection db_;
};

class SqliteExportTest : public backup::testing::BackupTest {
 protected:
  // t1 fills in the optional fields while t2 keeps the defaults, so both set and empty cells are
  // exported. store(1) holds the tasks and store(0) the lists.
  SqliteExportTest() {
    Chore full = chore("t1", "Water", "2026-01-01T10:00:00.000Z", "2026-02-01T10:00:00.000Z");
    full.kind = "garden";
    full.done = true;
    full.order = 3;
    full.dueDate = "2026-03-12";
    full.tags = {"plants", "a;b"};
    full.steps = {{"Fill can", true}};
    full.effort = 2.5;
    store(1).put({full, chore("t2", "Sweep")});
    store(0).put(chore("l1", "Home"));
  }
  std::string exported() { return sqliteExport(collections, backup::currentData(collections), kExportedAt); }
  backup::ParsedBackup imported(const std::string& bytes) { return readSqliteBackup(bytes, collections); }
  // Turns a refusal into its sentence for comparison; an exception of another type passes through
  // and fails the test.
  std::string rejection(const std::string& bytes) {
    try {
      imported(bytes);
    } catch (const backup::BackupFileError& e) {
      return e.what();
    }
    return "accepted";
  }
};

TEST_F(SqliteExportTest, TablesColumnsAndTypesFollowTheSchemas) {
  EditedFile file(exported());
  EXPECT_EQ(file.rows("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY rowid"),
            (std::vector<std::string>{"quorbit_info", "task_lists", "tasks", "categories", "habits"}));
  EXPECT_EQ(file.rows(R"(SELECT "key", "value" FROM quorbit_info ORDER BY rowid)"),
            (std::vector<std::string>{"format|quorbit-backup", "version|1", "exported_at|2026-03-10T12:00:00.000Z"}));
  EXPECT_EQ(file.rows("SELECT name, type, pk FROM pragma_table_info('tasks')"),
            (std::vector<std::string>{"id|TEXT|1", "title|TEXT|0", "kind|TEXT|0", "done|INTEGER|0", "order|REAL|0",
                                      "due_date|TEXT|0", "tags|TEXT|0", "steps|TEXT|0", "effort|REAL|0",
                                      "created_at|TEXT|0", "updated_at|TEXT|0"}));
  // REAL affinity stores t1's order 3 as 3.0, hence real, while done stays an integer. For t2 the
  // empty lists are written as [], but the missing due date is NULL, shown as ∅.
  EXPECT_EQ(
      file.rows("SELECT typeof(done), typeof(\"order\"), typeof(effort), tags, steps, due_date FROM tasks "
                "ORDER BY id"),
      (std::vector<std::string>{R"(integer|real|real|["plants","a;b"]|[{"text":"Fill can","done":true}]|2026-03-12)",
                                "integer|real|real|[]|[]|∅"}));
  EXPECT_EQ(file.rows("PRAGMA integrity_check"), std::vector<std::string>{"ok"});
}

TEST_F(SqliteExportTest, ExportThenImportGivesTheSameCollections) {
  const backup::ParsedBackup parsed = imported(exported());
  EXPECT_EQ(parsed.data, backup::currentData(collections));
  EXPECT_EQ(parsed.exportedAt, std::string(kExportedAt));
  EXPECT_FALSE(parsed.settings);
  EXPECT_TRUE(parsed.problems.empty());

  // A file a SQL tool left in WAL mode reads as the same (its copy has no -wal beside it).
  std::string wal = exported();
  // Bytes 18 and 19 of a SQLite header are the write and read format versions: 1 means a rollback
  // journal, 2 means WAL.
  wal[18] = wal[19] = 2;
  EXPECT_EQ(imported(wal).data, backup::currentData(collections));
}

TEST_F(SqliteExportTest, RowsEditedInASqlToolImportByColumnName) {
  struct Case {
    const char* what;
    std::string sql;
    std::vector<std::string> titles;  // of the tasks read, in the file's order (the store's: Sweep before Water)
    std::vector<std::string> problems;
  };
  // Problems count rows from 1 in the file's order: t2 is row 1 and t1 row 2, so clearing t1's
  // title reports Tasks #2. The recursive view has no end, so a reader that fetched all its rows
  // would never finish; it must be passed over by its type, not found by its name.
  const Case cases[] = {
      {"an extra column is ignored",
       R"(ALTER TABLE tasks ADD COLUMN mine TEXT; UPDATE tasks SET mine = 'x')",
       {"Sweep", "Water"},
       {}},
      {"columns in another order",
       R"(CREATE TABLE t2 AS SELECT title, id FROM tasks; DROP TABLE tasks;
                                      ALTER TABLE t2 RENAME TO tasks)",
       {"Sweep", "Water"},
       {}},
      {"NULL in a defaulted column gives the default",
       R"(UPDATE tasks SET effort = NULL, kind = NULL)",
       {"Sweep", "Water"},
       {}},
      {"NULL title is invalid",
       R"(UPDATE tasks SET title = NULL WHERE id = 't1')",
       {"Sweep"},
       {"Tasks #2: title is invalid."}},
      // The raw text goes to the schema, whose list falls back to empty.
      {"invalid JSON is the schema's to judge",
       R"(UPDATE tasks SET steps = '[{"text": ' WHERE id = 't2')",
       {"Sweep", "Water"},
       {}},
      {"JSON of the wrong shape is invalid",
       R"(UPDATE tasks SET steps = '[{"done": true}]', title = '' WHERE id = 't2')",
       {"Water"},
       {"Tasks #1: title is invalid."}},
      {"a row added in the tool",
       R"(INSERT INTO tasks (id, title) VALUES ('t3', 'Dust'))",
       {"Sweep", "Water", "Dust"},
       {}},
      {"a missing table is empty", "DROP TABLE tasks", {}, {}},
      {"a view named tasks is no table",
       R"(DROP TABLE tasks; CREATE VIEW tasks AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n)
          SELECT i AS id, 'x' AS title FROM n)",
       {},
       {}},
      {"a virtual table named tasks is no table",
       "DROP TABLE tasks; CREATE VIRTUAL TABLE tasks USING fts5(id, title)",
       {},
       {}},
  };
  for (const Case& c : cases) {
    // A fresh export keeps one case's edits out of the next.
    EditedFile file(exported());
    file.exec(c.sql);
    const backup::ParsedBackup parsed = imported(file.bytes());
    std::vector<std::string> titles;
    // at() throws when the key is missing, so a dropped tasks table must still leave an empty
    // entry in data.
    for (const auto& record : parsed.data.at("tasks"))
      titles.push_back(nlohmann::json::parse(record.text)["title"].get<std::string>());
    EXPECT_EQ(titles, c.titles) << c.what;
    EXPECT_EQ(parsed.problems, c.problems) << c.what;
    // Edits to tasks must not affect other collections: list l1 is still read.
    EXPECT_EQ(parsed.data.at("lists").size(), 1u) << c.what;
  }
}

TEST_F(SqliteExportTest, DefaultsAndKindsComeBackFromCells) {
  EditedFile file(exported());
  // The two NULLs come back as the schema's defaults, effort 1 and kind home. done 7 reads as
  // true, and tags 'plain', which isn't JSON, as an empty list.
  file.exec(R"(UPDATE tasks SET effort = NULL, kind = NULL, done = 7, "order" = 4.0, tags = 'plain' WHERE id = 't2')");
  const backup::ParsedBackup parsed = imported(file.bytes());
  const auto record = nlohmann::json::parse(parsed.data.at("tasks").at(0).text);  // t2, first in store order
  ASSERT_EQ(record["id"], "t2");
  EXPECT_EQ(record["effort"], 1);
  EXPECT_EQ(record["kind"], "home");
  EXPECT_EQ(record["done"], true);
  EXPECT_EQ(record["order"], 4);
  EXPECT_EQ(record["tags"], nlohmann::json::array());
}

TEST_F(SqliteExportTest, FilesThatAreNoQuorbitExportAreRefusedWithTheirSentence) {
  const std::string notSqlite = "This file isn't a SQLite database.";
  const std::string notQuorbit = "This database wasn't exported from Quorbit.";
  const std::string whole = exported();
  std::string scrambled = whole;
  // The database header is the first 100 bytes, so starting there leaves it whole and damages only
  // what follows: a check of the header alone wouldn't catch this file.
  for (std::size_t i = 100; i < scrambled.size(); i += 7) scrambled[i] = static_cast<char>(scrambled[i] ^ 0x5A);
  EditedFile noInfo(whole);
  noInfo.exec("DROP TABLE quorbit_info");
  EditedFile infoView(whole);
  infoView.exec("DROP TABLE quorbit_info; CREATE VIEW quorbit_info AS SELECT 'format' AS key, 'x' AS value");
  EditedFile newer(whole);
  // One above the version 1 that the export writes; raising kBackupVersion means changing this
  // value too.
  newer.exec("UPDATE quorbit_info SET value = '2' WHERE key = 'version'");
  EditedFile tooWide(whole);
  std::string columns;
  // Gives tasks 301 columns, id and c0 to c299, which SQLite itself accepts but the reader must
  // refuse.
  for (int i = 0; i < 300; ++i) columns.append(", c").append(std::to_string(i));
  tooWide.exec("ALTER TABLE tasks RENAME TO old; CREATE TABLE tasks (id TEXT" + columns + ")");
  // The first row has SQLite's 16-byte signature but no database after it; its '\0' is added
  // separately because building a std::string from a literal stops at the first NUL.
  const std::pair<std::string, std::string> rows[] = {
      {std::string("SQLite format 3") + '\0' + std::string(200, 'x'), notSqlite},
      {tooWide.bytes(), notSqlite},
      {whole.substr(0, 100), notSqlite},
      {whole.substr(0, whole.size() / 2), notSqlite},
      {scrambled, notSqlite},
      {noInfo.bytes(), notQuorbit},
      {infoView.bytes(), notQuorbit},
      {newer.bytes(), "This backup was made by a newer version of Quorbit. Update the app first."},
  };
  for (std::size_t i = 0; i < std::size(rows); ++i) EXPECT_EQ(rejection(rows[i].first), rows[i].second) << i;
}

TEST_F(SqliteExportTest, TheBackupReaderTakesSqliteFilesThroughItsHook) {
  const std::string bytes = exported();
  const auto read = backup::readBackupFile(bytes, bytes.size(), collections,
                                           [this](std::string_view file) { return imported(std::string(file)); });
  EXPECT_EQ(read.parsed.recordCount(), 3u);
}

// The importer takes a missing table as empty, so renaming one would make that collection vanish
// from earlier files without an error. wheelRatings giving wheel_of_life shows that a table name
// can't be worked out from its key.
TEST(SqliteNames, ColumnsAndTablesAreFixed) {
  EXPECT_EQ(sqliteColumnOf("nextDueDate"), "next_due_date");
  EXPECT_EQ(sqliteColumnOf("id"), "id");
  EXPECT_EQ(sqliteTableOf("wheelRatings"), "wheel_of_life");
  EXPECT_EQ(sqliteTableOf("bizFiles"), "business_files");
  EXPECT_EQ(sqliteTableOf("nothing"), "");
  EXPECT_EQ(sqliteFileName("2026-03-10"), "quorbit-2026-03-10.sqlite");
}

}  // namespace
}  // namespace quorbit::exports
