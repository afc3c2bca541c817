#pragma once
// Reads what people type as a time of day ("9", "930", "9.30", "9 PM") into `HH:mm`.
#include <optional>
#include <string>
#include <string_view>

namespace quorbit {

// `HH:mm` (24-hour), or nothing when the text is not a time of day.
std::optional<std::string> parseTimeOfDay(std::string_view text);

}  // namespace quorbit
