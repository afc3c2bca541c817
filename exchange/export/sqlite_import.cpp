/*
 * Turns the bytes of a SQLite file into a JSON backup document and passes that text to
 * backup::validateBackup. readSqliteBackup opens a HostileDatabase over the bytes, and documentOf
 * checks for the info table, then walks our own list of collections and has writeTable and
 * CellReader write every table the file holds for them. The file never drives the walk, so tables
 * we don't know are never read. A SqliteFailure raised on the way leaves readSqliteBackup as a
 * BackupFileError.
 */
#include "exchange/export/sqlite_import.hpp"

#include <sqlite3.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>

#include "core/stores/json_writer.hpp"
#include "exchange/backup/backup_document.hpp"
#include "exchange/backup/collection_list.hpp"
#include "exchange/export/sqlite_connection.hpp"
#include "exchange/export/sqlite_tables.hpp"

namespace quorbit::exports {
namespace {

const char* const kNotSqlite = "This file isn't a SQLite database.";
const char* const kNotQuorbit = "This database wasn't exported from Quorbit.";

// Abandons any statement still running after this long: a file whose read
// never ends must not hang the app.
constexpr auto kSqliteReadBudget = std::chrono::seconds(60);
// A JSON cell nested deeper than this is kept as its raw text.
constexpr std::size_t kSqliteJsonDepth = 32;

using SteadyClock = std::chrono::steady_clock;

// SQLite calls this while a statement runs; a non-zero result interrupts that statement. The
// deadline is set once per connection, so all statements share one budget of 60 seconds.
int pastSqliteBudget(void* deadline) {
  return SteadyClock::now() > *static_cast<SteadyClock::time_point*>(deadline) ? 1 : 0;
}

// A private in-memory connection over a copy of the file, locked down
// before the file's schema is ever read.
class HostileDatabase {
 public:
  explicit HostileDatabase(std::string_view bytes) : deadline_(SteadyClock::now() + kSqliteReadBudget) {
    sqlite3* opened = nullptr;
    const int status = sqlite3_open_v2(":memory:", &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_PRIVATECACHE, nullptr);
    handle_.reset(opened);  // closed on every way out, a failed open's handle too
    if (status != SQLITE_OK) throw SqliteFailure("open");
    sqlite3* db = opened;
    const int off[] = {SQLITE_DBCONFIG_TRUSTED_SCHEMA, SQLITE_DBCONFIG_ENABLE_VIEW, SQLITE_DBCONFIG_ENABLE_TRIGGER,
                       SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION};
    for (int option : off) sqlite3_db_config(db, option, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    // sqlite3_limit silently lowers a value above the library's built-in maximum, so no result is
    // checked. They must be set before the first statement, because reading the schema already
    // compiles the file's CREATE statements.
    const std::pair<int, int> limits[] = {
        {SQLITE_LIMIT_LENGTH, static_cast<int>(backup::kMaxBackupBytes)},
        {SQLITE_LIMIT_SQL_LENGTH, 100000},
        {SQLITE_LIMIT_COLUMN, 200},
        {SQLITE_LIMIT_EXPR_DEPTH, 100},
        {SQLITE_LIMIT_COMPOUND_SELECT, 4},
        {SQLITE_LIMIT_VDBE_OP, 100000},
        {SQLITE_LIMIT_FUNCTION_ARG, 8},
        {SQLITE_LIMIT_ATTACHED, 0},
        {SQLITE_LIMIT_LIKE_PATTERN_LENGTH, 100},
        {SQLITE_LIMIT_VARIABLE_NUMBER, 10},
        {SQLITE_LIMIT_TRIGGER_DEPTH, 1},
        {SQLITE_LIMIT_WORKER_THREADS, 0},
    };
    for (const auto& [limit, value] : limits) sqlite3_limit(db, limit, value);
    // Called about every 1000 virtual machine instructions. SQLite keeps the address of deadline_,
    // so this object must stay where it was built.
    sqlite3_progress_handler(db, 1000, &pastSqliteBudget, &deadline_);

    // A copy SQLite owns and frees; a file saved in WAL mode is read as a
    // plain one (the copy has no -wal beside it).
    auto* copy = static_cast<unsigned char*>(sqlite3_malloc64(bytes.size()));
    // An empty file ends here as well: SQLite's allocator returns null for zero bytes.
    if (!copy) throw SqliteFailure("memory");
    std::memcpy(copy, bytes.data(), bytes.size());
    // Offsets 18 and 19 of the header hold the write and read versions, 2 for WAL and 1 for a
    // rollback journal. SQLite can't use a deserialized database in WAL mode, so both are set
    // back, in the copy only. The size test keeps both offsets in bounds.
    if (bytes.size() > 19 && copy[18] == 2 && copy[19] == 2) copy[18] = copy[19] = 1;
    const auto size = static_cast<sqlite3_int64>(bytes.size());
    // With FREEONCLOSE SQLite owns the copy from this call on and frees it even when the call
    // fails, so freeing it before the throw would free it twice.
    if (sqlite3_deserialize(db, "main", copy, size, size,
                            SQLITE_DESERIALIZE_READONLY | SQLITE_DESERIALIZE_FREEONCLOSE) != SQLITE_OK)
      throw SqliteFailure("deserialize");
    exec("PRAGMA cell_size_check = ON");
    exec("PRAGMA query_only = ON");
  }
  sqlite3* get() const { return handle_.get(); }
  void exec(std::string_view sql) {
    SqliteStatement statement(get(), sql);
    while (statement.step()) {
    }
  }

 private:
  struct Closer {
    // The v2 call tolerates a statement that is still open: the connection is then released when
    // its last statement is finalized.
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
  };
  std::unique_ptr<sqlite3, Closer> handle_;
  SteadyClock::time_point deadline_;
};

std::string_view columnText(sqlite3_stmt* statement, int column) {
  // Text first, length second: fetching the text may convert the cell and change its byte count.
  // The view points into the statement and is valid only until its next step, so a caller that
  // keeps the text copies it. A NULL cell gives an empty view.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return text ? std::string_view(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)))
              : std::string_view();
}

// The file's real tables (no views, no virtual tables, not SQLite's own).
std::set<std::string, std::less<>> tablesOf(HostileDatabase& db) {
  // A virtual table has root page 0. The underscore is escaped because LIKE reads a bare one as
  // any character, which would also drop a table called "sqlites".
  SqliteStatement statement(db.get(),
                            "SELECT name, sql FROM sqlite_master WHERE type = 'table' AND rootpage > 0 "
                            "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'");
  std::set<std::string, std::less<>> names;
  while (statement.step()) {
    const std::string_view sql = columnText(statement.get(), 1);
    // SQLite stores an ordinary table's statement with exactly these 13 characters in front,
    // whatever case or spacing it was typed with. A missing or shorter text simply fails the
    // comparison.
    if (sql.substr(0, 13) != "CREATE TABLE ") continue;
    names.emplace(columnText(statement.get(), 0));
  }
  return names;
}

// Writes one cell as its field reads it.
class CellReader {
 public:
  CellReader() {
    // A non-zero result is an error code. The depth limit has to be in place before the first
    // parse.
    if (json_.allocate(4096, kSqliteJsonDepth)) throw SqliteFailure("memory");
  }

