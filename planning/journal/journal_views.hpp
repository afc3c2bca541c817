#pragma once
// The display-ready answers of the journal screen: the page for a day with
// its form, week summary, month calendar and recent entries, and the
// sentences of the delete confirmation. Pure reads of the stores.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/settings/formatter.hpp"
#include "planning/habits/habit.hpp"
#include "planning/journal/journal_store.hpp"
#include "planning/tasks/task.hpp"

namespace quorbit::journal {

// What the page reads besides the journal: formats and today, and the tasks
// and habits a week summary counts.
struct JournalSources {
  const JournalStore& journal;
  const Formatter& formatter;
  std::vector<const tasks::Task*> tasks;
  std::vector<const habits::Habit*> habits;
};

// `routeDate`: the route's day (today when malformed, impossible or later);
// `month`: the calendar's month `yyyy-MM` (the shown day's when left out).
nlohmann::json journalPage(const JournalSources& sources, std::string_view routeDate, std::string_view month);
nlohmann::json deleteConfirmation(const Formatter& formatter, std::string_view date);

}  // namespace quorbit::journal
