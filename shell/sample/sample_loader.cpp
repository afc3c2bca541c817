/*
 * Writes generated sample records through each table's store and takes them out again using the
 * record that the load returned. Loading drafts from the current store contents, stages changed
 * and added rows per table, and notes ids, earlier forms and guarded rows before one commit.
 * Undoing first lets the steps' hooks decide what stays or moves, then stages their puts, the
 * restored fields and the removals for one commit.
 */
#include "shell/sample/sample_loader.hpp"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "core/stores/batch.hpp"
#include "shell/sample/sample_steps.hpp"

namespace quorbit::sample {
namespace {

// Throws instead of skipping, so a table without a store ends the load or undo before its batch is
// committed.
stores::StoreBase& storeOf(const backup::Collections& collections, std::string_view table) {
  const backup::Collection* collection = collections.find(table);
  stores::StoreBase* store = collection ? collection->store() : nullptr;
  if (!store) throw std::logic_error("Sample data for a table no store holds: " + std::string(table));
  return *store;
}

json exported(const backup::Collections& collections, std::string_view table) {
  return storeOf(collections, table).exportJson(table);
}

// Returns a copy, or null when no record has the id; undoSample reads null as deleted since the
// load.
json byId(const json& records, std::string_view id) {
  for (const json& record : records)
    if (textOf(record, "id") == id) return record;
  return nullptr;
}

// The current record with the fields the load changed set back.
json restored(json current, const json& before, const json& written) {
  // Both key sets count: a key only in before was dropped by the load and comes back, one only in
  // written was added by it and is erased. With before {a:1, b:2}, written {a:5, b:2} and current
  // {a:5, b:7} the result is {a:1, b:7}, so a later edit to b survives.
  std::set<std::string> keys;
  for (const auto& [key, value] : before.items()) keys.insert(key);
  for (const auto& [key, value] : written.items()) keys.insert(key);
  for (const std::string& key : keys) {
    const bool had = before.contains(key);
    if (had && written.contains(key) && before[key] == written[key]) continue;
    if (had)
      current[key] = before[key];
    else
      current.erase(key);
  }
  return current;
}

}  // namespace

SampleLoad loadSample(const backup::Collections& collections, db::Database& database, const LoadMoment& moment) {
  SampleInputs inputs{
      .today = moment.today,
      .weekStartsOn = moment.weekStartsOn,
      .nowMs = moment.nowMs,
      .current = [&collections](std::string_view table) { return exported(collections, table); },
      .fields =
          [&collections](std::string_view table) {
            const backup::Collection* collection = collections.find(table);
            return collection ? collection->columns : std::vector<std::string>{};
          },
  };
  SampleDraft draft = generateSample(std::move(inputs));

  SampleLoad load;
  SampleRecord& record = load.record;
  stores::Batch batch(database);
  for (const TableDraft& part : draft.tables()) {
    stores::StoreBase& store = storeOf(collections, part.table);
    if (!part.changed.empty()) {
      stores::StagedWrite write = store.stageJson(part.table, part.changed, {});
      // Noted before the write moves into the batch. The written form is taken from the staged
      // row, not from the draft. The dereference needs every changed row to be one the draft holds
      // as current.
      for (const auto& row : write.records)
        record.changed.push_back({part.table, *draft.currentById(part.table, row.id), json::parse(row.json)});
      batch.add(std::move(write));
    }
    if (part.added.empty()) continue;
    stores::StagedWrite write = store.stageJson(part.table, part.added, {});
    SampleRecord::Added added{part.table, {}};
    const auto guarded = draft.guarded().find(part.table);
    for (const auto& row : write.records) {
      added.ids.push_back(row.id);
      // Only rows the draft marked as guarded keep their full form; for the others undo needs just
      // the id.
      if (guarded != draft.guarded().end() && guarded->second.contains(row.id))
        record.guarded[part.table][row.id] = json::parse(row.json);
    }
    record.added.push_back(std::move(added));
    batch.add(std::move(write));
  }
  batch.commit();
  load.summary = summaryOf(record);
  return load;
}

void undoSample(const backup::Collections& collections, db::Database& database, const SampleRecord& record) {
  UndoDraft undo(record, [&collections](std::string_view table) { return exported(collections, table); });
  const auto& steps = sampleSteps();
  // Hooks run in reverse load order, and before the puts and kept marks are read below, since that
  // is how their decisions arrive.
  for (auto step = steps.rbegin(); step != steps.rend(); ++step)
    if (step->undo) step->undo(undo);

  std::map<std::string, std::vector<json>, std::less<>> puts = undo.puts();
  for (const SampleRecord::Change& change : record.changed) {
    // A record deleted since the load is not found here and stays deleted.
    const json current = byId(undo.current(change.table), textOf(change.before, "id"));
    if (!current.is_null()) puts[change.table].push_back(restored(current, change.before, change.written));
  }

  // Tables in reverse load order, then any a step's hook alone writes.
  std::vector<std::string> tables;
  for (auto part = record.added.rbegin(); part != record.added.rend(); ++part) tables.push_back(part->table);
  // Tables where the load only changed rows come in here too, as they have puts but no added ids.
  for (const auto& [table, records] : puts)
    if (std::find(tables.begin(), tables.end(), table) == tables.end()) tables.push_back(table);

  stores::Batch batch(database);
  for (const std::string& table : tables) {
    stores::StoreBase& store = storeOf(collections, table);
    const auto guarded = record.guarded.find(table);
    std::vector<std::string> removed;
    for (const std::string& id : record.addedTo(table)) {
      if (!store.contains(table, id) || undo.kept(table, id)) continue;
      // A guarded row that no longer equals its noted form was edited after the load, so it stays.
      if (guarded != record.guarded.end() && guarded->second.contains(id) &&
          byId(undo.current(table), id) != guarded->second.at(id))
        continue;
      removed.push_back(id);
    }
    json written = json::array();
    if (auto found = puts.find(table); found != puts.end())
      for (json& form : found->second) written.push_back(std::move(form));
    if (written.empty() && removed.empty()) continue;
    batch.add(store.stageJson(table, written, std::move(removed)));
  }
  batch.commit();
}

// Counts added rows only, and only for the tables listed below: meal plan rows go unmentioned, and
// a listed table with nothing added shows as 0.
std::string summaryOf(const SampleRecord& record) {
  struct Counted {
    std::string_view table, words;
  };
  static constexpr Counted kCounted[] = {
      {"tasks", "tasks"},
      {"lists", "lists"},
      {"bills", "bills"},
      {"habits", "habits"},
      {"goals", "goals"},
      {"journal", "journal entries"},
      {"notes", "notes"},
      {"deadlines", "deadlines"},
      {"media", "books & media"},
      {"checklistTemplates", "checklists"},
      {"vehicles", "vehicles"},
      {"recipes", "recipes"},
      {"homeAppliances", "appliances"},
      {"vaultItems", "vault items"},
      {"trips", "trips"},
      {"wishItems", "wishes"},
      {"careerApplications", "job applications"},
      {"bizInvoices", "invoices"},
      {"dreams", "dreams"},
  };
  std::string text = "Added ";
  const std::size_t last = std::size(kCounted) - 1;
  for (std::size_t i = 0; i <= last; ++i) {
    if (i > 0) text += i == last ? " and " : ", ";
    text += std::to_string(record.count(kCounted[i].table)) + " " + std::string(kCounted[i].words);
  }
  return text;
}

}  // namespace quorbit::sample
