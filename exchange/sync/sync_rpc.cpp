/*
 * Exposes the sync service to the page as router methods and connects it to the app's threads.
 * SyncModule builds the platform callbacks: long work goes to the worker, steps that need the core
 * thread go to the loop, and timers go through LoopTimers. State changes leave as events through
 * context.events. registerSync declares the answer shapes, then adds handlers that share one
 * module; in the asynchronous ones a callback hands the router a callable that yields JSON or
 * rethrows the error.
 */
#include "exchange/sync/sync_rpc.hpp"

#include <future>

#include "app/app_view_shapes.hpp"
#include "app/params.hpp"
#include "exchange/sync/sync_service.hpp"
#include "exchange/sync/sync_worker.hpp"

namespace quorbit {
namespace {

using sync::SyncService;

// One-shot timers on the core loop.
class LoopTimers final : public sync::SyncTimers {
 public:
  explicit LoopTimers(CoreLoop& loop) : loop_(loop) {}
  Id after(std::chrono::milliseconds delay, std::function<void()> task) override {
    // every() returns the id only after the closure has been built, so the closure reads it
    // through a shared cell. Cancelling in the callback makes the repeating timer fire once.
    auto id = std::make_shared<Id>(0);
    *id = loop_.every(delay, [this, id, task = std::move(task)] {
      loop_.cancel(*id);
      task();
    });
    return *id;
  }
  void cancel(Id id) override { loop_.cancel(id); }

 private:
  CoreLoop& loop_;
};

// Member order matters: the service cancels timers in its destructor through a pointer to
// `timers`, so `timers` is declared before it and destroyed after it. The callbacks also capture
// `this`, so the module must stay at one address.
struct SyncModule {
  explicit SyncModule(AppContext& context)
      : timers(context.loop),
        worker(std::make_unique<SyncWorker>(
            [&loop = context.loop](std::function<void()> task) { loop.post(std::move(task)); })),
        service(context.session, platform(context),
                [&events = context.events](const nlohmann::json& state) { events.publish(syncEvent(state)); }) {}

  sync::SyncPlatform platform(AppContext& context) {
    sync::SyncPlatform p;
    p.runOffCore = [this](std::function<void()> work) {
      // The worker is empty once the stop hook has reset it, hence the check. The two other
      // callbacks do nothing because the service's work catches its own exceptions and posts its
      // own result.
      if (worker) worker->run([work = std::move(work)] { work(); }, [] {}, [](std::exception_ptr) {});
    };
    p.onCore = [&loop = context.loop](const std::function<void()>& step) {
      // On the core thread the step must run at once: posting it and then waiting would block the
      // very thread that has to run it.
      if (loop.onCoreThread()) {
        step();
        return;
      }
      // A task dropped by a stopping loop breaks the promise: the round ends.
      auto done = std::make_shared<std::promise<void>>();
      auto finished = done->get_future();
      // An exception from the step travels through the promise and is thrown again on the calling
      // thread, so a refused step ends the round there.
      loop.post([done, &step] {
        try {
          step();
          done->set_value();
        } catch (...) {
          done->set_exception(std::current_exception());
        }
      });
      finished.get();
    };
    p.post = [&loop = context.loop](std::function<void()> task) { loop.post(std::move(task)); };
    p.timers = &timers;
    return p;
  }

