/*
 * Builds the JSON of the journal page and of the delete dialog, with texts, links and colors ready
 * to show. journalPage settles today and the shown day first and hands both to the helpers, so the
 * form, week summary, calendar and recent list agree on them. Numbers come from the journal's
 * rules; the code here words and arranges them. The helpers unwrap parsed dates without a check
 * and rely on the day having been validated before.
 */
#include "planning/journal/journal_views.hpp"

#include <cstdio>

#include "core/dates/calendar_date.hpp"
#include "core/text/formats.hpp"
#include "planning/journal/journal_form.hpp"
#include "planning/journal/journal_rules.hpp"

namespace quorbit::journal {
namespace {

using nlohmann::json;

constexpr std::size_t kRecentEntries = 8;

// Today gets the bare route, so such a link keeps opening the current day when the date changes.
std::string routeTo(std::string_view date, std::string_view today) {
  return date == today ? "/journal" : "/journal/" + std::string(date);
}

// The names for today and yesterday come first; an older day shows only its weekday, with the full
// date on the page's date line.
std::string heading(std::string_view date, std::string_view today) {
  if (date == today) return "Today";
  if (date == addDays(today, -1)) return "Yesterday";
  return std::string(englishWeekday(weekdayOf(*parseIsoDate(date))));
}

// "2026-03-10" becomes "10 March 2026". The date must be real, since the parse result is unwrapped
// directly.
std::string longDate(std::string_view date) {
  const CalendarDate day = *parseIsoDate(date);
  return std::to_string(day.day) + " " + std::string(englishMonth(day.month)) + " " + std::to_string(day.year);
}

std::string monthTitle(int year, int month) { return std::string(englishMonth(month)) + " " + std::to_string(year); }

std::string monthKey(int year, int month) {
  // Seven characters such as "2026-03" plus the closing zero fill the buffer exactly.
  char text[8];
  std::snprintf(text, sizeof text, "%04d-%02d", year, month);
  return text;
}

std::string oneDecimal(double value) {
  char text[16];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

json moodChoices() {
  json out = json::array();
  for (const Mood& mood : moods())
    out.push_back({{"value", mood.value},
                   {"emoji", mood.emoji},
                   {"label", mood.label},
                   {"color", mood.color},
                   {"name", "Mood: " + std::string(mood.label) + " (" + std::to_string(mood.value) + " of 5)"}});
  return out;
}

json reviewFields() {
  json out = json::array();
  for (const ReviewPrompt& prompt : reviewPrompts())
    out.push_back({{"key", prompt.key}, {"label", prompt.label}, {"hint", prompt.hint}});
  return out;
}

// Turns the computed week into labelled texts. Days keep their position, so index 0 is the first
// day of the user's week and a day without a mood gets a dot in its place.
json summaryJson(const JournalSources& sources, const WeekSummary& summary) {
  const Formatter& formatter = sources.formatter;
  // The dash stays when no day had a mood. Otherwise the emoji is that of the nearest step and the
  // number keeps a decimal: a mean of 11/3 shows the emoji of step 4 and "3.7".
  std::string average = "–";
  if (summary.averageMood)
    average = std::string(moodOf(nearestMood(*summary.averageMood)).emoji) + " " + oneDecimal(*summary.averageMood);
  json days = json::array();
  for (std::size_t i = 0; i < 7; ++i) {
    const std::string date = formatter.formatDate(summary.days[i]);
    if (const auto mood = summary.moods[i]) {
      const Mood& step = moodOf(*mood);
      days.push_back({{"emoji", step.emoji}, {"color", step.color}, {"label", date + ": " + std::string(step.label)}});
    } else {
      days.push_back({{"emoji", "·"}, {"color", nullptr}, {"label", date + ": no mood"}});
    }
  }
  return {{"title",
           "Week of " + formatter.formatDate(summary.week.start) + " to " + formatter.formatDate(summary.week.end)},
          {"figures", json::array({{{"label", "Days written"}, {"value", std::to_string(summary.daysWritten) + "/7"}},
                                   {{"label", "Average mood"}, {"value", average}},
                                   {{"label", "Tasks done"}, {"value", std::to_string(summary.tasksDone)}},
                                   {{"label", "Habit check-ins"}, {"value", std::to_string(summary.habitCheckIns)}}})},
          {"moodLabel", "Mood per day this week"},
          {"days", days}};
}

// The month comes from `month` when that is valid, else from the shown day. The grid consists of
// whole weeks, so it can include days of the months before and after.
json calendarJson(const JournalSources& sources, std::string_view shown, std::string_view today,
                  std::string_view month) {
  const Formatter& formatter = sources.formatter;
  // A setting other than 0 is treated as Monday, so the start is 0 or 1 in the arithmetic below.
  const int weekStartsOn = formatter.settings().weekStartsOn == 0 ? 0 : 1;
  const CalendarDate todayDate = *parseIsoDate(today);
  CalendarDate first = *parseIsoDate(shown);
  // The format check must precede std::stoi, which throws on text without digits. Year times 12
  // plus month then orders months across years: December 2025 gives 24312 and January 2026 gives
  // 24313.
  if (texts::isMonth(month)) {
    first.year = std::stoi(std::string(month.substr(0, 4)));
    first.month = std::stoi(std::string(month.substr(5, 2)));
  }
  // Never past the current month.
  if (first.year * 12 + first.month > todayDate.year * 12 + todayDate.month) first = todayDate;
  // The day is set only after the month is settled, so the month steps and the grid below start
  // from the 1st whichever day was shown.
  first.day = 1;
  const CalendarDate previous = addMonths(first, -1), next = addMonths(first, 1);
  const bool atCurrent = first.year == todayDate.year && first.month == todayDate.month;

  json heads = json::array();
  // Weekday 0 is Sunday. With a Monday start the indexes run 1 to 6 and then wrap to 0.
  for (int i = 0; i < 7; ++i) heads.push_back(englishWeekday((weekStartsOn + i) % 7).substr(0, 1));

  CalendarDate last = first;
  last.day = daysInMonth(first.year, first.month);
  // The range runs from the start of the week holding the 1st to the end of the week holding the
  // last day. March 2026 with a Monday start gives 2026-02-23 to 2026-04-05, which is 42 days or
  // six rows.
  const std::string from = toIsoDate(weekStart(first, weekStartsOn));
  const std::string to = addDays(toIsoDate(weekStart(last, weekStartsOn)), 6);
  json weeks = json::array();
  json week = json::array();
  forEachDay(from, to, [&](const std::string& date) {
    const CalendarDate day = *parseIsoDate(date);
    const bool future = date > today;
    const JournalEntry* entry = sources.journal.find(date);
    const std::string text = formatter.formatDate(date);
    std::string label = text;
    json color = nullptr;
    // A future day keeps its plain date as label and gets no color, even if an entry is stored for
    // it.
    if (!future) {
      if (entry && entry->mood) {
        const Mood& mood = moodOf(*entry->mood);
        color = mood.color;
        label += ": mood " + std::string(mood.label);
      } else {
        label += entry ? ": written" : ": no entry";
      }
    }
    // Comparing the month number alone is enough for `inMonth`, because the grid reaches only into
    // the neighbouring months. `shown` is false for each day when another month is being browsed
    // and the shown day is outside the grid.
    week.push_back({{"date", date},
                    {"number", day.day},
                    {"inMonth", day.month == first.month},
                    {"color", color},
                    {"dot", entry && !entry->mood && !future},
                    {"today", date == today},
                    {"shown", date == shown},
                    {"future", future},
                    {"label", label},
                    {"to", routeTo(date, today)}});
    // The exchange moves out the full row and leaves an empty array for the next. The range is
    // whole weeks, so no partial row is left over at the end.
    if (week.size() == 7) weeks.push_back(std::exchange(week, json::array()));
  });
  const std::string title = monthTitle(first.year, first.month);
  return {{"title", title},
          {"label", "Journal for " + title},
          {"previousMonth", monthKey(previous.year, previous.month)},
          {"nextMonth", atCurrent ? json(nullptr) : json(monthKey(next.year, next.month))},
          {"heads", heads},
          {"weeks", weeks}};
}

json recentJson(const JournalSources& sources, std::string_view shown, std::string_view today) {
  json entries = json::array();
  // The store keeps its items newest first, so stopping after eight gives the latest ones without
  // sorting.
  for (const JournalEntry& entry : sources.journal.items()) {
    if (entries.size() == kRecentEntries) break;
    // The memo emoji marks an entry without a mood. `shown` lets the list mark the day open in the
    // form.
    entries.push_back({{"date", entry.id},
                       {"to", routeTo(entry.id, today)},
                       {"emoji", entry.mood ? moodOf(*entry.mood).emoji : "📝"},
                       {"day", relativeDay(entry.id, today, sources.formatter.settings().dateFormat)},
                       {"snippet", entrySnippet(entry)},
                       {"shown", entry.id == shown}});
  }
  return {{"title", "Recent entries"},
          {"empty", entries.empty() ? json("No entries yet. Start with today.") : json(nullptr)},
          {"entries", entries}};
}

}  // namespace

json journalPage(const JournalSources& sources, std::string_view routeDate, std::string_view month) {
  const Formatter& formatter = sources.formatter;
  // Read once and passed on, so a page built around midnight cannot mix two days.
  const std::string today = formatter.todayIso();
  // A missing, unreal or future route date becomes today here, which is what lets the helpers
  // unwrap the date without checking.
  const std::string date = shownDay(routeDate, today);
  const int weekStartsOn = formatter.settings().weekStartsOn == 0 ? 0 : 1;
  const JournalStore& journal = sources.journal;
  // The streak counts back from today and not from the shown day, so it stays the same while
  // browsing older entries.
  const int streak = writingStreak([&](const std::string& day) { return journal.find(day) != nullptr; }, today);
  const JournalEntry* entry = journal.find(date);
  const bool weekEnd = isWeekEnd(date, weekStartsOn);
  // The summary covers the week of the shown day, whichever month the calendar displays.
  const WeekSummary summary = weekSummary(
      date, weekStartsOn, formatter.zone(), [&](const std::string& day) { return journal.find(day); }, sources.tasks,
      sources.habits);
  const std::string previous = addDays(date, -1);
  const std::string next = addDays(date, 1);
  // `next` is null on today because later days cannot be shown. `values` is filled even without an
  // entry, with blanks for the form, so `exists` is what tells the two cases apart.
  return {
      {"title", "Journal"},
      {"subtitle", streak > 0 ? std::to_string(streak) + "-day writing streak" : "One entry per day"},
      {"streak", streak},
      {"today", today},
      {"date", date},
      {"heading", heading(date, today)},
      {"dateLine", longDate(date)},
      {"formLabel", "Journal entry for " + formatter.formatDate(date)},
      {"previous", {{"date", previous}, {"to", routeTo(previous, today)}}},
      {"next", date == today ? json(nullptr) : json({{"date", next}, {"to", routeTo(next, today)}})},
      {"exists", entry != nullptr},
      {"values", formValues(entry)},
      {"limits", formLimits()},
      {"moods", moodChoices()},
      {"reviewPrompt",
       {{"text", weekEnd ? "It's the end of the week. Take a few minutes to look back."
                         : "Look back on the week: wins, challenges, lessons and next focus."},
        {"emphasised", weekEnd}}},
      {"reviewFields", reviewFields()},
      {"summary", summaryJson(sources, summary)},
      {"calendar", calendarJson(sources, date, today, month)},
      {"recent", recentJson(sources, date, today)},
  };
}

// Only words the dialog; it neither looks up nor deletes the entry.
json deleteConfirmation(const Formatter& formatter, std::string_view date) {
  return {{"title", "Delete this journal entry?"},
          {"text", "Your entry for " + formatter.formatDate(date) + " will be deleted. You can undo this right after."},
          {"confirm", "Delete"}};
}

}  // namespace quorbit::journal
