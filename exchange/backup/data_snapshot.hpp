#pragma once
// Whole-data operations with a way back: applying an import, clearing all
// data, and the snapshot that undoes either. Each goes through the stores'
// own clear and import, so every change is logged and reaches other devices.
#include <optional>

#include "core/settings/settings.hpp"
#include "core/settings/settings_store.hpp"
#include "exchange/backup/collections.hpp"
#include "exchange/backup/import_plan.hpp"

namespace quorbit::backup {

struct Snapshot {
  CollectionData data;
  Settings settings;
};

Snapshot takeSnapshot(const Collections& collections, const Settings& settings);

// Empties every store, imports the snapshot's records and puts its settings
// back (the undo of an import or of clearing all data).
void restoreSnapshot(const Collections& collections, SettingsStore& settings, const Snapshot& snapshot);
// The records only (the undo of clearing all data, which left settings alone).
void restoreRecords(const Collections& collections, const CollectionData& data);

// Writes the plan in the fixed import order; in Replace mode every store is
// emptied first and the backup's settings (when it has them) replace this
// device's, keeping its own lastBackupAt and backupSnoozedUntil. On a
// failure the snapshot is imported again before the failure is passed on.
// Answers the snapshot, for the undo.
Snapshot applyImport(const Collections& collections, SettingsStore& settings, const ImportPlan& plan,
                     const std::optional<Settings>& backupSettings);
// The same with the snapshot the plan was made against (taken once: at years
// of data, reading every store again costs as much as the plan).
Snapshot applyImport(const Collections& collections, SettingsStore& settings, const ImportPlan& plan,
                     const std::optional<Settings>& backupSettings, Snapshot snapshot);

// All or nothing: when a store fails to clear, the stores already cleared get
// their records back before the failure is passed on. Answers the snapshot.
Snapshot clearAllData(const Collections& collections, const Settings& settings);

}  // namespace quorbit::backup
