#pragma once
// Runs body(begin, end) over [0, count) on one thread per core (the calling
// thread among them), in blocks taken from a shared counter: the cores are
// shared with other programs, and a thread paused by the machine leaves its
// remaining blocks to the others instead of holding up the end. Small inputs
// stay on the calling thread. The first exception thrown is rethrown.
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <thread>
#include <vector>

namespace quorbit::db {

template <class Body>
void parallelFor(std::size_t count, Body&& body, std::size_t minPerThread = 256) {
#ifdef __EMSCRIPTEN__
  const std::size_t cores = 1;  // the browser build runs on the worker's one thread
#else
  const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
#endif
  const std::size_t threads = std::min<std::size_t>(std::min<std::size_t>(cores, 8), count / minPerThread);
  if (threads <= 1) {
    body(std::size_t{0}, count);
    return;
  }
  std::vector<std::exception_ptr> errors(threads);
  std::vector<std::thread> workers;
  const std::size_t block = std::max<std::size_t>(64, count / (threads * 8));
  std::atomic<std::size_t> next{0};
  auto run = [&](std::size_t t) {
    try {
      for (std::size_t begin = next.fetch_add(block); begin < count; begin = next.fetch_add(block))
        body(begin, std::min(count, begin + block));
    } catch (...) {
      errors[t] = std::current_exception();
    }
  };
  for (std::size_t t = 1; t < threads; ++t) workers.emplace_back(run, t);
  run(0);
  for (auto& w : workers) w.join();
  for (auto& e : errors)
    if (e) std::rethrow_exception(e);
}

}  // namespace quorbit::db
