/*
 * Runs a worker against a real local server and checks which thread each callback lands on. The
 * call runs on the worker's thread, its outcome is queued in CoreLoop, and the test thread
 * executes it through runOne. One successful call and one refused call cover both the result path
 * and the exception path.
 */
#include "exchange/sync/sync_worker.hpp"

#include <gtest/gtest.h>

#include <condition_variable>
#include <deque>
#include <mutex>

#include "exchange/sync/sync_client.hpp"
#include "exchange/sync/sync_error.hpp"
#include "server/testing/running_server.hpp"

namespace quorbit {
namespace {

// Stands in for the core loop: tasks posted to it run on the test's thread.
class CoreLoop {
 public:
  // The returned function captures this, so the CoreLoop must outlive the worker that holds it;
  // here it is declared before the worker and so destroyed after it.
  PostBack postBack() {
    return [this](std::function<void()> task) {
      std::lock_guard lock(mutex_);
      tasks_.push_back(std::move(task));
      wake_.notify_one();
    };
  }
  void runOne() {
    std::unique_lock lock(mutex_);
    // The time limit turns a lost outcome into a test failure instead of a hang.
    ASSERT_TRUE(wake_.wait_for(lock, std::chrono::seconds(10), [this] { return !tasks_.empty(); }));
    auto task = std::move(tasks_.front());
    tasks_.pop_front();
    // Unlocks before running the task, so a task that posts another one does not deadlock on the
    // mutex.
    lock.unlock();
    task();
  }

 private:
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> tasks_;
};

TEST(SyncWorker, RunsCallsOffTheCoreThreadAndReportsBackOnIt) {
  server::testing::RunningServer server;
  CoreLoop core;
  SyncWorker worker(core.postBack());
  SyncClient good(server.url(), server::testing::kTestToken);
  SyncClient wrong(server.url(), std::string(40, 'w'));
  const auto coreThread = std::this_thread::get_id();

  std::thread::id callThread;
  std::optional<HealthInfo> health;
  worker.run(
      [&] {
        callThread = std::this_thread::get_id();
        return good.health();
      },
      [&](HealthInfo h) {
        EXPECT_EQ(std::this_thread::get_id(), coreThread);
        health = h;
      },
      [](std::exception_ptr) { ADD_FAILURE() << "health failed"; });
  // Waiting for the outcome also makes it valid to read callThread, which the worker wrote before
  // posting.
  core.runOne();
  ASSERT_TRUE(health.has_value());
  EXPECT_NE(callThread, coreThread);

  std::optional<SyncErrorKind> failure;
  worker.run([&] { wrong.eraseEverything(); }, [] { ADD_FAILURE() << "erase with a wrong token worked"; },
             [&](std::exception_ptr error) {
               EXPECT_EQ(std::this_thread::get_id(), coreThread);
               try {
                 std::rethrow_exception(error);
               } catch (const SyncError& e) {
                 failure = e.errorKind();
               }
             });
  core.runOne();
  EXPECT_EQ(failure, SyncErrorKind::auth);
}

}  // namespace
}  // namespace quorbit
