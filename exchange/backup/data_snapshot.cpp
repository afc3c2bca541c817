/*
 * Changes the records of all stores at once and can put them back. An import or a full clear works
 * against a snapshot of the old records: on an exception they are written back before it is passed
 * on, and on success the snapshot is returned for a later undo. Settings change only in a
 * replacing import and in restoreSnapshot.
 */
#include "exchange/backup/data_snapshot.hpp"

#include <algorithm>

namespace quorbit::backup {
namespace {

// An empty `only` means every store, not none.
void importRecords(const Collections& collections, const CollectionData& data,
                   const std::vector<stores::StoreBase*>& only = {}) {
  for (const Collection* collection : collections.inImportOrder()) {
    auto found = data.find(collection->key);
    if (found == data.end() || found->second.empty()) continue;
    stores::StoreBase* store = collection->store();
    if (!store || (!only.empty() && std::find(only.begin(), only.end(), store) == only.end())) continue;
    store->importTexts(collection->key, textsOf(found->second));
  }
}

void clearStores(const std::vector<stores::StoreBase*>& stores) {
  for (auto* store : stores) store->clearAll();
}

// Back to the snapshot's records; its own failures are ignored, as there is
// nothing better left to do.
void repair(const Collections& collections, const Snapshot& snapshot) noexcept {
  // Clearing and each import have a try of their own, so one failure does not stop the collections
  // after it from being written.
  try {
    clearStores(collections.stores());
  } catch (...) {
  }
  for (const Collection* collection : collections.inImportOrder()) {
    try {
      auto found = snapshot.data.find(collection->key);
      if (found != snapshot.data.end() && !found->second.empty())
        if (auto* store = collection->store()) store->importTexts(collection->key, textsOf(found->second));
    } catch (...) {
    }
  }
}

}  // namespace

Snapshot takeSnapshot(const Collections& collections, const Settings& settings) {
  return Snapshot{currentData(collections), settings};
}

void restoreRecords(const Collections& collections, const CollectionData& data) {
  clearStores(collections.stores());
  importRecords(collections, data);
}

void restoreSnapshot(const Collections& collections, SettingsStore& settings, const Snapshot& snapshot) {
  restoreRecords(collections, snapshot.data);
  settings.update(toJson(snapshot.settings));
}

Snapshot applyImport(const Collections& collections, SettingsStore& settings, const ImportPlan& plan,
                     const std::optional<Settings>& backupSettings) {
  return applyImport(collections, settings, plan, backupSettings, takeSnapshot(collections, settings.settings()));
}

Snapshot applyImport(const Collections& collections, SettingsStore& settings, const ImportPlan& plan,
                     const std::optional<Settings>& backupSettings, Snapshot snapshot) {
  try {
    if (plan.mode == ImportMode::replace) clearStores(collections.stores());
    importRecords(collections, plan.write);
    // Settings come last because repair puts back records only: when a record write fails, they
    // have not been touched yet.
    if (plan.mode == ImportMode::replace && backupSettings)
      settings.update(toJson(restoredSettings(toJson(*backupSettings), settings.settings())));
  } catch (...) {
    repair(collections, snapshot);
    throw;
  }
  return snapshot;
}

Snapshot clearAllData(const Collections& collections, const Settings& settings) {
  Snapshot snapshot = takeSnapshot(collections, settings);
  std::vector<stores::StoreBase*> cleared;
  try {
    for (auto* store : collections.stores()) {
      store->clearAll();
      // Noted only after clearAll returns, so the store that threw is not imported into below.
      cleared.push_back(store);
    }
  } catch (...) {
    try {
      // With nothing cleared, the empty list would make importRecords write to every store.
      if (!cleared.empty()) importRecords(collections, snapshot.data, cleared);
    } catch (...) {
    }
    throw;
  }
  return snapshot;
}

}  // namespace quorbit::backup
