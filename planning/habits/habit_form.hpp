#pragma once
// The habit dialog: what it starts from, the core's check of the form as
// typed (messages per field, the summary line, the counter's text) and the
// input a valid form saves.
#include <optional>

#include <nlohmann/json.hpp>

#include "core/views/form_check.hpp"
#include "planning/habits/habits_store.hpp"

namespace quorbit::habits {

// The editor answer for a new habit (habit null) or for editing one.
nlohmann::json habitEditor(const HabitsStore& store, const Habit* habit, int weekStartsOn);

struct FormCheck : views::FormCheck<HabitInput> {
  nlohmann::json summary = nullptr;
  std::string timesText;
};
// form: {name, icon, color, type, days, times}.
FormCheck checkForm(const nlohmann::json& form, int weekStartsOn);
nlohmann::json toJson(const FormCheck& check);

// The input's fields as a habit update (the schedule holds only its type's field).
nlohmann::json inputChanges(const HabitInput& input);

}  // namespace quorbit::habits
