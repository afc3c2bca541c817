#include "app/session_runtime.hpp"

namespace quorbit {

SessionRuntime::SessionRuntime(session::Session& session, EventHub& events, const Clock& clock)
    : session_(session), events_(events), autoLock_(session, clock), status_(session.status()) {
  unregisterStatus_ = session_.onStatusChange([this](session::Status status) {
    // Leaving `loading` is news to no page: start-up runs before the first
    // request of any page, so every page's first answer already has the state.
    if (status_ != session::Status::loading) events_.publish(sessionEvent(std::string(session::statusName(status))));
    status_ = status;
    if (status == session::Status::unlocked) checkIntegrityOnce();
  });
  unregisterSettings_ = session_.onSettingsChange([this](const Settings&) {
    events_.publish(changedEvent({"settings"}));
    checkToday();  // the time zone may have changed
  });
  unregisterStores_ = session_.notifier().addListener(
      [this](const std::vector<std::string>& tables) { events_.publish(changedEvent(tables)); });
}

SessionRuntime::~SessionRuntime() {
  if (loop_) {
    loop_->cancel(lockTimer_);
    loop_->cancel(todayTimer_);
    loop_->cancel(checkpointTimer_);
  }
  joinBackgroundWork();
  unregisterStatus_();
  unregisterSettings_();
  unregisterStores_();
}

void SessionRuntime::start(CoreLoop& loop) {
  loop_ = &loop;
  lockTimer_ = loop.every(std::chrono::milliseconds(session::kAutoLockCheckIntervalMs), [this] { autoLock_.check(); });
  todayTimer_ = loop.every(kTodayCheckInterval, [this] { checkToday(); });
  checkpointTimer_ = loop.every(kCheckpointInterval, [this] {
    if (session_.databaseOpen()) session_.database().checkpointIfQuiet();
  });
  loop.post([this] { today_ = session_.formatter().todayIso(); });
}

void SessionRuntime::joinBackgroundWork() {
  if (integrityCheck_.joinable()) integrityCheck_.join();
}

void SessionRuntime::checkIntegrityOnce() {
  if (integrityChecked_ || !loop_ || !session_.databaseOpen()) return;
  integrityChecked_ = true;
  const auto file = session_.database().file();
  if (file.empty()) return;
  auto damaged = [this] { events_.publish(noticeEvent("error", db::kDamagedFileMessage)); };
#ifdef __EMSCRIPTEN__
  // No threads and no second connection: on the core's own, after the calls
  // already waiting, so the first page still comes first.
  loop_->post([this, damaged] {
    if (session_.databaseOpen() && !session_.database().quickCheck()) damaged();
  });
#else
  // Reading the whole file takes a while; the first page must not wait for it.
  integrityCheck_ = std::thread([this, file, damaged] {
    if (!db::Database::quickCheck(file)) loop_->post(damaged);
  });
#endif
}

void SessionRuntime::checkToday() {
  const std::string today = session_.formatter().todayIso();
  if (today == today_) return;
  const bool first = today_.empty();
  today_ = today;
  if (!first) events_.publish(todayEvent(today));
}

void SessionRuntime::clockMoved() {
  autoLock_.check();
  checkToday();
}

}  // namespace quorbit
