#pragma once
// The generic collection store: an in-memory, validated, sorted copy of one
// table. Every change shows in memory first and is then written in one
// transaction; a failed write puts back the records that change touched, so
// the store always shows what is stored. Runs on the core thread.
#include <simdjson.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/db/database.hpp"
#include "core/db/parallel_for.hpp"
#include "core/stores/record_conventions.hpp"
#include "core/stores/schema.hpp"
#include "core/stores/sort_order.hpp"
#include "core/stores/store_base.hpp"
#include "core/stores/store_notifier.hpp"

namespace quorbit::stores {

template <class T>
class CollectionStore : public StoreBase {
 public:
  CollectionStore(db::Database& database, std::string_view table, const Schema<T>& schema, SortOrder<T> order,
                  StoreNotifier* notifier = nullptr)
      : db_(database), table_(knownTable(table)), schema_(schema), order_(std::move(order)), notifier_(notifier) {}

  // ---- state ----
  std::vector<std::string_view> tables() const override { return {table_}; }
  std::string_view table() const { return table_; }
  const Schema<T>& schema() const { return schema_; }
  const SortOrder<T>& order() const { return order_; }
  StoreStatus status() const override { return status_; }
  const std::string& error() const override { return error_; }
  int unreadable() const override { return unreadable_; }
  bool locked() const override { return !key_; }
  const crypto::DataKeyPtr& key() const { return key_; }
  const std::vector<T>& items() const { return items_; }

  const T* find(std::string_view id) const {
    for (const auto& item : items_)
      if (schema_.idOf(item) == id) return &item;
    return nullptr;
  }
  // The record, or "That {thing} no longer exists."
  const T& get(std::string_view id) const {
    if (const T* item = find(id)) return *item;
    throw noLongerExists(schema_.thing());
  }
  // "Quorbit is locked. Unlock it to make changes." while there is no key.
  void requireUnlocked() const {
    if (!key_) throw lockedError();
  }

  // ---- lifecycle ----
  void load(crypto::DataKeyPtr key) override {
    status_ = StoreStatus::Loading;
    error_.clear();
    key_ = std::move(key);
    try {
      if (!key_) throw lockedError();
      // Open and parse on the same worker, while the text is still in cache.
      std::vector<std::optional<T>> parsed;
      std::size_t rowCount = 0;
      std::vector<std::string> undecryptable;
      {
        const std::size_t expected = static_cast<std::size_t>(db_.countRows(table_));
        parsed.resize(expected);
        undecryptable = db_.visitAll(*key_, table_, [&](std::size_t row, const std::string& id, const std::string& text) {
          thread_local simdjson::ondemand::parser parser;
          Problem problem;
          T record{};
          if (row < parsed.size() && schema_.parse(parser, text, record, problem) && schema_.idOf(record) == id)
            parsed[row] = std::move(record);
        }, rowCount);
      }
      std::vector<T> items;
      items.reserve(parsed.size());
      for (auto& record : parsed)
        if (record) items.push_back(std::move(*record));
      unreadable_ = static_cast<int>(rowCount - items.size());
      order_.sort(items);
      items_ = std::move(items);
      status_ = StoreStatus::Ready;
    } catch (const std::exception& e) {
      status_ = StoreStatus::Error;
      error_ = *e.what() ? e.what() : "Could not load your data.";
      throw;
    }
    notify();
  }

  void reset() override {
    status_ = StoreStatus::Idle;
    error_.clear();
    key_.reset();
    items_.clear();
    unreadable_ = 0;
  }

  // ---- operations ----
  // Validates every record first (the first invalid one stops the put with
  // its UserError, nothing changed), then inserts or replaces by id.
  void put(std::vector<T> records) {
    if (records.empty()) return;
    requireUnlocked();
    for (auto& record : records) schema_.validate(record);
    commit(dropRepeatedIds(std::move(records)), {});
  }
  void put(T record) { put(std::vector<T>{std::move(record)}); }

  // Removes the records present and returns them (empty, and nothing
  // written, when none was present).
  std::vector<T> remove(std::span<const std::string> ids) {
    requireUnlocked();
    std::unordered_set<std::string_view> wanted(ids.begin(), ids.end());
    std::vector<T> removed;
    for (const auto& item : items_)
      if (wanted.count(schema_.idOf(item))) removed.push_back(item);
    if (removed.empty()) return removed;
    std::vector<std::string> found;
    for (const auto& item : removed) found.push_back(schema_.idOf(item));
    commit({}, found);
    return removed;
  }
  std::vector<T> remove(const std::string& id) { return remove(std::span<const std::string>(&id, 1)); }