  void write(sqlite3_stmt* row, int column, stores::ColumnKind kind, stores::JsonWriter& out) {
    // The field's kind picks the form, but SQLite lets a cell hold another type than its column
    // declares, so the cell's own type is checked too. Each path writes exactly one value, as the
    // key is already out.
    const int type = sqlite3_column_type(row, column);
    const bool numeric = type == SQLITE_INTEGER || type == SQLITE_FLOAT;
    switch (kind) {
      // Read as a double so that 0.5 counts as true; a text such as "abc" converts to 0 and gives
      // false.
      case stores::ColumnKind::Boolean: out.boolean(sqlite3_column_double(row, column) != 0); return;
      case stores::ColumnKind::Integer:
      case stores::ColumnKind::Real:
        // Whole numbers take the 64-bit path, so a large one isn't rounded by a trip through a
        // double.
        if (type == SQLITE_INTEGER)
          out.integer(sqlite3_column_int64(row, column));
        else if (type == SQLITE_FLOAT)
          out.number(sqlite3_column_double(row, column));
        else
          out.string(columnText(row, column));  // the schema refuses or falls back
        return;
      case stores::ColumnKind::Json:
        if (!numeric) {
          const std::string_view text = columnText(row, column);
          // simdjson may read past the end of its input, so it parses a padded copy.
          padded_ = simdjson::padded_string(text);
          simdjson::dom::element parsed;
          // get() returns 0 on success. The parsed value is used only as proof: raw() puts the
          // text into the document unchanged, and a broken cell such as "[1,2" would spoil
          // everything after it.
          if (!json_.parse(padded_).get(parsed)) {
            out.raw(text);
            return;
          }
          out.string(text);  // not JSON: the raw text, for the schema to judge
          return;
        }
        // A numeric cell under a JSON field becomes a string: 42 is written as "42".
        [[fallthrough]];
      case stores::ColumnKind::Text: out.string(columnText(row, column)); return;
    }
  }

