#pragma once
// Sync as the app runs it, for tests: a real session over its own
// quorapp.sqlite with one store, a SyncService whose "off the core thread"
// work runs inline, and timers on a fake clock.
#include <map>
#include <memory>

#include "core/session/session.hpp"
#include "core/stores/collection_store.hpp"
#include "core/stores/test_chore.hpp"
#include "core/testing/temp_database.hpp"
#include "core/testing/test_now.hpp"
#include "exchange/sync/sync_service.hpp"
#include "exchange/sync/testing/sync_device.hpp"

namespace quorbit::sync::testing {

class FakeTimers final : public SyncTimers {
 public:
  explicit FakeTimers(ManualClock& clock) : clock_(clock) {}
  Id after(std::chrono::milliseconds delay, std::function<void()> task) override {
    timers_[next_] = {clock_.nowMs() + delay.count(), std::move(task)};
    return next_++;
  }
  void cancel(Id id) override { timers_.erase(id); }
  // Moves the clock, firing every timer that falls due on the way, in order.
  void advance(std::int64_t ms) {
    const std::int64_t end = clock_.nowMs() + ms;
    for (;;) {
      auto next = timers_.end();
      for (auto it = timers_.begin(); it != timers_.end(); ++it)
        if (it->second.due <= end && (next == timers_.end() || it->second.due < next->second.due)) next = it;
      if (next == timers_.end()) break;
      clock_.set(std::max(clock_.nowMs(), next->second.due));
      auto task = std::move(next->second.task);
      timers_.erase(next);
      task();
    }
    clock_.set(end);
  }
  std::size_t count() const { return timers_.size(); }

 private:
  struct Timer {
    std::int64_t due;
    std::function<void()> task;
  };
  ManualClock& clock_;
  std::map<Id, Timer> timers_;
  Id next_ = 1;
};

using ChoreStore = stores::CollectionStore<stores::testing::Chore>;

class AppDevice : private quorbit::testing::TempFolder {
 public:
  // `transport` sees every request (null: plain libcurl).
  explicit AppDevice(std::shared_ptr<HttpTransport> transport = nullptr,
                     std::int64_t startMs = quorbit::testing::testNowMs())
      : TempFolder("quorbit-sync-app"), clock(startMs), timers(clock) {
    session = std::make_unique<session::Session>(folder, clock);
    chores = session->stores().add<ChoreStore>([](const session::StoreContext& c) {
      return std::make_unique<ChoreStore>(c.database, "habits", stores::testing::choreSchema(),
                                          stores::testing::choreOrder(), &c.notifier);
    });
    SyncPlatform platform;
    platform.runOffCore = [](std::function<void()> work) { work(); };
    platform.onCore = [](const std::function<void()>& step) { step(); };
    platform.post = [](std::function<void()> task) { task(); };
    platform.timers = &timers;
    platform.transport = std::move(transport);
    service = std::make_unique<SyncService>(*session, std::move(platform),
                                            [this](const nlohmann::json& event) { events.push_back(event); });
    session->init();
  }
  ~AppDevice() {
    service.reset();
    chores = {};
    session.reset();
  }

  void addChore(const std::string& id, const std::string& title) {
    stores::testing::Chore c;
    c.id = id;
    c.title = title;
    c.createdAt = c.updatedAt = "2026-06-01T12:00:00.000Z";
    chores->put(c);
  }
  std::map<std::string, std::string> choreTitles() const {
    std::map<std::string, std::string> out;
    for (const auto& c : chores->items()) out[c.id] = c.title;
    return out;
  }

  // Waits for a callback that runs inline; rethrows its failure.
  template <class Start>
  static void await(Start start) {
    std::exception_ptr error;
    bool called = false;
    start([&](std::exception_ptr e) {
      error = e;
      called = true;
    });
    if (!called) throw std::logic_error("not answered");
    if (error) std::rethrow_exception(error);
  }
  // Connect; true when the server asked for its password.
  bool connect(const std::string& url, std::optional<std::string> serverPassword = std::nullopt) {
    bool needs = false;
    std::exception_ptr error;
    service->connect({url, server::testing::kTestToken, "Laptop", std::move(serverPassword)},
                     [&](std::exception_ptr e, bool n) {
                       error = e;
                       needs = n;
                     });
    if (error) std::rethrow_exception(error);
    return needs;
  }
  void syncNow(bool quiet = false) {
    await([&](SyncService::Done done) { service->syncNow(quiet, done); });
  }
  const nlohmann::json& lastEvent() const { return events.back(); }
  std::vector<std::string> notices() const {
    std::vector<std::string> out;
    for (const auto& e : events)
      if (e.contains("notice")) out.push_back(e["notice"]["message"]);
    return out;
  }

  ManualClock clock;
  FakeTimers timers;
  std::unique_ptr<session::Session> session;
  session::StoreRef<ChoreStore> chores;
  std::unique_ptr<SyncService> service;
  std::vector<nlohmann::json> events;
};

// Counts the rounds a device runs (each asks for the vault once) and can
// fail every request while `down` is set.
struct CountingTransport {
  int rounds = 0;
  bool down = false;
  std::function<void()> onRound;
  std::shared_ptr<HookedTransport> transport = std::make_shared<HookedTransport>([this](const HttpRequest& r) {
    if (down) throw HttpUnreachable("down");
    if (r.method == "GET" && r.url.ends_with("/api/vault")) {
      ++rounds;
      if (onRound) onRound();
    }
  });
};

}  // namespace quorbit::sync::testing
