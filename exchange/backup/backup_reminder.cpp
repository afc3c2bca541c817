/*
 * Decides whether the backup reminder is due and words the line about the last backup. The caller
 * finds the oldest record with oldestCreatedAt and passes it to backupReminder, which counts from
 * the last backup or, without one, from that record. The reminder measures elapsed milliseconds,
 * while lastBackupLine counts calendar days.
 */
#include "exchange/backup/backup_reminder.hpp"

#include "core/dates/calendar_date.hpp"
#include "core/settings/instant.hpp"

namespace quorbit::backup {

std::optional<std::string> oldestCreatedAt(const Collections& collections) {
  std::optional<std::string> oldest;
  for (const Collection* collection : collections.inListOrder()) {
    if (collection->key == "categories" || collection->key == "lifeAreas") continue;
    auto* store = collection->store();
    if (!store) continue;
    // Stamps are compared as text, which matches time order as long as they share one ISO layout:
    // "2026-03-10T…" sorts before "2026-04-01T…".
    auto created = store->smallestText(collection->key, "createdAt");
    if (created && (!oldest || *created < *oldest)) oldest = std::move(created);
  }
  return oldest;
}

std::optional<ReminderBanner> backupReminder(const Settings& settings, std::int64_t nowMs,
                                             const std::optional<std::string>& oldestCreated) {
  if (!settings.backupReminder || !oldestCreated) return std::nullopt;
  // A snooze that cannot be parsed is ignored. The comparison is strict, so the banner may return
  // at the very millisecond the snooze ends.
  if (settings.backupSnoozedUntil)
    if (auto until = parseIsoInstant(*settings.backupSnoozedUntil); until && *until > nowMs) return std::nullopt;
  const std::optional<std::int64_t> last =
      settings.lastBackupAt ? parseIsoInstant(*settings.lastBackupAt) : std::optional<std::int64_t>{};
  // A last backup time that cannot be parsed is treated as no backup at all, for the start of the
  // count and for the wording below.
  const std::optional<std::int64_t> since = last ? last : parseIsoInstant(*oldestCreated);
  // Due from exactly 30 days, 2592000000 ms, onwards.
  if (!since || nowMs - *since < kReminderAfterMs) return std::nullopt;
  ReminderBanner banner{"Time for a backup", "", std::nullopt};
  if (last) {
    // Whole days, rounded down: 45.5 days since the backup reads as 45.
    banner.daysSinceBackup = std::max<std::int64_t>(0, (nowMs - *last) / kDayMs);
    banner.text = "Your last backup was " + std::to_string(*banner.daysSinceBackup) + " days ago.";
  } else {
    banner.text = "You haven't backed up your data yet.";
  }
  banner.text += " Your data only lives on this device.";
  return banner;
}

std::string lastBackupLine(const Settings& settings, const Formatter& formatter) {
  if (!settings.lastBackupAt) return "You have not made a backup yet";
  const std::string day = formatter.dateOfInstant(*settings.lastBackupAt);
  const std::string date = " (" + formatter.formatDate(day) + ")";
  // Calendar days, not spans of 24 hours: a backup at 23:50 seen at 00:10 is already "yesterday".
  // A date ahead of today gives a negative count and reads as today.
  const auto days = daysBetween(day, formatter.todayIso()).value_or(0);
  if (days <= 0) return "Last backup today" + date;
  if (days == 1) return "Last backup yesterday" + date;
  return "Last backup " + std::to_string(days) + " days ago" + date;
}

}  // namespace quorbit::backup
