/*
 * Turns the tasks store into the JSON that the task screens show: the overview with its tiles, the
 * page of one view or list, the counts, and the card for today. A page is built in a fixed order:
 * select the tasks, filter them by tag, sort them, then write out at most the allowed number of
 * rows, while the totals still count the whole selection. The selections are pointers into the
 * store, so they hold only while the store stays unchanged, and nothing here changes it.
 * RowContext formats each row and supplies the current day, so one page cannot mix two days.
 */
#include "planning/tasks/tasks_pages.hpp"

#include <algorithm>

#include "core/text/formats.hpp"
#include "core/text/tags.hpp"
#include "core/text/unicode.hpp"

namespace quorbit::tasks {
namespace {

// Both keys are present in every answer; a value the view does not preset becomes null.
nlohmann::json preset(const Preset& p) {
  return {{"listId", p.listId ? nlohmann::json(*p.listId) : nlohmann::json(nullptr)},
          {"dueDate", p.dueDate ? nlohmann::json(*p.dueDate) : nlohmann::json(nullptr)}};
}

// Stands in for the whole page when the list or view is unknown. It has none of the other page
// keys, so a reader must look at "found" first.
nlohmann::json notFound() {
  return {{"found", false},
          {"notFound",
           {{"title", "List not found"}, {"text", "This list may have been deleted."}, {"action", "Go to Today"}}}};
}

// The first reason that applies wins: the search, then the tag, then the list, then the smart
// view. One of list and view must be set, because the last part uses view without a check. A
// search for "zebra" with the tag "home" reads: Nothing matches “zebra” with #home. Try another
// word.
nlohmann::json emptyState(const ViewQuery& query, bool searching, const TaskList* list, const SmartView* view) {
  if (searching) {
    std::string text = "Nothing matches “" + query.q + "”";
    if (!query.tag.empty()) text += " with #" + query.tag;
    return {{"title", "No matching tasks"},
            {"text", text + ". Try another word."},
            {"action", "clearSearch"},
            {"actionLabel", "Clear search"}};
  }
  if (!query.tag.empty())
    return {{"title", "No tasks tagged #" + query.tag + " here"},
            {"text", "Try another screen or remove the tag filter."},
            {"action", "removeTag"},
            {"actionLabel", "Remove tag filter"}};
  if (list)
    return {{"title", list->name + " is empty"},
            {"text", "Add the first task to this list."},
            {"action", "addTask"},
            {"actionLabel", "Add a task"}};
  // These are the same two views that get no quick add line in viewPage.
  const bool canAdd = view->id != "completed" && view->id != "overdue";
  return {{"title", view->emptyTitle},
          {"text", view->emptyText},
          {"action", canAdd ? nlohmann::json("addTask") : nlohmann::json(nullptr)},
          {"actionLabel", canAdd ? nlohmann::json("Add a task") : nlohmann::json(nullptr)}};
}

// Writes the rows from `from` up to, but not including, `to`. There is no bounds check here, so
// callers limit `to` to the number of tasks.
nlohmann::json rowsOf(const std::vector<const Task*>& tasks, std::size_t from, std::size_t to, const RowContext& rows,
                      bool showList) {
  nlohmann::json out = nlohmann::json::array();
  for (std::size_t i = from; i < to; ++i) out.push_back(rows.row(*tasks[i], showList));
  return out;
}

}  // namespace

nlohmann::json overviewPage(const TasksStore& store, const RowContext& rows) {
  const TaskCounts counts = countTasks(store, rows.today());
  // Matched to smartViews() by position: the first view takes the first number, and so on.
  // "completed" has no number here and must come after the other five; reordering the views means
  // reordering this array as well.
  const int viewCounts[] = {counts.today, counts.upcoming, counts.overdue, counts.all, counts.inbox};
  nlohmann::json tiles = nlohmann::json::array();
  std::size_t i = 0;
  for (const auto& view : smartViews()) {
    tiles.push_back({{"id", view.id},
                     {"title", view.title},
                     {"color", view.color},
                     {"count", view.id == "completed" ? nlohmann::json(nullptr) : nlohmann::json(viewCounts[i])}});
    ++i;
  }
  nlohmann::json lists = nlohmann::json::array();
  for (const auto& list : store.lists()) {
    // A list missing from the counts shows 0. It is looked up first because at() throws for an
    // unknown key.
    const int open = counts.lists.count(list.id) ? counts.lists.at(list.id) : 0;
    lists.push_back({{"id", list.id},
                     {"name", list.name},
                     {"color", list.color},
                     {"letter", firstLetterUpper(list.name)},
                     {"count", open}});
  }
  return {{"title", "Tasks"},
          {"tiles", std::move(tiles)},
          {"lists", std::move(lists)},
          {"noLists", "You have no lists yet. Lists help you group tasks, like Work or Groceries."}};
}

// Selects like the completed page does without a search, but with no limit, so it also covers
// tasks beyond the rows sent. It returns copies of the ids rather than pointers, so the caller can
// delete the tasks while going through them.
std::vector<std::string> clearableTasks(const TasksStore& store, std::string_view tag, std::string_view today) {
  std::vector<const Task*> tasks = viewTasks(store, ViewRef{"completed", ""}, today);
  filterByTag(tasks, tag);
  std::vector<std::string> ids;
  ids.reserve(tasks.size());
  for (const Task* task : tasks) ids.push_back(task->id);
  return ids;
}

nlohmann::json viewPage(const TasksStore& store, const RowContext& rows, const ViewQuery& query) {
  const ViewRef& ref = query.ref;
  const TaskList* list = ref.isList() ? store.findList(ref.listId) : nullptr;
  const SmartView* view = ref.isList() ? nullptr : findSmartView(ref.view);
  // From here on exactly one of list and view is set, which the choices between them below rely
  // on.
  if (!list && !view) return notFound();

  // Text made of spaces alone counts as no search. The trimmed text is what gets searched, while
  // the answer returns the text as typed.
  const std::string q = texts::trim(query.q);
  const bool searching = !q.empty();
  const std::string& today = rows.today();
  // A search looks through the whole store and not just this view, though the page keeps the
  // view's title and colour.
  std::vector<const Task*> tasks = searching ? searchTasks(store, q) : viewTasks(store, ref, today);
  filterByTag(tasks, query.tag);
  // The sort is told the limit because only that many rows are sent; the tasks beyond it matter
  // only for the totals.
  if (searching)
    sortSearchResults(tasks, query.limit);
  else
    sortForView(tasks, ref, query.limit);

  nlohmann::json out{
      {"found", true}, {"kind", list ? "list" : "smart"}, {"id", list ? list->id : std::string(view->id)}};
  out["title"] = list ? list->name : std::string(view->title);
  out["color"] = list ? list->color : std::string(view->color);
  // Counted after the tag filter and before the limit, so the subtitle names all matches.
  const auto n = static_cast<std::int64_t>(tasks.size());
  std::string subtitle;
  if (searching)
    subtitle = counted(n, "result") + " in all tasks";
  else if (ref.view == "completed")
    subtitle = counted(n, "completed task");
  else
    subtitle = counted(n, "open task");
  if (!searching && ref.view == "today") subtitle += " · " + rows.formatter().formatDate(today);
  out["subtitle"] = subtitle;
  out["searching"] = searching;
  out["q"] = query.q;
  // The filter box names the active tag even when no task carries it (any more).
  std::vector<std::string> choices = tagChoices(store);
  std::string activeTag = query.tag;
  // When a choice is the same tag in another spelling, the choice's spelling is used, so the
  // active tag equals one of the options exactly.
  if (!activeTag.empty()) {
    const auto same = std::find_if(choices.begin(), choices.end(),
                                   [&](const std::string& tag) { return texts::sameTag(tag, activeTag); });
    if (same != choices.end())
      activeTag = *same;
    else
      choices.push_back(activeTag);
  }
  out["tag"] = activeTag;
  out["tagChoices"] = std::move(choices);

  // Optional parts like this one start as null and are filled in when they apply, so a found page
  // has the same keys in every state.
  out["overdueBanner"] = nullptr;
  if (!searching && ref.view == "today") {
    // Counts the whole store, so the banner names all overdue tasks even when a tag narrows the
    // page.
    const int overdue = countTasks(store, today).overdue;
    if (overdue > 0) out["overdueBanner"] = "You have " + counted(overdue, "overdue task");
  }
  out["quickAdd"] = nullptr;
  if (!searching && ref.view != "completed" && ref.view != "overdue") {
    std::string placeholder = "Add a task and press Enter";
    if (list)
      placeholder = "Add a task to " + list->name + " and press Enter";
    else if (ref.view == "today")
      placeholder = "Add a task for today and press Enter";
    out["quickAdd"] = {{"placeholder", placeholder}};
  }
  out["preset"] = preset(presetFor(ref, today));
  // Search results and the upcoming, overdue and completed views cannot be reordered by hand. The
  // tip also needs a second task, as a single row has nowhere to move.
  const bool reorderable = !searching && (list || ref.view == "today" || ref.view == "all" || ref.view == "inbox");
  out["reorderable"] = reorderable;
  out["tip"] = reorderable && tasks.size() > 1
                   ? nlohmann::json("Tip: drag the handle on the left to reorder. Press N for a new task, / to search.")
                   : nlohmann::json(nullptr);
  // "Clear all" asks the core for the view's tasks again (clearableTasks).
  out["canClearAll"] = ref.view == "completed" && !searching && !tasks.empty();
  out["listMenu"] = list != nullptr;

  // With nine tasks and a limit of 3, total is 9 and shown is 3.
  const std::size_t shown = std::min(tasks.size(), query.limit);
  out["total"] = tasks.size();
  out["shown"] = shown;
  out["empty"] = tasks.empty() ? emptyState(query, searching, list, view) : nlohmann::json(nullptr);
  // On a list's own page the rows leave out the list, which would be the same on each of them.
  const bool showList = !list;
  nlohmann::json groups = nlohmann::json::array();
  if (!searching && ref.view == "upcoming") {
    // Makes one group per run of equal due dates, so the sort must have put equal dates next to
    // each other. With days 11, 11, 12, 12, 12 and a limit of 4, the groups are rows 0 to 1 and
    // rows 2 to 3, and the last day is cut short. `end` moves at least one step because a task
    // matches its own date, so the loop comes to an end.
    for (std::size_t start = 0; start < shown;) {
      std::size_t end = start;
      while (end < shown && tasks[end]->dueDate == tasks[start]->dueDate) ++end;
      const std::string date = tasks[start]->dueDate.value_or("");
      const std::string heading = rows.relativeDay(date);
      const std::string formatted = rows.formatter().formatDate(date);
      // The date is dropped when the heading already is that same text, so it does not show twice.
      groups.push_back({{"heading", heading},
                        {"date", formatted == heading ? nlohmann::json(nullptr) : nlohmann::json(formatted)},
                        {"tasks", rowsOf(tasks, start, end, rows, showList)}});
      start = end;
    }
  } else {
    groups.push_back({{"heading", nullptr}, {"date", nullptr}, {"tasks", rowsOf(tasks, 0, shown, rows, showList)}});
  }
  out["groups"] = std::move(groups);

  out["completedSection"] = nullptr;
  if (list && !searching) {
    // The label counts all completed tasks with the tag, but the rows stop at the limit: 12 tasks
    // with a limit of 10 read "(12)" above 10 rows. "empty" looks at the open tasks alone, so an
    // empty list can still have this section.
    auto completed = completedInList(store, list->id);
    filterByTag(completed, query.tag);
    if (!completed.empty()) {
      const std::string count = "(" + std::to_string(completed.size()) + ")";
      out["completedSection"] = {{"showLabel", "Show completed " + count},
                                 {"hideLabel", "Hide completed " + count},
                                 {"tasks", rowsOf(completed, 0, std::min(completed.size(), query.limit), rows, false)}};
    }
  }
  return out;
}

nlohmann::json countsJson(const TaskCounts& counts) {
  // Starts as an object, so a store without list counts answers {} and not null.
  nlohmann::json lists = nlohmann::json::object();
  for (const auto& [id, n] : counts.lists) lists[id] = n;
  return {{"today", counts.today}, {"upcoming", counts.upcoming}, {"overdue", counts.overdue},
          {"all", counts.all},     {"inbox", counts.inbox},       {"lists", std::move(lists)}};
}

nlohmann::json todayCard(const TasksStore& store, const RowContext& rows) {
  const std::string& today = rows.today();
  std::vector<const Task*> overdue, dueToday;
  int doneToday = 0;
  // Taken by reference, since the addresses are kept. Dates are year-month-day text, so comparing
  // the text compares the days: "2026-03-09" is before "2026-03-10". A completed task counts by
  // its due date, not by the day it was completed.
  for (const auto& task : store.tasks()) {
    if (!task.dueDate) continue;
    if (task.completed) {
      if (*task.dueDate == today) ++doneToday;
    } else if (*task.dueDate < today) {
      overdue.push_back(&task);
    } else if (*task.dueDate == today) {
      dueToday.push_back(&task);
    }
  }
  sortForView(overdue, {"overdue", ""});
  sortForView(dueToday, {"today", ""});
  // Each part is sorted by its own view's rule and overdue comes first, so overdue tasks take the
  // card's rows before those due today.
  std::vector<const Task*> items = overdue;
  items.insert(items.end(), dueToday.begin(), dueToday.end());

  nlohmann::json out{{"title", "Today's tasks"},
                     {"link", {{"label", "See all of today's tasks"}, {"to", "/tasks/today"}}}};
  if (items.empty()) {
    out["subtitle"] = doneToday > 0 ? nlohmann::json("All done · " + std::to_string(doneToday) + " completed today")
                                    : nlohmann::json(nullptr);
    out["emptyText"] = doneToday > 0 ? "Everything for today is done. Nice work!" : "Nothing due today.";
  } else {
    // The number due today is named even when it is 0, the other two only above 0, as in "2
    // overdue · 0 due today · 1 done".
    std::vector<std::string> parts;
    if (!overdue.empty()) parts.push_back(std::to_string(overdue.size()) + " overdue");
    parts.push_back(std::to_string(dueToday.size()) + " due today");
    if (doneToday > 0) parts.push_back(std::to_string(doneToday) + " done");
    std::string subtitle;
    for (const auto& part : parts) subtitle += (subtitle.empty() ? "" : " · ") + part;
    out["subtitle"] = subtitle;
    out["emptyText"] = nullptr;
  }
  out["tasks"] = rowsOf(items, 0, std::min(items.size(), kCardRows), rows, true);
  out["more"] = nullptr;
  // Leads to where the hidden tasks are. If the overdue ones alone do not fit, some of them are
  // hidden and the link opens the overdue view; otherwise everything hidden is due today.
  if (items.size() > kCardRows)
    out["more"] = {{"label", "+ " + std::to_string(items.size() - kCardRows) + " more"},
                   {"to", overdue.size() > kCardRows ? "/tasks/overdue" : "/tasks/today"}};
  out["quickAdd"] = {{"placeholder", "Add a task for today"}, {"dueDate", today}};
  return out;
}

}  // namespace quorbit::tasks
