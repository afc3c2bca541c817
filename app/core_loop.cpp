/*
 * Runs posted tasks and repeating timers on one thread that sleeps on a condition variable between
 * them. The mutex guards the queue, the timers and the stop flag, and is released while a callback
 * runs, so callbacks may post, add timers or cancel them.
 */
#include "app/core_loop.hpp"

#include <utility>

namespace quorbit {

CoreLoop::CoreLoop() : thread_([this] { run(); }) {}

CoreLoop::~CoreLoop() { stop(); }

void CoreLoop::post(Task task) {
  {
    std::lock_guard lock(mutex_);
    if (stopping_) return;
    tasks_.push_back(std::move(task));
  }
  wake_.notify_one();
}

CoreLoop::TimerId CoreLoop::every(std::chrono::milliseconds interval, Task task) {
  TimerId id;
  {
    std::lock_guard lock(mutex_);
    id = nextTimer_++;
    timers_.emplace(id, Timer{interval, Clock::now() + interval, std::move(task)});
  }
  // Wakes a sleeping thread so that it works out its wait again with the new timer included.
  wake_.notify_one();
  return id;
}

void CoreLoop::cancel(TimerId id) {
  std::lock_guard lock(mutex_);
  timers_.erase(id);
}

void CoreLoop::stop() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    tasks_.clear();
    timers_.clear();
  }
  wake_.notify_one();
  // A thread cannot join itself, so a stop called from a task skips this.
  if (thread_.joinable() && !onCoreThread()) thread_.join();
  std::vector<Task> hooks;
  {
    std::lock_guard lock(mutex_);
    // Swapping empties the list, so the destructor's second stop repeats no hook.
    hooks.swap(stopHooks_);
  }
  for (auto& hook : hooks) runGuarded(hook);
}

void CoreLoop::atStop(Task hook) {
  std::lock_guard lock(mutex_);
  stopHooks_.push_back(std::move(hook));
}

// A failing task must not take the core thread down with it; callers that
// care about the outcome (the router) catch and report it themselves.
void CoreLoop::runGuarded(const Task& task) {
  try {
    task();
  } catch (...) {
  }
}

// Runs the earliest timer if it is due; the lock is released while it runs.
bool CoreLoop::runDueTimer(std::unique_lock<std::mutex>& lock) {
  auto next = timers_.end();
  for (auto it = timers_.begin(); it != timers_.end(); ++it) {
    if (next == timers_.end() || it->second.due < next->second.due) next = it;
  }
  if (next == timers_.end() || next->second.due > Clock::now()) return false;
  // Copied because the callback may cancel its own timer, which erases the entry.
  Task task = next->second.task;
  // Counted from now, so late ticks are not made up: a 5 ms timer due at 100 but run at 112 is
  // next due at 117.
  next->second.due = Clock::now() + next->second.interval;
  lock.unlock();
  runGuarded(task);
  lock.lock();
  return true;
}

void CoreLoop::run() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    // Posted tasks go first; a due timer waits until the queue is empty.
    if (!tasks_.empty()) {
      Task task = std::move(tasks_.front());
      tasks_.pop_front();
      lock.unlock();
      runGuarded(task);
      lock.lock();
      continue;
    }
    if (runDueTimer(lock)) continue;
    if (timers_.empty()) {
      wake_.wait(lock);
    } else {
      auto due = timers_.begin()->second.due;
      for (const auto& [id, timer] : timers_) due = std::min(due, timer.due);
      wake_.wait_until(lock, due);
    }
  }
}

}  // namespace quorbit
