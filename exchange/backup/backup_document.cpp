/*
 * Writes the backup as JSON text and, for a protected one, wraps that text in a password envelope.
 * The caller builds the plain document first and passes it to the sealing step, which leaves only
 * format, version and export time readable beside the envelope's own fields.
 */
#include "exchange/backup/backup_document.hpp"

#include <nlohmann/json.hpp>

#include "core/crypto/password_envelope.hpp"
#include "core/db/synced_tables.hpp"
#include "core/stores/json_writer.hpp"

namespace quorbit::backup {

std::string backupText(const Collections& collections, const Settings& settings, std::string_view appVersion,
                       std::string_view exportedAt) {
  stores::JsonWriter out;
  out.beginObject();
  out.key("format");
  out.string(kBackupFormat);
  out.key("version");
  out.integer(kBackupVersion);
  out.key("appVersion");
  out.string(appVersion);
  out.key("exportedAt");
  out.string(exportedAt);
  out.key("data");
  out.beginObject();
  for (auto table : db::kSyncedTables) {
    out.key(table);
    const Collection* collection = collections.find(table);
    stores::StoreBase* store = collection ? collection->store() : nullptr;
    // A table without a joined collection, or whose store is null, still gets its key with an
    // empty list.
    out.raw(store ? store->exportText(table) : "[]");
  }
  out.endObject();
  out.key("settings");
  // Invalid UTF-8 in a setting becomes the replacement character; the default handler would throw
  // and lose the backup.
  out.raw(toJson(settings).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
  out.endObject();
  return out.take();
}

std::string sealBackup(std::string_view document, std::string_view password, std::string_view exportedAt,
                       long long iterations) {
  nlohmann::ordered_json sealed;
  sealed["format"] = kSealedFormat;
  sealed["version"] = kBackupVersion;
  sealed["exportedAt"] = exportedAt;
  auto envelope = crypto::sealTextWithPassword(document, password, kSealLabel, iterations);
  // Copied last, so an envelope field would overwrite a header field of the same name.
  for (auto& [key, value] : envelope.items()) sealed[key] = std::move(value);
  return sealed.dump();
}

std::string backupFileName(std::string_view today, bool sealed) {
  return "quorbit-backup-" + std::string(today) + (sealed ? "-encrypted" : "") + ".json";
}

}  // namespace quorbit::backup
