#include "core/session/session.hpp"

#include <exception>
#include <future>

#include "core/crypto/base64.hpp"
#include "core/crypto/envelope.hpp"
#include "core/db/synced_tables.hpp"
#include "core/errors.hpp"
#include "core/session/password_rules.hpp"

namespace quorbit::session {

namespace {

// True when the key opens the first stored row found (or there is none).
bool opensFirstRow(db::Database& db, const crypto::DataKey& key) {
  for (std::string_view table : db::kSyncedTables) {
    const auto ids = db.listIds(table);
    if (ids.empty()) continue;
    const auto row = db.readRow(table, ids.front());
    std::string text;
    return row && crypto::tryOpenText(key, row->iv, row->data, std::string(table) + ":" + ids.front(), text);
  }
  return true;
}

// Deriving the key from the password is most of an unlock's wait on one
// core; meanwhile this thread reads the rows the load will open.
crypto::DataKeyPtr openReadingAhead(db::Database& db, const crypto::WrappedKey& vault, std::string_view password) {
#ifdef __EMSCRIPTEN__
  // No second thread in the browser build; its worker derived the key ahead.
  (void)db;
  return crypto::openWrappedKey(vault, password);
#else
  auto opening = std::async(std::launch::async, [&vault, password] { return crypto::openWrappedKey(vault, password); });
  try {
    db.readAhead(db::kSyncedTables);
  } catch (...) {
    db.forgetReadAhead();  // the load reads again and reports what failed
  }
  return opening.get();
#endif
}

// Rows read ahead live only as long as the unlock that read them.
struct ReadAheadScope {
  db::Database& db;
  ~ReadAheadScope() { db.forgetReadAhead(); }
};

std::string startupErrorMessage(const std::string& failure) {
  std::string message =
      "Quorbit could not open its local database. " + (failure.empty() ? "Something went wrong." : failure);
#ifdef __EMSCRIPTEN__
  // Only a browser's private window can withhold storage; a desktop user would be misled.
  message += " Private browsing windows can block storage.";
#endif
  return message;
}

}  // namespace

Session::Session(std::filesystem::path dataDir, const Clock& clock)
    : Session(
          [dir = std::move(dataDir)](const Clock& c) {
            return dir.empty() ? db::Database::open(":memory:", c) : db::Database::openInFolder(dir, c);
          },
          clock) {}

Session::Session(DatabaseOpener opener, const Clock& clock)
    : opener_(std::move(opener)), clock_(clock), formatter_(std::make_unique<Formatter>(Settings{}, clock)) {}

Session::~Session() {
  // Stores refer to the database; they go first.
  stores_.resetAll();
}

void Session::throwNotOpen() const {
  // In the error state "locked" would send the user to a password that cannot help.
  if (status_ == Status::error) throw UserError(error_);
  throwStoreNotOpen();
}

void Session::requireUnlocked() const {
  if (status_ != Status::unlocked || !key_) throwNotOpen();
}

db::Database& Session::database() const {
  if (!db_) throwNotOpen();
  return *db_;
}

const Settings& Session::settings() const {
  static const Settings defaults;
  return settings_ ? settings_->settings() : defaults;
}

template <class Listener>
std::function<void()> Session::addListener(Listeners<Listener>& set, Listener listener) {
  const auto id = nextListener_++;
  set->emplace(id, std::move(listener));
  std::weak_ptr<std::map<std::uint64_t, Listener>> weak = set;
  return [weak, id] {
    if (auto listeners = weak.lock()) listeners->erase(id);
  };
}

// Listeners may unregister (themselves or others) while being called.
template <class Listener, class... Args>
static void callEach(const std::shared_ptr<std::map<std::uint64_t, Listener>>& set, const Args&... args) {
  const auto copy = *set;
  for (const auto& [id, listener] : copy)
    if (set->count(id)) listener(args...);
}

std::function<void()> Session::onPasswordChange(PasswordChangeListener listener) {
  return addListener(passwordListeners_, std::move(listener));
}
std::function<void()> Session::onStatusChange(StatusListener listener) {
  return addListener(statusListeners_, std::move(listener));
}
std::function<void()> Session::onSettingsChange(SettingsListener listener) {
  return addListener(settingsListeners_, std::move(listener));
}

void Session::enter(Status status, crypto::DataKeyPtr key) {
  const bool changed = status != status_;
  status_ = status;
  key_ = std::move(key);
  if (status != Status::error) error_.clear();
  if (changed) callEach(statusListeners_, status);
}

void Session::settingsChanged(const Settings& settings) {
  formatter_ = std::make_unique<Formatter>(settings, clock_);
  callEach(settingsListeners_, settings);
}

void Session::openDatabase() {
  if (db_) return;
  auto db = opener_(clock_);
  auto settings = std::make_unique<SettingsStore>(*db);
  settings->onChange([this](const Settings& s) { settingsChanged(s); });
  db_ = std::move(db);
  settings_ = std::move(settings);
  stores_.build(StoreContext{*db_, notifier_, clock_, *this});
}

void Session::init() {
  if (status_ == Status::setup || status_ == Status::locked || status_ == Status::unlocked) return;
  try {
    openDatabase();
    settings_->load();
    enter(db_->metaGet(kVaultKeyMetaKey) ? Status::locked : Status::setup);
  } catch (const std::exception& e) {
    error_ = startupErrorMessage(e.what());
    enter(Status::error);
  } catch (...) {
    error_ = startupErrorMessage({});
    enter(Status::error);
  }
}

std::optional<crypto::WrappedKey> Session::readWrapped(std::string_view metaKey) {
  auto value = database().metaGet(metaKey);
  if (!value || value->is_null()) return std::nullopt;
  return crypto::fromTextForm(*value);
}

std::vector<crypto::WrappedKey> Session::storedWraps() {
  std::vector<crypto::WrappedKey> wraps;
  for (const char* metaKey : {kVaultKeyMetaKey, kPendingVaultKeyMetaKey})
    if (auto wrap = readWrapped(metaKey)) wraps.push_back(std::move(*wrap));
  return wraps;
}

void Session::storeWrapped(std::string_view metaKey, const crypto::WrappedKey& record) {
  database().metaPut(metaKey, nlohmann::json(crypto::toTextForm(record)));
}

void Session::loadAll(const crypto::DataKeyPtr& key) {
  checkDataVersion(database(), key, migrations_, currentDataVersion_);
  stores_.loadAll(key);
}

void Session::loadAllAndUnlock(crypto::DataKeyPtr key) {
  try {
    loadAll(key);
  } catch (...) {
    // No decrypted record stays in memory while the data is not unlocked.
    // The password is set by now, so the next try is an unlock.
    stores_.resetAll();
    enter(Status::locked);
    throw;
  }
  enter(Status::unlocked, std::move(key));
}

void Session::setup(std::string_view password) {
  auto& db = database();
  if (db.metaGet(kVaultKeyMetaKey)) throw UserError("A password has already been set.");
  checkNewPassword(password, "password");
  auto created = crypto::createDataKey(password);
  db.transaction([&](db::Transaction& tx) {
    tx.metaPut(kVaultKeyMetaKey, nlohmann::json(crypto::toTextForm(created.wrapped)));
    tx.metaPut(kDataVersionMetaKey, 1);
  });
  loadAllAndUnlock(created.key);
}

void Session::unlock(std::string_view password) {
  if (status_ == Status::loading || status_ == Status::error) throwNotOpen();
  auto vault = readWrapped(kVaultKeyMetaKey);
  if (!vault) {
    stores_.resetAll();
    enter(Status::setup);
    return;
  }
  const ReadAheadScope readAhead{database()};
  crypto::DataKeyPtr key;
  try {
    key = openReadingAhead(database(), *vault, password);
  } catch (const WrongPasswordError&) {
    std::optional<crypto::WrappedKey> pending;
    try {
      pending = readWrapped(kPendingVaultKeyMetaKey);
    } catch (const UserError&) {
      throw WrongPasswordError();  // a damaged pending record changes nothing about this password
    }
    if (!pending) throw;
    // A password changed on another device: the new one opens the pending
    // record, which then becomes this device's own.
    key = crypto::openWrappedKey(*pending, password);
    // A pending record wrapping another data key (a server erased and filled
    // again from elsewhere) would leave every local row unreadable.
    if (!opensLocalData(*key)) throw WrongPasswordError();
    database().transaction([&](db::Transaction& tx) {
      tx.metaPut(kVaultKeyMetaKey, nlohmann::json(crypto::toTextForm(*pending)));
      tx.metaDelete(kPendingVaultKeyMetaKey);
    });
  }
  if (status_ == Status::unlocked) stores_.resetAll();
  loadAllAndUnlock(key);
}

bool Session::opensLocalData(const crypto::DataKey& key) {
  auto& db = database();
  // The sealed sync configuration ({iv, data} in Base64) opens only under the key in use.
  if (auto config = db.metaGet("syncConfig"); config && config->is_object()) {
    try {
      std::string text;
      return crypto::tryOpenText(key, crypto::fromBase64(config->value("iv", "")),
                                 crypto::fromBase64(config->value("data", "")), "meta:syncConfig", text);
    } catch (const std::invalid_argument&) {
    }
  }
  return opensFirstRow(db, key);
}

void Session::lock() {
  if (status_ != Status::unlocked) return;
  stores_.resetAll();
  db_->checkpoint();  // a locked app is an idle one: its main file is whole
  enter(Status::locked);
}

void Session::changePassword(std::string_view currentPassword, std::string_view newPassword) {
  auto vault = readWrapped(kVaultKeyMetaKey);
  if (!vault) throw UserError("No password has been set yet.");
  checkNewPassword(newPassword, "newPassword");
  auto rewrapped = crypto::rewrap(*vault, currentPassword, newPassword);
  database().transaction([&](db::Transaction& tx) {
    tx.metaPut(kVaultKeyMetaKey, nlohmann::json(crypto::toTextForm(rewrapped)));
    tx.metaDelete(kPendingVaultKeyMetaKey);
  });
  callEach(passwordListeners_, rewrapped);
}

void Session::adoptKey(crypto::DataKeyPtr key) {
  stores_.resetAll();
  loadAllAndUnlock(std::move(key));
}

void Session::setupWith(crypto::DataKeyPtr key, const crypto::WrappedKey& record, const JoinAction& action) {
  auto& db = database();
  if (db.metaGet(kVaultKeyMetaKey)) throw UserError("A password has already been set on this device.");
  db.transaction([&](db::Transaction& tx) {
    tx.metaPut(kVaultKeyMetaKey, nlohmann::json(crypto::toTextForm(record)));
    tx.metaPut(kDataVersionMetaKey, 1);
  });
  try {
    action(key);
  } catch (...) {
    // Leave nothing of the half-finished join: the next start is a first run.
    db.transaction([](db::Transaction& tx) {
      for (std::string_view table : db::kSyncedTables) tx.clearTable(table);
      tx.clearChanges();
      for (const char* meta : {kVaultKeyMetaKey, "syncState", "syncConfig", kPendingVaultKeyMetaKey})
        tx.metaDelete(meta);
    });
    stores_.resetAll();
    enter(Status::setup);
    throw;
  }
  loadAllAndUnlock(std::move(key));
}

void Session::eraseEverything() {
  auto& db = database();
  stores_.resetAll();
  db.transaction([](db::Transaction& tx) {
    for (std::string_view table : db::kSyncedTables) tx.clearTable(table);
    tx.clearChanges();
    tx.clearMeta();
  });
  settings_->load();  // now the defaults
  enter(Status::setup);
}

}  // namespace quorbit::session
