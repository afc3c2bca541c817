/*
 * Keeps one thread that takes tasks from the front of a queue and runs them; the mutex guards the
 * queue and the stop flag, and the condition variable wakes the thread when either changes.
 */
#include "exchange/sync/sync_worker.hpp"

namespace quorbit {

SyncWorker::SyncWorker(PostBack postBack) : postBack_(std::move(postBack)), thread_([this] { loop(); }) {}

SyncWorker::~SyncWorker() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    queue_.clear();
  }
  wake_.notify_all();
  thread_.join();
}

void SyncWorker::enqueue(std::function<void()> task) {
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(task));
  }
  wake_.notify_one();
}

void SyncWorker::loop() {
  for (;;) {
    std::function<void()> task;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (stopping_) return;
      task = std::move(queue_.front());
      queue_.pop_front();
    }
    // Runs unlocked, so enqueue never waits for a task to finish.
    task();
  }
}

}  // namespace quorbit
