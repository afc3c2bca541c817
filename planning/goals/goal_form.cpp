#include "planning/goals/goal_form.hpp"

#include <cmath>

#include "core/dates/calendar_date.hpp"
#include "core/errors.hpp"
#include "core/text/formats.hpp"
#include "core/text/unicode.hpp"
#include "core/views/form_values.hpp"

namespace quorbit::goals {
namespace {

using views::idsOf;
using views::textOrNumberOf;

using nlohmann::json;

std::optional<std::string> optionalOf(const json& form, const char* key) {
  std::string text = texts::trim(textOrNumberOf(form, key));
  return text.empty() ? std::nullopt : std::optional(std::move(text));
}
json choice(std::string_view value, std::string_view label) { return {{"value", value}, {"label", label}}; }
json orEmpty(const std::optional<std::string>& value) { return value.value_or(""); }

template <std::size_t N>
json choicesOf(const std::array<Label, N>& table) {
  json out = json::array();
  for (const Label& entry : table) out.push_back(choice(entry.value, entry.label));
  return out;
}

}  // namespace

std::optional<double> parseTypedNumber(const std::string& typed) {
  return texts::readDecimal(typed, texts::DecimalMark::PointOrComma);
}

json colorChoices() {
  json colors = json::array();
  for (std::size_t i = 0; i < kColors.size(); ++i) colors.push_back({{"value", kColors[i]}, {"name", kColorNames[i]}});
  return colors;
}

// ---- goal ----

json goalEditor(const GoalsContext& context, const Goal* goal, const std::string& typedTitle) {
  std::vector<const Goal*> all;
  for (const Goal& g : context.goals().goals()) all.push_back(&g);
  std::vector<std::string> excluded;
  if (goal) {
    excluded = descendantsOf(goal->id, all);
    excluded.push_back(goal->id);
  }
  json parents = json::array({choice("", "None")});
  for (const Goal* g : all) {
    const bool chosen = goal && goal->parentId == g->id;
    if (std::find(excluded.begin(), excluded.end(), g->id) != excluded.end()) continue;
    if (g->status == "active" || chosen) parents.push_back(choice(g->id, g->title));
  }
  json areas = json::array({choice("", "No area")});
  for (const AreaInfo& area : context.areas())
    if (!area.archived || (goal && goal->areaId == area.id))
      areas.push_back(choice(area.id, area.icon + " " + area.name));
  json dreams = json::array({choice("", "None")});
  for (const DreamInfo& dream : context.dreams())
    if (!dream.letGo || (goal && goal->dreamId == dream.id)) dreams.push_back(choice(dream.id, dream.title));
  json weekdays = json::array();
  for (int day = 0; day < 7; ++day) weekdays.push_back({{"value", day}, {"label", englishWeekday(day)}});
  const std::size_t count = context.goals().goals().size();
  const json form = {{"title", goal ? goal->title : typedTitle},
                     {"description", goal ? goal->description : ""},
                     {"areaId", goal ? orEmpty(goal->areaId) : ""},
                     {"timeframe", goal ? goal->timeframe : "none"},
                     {"startDate", goal ? orEmpty(goal->startDate) : ""},
                     {"deadline", goal ? orEmpty(goal->deadline) : ""},
                     {"parentId", goal ? orEmpty(goal->parentId) : ""},
                     {"dreamId", goal ? orEmpty(goal->dreamId) : ""},
                     {"checkinDay", goal ? goal->checkinDay : 0},
                     {"color", goal ? goal->color : std::string(kColors[count % kColors.size()])},
                     {"taskIds", goal ? goal->taskIds : std::vector<std::string>{}},
                     {"habitIds", goal ? goal->habitIds : std::vector<std::string>{}}};
  return {{"title", goal ? "Edit goal" : "New goal"},
          {"description",
           "Link tasks (steps to finish) and habits (things to keep doing). Progress is worked out for you."},
          {"submitLabel", goal ? "Save" : "Add goal"},
          {"goalId", goal ? json(goal->id) : json(nullptr)},
          {"areas", std::move(areas)},
          {"timeframes", choicesOf(kTimeframes)},
          {"parents", std::move(parents)},
          {"dreams", std::move(dreams)},
          {"weekdays", std::move(weekdays)},
          {"colors", colorChoices()},
          {"form", form}};
}

GoalFormCheck checkGoalForm(const json& form) {
  GoalFormCheck check;
  GoalInput input;
  input.title = textOrNumberOf(form, "title");
  input.description = textOrNumberOf(form, "description");
  input.timeframe = labelOf(kTimeframes, textOrNumberOf(form, "timeframe")).value;
  input.startDate = input.timeframe == "none" ? std::nullopt : optionalOf(form, "startDate");
  input.deadline = optionalOf(form, "deadline");
  if ((input.startDate && !texts::isIsoDate(*input.startDate)) ||
      (input.deadline && !texts::isIsoDate(*input.deadline)))
    check.fail("deadline", "Pick a valid date.");
  input.areaId = optionalOf(form, "areaId");
  input.parentId = optionalOf(form, "parentId");
  input.dreamId = optionalOf(form, "dreamId");
  const auto day = form.contains("checkinDay") ? texts::wholeNumber(form["checkinDay"]) : std::nullopt;
  input.checkinDay = day && *day >= 0 && *day <= 6 ? *day : 0;
  input.color = textOrNumberOf(form, "color");
  if (std::find(kColors.begin(), kColors.end(), input.color) == kColors.end()) input.color = std::string(kColors[0]);
  input.taskIds = idsOf(form, "taskIds");
  input.habitIds = idsOf(form, "habitIds");
  // The name, description and (once they read as dates) the time frame as
  // the goal's schema takes them.
  std::vector<std::string_view> keys = {"title", "description"};
  if (!check.failed("deadline")) keys.insert(keys.end(), {"timeframe", "startDate", "deadline"});
  if (const auto goal = views::checkNewDraft(check, goalSchema(), goalChanges(input), keys)) {
    input.title = goal->title;
    input.description = goal->description;
    check.accept(std::move(input));
  }
  return check;
}

json goalChanges(const GoalInput& input) {
  const auto opt = [](const std::optional<std::string>& v) { return v ? json(*v) : json(nullptr); };
  return {{"title", input.title},         {"description", input.description},  {"deadline", opt(input.deadline)},
          {"color", input.color},         {"taskIds", input.taskIds},          {"habitIds", input.habitIds},
          {"areaId", opt(input.areaId)},  {"dreamId", opt(input.dreamId)},     {"parentId", opt(input.parentId)},
          {"timeframe", input.timeframe}, {"startDate", opt(input.startDate)}, {"checkinDay", input.checkinDay}};
}

json applyTimeframe(const json& form, const std::string& changed, const std::string& today) {
  std::string timeframe = textOrNumberOf(form, "timeframe");
  std::string start = textOrNumberOf(form, "startDate"), end = textOrNumberOf(form, "deadline");
  const bool period = timeframe == "year" || timeframe == "quarter" || timeframe == "month";
  if (changed == "timeframe" && period) {
    const Period p = periodOf(timeframe, texts::isIsoDate(start) ? start : today);
    start = p.start;
    end = p.end;
  } else if (changed == "timeframe" && timeframe == "custom" && start.empty()) {
    start = today;
  } else if ((changed == "startDate" || changed == "deadline") && period) {
    timeframe = "custom";
  }
  return {{"timeframe", timeframe}, {"startDate", start}, {"deadline", end}};
}

// ---- key result ----

json keyResultEditor(const GoalsContext& context, const Goal& goal, const KeyResult* kr) {
  (void)goal;
  json lists = json::array({choice("", "Inbox")});
  for (const tasks::TaskList& list : context.tasks().lists()) lists.push_back(choice(list.id, list.name));
  json habits = json::array();
  for (const habits::Habit& habit : context.habits().items())
    if (!habit.archived) habits.push_back(choice(habit.id, habit.icon + " " + habit.name));
  const json form = {{"title", kr ? kr->title : ""},
                     {"source", kr ? kr->source : "manual"},
                     {"refId", kr ? orEmpty(kr->refId) : ""},
                     {"start", kr ? numberText(kr->start) : "0"},
                     {"current", kr ? numberText(kr->current) : "0"},
                     {"target", kr ? numberText(kr->target) : ""},
                     {"unit", kr ? kr->unit : ""},
                     {"weight", kr ? numberText(kr->weight) : "1"}};
  return {{"title", kr ? "Edit key result" : "New key result"},
          {"description",
           "A number with a target. For a target that should go down (like weight or run time), make the target "
           "lower than the start."},
          {"submitLabel", kr ? "Save" : "Add"},
          {"sources", choicesOf(kSources)},
          {"lists", std::move(lists)},
          {"habits", std::move(habits)},
          {"noLists", "Nothing to choose yet. Add a list first."},
          {"noHabits", "Nothing to choose yet. Add a habit first."},
          {"form", form}};
}

KeyResult keyResultFromForm(const json& form, const KeyResult* editing) {
  KeyResult kr = editing ? *editing : KeyResult{};
  kr.title = texts::cutToChars(texts::trim(textOrNumberOf(form, "title")), kTitleMax);
  if (kr.title.empty()) throw UserError("Give the key result a name.", "title");
  const auto target = parseTypedNumber(textOrNumberOf(form, "target"));
  if (!target) throw UserError("Enter a target number.", "target");
  kr.target = *target;
  kr.source = labelOf(kSources, textOrNumberOf(form, "source")).value;
  const bool manual = kr.source == "manual";
  const auto start = manual ? parseTypedNumber(textOrNumberOf(form, "start")) : std::optional<double>(0);
  const auto current = manual ? parseTypedNumber(textOrNumberOf(form, "current")) : std::optional<double>(kr.current);
  const auto weight = parseTypedNumber(textOrNumberOf(form, "weight"));
  if (!start || !current || !weight) throw UserError("Use numbers only for start, current and weight.", "weight");
  kr.start = *start;
  kr.current = *current;
  kr.refId = optionalOf(form, "refId");
  if (kr.source == "listDone") {
    // "Inbox" is stored as no list.
  } else if (kr.source == "habitRate" || kr.source == "habitCount") {
    if (!kr.refId) throw UserError("Choose a habit.", "refId");
  } else {
    kr.refId.reset();
  }
  if (*weight < 0 || *weight > 100) throw UserError("The weight is between 0 and 100.", "weight");
  kr.weight = *weight;
  kr.unit = texts::cutToChars(texts::trim(textOrNumberOf(form, "unit")), kUnitMax);
  return kr;
}

// ---- milestone ----

json milestoneEditor(const Milestone* m) {
  return {{"title", m ? "Edit milestone" : "New milestone"},
          {"submitLabel", m ? "Save" : "Add"},
          {"form",
           {{"title", m ? m->title : ""},
            {"date", m ? orEmpty(m->date) : ""},
            {"weight", m ? numberText(m->weight) : "1"}}}};
}

Milestone milestoneFromForm(const json& form, const Milestone* editing) {
  Milestone m = editing ? *editing : Milestone{};
  m.title = texts::cutToChars(texts::trim(textOrNumberOf(form, "title")), kTitleMax);
  if (m.title.empty()) throw UserError("Give the milestone a name.", "title");
  const auto weight = parseTypedNumber(textOrNumberOf(form, "weight"));
  if (!weight || *weight < 0 || *weight > 100) throw UserError("The weight is a number between 0 and 100.", "weight");
  m.weight = *weight;
  m.date = optionalOf(form, "date");
  if (m.date && !texts::isIsoDate(*m.date)) throw UserError("Pick a valid date.", "date");
  return m;
}

// ---- plan ----

namespace {
struct PlanField {
  const char* key;
  const char* group;
  const char* label;
  const char* hint;
  const char* placeholder;
};
constexpr std::array<PlanField, 9> kPlanFields = {{
    {"wish", "woop", "Wish", "What do you want?", ""},
    {"outcome", "woop", "Best outcome", "How will it feel when it's done?", ""},
    {"obstacle", "woop", "Main obstacle (inside you)", "It becomes the “If …” part.", "I feel too tired after work"},
    {"plan", "woop", "Plan", "It becomes “…then I will …”.", "put my running shoes on and go for 10 minutes"},
    {"specific", "smart", "Specific", "What exactly will be different?", ""},
    {"measurable", "smart", "Measurable", "How will you know you got there?", ""},
    {"achievable", "smart", "Achievable", "Why is this realistic for you?", ""},
    {"relevant", "smart", "Relevant", "Why does it matter now?", ""},
    {"timeBound", "smart", "Time-bound", "By when?", ""},
}};
}  // namespace

json planEditor(const Goal& goal) {
  const json woop = goalSchema().toJson(goal)["woop"];
  const json smart = goalSchema().toJson(goal)["smart"];
  json fields = json::array(), form = json::object();
  for (const PlanField& f : kPlanFields) {
    fields.push_back(
        {{"key", f.key}, {"group", f.group}, {"label", f.label}, {"hint", f.hint}, {"placeholder", f.placeholder}});
    form[f.key] = std::string(f.group) == "woop" ? woop[f.key] : smart[f.key];
  }
  return {{"title", "Plan"},
          {"description", "All optional. WOOP turns your main obstacle into an if-then plan."},
          {"submitLabel", "Save"},
          {"smartLabel", "SMART check"},
          {"fields", std::move(fields)},
          {"form", std::move(form)}};
}

json planChanges(const json& form) {
  json woop = json::object(), smart = json::object();
  for (const PlanField& f : kPlanFields) {
    const std::string text = texts::trim(textOrNumberOf(form, f.key));
    if (texts::charCount(text) > kPlanTextMax) throw UserError("Keep each answer under 500 characters.", f.key);
    (std::string(f.group) == "woop" ? woop : smart)[f.key] = text;
  }
  return {{"woop", std::move(woop)}, {"smart", std::move(smart)}};
}

// ---- check-in ----

json checkinEditor(const Goal& goal) {
  json fields = json::array(), values = json::object();
  for (const KeyResult& kr : goal.keyResults) {
    if (kr.source != "manual") continue;
    fields.push_back({{"id", kr.id},
                      {"label", kr.unit.empty() ? kr.title : kr.title + " (" + kr.unit + ")"},
                      {"hint", "Target " + numberText(kr.target)}});
    values[kr.id] = numberText(kr.current);
  }
  return {{"title", "Check-in: " + goal.title},
          {"description", "Two minutes: update the numbers, then look back and ahead."},
          {"submitLabel", "Save check-in"},
          {"keyResults", std::move(fields)},
          {"form",
           {{"krValues", std::move(values)},
            {"confidence", 7},
            {"wentWell", ""},
            {"blocker", ""},
            {"nextStep", ""},
            {"addTask", true}}}};
}

CheckinInput checkinFromForm(const Goal& goal, const json& form, const std::string& today) {
  CheckinInput input;
  input.date = today;
  const json typed = form.contains("krValues") && form["krValues"].is_object() ? form["krValues"] : json::object();
  for (const KeyResult& kr : goal.keyResults) {
    if (kr.source != "manual") continue;
    const auto value = parseTypedNumber(textOrNumberOf(typed, kr.id.c_str()));
    if (!value) throw UserError("Enter a number for “" + kr.title + "”.", "kr:" + kr.id);
    input.krValues[kr.id] = *value;
  }
  const auto confidence = form.contains("confidence") ? texts::wholeNumber(form["confidence"]) : std::nullopt;
  input.confidence = confidence && *confidence >= 1 && *confidence <= 10 ? *confidence : 7;
  const auto limited = [&](const char* key, std::size_t max, const char* message) {
    std::string text = texts::trim(textOrNumberOf(form, key));
    if (texts::charCount(text) > max) throw UserError(message, key);
    return text;
  };
  input.wentWell = limited("wentWell", kCheckinTextMax, "Keep it under 2,000 characters.");
  input.blocker = limited("blocker", kCheckinTextMax, "Keep it under 2,000 characters.");
  input.nextStep = limited("nextStep", kNextStepMax, "Keep the next step under 300 characters.");
  input.addNextStepTask = !form.contains("addTask") || (form["addTask"].is_boolean() && form["addTask"].get<bool>());
  return input;
}

}  // namespace quorbit::goals
