#pragma once
// The generic collection store: an in-memory, validated, sorted copy of one
// table, indexed by id. Every change shows in memory first and is then
// written in one transaction; a failed write puts back the records that
// change touched, so the store always shows what is stored. Runs on the
// core thread.
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/db/database.hpp"
#include "core/db/parallel_for.hpp"
#include "core/stores/batch.hpp"
#include "core/stores/derived_cache.hpp"
#include "core/stores/items_view.hpp"
#include "core/stores/record_conventions.hpp"
#include "core/stores/schema.hpp"
#include "core/stores/sort_order.hpp"
#include "core/stores/store_base.hpp"
#include "core/stores/store_notifier.hpp"
#include "core/stores/table_reader.hpp"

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
  db::Database& database() const { return db_; }
  StoreStatus status() const override { return status_; }
  const std::string& error() const override { return error_; }
  int unreadable() const override { return unreadable_; }
  bool locked() const override { return !key_; }
  const crypto::DataKeyPtr& key() const { return key_; }
  // The records in the store's sort order.
  ItemsView<T> items() const { return ItemsView<T>(slots_); }
  // Grows with every change of the records in memory (views cache on it).
  std::uint64_t revision() const { return revision_; }
  // Answers views derive from the records, kept until they change.
  DerivedCache& derived() const { return derived_; }

  const T* find(std::string_view id) const {
    auto found = index_.find(id);
    return found == index_.end() ? nullptr : found->second;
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
      TableRead<T> read = readTable(db_, table_, schema_, *key_);
      order_.sort(read.records);
      slots_ = std::move(read.records);
      reindex();
      unreadable_ = read.unreadable;
      status_ = StoreStatus::Ready;
    } catch (const std::exception& e) {
      status_ = StoreStatus::Error;
      error_ = *e.what() ? e.what() : "Could not load your data.";
      throw;
    }
    ++revision_;
    notify();
  }

  void reset() override {
    status_ = StoreStatus::Idle;
    error_.clear();
    key_.reset();
    slots_.clear();
    index_.clear();
    derived_.clear();
    unreadable_ = 0;
    ++revision_;
  }

  // ---- operations ----
  // Validates every record first (the first invalid one stops the put with
  // its UserError, nothing changed), then inserts or replaces by id.
  void put(std::vector<T> records) {
    if (records.empty()) return;
    requireUnlocked();
    commit(prepared(std::move(records)), {});
  }
  void put(T record) { put(std::vector<T>{std::move(record)}); }

  // Removes the records present and returns them (empty, and nothing
  // written, when none was present).
  std::vector<T> remove(std::span<const std::string> ids) {
    requireUnlocked();
    std::vector<T> removed;
    std::vector<std::string> found;
    std::unordered_set<std::string_view> seen;
    for (const auto& id : ids)
      if (const T* item = find(id); item && seen.insert(id).second) {
        removed.push_back(*item);
        found.push_back(id);
      }
    if (!found.empty()) commit({}, std::move(found));
    return removed;
  }
  std::vector<T> remove(const std::string& id) { return remove(std::span<const std::string>(&id, 1)); }

  // A put after dropping repeated ids: the last record with an id wins, at
  // the place of the first.
  void importData(std::vector<T> records) { put(std::move(records)); }

  // Records as put writes them (for a Batch): each validated (the first
  // invalid one throws its UserError), then repeated ids dropped, the last
  // record with an id winning at the place of the first.
  std::vector<T> prepared(std::vector<T> records) const {
    for (auto& record : records) schema_.validate(record);
    return dropRepeatedIds(std::move(records));
  }

  // The order value after every record's (1 for an empty store): where a new record goes last.
  template <class O>
  O nextOrder(O T::*order) const {
    O highest{};
    for (const auto& slot : slots_) highest = std::max(highest, (*slot).*order);
    return highest + 1;
  }

  // Records every device makes alike (defaults), validated and put without
  // change-log entries, so sync has nothing to push; `alongside` (the meta
  // flag that says they were made) is written in the same transaction. A
  // failed write leaves memory and table as they were.
  void seed(std::vector<T> records, const std::function<void(db::Transaction&)>& alongside = {}) {
    StagedWrite part = stage(prepared(std::move(records)), {});
    try {
      db_.seed(*key_, table_, part.records, alongside);
    } catch (...) {
      if (part.rollback) part.rollback();
      throw;
    }
    if (!part.records.empty()) notify();
  }

  // Empties the table (every removal enters the change log) and the items.
  void clearAll() override {
    requireUnlocked();
    const std::string_view tables[] = {table_};
    db_.clear(tables);
    dropItems();
  }
  // Empties memory after the table was cleared with others in one step; the
  // unreadable rows went with the table.
  void dropItems() {
    slots_.clear();
    index_.clear();
    unreadable_ = 0;
    ++revision_;
    notify();
  }

  // Gives the listed records the `order` values they hold between them, in
  // the listed sequence, and writes only those that move. Ties (records from
  // two devices or an import may share an order) are spread into distinct
  // values first. Unknown and repeated ids are skipped. `now` stamps
  // updatedAt when the record has one.
  template <class O>
  void reorderByIds(std::span<const std::string> ids, O T::*order, std::string_view now) {
    requireUnlocked();
    std::vector<const T*> moved;
    std::unordered_set<std::string_view> seen;
    for (const auto& id : ids)
      if (const T* item = find(id); item && seen.insert(id).second) moved.push_back(item);
    std::vector<O> orders;
    for (const T* item : moved) orders.push_back(item->*order);
    std::sort(orders.begin(), orders.end());
    spreadTies(orders);
    std::vector<T> changed;
    for (std::size_t k = 0; k < moved.size(); ++k) {
      if (moved[k]->*order == orders[k]) continue;
      T record = *moved[k];
      record.*order = orders[k];
      if constexpr (requires { record.updatedAt = std::string(now); }) record.updatedAt = std::string(now);
      changed.push_back(std::move(record));
    }
    commit(std::move(changed), {});
  }

  // The heart of every operation: `changed` are validated records to insert
  // or replace, `removedIds` ids to delete. Memory first, then one write; on
  // failure only the touched records go back, and the failure is rethrown.
  void commit(std::vector<T> changed, std::vector<std::string> removedIds) {
    Batch batch(db_);
    batch.add(stage(std::move(changed), std::move(removedIds)));
    batch.commit();
  }

  // Applies a change to memory and hands back its write, with the way to
  // undo it in memory (for a Batch across stores).
  StagedWrite stage(std::vector<T> changed, std::vector<std::string> removedIds) {
    requireUnlocked();
    StagedWrite part;
    part.table = table_;
    part.key = key_;
    part.notifier = notifier_;
    if (changed.empty() && removedIds.empty()) return part;
    auto before = std::make_shared<std::unordered_map<std::string, std::optional<T>>>();
    for (const auto& record : changed) before->emplace(schema_.idOf(record), std::nullopt);
    for (const auto& id : removedIds) before->emplace(id, std::nullopt);
    for (auto& [id, record] : *before)
      if (const T* item = find(id)) record = *item;

    // Written on every core: an import stages years of records at once.
    part.records.resize(changed.size());
    db::parallelFor(changed.size(), [&](std::size_t begin, std::size_t end) {
      for (std::size_t i = begin; i < end; ++i)
        part.records[i] = {schema_.idOf(changed[i]), schema_.toJsonText(changed[i])};
    });
    part.removedIds = std::move(removedIds);

    replace(*before, std::move(changed));
    part.rollback = [this, before] {
      std::vector<T> previous;
      for (auto& [id, record] : *before)
        if (record) previous.push_back(std::move(*record));
      replace(*before, std::move(previous));
    };
    return part;
  }

  // ---- JSON ----
  nlohmann::json toJson(const T& record) const { return schema_.toJson(record); }
  nlohmann::json itemsJson() const {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& slot : slots_) list.push_back(schema_.toJson(*slot));
    return list;
  }
  nlohmann::json exportJson(std::string_view) const override { return itemsJson(); }
  std::size_t count(std::string_view) const override { return slots_.size(); }
  bool contains(std::string_view, std::string_view id) const override { return find(id) != nullptr; }
  std::string exportText(std::string_view) const override {
    JsonWriter out;
    out.beginArray();
    for (const auto& slot : slots_) schema_.write(*slot, out);
    out.endArray();
    return out.take();
  }
  std::optional<std::string> smallestText(std::string_view, std::string_view name) const override {
    const auto& fields = schema_.fields();
    const auto field = std::find_if(fields.begin(), fields.end(), [&](const auto& f) { return f->name() == name; });
    std::optional<std::string> smallest;
    if (field == fields.end() || (*field)->kind() != ColumnKind::Text) return smallest;
    for (const auto& slot : slots_) {
      const Cell cell = (*field)->cell(*slot);
      const auto* text = std::get_if<std::string>(&cell);
      if (text && !text->empty() && (!smallest || *text < *smallest)) smallest = *text;
    }
    return smallest;
  }
  void importJson(std::string_view, const nlohmann::json& records) override {
    requireUnlocked();
    importData(schema_.fromJsonList(records));
  }
  StagedWrite stageJson(std::string_view, const nlohmann::json& records, std::vector<std::string> removedIds) override {
    return stage(prepared(schema_.fromJsonList(records)), std::move(removedIds));
  }
  // As importData, with each record validated once: reading it from its
  // text already normalised it, so put's own validation would repeat it.
  void importTexts(std::string_view, const std::vector<std::string_view>& texts) override {
    requireUnlocked();
    std::vector<T> records = schema_.fromTextList(texts);
    if (!records.empty()) commit(dropRepeatedIds(std::move(records)), {});
  }

 private:
  // The fixed list's own copy of the name, so it never dangles.
  static std::string_view knownTable(std::string_view table) {
    const int index = db::syncedTableIndex(table);
    if (index < 0) throw std::invalid_argument("Unknown table: " + std::string(table));
    return db::kSyncedTables[static_cast<std::size_t>(index)];
  }

  template <class O>
  static void spreadTies(std::vector<O>& orders) {
    for (std::size_t i = 1; i < orders.size(); ++i) {
      if (orders[i] > orders[i - 1]) continue;
      if constexpr (std::is_floating_point_v<O>) {
        // A run of equal values shares the gap up to the next distinct one.
        std::size_t end = i;
        while (end < orders.size() && orders[end] <= orders[i - 1]) ++end;
        const O base = orders[i - 1];
        const O next = end < orders.size() ? orders[end] : base + 1;
        const O step = (next - base) / static_cast<O>(end - i + 1);
        for (std::size_t k = i; k < end; ++k) orders[k] = base + step * static_cast<O>(k - i + 1);
        i = end - 1;
      } else {
        orders[i] = orders[i - 1] + 1;
      }
    }
  }

  void reindex() {
    index_.clear();
    index_.reserve(slots_.size());
    for (const auto& slot : slots_) index_.emplace(schema_.idOf(*slot), slot.get());
  }

  template <class Map>
  void replace(const Map& touched, std::vector<T> records) {
    // Out first: every touched id, whether it comes back or not.
    std::vector<const T*> gone;
    for (const auto& [id, ignored] : touched)
      if (auto found = index_.find(id); found != index_.end()) {
        gone.push_back(found->second);
        index_.erase(found);
      }
    if (gone.size() > 16) {
      std::unordered_set<const T*> set(gone.begin(), gone.end());
      std::erase_if(slots_, [&](const std::unique_ptr<T>& slot) { return set.count(slot.get()) > 0; });
    } else {
      for (const T* item : gone) eraseSlot(item);
    }
    if (records.size() > 32) {
      // Sort the few new ones, then merge.
      std::vector<std::unique_ptr<T>> added;
      added.reserve(records.size());
      for (auto& record : records) added.push_back(std::make_unique<T>(std::move(record)));
      order_.sort(added);
      for (const auto& slot : added) index_.emplace(schema_.idOf(*slot), slot.get());
      std::vector<std::unique_ptr<T>> merged;
      merged.reserve(slots_.size() + added.size());
      std::merge(std::make_move_iterator(slots_.begin()), std::make_move_iterator(slots_.end()),
                 std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()),
                 std::back_inserter(merged), [this](const auto& a, const auto& b) { return order_.less(*a, *b); });
      slots_ = std::move(merged);
    } else {
      for (auto& record : records) {
        auto slot = std::make_unique<T>(std::move(record));
        index_.emplace(schema_.idOf(*slot), slot.get());
        order_.insert(slots_, std::move(slot));
      }
    }
    ++revision_;
  }

  // Finds a record's slot by its place in the order (unsorted stores: by
  // scanning pointers) and removes it.
  void eraseSlot(const T* item) {
    auto at = slots_.end();
    if (order_.empty()) {
      at = std::find_if(slots_.begin(), slots_.end(), [&](const auto& slot) { return slot.get() == item; });
      if (at == slots_.end()) return;
      // No order to keep: the last record takes the place.
      std::iter_swap(at, slots_.end() - 1);
      slots_.pop_back();
      return;
    }
    at = std::lower_bound(slots_.begin(), slots_.end(), item,
                          [this](const auto& slot, const T* value) { return order_.less(*slot, *value); });
    while (at != slots_.end() && at->get() != item) ++at;
    if (at != slots_.end()) slots_.erase(at);
  }

  std::vector<T> dropRepeatedIds(std::vector<T> records) const {
    std::unordered_map<std::string, std::size_t> firstPlace;
    std::vector<T> out;
    out.reserve(records.size());
    for (auto& record : records) {
      auto [it, inserted] = firstPlace.emplace(schema_.idOf(record), out.size());
      if (inserted)
        out.push_back(std::move(record));
      else
        out[it->second] = std::move(record);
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
  std::vector<std::unique_ptr<T>> slots_;
  // Keys view each record's own id, which never changes while it is stored.
  std::unordered_map<std::string_view, const T*> index_;
  std::uint64_t revision_ = 0;
  mutable DerivedCache derived_;
};

}  // namespace quorbit::stores
