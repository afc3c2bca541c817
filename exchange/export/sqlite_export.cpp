/*
 * Builds a SQLite database in memory and returns its bytes. sqliteExport writes the quorbit_info
 * rows first, then makes and fills one table per collection inside a single transaction, and
 * serialises after the commit. writeCollection takes names, types and cells from the collection,
 * and bindCell maps each cell to a SQLite value. A failed statement throws SqliteFailure out of
 * sqliteExport, so no partial file is returned.
 */
#include "exchange/export/sqlite_export.hpp"

#include <sqlite3.h>

#include <memory>

#include "exchange/backup/backup_document.hpp"
#include "exchange/export/sqlite_connection.hpp"
#include "exchange/export/sqlite_tables.hpp"

namespace quorbit::exports {
namespace {

void bindText(sqlite3_stmt* statement, int index, std::string_view text) {
  // SQLITE_TRANSIENT makes SQLite copy the text at once, so the caller's buffer need not outlive
  // the call.
  sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

void bindCell(sqlite3_stmt* statement, int index, const stores::Cell& cell) {
  if (const auto* integer = std::get_if<std::int64_t>(&cell))
    sqlite3_bind_int64(statement, index, *integer);
  else if (const auto* real = std::get_if<double>(&cell))
    sqlite3_bind_double(statement, index, *real);
  else if (const auto* text = std::get_if<std::string>(&cell))
    bindText(statement, index, *text);
  else
    sqlite3_bind_null(statement, index);
}

void writeInfo(SqliteConnection& db, std::string_view exportedAt) {
  db.exec(R"(CREATE TABLE "quorbit_info" ("key" TEXT PRIMARY KEY, "value" TEXT))");
  SqliteStatement insert(db.get(), R"(INSERT INTO "quorbit_info" ("key", "value") VALUES (?, ?))");
  const std::string version = std::to_string(backup::kBackupVersion);
  const std::pair<std::string_view, std::string_view> rows[] = {
      {"format", backup::kBackupFormat}, {"version", version}, {"exported_at", exportedAt}};
  for (const auto& [key, value] : rows) {
    bindText(insert.get(), 1, key);
    bindText(insert.get(), 2, value);
    insert.step();
    insert.reset();
  }
}

// For tasks, columns id and dueDate would give CREATE TABLE "tasks" ("id" TEXT PRIMARY KEY,
// "due_date" TEXT) and INSERT INTO "tasks" VALUES (?, ?). The insert names no columns, so cells
// must arrive in the order of collection.columns. Two records with the same id break the primary
// key, and the step throws.
void writeCollection(SqliteConnection& db, const backup::Collection& collection, const backup::Records& records) {
  const std::string table = quotedName(sqliteTableOf(collection.key));
  std::string create = "CREATE TABLE " + table + " (";
  std::string insert = "INSERT INTO " + table + " VALUES (";
  for (std::size_t i = 0; i < collection.columns.size(); ++i) {
    if (i > 0) {
      create += ", ";
      insert += ", ";
    }
    create += quotedName(sqliteColumnOf(collection.columns[i]));
    create += ' ';
    create += sqliteTypeOf(collection.kinds[i]);
    if (i == 0) create += " PRIMARY KEY";  // the id comes first in every schema
    insert += '?';
  }
  db.exec(create + ")");
  SqliteStatement statement(db.get(), insert + ")");
  collection.cells(records, [&](const std::vector<stores::Cell>& cells) {
    // SQLite numbers parameters from 1, so cells[0], the id, goes to parameter 1.
    for (std::size_t i = 0; i < cells.size(); ++i) bindCell(statement.get(), static_cast<int>(i + 1), cells[i]);
    statement.step();
    statement.reset();
  });
}

}  // namespace

std::string sqliteExport(const backup::Collections& collections, const backup::CollectionData& data,
                         std::string_view exportedAt) {
  SqliteConnection db;
  writeInfo(db, exportedAt);
  db.exec("BEGIN");
  const backup::Records none;
  for (const backup::Collection* collection : collections.inListOrder()) {
    const auto records = data.find(collection->key);
    // A collection absent from data still gets its table, with no rows.
    writeCollection(db, *collection, records == data.end() ? none : records->second);
  }
  db.exec("COMMIT");
  sqlite3_int64 size = 0;
  // SQLite allocated this buffer, so sqlite3_free must release it, also when building the string
  // throws.
  const std::unique_ptr<unsigned char, decltype(&sqlite3_free)> bytes(sqlite3_serialize(db.get(), "main", &size, 0),
                                                                      &sqlite3_free);
  if (!bytes) throw SqliteFailure("Could not serialise the database.");
  return std::string(reinterpret_cast<const char*>(bytes.get()), static_cast<std::size_t>(size));
}

std::string sqliteFileName(std::string_view today) { return "quorbit-" + std::string(today) + ".sqlite"; }

}  // namespace quorbit::exports
