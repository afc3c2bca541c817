#pragma once
// Pure rules of the job search: where a dropped card goes, the dates a stage
// fills in, the reminder an application wants, the statistics and the next
// actions due. No store, no clock: `today` comes in.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "household/career/career_records.hpp"

namespace quorbit::career {

// A card of the target column (the moved card left out), in column order.
struct ColumnCard {
  std::string id;
  double order = 0;
};

// The moved card's new order; when halving has run out of precision (the
// new order equals a neighbour's), `renumbered` gives the whole column with
// the moved card in place, ids in order, to be numbered 1, 2, 3, ...
struct Placement {
  double order = 0;
  std::vector<std::string> renumbered;
};

// Before a card of the column (found): halfway to the card before it (or
// its order − 1 when first). Otherwise last: the last order + 1, or the
// card's own order in an empty column.
Placement placeInColumn(std::span<const ColumnCard> column, const std::optional<std::string>& beforeId,
                        const std::string& movedId, double ownOrder);

// Applied today unless kept or the stage is Saved or Withdrawn; the reply
// today for Interview, Offer and Rejected once applied, unless kept.
void fillStageDates(Application& application, std::string_view today);

// The reminder a record wants (title and due date both set), or none.
struct ReminderWish {
  std::optional<std::string> title;
  std::optional<std::string> dueDate;
  std::string notes;
  bool wanted() const { return title && dueDate; }
};
ReminderWish applicationReminder(const Application& application);
// Whether an update touches what the reminder follows.
bool reminderInputsChanged(const Application& before, const Application& after);

struct MonthCount {
  std::string month;  // yyyy-MM
  std::int64_t count = 0;
};
struct ApplicationStats {
  std::int64_t applied = 0;
  std::int64_t responded = 0;
  std::optional<double> responseRate;  // 0..1
  std::optional<double> averageDaysToReply;
  std::array<MonthCount, 12> perMonth;  // the 11 months before today's, then today's
};
ApplicationStats applicationStats(std::span<const Application* const> applications, std::string_view today);

// Open applications with a next action date at most today + days, by that date.
std::vector<const Application*> nextActionsDue(std::span<const Application* const> applications, std::string_view today,
                                               std::int64_t days = 7);

}  // namespace quorbit::career