  LoopTimers timers;
  std::unique_ptr<SyncWorker> worker;
  SyncService service;
};

// Answers with the sync state once `start` reports back.
template <class Start>
void answerWithState(SyncService& service, Router::Answer answer, Start start) {
  // The error is rethrown inside the callable given to `answer`, so failure and state reach the
  // router by the same route.
  start([&service, answer](std::exception_ptr error) {
    answer([&service, error]() -> json {
      if (error) std::rethrow_exception(error);
      return service.state();
    });
  });
}

// The SyncState shape must keep the same fields as SyncService::state(), where `error` is null
// when there is no message.
views::Answers viewShapes() {
  using namespace views;
  const Shape state = object({{"status", oneOf({"off", "idle", "syncing", "offline", "error"})},
                              {"label", text()},
                              {"colour", oneOf({"accent", "warning", "danger", "success", "muted"})},
                              {"lastSync", text()},
                              {"pending", integer()},
                              {"error", text().orNull()},
                              {"connected", boolean()},
                              {"deviceName", text()},
                              {"server", text()},
                              {"mirror", boolean()}})
                          .named("SyncState");
  return {{"sync.status", state},
          {"sync.connect", object({{"kind", oneOf({"connected", "needsServerPassword"})}})},
          {"sync.join", sessionStateShape()},
          {"sync.syncNow", state},
          {"sync.setMirror", state},
          {"sync.disconnect", state},
          {"sync.eraseServer", state},
          {"sync.network", state},
          {"sync.visible", state}};
}

}  // namespace

void registerSync(Router& router, AppContext& context) {
  router.declare(viewShapes());
  // The handlers capture this pointer by value, which keeps their references to the service valid
  // as long as they exist.
  auto module = std::make_shared<SyncModule>(context);
  // Rounds in flight end before what they use goes away.
  context.loop.atStop([module] { module->worker.reset(); });
  auto& service = module->service;
  auto& session = context.session;

  router.add("sync.status", [module, &service](const json&) { return service.state(); });
  router.addAsync("sync.connect", [module, &service, &session](const json& params, Router::Answer answer) {
    session.requireUnlocked();
    const Params p(params);
    sync::ConnectInput input{p.optionalText("url"), p.optionalText("token"), p.optionalText("deviceName"), {}};
    // Absent and empty differ: an absent password stays unset, so connect can answer
    // "needsServerPassword", while an empty one is refused before any request goes out.
    if (p.has("serverPassword")) {
      input.serverPassword = p.optionalText("serverPassword");
      if (input.serverPassword->empty())
        throw UserError("Enter the password you use on your other device.", "serverPassword");
    }
    service.connect(std::move(input), [answer](std::exception_ptr error, bool needsPassword) {
      answer([error, needsPassword]() -> json {
        if (error) std::rethrow_exception(error);
        return {{"kind", needsPassword ? "needsServerPassword" : "connected"}};
      });
    });
  });
  router.addAsync("sync.join", [module, &service, &session](const json& params, Router::Answer answer) {
    const Params p(params);
    // No unlocked check here, unlike connect: joining sets up the session itself.
    service.join(
        {p.optionalText("url"), p.optionalText("token"), p.optionalText("password"), p.optionalText("deviceName")},
        [answer, &session](std::exception_ptr error) {
          answer([error, &session]() -> json {
            if (error) std::rethrow_exception(error);
            return {{"status", session::statusName(session.status())}};
          });
        });
  });
  router.addAsync("sync.syncNow", [module, &service](const json&, Router::Answer answer) {
    // A failure reaches the page as the round's notice; the answer is the state.
    service.syncNow(
        false, [&service, answer](std::exception_ptr) { answer([&service]() -> json { return service.state(); }); });
  });
  router.addAsync("sync.setMirror", [module, &service](const json& params, Router::Answer answer) {
    const bool on = Params(params).flag("on");
    answerWithState(service, answer, [&](SyncService::Done done) { service.setMirror(on, done); });
  });
  router.addAsync("sync.disconnect", [module, &service](const json&, Router::Answer answer) {
    answerWithState(service, answer, [&](SyncService::Done done) { service.disconnect(done); });
  });
  router.addAsync("sync.eraseServer", [module, &service](const json&, Router::Answer answer) {
    answerWithState(service, answer, [&](SyncService::Done done) { service.eraseServer(done); });
  });
  // The page's online/offline and visibility signals (serve mode).
  router.add("sync.network", [module, &service](const json& params) {
    service.networkChanged(Params(params).flag("online"));
    return service.state();
  });
  router.add("sync.visible", [module, &service](const json&) {
    service.windowVisible();
    return service.state();
  });
}

}  // namespace quorbit
