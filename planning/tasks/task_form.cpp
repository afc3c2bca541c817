/*
 * Turns a task into the editor's form and a submitted form back into checked task input. editorFor
 * starts from defaults and overlays the task; checkForm reads the same field names, gathers errors
 * across the fields of the form, and accepts the input only when none were found. The choice
 * values are the rule's own frequencies and end types, plus "never" and "custom" for the repeat
 * select, so both directions share them. toJson then adds the two display texts to the result.
 */
#include "planning/tasks/task_form.hpp"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "core/dates/calendar_date.hpp"
#include "core/settings/time_of_day.hpp"
#include "core/text/formats.hpp"
#include "core/text/tags.hpp"
#include "core/text/unicode.hpp"
#include "core/views/form_values.hpp"
#include "planning/tasks/task_display.hpp"

namespace quorbit::tasks {
namespace {

using views::textOf;

// The editor's choice lists, as the page shows them; the checks below accept
// the same values.
struct Choice {
  std::string_view value, label;
};
constexpr Choice kRepeats[] = {{"never", "Never"},         {"daily", "Every day"},   {"weekly", "Every week"},
                               {"monthly", "Every month"}, {"yearly", "Every year"}, {"custom", "Custom…"}};
constexpr Choice kUnits[] = {
    {"daily", "day(s)"}, {"weekly", "week(s)"}, {"monthly", "month(s)"}, {"yearly", "year(s)"}};
constexpr Choice kEnds[] = {{"never", "Never"}, {"onDate", "On a date"}, {"afterCount", "After a number of times"}};

// Tests against the unit values, so "never" and "custom" are not frequencies.
bool isFreq(const std::string& value) {
  return std::any_of(std::begin(kUnits), std::end(kUnits), [&](const Choice& c) { return c.value == value; });
}

template <std::size_t N>
nlohmann::json choiceList(const Choice (&choices)[N]) {
  nlohmann::json list = nlohmann::json::array();
  for (const auto& c : choices) list.push_back({{"value", c.value}, {"label", c.label}});
  return list;
}

// Every select of the form by its field name: [{value, label}].
nlohmann::json formChoices() {
  nlohmann::json priorityChoices = nlohmann::json::array();
  for (const auto& p : priorities()) priorityChoices.push_back({{"value", p.id}, {"label", p.label}});
  return {{"priority", std::move(priorityChoices)},
          {"repeat", choiceList(kRepeats)},
          {"unit", choiceList(kUnits)},
          {"endType", choiceList(kEnds)}};
}

// The day a monthly or yearly series returns to: the edited task's own anchor
// while the user leaves its date and rule alone, else the day of the date.
std::optional<std::int64_t> anchorDay(const std::string& dueDate, const std::string& freq, std::int64_t interval,
                                      const Task* editing) {
  const Recurrence* kept = editing && editing->recurrence ? &*editing->recurrence : nullptr;
  // Example: a monthly task anchored on day 31 is due on 28 February. Editing only its title keeps
  // 31; without this test the anchor would become 28 and the series would stay there. A new date,
  // frequency or interval takes the day from the date.
  if (kept && kept->anchorDay && editing->dueDate == dueDate && kept->freq == freq && kept->interval == interval)
    return kept->anchorDay;
  if (auto date = parseIsoDate(dueDate)) return date->day;
  return std::nullopt;
}

}  // namespace

// A null task means a new one. The preset matters only then, since an edited task overwrites both
// the list and the date.
nlohmann::json editorFor(const TasksStore& store, const Formatter& formatter, const Task* task, const Preset& preset) {
  nlohmann::json form{{"title", ""},
                      {"notes", ""},
                      {"listId", preset.listId.value_or("")},
                      {"priority", "none"},
                      {"tags", nlohmann::json::array()},
                      {"dueDate", preset.dueDate.value_or("")},
                      {"time", ""},
                      {"repeat", "never"},
                      {"interval", "1"},
                      {"unit", "weekly"},
                      {"weekdays", nlohmann::json::array()},
                      {"endType", "never"},
                      {"endDate", ""},
                      {"endCount", "10"},
                      {"subtasks", nlohmann::json::array()},
                      {"newSubtask", ""}};
  if (task) {
    form["title"] = task->title;
    form["notes"] = task->notes;
    form["listId"] = task->listId.value_or("");
    form["priority"] = task->priority;
    form["tags"] = task->tags;
    form["dueDate"] = task->dueDate.value_or("");
    form["time"] = task->dueTime ? formatter.formatTime(*task->dueTime) : "";
    if (const auto& rule = task->recurrence) {
      // The plain choices stand for interval 1 without weekdays, because checkForm resets both for
      // them. Every week on Monday therefore has to open as "custom", or saving it again would
      // lose the Monday.
      const bool simple = rule->interval == 1 && rule->weekdays.empty();
      form["repeat"] = simple ? rule->freq : "custom";
      form["interval"] = std::to_string(rule->interval);
      form["unit"] = rule->freq;
      form["weekdays"] = rule->weekdays;
      form["endType"] = rule->end.type;
      form["endDate"] = rule->end.date;
      // Other endings keep the suggested "10" in the count field and not the rule's unused count.
      if (rule->end.type == "afterCount") form["endCount"] = std::to_string(rule->end.count);
    }
    nlohmann::json subtasks = nlohmann::json::array();
    for (const auto& s : task->subtasks) subtasks.push_back({{"id", s.id}, {"title", s.title}, {"done", s.done}});
    form["subtasks"] = std::move(subtasks);
  }
  // The Inbox is no stored list; its empty id matches the form's empty `listId`, which checkForm
  // turns into null.
  nlohmann::json lists = nlohmann::json::array({{{"id", ""}, {"name", "Inbox"}, {"color", nullptr}}});
  for (const auto& list : store.lists()) lists.push_back({{"id", list.id}, {"name", list.name}, {"color", list.color}});
  nlohmann::json weekdays = nlohmann::json::array();
  const bool sundayFirst = formatter.settings().weekStartsOn == 0;
  for (int i = 0; i < 7; ++i) {
    // The values stay ISO numbers and only their order changes: 7, 1, 2 … 6 with a Sunday start, 1
    // … 7 with a Monday start.
    const int day = sundayFirst ? (i == 0 ? 7 : i) : i + 1;
    weekdays.push_back({{"value", day}, {"label", shortDayName(day)}});
  }
  std::vector<std::string> suggestions = tagChoices(store);
  return {{"title", task ? "Edit task" : "New task"},
          {"submitLabel", task ? "Save" : "Add task"},
          {"taskId", task ? nlohmann::json(task->id) : nlohmann::json(nullptr)},
          {"form", std::move(form)},
          {"lists", std::move(lists)},
          {"weekdays", std::move(weekdays)},
          {"timePlaceholder", formatter.settings().timeFormat == TimeFormat::h12 ? "2:30 PM" : "14:30"},
          {"tagSuggestions", std::move(suggestions)},
          {"choices", formChoices()},
          {"repeating", task && task->recurrence}};
}

FormCheck checkForm(const nlohmann::json& form, const Formatter& formatter, const Task* editing) {
  FormCheck check;
  // A reference into `check`, so the test near the end also sees the failures recorded after this
  // line.
  auto& errors = check.errors;
  if (!form.is_object()) {
    check.fail("title", "Give the task a title.");
    return check;
  }

  std::string dueDate = textOf(form, "dueDate");
  if (!dueDate.empty() && !texts::isIsoDate(dueDate)) check.fail("dueDate", "Pick a valid date.");
  std::optional<std::string> time;
  const std::string typedTime = texts::trim(textOf(form, "time"));
  if (!typedTime.empty()) {
    time = parseTimeOfDay(typedTime);
    if (!time)
      check.fail("time", "Use a time like 14:30.");
    else if (dueDate.empty())
      check.fail("time", "Pick a date before adding a time.");
    else
      check.timeText = formatter.formatTime(*time);
  }

  std::vector<std::string> tags;
  if (auto found = form.find("tags"); found != form.end() && found->is_array())
    for (const auto& tag : *found)
      if (tag.is_string()) tags.push_back(texts::cutToChars(texts::trim(tag.get<std::string>()), kTagMax));
  // Tags are cut to length first, so two that become equal by the cut can still be merged, and the
  // limit counts what is left after that.
  tags = texts::normalizeTags(tags);
  if (tags.size() > kMaxTags) check.fail("tags", "Use at most 20 tags.");

  nlohmann::json subtasks = nlohmann::json::array();
  if (auto found = form.find("subtasks"); found != form.end() && found->is_array())
    for (const auto& s : *found)
      if (s.is_object())
        subtasks.push_back(
            {{"id", s.value("id", "")}, {"title", s.value("title", "")}, {"done", s.value("done", false)}});
  // Text still waiting in the new-subtask field counts as one more subtask, so saving without
  // adding it first loses nothing. It is sent without an id, for the subtask schema to generate.
  if (const std::string extra = texts::trim(textOf(form, "newSubtask")); !extra.empty())
    subtasks.push_back({{"title", extra}, {"done", false}});
  for (const auto& s : subtasks)
    if (texts::charCount(texts::trim(s["title"].get<std::string>())) > kTitleMax)
      check.fail("subtasks", "Keep subtasks under 200 characters.");

  // The repeat rule.
  const std::string repeat = textOf(form, "repeat");
  nlohmann::json recurrence = nullptr;
  if (!repeat.empty() && repeat != "never") {
    // A plain choice is itself the frequency, with interval 1 and no weekdays.
    std::string freq = repeat;
    std::int64_t interval = 1;
    std::vector<int> weekdays;
    if (repeat == "custom") {
      freq = textOf(form, "unit");
      if (!isFreq(freq)) freq = "weekly";
      if (auto n = views::wholeNumberIn(check, form, "interval", {1, 365, "Use 1 or more.", "Use 365 or less."}))
        interval = *n;
      // Weekdays are read only for weeks, so ticks left over from another choice do not reach a
      // monthly rule.
      if (freq == "weekly")
        if (auto found = form.find("weekdays"); found != form.end() && found->is_array())
          for (const auto& d : *found)
            if (d.is_number_integer() && d.get<int>() >= 1 && d.get<int>() <= 7) weekdays.push_back(d.get<int>());
      // Sorting comes first because std::unique only removes neighbours: 5, 1, 5 becomes 1, 5.
      std::sort(weekdays.begin(), weekdays.end());
      weekdays.erase(std::unique(weekdays.begin(), weekdays.end()), weekdays.end());
    } else if (!isFreq(freq)) {
      freq = "daily";
    }
    if (dueDate.empty()) check.fail("dueDate", "Repeating tasks need a start date.");
    nlohmann::json end{{"type", "never"}};
    const std::string endType = textOf(form, "endType");
    if (endType == "onDate") {
      const std::string endDate = textOf(form, "endDate");
      if (!texts::isIsoDate(endDate))
        check.fail("endDate", "Pick an end date.");
      else if (!dueDate.empty() && endDate < dueDate)
        check.fail("endDate", "The end date must be on or after the due date.");
      // The end is filled in even with a bad date; the recorded error keeps the input from being
      // accepted.
      end = {{"type", "onDate"}, {"date", endDate}};
    } else if (endType == "afterCount") {
      if (auto n = views::wholeNumberIn(check, form, "endCount", {1, 999, "Use 1 or more.", "Use 999 or less."}))
        end = {{"type", "afterCount"}, {"count", *n}};
    }
    recurrence = {{"freq", freq}, {"interval", interval}, {"weekdays", weekdays}, {"end", end}};
    if ((freq == "monthly" || freq == "yearly") && !dueDate.empty())
      if (auto day = anchorDay(dueDate, freq, interval, editing)) recurrence["anchorDay"] = *day;
  }

  std::string priority = textOf(form, "priority");
  if (priority.empty()) priority = "none";
  const std::string listId = textOf(form, "listId");
  // Without a due date both the time and the rule are sent as null. Neither is lost unnoticed,
  // since a typed time or a chosen repeat has already recorded an error.
  nlohmann::json input{
      {"title", textOf(form, "title")},
      {"notes", textOf(form, "notes")},
      {"listId", listId.empty() ? nlohmann::json(nullptr) : nlohmann::json(listId)},
      {"priority", priority},
      {"tags", tags},
      {"dueDate", dueDate.empty() ? nlohmann::json(nullptr) : nlohmann::json(dueDate)},
      {"dueTime", time && !dueDate.empty() ? nlohmann::json(*time) : nlohmann::json(nullptr)},
      {"recurrence", dueDate.empty() ? nlohmann::json(nullptr) : recurrence},
      {"subtasks", subtasks},
  };
  // The title and notes as the task's schema takes them (required, limits).
  const auto task = views::checkNewDraft(check, taskSchema(), input, taskInputKeys());
  // recurrenceFromJson throws on a rule it cannot use, so it runs only after this test has let the
  // form through.
  if (!errors.empty() || !task) return check;
  // The raw title and notes give way to the versions the schema has trimmed.
  input["title"] = task->title;
  input["notes"] = task->notes;
  if (!recurrence.is_null()) {
    // Read back through the schema, so the sentence describes the rule as the schema understands
    // it and not the raw form values.
    const Recurrence rule = recurrenceFromJson(recurrence);
    check.recurrenceLine = recurrenceText(rule, formatter.settings().weekStartsOn,
                                          [&](std::string_view d) { return formatter.formatDate(d); }) +
                           ". When you complete it, the next one is created automatically.";
  }
  // Accepting comes last because it moves `input` away, which must not be read afterwards.
  check.accept(std::move(input));
  return check;
}

nlohmann::json toJson(const FormCheck& check) {
  nlohmann::json answer = check.toJson();
  // An empty repeat line becomes null, while the time text is sent as it is, empty when no usable
  // time was given.
  answer["recurrenceLine"] =
      check.recurrenceLine.empty() ? nlohmann::json(nullptr) : nlohmann::json(check.recurrenceLine);
  answer["timeText"] = check.timeText;
  return answer;
}

}  // namespace quorbit::tasks
