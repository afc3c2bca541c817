#pragma once
// The SQLite export: a database built in memory with `quorbit_info` and one
// table per joined collection (list order, fixed names, a column per schema
// field), answered as the file's bytes. It counts as a full backup.
#include <string>
#include <string_view>

#include "exchange/backup/collections.hpp"

namespace quorbit::exports {

inline constexpr std::string_view kSqliteMediaType = "application/vnd.sqlite3";

// `data`: the records of each collection (absent = none); `exportedAt` the
// ISO instant written into `quorbit_info`.
std::string sqliteExport(const backup::Collections& collections, const backup::CollectionData& data,
                         std::string_view exportedAt);

// "quorbit-2026-03-10.sqlite"
std::string sqliteFileName(std::string_view today);

}  // namespace quorbit::exports
