#pragma once
// The pure rules of checklists: a run made from a template, its progress,
// schedules (a new one, catching up, whether it ended), the duration and
// schedule labels, the name of a copy. No store, no clock: today and the
// time come in as arguments.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "planning/checklists/checklist.hpp"

namespace quorbit::checklists {

// A run started now from the template: the items with text, trimmed and not
// done; a section left empty goes unless it has a title.
ChecklistRun runFromTemplate(const ChecklistTemplate& source, std::string id, const std::string& now,
                             std::optional<std::string> scheduledFor);

struct Progress {
  int done = 0;
  int total = 0;
  int percent = 0;  // floor; 0 without items
};
Progress progressOf(const ChecklistRun& run);

// Items with text, as "Start checklist" counts them; all items, as cards count them.
int itemsWithText(const ChecklistTemplate& source);
int allItems(const ChecklistTemplate& source);

// After n times once `occurrence` passed n; on a date once `nextDate` passed it.
bool scheduleEnded(const Schedule& schedule);

// The schedule the repeat dialog saves: starting on `start` (or the first
// chosen weekday after it), monthly and yearly rules anchored to its day.
Schedule newSchedule(tasks::Recurrence rule, std::string_view start);

// What one pass of the scheduler makes of a schedule: the latest due date on
// or before today (missed earlier ones are skipped) and the schedule moved to
// the first date after today, or to where it ended. Nothing when the
// schedule is paused, ended or not yet due.
struct CatchUp {
  std::string due;
  Schedule next;
};
inline constexpr int kMaxCatchUpSteps = 5000;
std::optional<CatchUp> catchUp(const Schedule& schedule, std::string_view today);

// "under a minute", "50 min", "1 h 30 min", "2 days"; unknown times read as
// under a minute.
std::string durationLabel(std::string_view startedAt, const std::optional<std::string>& completedAt);

// "Schedule finished", "Schedule paused" or "Every week on Mon · next: Monday".
using DayText = std::function<std::string(std::string_view isoDate)>;
std::string scheduleLabel(const Schedule& schedule, int weekStartsOn, const DayText& formatDate,
                          const DayText& relativeDay);

// "{first 113 characters} (copy)", so the copy stays within the name limit.
std::string copyName(std::string_view name);

}  // namespace quorbit::checklists
