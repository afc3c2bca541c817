/*
 * Wraps SQLite's C handles so that a failed open, prepare or step becomes a SqliteFailure, and
 * each handle is released by its owner's destructor. A statement borrows the connection's handle,
 * so the connection must outlive its use.
 */
#include "exchange/export/sqlite_connection.hpp"

#include <sqlite3.h>

namespace quorbit::exports {

SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql) : db_(db) {
  if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &statement_, nullptr) != SQLITE_OK) {
    // A constructor that throws gets no destructor call, so the cleanup happens here.
    sqlite3_finalize(statement_);
    throw SqliteFailure(sqlite3_errmsg(db));
  }
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(statement_); }

bool SqliteStatement::step() {
  const int result = sqlite3_step(statement_);
  if (result == SQLITE_ROW) return true;
  if (result == SQLITE_DONE) return false;
  throw SqliteFailure(sqlite3_errmsg(db_));
}

void SqliteStatement::reset() {
  sqlite3_reset(statement_);
  // sqlite3_reset keeps the bound values; once cleared, a parameter that isn't bound again is
  // NULL.
  sqlite3_clear_bindings(statement_);
}

SqliteConnection::SqliteConnection() {
  if (sqlite3_open_v2(":memory:", &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_PRIVATECACHE,
                      nullptr) != SQLITE_OK) {
    sqlite3_close(db_);
    throw SqliteFailure("Could not open a database in memory.");
  }
}

SqliteConnection::~SqliteConnection() { sqlite3_close_v2(db_); }

void SqliteConnection::exec(std::string_view sql) {
  // Prepare compiles only the first statement of the text, so pass one at a time.
  SqliteStatement statement(db_, sql);
  while (statement.step()) {
  }
}

std::string quotedName(std::string_view name) {
  std::string quoted = "\"";
  for (char c : name) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

}  // namespace quorbit::exports
