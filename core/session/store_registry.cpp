/*
 * Turns store factories into live stores and indexes them by table name, so that loads, resets and
 * partial reloads can reach them. Factories added before `build` wait in a list; once a context
 * exists, a new one is built on the spot. Loading only sees stores already built, so `build` has
 * to come before the first load.
 */
#include "core/session/store_registry.hpp"

#include <exception>
#include <set>
#include <stdexcept>

#include "core/db/synced_tables.hpp"
#include "core/errors.hpp"

namespace quorbit::session {

void throwStoreNotOpen() { throw UserError("Quorbit is locked. Unlock it to make changes."); }

void StoreRegistry::addFactory(Factory factory) {
  factories_.push_back(std::move(factory));
  // `buildOne` gets the copy kept in the list, so the factory has to be stored before this call.
  if (context_) buildOne(factories_.back());
}

void StoreRegistry::build(const StoreContext& context) {
  // A second call changes nothing: the first context stays and no store is built twice.
  if (context_) return;
  context_ = std::make_unique<StoreContext>(context);
  for (const auto& factory : factories_) buildOne(factory);
}

void StoreRegistry::buildOne(const Factory& factory) {
  auto store = factory(*context_);
  if (!store) throw std::logic_error("A store factory returned no store.");
  for (std::string_view table : store->tables()) {
    if (!db::isSyncedTable(table)) throw std::logic_error("A store claims an unknown table: " + std::string(table));
    if (tables_.count(table)) throw std::logic_error("Two stores claim the table " + std::string(table));
    tables_.emplace(std::string(table), store.get());
  }
  // The pointers in `tables_` stay valid when this vector grows, because it moves the unique_ptrs
  // and not the stores they own.
  stores_.push_back(std::move(store));
}

stores::StoreBase* StoreRegistry::storeFor(std::string_view table) const {
  auto found = tables_.find(table);
  return found == tables_.end() ? nullptr : found->second;
}

std::vector<stores::StoreBase*> StoreRegistry::all() const {
  std::vector<stores::StoreBase*> result;
  result.reserve(stores_.size());
  for (const auto& store : stores_) result.push_back(store.get());
  return result;
}

void StoreRegistry::loadEach(const std::vector<stores::StoreBase*>& stores, const crypto::DataKeyPtr& key) {
  std::exception_ptr first;
  for (auto* store : stores) {
    try {
      store->load(key);
    } catch (...) {
      if (!first) first = std::current_exception();
    }
  }
  if (first) std::rethrow_exception(first);
}

void StoreRegistry::loadAll(const crypto::DataKeyPtr& key) {
  // A failed load throws out of here, so the after-load steps run only when every store has
  // loaded.
  loadEach(all(), key);
  for (const auto& step : afterLoad_) {
    try {
      step();
    } catch (...) {
      // Seeding defaults is a convenience; the data itself loaded fine.
    }
  }
}

void StoreRegistry::resetAll() {
  for (const auto& store : stores_) store->reset();
}

void StoreRegistry::reloadAll(const crypto::DataKeyPtr& key) {
  resetAll();
  loadEach(all(), key);
}

void StoreRegistry::reloadTables(const crypto::DataKeyPtr& key, std::span<const std::string> tables) {
  std::vector<stores::StoreBase*> distinct;
  std::set<stores::StoreBase*> seen;
  for (const auto& table : tables) {
    auto* store = storeFor(table);
    // A store owning both `lists` and `tasks` is found twice but inserted once. `distinct` keeps
    // the order of the given names, which the set, sorted by address, would lose.
    if (store && seen.insert(store).second) distinct.push_back(store);
  }
  loadEach(distinct, key);
}

}  // namespace quorbit::session
