/*
 * Turns a goal and the items linked to it into figures. goalProgress reduces tasks, habits, key
 * results, milestones and a reading goal to weighted fractions, and its percent is their average.
 * The date rules take today as an argument and compare ISO date strings directly, since those sort
 * in calendar order. behindSchedule sets a percent handed in by its caller against timeGone, and
 * both timeGone and the habit count start from goalStart. The last two functions walk the parent
 * links between goals.
 */
#include "planning/goals/goal_rules.hpp"

#include <algorithm>
#include <cmath>
#include <set>

#include "core/dates/calendar_date.hpp"

namespace quorbit::goals {

// std::round would take halves away from zero and give -3 for -2.5.
int roundHalfUp(double x) { return static_cast<int>(std::floor(x + 0.5)); }

std::string goalStart(const Goal& goal) {
  if (goal.startDate) return *goal.startDate;
  return goal.createdAt.substr(0, 10);
}

// A habit lookup that finds nothing falls out of the chain to the stored current value, as does an
// unlisted source. listDone and books return directly, so they have no such fallback.
double keyResultValue(const KeyResult& kr, const Goal& goal, const LinkedItems& linked, std::string_view today) {
  const std::string ref = kr.refId.value_or("");
  if (kr.source == "habitRate") {
    if (const auto rate = linked.habitRate(ref)) return roundHalfUp(*rate * 100);
  } else if (kr.source == "habitCount") {
    if (const auto count = linked.habitCompletions(ref, goalStart(goal), today)) return *count;
  } else if (kr.source == "listDone") {
    // Passes the optional itself rather than ref, because an empty one means the inbox.
    return linked.completedInList(kr.refId);
  } else if (kr.source == "books") {
    // The deadline's year wins over today's; text that does not parse asks for year 0.
    const std::string_view yearText = goal.deadline ? std::string_view(*goal.deadline) : today;
    const auto year = parseIsoDate(std::string(yearText.substr(0, 4)) + "-01-01");
    return linked.reading().booksFinished(year ? year->year : 0);
  }
  return kr.current;
}

// The signed division also serves falling targets: from 90 to 80, a value of 85 gives -5 / -10 =
// 0.5. Equal ends would divide by zero, so they are all or nothing.
double keyResultFraction(const KeyResult& kr, double value) {
  if (kr.target == kr.start) return value == kr.target ? 1 : 0;
  return std::clamp((value - kr.start) / (kr.target - kr.start), 0.0, 1.0);
}

Progress goalProgress(const Goal& goal, const LinkedItems& linked, std::string_view today, int extraOpenTasks) {
  Progress out;
  double weight = 0, score = 0;
  // Both sums must grow together: weight 2 at 0.5 adds 2 to weight and 1 to score.
  const auto add = [&](double w, double value) {
    weight += w;
    score += w * value;
  };
  for (const auto& id : goal.taskIds) {
    const auto completed = linked.taskCompleted(id);
    // An unresolved id adds no weight, so it leaves the average untouched.
    if (!completed) {
      ++out.missing;
      continue;
    }
    ++out.tasksTotal;
    out.tasksDone += *completed ? 1 : 0;
    add(1, *completed ? 1 : 0);
  }
  out.tasksTotal += extraOpenTasks;
  for (int i = 0; i < extraOpenTasks; ++i) add(1, 0);
  double rates = 0;
  for (const auto& id : goal.habitIds) {
    const auto rate = linked.habitRate(id);
    if (!rate) {
      ++out.missing;
      continue;
    }
    ++out.habits;
    rates += *rate;
    add(1, *rate);
  }
  if (out.habits > 0) out.habitPercent = roundHalfUp(rates / out.habits * 100);
  for (const auto& kr : goal.keyResults) {
    const double value = keyResultValue(kr, goal, linked, today);
    const double fraction = keyResultFraction(kr, value);
    // Stored whatever its weight, so the figures stay parallel to goal.keyResults.
    out.keyResults.push_back({value, fraction});
    add(kr.weight, fraction);
  }
  for (const auto& milestone : goal.milestones) {
    ++out.milestonesTotal;
    out.milestonesDone += milestone.done ? 1 : 0;
    add(milestone.weight, milestone.done ? 1 : 0);
  }
  out.reading = linked.reading().readingGoalOf(goal.id);
  // Caps overshoot at 1 and keeps a target of 0 from dividing by zero.
  if (out.reading) add(1, std::min(1.0, double(out.reading->done) / std::max(1, out.reading->target)));
  out.percent = weight == 0 ? 0 : roundHalfUp(score / weight * 100);
  return out;
}

std::optional<std::int64_t> deadlineDays(const Goal& goal, std::string_view today) {
  if (!goal.deadline) return std::nullopt;
  return daysBetween(today, *goal.deadline);
}

Period periodOf(std::string_view timeframe, std::string_view date) {
  const auto day = parseIsoDate(date);
  if (!day) return {std::string(date), std::string(date)};
  int firstMonth = day->month, lastMonth = day->month;
  if (timeframe == "year") {
    firstMonth = 1;
    lastMonth = 12;
  } else if (timeframe == "quarter") {
    // Integer division finds the quarter: May gives (5 - 1) / 3 * 3 + 1 = 4, so April to June.
    firstMonth = (day->month - 1) / 3 * 3 + 1;
    lastMonth = firstMonth + 2;
  }
  return {toIsoDate({day->year, firstMonth, 1}), toIsoDate({day->year, lastMonth, daysInMonth(day->year, lastMonth)})};
}

std::optional<int> timeGone(const Goal& goal, std::string_view today) {
  if (!goal.deadline) return std::nullopt;
  const std::string start = goalStart(goal);
  const auto span = daysBetween(start, *goal.deadline);
  const auto gone = daysBetween(start, today);
  if (!span || !gone) return std::nullopt;
  // With no days to divide by, the result jumps from 0 to 100 on the deadline.
  if (*span <= 0) return today >= std::string_view(*goal.deadline) ? 100 : 0;
  return std::clamp(roundHalfUp(double(*gone) / double(*span) * 100), 0, 100);
}

bool behindSchedule(const Goal& goal, int progressPercent, std::string_view today) {
  if (goal.status != "active" || (goal.health != "notStarted" && goal.health != "onTrack")) return false;
  const auto gone = timeGone(goal, today);
  return gone && *gone - progressPercent > 15;
}

std::string lastCheckinDay(std::int64_t checkinDay, std::string_view today) {
  const auto day = parseIsoDate(today);
  if (!day) return std::string(today);
  // Adding 7 keeps the remainder from going negative for a checkinDay of 0 to 6. Wednesday (3)
  // with Monday (1) goes back 9 % 7 = 2 days.
  return addDays(today, -((weekdayOf(*day) - checkinDay + 7) % 7));
}

bool checkinDue(const Goal& goal, const std::optional<std::string>& latestCheckin, std::string_view today) {
  if (goal.status != "active") return false;
  const std::string last = lastCheckinDay(goal.checkinDay, today);
  // A goal made after the last check-in day waits for the next one.
  if (goal.createdAt.substr(0, 10) > last) return false;
  return !latestCheckin || *latestCheckin < last;
}

std::vector<std::string> descendantsOf(std::string_view goalId, std::span<const Goal* const> goals) {
  std::vector<std::string> out;
  // Starting with goalId in the set keeps a goal inside a circle from being listed as its own
  // descendant.
  std::set<std::string, std::less<>> seen{std::string(goalId)};
  std::vector<std::string> frontier{std::string(goalId)};
  while (!frontier.empty()) {
    const std::string parent = std::move(frontier.back());
    frontier.pop_back();
    for (const Goal* goal : goals)
      if (goal->parentId == parent && seen.insert(goal->id).second) {
        out.push_back(goal->id);
        frontier.push_back(goal->id);
      }
  }
  return out;
}

bool makesCycle(std::string_view goalId, const std::optional<std::string>& parentId,
                std::span<const Goal* const> goals) {
  std::set<std::string, std::less<>> seen;
  std::optional<std::string> at = parentId;
  // Climbs from the proposed parent; a repeated id means a stored circle that does not hold
  // goalId, and ends the walk.
  while (at && seen.insert(*at).second) {
    if (*at == goalId) return true;
    const auto next = std::find_if(goals.begin(), goals.end(), [&](const Goal* g) { return g->id == *at; });
    at = next == goals.end() ? std::nullopt : (*next)->parentId;
  }
  return false;
}

}  // namespace quorbit::goals
