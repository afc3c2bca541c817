#pragma once
// The check of a dialog's form as typed (editor -> check -> save). A form
// checks only what it owns: typed text read as numbers, dates and choices.
// The record's own rules (required fields, limits, rules across fields) come
// from its schema, by merging the draft the save would store (`checkDraft`, `checkNewDraft`),
// so they are never written again beside the schema. Every check answers one
// way: a FormCheck, shown per field while typing and refused on save.
//
//   views::FormCheck<HabitInput> check;
//   const auto times = views::wholeNumberIn(check, form, "times", {1, 7, ...});
//   if (auto habit = views::checkDraft(check, habitSchema(), Habit{}, changes, keys)) check.accept(...);
//   const HabitInput& input = check.validInput();   // or the first message as a UserError
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/errors.hpp"
#include "core/stores/schema.hpp"

namespace quorbit::views {

// The first message of `errors` (field -> message) as the refusal a save answers, at its field.
[[noreturn]] void refuseFirst(const nlohmann::json& errors);

template <class Input>
struct FormCheck {
  nlohmann::json errors = nlohmann::json::object();  // form field -> message
  std::optional<Input> input;                        // when no field failed

  bool valid() const { return input.has_value(); }
  bool failed(const std::string& field) const { return errors.contains(field); }
  // A field's message; the first one given for a field stays.
  void fail(const std::string& field, std::string message) {
    if (!failed(field)) errors[field] = std::move(message);
  }
  // Takes the input when no field failed.
  void accept(Input value) {
    if (errors.empty()) input = std::move(value);
  }
  // The valid input, or the first message as a UserError at its field.
  const Input& validInput() const {
    if (!input) refuseFirst(errors);
    return *input;
  }
  // {valid, errors}; a module adds its own lines (a summary) to it.
  nlohmann::json toJson() const { return {{"valid", valid()}, {"errors", errors}}; }
};

// A form field under another name than the record's: {"btwCents", "btw"}.
struct FieldName {
  std::string_view record, form;
};

// Merges `changes` into `draft` (the record edited, or a new one with an id)
// as the save will (strict: a present value
// that is invalid is refused) and returns the record; a refusal becomes the
// message at its form field. `names` maps the record's fields that the form
// names otherwise; a refusal at a field the form does not show stays under
// the record's name, and the screen shows it as a notice.
template <class Record>
std::optional<Record> checkDraft(nlohmann::json& errors, const stores::Schema<Record>& schema, Record draft,
                                 const nlohmann::json& changes, const std::vector<std::string_view>& keys,
                                 std::initializer_list<FieldName> names = {}) {
  try {
    return schema.merge(std::move(draft), changes, keys);
  } catch (const UserError& refusal) {
    std::string field = refusal.field();
    for (const auto& name : names)
      if (name.record == field) field = std::string(name.form);
    if (!errors.contains(field)) errors[field] = refusal.what();
    return std::nullopt;
  }
}
template <class Input, class Record>
std::optional<Record> checkDraft(FormCheck<Input>& check, const stores::Schema<Record>& schema, Record draft,
                                 const nlohmann::json& changes, const std::vector<std::string_view>& keys,
                                 std::initializer_list<FieldName> names = {}) {
  return checkDraft(check.errors, schema, std::move(draft), changes, keys, names);
}

// The same for a new record: the draft is a blank one with an id.
template <class Input, class Record>
std::optional<Record> checkNewDraft(FormCheck<Input>& check, const stores::Schema<Record>& schema,
                                    const nlohmann::json& changes, const std::vector<std::string_view>& keys,
                                    std::initializer_list<FieldName> names = {}) {
  Record draft{};
  draft.*schema.idMember() = "draft";
  return checkDraft(check.errors, schema, std::move(draft), changes, keys, names);
}

// The sentences of a whole number typed in a field.
struct WholeNumberRule {
  std::int64_t min, max;
  std::string belowMin;                        // "Use 1 or more."
  std::string aboveMax;                        // also for a number too large to read
  std::string notANumber = "Enter a number.";  // also for an empty field
  std::string notWhole = "Use a whole number.";
};
// The whole number typed at `key` (a string, or a number a screen sent), or
// nothing with the rule's sentence at the field.
std::optional<std::int64_t> wholeNumberIn(nlohmann::json& errors, const nlohmann::json& form, const char* key,
                                          const WholeNumberRule& rule);
template <class Input>
std::optional<std::int64_t> wholeNumberIn(FormCheck<Input>& check, const nlohmann::json& form, const char* key,
                                          const WholeNumberRule& rule) {
  return wholeNumberIn(check.errors, form, key, rule);
}

}  // namespace quorbit::views
