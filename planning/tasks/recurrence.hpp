#pragma once
// The repeat rule of a task and the pure computations on it: the next date,
// the next occurrence of a series and the rule in words. No store, no clock.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/stores/schema.hpp"

namespace quorbit::tasks {

// How a series ends, told apart by `type`.
struct RecurrenceEnd {
  std::string type = "never";  // never | onDate | afterCount
  std::string date;            // onDate: the last allowed date
  std::int64_t count = 0;      // afterCount: the highest allowed occurrence number
  friend bool operator==(const RecurrenceEnd&, const RecurrenceEnd&) = default;
};

struct Recurrence {
  std::string freq;  // daily | weekly | monthly | yearly
  std::int64_t interval = 1;
  std::vector<int> weekdays;  // ISO 1 (Monday) .. 7 (Sunday); weekly only
  std::optional<std::int64_t> anchorDay;
  RecurrenceEnd end;
  friend bool operator==(const Recurrence&, const Recurrence&) = default;
};

// The rule's declaration: its JSON, its checks (UserError naming what is
// wrong when it cannot be used) and its stored form.
const stores::Schema<Recurrence>& recurrenceSchema();
inline Recurrence recurrenceFromJson(const nlohmann::json& value) { return recurrenceSchema().fromJson(value); }
inline nlohmann::json toJson(const Recurrence& rule) { return recurrenceSchema().toJson(rule); }

// The date after `date` (`yyyy-MM-dd`) by the rule.
std::string nextDate(std::string_view date, const Recurrence& rule);

struct Occurrence {
  std::string dueDate;
  std::int64_t number = 1;
  friend bool operator==(const Occurrence&, const Occurrence&) = default;
};

// Steps on from this occurrence until a date on or after `earliest`; nothing
// when the series ends first (or after kMaxRecurrenceSteps steps). Skipped
// dates still count, so a late completion keeps the numbering.
inline constexpr int kMaxRecurrenceSteps = 5000;
std::optional<Occurrence> nextOccurrence(const Occurrence& current, const Recurrence& rule, std::string_view earliest);

// "Every 2 weeks on Mon, Wed, 3 times". weekStartsOn: 0 Sunday, 1 Monday.
using DateText = std::function<std::string(std::string_view isoDate)>;
std::string recurrenceText(const Recurrence& rule, int weekStartsOn, const DateText& formatDate);

}  // namespace quorbit::tasks