 private:
  simdjson::dom::parser json_;
  simdjson::padded_string padded_;
};

void writeTable(HostileDatabase& db, const backup::Collection& collection, std::string_view table, CellReader& cells,
                stores::JsonWriter& out) {
  // SELECT * rather than named columns, so a file that lacks one of our fields can still be read.
  SqliteStatement statement(db.get(), "SELECT * FROM " + quotedName(table));
  sqlite3_stmt* row = statement.get();
  // Each column of the file matched to a field by name; others are ignored.
  std::vector<int> fieldOf(static_cast<std::size_t>(sqlite3_column_count(row)), -1);
  // The field's name is converted and compared, not the column's: "next_due_date" is matched by
  // the field "nextDueDate". A column left at -1 is skipped in every row.
  for (std::size_t column = 0; column < fieldOf.size(); ++column) {
    const char* name = sqlite3_column_name(row, static_cast<int>(column));
    for (std::size_t field = 0; name && field < collection.columns.size(); ++field)
      if (sqliteColumnOf(collection.columns[field]) == name) fieldOf[column] = static_cast<int>(field);
  }
  out.key(collection.key);
  out.beginArray();
  while (statement.step()) {
    out.beginObject();
    for (std::size_t column = 0; column < fieldOf.size(); ++column) {
      const int field = fieldOf[column];
      // A NULL cell leaves its key out of the object instead of writing a JSON null.
      if (field < 0 || sqlite3_column_type(row, static_cast<int>(column)) == SQLITE_NULL) continue;
      out.key(collection.columns[static_cast<std::size_t>(field)]);
      // columns and kinds run in parallel: one index gives a field's name and its kind.
      cells.write(row, static_cast<int>(column), collection.kinds[static_cast<std::size_t>(field)], out);
    }
    out.endObject();
  }
  out.endArray();
}

// The file as a backup document: its info, then every table we know.
std::string documentOf(HostileDatabase& db, const backup::Collections& collections) {
  const auto tables = tablesOf(db);
  if (!tables.contains("quorbit_info")) throw backup::BackupFileError(kNotQuorbit);
  std::map<std::string, std::string, std::less<>> info;
  // Caught here, so that a failure in this table is reported as a foreign database; the handler in
  // readSqliteBackup would say it isn't SQLite at all. A key listed twice keeps the value of its
  // last row.
  try {
    SqliteStatement statement(db.get(), R"(SELECT "key", "value" FROM "quorbit_info")");
    while (statement.step()) info[std::string(columnText(statement.get(), 0))] = columnText(statement.get(), 1);
  } catch (const SqliteFailure&) {
    throw backup::BackupFileError(kNotQuorbit);
  }

  stores::JsonWriter out;
  out.beginObject();
  out.key("format");
  out.string(backup::kBackupFormat);
  out.key("version");
  // The current version stands unless the whole text is a number: "2" gives 2, while for "2x"
  // strtod stops at the x and the default stays.
  double version = backup::kBackupVersion;
  if (auto found = info.find("version"); found != info.end() && !found->second.empty()) {
    char* end = nullptr;
    const double number = std::strtod(found->second.c_str(), &end);
    if (end && *end == '\0') version = number;
  }
  out.number(version);
  if (auto found = info.find("exported_at"); found != info.end()) {
    out.key("exportedAt");
    out.string(found->second);
  }
  out.key("data");
  out.beginObject();
  // Shared by all tables, so the JSON parser and its buffers are reused from cell to cell.
  CellReader cells;
  for (const backup::Collection* collection : collections.inListOrder()) {
    const std::string_view table = sqliteTableOf(collection->key);
    // A collection without a table in the file gets no key under "data".
    if (tables.contains(table)) writeTable(db, *collection, table, cells, out);
  }
  out.endObject();
  out.endObject();
  return out.take();
}

}  // namespace

backup::ParsedBackup readSqliteBackup(std::string_view bytes, const backup::Collections& collections) {
  std::string document;
  try {
    // The connection and its copy of the file are released at the end of this block, before
    // validation starts.
    HostileDatabase db(bytes);
    document = documentOf(db, collections);
  } catch (const SqliteFailure&) {
    throw backup::BackupFileError(kNotSqlite);
  }
  // Outside the try block, so what validation throws reaches the caller unchanged.
  return backup::validateBackup(document, collections);
}

}  // namespace quorbit::exports
