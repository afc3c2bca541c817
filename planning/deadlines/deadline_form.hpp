#pragma once
// The deadline dialog: what it starts from, the core's check of the form as
// typed, the "Remind me" picker and the link pickers' options.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/views/form_check.hpp"
#include "planning/deadlines/deadlines_views.hpp"

namespace quorbit::deadlines {

// For a new deadline (deadline null; `title` preset from the palette) or for editing one.
nlohmann::json deadlineEditor(const DeadlinesContext& context, const Deadline* deadline, const std::string& title);

struct FormCheck : views::FormCheck<DeadlineInput> {
  std::string everyUnit;  // "week" / "weeks" after the interval
};
// form: {title, date, category, repeatUnit, repeatInterval (as typed),
// reminderDays, notes, noteIds, taskIds}.
FormCheck checkForm(const nlohmann::json& form);
nlohmann::json toJson(const FormCheck& check);
// The input as an update of every field the dialog edits.
nlohmann::json inputChanges(const DeadlineInput& input);

// The "Remind me" picker after a change: `toggle` turns a value on or off,
// `add` is the custom field as typed. {values, counter, chips, error}.
nlohmann::json remindMe(const std::vector<int>& values, std::optional<int> toggle, std::optional<std::string> add);

// {notes, tasks}: the link pickers, with what the deadline links already.
nlohmann::json linkOptions(const DeadlinesContext& context, const Deadline* deadline);

}  // namespace quorbit::deadlines
