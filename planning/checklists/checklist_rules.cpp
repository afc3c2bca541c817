/*
 * Works out what a run holds, when a schedule is next due and how both read as text, from its
 * arguments alone. newSchedule makes the starting state, catchUp moves it forward date by date,
 * and scheduleEnded decides for both catchUp and scheduleLabel when it is over. Dates are compared
 * as yyyy-MM-dd text, which sorts in calendar order.
 */
#include "planning/checklists/checklist_rules.hpp"

#include <algorithm>
#include <cmath>

#include "core/dates/calendar_date.hpp"
#include "core/settings/instant.hpp"
#include "core/text/unicode.hpp"

namespace quorbit::checklists {

// Items and sections keep the template's ids, but the contents are copied, so later edits to the
// template do not reach the run. Status and completedAt keep their defaults, open and empty.
ChecklistRun runFromTemplate(const ChecklistTemplate& source, std::string id, const std::string& now,
                             std::optional<std::string> scheduledFor) {
  ChecklistRun run;
  run.id = std::move(id);
  run.templateId = source.id;
  run.name = source.name;
  run.color = source.color;
  for (const TemplateSection& section : source.sections) {
    RunSection copy{section.id, section.title, {}};
    for (const TemplateItem& item : section.items) {
      std::string text = texts::trim(item.text);
      if (!text.empty()) copy.items.push_back(RunItem{item.id, std::move(text), false, std::nullopt});
    }
    // Looks at the items already filtered, so an untitled section holding just blank items goes
    // too.
    if (copy.items.empty() && texts::trim(copy.title).empty()) continue;
    run.sections.push_back(std::move(copy));
  }
  run.scheduledFor = std::move(scheduledFor);
  run.startedAt = run.createdAt = run.updatedAt = now;
  return run;
}

Progress progressOf(const ChecklistRun& run) {
  Progress progress;
  for (const RunSection& section : run.sections)
    for (const RunItem& item : section.items) {
      ++progress.total;
      if (item.done) ++progress.done;
    }
  // Multiplies before dividing, as integers: 2 of 3 gives 200 / 3 = 66. Rounding down means 100
  // appears only when every item is done.
  if (progress.total > 0) progress.percent = progress.done * 100 / progress.total;
  return progress;
}

int itemsWithText(const ChecklistTemplate& source) {
  int count = 0;
  for (const TemplateSection& section : source.sections)
    for (const TemplateItem& item : section.items)
      if (!texts::trim(item.text).empty()) ++count;
  return count;
}

int allItems(const ChecklistTemplate& source) {
  int count = 0;
  for (const TemplateSection& section : source.sections) count += static_cast<int>(section.items.size());
  return count;
}

// Both tests are strict, so the last time still counts: with a count of 3, occurrence 3 is due and
// 4 is over, and a run may fall on the end date itself.
bool scheduleEnded(const Schedule& schedule) {
  const auto& end = schedule.recurrence.end;
  if (end.type == "afterCount") return schedule.occurrence > end.count;
  if (end.type == "onDate") return schedule.nextDate > end.date;
  return false;
}

Schedule newSchedule(tasks::Recurrence rule, std::string_view start) {
  Schedule schedule;
  const auto date = parseIsoDate(start);
  // An anchor the caller left in the rule is dropped, so only this start day can set it.
  rule.anchorDay.reset();
  if (date && (rule.freq == "monthly" || rule.freq == "yearly")) rule.anchorDay = date->day;
  schedule.nextDate = std::string(start);
  if (date && rule.freq == "weekly" && !rule.weekdays.empty()) {
    const auto chosen = [&](const CalendarDate& day) {
      return std::find(rule.weekdays.begin(), rule.weekdays.end(), isoWeekday(day)) != rule.weekdays.end();
    };
    if (!chosen(*date)) {
      const std::int64_t days = daysSinceEpoch(*date);
      // Seven steps reach every weekday. From Tuesday 2026-12-15 with Mondays chosen, step 6 finds
      // 2026-12-21. The search must finish before rule is moved below, since chosen reads it by
      // reference.
      for (int step = 1; step <= 7; ++step)
        if (const CalendarDate next = dateFromDaysSinceEpoch(days + step); chosen(next)) {
          schedule.nextDate = toIsoDate(next);
          break;
        }
    }
  }
  schedule.recurrence = std::move(rule);
  return schedule;
}

// Weekly on Monday from 2026-02-23 with today 2026-03-10 steps to 03-02, 03-09 and 03-16: due is
// 03-09, and next holds 03-16 with occurrence 4. Skipped dates count as occurrences, so they use
// up an end count.
std::optional<CatchUp> catchUp(const Schedule& schedule, std::string_view today) {
  if (schedule.paused || schedule.nextDate > today || scheduleEnded(schedule)) return std::nullopt;
  CatchUp result{schedule.nextDate, schedule};
  // The cap bounds the work of one pass; 5000 daily steps cover more than 13 years.
  for (int step = 0; step < kMaxCatchUpSteps; ++step) {
    Schedule following = result.next;
    following.nextDate = tasks::nextDate(following.nextDate, following.recurrence);
    following.occurrence += 1;
    // A rule that cannot step (an unreadable date) must not spin.
    if (following.nextDate <= result.next.nextDate) break;
    result.next = following;
    // Must come before due is updated, so that a date after today or past the schedule's end never
    // becomes the due one.
    if (following.nextDate > today || scheduleEnded(following)) break;
    result.due = following.nextDate;
  }
  return result;
}

std::string durationLabel(std::string_view startedAt, const std::optional<std::string>& completedAt) {
  const auto start = parseIsoInstant(startedAt);
  const auto end = completedAt ? parseIsoInstant(*completedAt) : std::nullopt;
  if (!start || !end) return "under a minute";
  // Rounds milliseconds to the nearest minute: 29 seconds give 0, 31 give 1. An end before the
  // start falls under the same first label.
  const auto minutes = static_cast<std::int64_t>(std::llround(static_cast<double>(*end - *start) / 60000.0));
  if (minutes < 1) return "under a minute";
  if (minutes < 60) return std::to_string(minutes) + " min";
  const std::int64_t hours = minutes / 60;
  if (hours < 48) {
    const std::int64_t rest = minutes % 60;
    return std::to_string(hours) + " h" + (rest ? " " + std::to_string(rest) + " min" : "");
  }
  // From 48 hours on, whole hours round to the nearest day, so 50 hours read as 2 days.
  return std::to_string(std::llround(static_cast<double>(hours) / 24.0)) + " days";
}

std::string scheduleLabel(const Schedule& schedule, int weekStartsOn, const DayText& formatDate,
                          const DayText& relativeDay) {
  // Checked before the pause, so a schedule both ended and paused reads as finished.
  if (scheduleEnded(schedule)) return "Schedule finished";
  if (schedule.paused) return "Schedule paused";
  return tasks::recurrenceText(schedule.recurrence, weekStartsOn, formatDate) +
         " · next: " + relativeDay(schedule.nextDate);
}

// " (copy)" has 7 characters, and 113 + 7 is exactly kNameMax, 120. Change these together.
std::string copyName(std::string_view name) { return texts::cutToChars(name, 113) + " (copy)"; }

}  // namespace quorbit::checklists
