#pragma once
// The registry of every store the session loads with the data key and empties
// on lock. Modules join it from their register function, before start-up:
//
//   auto tasks = context.session.stores().add<TasksStore>(
//       [](const session::StoreContext& c) { return std::make_unique<TasksStore>(c.database, &c.notifier); });
//   router.add("tasks.create", [tasks](const json& p) { return tasks->create(p); });
//
// The factory runs once the local database is open (stores need it), so
// `add` hands back a StoreRef that points at the store from then on. A store
// owning several tables (tasks: `lists` and `tasks`) is one entry and loads
// once. Steps added with `afterLoad` (seeding defaults) run after every load
// all; their failures are ignored.
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/clock.hpp"
#include "core/crypto/data_key.hpp"
#include "core/db/database.hpp"
#include "core/stores/store_base.hpp"
#include "core/stores/store_notifier.hpp"

namespace quorbit::session {

class Session;

// What a store factory gets: the open database, the notifier whose listeners
// turn store changes into `changed` events, the clock and the session (for
// the formatter and the current key).
struct StoreContext {
  db::Database& database;
  stores::StoreNotifier& notifier;
  const Clock& clock;
  Session& session;
};

// A handle to a store that exists once the database is open. Dereferencing it
// before that throws "Quorbit is locked. Unlock it to make changes.".
template <class S>
class StoreRef {
 public:
  StoreRef() = default;
  explicit StoreRef(std::shared_ptr<S*> slot) : slot_(std::move(slot)) {}
  S* get() const { return slot_ ? *slot_ : nullptr; }
  S& operator*() const { return require(); }
  S* operator->() const { return &require(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  S& require() const;
  std::shared_ptr<S*> slot_;
};

[[noreturn]] void throwStoreNotOpen();

template <class S>
S& StoreRef<S>::require() const {
  if (S* store = get()) return *store;
  throwStoreNotOpen();
}

class StoreRegistry {
 public:
  using Factory = std::function<std::unique_ptr<stores::StoreBase>(const StoreContext&)>;

  // Adds a store. Two stores claiming one table, or a table outside the synced
  // table list, is a wiring bug and throws std::logic_error when the stores
  // are built.
  template <class S>
  StoreRef<S> add(std::function<std::unique_ptr<S>(const StoreContext&)> factory) {
    auto slot = std::make_shared<S*>(nullptr);
    addFactory([factory = std::move(factory), slot](const StoreContext& context) -> std::unique_ptr<stores::StoreBase> {
      auto store = factory(context);
      *slot = store.get();
      return store;
    });
    return StoreRef<S>(slot);
  }
  void afterLoad(std::function<void()> step) { afterLoad_.push_back(std::move(step)); }

  // Builds every store once (the session calls it when the database opens);
  // stores added later are built at once.
  void build(const StoreContext& context);
  bool built() const { return context_ != nullptr; }

  // Table name to the store that holds it.
  const std::map<std::string, stores::StoreBase*, std::less<>>& tables() const { return tables_; }
  stores::StoreBase* storeFor(std::string_view table) const;
  std::vector<stores::StoreBase*> all() const;

  // Loads every store with the key, one after another (each store's own load
  // already spreads the decryption over the cores). A failing store does not
  // stop the others; the first failure is rethrown once all have run. Then
  // the after-load steps run, their failures ignored.
  void loadAll(const crypto::DataKeyPtr& key);
  void resetAll();
  // Loads each distinct store holding one of the tables once; names outside
  // the registry are ignored.
  void reloadTables(const crypto::DataKeyPtr& key, std::span<const std::string> tables);
  // Every store emptied, then read again (no after-load steps): after a
  // whole-data import its records sit together in memory again, away from
  // the pieces the import freed, so that memory can go back to the system.
  void reloadAll(const crypto::DataKeyPtr& key);

 private:
  void addFactory(Factory factory);
  void buildOne(const Factory& factory);
  static void loadEach(const std::vector<stores::StoreBase*>& stores, const crypto::DataKeyPtr& key);

  std::vector<Factory> factories_;
  std::vector<std::unique_ptr<stores::StoreBase>> stores_;
  std::map<std::string, stores::StoreBase*, std::less<>> tables_;
  std::vector<std::function<void()>> afterLoad_;
  std::unique_ptr<StoreContext> context_;
};

}  // namespace quorbit::session
