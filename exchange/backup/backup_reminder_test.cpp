/*
 * Checks the reminder's limits, the search for the oldest record and the wording of the last
 * backup line. The two table tests build fresh Settings for each row and use a fixed time, so the
 * results do not depend on the day they run. The search runs against the stores of the shared
 * backup fixture.
 */
#include "exchange/backup/backup_reminder.hpp"

#include <gtest/gtest.h>

#include "core/settings/instant.hpp"
#include "exchange/backup/backup_fixture.hpp"

namespace quorbit::backup::testing {
namespace {

// The rows below are measured from this moment: 30 days earlier is 2026-03-01T12:00, the last
// instant at which the banner is due.
const std::int64_t kNow = *parseIsoInstant("2026-03-31T12:00:00.000Z");

// An empty text means that no banner is expected; otherwise the whole text must match.
struct ReminderRow {
  const char* name;
  std::optional<std::string> oldest, lastBackup, snoozedUntil;
  bool reminderOn;
  std::optional<std::string> text;
};

TEST(BackupReminder, ShownOnlyWhenDueAndNotSnoozed) {
  const std::string tail = " Your data only lives on this device.";
  const ReminderRow rows[] = {
      {"no records", std::nullopt, std::nullopt, std::nullopt, true, std::nullopt},
      {"never backed up, 30 days of data", "2026-03-01T12:00:00.000Z", std::nullopt, std::nullopt, true,
       "You haven't backed up your data yet." + tail},
      {"29 days 23 hours", "2026-01-01T00:00:00.000Z", "2026-03-01T13:00:00.000Z", std::nullopt, true, std::nullopt},
      {"30 days", "2026-01-01T00:00:00.000Z", "2026-03-01T12:00:00.000Z", std::nullopt, true,
       "Your last backup was 30 days ago." + tail},
      {"snoozed", "2026-01-01T00:00:00.000Z", std::nullopt, "2026-04-01T00:00:00.000Z", true, std::nullopt},
      {"snooze over", "2026-01-01T00:00:00.000Z", std::nullopt, "2026-03-30T00:00:00.000Z", true,
       "You haven't backed up your data yet." + tail},
      {"switched off", "2026-01-01T00:00:00.000Z", std::nullopt, std::nullopt, false, std::nullopt},
  };
  for (const auto& row : rows) {
    Settings settings;
    settings.backupReminder = row.reminderOn;
    settings.lastBackupAt = row.lastBackup;
    settings.backupSnoozedUntil = row.snoozedUntil;
    const auto banner = backupReminder(settings, kNow, row.oldest);
    // Turns the banner into an optional text, so that a missing banner and a wrong sentence are
    // caught by the same comparison.
    EXPECT_EQ(banner ? std::optional<std::string>(banner->text) : std::nullopt, row.text) << row.name;
  }
}

class OldestRecordTest : public BackupTest {};

TEST_F(OldestRecordTest, BillCategoriesDoNotCount) {
  // This stamp is older than both records added below, so it would win if categories were counted.
  store(2).put(chore("c1", "Food", "2025-01-01T00:00:00.000Z"));
  EXPECT_EQ(oldestCreatedAt(collections), std::nullopt);
  // The older record is put second, so taking simply the first one found would fail.
  store(1).put({chore("t1", "New", "2026-02-01T00:00:00.000Z"), chore("t2", "Old", "2026-01-05T00:00:00.000Z")});
  EXPECT_EQ(oldestCreatedAt(collections), "2026-01-05T00:00:00.000Z");
}

TEST(LastBackupLine, TodayYesterdayOrDaysAgo) {
  // Noon on 10 March is today for every row; 6 March is then 4 days ago.
  ManualClock clock(*parseIsoInstant("2026-03-10T12:00:00.000Z"));
  const std::pair<std::optional<std::string>, std::string> rows[] = {
      {std::nullopt, "You have not made a backup yet"},
      {"2026-03-10T08:00:00.000Z", "Last backup today (10-03-2026)"},
      {"2026-03-09T08:00:00.000Z", "Last backup yesterday (09-03-2026)"},
      {"2026-03-06T08:00:00.000Z", "Last backup 4 days ago (06-03-2026)"},
  };
  for (const auto& [last, expected] : rows) {
    Settings settings;
    settings.lastBackupAt = last;
    EXPECT_EQ(lastBackupLine(settings, Formatter(settings, clock)), expected);
  }
}

}  // namespace
}  // namespace quorbit::backup::testing
