#pragma once
// The backup file: the document (every collection's records and the
// settings) and its sealed form under a password of the user's choice.
#include <string>
#include <string_view>

#include "core/settings/settings.hpp"
#include "exchange/backup/collections.hpp"

namespace quorbit::backup {

inline constexpr std::string_view kBackupFormat = "quorbit-backup";
inline constexpr std::string_view kSealedFormat = "quorbit-backup-encrypted";
inline constexpr int kBackupVersion = 1;
// The additional data every sealed backup is bound to.
inline constexpr std::string_view kSealLabel = "quorbit-backup/1";

// The document's JSON text: format, version, appVersion, exportedAt, data
// (all 49 collections in synced-table order, empty when no module holds
// one), settings; no indentation.
std::string backupText(const Collections& collections, const Settings& settings, std::string_view appVersion,
                       std::string_view exportedAt);

// The sealed file: format, version and exportedAt, then the password
// envelope over `document`. `iterations` only differs in tests.
std::string sealBackup(std::string_view document, std::string_view password, std::string_view exportedAt,
                       long long iterations = 600000);

// "quorbit-backup-2026-12-15.json" or "quorbit-backup-2026-12-15-encrypted.json".
std::string backupFileName(std::string_view today, bool sealed);

}  // namespace quorbit::backup
