/*
 * Works out what an import would do without writing to a store, and words the result. planImport()
 * matches records by id and fills two maps: the counts, which the preview and the merge sentence
 * use, and the records that applyImport() later writes. Merge takes a record only if it is new or
 * has a later stamp; Replace takes all of the file's records, since the stores are emptied first.
 */
#include "exchange/backup/import_plan.hpp"
#include "core/text/counted.hpp"

#include <unordered_map>
#include <unordered_set>

#include "exchange/backup/collection_list.hpp"

namespace quorbit::backup {
namespace {

using nlohmann::json;

std::string cell(int count) { return count == 0 ? "–" : std::to_string(count); }

}  // namespace

bool ImportPlan::nothingToDo() const {
  // Unchanged records do not count, even though Replace writes them again.
  for (const auto& [key, change] : changes)
    if (change.added + change.updated + change.removed > 0) return false;
  return true;
}

CollectionData currentData(const Collections& collections) {
  CollectionData out;
  for (const Collection* collection : collections.inListOrder())
    out[std::string(collection->key)] = collection->current();
  return out;
}

ImportPlan planImport(const CollectionData& current, const CollectionData& incoming, ImportMode mode) {
  static const Records none;
  ImportPlan plan;
  plan.mode = mode;
  const bool replace = mode == ImportMode::replace;
  for (const auto& [key, records] : incoming) {
    auto here = current.find(key);
    const Records& existing = here == current.end() ? none : here->second;
    // Keys and values point into `existing`, so no record is copied for the lookup.
    std::unordered_map<std::string_view, const RecordText*> byId;
    byId.reserve(existing.size());
    for (const RecordText& record : existing) byId.emplace(record.id, &record);

    Changes& change = plan.changes[key];
    // Both entries are created even when the file's list is empty, so each key of the file can be
    // looked up in either map.
    Records& write = plan.write[key];
    std::unordered_set<std::string_view> incomingIds;
    if (replace) incomingIds.reserve(records.size());
    for (const RecordText& record : records) {
      if (replace) incomingIds.insert(record.id);
      auto found = byId.find(record.id);
      // In the merge case below, stamps compare as text, which is time order for timestamps of one
      // fixed ISO format. An equal stamp keeps the copy already here.
      if (found == byId.end()) {
        ++change.added;
        write.push_back(record);
      } else if (replace || record.stamp > found->second->stamp) {
        // Replace can count a record as unchanged and still write it, because its store will be
        // empty by then.
        ++(record.text == found->second->text ? change.unchanged : change.updated);
        write.push_back(record);
      } else {
        ++change.unchanged;
      }
    }
    // With a and h here and a and f in the file, f was added above and h is counted as removed
    // now.
    if (replace)
      for (const RecordText& record : existing)
        if (!incomingIds.contains(record.id)) ++change.removed;
  }
  // Replace also empties collections the file does not hold.
  if (replace)
    for (const auto& [key, records] : current)
      if (!incoming.contains(key) && !records.empty()) plan.changes[key].removed = static_cast<int>(records.size());
  return plan;
}

std::string restoredSummary(const CollectionData& incoming, const Collections& collections) {
  std::vector<std::string> parts;
  for (const Collection* collection : collections.inListOrder()) {
    auto found = incoming.find(collection->key);
    if (found == incoming.end() || found->second.empty()) continue;
    parts.push_back(
        texts::counted(static_cast<std::int64_t>(found->second.size()), collection->singular, collection->label));
  }
  if (parts.empty()) return "nothing";
  std::string out = parts.front();
  // For parts a, b and c, i = 1 appends ", b" and i = 2, the last, appends " and c". A single part
  // skips the loop.
  for (std::size_t i = 1; i < parts.size(); ++i) out += (i + 1 == parts.size() ? " and " : ", ") + parts[i];
  return out;
}

std::string mergeSentence(const ImportPlan& plan) {
  int added = 0, updated = 0;
  for (const auto& [key, change] : plan.changes) {
    added += change.added;
    updated += change.updated;
  }
  return "Imported " + std::to_string(added) + " new and " + std::to_string(updated) + " updated " +
         (added + updated == 1 ? "item" : "items");
}

json previewRows(const ImportPlan& plan, const Collections& collections) {
  json rows = json::array();
  for (const auto& name : kCollectionList) {
    auto found = plan.changes.find(name.key);
    // any() includes unchanged records, so a collection where nothing differs still gets a row.
    if (found == plan.changes.end() || !found->second.any() || !collections.find(name.key)) continue;
    const Changes& change = found->second;
    rows.push_back({{"key", name.key},
                    {"label", capitalised(name.label)},
                    {"added", cell(change.added)},
                    {"updated", cell(change.updated)},
                    {"unchanged", cell(change.unchanged)},
                    {"removed", cell(change.removed)}});
  }
  return rows;
}

}  // namespace quorbit::backup
