#pragma once
// The session: holds the whole system in one of five states and owns what
// only exists while it runs: the local database, the settings store and the
// formatter built from it, the registry of stores, and, while unlocked, the
// data key. Every operation runs on the core thread.
//
// How a module reaches what it needs (it gets the Session through AppContext):
//   session.stores().add<MyStore>(factory)   join load all / reset all / reload
//   session.key()                            the data key while unlocked, else null
//   session.requireUnlocked()                "Quorbit is locked. Unlock it to make changes."
//   session.readable(store, sentence)        a store for a view, or its failed load's sentence
//   session.database()                       the open local database
//   session.formatter(), session.clock()     dates, times and money in the user's formats
//   session.settings()                       the settings store
//   session.onPasswordChange(fn)             sync: the new wrapped key after a password change
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/clock.hpp"
#include "core/crypto/data_key.hpp"
#include "core/crypto/key_vault.hpp"
#include "core/db/database.hpp"
#include "core/errors.hpp"
#include "core/session/data_version.hpp"
#include "core/session/status.hpp"
#include "core/session/store_registry.hpp"
#include "core/settings/formatter.hpp"
#include "core/settings/settings_store.hpp"
#include "core/stores/store_notifier.hpp"

namespace quorbit::session {

inline constexpr const char* kVaultKeyMetaKey = "vaultKey";
inline constexpr const char* kPendingVaultKeyMetaKey = "pendingVaultKey";

class Session {
 public:
  using DatabaseOpener = std::function<std::unique_ptr<db::Database>(const Clock&)>;
  using StatusListener = std::function<void(Status)>;
  using SettingsListener = std::function<void(const Settings&)>;
  using PasswordChangeListener = std::function<void(const crypto::WrappedKey&)>;
  // setupWith's action: stores the sync progress, runs the first full sync.
  using JoinAction = std::function<void(const crypto::DataKeyPtr&)>;

  // Opens quorapp.sqlite in the folder at init (an empty folder keeps the
  // database in memory, for tests of the bridge).
  Session(std::filesystem::path dataDir, const Clock& clock);
  // Opens whatever the opener returns (tests inject failures here).
  Session(DatabaseOpener opener, const Clock& clock);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // ---- state ----
  Status status() const { return status_; }
  const std::string& error() const { return error_; }
  const crypto::DataKeyPtr& key() const { return key_; }
  bool unlocked() const { return status_ == Status::unlocked; }
  void requireUnlocked() const;

  // The store a bridge read goes through: locked, it throws the lock's
  // sentence (an empty locked store would say "nothing yet"); when the store
  // failed to load, it throws `notLoaded` ("Couldn't load your habits."),
  // which the page shows with Reload. One policy for every module.
  template <class S>
  const S& readable(const StoreRef<S>& store, const char* notLoaded) const {
    requireUnlocked();
    if (store->status() == stores::StoreStatus::Error) throw UserError(notLoaded);
    return *store;
  }

  bool databaseOpen() const { return db_ != nullptr; }
  // The open database; throws "Quorbit is locked. Unlock it to make changes."
  // before start-up opened it.
  db::Database& database() const;
  // The settings store exists once the database is open; until then the
  // defaults apply and the formatter is built from them.
  SettingsStore* settingsStore() const { return settings_.get(); }
  const Settings& settings() const;
  const Formatter& formatter() const { return *formatter_; }
  const Clock& clock() const { return clock_; }
  StoreRegistry& stores() { return stores_; }
  stores::StoreNotifier& notifier() { return notifier_; }

  // ---- operations ----
  void init();
  void setup(std::string_view password);
  void unlock(std::string_view password);
  void lock();
  void changePassword(std::string_view currentPassword, std::string_view newPassword);
  void adoptKey(crypto::DataKeyPtr key);
  void setupWith(crypto::DataKeyPtr key, const crypto::WrappedKey& record, const JoinAction& action);
  void eraseEverything();
  // The wrapped keys a password is tried against at unlock: this device's own,
  // then one pending from another device. Their salts and rounds are not
  // secret; the browser build derives with them ahead of an unlock.
  std::vector<crypto::WrappedKey> storedWraps();

  // ---- whole-system operations ----
  // The data-version check, then every store with the key.
  void loadAll(const crypto::DataKeyPtr& key);
  void resetAll() { stores_.resetAll(); }
  void reloadTables(const crypto::DataKeyPtr& key, std::span<const std::string> tables) {
    stores_.reloadTables(key, tables);
  }
  // Every store read again with the key in use (StoreRegistry::reloadAll).
  void reloadAll() {
    requireUnlocked();
    stores_.reloadAll(key_);
  }

  // Each returns the function that unregisters the listener.
  std::function<void()> onPasswordChange(PasswordChangeListener listener);
  std::function<void()> onStatusChange(StatusListener listener);
  // Called with the new record whenever the shown settings change.
  std::function<void()> onSettingsChange(SettingsListener listener);

  // Tests run the check against their own table and current version.
  void setDataVersions(MigrationTable migrations, int current) {
    migrations_ = std::move(migrations);
    currentDataVersion_ = current;
  }

 private:
  template <class Listener>
  using Listeners = std::shared_ptr<std::map<std::uint64_t, Listener>>;
  template <class Listener>
  std::function<void()> addListener(Listeners<Listener>& set, Listener listener);

  [[noreturn]] void throwNotOpen() const;
  void enter(Status status, crypto::DataKeyPtr key = nullptr);
  void openDatabase();
  void settingsChanged(const Settings& settings);
  std::optional<crypto::WrappedKey> readWrapped(std::string_view metaKey);
  void storeWrapped(std::string_view metaKey, const crypto::WrappedKey& record);
  // Whether the key opens data already on this device.
  bool opensLocalData(const crypto::DataKey& key);
  // Load all and enter unlocked; on failure empties the stores at once,
  // enters locked and rethrows.
  void loadAllAndUnlock(crypto::DataKeyPtr key);

  DatabaseOpener opener_;
  const Clock& clock_;
  std::unique_ptr<db::Database> db_;
  std::unique_ptr<SettingsStore> settings_;
  std::unique_ptr<Formatter> formatter_;
  stores::StoreNotifier notifier_;
  StoreRegistry stores_;
  MigrationTable migrations_ = dataMigrations();
  int currentDataVersion_ = kCurrentDataVersion;

  Status status_ = Status::loading;
  std::string error_;
  crypto::DataKeyPtr key_;

  std::uint64_t nextListener_ = 1;
  Listeners<PasswordChangeListener> passwordListeners_ =
      std::make_shared<std::map<std::uint64_t, PasswordChangeListener>>();
  Listeners<StatusListener> statusListeners_ = std::make_shared<std::map<std::uint64_t, StatusListener>>();
  Listeners<SettingsListener> settingsListeners_ = std::make_shared<std::map<std::uint64_t, SettingsListener>>();
};

}  // namespace quorbit::session
