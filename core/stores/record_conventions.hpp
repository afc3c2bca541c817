#pragma once
// Conventions every module's records share: random ids, ISO UTC timestamps
// from the injected clock, and the two standard failures.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/clock.hpp"
#include "core/errors.hpp"

namespace quorbit::stores {

// A random UUID version 4, lower-case hex with hyphens.
std::string newId();
// 2026-12-14T13:04:36.123Z
std::string isoTimestamp(std::int64_t msSinceEpoch);
inline std::string nowIso(const Clock& clock) { return isoTimestamp(clock.nowMs()); }

inline constexpr const char* kLockedMessage = "Quorbit is locked. Unlock it to make changes.";
inline UserError lockedError() { return UserError(kLockedMessage); }
// "That task no longer exists."
inline UserError noLongerExists(std::string_view thing) {
  return UserError("That " + std::string(thing) + " no longer exists.");
}

// Sets createdAt and updatedAt of a new record to now.
template <class T>
void stampCreated(T& record, const Clock& clock) {
  record.createdAt = nowIso(clock);
  record.updatedAt = record.createdAt;
}
// Keeps createdAt, sets updatedAt to now.
template <class T>
void stampUpdated(T& record, const Clock& clock) {
  record.updatedAt = nowIso(clock);
}

// The edit stamp of records every vault starts with (default categories, life
// areas): older than any edit, so a copy the user changed wins every merge.
inline constexpr const char* kSeededStamp = "1970-01-01T00:00:00.000Z";
template <class T>
void stampSeeded(T& record) {
  record.createdAt = kSeededStamp;
  record.updatedAt = kSeededStamp;
}

}  // namespace quorbit::stores
