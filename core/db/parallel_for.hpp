#pragma once
// Splits [0, count) into one contiguous chunk per core and runs body(begin,
// end) on each, the first chunk on the calling thread. Small inputs stay on
// the calling thread. The first exception thrown by a chunk is rethrown.
#include <algorithm>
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
  const std::size_t chunk = (count + threads - 1) / threads;
  auto run = [&](std::size_t t) {
    try {
      body(t * chunk, std::min(count, (t + 1) * chunk));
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
