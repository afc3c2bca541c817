/*
 * Runs a real CoreLoop with its own thread and checks order, posting from several threads,
 * survival of a throwing task, timers and stopping. Tests that need a settled result post work and
 * then call drain, which returns once the work queued before it has run; after that the plain
 * variables can be read.
 */
#include "app/core_loop.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace quorbit {
namespace {

using namespace std::chrono_literals;

// Waits on the core thread for everything posted before.
void drain(CoreLoop& loop) {
  std::promise<void> done;
  loop.post([&] { done.set_value(); });
  done.get_future().wait();
}

TEST(CoreLoop, RunsPostedTasksInOrderOnOneThread) {
  CoreLoop loop;
  std::vector<int> seen;
  std::thread::id coreThread;
  std::atomic<bool> sameThread = true;
  for (int i = 0; i < 100; ++i) {
    loop.post([&, i] {
      // The first task records the thread, and the later ones compare themselves with it on that
      // same thread.
      if (i == 0) coreThread = std::this_thread::get_id();
      if (std::this_thread::get_id() != coreThread) sameThread = false;
      seen.push_back(i);
    });
  }
  drain(loop);
  ASSERT_EQ(seen.size(), 100u);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(seen[i], i);
  EXPECT_TRUE(sameThread);
}

TEST(CoreLoop, AcceptsPostsFromManyThreads) {
  CoreLoop loop;
  int count = 0;  // touched only on the core thread
  std::vector<std::thread> posters;
  for (int t = 0; t < 4; ++t) {
    posters.emplace_back([&] {
      for (int i = 0; i < 250; ++i) loop.post([&] { ++count; });
    });
  }
  for (auto& p : posters) p.join();
  drain(loop);
  // Four threads post 250 tasks each, so a lost post or a torn increment would leave less than
  // 1000.
  EXPECT_EQ(count, 1000);
}

TEST(CoreLoop, KeepsRunningAfterATaskThrows) {
  CoreLoop loop;
  loop.post([] { throw std::runtime_error("boom"); });
  bool ran = false;
  loop.post([&] { ran = true; });
  drain(loop);
  EXPECT_TRUE(ran);
}

TEST(CoreLoop, RepeatsATimerUntilCancelled) {
  CoreLoop loop;
  std::atomic<int> ticks = 0;
  std::promise<void> thirdTick;
  CoreLoop::TimerId id = 0;
  id = loop.every(5ms, [&] {
    if (++ticks == 3) {
      // Cancelling from inside the callback must stop the repeats, although the loop has already
      // set the next due time.
      loop.cancel(id);
      thirdTick.set_value();
    }
  });
  ASSERT_EQ(thirdTick.get_future().wait_for(5s), std::future_status::ready);
  // Six intervals of 5 ms, which gives an unwanted fourth tick time to show up.
  std::this_thread::sleep_for(30ms);
  drain(loop);
  EXPECT_EQ(ticks, 3);
}

TEST(CoreLoop, RunsTimersBetweenPostedTasks) {
  CoreLoop loop;
  std::promise<void> fired;
  loop.every(1ms, [&, done = false]() mutable {
    if (!done) fired.set_value();
    done = true;
  });
  for (int i = 0; i < 10; ++i) loop.post([] { std::this_thread::sleep_for(1ms); });
  EXPECT_EQ(fired.get_future().wait_for(5s), std::future_status::ready);
}

TEST(CoreLoop, DropsWorkPostedAfterStop) {
  CoreLoop loop;
  // The destructor stops the loop again, so this also relies on a second stop being harmless.
  loop.stop();
  bool ran = false;
  loop.post([&] { ran = true; });
  std::this_thread::sleep_for(10ms);
  EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace quorbit
