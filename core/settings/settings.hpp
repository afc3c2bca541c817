#pragma once
// The per-device settings record. Every field has a fallback, so any stored
// value (missing, partial, damaged, older) loads into a complete, valid record.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/settings/display_formats.hpp"
#include "core/settings/settings_layout.hpp"

namespace quorbit {

enum class Theme { light, dark, system };
std::string_view themeName(Theme theme);

struct Settings {
  Theme theme = Theme::system;
  std::string accent = "#5E5CE6";
  std::string timeZone = "Europe/Amsterdam";
  int weekStartsOn = 1;  // 0 Sunday, 1 Monday
  TimeFormat timeFormat = TimeFormat::h24;
  DateFormat dateFormat = DateFormat::dayMonthYearDash;
  std::string currency = "EUR";
  std::string numberLocale = "nl-NL";
  int autoLockMinutes = 15;  // 0 = never
  std::string displayName;
  DashboardLayout dashboard = defaultDashboardLayout();
  std::vector<std::string> navOrder = defaultNavOrder();
  std::optional<std::string> lastBackupAt;
  bool backupReminder = true;
  bool businessEnabled = true;
  bool mealsEnabled = true;
  bool goalsEnabled = true;
  bool homeEnabled = true;
  bool travelEnabled = true;
  bool wishlistEnabled = true;
  int wishlistCoolingDays = 30;
  bool careerEnabled = true;
  std::optional<std::string> backupSnoozedUntil;

  friend bool operator==(const Settings&, const Settings&) = default;
};

inline constexpr std::size_t kDisplayNameMaxCharacters = 40;

// Field by field: a missing or invalid field takes its fallback; unknown
// fields are dropped. Never throws.
Settings settingsFromJson(const nlohmann::json& value);
nlohmann::json toJson(const Settings& settings);

// Merges the given fields over `current`. An invalid value in the partial
// record takes the field's fallback rather than keeping the current value.
Settings mergeSettings(const Settings& current, const nlohmann::json& partial);

// Settings taken from a backup in replace mode: the backup's choices, but
// this device's own backup bookkeeping.
Settings restoredSettings(const nlohmann::json& fromBackup, const Settings& device);

}  // namespace quorbit
