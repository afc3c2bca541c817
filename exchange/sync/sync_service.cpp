/*
 * Keeps the local database in step with a sync server, prompted by timers, local writes, password
 * changes and page signals. Unlocking the session calls init, and other status changes call reset.
 * startRound copies the configuration and key, does the exchange off the core thread and posts the
 * outcome to finishRound, which updates and publishes the state and calls the waiters. While
 * running_ is set, a further request only sets again_ and adds its waiter. Locking and
 * disconnecting raise generation_, so a round begun earlier can no longer run guarded steps or
 * change the shown state.
 */
#include "exchange/sync/sync_service.hpp"

#include "core/errors.hpp"
#include "core/text/unicode.hpp"
#include "exchange/sync/base_url.hpp"
#include "exchange/sync/sync_error.hpp"

namespace quorbit::sync {
namespace {

constexpr const char* kLocked = "Quorbit is locked.";
constexpr const char* kFailed = "Sync failed.";
constexpr const char* kNoVault =
    "This server has no Quorbit data yet. Set up Quorbit on your first device, connect it to the server, then come "
    "back.";
constexpr const char* kNoMirror =
    "Your sync server has no PostgreSQL copy set up yet. Add MIRROR_DATABASE_URL to its settings first (see the "
    "setup guide).";

// Only the text of a UserError is passed on; other exceptions become the general kFailed wording,
// so internal details stay out of the state and its notices.
std::string messageOf(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const UserError& e) {
    return e.what();
  } catch (...) {
    return kFailed;
  }
}

bool isOffline(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const SyncError& e) {
    return e.errorKind() == SyncErrorKind::offline;
  } catch (...) {
    return false;
  }
}

std::string withoutScheme(const std::string& url) {
  for (std::string_view scheme : {"https://", "http://"})
    if (url.starts_with(scheme)) return url.substr(scheme.size());
  return url;
}

// Progress for a newly linked vault: the cursor is back at 0, no sync has happened yet, and the
// server's vault time is recorded.
nlohmann::json freshProgress(const SyncJson& vaultUpdatedAt) {
  return {{"cursor", 0}, {"vaultUpdatedAt", vaultUpdatedAt}, {"lastSyncAt", nullptr}};
}

}  // namespace

SyncConfig checkConnectForm(std::string_view url, std::string_view token, std::string_view deviceName) {
  const std::string address = texts::trim(url);
  if (address.empty()) throw UserError("Enter the address of your sync server.", "url");
  auto normalised = normaliseBaseUrl(address);
  if (!normalised) throw UserError("That doesn't look like a web address.", "url");
  std::string trimmedToken = texts::trim(token);
  // Characters are counted after trimming, so spaces pasted around the token don't help: 32
  // characters pass, 31 are refused.
  if (texts::charCount(trimmedToken) < 32)
    throw UserError("The sync token is at least 32 characters. Copy it from the server’s .env file.", "token");
  std::string name = deviceNameOrDefault(deviceName);
  if (texts::charCount(name) > 60) throw UserError("Keep the name under 60 characters.", "deviceName");
  // The mirror starts switched off for a new connection; setMirror turns it on after asking the
  // server.
  return SyncConfig{std::move(*normalised), std::move(trimmedToken), std::move(name), false};
}

SyncService::SyncService(session::Session& session, SyncPlatform platform, Publish publish)
    : session_(session), platform_(std::move(platform)), publishEvent_(std::move(publish)) {
  // Seeding the last published state keeps publish() silent until something differs from the
  // starting state.
  lastPublished_ = state();
  unregisterPassword_ = session_.onPasswordChange([this](const crypto::WrappedKey&) {
    if (!config_) return;
    // The mark is stored before syncNow, so the round started here can already find it in the
    // database.
    updateState(session_.database(), {{"vaultDirty", true}});
    syncNow(true);
  });
  unregisterStatus_ = session_.onStatusChange([this](session::Status status) {
    if (status == session::Status::unlocked)
      init();
    else
      reset();
  });
}

SyncService::~SyncService() {
  stopScheduler();
  unregisterPassword_();
  unregisterStatus_();
}

SyncClient SyncService::client(const SyncConfig& config) const {
  SyncClientOptions options;
  options.transport = platform_.transport;
  // Clients work off the core thread as well, so the flag is read with an atomic load. The
  // callback captures `this`, so a client must not outlive the service.
  options.isOnline = [this] { return online_.load(); };
  return SyncClient(config.url, config.token, options);
}

