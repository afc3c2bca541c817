#pragma once
// The item dialog and the reading goal dialog: what each starts from, the
// core's check of the form as typed, and (item dialog) the dates a change of
// status gives.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "core/views/form_check.hpp"
#include "planning/media/media_views.hpp"

namespace quorbit::media {

// For a new item (`item` null; `kind` and `title` preset) or for editing one.
nlohmann::json itemEditor(const MediaContext& context, const MediaItem* item, const std::string& kind,
                          const std::string& title);
// form: {kind, title, creator, status, rating (1..5 or null), startedOn, finishedOn ("" for none), tags, notes}.
views::FormCheck<ItemInput> checkItemForm(const nlohmann::json& form, bool editing);
// The form with `status` chosen and its dates moved as a status change moves them.
nlohmann::json formWithStatus(nlohmann::json form, const std::string& status, const std::string& today);
// Every field the dialog edits but the notes (an edit keeps them).
nlohmann::json editChanges(const ItemInput& input);

struct ReadingGoalInput {
  std::int64_t target = 12;
  std::optional<std::string> goalId;
};
// The current year's dialog.
nlohmann::json readingGoalEditor(const MediaContext& context);
// form: {target (as typed), goalId ("" for not linked)}.
views::FormCheck<ReadingGoalInput> checkReadingGoalForm(const MediaContext& context, const nlohmann::json& form);

}  // namespace quorbit::media
