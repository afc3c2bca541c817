#pragma once
// ISO 8601 instants ("2026-12-05T09:30:00.000Z") and milliseconds since 1970 UTC.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quorbit {

// `yyyy-MM-ddTHH:mm`, then optionally `:ss` and a fraction, then optionally
// "Z" or an offset `±HH:mm`.
bool isIsoDateTime(std::string_view text);

// The instant a date-time with "Z" or an offset names; nothing for other
// texts, including wall times without an offset.
std::optional<std::int64_t> parseIsoInstant(std::string_view text);

// UTC with milliseconds and "Z", the form of `createdAt` and `updatedAt`.
std::string isoInstant(std::int64_t msSinceEpoch);

}  // namespace quorbit
