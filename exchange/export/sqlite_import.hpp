#pragma once
// Reading a SQLite file back as a backup. The file is hostile input: it is
// opened as a read-only copy in memory on a private, defensive connection
// (no views, triggers, extensions or untrusted schema functions, tight
// limits, a time budget) and only tables with our fixed names are read,
// with SQL that never contains a name taken from the file. Every failure is
// a BackupFileError; nothing is imported until the user confirms.
#include <string_view>

#include "exchange/backup/backup_reader.hpp"

namespace quorbit::exports {

// The file's bytes (starting "SQLite format 3") → a parsed backup without
// settings, validated as a backup document with each collection's schema.
backup::ParsedBackup readSqliteBackup(std::string_view bytes, const backup::Collections& collections);

}  // namespace quorbit::exports
