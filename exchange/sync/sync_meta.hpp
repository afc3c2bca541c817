#pragma once
// What sync keeps in the meta table: this device's id, the configuration
// (sealed under the data key, it holds the server's token) and the progress.
#include <optional>
#include <string>

#include "core/crypto/data_key.hpp"
#include "core/db/database.hpp"
#include "exchange/sync/sync_item.hpp"

namespace quorbit::sync {

inline constexpr const char* kConfigMetaKey = "syncConfig";
inline constexpr const char* kStateMetaKey = "syncState";
inline constexpr const char* kDeviceIdMetaKey = "deviceId";
inline constexpr const char* kConfigLabel = "meta:syncConfig";
inline constexpr const char* kDefaultDeviceName = "This device";

struct SyncConfig {
  std::string url;  // normalised base address
  std::string token;
  std::string deviceName;
  bool mirror = false;
};

struct SyncState {
  std::int64_t cursor = 0;
  std::optional<std::string> lastSyncAt;  // ISO 8601 instant of the last completed round
  SyncJson vaultUpdatedAt;                // null until a vault was seen
  bool mirrorNeedsFull = false;
  bool vaultDirty = false;
};

// The device id, made and stored the first time it is asked for.
std::string deviceId(db::Database& db);

// Every missing or mistyped field takes its default.
SyncState readState(db::Database& db);
// Merges the given fields ({"cursor": 3}) into the stored state.
void updateState(db::Database& db, const nlohmann::json& fields);
void updateState(db::Transaction& tx, db::Database& db, const nlohmann::json& fields);

// Nothing when absent or when it does not open under the key.
std::optional<SyncConfig> readConfig(db::Database& db, const crypto::DataKey& key);
void storeConfig(db::Database& db, const crypto::DataKey& key, const SyncConfig& config);

// "This device" for an empty name; the name trimmed otherwise.
std::string deviceNameOrDefault(std::string_view typed);

}  // namespace quorbit::sync
