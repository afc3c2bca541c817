/*
 * Turns an optional date into a state with a day count, which the wording, badge colour and
 * expiring check then read without looking at the date again. Reminder periods get their choices
 * and labels here too.
 */
#include "household/vault/expiry_status.hpp"

#include "core/dates/calendar_date.hpp"
#include "core/preset_values.hpp"

namespace quorbit::vault {
namespace {

constexpr std::int64_t kReminderPresets[] = {0, 7, 14, 30, 60, 90, 180, 270, 365};

}  // namespace

ExpiryStatus expiryStatus(const std::optional<std::string>& date, std::string_view today, std::int64_t window) {
  // A missing date and one that cannot be read both end as `None`, without an error.
  if (!date) return {};
  const auto d = daysBetween(today, *date);
  if (!d) return {};
  // The difference is negative for a past date, so it is negated to store days past as a positive
  // count.
  if (*d < 0) return {ExpiryState::Overdue, -*d};
  if (*d == 0) return {ExpiryState::Today, 0};
  // A window of 0 never gets here with a match, since at least one day is left: tomorrow is then
  // `Later`.
  if (*d <= window) return {ExpiryState::Soon, *d};
  return {ExpiryState::Later, *d};
}

bool isExpiring(const ExpiryStatus& status) {
  return status.state == ExpiryState::Overdue || status.state == ExpiryState::Today ||
         status.state == ExpiryState::Soon;
}

std::string expiryWording(const ExpiryStatus& status, bool ends, std::string_view formattedDate) {
  const std::string future = ends ? "Ends" : "Expires";
  const std::string past = ends ? "Ended" : "Expired";
  switch (status.state) {
    case ExpiryState::None: return "No expiry date";
    case ExpiryState::Overdue:
      return status.days == 1 ? past + " yesterday" : past + " " + std::to_string(status.days) + " days ago";
    case ExpiryState::Today: return future + " today";
    case ExpiryState::Soon:
      return status.days == 1 ? future + " tomorrow" : future + " in " + std::to_string(status.days) + " days";
    case ExpiryState::Later: break;
  }
  return future + " " + std::string(formattedDate);
}

std::string_view expiryTone(ExpiryState state) {
  switch (state) {
    case ExpiryState::Overdue: return "danger";
    case ExpiryState::Today: return "warning";
    case ExpiryState::Soon: return "accent";
    default: return "muted";
  }
}

std::vector<std::int64_t> reminderChoices(std::int64_t current) { return presetsWith(kReminderPresets, current); }

std::string reminderLabel(std::int64_t days) {
  if (days == 0) return "No reminder";
  // Starting at 60 keeps 30 as "30 days before" and avoids "1 months"; 365 leaves a remainder of 5
  // and stays in days.
  if (days >= 60 && days % 30 == 0) return std::to_string(days / 30) + " months before";
  return std::to_string(days) + " days before";
}

}  // namespace quorbit::vault
