/*
 * Compares the time since the last activity with the limit and locks the session once it is
 * reached. Nothing runs by itself: the lock happens inside check(), while session listeners only
 * restart the count.
 */
#include "core/session/auto_lock.hpp"

namespace quorbit::session {

AutoLock::AutoLock(Session& session, const Clock& clock) : session_(session), clock_(clock) {
  unregisterStatus_ = session_.onStatusChange([this](Status) { restart(); });
  unregisterSettings_ = session_.onSettingsChange([this](const Settings& settings) {
    // Changing another setting must not postpone the lock.
    if (settings.autoLockMinutes != minutes_) restart();
  });
  restart();
}

AutoLock::~AutoLock() {
  // Both callbacks capture `this`, so they must be gone before the object is.
  unregisterStatus_();
  unregisterSettings_();
}

void AutoLock::restart() {
  minutes_ = session_.settings().autoLockMinutes;
  lastActivityMs_ = clock_.nowMs();
}

bool AutoLock::active() const { return session_.unlocked() && minutes_ > 0; }

std::int64_t AutoLock::limitMs() const { return static_cast<std::int64_t>(minutes_) * 60000; }

void AutoLock::activity() { lastActivityMs_ = clock_.nowMs(); }

bool AutoLock::check() {
  if (!active()) return false;
  if (clock_.nowMs() - lastActivityMs_ < limitMs()) return false;
  session_.lock();
  return true;
}

}  // namespace quorbit::session
