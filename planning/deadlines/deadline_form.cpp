/*
 * Builds the data of the deadline dialog and turns the typed form back into a DeadlineInput.
 * deadlineEditor supplies the starting form, and checkForm reads a form with the same keys, sends
 * it through the deadline schema as inputChanges lays it out, and accepts it only when a draft
 * comes back. The reminder picker has one shape, made by pickerState, both when the dialog opens
 * and after each change in remindMe. Nothing here writes to a store; each answer is computed from
 * the arguments.
 */
#include "planning/deadlines/deadline_form.hpp"

#include <algorithm>
#include <set>

#include "core/text/formats.hpp"
#include "core/text/unicode.hpp"
#include "core/views/form_values.hpp"
#include "core/views/link_picker.hpp"
#include "planning/deadlines/lead_days.hpp"
#include "planning/notes/note_text.hpp"
#include "planning/tasks/task_link_options.hpp"

namespace quorbit::deadlines {
namespace {

using views::idsOf;
using views::textOrNumberOf;

using nlohmann::json;

// Days before the date, 0 being the day itself. These chips are offered even when they are not
// chosen.
constexpr int kPresets[] = {0, 1, 3, 7, 14, 30, 60, 90};

// Must agree with the repeatUnit choices in deadlineSchema and the repeats offered by
// deadlineEditor: checkForm turns a unit missing here into a one-off.
bool isUnit(std::string_view unit) { return unit == "none" || unit == "week" || unit == "month" || unit == "year"; }

json pickerState(const std::vector<int>& values, json error) {
  // The set merges presets and chosen values, sorted and without repeats. With 45 chosen, a 45
  // chip appears between 30 and 60; once switched off it is gone from the next answer, as it is no
  // preset.
  std::set<int> shown(std::begin(kPresets), std::end(kPresets));
  shown.insert(values.begin(), values.end());
  json chips = json::array();
  for (int n : shown)
    chips.push_back(
        {{"value", n}, {"label", leadDayLabel(n)}, {"on", std::find(values.begin(), values.end(), n) != values.end()}});
  return {{"values", values},
          {"counter", values.empty() ? "No reminder" : std::to_string(values.size()) + " selected"},
          {"chips", std::move(chips)},
          {"error", std::move(error)}};
}

}  // namespace

json deadlineEditor(const DeadlinesContext& context, const Deadline* d, const std::string& title) {
  json categories = json::array();
  for (const Category& c : kCategories)
    categories.push_back({{"value", c.key}, {"label", c.label}, {"color", c.color}});
  const json repeats = json::array({{{"value", "none"}, {"label", "Once"}, {"dateLabel", "Date"}},
                                    {{"value", "week"}, {"label", "Weekly"}, {"dateLabel", "Next date"}},
                                    {{"value", "month"}, {"label", "Monthly"}, {"dateLabel", "Next date"}},
                                    {{"value", "year"}, {"label", "Yearly"}, {"dateLabel", "Next date"}}});
  // The same 14 and 1 as the default in the Deadline struct; the two must be changed together.
  const std::vector<int> reminders = d ? d->reminderDays : std::vector<int>{14, 1};
  // A new deadline is proposed as yearly, although the record's own default is `none`. The
  // interval goes out as text because the form carries it as typed, and `title` counts only when
  // no deadline is given.
  const json form = {{"title", d ? d->title : texts::trim(title)},
                     {"date", d ? d->date : context.today()},
                     {"category", d ? d->category : "other"},
                     {"repeatUnit", d ? d->repeatUnit : "year"},
                     {"repeatInterval", std::to_string(d ? d->repeatInterval : 1)},
                     {"reminderDays", reminders},
                     {"notes", d ? d->notes : ""},
                     {"noteIds", d ? d->noteIds : std::vector<std::string>{}},
                     {"taskIds", d ? d->taskIds : std::vector<std::string>{}}};
  return {{"title", d ? "Edit deadline" : "New deadline"},
          {"description",
           "Things like tax returns, renewals and expiry dates. You choose the dates; nothing is "
           "filled in for you."},
          {"submitLabel", d ? "Save" : "Add deadline"},
          {"deadlineId", d ? json(d->id) : json(nullptr)},
          {"categories", std::move(categories)},
          {"repeats", repeats},
          {"repeatNote", "When you mark it done, it moves to the next date by itself."},
          {"remind", pickerState(reminders, nullptr)},
          {"remindNote", "Reminders show on your Today page, in the sidebar and in calendar (.ics) exports."},
          {"form", form}};
}

FormCheck checkForm(const json& form) {
  FormCheck check;
  DeadlineInput input;
  input.title = textOrNumberOf(form, "title");
  input.notes = textOrNumberOf(form, "notes");
  input.date = textOrNumberOf(form, "date");
  // The key is copied from the constant category table, not from the temporary form text, so the
  // view cannot dangle. An unknown category becomes `other` here instead of an error.
  input.category = std::string(categoryOf(textOrNumberOf(form, "category")).key);
  input.repeatUnit = textOrNumberOf(form, "repeatUnit");
  if (!isUnit(input.repeatUnit)) input.repeatUnit = "none";
  // A one-off never has its interval read, so leftover text in that field cannot block the form.
  if (input.repeatUnit != "none") {
    // The messages repeat the bounds in words, so a new kIntervalMax needs a new text too.
    const views::WholeNumberRule rule{1, kIntervalMax, "At least 1.", "At most 99."};
    if (const auto n = views::wholeNumberIn(check, form, "repeatInterval", rule)) input.repeatInterval = *n;
    // An interval of 1 with `month` gives "month", 2 gives "months". For a one-off everyUnit stays
    // empty.
    check.everyUnit = input.repeatUnit + (input.repeatInterval == 1 ? "" : "s");
  }
  input.reminderDays = leadDaysFromJson(form.value("reminderDays", json::array()));
  input.noteIds = idsOf(form, "noteIds");
  input.taskIds = idsOf(form, "taskIds");
  // The name, notes and date as the deadline's schema takes them.
  if (const auto deadline =
          views::checkNewDraft(check, deadlineSchema(), inputChanges(input), {"title", "notes", "date"})) {
    // The draft went through the schema, which trims both texts, so the accepted input carries the
    // trimmed versions and not the typed ones.
    input.title = deadline->title;
    input.notes = deadline->notes;
    check.accept(std::move(input));
  }
  return check;
}

json toJson(const FormCheck& check) {
  json answer = check.toJson();
  answer["everyUnit"] = check.everyUnit;
  return answer;
}

// Serves both as an update and as the draft checkForm validates, so a field left out here would
// escape that check. The interval is a number here, unlike in the form.
json inputChanges(const DeadlineInput& input) {
  return {{"title", input.title},
          {"notes", input.notes},
          {"category", input.category},
          {"date", input.date},
          {"repeatUnit", input.repeatUnit},
          {"repeatInterval", input.repeatInterval},
          {"reminderDays", input.reminderDays},
          {"noteIds", input.noteIds},
          {"taskIds", input.taskIds}};
}

// Works on doubles because normalizeLeadDays takes them. `toggle` is applied before `add`, so the
// checks on `add` see the toggled list. {14, 1} with toggle 1 leaves {14}; with toggle 3 it
// becomes {14, 1, 3} before normalising.
json remindMe(const std::vector<int>& chosen, std::optional<int> toggle, std::optional<std::string> add) {
  std::vector<double> values(chosen.begin(), chosen.end());
  const auto has = [&](double n) { return std::find(values.begin(), values.end(), n) != values.end(); };
  if (toggle) {
    if (has(*toggle))
      std::erase(values, static_cast<double>(*toggle));
    else
      values.push_back(*toggle);
  }
  if (add) {
    std::int64_t n = 0;
    const auto typed = texts::readWholeNumber(texts::trim(*add), n);
    // A refused entry returns the values without it: adding "400" to {14, 1} gives the error and
    // keeps both reminders.
    if (typed != texts::TypedNumber::Whole || n < 0 || n > kLeadDayMax)
      return pickerState(normalizeLeadDays(values), "Enter a whole number of days from 0 to 365.");
    const auto normal = normalizeLeadDays(values);
    // A value already chosen passes even when the list is full, since it adds no reminder. The
    // size is taken after normalising, so the limit applies to the list the picker shows.
    if (!has(static_cast<double>(n)) && normal.size() >= kLeadDaysMax)
      return pickerState(normal, "You can have at most 8 reminders.");
    values.push_back(static_cast<double>(n));
  }
  return pickerState(normalizeLeadDays(values), nullptr);
}

json linkOptions(const DeadlinesContext& context, const Deadline* deadline) {
  // This local shares its name with the notes namespace. `notes::Note` below still resolves,
  // because a name before `::` is looked up only among namespaces and types.
  json notes = json::array();
  const Formatter& f = context.formatter();
  for (const notes::Note& note : context.notes().notes())
    notes.push_back(views::linkOption(note.id, notes::displayTitle(note.title, note.body),
                                      "Edited " + f.formatDate(f.dateOfInstant(note.updatedAt)), nullptr, false));
  // The task options are told which tasks are linked already; a new deadline has none. The note
  // options are the same for every deadline.
  const std::vector<std::string> linked = deadline ? deadline->taskIds : std::vector<std::string>{};
  return {{"notes", views::linkPicker("Linked notes (documents)",
                                      "No notes yet. You can create a linked note from the deadline's menu after "
                                      "saving.",
                                      std::move(notes))},
          {"tasks", views::linkPicker("Linked tasks",
                                      "No open tasks yet. You can create a linked task from the deadline's menu "
                                      "after saving.",
                                      tasks::taskLinkOptions(context.tasks(), f, linked))}};
}

}  // namespace quorbit::deadlines
