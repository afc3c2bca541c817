/*
 * Prepares the habit dialog's starting values and checks what the user has typed. The check runs
 * in two passes over one draft: first the schedule, which also yields the summary line, then the
 * name, icon and colour. Both passes go through the habit schema, so its messages need no second
 * copy here. A valid form becomes a HabitInput, which inputChanges turns into the JSON of an
 * update.
 */
#include "planning/habits/habit_form.hpp"

#include "core/text/formats.hpp"
#include "core/text/unicode.hpp"
#include "core/views/form_values.hpp"
#include "planning/habits/habit_rules.hpp"

namespace quorbit::habits {
namespace {

using views::textOf;

using nlohmann::json;

// New habits start on Monday to Friday and three times a week, whatever the
// type; editing falls back to them for the types the habit does not use.
const std::vector<int> kDefaultDays = {1, 2, 3, 4, 5};
constexpr int kDefaultTimes = 3;

// 1 gives "1 time a week"; 0 and 3 give "0 times a week" and "3 times a week".
std::string timesText(std::int64_t n) { return std::to_string(n) + (n == 1 ? " time a week" : " times a week"); }

}  // namespace

json habitEditor(const HabitsStore& store, const Habit* habit, int weekStartsOn) {
  json icons = json::array();
  for (auto icon : kIcons) icons.push_back(icon);
  json colors = json::array();
  for (auto color : kColors) colors.push_back(color);
  json weekdays = json::array();
  for (int day : weekOrder(weekStartsOn)) weekdays.push_back({{"value", day}, {"label", shortDayName(day)}});
  const json types = json::array({{{"value", "daily"}, {"label", "Every day"}},
                                  {{"value", "weekdays"}, {"label", "Some days"}},
                                  {{"value", "perWeek"}, {"label", "X per week"}}});
  // Moves the suggested colour along with the number of habits, wrapping at the palette's end: an
  // empty store offers the colour at index 1, not the first.
  const std::string_view offered = kColors[(store.items().size() + 1) % kColors.size()];
  // A habit's days and times are read only when its type uses them. The schema resets the unused
  // ones, so a daily habit would otherwise open "Some days" with nothing picked.
  const bool weekly = habit && habit->schedule.type == "weekdays";
  const bool perWeek = habit && habit->schedule.type == "perWeek";
  const json form = {{"name", habit ? habit->name : ""},
                     {"icon", habit ? habit->icon : std::string(kIcons[0])},
                     {"color", habit ? habit->color : std::string(offered)},
                     {"type", habit ? habit->schedule.type : "daily"},
                     {"days", weekly ? habit->schedule.days : kDefaultDays},
                     {"times", perWeek ? habit->schedule.times : kDefaultTimes}};
  return {{"title", habit ? "Edit habit" : "New habit"},
          {"description", "Small, repeatable actions work best."},
          {"submitLabel", habit ? "Save" : "Add habit"},
          {"habitId", habit ? json(habit->id) : json(nullptr)},
          {"icons", std::move(icons)},
          {"colors", std::move(colors)},
          {"types", types},
          {"weekdays", std::move(weekdays)},
          {"timesMin", kTimesMin},
          {"timesMax", kTimesMax},
          {"form", form}};
}

// The two passes report separately, so a missing name does not hide the schedule's message or
// summary. The week start affects just the order of day names in the summary.
FormCheck checkForm(const json& form, int weekStartsOn) {
  FormCheck check;
  // The form owns its choices: the icon offered, and the schedule's type,
  // which picks the field it sends. The habit's own rules are the schema's.
  const std::string icon = texts::trim(textOf(form, "icon"));
  // The schema sets no length limit on the icon, so the limit is applied here. The length is taken
  // with charCount because one emoji takes several bytes.
  if (icon.empty() || texts::charCount(icon) > kIconMax) check.fail("icon", "Pick an icon.");
  json schedule = {{"type", textOf(form, "type")}};
  if (schedule["type"] == "weekdays") {
    // A missing list is sent as an empty one, which the weekdays schema refuses with its own
    // message.
    schedule["days"] = form.contains("days") ? form["days"] : json::array();
  } else if (schedule["type"] == "perWeek") {
    const auto times = form.contains("times") ? texts::wholeNumber(form["times"]) : std::nullopt;
    // A missing or unreadable count becomes 0, which lies below kTimesMin and is therefore
    // refused, while the counter still has a text to show.
    schedule["times"] = times.value_or(0);
    check.timesText = timesText(times.value_or(0));
  } else {
    // Any other type, a blank one included, is treated as daily.
    schedule["type"] = "daily";
  }
  // The dialog has no field called "schedule", so its errors are shown at the days or the times
  // input. Daily also maps to "times", but its schema has no checks of its own.
  const std::initializer_list<views::FieldName> scheduleField = {
      {"schedule", schedule["type"] == "weekdays" ? "days" : "times"}};

  // The schedule is checked on a named draft, so its message and summary
  // show while the name is still empty.
  Habit draft;
  // The name is required by the schema, so the draft needs one for the schedule to be judged
  // alone.
  draft.id = "draft";
  draft.name = "draft";
  if (auto scheduled =
          views::checkDraft(check, habitSchema(), draft, {{"schedule", schedule}}, {"schedule"}, scheduleField)) {
    draft.schedule = scheduled->schedule;
    // Monday, Wednesday and Friday give "Mon, Wed, Fri. Your streak counts the scheduled days in a
    // row you do it." When the schedule is refused the summary stays null.
    check.summary = scheduleLabel(draft.schedule, weekStartsOn) + ". " +
                    (draft.schedule.type == "perWeek" ? "Your streak counts weeks in which you reach the target."
                                                      : "Your streak counts the scheduled days in a row you do it.");
  }
  // Takes the placeholder away again, so that it cannot stand in for a name the user left blank.
  draft.name.clear();
  const json named = {{"name", textOf(form, "name")}, {"icon", icon}, {"color", textOf(form, "color")}};
  if (auto habit = views::checkDraft(check, habitSchema(), draft, named, {"name", "icon", "color"}))
    check.accept({habit->name, habit->icon, habit->color, habit->schedule});
  return check;
}

json toJson(const FormCheck& check) {
  json answer = check.toJson();
  answer["summary"] = check.summary;
  answer["timesText"] = check.timesText;
  return answer;
}

// A daily schedule is sent as its type alone; the days or times appear just for the type that owns
// them.
json inputChanges(const HabitInput& input) {
  json schedule = {{"type", input.schedule.type}};
  if (input.schedule.type == "weekdays") schedule["days"] = input.schedule.days;
  if (input.schedule.type == "perWeek") schedule["times"] = input.schedule.times;
  return {{"name", input.name}, {"icon", input.icon}, {"color", input.color}, {"schedule", std::move(schedule)}};
}

}  // namespace quorbit::habits
