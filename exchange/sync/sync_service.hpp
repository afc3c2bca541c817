#pragma once
// Sync as the app runs it: the configuration, the scheduler that decides when
// rounds run (single flight, with a "one more round" mark), connect, the
// first-run join, disconnect, erase, the readable copy, and the `sync` state
// the screens show. Lives on the core thread; rounds run off it through the
// platform's runner and come back for every database step.
#include <atomic>
#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/session/session.hpp"
#include "exchange/sync/http_transport.hpp"
#include "exchange/sync/sync_meta.hpp"
#include "exchange/sync/sync_round.hpp"
#include "exchange/sync/sync_status.hpp"

namespace quorbit::sync {

inline constexpr std::chrono::milliseconds kInterval{60000};
inline constexpr std::chrono::milliseconds kSoonAfterWrite{2500};
inline constexpr std::chrono::milliseconds kRetryAfterFailure{10000};

// One-shot timers on the core thread; the app's are the core loop's, tests
// move a fake clock.
class SyncTimers {
 public:
  using Id = std::uint64_t;
  virtual ~SyncTimers() = default;
  virtual Id after(std::chrono::milliseconds delay, std::function<void()> task) = 0;
  virtual void cancel(Id id) = 0;
};

struct SyncPlatform {
  // Runs blocking work (HTTP) off the core thread.
  std::function<void(std::function<void()>)> runOffCore;
  // Runs a step on the core thread and returns when it ran (at once when
  // already there); throws when the core is gone.
  OnCore onCore;
  // Queues a task on the core thread.
  std::function<void(std::function<void()>)> post;
  SyncTimers* timers = nullptr;
  std::shared_ptr<HttpTransport> transport;  // null: libcurl
};

struct ConnectInput {
  std::string url;
  std::string token;
  std::string deviceName;
  std::optional<std::string> serverPassword;
};

struct JoinInput {
  std::string url;
  std::string token;
  std::string password;
  std::string deviceName;
};

// Form rules shared by connect and join; UserError naming the field.
SyncConfig checkConnectForm(std::string_view url, std::string_view token, std::string_view deviceName);

class SyncService {
 public:
  using Done = std::function<void(std::exception_ptr)>;
  using Publish = std::function<void(const nlohmann::json& event)>;

  SyncService(session::Session& session, SyncPlatform platform, Publish publish);
  ~SyncService();
  SyncService(const SyncService&) = delete;
  SyncService& operator=(const SyncService&) = delete;

  // The unlocked shell starts (reads the configuration, starts the
  // scheduler) and stops (back to off). Called on session changes.
  void init();
  void reset();

  // done(error, needsServerPassword).
  void connect(ConnectInput input, std::function<void(std::exception_ptr, bool)> done);
  void join(JoinInput input, Done done);
  void syncNow(bool quiet, Done done = {});
  void disconnect(Done done);
  void eraseServer(Done done);
  void setMirror(bool on, Done done);
  void networkChanged(bool online);
  void windowVisible();

  // What the screens show; never the token.
  nlohmann::json state() const;
  SyncStatus status() const { return status_; }
  std::int64_t pending() const { return pending_; }
  bool roundRunning() const { return running_; }

 private:
  struct Round {
    RoundResult result;
    std::exception_ptr error;
  };
  SyncClient client(const SyncConfig& config) const;
  OnCore guardedCore(std::uint64_t generation);
  void startRound(bool quiet, Done done);
  void finishRound(std::uint64_t generation, bool quiet, Round round);
  void startScheduler();
  void stopScheduler();
  void armInterval();
  void rearm(SyncTimers::Id& timer, std::chrono::milliseconds delay);
  void recountPending();
  void publish(std::optional<nlohmann::json> notice = std::nullopt);
  void notice(const char* tone, const std::string& message);
  void forget();
  void afterConnect(const SyncConfig& config, std::function<void(std::exception_ptr, bool)> done);

  session::Session& session_;
  SyncPlatform platform_;
  Publish publishEvent_;
  nlohmann::json lastPublished_;

  std::optional<SyncConfig> config_;
  SyncStatus status_ = SyncStatus::off;
  std::optional<std::string> lastSyncAt_;
  std::string error_;
  std::int64_t pending_ = 0;
  std::atomic<bool> online_{true};

  // Single flight: the round in progress, whether one more is wanted, and
  // who waits for the running one.
  bool running_ = false;
  bool runningQuiet_ = true;
  bool again_ = false;
  std::vector<Done> waiters_;
  // Bumped by reset and disconnect: a round of an older generation leaves
  // no trace when it ends.
  std::uint64_t generation_ = 0;

  bool scheduled_ = false;
  SyncTimers::Id intervalTimer_ = 0;
  SyncTimers::Id soonTimer_ = 0;
  SyncTimers::Id retryTimer_ = 0;
  std::function<void()> unregisterChanges_;
  std::function<void()> unregisterPassword_;
  std::function<void()> unregisterStatus_;
};

}  // namespace quorbit::sync
