#pragma once
// The pure computations on deadlines: the repeat step, the status on a day,
// "needs attention", the occurrences in a range (the year overview) and the
// repeat label. No store, no clock: `today` comes in as an argument.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "planning/deadlines/deadline.hpp"

namespace quorbit::deadlines {

// The date after `date` by the deadline's repeat; nothing for a one-off.
// Months and years step from the first of the month and then take
// `anchorDay` (else the date's own day), cut to the month's length.
std::optional<std::string> nextDate(const Deadline& deadline, std::string_view date);

enum class StatusKind { Done, Overdue, Today, Reminding, Later };
struct Status {
  StatusKind kind = StatusKind::Later;
  std::string label;
  std::int64_t days = 0;  // from today to the date
};
Status statusOf(const Deadline& deadline, std::string_view today);
std::string_view kindName(StatusKind kind);
bool needsAttention(const Status& status);

// Those needing attention / not done, by date then title.
std::vector<const Deadline*> attentionList(std::span<const Deadline* const> deadlines, std::string_view today);
std::vector<const Deadline*> openDeadlines(std::span<const Deadline* const> deadlines);

struct Occurrence {
  const Deadline* deadline = nullptr;
  std::string date;
  bool done = false;
};
// History dates in the range first (once each, done), then for an open
// deadline its date and the following ones up to `last` (at most 2,000
// steps), skipping dates before `first` and those already done. By date, then title.
inline constexpr int kMaxOccurrenceSteps = 2000;
std::vector<Occurrence> occurrencesIn(std::span<const Deadline* const> deadlines, std::string_view first,
                                      std::string_view last);

// "Once", "Yearly", "Every 2 months".
std::string repeatLabel(const Deadline& deadline);

}  // namespace quorbit::deadlines
