/*
 * Turns goals and what is known about them into the JSON the pages show, with the wording already
 * done. The functions only read: they take a GoalsContext or a goal, build a new answer and store
 * nothing. goalsList and dashboardCard walk the goals in store order and ask the context for
 * progress and due check-ins, while small helpers build a card, a row or an empty text. A block
 * with nothing to show is null, and the keys have to agree with the shapes in
 * goals_view_shapes.cpp.
 */
#include "planning/goals/goals_views.hpp"

#include "core/text/counted.hpp"

#include <algorithm>

#include "core/views/link_picker.hpp"
#include "planning/habits/habit_rules.hpp"
#include "planning/tasks/task_display.hpp"
#include "planning/tasks/task_link_options.hpp"

namespace quorbit::goals {
namespace {

using nlohmann::json;

// Limits the rows only; active goals beyond it still count towards the due check-ins.
constexpr int kDashboardGoals = 3;

// A fact is added only when there is something to tell. The reading goal counts as one more key
// result: two stored ones plus reading make 3.
json goalCard(const GoalsContext& context, const Goal& goal) {
  const Progress& p = context.progressOf(goal);
  json facts = json::array();
  if (const AreaInfo* area = context.findArea(goal.areaId)) facts.push_back(area->icon + " " + area->name);
  const int keyResults = static_cast<int>(goal.keyResults.size()) + (p.reading ? 1 : 0);
  if (keyResults > 0) facts.push_back(tasks::counted(keyResults, "key result"));
  if (p.milestonesTotal > 0)
    facts.push_back(std::to_string(p.milestonesDone) + "/" + std::to_string(p.milestonesTotal) + " milestones");
  if (p.tasksTotal > 0) facts.push_back(std::to_string(p.tasksDone) + " of " + texts::counted(p.tasksTotal, "task"));
  if (p.habitPercent) facts.push_back("habits " + std::to_string(*p.habitPercent) + "%");
  // When this is true the collected facts are replaced as a whole, so the area is not shown
  // either.
  const bool nothingLinked =
      goal.taskIds.empty() && goal.habitIds.empty() && goal.keyResults.empty() && goal.milestones.empty() && !p.reading;
  // A badge appears only for an active goal that is not on track; an achieved or dropped goal gets
  // none, whatever health it still holds.
  json health = nullptr;
  if (goal.status == "active" && goal.health != "onTrack") {
    const Label& h = labelOf(kHealth, goal.health);
    health = {{"label", h.label}, {"color", h.color}};
  }
  json ifThen = nullptr;
  if (!goal.woop.obstacle.empty() && !goal.woop.plan.empty())
    ifThen = "If " + goal.woop.obstacle + ", then I will " + goal.woop.plan + ".";
  return {{"id", goal.id},
          {"title", goal.title},
          {"color", goal.color},
          {"percent", p.percent},
          {"achieved", goal.status == "achieved"},
          {"label", goalLabel(goal, p.percent)},
          {"health", std::move(health)},
          {"ifThen", std::move(ifThen)},
          {"description", goal.description},
          {"facts", nothingLinked ? json::array({"Nothing linked yet"}) : std::move(facts)},
          {"deadline", deadlineState(context, goal)}};
}

json emptyFor(std::string_view show) {
  if (show == "achieved")
    return {{"title", "No achieved goals"}, {"text", "Goals you mark as achieved show up here."}, {"action", nullptr}};
  if (show == "archived")
    return {
        {"title", "No dropped goals"}, {"text", "Goals you drop are kept here, out of the way."}, {"action", nullptr}};
  return {{"title", "What do you want to achieve?"},
          {"text", "Set a goal, then link the tasks and habits that get you there. Progress updates by itself."},
          {"action", "Add a goal"}};
}

json checkinRow(const Goal& goal) {
  return {{"id", goal.id},
          {"title", goal.title},
          {"color", goal.color},
          {"buttonLabel", "Check in on “" + goal.title + "”"}};
}

// "All areas" and each life area at least one goal uses; none while no goal has an area.
json areaChips(const GoalsContext& context, std::string_view chosen) {
  // The empty value means no filter, as goalsList tests with area.empty().
  json chips = json::array({{{"value", ""}, {"label", "All areas"}, {"on", chosen.empty()}}});
  for (const AreaInfo& area : context.areas()) {
    const auto goals = context.goals().goals();
    // Goals of every status count, so an area used only by dropped goals keeps its chip.
    if (std::none_of(goals.begin(), goals.end(), [&](const Goal& goal) { return goal.areaId == area.id; })) continue;
    chips.push_back({{"value", area.id}, {"label", area.icon + " " + area.name}, {"on", chosen == area.id}});
  }
  // "All areas" is in the list from the start, so a size of 1 means that no area is in use.
  return chips.size() > 1 ? chips : json::array();
}

}  // namespace

json areaTabs() {
  return json::array({{{"label", "Goals"}, {"to", "/goals"}},
                      {{"label", "Dreams"}, {"to", "/goals/dreams"}},
                      {{"label", "Vision"}, {"to", "/goals/vision"}},
                      {{"label", "Letters"}, {"to", "/goals/letters"}},
                      {{"label", "Achieved"}, {"to", "/goals/achievements"}}});
}

// The counts cover all goals and only the cards are filtered, so the numbers on the choices do not
// change with the chosen area. An unknown `show` falls back to active goals.
json goalsList(const GoalsContext& context, std::string_view show, std::string_view area) {
  if (show != "achieved" && show != "archived") show = "active";
  int active = 0, achieved = 0, dropped = 0;
  json due = json::array(), cards = json::array();
  for (const Goal& goal : context.goals().goals()) {
    active += goal.status == "active";
    achieved += goal.status == "achieved";
    dropped += goal.status == "archived";
    // Tested apart from the filters, so a due goal is listed even when its card is not.
    if (context.checkinDueFor(goal)) due.push_back(checkinRow(goal));
    if (goal.status == show && (area.empty() || goal.areaId == area)) cards.push_back(goalCard(context, goal));
  }
  // Stays null without active goals, even if some are achieved. Two active and one achieved give
  // "2 active · 1 achieved".
  json subtitle = nullptr;
  if (active > 0)
    subtitle =
        std::to_string(active) + " active" + (achieved > 0 ? " · " + std::to_string(achieved) + " achieved" : "");
  // A count of zero is left off: "Active (2)", but plain "Dropped".
  const auto choice = [](std::string value, std::string label, int n) {
    return json{{"value", std::move(value)}, {"label", n > 0 ? label + " (" + std::to_string(n) + ")" : label}};
  };
  json showChoice = nullptr;
  if (active + achieved + dropped > 0)
    showChoice = {{"label", "Show goals"},
                  {"value", show},
                  {"choices",
                   {choice("active", "Active", active), choice("achieved", "Achieved", achieved),
                    choice("archived", "Dropped", dropped)}}};
  // Braced lists are evaluated in the order written, so "empty" has to stand before "goals", which
  // moves the cards away. The other way round, a full list would look empty.
  return {{"title", "Dreams & Goals"},
          {"subtitle", std::move(subtitle)},
          {"newLabel", "New goal"},
          {"tabs", areaTabs()},
          {"checkins", due.empty() ? json(nullptr) : json{{"heading", "Weekly check-in"}, {"goals", std::move(due)}}},
          {"show", std::move(showChoice)},
          {"areas", areaChips(context, area)},
          {"empty", cards.empty() ? emptyFor(show) : json(nullptr)},
          {"goals", std::move(cards)}};
}

json dashboardCard(const GoalsContext& context) {
  json goals = json::array();
  int dueCount = 0;
  const Goal* firstDue = nullptr;
  for (const Goal& goal : context.goals().goals()) {
    if (goal.status != "active") continue;
    // Comes before the row limit so that due goals further down are counted too. The counter rises
    // only for a due goal, and firstDue keeps the first of them.
    if (context.checkinDueFor(goal) && dueCount++ == 0) firstDue = &goal;
    if (goals.size() >= kDashboardGoals) continue;
    const Progress& p = context.progressOf(goal);
    goals.push_back({{"id", goal.id},
                     {"title", goal.title},
                     {"color", goal.color},
                     {"percent", p.percent},
                     {"line", std::to_string(p.percent) + "% · " + std::string(labelOf(kHealth, goal.health).label)}});
  }
  json due = nullptr;
  // With a count of 1 firstDue is set, so the goal can be named; with more, only the number is
  // given.
  if (dueCount == 1)
    due = {{"text", "Weekly check-in due for “" + firstDue->title + "”"}, {"to", "/goals"}};
  else if (dueCount > 1)
    due = {{"text", std::to_string(dueCount) + " weekly check-ins due"}, {"to", "/goals"}};
  const auto& vision = context.vision();
  json letters = nullptr;
  if (vision.readyLetters == 1)
    letters = {{"text", "A letter to your future self is ready to open"}, {"to", "/goals/letters"}};
  else if (vision.readyLetters > 1)
    letters = {{"text", std::to_string(vision.readyLetters) + " letters are ready to open"}, {"to", "/goals/letters"}};
  // Worked out before `goals` is moved into the answer. A letter that is ready is enough to hold
  // back the empty text.
  const bool empty = goals.empty() && vision.readyLetters == 0;
  // The theme follows the first four characters of today's date: 2030-05-01 gives "2030: " and the
  // theme.
  return {{"subtitle", vision.theme ? json(context.today().substr(0, 4) + ": " + *vision.theme) : json(nullptr)},
          {"link", {{"label", "Open Dreams & Goals"}, {"to", "/goals"}}},
          {"empty", empty ? json("No active goals. Pick a dream and turn it into a goal.") : json(nullptr)},
          {"goals", std::move(goals)},
          {"checkins", std::move(due)},
          {"letters", std::move(letters)}};
}

// `goal` may be null; then no linked task ids are passed on and no archived habit is offered.
json linkOptions(const GoalsContext& context, const Goal* goal) {
  const auto linked = [](const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
  };
  json taskOptions =
      tasks::taskLinkOptions(context.tasks(), context.formatter(), goal ? goal->taskIds : std::vector<std::string>{});
  const int weekStartsOn = context.formatter().settings().weekStartsOn;
  json habitOptions = json::array();
  for (const habits::Habit& habit : context.habits().items()) {
    // An archived habit is offered only if this goal already links it; without that exception the
    // existing link would be missing from the picker.
    if (habit.archived && !(goal && linked(goal->habitIds, habit.id))) continue;
    habitOptions.push_back(views::linkOption(habit.id, habit.name, habits::scheduleLabel(habit.schedule, weekStartsOn),
                                             habit.icon, false));
  }
  return {{"tasks", views::linkPicker("Tasks", "No open tasks yet. You can add steps from the goal page.",
                                      std::move(taskOptions))},
          {"habits",
           views::linkPicker("Habits", "No habits yet. Create one on the Habits page.", std::move(habitOptions))}};
}

// The text matches GoalsStore::deleteGoal, which removes the goal's record and touches no task or
// habit.
json deleteConfirmation(const Goal& goal) {
  return {{"title", "Delete “" + goal.title + "”?"},
          {"text", "Only the goal is deleted. Its linked tasks and habits stay as they are."},
          {"confirm", "Delete"}};
}

}  // namespace quorbit::goals
