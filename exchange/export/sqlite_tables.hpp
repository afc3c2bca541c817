#pragma once
// How the collections are named and typed in the SQLite export: one table
// per collection under a fixed name, one column per schema field.
#include <string>
#include <string_view>

#include "core/stores/field.hpp"

namespace quorbit::exports {

// The table of a collection ("lists" → "task_lists"); empty for a key that is
// not a collection.
std::string_view sqliteTableOf(std::string_view collection);
// A field's column: every capital becomes "_" and its small letter
// ("nextDueDate" → "next_due_date").
std::string sqliteColumnOf(std::string_view field);
// Numbers as REAL, booleans as INTEGER (1 or 0), texts and JSON as TEXT.
std::string_view sqliteTypeOf(stores::ColumnKind kind);

}  // namespace quorbit::exports
