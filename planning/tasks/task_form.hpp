#pragma once
// The task editor's form: its starting values, its checks with the editor's
// own messages, and how a valid form becomes task input. The page sends the
// form as typed; every rule lives here.
//
// Form fields: title, notes, listId ("" = Inbox), priority, tags, dueDate
// ("" = none), time (as typed), repeat (never|daily|weekly|monthly|yearly|
// custom), interval (as typed), unit (daily|weekly|monthly|yearly), weekdays,
// endType (never|onDate|afterCount), endDate, endCount (as typed),
// subtasks [{id?, title, done}], newSubtask (text left in the add line).
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "core/settings/formatter.hpp"
#include "core/views/form_check.hpp"
#include "planning/tasks/tasks_store.hpp"
#include "planning/tasks/tasks_views.hpp"

namespace quorbit::tasks {

// The editor for a task (or a new one with the view's preset): {title,
// submitLabel, form, lists, weekdays, timePlaceholder, tagSuggestions,
// choices}, where choices holds the select lists of priority, repeat, unit
// and endType as [{value, label}].
nlohmann::json editorFor(const TasksStore& store, const Formatter& formatter, const Task* task, const Preset& preset);

// The input is task input (taskInputFromJson).
struct FormCheck : views::FormCheck<nlohmann::json> {
  std::string recurrenceLine;  // shown while valid and repeating
  std::string timeText;        // the time in the user's format
};
// `editing` is the task the form edits (nullptr for a new one): a monthly or
// yearly series keeps its anchor day while its due date and rule stay as they
// were, so a task due on the 31st that fell to the 28th returns to the 31st.
FormCheck checkForm(const nlohmann::json& form, const Formatter& formatter, const Task* editing = nullptr);

// As the bridge answers it: {valid, errors, recurrenceLine, timeText}.
nlohmann::json toJson(const FormCheck& check);

}  // namespace quorbit::tasks