  // A put after dropping repeated ids: the last record with an id wins, at
  // the place of the first.
  void importData(std::vector<T> records) { put(dropRepeatedIds(std::move(records))); }

  // Empties the table (every removal enters the change log) and the items.
  void clearAll() override {
    requireUnlocked();
    const std::string_view tables[] = {table_};
    db_.clear(tables);
    items_.clear();
    notify();
  }

  // The heart of every operation: `changed` are validated records to insert
  // or replace, `removedIds` ids to delete. Memory first, then one write; on
  // failure only the touched records go back, and the failure is rethrown.
  void commit(std::vector<T> changed, std::vector<std::string> removedIds) {
    requireUnlocked();
    if (changed.empty() && removedIds.empty()) return;
    std::unordered_map<std::string, std::optional<T>> before;
    for (const auto& record : changed) before.emplace(schema_.idOf(record), std::nullopt);
    for (const auto& id : removedIds) before.emplace(id, std::nullopt);
    for (const auto& item : items_)
      if (auto it = before.find(schema_.idOf(item)); it != before.end()) it->second = item;

    std::vector<db::RecordText> texts;
    texts.reserve(changed.size());
    for (const auto& record : changed) texts.push_back({schema_.idOf(record), schema_.toJsonText(record)});

    replace(before, std::move(changed));
    try {
      db_.write(*key_, table_, texts, removedIds);
    } catch (...) {
      std::vector<T> previous;
      for (auto& [id, record] : before)
        if (record) previous.push_back(std::move(*record));
      replace(before, std::move(previous));
      throw;
    }
    notify();
  }

  // ---- JSON ----
  nlohmann::json toJson(const T& record) const { return schema_.toJson(record); }
  nlohmann::json itemsJson() const {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& item : items_) list.push_back(schema_.toJson(item));
    return list;
  }
  nlohmann::json exportJson(std::string_view) const override { return itemsJson(); }
  void importJson(std::string_view, const nlohmann::json& records) override {
    requireUnlocked();
    std::vector<T> parsed;
    for (const auto& record : records) parsed.push_back(schema_.fromJson(record));
    importData(std::move(parsed));
  }

 private:
  // The fixed list's own copy of the name, so it never dangles.
  static std::string_view knownTable(std::string_view table) {
    const int index = db::syncedTableIndex(table);
    if (index < 0) throw std::invalid_argument("Unknown table: " + std::string(table));
    return db::kSyncedTables[static_cast<std::size_t>(index)];
  }

  template <class Map>
  void replace(const Map& touched, std::vector<T> records) {
    std::erase_if(items_, [&](const T& item) { return touched.count(schema_.idOf(item)) > 0; });
    if (records.size() > 32) {
      // Sort the few new ones, then merge: no collation key for the rest.
      order_.sort(records);
      std::vector<T> merged;
      merged.reserve(items_.size() + records.size());
      std::merge(std::make_move_iterator(items_.begin()), std::make_move_iterator(items_.end()),
                 std::make_move_iterator(records.begin()), std::make_move_iterator(records.end()),
                 std::back_inserter(merged), [this](const T& a, const T& b) { return order_.less(a, b); });
      items_ = std::move(merged);
    } else {
      for (auto& record : records) order_.insert(items_, std::move(record));
    }
  }

  std::vector<T> dropRepeatedIds(std::vector<T> records) const {
    std::unordered_map<std::string, std::size_t> firstPlace;
    std::vector<T> out;
    out.reserve(records.size());
    for (auto& record : records) {
      auto [it, inserted] = firstPlace.emplace(schema_.idOf(record), out.size());
      if (inserted) out.push_back(std::move(record));
      else out[it->second] = std::move(record);
    }
    return out;
  }

  void notify() const {
    if (notifier_) notifier_->notify({std::string(table_)});
  }

  db::Database& db_;
  std::string_view table_;
  const Schema<T>& schema_;
  SortOrder<T> order_;
  StoreNotifier* notifier_;
  StoreStatus status_ = StoreStatus::Idle;
  std::string error_;
  int unreadable_ = 0;
  crypto::DataKeyPtr key_;
  std::vector<T> items_;
};

}  // namespace quorbit::stores
