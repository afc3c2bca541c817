/*
 * Builds the JSON that the goal, key result, milestone, plan and check-in dialogs open with, and
 * turns what comes back from them into checked values. The editor functions only read stored
 * objects, and a null goal, key result or milestone means a new one. The check functions parse the
 * loosely typed form, record each refusal under a field key, then lay the values over a draft that
 * the matching schema judges. What they accept takes its texts from that schema draft, not
 * straight from the form. Nothing is saved here; the caller gets the check and stores its input.
 */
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

// Reads a field that may be left blank. Text that is empty after trimming becomes nullopt, which
// is how the "None" and "No area" choices, whose value is "", turn into no id at all.
std::optional<std::string> optionalOf(const json& form, const char* key) {
  std::string text = texts::trim(textOrNumberOf(form, key));
  return text.empty() ? std::nullopt : std::optional(std::move(text));
}
json choice(std::string_view value, std::string_view label) { return {{"value", value}, {"label", label}}; }
// The way back from optionalOf: an unset value goes into the form as "", so it selects the choice
// with the empty value.
json orEmpty(const std::optional<std::string>& value) { return value.value_or(""); }

template <std::size_t N>
json choicesOf(const std::array<Label, N>& table) {
  json out = json::array();
  for (const Label& entry : table) out.push_back(choice(entry.value, entry.label));
  return out;
}

}  // namespace

// Accepts either decimal mark, so "2,5" and "2.5" both give 2.5. Unreadable text gives nullopt and
// not 0, which lets the checks below tell a typed zero from a mistake.
std::optional<double> parseTypedNumber(const std::string& typed) {
  return texts::readDecimal(typed, texts::DecimalMark::PointOrComma);
}

// Values and names are paired by index, so kColors and kColorNames must keep the same order and
// length.
json colorChoices() {
  json colors = json::array();
  for (std::size_t i = 0; i < kColors.size(); ++i) colors.push_back({{"value", kColors[i]}, {"name", kColorNames[i]}});
  return colors;
}

// ---- goal ----

