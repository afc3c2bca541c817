#pragma once
// For tests: overwrites the first bytes of the page that holds the id index
// of `table` in the SQLite file, as a bad disk sector would. The file still
// opens; SQLite's integrity checks report the page.
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace quorbit::testing {

inline void damageIdIndex(const std::filesystem::path& file, const std::string& table) {
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  auto number = [&](const std::string& sql) {
    sqlite3_stmt* q = nullptr;
    sqlite3_prepare_v2(db, sql.c_str(), -1, &q, nullptr);
    const int value = sqlite3_step(q) == SQLITE_ROW ? sqlite3_column_int(q, 0) : 0;
    sqlite3_finalize(q);
    return value;
  };
  const int page = number("SELECT rootpage FROM sqlite_master WHERE name = 'sqlite_autoindex_" + table + "_1'");
  const int pageSize = number("PRAGMA page_size");
  sqlite3_close(db);
  std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
  bytes.seekp(static_cast<std::streamoff>(page - 1) * pageSize);
  const std::string garbage(16, '\x7f');
  bytes.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
}

}  // namespace quorbit::testing
