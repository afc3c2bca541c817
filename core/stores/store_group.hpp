#pragma once
// A module store that owns several tables: one collection store per table,
// loaded, reset and cleared together, so the module writes only its
// operations. The session sees it as one store.
//
//   class TasksStore : public stores::StoreGroup {
//     TasksStore(...) : StoreGroup(db), lists_(...), tasks_(...) { join(lists_); join(tasks_); }
//   };
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/db/database.hpp"
#include "core/stores/derived_cache.hpp"
#include "core/stores/record_conventions.hpp"
#include "core/stores/store_base.hpp"

namespace quorbit::stores {

class StoreGroup : public StoreBase {
 public:
  explicit StoreGroup(db::Database& database) : db_(database) {}

  std::vector<std::string_view> tables() const override {
    std::vector<std::string_view> out;
    for (auto* member : members_)
      for (auto table : member->tables()) out.push_back(table);
    return out;
  }
  // Loads every table; a failing one does not stop the others, and the first
  // failure is passed on once all have run.
  void load(crypto::DataKeyPtr key) override {
    std::exception_ptr first;
    for (auto* member : members_) {
      try {
        member->load(key);
      } catch (...) {
        if (!first) first = std::current_exception();
      }
    }
    if (first) std::rethrow_exception(first);
  }
  void reset() override {
    for (auto* member : members_) member->reset();
    derived_.clear();
  }
  // Answers views derive from the records, kept until they change.
  DerivedCache& derived() const { return derived_; }
  // Grows with every change of any member's records (views cache on it).
  std::uint64_t revision() const {
    std::uint64_t sum = 0;
    for (const auto& revision : revisions_) sum += revision();
    return sum;
  }
  StoreStatus status() const override {
    bool allReady = !members_.empty(), anyLoading = false;
    for (auto* member : members_) {
      const StoreStatus s = member->status();
      if (s == StoreStatus::Error) return s;
      anyLoading = anyLoading || s == StoreStatus::Loading;
      allReady = allReady && s == StoreStatus::Ready;
    }
    return anyLoading ? StoreStatus::Loading : allReady ? StoreStatus::Ready : StoreStatus::Idle;
  }
  const std::string& error() const override {
    for (auto* member : members_)
      if (!member->error().empty()) return member->error();
    static const std::string none;
    return none;
  }
  int unreadable() const override {
    int sum = 0;
    for (auto* member : members_) sum += member->unreadable();
    return sum;
  }
  bool locked() const override {
    for (auto* member : members_)
      if (member->locked()) return true;
    return members_.empty();
  }
  nlohmann::json exportJson(std::string_view table) const override {
    if (auto* member = memberFor(table)) return member->exportJson(table);
    return nlohmann::json::array();
  }
  std::size_t count(std::string_view table) const override {
    if (auto* member = memberFor(table)) return member->count(table);
    return 0;
  }
  bool contains(std::string_view table, std::string_view id) const override {
    auto* member = memberFor(table);
    return member && member->contains(table, id);
  }
  std::string exportText(std::string_view table) const override {
    if (auto* member = memberFor(table)) return member->exportText(table);
    return "[]";
  }
  std::optional<std::string> smallestText(std::string_view table, std::string_view field) const override {
    if (auto* member = memberFor(table)) return member->smallestText(table, field);
    return std::nullopt;
  }
  void importJson(std::string_view table, const nlohmann::json& records) override {
    if (auto* member = memberFor(table)) member->importJson(table, records);
  }
  StagedWrite stageJson(std::string_view table, const nlohmann::json& records,
                        std::vector<std::string> removedIds) override {
    if (auto* member = memberFor(table)) return member->stageJson(table, records, std::move(removedIds));
    return StoreBase::stageJson(table, records, std::move(removedIds));
  }
  void importTexts(std::string_view table, const std::vector<std::string_view>& texts) override {
    if (auto* member = memberFor(table)) member->importTexts(table, texts);
  }
  // Every table cleared in one transaction.
  void clearAll() override {
    if (locked()) throw lockedError();
    const auto names = tables();
    db_.clear(names);
    for (auto& drop : drops_) drop();
  }

 protected:
  // Members join in the order they load and clear; each must outlive the group.
  template <class Store>
  void join(Store& member) {
    members_.push_back(&member);
    drops_.push_back([&member] { member.dropItems(); });
    revisions_.push_back([&member] { return member.revision(); });
  }
  db::Database& database() const { return db_; }

 private:
  StoreBase* memberFor(std::string_view table) const {
    for (auto* member : members_)
      for (auto name : member->tables())
        if (name == table) return member;
    return nullptr;
  }

  db::Database& db_;
  std::vector<StoreBase*> members_;
  std::vector<std::function<void()>> drops_;
  std::vector<std::function<std::uint64_t()>> revisions_;
  mutable DerivedCache derived_;
};

}  // namespace quorbit::stores
