#pragma once
// The core thread: every operation and every timer callback runs here, one at a
// time and in the order posted, so module code never needs locks of its own.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace quorbit {

class CoreLoop {
 public:
  using Task = std::function<void()>;
  using TimerId = std::uint64_t;

  CoreLoop();
  ~CoreLoop();
  CoreLoop(const CoreLoop&) = delete;
  CoreLoop& operator=(const CoreLoop&) = delete;

  // Thread-safe; the task runs on the core thread. Tasks posted after stop()
  // are dropped.
  void post(Task task);

  // Runs `task` every `interval` on the core thread, first after one interval.
  // Thread-safe. A timer cancelled from inside its own callback stops at once.
  TimerId every(std::chrono::milliseconds interval, Task task);
  void cancel(TimerId id);

  // Finishes the task in progress, drops the rest and joins the thread;
  // then runs the hooks given to atStop (a module stopping its own threads
  // once nothing it posts can run any more).
  void stop();
  void atStop(Task hook);

  bool onCoreThread() const { return std::this_thread::get_id() == thread_.get_id(); }

 private:
  using Clock = std::chrono::steady_clock;
  struct Timer {
    std::chrono::milliseconds interval;
    Clock::time_point due;
    Task task;
  };

  void run();
  static void runGuarded(const Task& task);
  bool runDueTimer(std::unique_lock<std::mutex>& lock);

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Task> tasks_;
  std::vector<Task> stopHooks_;
  std::map<TimerId, Timer> timers_;
  TimerId nextTimer_ = 1;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace quorbit
