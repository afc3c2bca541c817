/*
 * Works out what the career module derives from its applications: the place of a dropped card, the
 * dates a stage implies, the wished reminder, the statistics and the actions soon due. The
 * functions keep no state and take today as text, so the same input gives the same result. Dates
 * are yyyy-MM-dd text, which sorts and compares in calendar order.
 */
#include "household/career/application_rules.hpp"

#include <algorithm>

#include "core/dates/calendar_date.hpp"
#include "core/text/unicode.hpp"

namespace quorbit::career {

Placement placeInColumn(std::span<const ColumnCard> column, const std::optional<std::string>& beforeId,
                        const std::string& movedId, double ownOrder) {
  const auto before = beforeId ? std::find_if(column.begin(), column.end(),
                                              [&](const ColumnCard& card) { return card.id == *beforeId; })
                               : column.end();
  // An id that is not in the column counts like none: the card goes last.
  if (before == column.end()) return {column.empty() ? ownOrder : column.back().order + 1, {}};
  const double next = before->order;
  // For the first card the made-up neighbour lies 2 lower, so the middle is 1 lower: before a card
  // at 1 it is (-1 + 1) / 2 = 0. Between 2 and 3 it is 2.5.
  const double previous = before == column.begin() ? next - 2 : std::prev(before)->order;
  Placement placement{(previous + next) / 2, {}};
  // Halving runs out of precision after some fifty drops in one place: the
  // cards would share an order and swap at random, so number them afresh.
  if (placement.order == next || placement.order == previous) {
    for (auto card = column.begin(); card != column.end(); ++card) {
      if (card == before) placement.renumbered.push_back(movedId);
      placement.renumbered.push_back(card->id);
    }
    // The position counted from 1, matching the list: dropped before the third card, the moved
    // card gets 3 and that card becomes 4.
    placement.order = static_cast<double>(before - column.begin()) + 1;
  }
  return placement;
}

void fillStageDates(Application& application, std::string_view today) {
  const std::string& stage = application.stage;
  if (!application.appliedDate && stage != "saved" && stage != "withdrawn") application.appliedDate = today;
  // Comes after the applied date, which it reads: an application entered straight as an offer gets
  // both dates today.
  if (!application.responseDate && application.appliedDate &&
      (stage == "interview" || stage == "offer" || stage == "rejected"))
    application.responseDate = today;
}

ReminderWish applicationReminder(const Application& application) {
  ReminderWish wish;
  const std::string& company = application.company;
  wish.notes = application.role.empty() ? "Job application: " + company
                                        : "Job application: " + application.role + " at " + company;
  // Title and due date stay unset here, so wanted() is false; the notes are filled either way.
  if (!isOpen(application) || !application.nextActionDate) return wish;
  const std::string action = texts::trim(application.nextAction);
  wish.title = action.empty() ? "Follow up with " + company : action + " (" + company + ")";
  wish.dueDate = application.nextActionDate;
  return wish;
}

bool reminderInputsChanged(const Application& before, const Application& after) {
  return before.nextAction != after.nextAction || before.nextActionDate != after.nextActionDate ||
         before.company != after.company || before.stage != after.stage;
}

ApplicationStats applicationStats(std::span<const Application* const> applications, std::string_view today) {
  ApplicationStats stats;
  const auto day = parseIsoDate(today).value_or(CalendarDate{});
  // Counting from the first of the month keeps short months out of it. For a day in March 2025 the
  // row runs from April 2024 to March 2025.
  const CalendarDate first = addMonths({day.year, day.month, 1}, -11);
  for (std::size_t i = 0; i < stats.perMonth.size(); ++i)
    stats.perMonth[i].month = toIsoDate(addMonths(first, static_cast<std::int64_t>(i))).substr(0, 7);
  double replyDays = 0;
  std::int64_t replies = 0;
  for (const Application* a : applications) {
    if (!a->appliedDate) continue;
    ++stats.applied;
    const std::string& stage = a->stage;
    // The stage alone proves a reply, but only a known reply date enters the average below.
    if (a->responseDate || stage == "interview" || stage == "offer" || stage == "rejected") ++stats.responded;
    if (a->responseDate) {
      if (auto days = daysBetween(*a->appliedDate, *a->responseDate)) {
        // A reply dated before the application counts as 0 days, so it cannot pull the average
        // down.
        replyDays += static_cast<double>(std::max<std::int64_t>(0, *days));
        ++replies;
      }
    }
    const std::string month = a->appliedDate->substr(0, 7);
    // Applications older than the twelve months match no entry, yet still count in the totals.
    for (auto& m : stats.perMonth)
      if (m.month == month) ++m.count;
  }
  // With nothing sent the rate stays unset, which also avoids dividing by zero.
  if (stats.applied > 0) stats.responseRate = static_cast<double>(stats.responded) / static_cast<double>(stats.applied);
  if (replies > 0) stats.averageDaysToReply = replyDays / static_cast<double>(replies);
  return stats;
}

std::vector<const Application*> nextActionsDue(std::span<const Application* const> applications, std::string_view today,
                                               std::int64_t days) {
  // There is no lower limit, so overdue actions are included. The stable sort keeps the given
  // order among equal dates.
  const std::string last = addDays(today, days);
  std::vector<const Application*> due;
  for (const Application* a : applications)
    if (isOpen(*a) && a->nextActionDate && *a->nextActionDate <= last) due.push_back(a);
  std::stable_sort(due.begin(), due.end(),
                   [](const Application* x, const Application* y) { return *x->nextActionDate < *y->nextActionDate; });
  return due;
}

}  // namespace quorbit::career
