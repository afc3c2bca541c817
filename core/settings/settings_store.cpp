#include "core/settings/settings_store.hpp"

namespace quorbit {

const Settings& SettingsStore::load() {
  const auto stored = meta_->getMeta(kSettingsMetaKey);
  show(settingsFromJson(stored.value_or(nlohmann::json::object())));
  loaded_ = true;
  return settings_;
}

const Settings& SettingsStore::update(const nlohmann::json& partial) {
  const Settings previous = settings_;
  const Settings next = mergeSettings(previous, partial);
  show(next);
  try {
    meta_->putMeta(kSettingsMetaKey, toJson(next));
  } catch (...) {
    show(previous);
    throw;
  }
  return settings_;
}

Settings SettingsStore::reset() {
  const Settings defaults;
  meta_->putMeta(kSettingsMetaKey, toJson(defaults));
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
