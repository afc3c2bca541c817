/*
 * Turns JSON into a complete Settings value and back. Reading judges each field on its own, so one
 * bad value does not cost the others. Merging a partial change and restoring a backup both go
 * through that same reader, and so obey the same rules. Reader and writer must know the same field
 * names: a field the writer leaves out is ignored in a merge and falls back to its default.
 */
#include "core/settings/settings.hpp"

#include <cmath>

#include "core/settings/instant.hpp"
#include "core/text/formats.hpp"
#include "core/text/unicode.hpp"

namespace quorbit {
namespace {

using nlohmann::json;

// Reads one field of a stored object; absent fields read as null, which no
// rule accepts, so they take their fallback.
const json& field(const json& object, const char* name) {
  // Static, because the function returns a reference that must outlive the call.
  static const json kNull;
  if (!object.is_object()) return kNull;
  const auto it = object.find(name);
  return it == object.end() ? kNull : *it;
}

std::optional<std::string> trimmedText(const json& value) {
  if (!value.is_string()) return std::nullopt;
  // Trimming comes before the checks, so " dark " is read as "dark".
  return texts::trim(value.get_ref<const std::string&>());
}

int wholeInRange(const json& value, int min, int max, int fallback) {
  const auto n = texts::wholeNumber(value);
  // A value outside the range takes the fallback, not the nearest limit: 241 with a maximum of 240
  // gives the default. The range is tested before the cast, so the cast cannot cut the number off.
  return n && *n >= min && *n <= max ? static_cast<int>(*n) : fallback;
}

// Only a real JSON boolean counts; 1 or "true" takes the fallback.
bool boolean(const json& value, bool fallback) { return value.is_boolean() ? value.get<bool>() : fallback; }

std::string textOfLength(const json& value, std::size_t min, std::size_t max, const std::string& fallback) {
  const auto text = trimmedText(value);
  if (!text) return fallback;
  // Counted after trimming, so surrounding blanks do not use up the limit.
  const auto length = texts::charCount(*text);
  return length >= min && length <= max ? *text : fallback;
}

std::optional<std::string> dateTimeOrNothing(const json& value) {
  const auto text = trimmedText(value);
  // Wall times without an offset pass as well, so a kept text need not be one that parseIsoInstant
  // can read.
  if (text && isIsoDateTime(*text)) return text;
  return std::nullopt;
}

std::optional<Theme> themeFromName(std::string_view name) {
  if (name == "light") return Theme::light;
  if (name == "dark") return Theme::dark;
  if (name == "system") return Theme::system;
  return std::nullopt;
}

// Writes null instead of leaving the key out, because mergeSettings accepts only keys that toJson
// has produced.
json optionalText(const std::optional<std::string>& text) { return text ? json(*text) : json(nullptr); }

}  // namespace

std::string_view themeName(Theme theme) {
  switch (theme) {
    case Theme::light: return "light";
    case Theme::dark: return "dark";
    case Theme::system: return "system";
  }
  return "system";
}

Settings settingsFromJson(const json& v) {
  // Defaults come from a default-constructed Settings, so they are not repeated here.
  const Settings fallback;
  Settings s;
  const auto theme = trimmedText(field(v, "theme"));
  s.theme = theme ? themeFromName(*theme).value_or(fallback.theme) : fallback.theme;

  const auto accent = trimmedText(field(v, "accent"));
  s.accent = accent && texts::isHexColor(*accent) ? *accent : fallback.accent;

  s.timeZone = textOfLength(field(v, "timeZone"), 1, SIZE_MAX, fallback.timeZone);

  const auto weekStart = texts::wholeNumber(field(v, "weekStartsOn"));
  s.weekStartsOn =
      weekStart && (*weekStart == 0 || *weekStart == 1) ? static_cast<int>(*weekStart) : fallback.weekStartsOn;

  const auto timeFormat = trimmedText(field(v, "timeFormat"));
  s.timeFormat = timeFormat ? timeFormatFromName(*timeFormat).value_or(fallback.timeFormat) : fallback.timeFormat;

  const auto dateFormat = trimmedText(field(v, "dateFormat"));
  s.dateFormat = dateFormat ? dateFormatFromName(*dateFormat).value_or(fallback.dateFormat) : fallback.dateFormat;

  // Only the length is checked, so three characters that are not letters are kept; MoneyFormat
  // then shows the code in front of a plain amount.
  s.currency = textOfLength(field(v, "currency"), 3, 3, fallback.currency);
  s.numberLocale = textOfLength(field(v, "numberLocale"), 2, SIZE_MAX, fallback.numberLocale);
  s.autoLockMinutes = wholeInRange(field(v, "autoLockMinutes"), 0, 240, fallback.autoLockMinutes);
  // A minimum of 0 lets an empty name stand, so a name can be cleared.
  s.displayName = textOfLength(field(v, "displayName"), 0, kDisplayNameMaxCharacters, fallback.displayName);
  // The raw value is handed over, which is null when the field is absent.
  s.dashboard = normaliseDashboard(field(v, "dashboard"));
  s.navOrder = normaliseNavOrder(field(v, "navOrder"));
  // There is no default to fall back on: an absent, null or unreadable time becomes nothing.
  s.lastBackupAt = dateTimeOrNothing(field(v, "lastBackupAt"));
  s.backupReminder = boolean(field(v, "backupReminder"), fallback.backupReminder);
  s.businessEnabled = boolean(field(v, "businessEnabled"), fallback.businessEnabled);
  s.mealsEnabled = boolean(field(v, "mealsEnabled"), fallback.mealsEnabled);
  s.goalsEnabled = boolean(field(v, "goalsEnabled"), fallback.goalsEnabled);
  s.homeEnabled = boolean(field(v, "homeEnabled"), fallback.homeEnabled);
  s.travelEnabled = boolean(field(v, "travelEnabled"), fallback.travelEnabled);
  s.wishlistEnabled = boolean(field(v, "wishlistEnabled"), fallback.wishlistEnabled);
  s.wishlistCoolingDays = wholeInRange(field(v, "wishlistCoolingDays"), 0, 365, fallback.wishlistCoolingDays);
  s.careerEnabled = boolean(field(v, "careerEnabled"), fallback.careerEnabled);
  s.backupSnoozedUntil = dateTimeOrNothing(field(v, "backupSnoozedUntil"));
  return s;
}

json toJson(const Settings& s) {
  return {
      {"theme", themeName(s.theme)},
      {"accent", s.accent},
      {"timeZone", s.timeZone},
      {"weekStartsOn", s.weekStartsOn},
      {"timeFormat", timeFormatName(s.timeFormat)},
      {"dateFormat", dateFormatName(s.dateFormat)},
      {"currency", s.currency},
      {"numberLocale", s.numberLocale},
      {"autoLockMinutes", s.autoLockMinutes},
      {"displayName", s.displayName},
      {"dashboard", toJson(s.dashboard)},
      {"navOrder", s.navOrder},
      {"lastBackupAt", optionalText(s.lastBackupAt)},
      {"backupReminder", s.backupReminder},
      {"businessEnabled", s.businessEnabled},
      {"mealsEnabled", s.mealsEnabled},
      {"goalsEnabled", s.goalsEnabled},
      {"homeEnabled", s.homeEnabled},
      {"travelEnabled", s.travelEnabled},
      {"wishlistEnabled", s.wishlistEnabled},
      {"wishlistCoolingDays", s.wishlistCoolingDays},
      {"careerEnabled", s.careerEnabled},
      {"backupSnoozedUntil", optionalText(s.backupSnoozedUntil)},
  };
}

Settings mergeSettings(const Settings& current, const json& partial) {
  // Holds every field that toJson writes, so its keys also serve as the list of known fields
  // below.
  json merged = toJson(current);
  if (partial.is_object()) {
    // Only known fields are merged, so the result never grows stray keys.
    for (const auto& [key, value] : partial.items()) {
      // Replaces the whole value, so a partial dashboard is not blended with the current one. A
      // null for lastBackupAt clears it.
      if (merged.contains(key)) merged[key] = value;
    }
  }
  // Reading the result again checks the new values too. One that breaks its rule ends up at the
  // default, not at the current setting.
  return settingsFromJson(merged);
}

Settings restoredSettings(const json& fromBackup, const Settings& device) {
  Settings s = settingsFromJson(fromBackup);
  // The two backup times describe this device, so they are kept from it while the other fields
  // come from the backup. If the backup holds no object, those fields are read as absent.
  s.lastBackupAt = device.lastBackupAt;
  s.backupSnoozedUntil = device.backupSnoozedUntil;
  return s;
}

}  // namespace quorbit