// ---- state and events ----

nlohmann::json SyncService::state() const {
  nlohmann::json out{{"status", statusName(status_)},
                     {"label", statusLabel(status_, pending_)},
                     {"colour", statusColour(status_)},
                     {"lastSync", lastSyncWording(lastSyncAt_, session_.formatter())},
                     {"pending", pending_},
                     {"error", error_.empty() ? nlohmann::json(nullptr) : nlohmann::json(error_)},
                     {"connected", config_.has_value()},
                     {"deviceName", config_ ? config_->deviceName : ""},
                     {"server", config_ ? withoutScheme(config_->url) : ""},
                     {"mirror", config_ && config_->mirror}};
  return out;
}

void SyncService::publish(std::optional<nlohmann::json> notice) {
  nlohmann::json event = state();
  // Pages hear of changes only: a lock while sync is off says nothing.
  if (!notice && event == lastPublished_) return;
  // The copy is taken before the notice is added, so a notice never counts as part of the state in
  // the next comparison. An event with a notice goes out even when the state is unchanged.
  lastPublished_ = event;
  if (notice) event["notice"] = std::move(*notice);
  publishEvent_(event);
}

void SyncService::notice(const char* tone, const std::string& message) {
  publish(nlohmann::json{{"tone", tone}, {"message", message}});
}

void SyncService::recountPending() { pending_ = session_.databaseOpen() ? session_.database().countChanges() : 0; }

// ---- lifecycle ----

void SyncService::init() {
  auto& db = session_.database();
  const auto& key = session_.key();
  // The stored configuration is read with the session key, so without a key sync shows as off.
  config_ = key ? readConfig(db, *key) : std::nullopt;
  const SyncState state = readState(db);
  lastSyncAt_ = state.lastSyncAt;
  error_.clear();
  status_ = config_ ? SyncStatus::idle : SyncStatus::off;
  recountPending();
  publish();
  if (!config_) return;
  startScheduler();
  syncNow(true);
}

void SyncService::reset() {
  // A running round isn't interrupted directly: its next guarded step sees another generation and
  // throws, and finishRound then leaves the state alone. running_ stays set until that happens, so
  // a sync requested after a quick unlock waits in again_.
  ++generation_;
  stopScheduler();
  again_ = false;
  config_.reset();
  status_ = SyncStatus::off;
  error_.clear();
  publish();
}

// ---- scheduler ----

void SyncService::rearm(SyncTimers::Id& timer, std::chrono::milliseconds delay) {
  if (!platform_.timers) return;
  // Replacing the pending timer merges bursts: when writes follow each other faster than the
  // delay, one round starts after the last of them.
  if (timer) platform_.timers->cancel(timer);
  timer = platform_.timers->after(delay, [this, &timer] {
    // `timer` refers to a member field, so it is still there when the task fires. Zero means
    // nothing is pending, and it is set first so that a spent id isn't cancelled later.
    timer = 0;
    syncNow(true);
  });
}

void SyncService::armInterval() {
  if (!platform_.timers) return;
  intervalTimer_ = platform_.timers->after(kInterval, [this] {
    // Armed again before the sync starts, so the interval goes on however the round turns out.
    armInterval();
    syncNow(true);
  });
}

void SyncService::startScheduler() {
  // Stopping first allows repeated calls, as when connecting anew: otherwise the old timers would
  // keep running beside the new ones.
  stopScheduler();
  scheduled_ = true;
  armInterval();
  unregisterChanges_ = session_.database().addChangeListener([this](const std::vector<std::string>&) {
    recountPending();
    publish();
    rearm(soonTimer_, kSoonAfterWrite);
  });
}

void SyncService::stopScheduler() {
  scheduled_ = false;
  if (platform_.timers)
    for (SyncTimers::Id* timer : {&intervalTimer_, &soonTimer_, &retryTimer_}) {
      if (*timer) platform_.timers->cancel(*timer);
      *timer = 0;
    }
  if (unregisterChanges_) unregisterChanges_();
  unregisterChanges_ = nullptr;
}

void SyncService::networkChanged(bool online) {
  // Recorded even while sync is off, because the clients made by connect and join read it too.
  online_ = online;
  if (!config_) return;
  if (online) {
    syncNow(true);
    return;
  }
  if (running_) return;  // the round in progress reports its own outcome
  status_ = SyncStatus::offline;
  error_.clear();
  publish();
}

