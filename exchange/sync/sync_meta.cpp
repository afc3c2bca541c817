/*
 * Reads and writes the meta entries sync depends on: the device id, the progress state and the
 * sealed configuration. Reads tolerate bad content by giving a default, a fresh id or nothing. A
 * state update lays the given fields over the stored object and writes the whole back, so callers
 * name only what changed.
 */
#include "exchange/sync/sync_meta.hpp"

#include "core/crypto/base64.hpp"
#include "core/crypto/envelope.hpp"
#include "core/stores/record_conventions.hpp"
#include "core/text/unicode.hpp"

namespace quorbit::sync {

std::string deviceId(db::Database& db) {
  // An empty or non-string value counts as no id and is overwritten below.
  if (auto stored = db.metaGet(kDeviceIdMetaKey); stored && stored->is_string() && !stored->get<std::string>().empty())
    return stored->get<std::string>();
  std::string id = stores::newId();
  db.metaPut(kDeviceIdMetaKey, id);
  return id;
}

namespace {

nlohmann::json storedState(db::Database& db) {
  auto value = db.metaGet(kStateMetaKey);
  return value && value->is_object() ? *value : nlohmann::json::object();
}

template <class T>
T fieldOr(const nlohmann::json& state, const char* name, T fallback) {
  auto found = state.find(name);
  if (found == state.end()) return fallback;
  if constexpr (std::is_same_v<T, bool>) {
    return found->is_boolean() ? found->get<bool>() : fallback;
  } else {
    // Floats are turned away, so a stored cursor of 3.5 gives the fallback 0 instead of being cut
    // to 3.
    return found->is_number_integer() ? found->get<T>() : fallback;
  }
}

}  // namespace

SyncState readState(db::Database& db) {
  const nlohmann::json state = storedState(db);
  SyncState out;
  out.cursor = fieldOr<std::int64_t>(state, "cursor", 0);
  if (auto last = state.find("lastSyncAt"); last != state.end() && last->is_string())
    out.lastSyncAt = last->get<std::string>();
  // Taken over whatever its type, because the round only compares it for equality with the
  // server's value.
  if (auto vault = state.find("vaultUpdatedAt"); vault != state.end()) out.vaultUpdatedAt = SyncJson(*vault);
  out.mirrorNeedsFull = fieldOr(state, "mirrorNeedsFull", false);
  out.vaultDirty = fieldOr(state, "vaultDirty", false);
  return out;
}

void updateState(db::Transaction& tx, db::Database& db, const nlohmann::json& fields) {
  nlohmann::json state = storedState(db);
  // The merge is shallow: {"cursor": 3} leaves vaultDirty as it was, but a nested object would be
  // replaced whole.
  state.update(fields);
  tx.metaPut(kStateMetaKey, state);
}

void updateState(db::Database& db, const nlohmann::json& fields) {
  db.transaction([&](db::Transaction& tx) { updateState(tx, db, fields); });
}

std::optional<SyncConfig> readConfig(db::Database& db, const crypto::DataKey& key) {
  auto stored = db.metaGet(kConfigMetaKey);
  if (!stored || !stored->is_object()) return std::nullopt;
  // Bad Base64, a failed opening and a missing url or token all end in the same nullopt, so
  // callers can't tell a wrong key from no configuration.
  try {
    crypto::RecordEnvelope envelope{crypto::fromBase64(stored->value("iv", "")),
                                    crypto::fromBase64(stored->value("data", ""))};
    const nlohmann::json value = crypto::openValue(key, envelope, kConfigLabel);
    SyncConfig config;
    config.url = value.at("url").get<std::string>();
    config.token = value.at("token").get<std::string>();
    config.deviceName = value.value("deviceName", kDefaultDeviceName);
    config.mirror = value.value("mirror", false);
    return config;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

void storeConfig(db::Database& db, const crypto::DataKey& key, const SyncConfig& config) {
  const nlohmann::json value{
      {"url", config.url}, {"token", config.token}, {"deviceName", config.deviceName}, {"mirror", config.mirror}};
  // The label must stay the one readConfig opens with.
  const auto envelope = crypto::sealValue(key, value, kConfigLabel);
  db.metaPut(kConfigMetaKey,
             nlohmann::json{{"iv", crypto::toBase64(envelope.iv)}, {"data", crypto::toBase64(envelope.data)}});
}

std::string deviceNameOrDefault(std::string_view typed) {
  std::string name = texts::trim(typed);
  return name.empty() ? kDefaultDeviceName : name;
}

}  // namespace quorbit::sync
