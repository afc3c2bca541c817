#pragma once
// Planning an import: what each collection gains, changes or loses under
// Merge (the most recently edited copy wins, nothing is deleted) or Replace
// (the backup becomes the data), and the sentences that describe it.
#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "exchange/backup/backup_reader.hpp"
#include "exchange/backup/collections.hpp"

namespace quorbit::backup {

enum class ImportMode { merge, replace };

struct Changes {
  int added = 0, updated = 0, unchanged = 0, removed = 0;
  bool any() const { return added + updated + unchanged + removed > 0; }
};

struct ImportPlan {
  ImportMode mode = ImportMode::merge;
  CollectionData write;
  std::map<std::string, Changes, std::less<>> changes;

  // Nothing would be added, updated or removed.
  bool nothingToDo() const;
};

// Every joined collection's records as they are now.
CollectionData currentData(const Collections& collections);

ImportPlan planImport(const CollectionData& current, const CollectionData& incoming, ImportMode mode);

// "3 tasks, 1 task list and 2 habits" over the collections with records, in
// list order; "nothing" when there are none.
std::string restoredSummary(const CollectionData& incoming, const Collections& collections);
// "Imported 2 new and 1 updated items".
std::string mergeSentence(const ImportPlan& plan);
// The preview table: one row per collection with any count, "–" for zero.
nlohmann::json previewRows(const ImportPlan& plan, const Collections& collections);

}  // namespace quorbit::backup
