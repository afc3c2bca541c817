#pragma once
// The page's form values as they cross the bridge, and the limits the form
// shows under its fields (the save refuses the same with the same sentence).
#include <nlohmann/json.hpp>

#include "planning/journal/journal_store.hpp"

namespace quorbit::journal {

// {mood, gratitude: [3], text, review: {wins, …} | null}. A value over its
// limit is refused with its sentence, naming the field ("gratitude.1",
// "text", "review.wins").
EntryValues readEntryValues(const nlohmann::json& values);
// What the form shows for a stored entry (or an empty day): three gratitude lines.
nlohmann::json formValues(const JournalEntry* entry);
// {gratitude|text|review: {max, message}}.
nlohmann::json formLimits();

}  // namespace quorbit::journal
