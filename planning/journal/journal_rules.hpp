#pragma once
// The journal's computations: emptiness, the values a save writes, the
// writing streak, the week summary and the day a route shows. Pure: today,
// the week start and the time zone come in as arguments.
#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/settings/zone.hpp"
#include "planning/habits/habit.hpp"
#include "planning/journal/journal_entry.hpp"
#include "planning/tasks/task.hpp"

namespace quorbit::journal {

// No mood, no gratitude, blank text and no review or a review of blank texts.
bool isEntryEmpty(const JournalEntry& entry);

// Gratitude lines as stored: trimmed, blank ones dropped, each cut to its
// first 300 characters.
std::vector<std::string> cleanGratitude(const std::vector<std::string>& lines);

// Consecutive days with an entry, from today when today has one, else from
// yesterday. Any stored entry counts, whatever it holds.
using HasEntry = std::function<bool(const std::string& date)>;
int writingStreak(const HasEntry& hasEntry, std::string_view today);

// The route's date when it is a real day not after today; otherwise today.
std::string shownDay(std::string_view routeDate, std::string_view today);

// The first and last day of the week holding `date`.
struct Week {
  std::string start, end;
};
Week weekOf(std::string_view date, int weekStartsOn);
bool isWeekEnd(std::string_view date, int weekStartsOn);

// One line for the recent entries: the text, else the gratitude lines, else
// "Weekly review"; blank runs made one space, cut to 80 characters.
std::string entrySnippet(const JournalEntry& entry);

struct WeekSummary {
  Week week;
  std::array<std::string, 7> days;
  std::array<std::optional<std::int64_t>, 7> moods;
  int daysWritten = 0;
  std::optional<double> averageMood;
  int tasksDone = 0;
  int habitCheckIns = 0;
};
using EntryOn = std::function<const JournalEntry*(const std::string& date)>;
// Tasks count by the date of `completedAt` in the user's zone; archived
// habits count too.
WeekSummary weekSummary(std::string_view date, int weekStartsOn, const Zone& zone, const EntryOn& entryOn,
                        std::span<const tasks::Task* const> tasks, std::span<const habits::Habit* const> habits);

// The scale step nearest a mean: rounded half up (3.5 is 4).
int nearestMood(double mean);

}  // namespace quorbit::journal
