#pragma once
// When Today shows "Time for a backup", and the page's line about the last
// backup. Pure: now, the settings and the oldest record date come in.
#include <cstdint>
#include <optional>
#include <string>

#include "core/settings/formatter.hpp"
#include "core/settings/settings.hpp"
#include "exchange/backup/collections.hpp"

namespace quorbit::backup {

inline constexpr std::int64_t kDayMs = 86400000;
inline constexpr std::int64_t kReminderAfterMs = 30 * kDayMs;
inline constexpr std::int64_t kSnoozeMs = 7 * kDayMs;

struct ReminderBanner {
  std::string title;
  std::string text;
  std::optional<std::int64_t> daysSinceBackup;
};

// The oldest `createdAt` over every record but bill categories and life
// areas (every vault starts with them), or nothing when no such record has one.
std::optional<std::string> oldestCreatedAt(const Collections& collections);

std::optional<ReminderBanner> backupReminder(const Settings& settings, std::int64_t nowMs,
                                             const std::optional<std::string>& oldestCreated);

// "Last backup today (15-12-2026)", "… yesterday …", "… 4 days ago …" or
// "You have not made a backup yet".
std::string lastBackupLine(const Settings& settings, const Formatter& formatter);

}  // namespace quorbit::backup
