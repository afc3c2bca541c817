/*
 * Checks the status wording against fixed tables, and the last-sync wording against a clock that
 * stands still, so each age is exact.
 */
#include "exchange/sync/sync_status.hpp"

#include <gtest/gtest.h>

namespace quorbit::sync {
namespace {

TEST(SyncStatusWording, LabelsAndColours) {
  struct Case {
    SyncStatus status;
    std::int64_t pending;
    const char* label;
    const char* colour;
  };
  // The syncing, error and off rows carry a count that must not show in the label; one and three
  // waiting changes cover singular and plural.
  for (const Case& c :
       {Case{SyncStatus::syncing, 4, "Syncing…", "accent"}, Case{SyncStatus::offline, 0, "Offline", "warning"},
        Case{SyncStatus::offline, 1, "Offline, 1 change waiting", "warning"},
        Case{SyncStatus::offline, 3, "Offline, 3 changes waiting", "warning"},
        Case{SyncStatus::error, 2, "Sync problem", "danger"}, Case{SyncStatus::idle, 0, "Synced", "success"},
        Case{SyncStatus::idle, 2, "2 changes waiting", "success"}, Case{SyncStatus::off, 9, "Sync is off", "muted"}}) {
    EXPECT_EQ(statusLabel(c.status, c.pending), c.label);
    EXPECT_EQ(statusColour(c.status), c.colour);
  }
}

TEST(SyncStatusWording, LastSync) {
  ManualClock clock(1'773'144'000'000);  // 2026-03-10T12:00:00Z
  Settings settings;
  settings.timeZone = "Europe/Amsterdam";
  const Formatter formatter(settings, clock);
  struct Case {
    std::optional<std::string> at;
    const char* wording;
  };
  // Ages on both sides of each limit: 59 s is still "Just now", 60 s is the first full minute, and
  // 3599 s rounds down to 59 minutes.
  for (const Case& c : {Case{std::nullopt, "Not synced yet"}, Case{"2026-03-10T11:59:01.000Z", "Just now"},
                        Case{"2026-03-10T11:59:00.000Z", "1 min ago"}, Case{"2026-03-10T11:00:01.000Z", "59 min ago"},
                        Case{"garbage", "Not synced yet"}}) {
    EXPECT_EQ(lastSyncWording(c.at, formatter), c.wording) << c.wording;
  }
  // Amsterdam is one hour ahead of UTC on this date, so 08:05Z must read 09:05.
  const std::string older = lastSyncWording("2026-03-09T08:05:00.000Z", formatter);
  EXPECT_TRUE(older.ends_with(" at " + formatter.formatTime("09:05"))) << older;
  EXPECT_TRUE(older.starts_with(formatter.formatDate("2026-03-09"))) << older;
}

}  // namespace
}  // namespace quorbit::sync
