#pragma once
// Schema versions of the local database. Each version only adds tables, so an
// older file is upgraded by creating what it lacks; no row is touched.
#include <string_view>
#include <vector>

namespace quorbit::db {

inline constexpr int kSchemaVersion = 16;

// The tables each version added (index 0 = version 1). "meta" and "changes"
// have their own layouts; every other table is a record table.
const std::vector<std::vector<std::string_view>>& tablesByVersion();

}  // namespace quorbit::db