void SyncService::windowVisible() {
  if (config_) syncNow(true);
}

// ---- rounds ----

OnCore SyncService::guardedCore(std::uint64_t generation) {
  return [this, generation](const std::function<void()>& step) {
    // The check runs on the core thread right before the step, not when the round begins. A round
    // started at generation 4 is refused at its next step once reset() has made the number 5.
    platform_.onCore([&] {
      // Locked or disconnected meanwhile: the round stops here, untouched.
      if (generation != generation_ || !session_.unlocked()) throw UserError(kLocked);
      step();
    });
  };
}

void SyncService::syncNow(bool quiet, Done done) {
  // With sync off there is nothing to do, and the caller is told so as a success.
  if (!config_) {
    if (done) done(nullptr);
    return;
  }
  startRound(quiet, std::move(done));
}

void SyncService::startRound(bool quiet, Done done) {
  // A second request never starts a parallel round. Its waiter gets the outcome of the round under
  // way, and again_ makes finishRound start one more afterwards.
  if (running_) {
    again_ = true;
    if (done) waiters_.push_back(std::move(done));
    return;
  }
  if (done) waiters_.push_back(std::move(done));
  const auto key = session_.key();
  if (!key || !session_.unlocked()) {
    finishRound(generation_, quiet, Round{{}, std::make_exception_ptr(UserError(kLocked))});
    return;
  }
  running_ = true;
  runningQuiet_ = quiet;
  status_ = SyncStatus::syncing;
  publish();
  const std::uint64_t generation = generation_;
  // The worker gets its own copy, because a lock can clear config_ and setMirror can change it
  // meanwhile. A mirror switched on during a round therefore takes effect in the next one.
  const SyncConfig config = *config_;
  platform_.runOffCore([this, generation, quiet, config, key] {
    Round round;
    try {
      SyncClient client = this->client(config);
      RoundContext context{session_.database(), *key, client, guardedCore(generation), session_.clock()};
      round.result = runRound(context);
      // The session reloads just the tables that the round changed, and does so in a guarded step,
      // so a lock in between stops it.
      if (!round.result.changedTables.empty()) {
        const std::vector<std::string> tables(round.result.changedTables.begin(), round.result.changedTables.end());
        context.core([&] { session_.reloadTables(key, tables); });
      }
      if (config.mirror) {
        // The flag is cleared only after the full upload has returned, so a failed one leaves it
        // set and the next mirrored round tries in full again. Otherwise only the changed keys are
        // sent, and none means no upload.
        bool full = false;
        context.core([&] { full = readState(session_.database()).mirrorNeedsFull; });
        if (full) {
          uploadMirror(context, *key, nullptr);
          context.core([&] { updateState(session_.database(), {{"mirrorNeedsFull", false}}); });
        } else if (!round.result.changedKeys.empty()) {
          uploadMirror(context, *key, &round.result.changedKeys);
        }
      }
    } catch (...) {
      round.error = std::current_exception();
    }
    platform_.post([this, generation, quiet, round = std::move(round)]() mutable {
      finishRound(generation, quiet, std::move(round));
    });
  });
}

void SyncService::finishRound(std::uint64_t generation, bool quiet, Round round) {
  running_ = false;
  // The list is moved out first because a waiter may call back into the service. Waiters are
  // called for an outdated generation too, so their callers still get an answer.
  auto waiters = std::move(waiters_);
  waiters_.clear();
  if (generation == generation_ && config_) {
    recountPending();
    if (!round.error) {
      if (round.result.vaultChanged)
        notice("info", "Your password was changed on another device. Use the new password next time you unlock.");
      status_ = SyncStatus::idle;
      error_.clear();
      // Shown beside the status: the round itself went through.
      if (round.result.skipped > 0)
        error_ = std::to_string(round.result.skipped) + " item(s) from the server could not be opened and were skipped";
      lastSyncAt_ = readState(session_.database()).lastSyncAt;
      // Quiet rounds publish the state without a notice. A requested round with 2 changes pushed
      // and 3 pulled says "Synced: 2 sent, 3 received".
      if (quiet)
        publish();
      else if (round.result.pushed > 0 || round.result.pulled > 0)
        notice("success", "Synced: " + std::to_string(round.result.pushed) + " sent, " +
                              std::to_string(round.result.pulled) + " received");
      else
        notice("success", "Everything is up to date");
    } else {
      status_ = isOffline(round.error) ? SyncStatus::offline : SyncStatus::error;
      error_ = messageOf(round.error);
      // scheduled_ is already false once a disconnect or lock has stopped the scheduler, so no
      // retry is armed then.
      if (scheduled_) rearm(retryTimer_, kRetryAfterFailure);
      if (quiet)
        publish();
      else
        notice("error", error_);
    }
  }
  for (auto& waiter : waiters) waiter(round.error);
  // Looked at after the waiters have run, since a waiting disconnect may have cleared config_ by
  // then.
  if (again_ && config_) {
    again_ = false;
    startRound(runningQuiet_, {});
  }
}

