#pragma once
// The display-ready answers of the tasks screens: the overview, a view page
// (smart view or list, with search and tag filter), the navigation counts and
// the Today's tasks dashboard card.
#include <cstddef>
#include <string>

#include <nlohmann/json.hpp>

#include "planning/tasks/task_display.hpp"
#include "planning/tasks/tasks_views.hpp"

namespace quorbit::tasks {

nlohmann::json overviewPage(const TasksStore& store, const RowContext& rows);

struct ViewQuery {
  ViewRef ref;
  std::string q;
  std::string tag;
  std::size_t limit = 200;  // rows sent at most; the page asks for more
};
nlohmann::json viewPage(const TasksStore& store, const RowContext& rows, const ViewQuery& query);
// Every task the completed view shows with that tag filter, also beyond the
// rows sent: what its "Clear all" deletes.
std::vector<std::string> clearableTasks(const TasksStore& store, std::string_view tag, std::string_view today);

nlohmann::json countsJson(const TaskCounts& counts);

inline constexpr std::size_t kCardRows = 6;
nlohmann::json todayCard(const TasksStore& store, const RowContext& rows);

}  // namespace quorbit::tasks
