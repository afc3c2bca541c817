/*
 * Registers the three bridge methods behind the settings page: one read that assembles its texts,
 * and a clear and undo pair that share one snapshot. Each handler checks for an unlocked session
 * before it touches data. The handlers keep references to the session and collections, so both
 * must outlive the router's use of them.
 */
#include "shell/settings_page_rpc.hpp"

#include <algorithm>
#include <memory>

#include "app/app.hpp"
#include "exchange/backup/data_snapshot.hpp"
#include "shell/settings_data.hpp"

namespace quorbit {

void registerSettingsPage(Router& router, AppContext& context) {
  auto& session = context.session;
  const backup::Collections& collections = context.collections;
  // The one undo slot, shared by the clear and undo handlers and held in memory only. It is empty
  // until a clear succeeds and again after an undo.
  auto cleared = std::make_shared<std::optional<backup::CollectionData>>();

  // A key without a collection, or a collection without a store, counts as 0, so the texts still
  // work when a module is absent.
  const auto countOf = [&collections](std::string_view key) -> std::size_t {
    const backup::Collection* collection = collections.find(key);
    stores::StoreBase* store = collection ? collection->store() : nullptr;
    return store ? store->count(key) : 0;
  };
  const auto unreadable = [&collections] {
    std::vector<stores::StoreBase*> seen;
    int sum = 0;
    for (auto key : shell::kNotedCollections) {
      const backup::Collection* collection = collections.find(key);
      stores::StoreBase* store = collection ? collection->store() : nullptr;
      // The unreadable figure belongs to a store, not to a key. Two keys served by one store with
      // 2 unreadable records must add 2, not 4.
      if (!store || std::find(seen.begin(), seen.end(), store) != seen.end()) continue;
      seen.push_back(store);
      sum += store->unreadable();
    }
    return sum;
  };

  router.add("settings.page", [&session, countOf, unreadable](const json&) {
    session.requireUnlocked();
    const Formatter& formatter = session.formatter();
    return json{{"dateNote", shell::dateNote(formatter)},
                {"moneyNote", shell::moneyNote(formatter)},
                {"dataNote", shell::dataNote(countOf, unreadable())},
                {"canClear", shell::anythingToClear(countOf)},
                {"clearText", shell::clearAllText(countOf)},
                {"footer", std::string(kProductName) + " " + kVersion + " · Stored locally and encrypted"}};
  });
  // All or nothing: a store that fails to clear gives the others their records back.
  router.add("settings.clearAll", [&session, &collections, cleared](const json&) {
    session.requireUnlocked();
    *cleared = backup::clearAllData(collections, session.settings()).data;
    return json{{"notice", "All data cleared"}};
  });
  router.add("settings.undoClear", [&session, &collections, cleared](const json&) {
    session.requireUnlocked();
    if (!*cleared) throw UserError("Could not undo.");
    backup::restoreRecords(collections, **cleared);
    // Emptied only after the restore returns, so a restore that throws leaves the snapshot in
    // place for another try.
    cleared->reset();
    return json{{"notice", "Data restored"}};
  });
}

}  // namespace quorbit
