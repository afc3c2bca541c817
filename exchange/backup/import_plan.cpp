#include "exchange/backup/import_plan.hpp"

#include <unordered_map>
#include <unordered_set>

#include "exchange/backup/collection_list.hpp"

namespace quorbit::backup {
namespace {

using nlohmann::json;

const std::string& textOr(const json& record, const char* key, const std::string& fallback) {
  auto found = record.find(key);
  if (found != record.end() && found->is_string() && !found->get_ref<const std::string&>().empty())
    return found->get_ref<const std::string&>();
  return fallback;
}

// updatedAt, else createdAt, else empty; compared as text.
const std::string& editStamp(const json& record) {
  static const std::string none;
  return textOr(record, "updatedAt", textOr(record, "createdAt", none));
}

const std::string& idOf(const json& record) {
  static const std::string none;
  return textOr(record, "id", none);
}

std::string counted(std::size_t count, std::string_view label, std::string_view singular) {
  return std::to_string(count) + " " + std::string(count == 1 ? singular : label);
}

std::string cell(int count) { return count == 0 ? "–" : std::to_string(count); }

}  // namespace

bool ImportPlan::nothingToDo() const {
  for (const auto& [key, change] : changes)
    if (change.added + change.updated + change.removed > 0) return false;
  return true;
}

CollectionData currentData(const Collections& collections) {
  CollectionData out;
  for (const Collection* collection : collections.inListOrder()) {
    Records& records = out[std::string(collection->key)];
    if (auto* store = collection->store()) {
      json list = store->exportJson(collection->key);
      records.reserve(list.size());
      for (auto& record : list) records.push_back(std::move(record));
    }
  }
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
    std::unordered_map<std::string_view, const json*> byId;
    byId.reserve(existing.size());
    for (const json& record : existing) byId.emplace(idOf(record), &record);

    Changes& change = plan.changes[key];
    Records& write = plan.write[key];
    std::unordered_set<std::string_view> incomingIds;
    for (const json& record : records) {
      incomingIds.insert(idOf(record));
      auto found = byId.find(idOf(record));
      if (found == byId.end()) {
        ++change.added;
        write.push_back(record);
      } else if (replace || editStamp(record) > editStamp(*found->second)) {
        ++(record == *found->second ? change.unchanged : change.updated);
        write.push_back(record);
      } else {
        ++change.unchanged;
      }
    }
    if (replace)
      for (const json& record : existing)
        if (!incomingIds.contains(idOf(record))) ++change.removed;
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
    parts.push_back(counted(found->second.size(), collection->label, collection->singular));
  }
  if (parts.empty()) return "nothing";
  std::string out = parts.front();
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
