#pragma once
// Keeps the session in step with the core loop and the pages: pushes the
// `session`, `changed` and `today` events, runs the auto-lock check every
// 15 seconds, the "today" check every 30 seconds and the checkpoint of rested
// writes every 2 seconds; after the first unlock it checks the database file
// for damage off the core thread and tells the pages once if it finds any.
#include <string>
#include <thread>

#include "app/core_loop.hpp"
#include "app/events.hpp"
#include "core/session/auto_lock.hpp"
#include "core/session/session.hpp"

namespace quorbit {

inline constexpr std::chrono::milliseconds kTodayCheckInterval{30000};
// Writes that have rested this long (one to two intervals) are checkpointed
// into the main database file.
inline constexpr std::chrono::milliseconds kCheckpointInterval{2000};

class SessionRuntime {
 public:
  SessionRuntime(session::Session& session, EventHub& events, const Clock& clock);
  ~SessionRuntime();
  SessionRuntime(const SessionRuntime&) = delete;
  SessionRuntime& operator=(const SessionRuntime&) = delete;

  // Starts the timers (call once, from any thread).
  void start(CoreLoop& loop);

  session::AutoLock& autoLock() { return autoLock_; }
  // The clock jumped (test hook): run both checks now, as the timers would.
  void clockMoved();
  // Waits for the background check; call after the loop has stopped and
  // before it goes (the check posts its finding to the loop).
  void joinBackgroundWork();
  // Pushes `today` when the date in the user's zone has changed.
  void checkToday();

 private:
  void checkIntegrityOnce();

  session::Session& session_;
  EventHub& events_;
  session::AutoLock autoLock_;
  session::Status status_;  // the last one seen, on the core thread
  std::string today_;
  CoreLoop* loop_ = nullptr;
  CoreLoop::TimerId lockTimer_ = 0;
  CoreLoop::TimerId todayTimer_ = 0;
  CoreLoop::TimerId checkpointTimer_ = 0;
  bool integrityChecked_ = false;
  std::thread integrityCheck_;
  std::function<void()> unregisterStatus_;
  std::function<void()> unregisterSettings_;
  std::function<void()> unregisterStores_;
};

}  // namespace quorbit
