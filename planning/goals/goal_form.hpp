#pragma once
// The goal screens' dialogs: what each starts from, the core's check of the
// form as typed, and the change a valid form saves. Goal, key result,
// milestone, plan and check-in.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "core/views/form_check.hpp"
#include "planning/goals/goal_display.hpp"

namespace quorbit::goals {

// ---- goal ----
nlohmann::json goalEditor(const GoalsContext& context, const Goal* goal, const std::string& typedTitle);
using GoalFormCheck = views::FormCheck<GoalInput>;
GoalFormCheck checkGoalForm(const nlohmann::json& form);
// The input as a goal update (every field the dialog edits).
nlohmann::json goalChanges(const GoalInput& input);
// The dialog's time frame after one of `timeframe`, `startDate` or `deadline` changed.
nlohmann::json applyTimeframe(const nlohmann::json& form, const std::string& changed, const std::string& today);

// ---- key result ----
nlohmann::json keyResultEditor(const GoalsContext& context, const Goal& goal, const KeyResult* kr);
// The key result a valid form makes (keeping the id of the one edited).
using KeyResultCheck = views::FormCheck<KeyResult>;
KeyResultCheck checkKeyResultForm(const nlohmann::json& form, const KeyResult* editing);

// ---- milestone ----
nlohmann::json milestoneEditor(const Milestone* milestone);
using MilestoneCheck = views::FormCheck<Milestone>;
MilestoneCheck checkMilestoneForm(const nlohmann::json& form, const Milestone* editing);

// ---- plan ----
nlohmann::json planEditor(const Goal& goal);
// {woop, smart} as an update of `goal`.
using PlanCheck = views::FormCheck<nlohmann::json>;
PlanCheck checkPlanForm(const Goal& goal, const nlohmann::json& form);

// ---- check-in ----
nlohmann::json checkinEditor(const Goal& goal);
using CheckinCheck = views::FormCheck<CheckinInput>;
CheckinCheck checkCheckinForm(const Goal& goal, const nlohmann::json& form, const std::string& today);

// A number typed with a decimal point or comma; nothing when it is not one.
std::optional<double> parseTypedNumber(const std::string& text);

// The eight goal colours as swatch choices {value, name} (life areas use them too).
nlohmann::json colorChoices();

}  // namespace quorbit::goals
