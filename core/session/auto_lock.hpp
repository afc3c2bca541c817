#pragma once
// Auto-lock, enforced by the core because it holds the key. Active only while
// the session is unlocked and `autoLockMinutes` is above 0; it restarts from
// zero whenever the state or that setting changes. Pages report activity and
// visibility changes; the core loop calls check() every 15 seconds. A page
// that is closed reports nothing, so in serve mode a forgotten browser tab
// locks after the same limit.
#include <cstdint>
#include <functional>

#include "core/clock.hpp"
#include "core/session/session.hpp"

namespace quorbit::session {

inline constexpr std::int64_t kAutoLockCheckIntervalMs = 15000;

class AutoLock {
 public:
  // Registers with the session; the session must outlive this object.
  AutoLock(Session& session, const Clock& clock);
  ~AutoLock();
  AutoLock(const AutoLock&) = delete;
  AutoLock& operator=(const AutoLock&) = delete;

  // A pointer press, key press, wheel movement or touch start in any page.
  void activity();
  // A page became visible or hidden: check at once.
  bool visibilityChanged() { return check(); }
  // Locks when the limit has passed since the last activity; true if it locked.
  bool check();

  bool active() const;
  std::int64_t limitMs() const;
  std::int64_t lastActivityMs() const { return lastActivityMs_; }

 private:
  void restart();

  Session& session_;
  const Clock& clock_;
  std::int64_t lastActivityMs_ = 0;
  int minutes_ = 0;
  std::function<void()> unregisterStatus_;
  std::function<void()> unregisterSettings_;
};

}  // namespace quorbit::session
