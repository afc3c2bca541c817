/*
 * Turns habits into what the dialog shows and turns the typed form back into an input that can be
 * saved. The editor answer carries the choices, limits and starting values. The form check then
 * reads the same field names, gathers a message per failing field instead of stopping at the
 * first, and yields an input only when there is no message. The input finally becomes the field
 * changes of an update.
 */
#include "planning/habits/habit_form.hpp"

#include <algorithm>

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
  // New habits step through the palette by the number of stored items, so neighbours tend to
  // differ: an empty store offers index 1, and seven items give 8 % 8 = 0, the first colour.
  const std::string_view offered = kColors[(store.items().size() + 1) % kColors.size()];
  // The null test comes first, so a new habit never reads a schedule. Both flags stay false for it
  // and the defaults apply.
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

// The input is filled in even while fields fail, because the summary and the counter text are
// derived from it. It leaves this function only if the errors object is still empty at the end.
FormCheck checkForm(const json& form, int weekStartsOn) {
  FormCheck check;
  HabitInput input;
  input.name = texts::trim(textOf(form, "name"));
  // The name is trimmed before it is tested, so one made of blanks counts as empty. Its length is
  // measured by charCount and not by the string's size in bytes, which is larger for accented
  // letters or emoji.
  if (input.name.empty())
    check.errors["name"] = "Give the habit a name.";
  else if (texts::charCount(input.name) > kNameMax)
    check.errors["name"] = "Keep the name under 60 characters.";
  input.icon = texts::trim(textOf(form, "icon"));
  if (input.icon.empty() || texts::charCount(input.icon) > kIconMax) check.errors["icon"] = "Pick an icon.";
  input.color = textOf(form, "color");
  if (!texts::isHexColor(input.color)) check.errors["color"] = "Pick a colour.";

  input.schedule.type = textOf(form, "type");
  if (input.schedule.type == "weekdays") {
    // Entries that are not whole numbers from 1 to 7 are dropped without a message. A list of 5,
    // 1, 9, 5 ends as 1, 5, and only a list with nothing left is an error.
    if (auto days = form.find("days"); days != form.end() && days->is_array())
      for (const auto& day : *days)
        if (const auto n = texts::wholeNumber(day); n && *n >= 1 && *n <= 7) input.schedule.days.push_back(int(*n));
    // The sort has to come first, since std::unique removes only neighbouring repeats.
    std::sort(input.schedule.days.begin(), input.schedule.days.end());
    input.schedule.days.erase(std::unique(input.schedule.days.begin(), input.schedule.days.end()),
                              input.schedule.days.end());
    if (input.schedule.days.empty()) check.errors["days"] = "Pick at least one day.";
  } else if (input.schedule.type == "perWeek") {
    // A missing or unreadable count becomes 0 and not the struct's default of 1, so it fails the
    // lower limit instead of passing as once a week.
    const auto times = form.contains("times") ? texts::wholeNumber(form["times"]) : std::nullopt;
    input.schedule.times = times.value_or(0);
    if (input.schedule.times < kTimesMin)
      check.errors["times"] = "At least once a week.";
    else if (input.schedule.times > kTimesMax)
      check.errors["times"] = "At most 7 times a week.";
    // Set for counts outside the limits too, so the counter can show "0 times a week" beside its
    // error.
    check.timesText = timesText(input.schedule.times);
  } else {
    // Any other type, a blank one included, is taken as daily and raises no error.
    input.schedule.type = "daily";
  }
  // Only schedule errors hold the summary back, leaving it null. A missing name still lets "Mon,
  // Wed, Fri. Your streak counts the scheduled days in a row you do it." appear.
  if (!check.errors.contains("days") && !check.errors.contains("times"))
    check.summary = scheduleLabel(input.schedule, weekStartsOn) + ". " +
                    (input.schedule.type == "perWeek" ? "Your streak counts weeks in which you reach the target."
                                                      : "Your streak counts the scheduled days in a row you do it.");
  // Must stay after the summary, which reads the schedule that is moved away here.
  if (check.errors.empty()) check.input = std::move(input);
  return check;
}

json toJson(const FormCheck& check) {
  return {{"valid", check.input.has_value()},
          {"errors", check.errors},
          {"summary", check.summary},
          {"timesText", check.timesText}};
}

// The archived flag is not among the changes, so they say nothing about it.
json inputChanges(const HabitInput& input) {
  json schedule = {{"type", input.schedule.type}};
  if (input.schedule.type == "weekdays") schedule["days"] = input.schedule.days;
  if (input.schedule.type == "perWeek") schedule["times"] = input.schedule.times;
  return {{"name", input.name}, {"icon", input.icon}, {"color", input.color}, {"schedule", std::move(schedule)}};
}

}  // namespace quorbit::habits
