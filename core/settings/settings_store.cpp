#include "core/settings/settings_store.hpp"

namespace quorbit {

const Settings& SettingsStore::load() {
  nlohmann::json stored = nlohmann::json::object();
  try {
    if (auto value = db_->metaGet(kSettingsMetaKey)) stored = std::move(*value);
  } catch (const nlohmann::json::exception&) {
    // A damaged value loads as the defaults; it is overwritten on the next change.
  }
  show(settingsFromJson(stored));
  loaded_ = true;
  return settings_;
}

const Settings& SettingsStore::update(const nlohmann::json& partial) {
  const Settings previous = settings_;
  const Settings next = mergeSettings(previous, partial);
  show(next);
  try {
    db_->metaPut(kSettingsMetaKey, toJson(next));
  } catch (...) {
    show(previous);
    throw;
  }
  return settings_;
}

Settings SettingsStore::reset() {
  // This device's backup bookkeeping is a fact, not a preference: a reset
  // that forgot the last backup would have the reminder nag at once.
  Settings defaults;
  defaults.lastBackupAt = settings_.lastBackupAt;
  defaults.backupSnoozedUntil = settings_.backupSnoozedUntil;
  db_->metaPut(kSettingsMetaKey, toJson(defaults));
  Settings previous = settings_;
  show(defaults);
  return previous;
}

void SettingsStore::show(const Settings& settings) {
  if (settings == settings_) return;
  settings_ = settings;
  for (const auto& listener : listeners_) listener(settings_);
}

}  // namespace quorbit
