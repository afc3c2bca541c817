// The core loop of the browser build: the Web Worker's event loop is the core
// thread. Posted tasks and due timers run from its callbacks, in the same
// order and with the same guards as the native loop's thread.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <utility>

#include "app/core_loop.hpp"

namespace quorbit {

// One callback for posted tasks (zero delay) and one for the next timer; a
// timer wake that a later one replaced finds its number stale and does nothing.
struct CoreLoop::BrowserWake {
  CoreLoop* loop;
  std::uint64_t timer;  // 0 for the posted-tasks wake

  static void fire(void* arg) {
    const BrowserWake wake = *static_cast<BrowserWake*>(arg);
    delete static_cast<BrowserWake*>(arg);
    if (wake.timer == 0) {
      wake.loop->wakePosted_ = false;
    } else if (wake.timer != wake.loop->timerWake_) {
      return;
    }
    wake.loop->run();
  }
};

CoreLoop::CoreLoop() = default;

CoreLoop::~CoreLoop() { stop(); }

bool CoreLoop::onCoreThread() const { return true; }

void CoreLoop::post(Task task) {
  if (stopping_) return;
  tasks_.push_back(std::move(task));
  if (wakePosted_) return;
  wakePosted_ = true;
  emscripten_async_call(BrowserWake::fire, new BrowserWake{this, 0}, 0);
}

CoreLoop::TimerId CoreLoop::every(std::chrono::milliseconds interval, Task task) {
  const TimerId id = nextTimer_++;
  timers_.emplace(id, Timer{interval, Clock::now() + interval, std::move(task)});
  wakeAfter(interval);
  return id;
}

void CoreLoop::cancel(TimerId id) { timers_.erase(id); }

void CoreLoop::stop() {
  stopping_ = true;
  tasks_.clear();
  timers_.clear();
  std::vector<Task> hooks;
  hooks.swap(stopHooks_);
  for (auto& hook : hooks) runGuarded(hook);
}

void CoreLoop::atStop(Task hook) { stopHooks_.push_back(std::move(hook)); }

void CoreLoop::runGuarded(const Task& task) {
  try {
    task();
  } catch (...) {
  }
}

bool CoreLoop::runDueTimer(std::unique_lock<std::mutex>&) {
  auto next = timers_.end();
  for (auto it = timers_.begin(); it != timers_.end(); ++it) {
    if (next == timers_.end() || it->second.due < next->second.due) next = it;
  }
  if (next == timers_.end() || next->second.due > Clock::now()) return false;
  Task task = next->second.task;
  next->second.due = Clock::now() + next->second.interval;
  runGuarded(task);
  return true;
}

void CoreLoop::wakeAfter(std::chrono::milliseconds delay) {
  emscripten_async_call(BrowserWake::fire, new BrowserWake{this, ++timerWake_},
                        static_cast<int>(std::max<std::int64_t>(delay.count(), 1)));
}

// Runs what is posted and due, then sleeps until the next timer.
void CoreLoop::run() {
  std::unique_lock<std::mutex> unused;
  while (!stopping_) {
    if (!tasks_.empty()) {
      Task task = std::move(tasks_.front());
      tasks_.pop_front();
      runGuarded(task);
      continue;
    }
    if (!runDueTimer(unused)) break;
  }
  if (stopping_ || timers_.empty()) return;
  auto due = timers_.begin()->second.due;
  for (const auto& [id, timer] : timers_) due = std::min(due, timer.due);
  wakeAfter(std::chrono::duration_cast<std::chrono::milliseconds>(due - Clock::now()));
}

}  // namespace quorbit