// ---- connect, join, disconnect ----

void SyncService::connect(ConnectInput input, std::function<void(std::exception_ptr, bool)> done) {
  // This check and the form check throw straight to the caller, before any work starts; failures
  // from the server arrive through `done`.
  session_.requireUnlocked();
  const SyncConfig config = checkConnectForm(input.url, input.token, input.deviceName);
  const crypto::WrappedKey local = localVault(session_.database());
  const std::uint64_t generation = generation_;
  platform_.runOffCore([this, config, local, input, done, generation] {
    std::exception_ptr error;
    bool needsPassword = false;
    try {
      SyncClient client = this->client(config);
      const OnCore core = guardedCore(generation);
      client.health();
      const auto vault = client.getVault();
      // There are three cases. A vault that differs from the local one needs its password, and
      // without it nothing is changed and the caller is asked. The same vault only restarts
      // progress. With no vault on the server, this device uploads its own and marks its data for
      // upload.
      if (vault && !sameVault(vault->data, local)) {
        if (!input.serverPassword) {
          needsPassword = true;
        } else {
          const auto serverRecord = crypto::fromTextForm(vault->data);
          crypto::DataKeyPtr serverKey;
          try {
            serverKey = crypto::openWrappedKey(serverRecord, *input.serverPassword);
          } catch (const WrongPasswordError&) {
            throw UserError("That's not the password used on your other device.", "serverPassword",
                            "WrongPasswordError");
          }
          core([&] {
            auto& db = session_.database();
            // reencrypt needs the old key from the session, so it must come before adoptKey. Both
            // share one core step, so no other task on the core thread runs while data and session
            // use different keys.
            reencrypt(db, *session_.key(), *serverKey, serverRecord);
            session_.adoptKey(serverKey);
            markAllForUpload(db);
            updateState(db, freshProgress(vault->updatedAt));
          });
        }
      } else if (vault) {
        core([&] { updateState(session_.database(), freshProgress(vault->updatedAt)); });
      } else {
        const SyncJson updatedAt = client.putVault(crypto::toTextForm(local));
        core([&] {
          markAllForUpload(session_.database());
          updateState(session_.database(), freshProgress(updatedAt));
        });
      }
    } catch (...) {
      error = std::current_exception();
    }
    platform_.post([this, config, done, error, needsPassword] {
      if (error || needsPassword) {
        done(error, needsPassword);
        return;
      }
      afterConnect(config, done);
    });
  });
}

void SyncService::afterConnect(const SyncConfig& config, std::function<void(std::exception_ptr, bool)> done) {
  try {
    session_.requireUnlocked();
    // Stored before the fields change, so if this throws, the service keeps its former state and
    // the caller gets the error.
    storeConfig(session_.database(), *session_.key(), config);
  } catch (...) {
    done(std::current_exception(), false);
    return;
  }
  config_ = config;
  status_ = SyncStatus::idle;
  error_.clear();
  lastSyncAt_.reset();
  recountPending();
  startScheduler();
  publish();
  // An error from this first round is not passed on: the connection is already stored, and
  // finishRound shows the failure in the state.
  startRound(true, [done](std::exception_ptr) { done(nullptr, false); });
}

