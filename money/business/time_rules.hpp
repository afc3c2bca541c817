#pragma once
// Pure rules of the hours side: duration texts (H:MM) both ways, the timer's
// elapsed and stopped minutes, a year's hours and the hours expected to date.
// No store and no clock: now and today come in as arguments.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "money/business/business_records.hpp"

namespace quorbit::business {

// 0 -> "0:00", 90 -> "1:30", 7500 -> "125:00". Negative values keep their sign.
std::string formatDuration(std::int64_t minutes);
// "1:30", "1h30m", "90m", "45min", "1,5", "2u" and "90" (hours); nothing for
// anything else ("1h30", "0:75", "").
std::optional<std::int64_t> parseDuration(std::string_view text);

// Stored minutes plus the whole minutes run so far (rounded down).
std::int64_t elapsedMinutes(const TimeEntry& entry, std::int64_t nowMs);
// The minutes stored when the timer stops: the run rounded up, at least 1,
// added and capped at a week.
std::int64_t stoppedMinutes(const TimeEntry& entry, std::int64_t nowMs);

struct YearHours {
  std::int64_t total = 0, billable = 0;
  std::array<std::int64_t, 12> months{};
};
// Every entry of the year counts (the hours criterion counts all hours).
YearHours yearHours(std::span<const TimeEntry* const> entries, int year, std::int64_t nowMs);
// The target's share of the year up to and including today, in minutes.
std::int64_t expectedMinutesToDate(std::int64_t targetHours, std::string_view today);

}  // namespace quorbit::business
