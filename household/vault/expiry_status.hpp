#pragma once
// When a dated paper counts as expiring, and how its row says so: a pure
// unit (no store, no clock) that the vault, home contracts and travel
// documents share.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorbit::vault {

enum class ExpiryState { None, Overdue, Today, Soon, Later };

struct ExpiryStatus {
  ExpiryState state = ExpiryState::None;
  std::int64_t days = 0;  // days past (Overdue) or left (Soon)
  friend bool operator==(const ExpiryStatus&, const ExpiryStatus&) = default;
};

// The status of `date` against `today` with a window of `window` days.
ExpiryStatus expiryStatus(const std::optional<std::string>& date, std::string_view today, std::int64_t window);
// Overdue, today or soon: expired papers stay expiring until their date changes.
bool isExpiring(const ExpiryStatus& status);

// "Expires in 3 days", "Ended yesterday", "Expires {date}"; `ends` picks the
// verbs of a warranty; `formattedDate` is the date in the user's format.
std::string expiryWording(const ExpiryStatus& status, bool ends, std::string_view formattedDate);
// The badge colour: danger, warning, accent or muted.
std::string_view expiryTone(ExpiryState state);

// 0, 7, 14, 30, 60, 90, 180, 270, 365, plus `current` when not among them,
// ascending.
std::vector<std::int64_t> reminderChoices(std::int64_t current);
// "No reminder", "2 months before" (multiples of 30 from 60), "45 days before".
std::string reminderLabel(std::int64_t days);

}  // namespace quorbit::vault
