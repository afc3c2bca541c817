#pragma once
// The goal computations: key-result values and fractions, goal progress,
// deadline state, time-frame periods, time gone, behind schedule and the
// weekly check-in. Pure: today and what is linked come in as arguments.
// Rounding is to the nearest whole number, halves upward.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "planning/goals/goal.hpp"

namespace quorbit::goals {

// round(x) with halves upward (2.5 -> 3, -2.5 -> -2).
int roundHalfUp(double x);

// A yearly reading goal that points at a goal.
struct ReadingGoal {
  int year = 0;
  int target = 0;
  int done = 0;
};

// The library's figures (Reading & Media gives them); NoReading has none.
class ReadingSource {
 public:
  virtual ~ReadingSource() = default;
  virtual std::optional<ReadingGoal> readingGoalOf(std::string_view goalId) const = 0;
  // Books finished in that year.
  virtual int booksFinished(int year) const = 0;
};

class NoReading final : public ReadingSource {
 public:
  std::optional<ReadingGoal> readingGoalOf(std::string_view) const override { return std::nullopt; }
  int booksFinished(int) const override { return 0; }
};

// What a goal links to, as the progress rules need it. Nothing for an id
// that no longer resolves.
class LinkedItems {
 public:
  virtual ~LinkedItems() = default;
  virtual std::optional<bool> taskCompleted(std::string_view taskId) const = 0;
  // The habit's completion rate over the last 30 days, 0 .. 1.
  virtual std::optional<double> habitRate(std::string_view habitId) const = 0;
  // Completion dates from `from` to `to`, both included.
  virtual std::optional<int> habitCompletions(std::string_view habitId, std::string_view from,
                                              std::string_view to) const = 0;
  // Completed tasks in the list (nothing: the inbox).
  virtual int completedInList(const std::optional<std::string>& listId) const = 0;
  virtual const ReadingSource& reading() const = 0;
};

// The first day the goal counts from: its start date, else the day it was made.
std::string goalStart(const Goal& goal);

// Algorithm 1 and 2.
double keyResultValue(const KeyResult& kr, const Goal& goal, const LinkedItems& linked, std::string_view today);
double keyResultFraction(const KeyResult& kr, double value);

struct KeyResultFigure {
  double value = 0;
  double fraction = 0;
};

struct Progress {
  int percent = 0;
  int tasksDone = 0, tasksTotal = 0;
  std::optional<int> habitPercent;  // nothing without habits
  int habits = 0;
  int milestonesDone = 0, milestonesTotal = 0;
  std::vector<KeyResultFigure> keyResults;  // in the goal's order
  std::optional<ReadingGoal> reading;
  int missing = 0;  // linked ids that no longer resolve
};

// Algorithm 3. `extraOpenTasks` counts tasks about to be linked as open (a check-in's next step).
Progress goalProgress(const Goal& goal, const LinkedItems& linked, std::string_view today, int extraOpenTasks = 0);

// Algorithm 4: days from today to the deadline (negative when past), nothing without one.
std::optional<std::int64_t> deadlineDays(const Goal& goal, std::string_view today);

struct Period {
  std::string start, end;
};
// Algorithm 5: the year, quarter or month (any other frame) holding the date.
Period periodOf(std::string_view timeframe, std::string_view date);

// Algorithm 6: 0 .. 100, nothing without a deadline.
std::optional<int> timeGone(const Goal& goal, std::string_view today);
// Algorithm 7.
bool behindSchedule(const Goal& goal, int progressPercent, std::string_view today);
// Algorithm 8.
std::string lastCheckinDay(std::int64_t checkinDay, std::string_view today);
// Algorithm 9: `latestCheckin` is the goal's latest check-in date, if any.
bool checkinDue(const Goal& goal, const std::optional<std::string>& latestCheckin, std::string_view today);

// The goals below `goalId` (children, their children, ...), walking parents
// once each so a cycle brought in by sync cannot loop.
std::vector<std::string> descendantsOf(std::string_view goalId, std::span<const Goal* const> goals);
// Would `parentId` as the parent of `goalId` close a circle?
bool makesCycle(std::string_view goalId, const std::optional<std::string>& parentId,
                std::span<const Goal* const> goals);

}  // namespace quorbit::goals
