/*
 * Computes what the journal derives from its entries, with no state of its own. Entries are
 * reached through callbacks that take a date, and tasks and habits come in as borrowed pointers.
 * Dates are handled as yyyy-MM-dd text, whose order is date order, so ranges are checked by
 * comparing strings. The store uses the emptiness and gratitude rules when it saves; the page uses
 * the others.
 */
#include "planning/journal/journal_rules.hpp"

#include <algorithm>
#include <cmath>

#include "core/dates/calendar_date.hpp"
#include "core/text/unicode.hpp"

namespace quorbit::journal {
namespace {

constexpr std::size_t kSnippetMax = 80;

bool blank(const std::string& text) { return texts::trim(text).empty(); }

}  // namespace

// A mood alone makes an entry count as filled. The review is looked at last, and one with four
// blank texts weighs the same as no review.
bool isEntryEmpty(const JournalEntry& entry) {
  if (entry.mood) return false;
  for (const std::string& line : entry.gratitude)
    if (!blank(line)) return false;
  if (!blank(entry.text)) return false;
  if (!entry.review) return true;
  for (const ReviewPrompt& prompt : reviewPrompts())
    if (!blank((*entry.review).*prompt.member)) return false;
  return true;
}

std::vector<std::string> cleanGratitude(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  for (const std::string& line : lines) {
    // Trimming comes before the cut, so leading spaces do not use up the 300 characters.
    std::string cleaned = texts::trim(line);
    if (!cleaned.empty()) out.push_back(texts::cutToChars(cleaned, kGratitudeMax));
  }
  return out;
}

int writingStreak(const HasEntry& hasEntry, std::string_view today) {
  // A day not yet written today does not break the streak: with today the 10th and entries on the
  // 8th and 9th, counting starts at the 9th and gives 2. With neither today nor yesterday written,
  // the loop ends at once with 0.
  std::string day = hasEntry(std::string(today)) ? std::string(today) : addDays(today, -1);
  int streak = 0;
  while (hasEntry(day)) {
    ++streak;
    day = addDays(day, -1);
  }
  return streak;
}

std::string shownDay(std::string_view routeDate, std::string_view today) {
  // Both are yyyy-MM-dd, so text order is date order.
  if (parseIsoDate(routeDate) && routeDate <= today) return std::string(routeDate);
  return std::string(today);
}

Week weekOf(std::string_view date, int weekStartsOn) {
  const auto day = parseIsoDate(date);
  // Text that is no real date gives a week made of that text alone, so callers get a value and no
  // exception.
  if (!day) return {std::string(date), std::string(date)};
  const std::string start = toIsoDate(weekStart(*day, weekStartsOn));
  // With a Monday start, 2026-03-05 gives 2026-03-02 to 2026-03-08, both days included.
  return {start, addDays(start, 6)};
}

bool isWeekEnd(std::string_view date, int weekStartsOn) { return weekOf(date, weekStartsOn).end == date; }

std::string entrySnippet(const JournalEntry& entry) {
  std::string text = texts::collapseWhiteSpace(entry.text);
  if (text.empty()) {
    // The separator is added only once something precedes it, so skipped blank lines leave no
    // stray commas.
    for (const std::string& line : entry.gratitude) {
      const std::string part = texts::collapseWhiteSpace(line);
      if (part.empty()) continue;
      if (!text.empty()) text += ", ";
      text += part;
    }
  }
  if (text.empty() && entry.review) text = "Weekly review";
  return texts::shortened(text, kSnippetMax);
}

WeekSummary weekSummary(std::string_view date, int weekStartsOn, const Zone& zone, const EntryOn& entryOn,
                        std::span<const tasks::Task* const> tasks, std::span<const habits::Habit* const> habits) {
  WeekSummary summary;
  summary.week = weekOf(date, weekStartsOn);
  const std::string& start = summary.week.start;
  const std::string& end = summary.week.end;
  double moodSum = 0;
  int moodCount = 0;
  // Days written and moods are counted apart: an entry without a mood adds to daysWritten but not
  // to the mean. Moods 4, 4 and 3 on four written days average 11/3.
  for (std::size_t i = 0; i < 7; ++i) {
    summary.days[i] = addDays(start, static_cast<std::int64_t>(i));
    const JournalEntry* entry = entryOn(summary.days[i]);
    if (!entry) continue;
    ++summary.daysWritten;
    summary.moods[i] = entry->mood;
    if (entry->mood) {
      moodSum += static_cast<double>(*entry->mood);
      ++moodCount;
    }
  }
  if (moodCount) summary.averageMood = moodSum / moodCount;

  // A zone moves an instant's date by at most a day, so only instants whose
  // UTC date is near the week need converting.
  const std::string before = addDays(start, -1), after = addDays(end, 1);
  // The instant's first ten characters give its UTC date. For a week ending 2026-03-08, 23:30 UTC
  // that day passes this rough check, becomes the 9th in Amsterdam and is then left out by the
  // exact one.
  for (const tasks::Task* task : tasks) {
    if (!task->completed || !task->completedAt) continue;
    const std::string_view utcDate = std::string_view(*task->completedAt).substr(0, 10);
    if (utcDate < before || utcDate > after) continue;
    const std::string local = zone.dateOfInstant(*task->completedAt);
    if (local >= start && local <= end) ++summary.tasksDone;
  }
  for (const habits::Habit* habit : habits) {
    const auto& days = habit->completions;  // sorted
    // Both ends are inclusive: check-ins on the 1st, 2nd, 8th and 9th give 2 for the week from the
    // 2nd to the 8th. The binary searches rely on the sorted order.
    const auto from = std::lower_bound(days.begin(), days.end(), start);
    const auto to = std::upper_bound(from, days.end(), end);
    summary.habitCheckIns += static_cast<int>(to - from);
  }
  return summary;
}

// The result is not clamped here; moodOf does that when the step is looked up.
int nearestMood(double mean) { return static_cast<int>(std::floor(mean + 0.5)); }

}  // namespace quorbit::journal
