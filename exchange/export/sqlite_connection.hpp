#pragma once
// A private SQLite connection and its prepared statements, closed and
// finalised on every path. Failures throw SqliteFailure; the export and the
// import each turn it into their own sentence.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace quorbit::exports {

struct SqliteFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class SqliteStatement {
 public:
  SqliteStatement(sqlite3* db, std::string_view sql);
  ~SqliteStatement();
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  // True while there is a row; false when done.
  bool step();
  void reset();
  sqlite3_stmt* get() const { return statement_; }

 private:
  sqlite3* db_;
  sqlite3_stmt* statement_ = nullptr;
};

class SqliteConnection {
 public:
  // A new, empty database in memory.
  SqliteConnection();
  ~SqliteConnection();
  SqliteConnection(const SqliteConnection&) = delete;
  SqliteConnection& operator=(const SqliteConnection&) = delete;

  sqlite3* get() const { return db_; }
  void exec(std::string_view sql);

 private:
  sqlite3* db_ = nullptr;
};

// `"name"` with inner quotes doubled.
std::string quotedName(std::string_view name);

}  // namespace quorbit::exports
