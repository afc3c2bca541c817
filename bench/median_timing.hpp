#pragma once
// The median time of a run, for the figures benchmarks print.
#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

namespace quorbit::bench {

// The median of 15 runs in milliseconds; `before` runs untimed ahead of each
// (a change, so nothing the store derived from its records is reused).
template <class F>
double medianMs(F&& run, const std::function<void()>& before = {}) {
  std::vector<double> times;
  for (int i = 0; i < 15; ++i) {
    if (before) before();
    const auto start = std::chrono::steady_clock::now();
    run();
    times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

}  // namespace quorbit::bench
