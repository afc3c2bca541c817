#pragma once
// Holds the current settings in memory and keeps them in meta `settings`
// (per device, in clear, not synced). Changes show at once and are written
// straight after; a failed write puts the previous record back.
#include <functional>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/db/database.hpp"
#include "core/settings/settings.hpp"

namespace quorbit {

inline constexpr std::string_view kSettingsMetaKey = "settings";

class SettingsStore {
 public:
  using Listener = std::function<void(const Settings&)>;

  explicit SettingsStore(db::Database& database) : db_(&database) {}

  // The defaults until loaded.
  const Settings& settings() const { return settings_; }
  bool loaded() const { return loaded_; }

  // Reads meta `settings` (absent counts as empty) and normalises it. A value
  // of the wrong shape never fails: each bad field takes its fallback.
  const Settings& load();

  // Merges the given fields (invalid ones take their fallback), shows the
  // result, then writes it. On a failed write the previous record comes back
  // and the failure is rethrown.
  const Settings& update(const nlohmann::json& partial);

  // Writes the defaults (keeping lastBackupAt and backupSnoozedUntil), then shows them; returns the record it replaced
  // so the caller can offer to undo (update with its JSON).
  Settings reset();

  // Called with the new record whenever the shown settings change (also
  // when a failed write puts the previous record back).
  void onChange(Listener listener) { listeners_.push_back(std::move(listener)); }

 private:
  void show(const Settings& settings);

  db::Database* db_;
  Settings settings_;
  bool loaded_ = false;
  std::vector<Listener> listeners_;
};

}  // namespace quorbit
