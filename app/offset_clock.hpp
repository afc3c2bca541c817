#pragma once
// System time plus an offset that end-to-end tests can move forward, so a
// running app can be taken to tomorrow or past its auto-lock time. Tests
// start it at a fixed instant, from which it runs on at the system's pace.
#include <atomic>
#include <cstdint>
#include <optional>

#include "core/clock.hpp"

namespace quorbit {

class OffsetClock final : public Clock {
 public:
  explicit OffsetClock(std::optional<std::int64_t> startAtMs = std::nullopt)
      : offset_(startAtMs ? *startAtMs - SystemClock().nowMs() : 0) {}
  std::int64_t nowMs() const override { return system_.nowMs() + offset_.load(); }
  void advance(std::int64_t ms) { offset_.fetch_add(ms); }

 private:
  SystemClock system_;
  std::atomic<std::int64_t> offset_;
};

}  // namespace quorbit
