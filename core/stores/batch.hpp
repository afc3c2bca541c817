#pragma once
// Changes to several stores written in one transaction. Each change shows in
// its store's memory as soon as it is added (later steps see earlier ones);
// commit() writes them all at once; when the write fails, or the batch is
// dropped without commit(), every store puts back what this batch touched.
//
//   stores::Batch batch(db);
//   batch.put(tasks, tasks.prepared({task}));
//   batch.remove(lists, {listId});
//   batch.commit();
#include <exception>
#include <map>
#include <string>
#include <vector>

#include "core/db/database.hpp"
#include "core/stores/store_write.hpp"

namespace quorbit::stores {

class Batch {
 public:
  explicit Batch(db::Database& database) : db_(database) {}
  Batch(const Batch&) = delete;
  Batch& operator=(const Batch&) = delete;
  ~Batch() {
    if (!committed_) rollback();
  }

  // Records as the store's prepared() gives them (validated, no repeated ids).
  template <class Store, class T>
  void put(Store& store, std::vector<T> records) {
    add(store.stage(std::move(records), {}));
  }
  template <class Store>
  void remove(Store& store, std::vector<std::string> ids) {
    add(store.stage({}, std::move(ids)));
  }
  void add(StagedWrite part) {
    if (!part.records.empty() || !part.removedIds.empty()) parts_.push_back(std::move(part));
  }
  bool empty() const { return parts_.empty(); }

  void commit() {
    committed_ = true;
    if (parts_.empty()) return;
    std::vector<db::TableWrite> writes;
    writes.reserve(parts_.size());
    for (const auto& part : parts_) writes.push_back({part.table, part.records, part.removedIds});
    try {
      db_.write(*parts_.front().key, writes);
    } catch (...) {
      rollback();
      throw;
    }
    // One event per listener, naming every table the batch changed.
    std::map<StoreNotifier*, std::vector<std::string>> tables;
    for (const auto& part : parts_) {
      if (!part.notifier) continue;
      auto& names = tables[part.notifier];
      if (std::find(names.begin(), names.end(), part.table) == names.end()) names.emplace_back(part.table);
    }
    parts_.clear();
    for (const auto& [notifier, names] : tables) notifier->notify(names);
  }

 private:
  void rollback() {
    for (auto part = parts_.rbegin(); part != parts_.rend(); ++part)
      if (part->rollback) part->rollback();
    parts_.clear();
  }

  db::Database& db_;
  std::vector<StagedWrite> parts_;
  bool committed_ = false;
};

}  // namespace quorbit::stores