void SyncService::join(JoinInput input, Done done) {
  const SyncConfig config = checkConnectForm(input.url, input.token, input.deviceName);
  if (input.password.empty()) throw UserError("Enter the password you use on your other device.", "password");
  platform_.runOffCore([this, config, input, done] {
    std::exception_ptr error;
    std::optional<VaultAnswer> vault;
    crypto::DataKeyPtr key;
    try {
      SyncClient client = this->client(config);
      client.health();
      vault = client.getVault();
      // Joining needs an existing vault, since its key and wrapped record are what the new session
      // is set up with.
      if (!vault) throw UserError(kNoVault);
      try {
        key = crypto::openWrappedKey(crypto::fromTextForm(vault->data), input.password);
      } catch (const WrongPasswordError&) {
        throw UserError("That's not the password used on your other devices.", "password", "WrongPasswordError");
      }
    } catch (...) {
      error = std::current_exception();
    }
    platform_.post([this, config, done, error, vault, key] {
      if (error) {
        done(error);
        return;
      }
      try {
        // The first full sync runs here, on the core thread: nothing else
        // can happen before the first unlock anyway.
        session_.setupWith(key, crypto::fromTextForm(vault->data), [&](const crypto::DataKeyPtr& k) {
          auto& db = session_.database();
          updateState(db, freshProgress(vault->updatedAt));
          SyncClient client = this->client(config);
          // This code already runs on the core thread, so the steps are simply called in place.
          RoundContext context{db, *k, client, [](const std::function<void()>& step) { step(); }, session_.clock()};
          runRound(context);
          // Stored last, so that a first sync that throws never gets as far as saving a
          // configuration. init() reads it back on unlock.
          storeConfig(db, *k, config);
        });
        done(nullptr);
      } catch (...) {
        done(std::current_exception());
      }
    });
  });
}

void SyncService::forget() {
  ++generation_;
  stopScheduler();
  again_ = false;
  auto& db = session_.database();
  // Both records go in one transaction, so old progress can't outlive the configuration it belongs
  // to.
  db.transaction([](db::Transaction& tx) {
    tx.metaDelete(kConfigMetaKey);
    tx.metaDelete(kStateMetaKey);
  });
  config_.reset();
  lastSyncAt_.reset();
  status_ = SyncStatus::off;
  error_.clear();
  recountPending();
  publish();
}

void SyncService::disconnect(Done done) {
  stopScheduler();
  if (running_) {
    // The running round ends first; then the configuration goes.
    waiters_.push_back([this, done](std::exception_ptr) {
      // This runs inside finishRound's loop over the waiters, where an escaping exception would
      // keep later waiters from being called, so it goes to `done` instead.
      try {
        forget();
        done(nullptr);
      } catch (...) {
        done(std::current_exception());
      }
    });
    // Drops a follow-up round already asked for, which would serve a connection that is about to
    // go.
    again_ = false;
    return;
  }
  forget();
  done(nullptr);
}

void SyncService::eraseServer(Done done) {
  if (!config_) {
    done(nullptr);
    return;
  }
  const SyncConfig config = *config_;
  platform_.runOffCore([this, config, done] {
    std::exception_ptr error;
    try {
      this->client(config).eraseEverything();
    } catch (...) {
      error = std::current_exception();
    }
    platform_.post([this, done, error] {
      // The server is emptied before the local configuration goes. If that fails, the address and
      // token are still stored and the user can try again.
      if (error) {
        done(error);
        return;
      }
      disconnect(done);
    });
  });
}

void SyncService::setMirror(bool on, Done done) {
  if (!config_) {
    done(nullptr);
    return;
  }
  const SyncConfig config = *config_;
  // Serves both directions. When switching on, it runs after a request to the server, and the
  // session may have been locked or disconnected meanwhile, so both are checked again.
  auto store = [this, on, done] {
    try {
      if (!config_) throw UserError(kLocked);
      session_.requireUnlocked();
      // Marked before the round below starts, so the first mirrored round uploads everything and
      // not only the keys it changed.
      if (on) updateState(session_.database(), {{"mirrorNeedsFull", true}});
      config_->mirror = on;
      storeConfig(session_.database(), *session_.key(), *config_);
      publish();
      if (on) syncNow(true);
      done(nullptr);
    } catch (...) {
      done(std::current_exception());
    }
  };
  // Switching off needs nothing from the server, so it also works offline; switching on first asks
  // whether the server has a mirror at all.
  if (!on) {
    store();
    return;
  }
  platform_.runOffCore([this, config, done, store] {
    std::exception_ptr error;
    try {
      if (!this->client(config).health().mirror) throw UserError(kNoMirror);
    } catch (...) {
      error = std::current_exception();
    }
    platform_.post([done, error, store] {
      if (error)
        done(error);
      else
        store();
    });
  });
}

}  // namespace quorbit::sync