json goalEditor(const GoalsContext& context, const Goal* goal, const std::string& typedTitle) {
  // These pointers borrow from the store's own goals, so they hold only as long as that list is
  // unchanged. They live no longer than this call.
  std::vector<const Goal*> all;
  for (const Goal& g : context.goals().goals()) all.push_back(&g);
  std::vector<std::string> excluded;
  if (goal) {
    // A goal placed under itself or one of its descendants would close the parent chain into a
    // loop, so the whole subtree is kept out of the parent choices.
    excluded = descendantsOf(goal->id, all);
    excluded.push_back(goal->id);
  }
  json parents = json::array({choice("", "None")});
  for (const Goal* g : all) {
    // The current parent stays on offer even when it is no longer active. Without it the form
    // would hold a parentId that matches none of the choices.
    const bool chosen = goal && goal->parentId == g->id;
    if (std::find(excluded.begin(), excluded.end(), g->id) != excluded.end()) continue;
    if (g->status == "active" || chosen) parents.push_back(choice(g->id, g->title));
  }
  // Archived areas, and below them dreams let go, are offered only to the goal that already uses
  // them, for the same reason as the parent above.
  json areas = json::array({choice("", "No area")});
  for (const AreaInfo& area : context.areas())
    if (!area.archived || (goal && goal->areaId == area.id))
      areas.push_back(choice(area.id, area.icon + " " + area.name));
  json dreams = json::array({choice("", "None")});
  for (const DreamInfo& dream : context.dreams())
    if (!dream.letGo || (goal && goal->dreamId == dream.id)) dreams.push_back(choice(dream.id, dream.title));
  json weekdays = json::array();
  // Days run from 0 to 6, the same range checkGoalForm accepts for checkinDay.
  for (int day = 0; day < 7; ++day) weekdays.push_back({{"value", day}, {"label", englishWeekday(day)}});
  const std::size_t count = context.goals().goals().size();
  // A new goal's colour follows from the number of goals in the store and wraps round: with eight
  // colours and ten goals, 10 % 8 = 2 picks the third colour. Editing keeps the goal's own colour.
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

// Reads the goal dialog in two stages. Choices such as the colour and check-in day fall back
// quietly when they make no sense, while dates, title and description can be refused with a
// message. The schema's draft then supplies the final title and description; the other fields stay
// as read here.
GoalFormCheck checkGoalForm(const json& form) {
  GoalFormCheck check;
  GoalInput input;
  input.title = textOrNumberOf(form, "title");
  input.description = textOrNumberOf(form, "description");
  input.timeframe = labelOf(kTimeframes, textOrNumberOf(form, "timeframe")).value;
  // With no time frame a start date has no meaning and is dropped, even if the form still carries
  // one. A deadline is kept, since it can stand alone.
  input.startDate = input.timeframe == "none" ? std::nullopt : optionalOf(form, "startDate");
  input.deadline = optionalOf(form, "deadline");
  // Both dates report under "deadline", so a bad start date shows its message there too.
  if ((input.startDate && !texts::isIsoDate(*input.startDate)) ||
      (input.deadline && !texts::isIsoDate(*input.deadline)))
    check.fail("deadline", "Pick a valid date.");
  input.areaId = optionalOf(form, "areaId");
  input.parentId = optionalOf(form, "parentId");
  input.dreamId = optionalOf(form, "dreamId");
  // A missing, unreadable or out-of-range day becomes 0 without an error; 7, for example, is
  // stored as 0.
  const auto day = form.contains("checkinDay") ? texts::wholeNumber(form["checkinDay"]) : std::nullopt;
  input.checkinDay = day && *day >= 0 && *day <= 6 ? *day : 0;
  input.color = textOrNumberOf(form, "color");
  // Only colours from the palette are stored; other text becomes the first colour.
  if (std::find(kColors.begin(), kColors.end(), input.color) == kColors.end()) input.color = std::string(kColors[0]);
  input.taskIds = idsOf(form, "taskIds");
  input.habitIds = idsOf(form, "habitIds");
  // The name, description and (once they read as dates) the time frame as
  // the goal's schema takes them.
  std::vector<std::string_view> keys = {"title", "description"};
  // The three go in or stay out together, because a bad start date is also recorded as a
  // "deadline" failure.
  if (!check.failed("deadline")) keys.insert(keys.end(), {"timeframe", "startDate", "deadline"});
  if (const auto goal = views::checkNewDraft(check, goalSchema(), goalChanges(input), keys)) {
    input.title = goal->title;
    input.description = goal->description;
    check.accept(std::move(input));
  }
  return check;
}

// An unset optional is written as an explicit null, so its key is still part of the update. The
// keys must match the schema's field names, since checkGoalForm feeds this same object to
// goalSchema().
json goalChanges(const GoalInput& input) {
  const auto opt = [](const std::optional<std::string>& v) { return v ? json(*v) : json(nullptr); };
  return {{"title", input.title},         {"description", input.description},  {"deadline", opt(input.deadline)},
          {"color", input.color},         {"taskIds", input.taskIds},          {"habitIds", input.habitIds},
          {"areaId", opt(input.areaId)},  {"dreamId", opt(input.dreamId)},     {"parentId", opt(input.parentId)},
          {"timeframe", input.timeframe}, {"startDate", opt(input.startDate)}, {"checkinDay", input.checkinDay}};
}

// Keeps time frame and dates in step while the dialog is open. Choosing a year, quarter or month
// fills in both dates, and editing a date by hand turns such a period into "custom". Other
// changes, such as choosing "none", return the three values as they were. Only these three keys
// come back, not the whole form.
json applyTimeframe(const json& form, const std::string& changed, const std::string& today) {
  std::string timeframe = textOrNumberOf(form, "timeframe");
  std::string start = textOrNumberOf(form, "startDate"), end = textOrNumberOf(form, "deadline");
  const bool period = timeframe == "year" || timeframe == "quarter" || timeframe == "month";
  if (changed == "timeframe" && period) {
    // The typed start date picks which period is meant. An empty or half-typed one can't, so today
    // takes its place.
    const Period p = periodOf(timeframe, texts::isIsoDate(start) ? start : today);
    start = p.start;
    end = p.end;
  } else if (changed == "timeframe" && timeframe == "custom" && start.empty()) {
    // Only an empty start is filled in; a date already there and the deadline are left alone.
    start = today;
  } else if ((changed == "startDate" || changed == "deadline") && period) {
    // The edited dates may no longer span the named period, so the label gives way and the dates
    // stay as typed.
    timeframe = "custom";
  }
  return {{"timeframe", timeframe}, {"startDate", start}, {"deadline", end}};
}

// ---- key result ----

json keyResultEditor(const GoalsContext& context, const Goal& goal, const KeyResult* kr) {
  (void)goal;
  // "Inbox" carries the empty id, which checkKeyResultForm turns into a null refId.
  json lists = json::array({choice("", "Inbox")});
  for (const tasks::TaskList& list : context.tasks().lists()) lists.push_back(choice(list.id, list.name));
  json habits = json::array();
  for (const habits::Habit& habit : context.habits().items())
    if (!habit.archived) habits.push_back(choice(habit.id, habit.icon + " " + habit.name));
  // A new key result starts with an empty target on purpose of the check: start, current and
  // weight have usable defaults, but a blank target is refused until a number is typed.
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

// Parses the numbers first, then lays the changes over the key result being edited, or over a
// blank one. Fields the dialog doesn't show, such as the id, therefore survive an edit.
KeyResultCheck checkKeyResultForm(const json& form, const KeyResult* editing) {
  KeyResultCheck check;
  const std::string source(labelOf(kSources, textOrNumberOf(form, "source")).value);
  // For other sources the typed start and current are not parsed at all, so leftover text in those
  // boxes can't fail the check.
  const bool manual = source == "manual";
  const auto target = parseTypedNumber(textOrNumberOf(form, "target"));
  if (!target) check.fail("target", "Enter a target number.");
  // A value read from its source starts at 0 and keeps the last one read.
  const auto start = manual ? parseTypedNumber(textOrNumberOf(form, "start")) : std::optional<double>(0);
  const auto current = manual ? parseTypedNumber(textOrNumberOf(form, "current"))
                              : std::optional<double>(editing ? editing->current : 0);
  const auto weight = parseTypedNumber(textOrNumberOf(form, "weight"));
  // Start, current and weight share one message slot under "weight". The range test comes second
  // because *weight may be read only once all three have parsed.
  if (!start || !current || !weight)
    check.fail("weight", "Use numbers only for start, current and weight.");
  else if (*weight < 0 || *weight > 100)
    check.fail("weight", "The weight is between 0 and 100.");
  std::optional<std::string> refId = optionalOf(form, "refId");
  // Both habit sources need a habit to count, so an empty choice is an error here, unlike for a
  // list, where it means the inbox.
  const bool habit = source == "habitRate" || source == "habitCount";
  if (habit && !refId) check.fail("refId", "Choose a habit.");
  // A list's "Inbox" is stored as no list; other sources have none.
  if (!habit && source != "listDone") refId.reset();
  json changes = {{"title", textOrNumberOf(form, "title")},
                  {"unit", textOrNumberOf(form, "unit")},
                  {"source", source},
                  {"refId", refId ? json(*refId) : json(nullptr)}};
  // An unreadable target is left out of the changes, so the draft can still be built and the
  // schema can report the title in the same pass.
  if (target) changes["target"] = *target;
  // No failure under "weight" means all three optionals hold a value, which is what makes reading
  // them here valid.
  if (!check.failed("weight")) changes.update({{"start", *start}, {"current", *current}, {"weight", *weight}});
  if (auto kr = views::checkDraft(check, keyResultSchema(), editing ? *editing : KeyResult{}, changes,
                                  {"title", "unit", "source", "refId", "target", "start", "current", "weight"}))
    check.accept(std::move(*kr));
  return check;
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

// Only the weight is judged here; a date that isn't blank goes to the schema as typed, which
// refuses text such as "someday". Both kinds of error can show together.
MilestoneCheck checkMilestoneForm(const json& form, const Milestone* editing) {
  MilestoneCheck check;
  const auto weight = parseTypedNumber(textOrNumberOf(form, "weight"));
  // The emptiness test must come first, since the comparisons read the value. Both 0 and 100 are
  // allowed.
  if (!weight || *weight < 0 || *weight > 100) check.fail("weight", "The weight is a number between 0 and 100.");
  const auto date = optionalOf(form, "date");
  json changes = {{"title", textOrNumberOf(form, "title")}, {"date", date ? json(*date) : json(nullptr)}};
  // A refused weight is left out, so the draft keeps the edited or default one while the other
  // fields are checked.
  if (!check.failed("weight")) changes["weight"] = *weight;
  if (auto m = views::checkDraft(check, milestoneSchema(), editing ? *editing : Milestone{}, changes,
                                 {"title", "date", "weight"}))
    check.accept(std::move(*m));
  return check;
}

// ---- plan ----

namespace {
// One question of the plan dialog. `group` names the part of the goal that holds the answer and
// `key` the field within it. The form itself is flat and uses `key` alone, so keys must be unique
// across both groups.
struct PlanField {
  const char* key;
  const char* group;
  const char* label;
  const char* hint;
  const char* placeholder;
};
// The order here is the order of the dialog's fields. The size must match the entries: with fewer
// than nine, the rest would hold null pointers that planEditor turns into strings.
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
    // Both objects are const, and reading an absent key from a const json is undefined, so each
    // key in the table must exist in the schema's JSON.
    form[f.key] = std::string(f.group) == "woop" ? woop[f.key] : smart[f.key];
  }
  return {{"title", "Plan"},
          {"description", "All optional. WOOP turns your main obstacle into an if-then plan."},
          {"submitLabel", "Save"},
          {"smartLabel", "SMART check"},
          {"fields", std::move(fields)},
          {"form", std::move(form)}};
}

// Checks each answer alone, to place errors, and then all of them together, to get the update. The
// accepted value holds only the two groups, as the schema writes them back.
PlanCheck checkPlanForm(const Goal& goal, const json& form) {
  PlanCheck check;
  json plan = {{"woop", json::object()}, {"smart", json::object()}};
  // Regroups the flat form, so "wish" lands at plan["woop"]["wish"]. All nine keys are written, so
  // an answer cleared in the dialog overwrites the stored one.
  for (const PlanField& f : kPlanFields) plan[f.group][f.key] = textOrNumberOf(form, f.key);
  // One answer at a time, so a refusal lands at the answer's own field.
  for (const PlanField& f : kPlanFields)
    views::checkDraft(check, goalSchema(), goal, {{f.group, {{f.key, plan[f.group][f.key]}}}}, {f.group},
                      {{f.group, f.key}});
  // The combined draft below is only built once each answer has passed by itself.
  if (!check.errors.empty()) return check;
  if (auto merged = views::checkDraft(check, goalSchema(), goal, plan, {"woop", "smart"})) {
    const json stored = goalSchema().toJson(*merged);
    check.accept({{"woop", stored["woop"]}, {"smart", stored["smart"]}});
  }
  return check;
}

// ---- check-in ----

json checkinEditor(const Goal& goal) {
  // Only manual key results get a box, and checkCheckinForm skips the same ones. The two filters
  // must agree, or the check would demand a number the dialog never asked for.
  json fields = json::array(), values = json::object();
  for (const KeyResult& kr : goal.keyResults) {
    if (kr.source != "manual") continue;
    fields.push_back({{"id", kr.id},
                      {"label", kr.unit.empty() ? kr.title : kr.title + " (" + kr.unit + ")"},
                      {"hint", "Target " + numberText(kr.target)}});
    values[kr.id] = numberText(kr.current);
  }
  // The starting confidence of 7 and the ticked addTask match what checkCheckinForm assumes when
  // those fields are missing.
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

// Collects a number for each manual key result and the three texts, with the date coming from the
// caller and not from the form. Numbers are checked here and texts by the schema, so errors of
// both kinds can show at once.
CheckinCheck checkCheckinForm(const Goal& goal, const json& form, const std::string& today) {
  CheckinCheck check;
  CheckinInput input;
  input.date = today;
  // A missing or malformed krValues counts as empty, so each manual key result then gets its own
  // error.
  const json typed = form.contains("krValues") && form["krValues"].is_object() ? form["krValues"] : json::object();
  for (const KeyResult& kr : goal.keyResults) {
    if (kr.source != "manual") continue;
    // Errors are keyed "kr:" plus the id, which keeps them apart from the form's own field names.
    const auto value = parseTypedNumber(textOrNumberOf(typed, kr.id.c_str()));
    if (value)
      input.krValues[kr.id] = *value;
    else
      check.fail("kr:" + kr.id, "Enter a number for “" + kr.title + "”.");
  }
  const auto confidence = form.contains("confidence") ? texts::wholeNumber(form["confidence"]) : std::nullopt;
  // Confidence is never refused: 0, 11 or unreadable input becomes 7.
  input.confidence = confidence && *confidence >= 1 && *confidence <= 10 ? *confidence : 7;
  // A missing addTask means yes, but one that is present and not a boolean means no.
  input.addNextStepTask = !form.contains("addTask") || (form["addTask"].is_boolean() && form["addTask"].get<bool>());
  // The texts as the check-in's schema takes them.
  const json changes = {{"goalId", goal.id},
                        {"date", today},
                        {"wentWell", textOrNumberOf(form, "wentWell")},
                        {"blocker", textOrNumberOf(form, "blocker")},
                        {"nextStep", textOrNumberOf(form, "nextStep")}};
  if (auto checkin = views::checkNewDraft(check, checkinSchema(), changes,
                                          {"goalId", "date", "wentWell", "blocker", "nextStep"})) {
    input.wentWell = checkin->wentWell;
    input.blocker = checkin->blocker;
    input.nextStep = checkin->nextStep;
    check.accept(std::move(input));
  }
  return check;
}

}  // namespace quorbit::goals
