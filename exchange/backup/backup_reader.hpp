#pragma once
// Reading a file chosen for import: size, SQLite or JSON, sealed or plain,
// then validation of the backup document against each collection's schema.
// Every rejection is a BackupFileError whose sentence the user sees as it is.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/errors.hpp"
#include "core/settings/settings.hpp"
#include "exchange/backup/collections.hpp"

namespace quorbit::backup {

class BackupFileError : public UserError {
 public:
  explicit BackupFileError(const std::string& message) : UserError(message, {}, "BackupFileError") {}
};

inline constexpr std::uint64_t kMaxBackupBytes = 200ull * 1024 * 1024;
inline constexpr std::size_t kMaxProblems = 5;

struct ParsedBackup {
  CollectionData data;  // each joined collection's valid records, first of each id
  std::optional<Settings> settings;
  std::optional<std::string> exportedAt;
  std::map<std::string, int, std::less<>> skipped;
  std::vector<std::string> problems;

  std::size_t recordCount() const;
  int skippedCount() const;
};

struct FileRead {
  bool needsPassword = false;
  ParsedBackup parsed;    // when ready
  nlohmann::json sealed;  // when it needs the password
};

// Reads a file that starts with the SQLite header into a parsed backup
// (the SQLite export's own reader, which the app passes in).
using SqliteReader = std::function<ParsedBackup(std::string_view bytes)>;

// `size` is the file's size as the file system reports it (checked before
// anything is read); `bytes` its content. Without a SQLite reader a SQLite
// file is refused.
FileRead readBackupFile(std::string_view bytes, std::uint64_t size, const Collections& collections,
                        const SqliteReader& sqlite = {});
// WrongPasswordError for a wrong password or an altered file.
ParsedBackup openSealedBackup(const nlohmann::json& sealed, std::string_view password, const Collections& collections);
// The text of a backup document, read record by record straight into each
// collection's schema.
ParsedBackup validateBackup(std::string_view document, const Collections& collections);

}  // namespace quorbit::backup
