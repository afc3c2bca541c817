/*
 * Answers questions about deadlines from the records and dates passed in. statusOf sorts a
 * deadline into one kind for a day, and the attention list is filtered by that kind. nextDate
 * makes a single repeat step, which occurrencesIn applies over and over to fill a range. Dates are
 * compared as text, which matches calendar order because they are ISO dates. The lists hold
 * pointers to the caller's deadlines, so those must outlive the results.
 */
#include "planning/deadlines/deadline_rules.hpp"

#include <algorithm>
#include <set>
#include <unordered_map>

#include "core/dates/calendar_date.hpp"
#include "core/stores/collation.hpp"
#include "planning/tasks/recurrence.hpp"

namespace quorbit::deadlines {
namespace {

std::string_view freqOf(std::string_view unit) {
  if (unit == "week") return "weekly";
  if (unit == "month") return "monthly";
  if (unit == "year") return "yearly";
  return {};
}

// Orders by date, then by title in the user's collation (ranked once).
template <class Item>
void sortByDateThenTitle(std::vector<Item>& items, auto dateOf, auto deadlineOf) {
  std::vector<const Deadline*> byTitle;
  for (const Item& item : items) byTitle.push_back(deadlineOf(item));
  // Sorting by address only brings repeats together for unique. One deadline can have many
  // occurrences, and this way its title is collated as one entry, while the item sort below
  // compares plain ranks.
  std::sort(byTitle.begin(), byTitle.end());
  byTitle.erase(std::unique(byTitle.begin(), byTitle.end()), byTitle.end());
  std::stable_sort(byTitle.begin(), byTitle.end(),
                   [](const Deadline* a, const Deadline* b) { return stores::collate(a->title, b->title) < 0; });
  std::unordered_map<const Deadline*, std::size_t> rank;
  for (std::size_t i = 0; i < byTitle.size(); ++i) rank[byTitle[i]] = i;
  std::stable_sort(items.begin(), items.end(), [&](const Item& a, const Item& b) {
    const int c = dateOf(a).compare(dateOf(b));
    return c != 0 ? c < 0 : rank[deadlineOf(a)] < rank[deadlineOf(b)];
  });
}

void sortDeadlines(std::vector<const Deadline*>& list) {
  sortByDateThenTitle(
      list, [](const Deadline* d) -> const std::string& { return d->date; }, [](const Deadline* d) { return d; });
}

}  // namespace

std::optional<std::string> nextDate(const Deadline& deadline, std::string_view date) {
  const std::string_view freq = freqOf(deadline.repeatUnit);
  if (freq.empty()) return std::nullopt;
  tasks::Recurrence rule;
  rule.freq = std::string(freq);
  // An interval below 1 counts as 1, so the step still moves forward; repeatLabel treats it the
  // same way.
  rule.interval = std::max<std::int64_t>(1, deadline.repeatInterval);
  rule.anchorDay = deadline.anchorDay;
  return tasks::nextDate(date, rule);
}

Status statusOf(const Deadline& deadline, std::string_view today) {
  Status status;
  // When no difference can be computed, the count is 0 and an open deadline reads as today.
  status.days = daysBetween(today, deadline.date).value_or(0);
  const std::int64_t n = status.days;
  if (deadline.done) {
    status.kind = StatusKind::Done;
    status.label = "Done";
  } else if (n < 0) {
    status.kind = StatusKind::Overdue;
    status.label = n == -1 ? "1 day overdue" : std::to_string(-n) + " days overdue";
  } else if (n == 0) {
    status.kind = StatusKind::Today;
    status.label = "Today";
  } else {
    status.label = n == 1 ? "Tomorrow" : "In " + std::to_string(n) + " days";
    // Only the largest lead day matters: with 14 and 1, a deadline 15 days away is Later, and from
    // 14 days on it stays Reminding until its day. Without reminders max_element returns end,
    // which gives Later.
    const auto largest = std::max_element(deadline.reminderDays.begin(), deadline.reminderDays.end());
    status.kind = largest != deadline.reminderDays.end() && n <= *largest ? StatusKind::Reminding : StatusKind::Later;
  }
  return status;
}

std::string_view kindName(StatusKind kind) {
  switch (kind) {
    case StatusKind::Done: return "done";
    case StatusKind::Overdue: return "overdue";
    case StatusKind::Today: return "today";
    case StatusKind::Reminding: return "reminding";
    case StatusKind::Later: break;
  }
  return "later";
}

bool needsAttention(const Status& status) {
  return status.kind == StatusKind::Overdue || status.kind == StatusKind::Today || status.kind == StatusKind::Reminding;
}

std::vector<const Deadline*> attentionList(std::span<const Deadline* const> deadlines, std::string_view today) {
  std::vector<const Deadline*> out;
  for (const Deadline* d : deadlines)
    if (needsAttention(statusOf(*d, today))) out.push_back(d);
  sortDeadlines(out);
  return out;
}

std::vector<const Deadline*> openDeadlines(std::span<const Deadline* const> deadlines) {
  std::vector<const Deadline*> out;
  for (const Deadline* d : deadlines)
    if (!d->done) out.push_back(d);
  sortDeadlines(out);
  return out;
}

// For a weekly deadline now due 10 March 2025, with 3 March in its history, the range of that
// March gives 3 as done and 10, 17, 24 and 31 as open.
std::vector<Occurrence> occurrencesIn(std::span<const Deadline* const> deadlines, std::string_view first,
                                      std::string_view last) {
  std::vector<Occurrence> out;
  // Holds views into the history entries, which stay unchanged here. It is cleared for each
  // deadline, so a date done for one does not hide the same date of another.
  std::set<std::string_view> doneDates;
  for (const Deadline* d : deadlines) {
    doneDates.clear();
    for (const DoneEntry& entry : d->history)
      if (entry.dueDate >= first && entry.dueDate <= last && doneDates.insert(entry.dueDate).second)
        out.push_back({d, entry.dueDate, true});
    // A done deadline contributes only its history, not its current date.
    if (d->done) continue;
    std::string date = d->date;
    // Stepping starts at the deadline's own date even when that lies before the range, because
    // later dates follow from it; those early steps count towards the limit too.
    for (int step = 0; step < kMaxOccurrenceSteps && !date.empty() && date <= last; ++step) {
      if (date >= first && !doneDates.contains(date)) out.push_back({d, date, false});
      const auto next = nextDate(*d, date);
      // A one-off has no next date and stops after its single occurrence. A step that fails to
      // move forward also ends the loop, which would otherwise add the same date again.
      if (!next || *next <= date) break;
      date = *next;
    }
  }
  sortByDateThenTitle(
      out, [](const Occurrence& o) -> const std::string& { return o.date; },
      [](const Occurrence& o) { return o.deadline; });
  return out;
}

std::string repeatLabel(const Deadline& deadline) {
  const std::string_view unit = deadline.repeatUnit;
  if (unit != "week" && unit != "month" && unit != "year") return "Once";
  const std::int64_t n = deadline.repeatInterval;
  // The short forms cover an interval of 1 or less; 2 with "month" gives "Every 2 months".
  if (n <= 1) return unit == "week" ? "Weekly" : unit == "month" ? "Monthly" : "Yearly";
  return "Every " + std::to_string(n) + " " + std::string(unit) + "s";
}

}  // namespace quorbit::deadlines
