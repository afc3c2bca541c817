#pragma once
// The display-ready answers of the deadlines screens: the page with its
// three tabs (Upcoming, Year overview, Done), the dashboard card, the
// sidebar count and the delete question. Pure reads of the stores.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/settings/formatter.hpp"
#include "planning/deadlines/deadline_rules.hpp"
#include "planning/deadlines/deadlines_store.hpp"
#include "planning/notes/notes_store.hpp"
#include "planning/tasks/tasks_store.hpp"

namespace quorbit::deadlines {

// What every deadlines view needs: the stores, the formats and today.
class DeadlinesContext {
 public:
  DeadlinesContext(const DeadlinesStore& store, const notes::NotesStore& notes, const tasks::TasksStore& tasks,
                   const Formatter& formatter);
  const DeadlinesStore& store() const { return store_; }
  const notes::NotesStore& notes() const { return notes_; }
  const tasks::TasksStore& tasks() const { return tasks_; }
  const Formatter& formatter() const { return formatter_; }
  const std::string& today() const { return today_; }
  // Every deadline, open ones first, each by date then title.
  const std::vector<const Deadline*>& all() const { return all_; }

 private:
  const DeadlinesStore& store_;
  const notes::NotesStore& notes_;
  const tasks::TasksStore& tasks_;
  const Formatter& formatter_;
  std::string today_;
  std::vector<const Deadline*> all_;
};

// show: upcoming (default), year or done; year: the overview's (this year when none).
nlohmann::json deadlinesPage(const DeadlinesContext& context, std::string_view show, std::optional<int> year);
nlohmann::json dashboardCard(const DeadlinesContext& context);
// {upcoming}: the deadlines needing attention.
nlohmann::json countsJson(const DeadlinesContext& context);
nlohmann::json deleteConfirmation(const Deadline& deadline);

// "“Tax return” done" / "“Tax return” done. Next: 1 May 2027".
std::string doneNotice(const DeadlinesContext& context, const Deadline& after);

}  // namespace quorbit::deadlines
