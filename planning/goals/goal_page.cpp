// The goal page: header, how it's going, key results, milestones, plan,
// check-ins with the chart's three series, smaller goals, tasks and habits.
#include <algorithm>

#include "core/dates/calendar_date.hpp"
#include "planning/goals/goals_views.hpp"
#include "planning/habits/habit_rules.hpp"
#include "planning/tasks/task_display.hpp"

namespace quorbit::goals {
namespace {

using nlohmann::json;

json option(std::string_view action, std::string_view label) { return {{"action", action}, {"label", label}}; }

// The achieved and archived states come before health, so a finished or dropped goal no longer
// shows its last health label. A null colour means the view gets no colour for the text.
json statusLine(const GoalsContext& context, const Goal& goal) {
  if (goal.status == "achieved") {
    // achievedAt is an instant, so it is first turned into a calendar day and then formatted. An
    // achieved goal without one shows today.
    const std::string day = goal.achievedAt ? context.formatter().dateOfInstant(*goal.achievedAt) : context.today();
    return {{"text", "Achieved on " + context.formatter().formatDate(day)}, {"color", nullptr}};
  }
  if (goal.status == "archived") return {{"text", "Dropped"}, {"color", nullptr}};
  const Label& health = labelOf(kHealth, goal.health);
  return {{"text", health.label}, {"color", health.color}};
}

// A start date without a deadline gives null, just like no dates at all.
json datesText(const GoalsContext& context, const Goal& goal) {
  const auto& f = context.formatter();
  if (goal.startDate && goal.deadline) return f.formatDate(*goal.startDate) + " – " + f.formatDate(*goal.deadline);
  if (goal.deadline) return "Deadline " + f.formatDate(*goal.deadline);
  return nullptr;
}

json howItsGoing(const GoalsContext& context, const Goal& goal, const Progress& p) {
  // Health, pace and check-ins concern only goals still being worked on; for an achieved or
  // dropped goal the whole block is null.
  if (goal.status != "active") return nullptr;
  json choices = json::array();
  for (const Label& h : kHealth) choices.push_back({{"value", h.value}, {"label", h.label}, {"color", h.color}});
  // Can be empty, and then there is no pace to compare with and "figures" is null. With 40 percent
  // done and 55 gone the line reads "40% done · 55% of the time gone".
  const auto gone = timeGone(goal, context.today());
  const auto latest = context.goals().latestCheckin(goal.id);
  // Worked out once so that the button's label and the checkinDue flag can't disagree.
  const bool due = context.checkinDueFor(goal);
  return {
      {"health", goal.health},
      {"choices", std::move(choices)},
      {"figures", gone ? json(std::to_string(p.percent) + "% done · " + std::to_string(*gone) + "% of the time gone")
                       : json(nullptr)},
      {"behind", behindSchedule(goal, p.percent, context.today())
                     ? json("You're more than 15 points behind the time that has passed. Mark this goal as at risk?")
                     : json(nullptr)},
      {"checkinLabel", due ? "Weekly check-in due" : "Check in"},
      {"checkinDue", due},
      {"lastCheckin", latest ? "Last check-in " + context.formatter().formatDate(*latest) : "No check-ins yet"}};
}

// Needs the progress of this same goal: figures are matched to key results by position, with no
// bounds check. Taking p from context.progressOf(goal) and leaving the goal's key results
// unchanged in between keeps the two in line.
json keyResults(const Goal& goal, const Progress& p) {
  json items = json::array();
  for (std::size_t i = 0; i < goal.keyResults.size(); ++i) {
    const KeyResult& kr = goal.keyResults[i];
    const KeyResultFigure& figure = p.keyResults[i];
    // The direction follows from the numbers alone: start 80 and target 75 is a goal to go down
    // and gets the prefix. An equal start and target doesn't.
    std::string line = kr.target < kr.start ? "Lower is better · " : "";
    line +=
        kr.source == "manual" ? "Started at " + numberText(kr.start) : std::string(labelOf(kSources, kr.source).label);
    // 1 is the weight the dialog suggests, so only a different weight is worth showing.
    if (kr.weight != 1) line += " · weight " + numberText(kr.weight);
    // The value comes from the progress figure, not from kr.current, which the dialog changes only
    // for manual key results. A figure of 3, a target of 10 and the unit km give "3 / 10 km".
    std::string value = numberText(figure.value) + " / " + numberText(kr.target);
    if (!kr.unit.empty()) value += " " + kr.unit;
    items.push_back({{"id", kr.id},
                     {"title", kr.title},
                     {"value", std::move(value)},
                     {"percent", roundHalfUp(figure.fraction * 100)},
                     {"line", std::move(line)},
                     {"menuLabel", "Options for “" + kr.title + "”"}});
  }
  // The yearly reading goal gets a row of its own, without an id or a menu label, because it isn't
  // one of the goal's key results. The divisor is at least 1, so a target of 0 can't divide by
  // zero, and the share is capped: 6 of 24 books gives 25 percent, 30 of 24 gives 100.
  json reading = nullptr;
  if (p.reading)
    reading = {{"title", "Books read in " + std::to_string(p.reading->year)},
               {"value", std::to_string(p.reading->done) + " / " + std::to_string(p.reading->target)},
               {"percent", roundHalfUp(std::min(1.0, double(p.reading->done) / std::max(1, p.reading->target)) * 100)},
               {"line", "From your yearly reading goal"}};
  return {{"heading", "Key results"},
          {"empty", "Numbers that show you're getting there, like “Save € 5.000” or “Run 10 km”."},
          {"reading", std::move(reading)},
          {"items", std::move(items)}};
}

json milestones(const GoalsContext& context, const Goal& goal, const Progress& p) {
  // Sorts pointers, so the goal's own order of milestones isn't touched. They point into
  // goal.milestones and are used only within this call.
  std::vector<const Milestone*> sorted;
  for (const Milestone& m : goal.milestones) sorted.push_back(&m);
  std::stable_sort(sorted.begin(), sorted.end(), [](const Milestone* a, const Milestone* b) {
    // Dated milestones come first, earliest on top, followed by the undated ones. For A without a
    // date, B in May and C in March the result is C, B, A.
    if (a->date.has_value() != b->date.has_value()) return a->date.has_value();
    // Two undated milestones compare as equal, so the stable sort leaves them in their stored
    // order. Checking a->date is enough here, since both have a date or neither has.
    return a->date && *a->date < *b->date;
  });
  // A milestone dated today isn't overdue yet, and a done one never is.
  json items = json::array();
  for (const Milestone* m : sorted)
    items.push_back({{"id", m->id},
                     {"title", m->title},
                     {"done", m->done},
                     {"date", m->date ? json(context.formatter().formatDate(*m->date)) : json(nullptr)},
                     {"overdue", !m->done && m->date && *m->date < context.today()},
                     {"checkLabel", (m->done ? "Undo milestone “" : "Complete milestone “") + m->title + "”"},
                     {"menuLabel", "Options for milestone “" + m->title + "”"}});
  return {{"heading", "Milestones " + std::to_string(p.milestonesDone) + "/" + std::to_string(p.milestonesTotal)},
          {"empty", "Big moments on the way, with an optional date."},
          {"items", std::move(items)}};
}

json plan(const Goal& goal) {
  const Woop& w = goal.woop;
  json lines = json::array();
  const auto part = [](const std::string& text) { return text.empty() ? std::string("…") : text; };
  if (!w.wish.empty() || !w.outcome.empty() || !w.obstacle.empty() || !w.plan.empty()) {
    if (!w.wish.empty()) lines.push_back("Wish: " + w.wish);
    if (!w.outcome.empty()) lines.push_back("Best outcome: " + w.outcome);
    // Added as soon as one of the four answers is filled in, even when both the obstacle and the
    // plan are blank.
    lines.push_back("If " + part(w.obstacle) + ", then I will " + part(w.plan) + ".");
  }
  const Smart& s = goal.smart;
  // Pairs the name shown to the user with the answer. The pointers refer to goal.smart, so the
  // texts aren't copied and must not outlive the goal.
  const std::vector<std::pair<std::string_view, const std::string*>> answers = {{"specific", &s.specific},
                                                                                {"measurable", &s.measurable},
                                                                                {"achievable", &s.achievable},
                                                                                {"relevant", &s.relevant},
                                                                                {"time-bound", &s.timeBound}};
  std::string missing;
  int blank = 0;
  // blank counts the empty answers and also places the commas: it is still 0 at the first missing
  // name, so only later names get ", " in front.
  for (const auto& [name, text] : answers)
    if (text->empty()) missing += (blank++ ? ", " : "") + std::string(name);
  // Has three outcomes: complete when nothing is blank, a list of what is missing for one to four
  // blanks, and null when all five are blank, so a check nobody started isn't reported as
  // unfinished.
  json smart = nullptr;
  if (blank == 0)
    smart = "SMART check complete ✓";
  else if (blank < 5)
    smart = "SMART check: still missing " + missing + ".";
  return {{"lines", std::move(lines)},
          {"hint", lines.empty()
                       ? json("Optional: think it through with WOOP (wish, outcome, obstacle, plan) and a SMART check.")
                       : json(nullptr)},
          {"smart", std::move(smart)}};
}

// Relies on the store keeping check-ins in date order: the first one found starts the chart, the
// last one ends it, and the list is the same sequence reversed. Without check-ins the section is
// null.
json checkins(const GoalsContext& context, const Goal& goal) {
  std::vector<const GoalCheckin*> mine;
  for (const GoalCheckin& c : context.goals().checkins())
    if (c.goalId == goal.id) mine.push_back(&c);
  if (mine.empty()) return nullptr;
  const auto& f = context.formatter();
  json chart = nullptr;
  // A line needs two points, so a single check-in appears only in the list.
  if (mine.size() >= 2) {
    const std::string& first = mine.front()->date;
    // Check-ins that all fall on one day give a span of 0 days; raising it to 1 avoids dividing by
    // zero and puts each of them at x = 0.
    const double span = std::max<std::int64_t>(1, daysBetween(first, mine.back()->date).value_or(1));
    json progress = json::array(), ideal = json::array(), confidence = json::array();
    for (const GoalCheckin* c : mine) {
      // x runs from 0 to 1 by date, not by number. Check-ins on 1, 8 and 22 June have a span of 21
      // days and land at 0, one third and 1.
      const double x = double(daysBetween(first, c->date).value_or(0)) / span;
      progress.push_back({{"x", x}, {"y", c->progress}});
      // Dates for which timeGone gives nothing are left out, so this series can be shorter than
      // the others or empty. That is why each point carries its own x.
      if (const auto gone = timeGone(goal, c->date)) ideal.push_back({{"x", x}, {"y", *gone}});
      // Confidence is given out of 10 and is scaled to share the 0 to 100 axis: 7 is drawn at 70.
      confidence.push_back({{"x", x}, {"y", c->confidence * 10}});
    }
    chart = {{"label", "Check-ins by date, on a scale of 0 to 100"},
             {"from", f.formatDate(first)},
             {"to", f.formatDate(mine.back()->date)},
             {"series",
              {{{"name", "Progress"}, {"points", std::move(progress)}},
               {{"name", "Ideal (time gone)"}, {"points", std::move(ideal)}},
               {{"name", "Confidence (×10)"}, {"points", std::move(confidence)}}}}};
  }
  json items = json::array();
  // Newest first, the opposite of the chart's direction.
  for (auto it = mine.rbegin(); it != mine.rend(); ++it) {
    const GoalCheckin& c = **it;
    // An answer left blank becomes null, so its icon doesn't appear without text.
    const auto filled = [](const std::string& prefix, const std::string& text) {
      return text.empty() ? json(nullptr) : json(prefix + text);
    };
    const std::string date = f.formatDate(c.date);
    items.push_back(
        {{"id", c.id},
         {"line", date + " · " + numberText(c.progress) + "% · confidence " + std::to_string(c.confidence) + "/10"},
         {"wentWell", filled("👍 ", c.wentWell)},
         {"blocker", filled("🧱 ", c.blocker)},
         {"nextStep", filled("➡️ ", c.nextStep)},
         {"deleteLabel", "Delete check-in of " + date}});
  }
  return {{"heading", "Check-ins " + std::to_string(mine.size())},
          {"chart", std::move(chart)},
          {"items", std::move(items)}};
}

json taskSection(const GoalsContext& context, const Goal& goal, const Progress& p) {
  const tasks::RowContext rows(context.tasks(), context.formatter());
  std::vector<const tasks::Task*> linked;
  // Ids whose task no longer exists are skipped, so the rows can be fewer than goal.taskIds. The
  // heading's counts come from the progress, not from these rows.
  for (const auto& id : goal.taskIds)
    if (const tasks::Task* task = context.tasks().findTask(id)) linked.push_back(task);
  // Open tasks go above completed ones, and within each group the order in which they were linked
  // is kept.
  std::stable_partition(linked.begin(), linked.end(), [](const tasks::Task* t) { return !t->completed; });
  json items = json::array();
  for (const tasks::Task* task : linked)
    items.push_back({{"id", task->id},
                     {"title", task->title},
                     {"completed", task->completed},
                     {"checkLabel",
                      (task->completed ? "Mark “" + task->title + "” as not done" : "Complete “" + task->title + "”")},
                     {"due", task->dueDate ? json(rows.relativeDay(*task->dueDate)) : json(nullptr)},
                     {"unlinkLabel", "Unlink “" + task->title + "” from this goal"}});
  return {{"heading", "Tasks " + std::to_string(p.tasksDone) + "/" + std::to_string(p.tasksTotal)},
          {"empty", "No tasks yet. Add the steps that get you there."},
          {"items", std::move(items)}};
}

json habitSection(const GoalsContext& context, const Goal& goal, const Progress& p) {
  const int weekStartsOn = context.formatter().settings().weekStartsOn;
  json items = json::array();
  for (const auto& id : goal.habitIds) {
    const habits::Habit* habit = context.habits().find(id);
    // A deleted habit simply has no row; its id stays in the goal.
    if (!habit) continue;
    // Binary search works only because the completions are sorted ISO dates. If they were stored
    // in another order, a habit done today could show as not done.
    const bool doneToday = std::binary_search(habit->completions.begin(), habit->completions.end(), context.today());
    // Goes through the context's links, where the rate may already be cached from working out the
    // progress. A rate of 0.5 shows as 50.
    const int rate = roundHalfUp(context.links().habitRate(id).value_or(0) * 100);
    items.push_back({{"id", habit->id},
                     {"name", habit->name},
                     {"icon", habit->icon},
                     {"done", doneToday},
                     {"checkLabel", doneToday ? habit->name + ": done today. Click to undo."
                                              : "Mark " + habit->name + " as done today"},
                     {"line", habits::scheduleLabel(habit->schedule, weekStartsOn) + " · " + std::to_string(rate) +
                                  "% in the last 30 days"},
                     {"unlinkLabel", "Unlink “" + habit->name + "” from this goal"}});
  }
  // Without a habit percentage the heading stays plain; "Habits 0%" would look like a result.
  return {{"heading", p.habitPercent ? "Habits " + std::to_string(*p.habitPercent) + "%" : std::string("Habits")},
          {"empty", "No habits linked. Habits are great for goals you keep working on."},
          {"items", std::move(items)}};
}

std::string explanation(const Progress& p) {
  std::string text =
      "Progress = the weighted average of key results, milestones and every linked item. A task counts when it's "
      "done; a habit counts by how often you did it in the last 30 days.";
  if (p.missing == 1) text += " 1 linked item was deleted and no longer count.";
  if (p.missing > 1) text += " " + std::to_string(p.missing) + " linked items were deleted and no longer count.";
  return text;
}

}  // namespace

// Gathers the sections into one answer. Both keys are present in either case, with exactly one of
// them null, so a view can test notFound first and then read goal.
json goalPage(const GoalsContext& context, std::string_view goalId) {
  const Goal* goal = context.goals().findGoal(goalId);
  if (!goal)
    return {{"notFound", {{"title", "Goal not found"}, {"text", "It may have been deleted."}, {"action", "All goals"}}},
            {"goal", nullptr}};
  // A reference into the context's cache, valid as long as the context. The sections below get
  // this same object, so the ring, the headings and the rows are based on one calculation.
  const Progress& p = context.progressOf(*goal);
  const bool active = goal->status == "active";
  const AreaInfo* area = context.findArea(goal->areaId);
  json menu = json::array({option("edit", "Edit goal")});
  // Achieved and dropped goals both get "Make active again" in place of "Drop goal".
  menu.push_back(active ? option("drop", "Drop goal") : option("reactivate", "Make active again"));
  menu.push_back(option("delete", "Delete goal"));
  json parent = nullptr;
  // If the parent was deleted, the lookup finds nothing and the line is left out.
  if (goal->parentId)
    if (const Goal* up = context.goals().findGoal(*goal->parentId))
      parent = {{"id", up->id}, {"text", "Part of: " + up->title}};
  const DreamInfo* dream = context.findDream(goal->dreamId);
  json smaller = json::array();
  // Lists direct children only, whatever their status, which is why each row has a status label.
  // The id test keeps a goal that names itself as parent from appearing under itself.
  for (const Goal& child : context.goals().goals())
    if (child.parentId == goal->id && child.id != goal->id)
      smaller.push_back({{"id", child.id}, {"title", child.title}, {"status", labelOf(kStatuses, child.status).label}});
  // markAchieved is offered to any active goal and only stands out from 100 percent on. Reaching
  // 100 doesn't change the status here; the ring says "Goal achieved" only once the status does.
  return {
      {"notFound", nullptr},
      {"goal",
       {{"id", goal->id},
        {"title", goal->title},
        {"color", goal->color},
        {"percent", p.percent},
        {"achieved", goal->status == "achieved"},
        {"ringLabel", goal->status == "achieved" ? std::string("Goal achieved") : std::to_string(p.percent) + "% done"},
        {"description", goal->description},
        {"status", statusLine(context, *goal)},
        {"area", area ? json(area->icon + " " + area->name) : json(nullptr)},
        {"parent", std::move(parent)},
        {"dream", dream ? json{{"text", "From dream: " + dream->title}, {"to", "/goals/dreams"}} : json(nullptr)},
        {"dates", datesText(context, *goal)},
        {"deadline", deadlineState(context, *goal)},
        {"menu", std::move(menu)},
        {"markAchieved",
         active ? json{{"label", "Mark as achieved"}, {"emphasised", p.percent >= 100}} : json(nullptr)},
        {"howItsGoing", howItsGoing(context, *goal, p)},
        {"keyResults", keyResults(*goal, p)},
        {"milestones", milestones(context, *goal, p)},
        {"plan", plan(*goal)},
        {"checkins", checkins(context, *goal)},
        {"smaller", std::move(smaller)},
        {"explanation", explanation(p)},
        {"tasks", taskSection(context, *goal, p)},
        {"habits", habitSection(context, *goal, p)}}}};
}

}  // namespace quorbit::goals
