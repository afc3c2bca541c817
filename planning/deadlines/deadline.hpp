#pragma once
// The deadline record (table `deadlines`): a life-admin date with its repeat,
// reminder lead days, links and done history, declared once for validation,
// JSON and export columns.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/stores/schema.hpp"

namespace quorbit::deadlines {

inline constexpr std::size_t kTitleMax = 120;
inline constexpr std::size_t kNotesMax = 2000;
inline constexpr int kIntervalMax = 99;
inline constexpr int kLeadDayMax = 365;
inline constexpr std::size_t kLeadDaysMax = 8;

struct DoneEntry {
  std::string dueDate;  // the date that was due
  std::string doneAt;   // ISO 8601 UTC
  friend bool operator==(const DoneEntry&, const DoneEntry&) = default;
};

struct Deadline {
  std::string id;
  std::string title;
  std::string notes;
  std::string category = "other";
  std::string date;
  std::string repeatUnit = "none";  // none | week | month | year
  std::int64_t repeatInterval = 1;
  std::optional<std::int64_t> anchorDay;
  std::vector<int> reminderDays = {14, 1};
  std::vector<std::string> noteIds;
  std::vector<std::string> taskIds;
  bool done = false;
  std::vector<DoneEntry> history;
  std::string createdAt;
  std::string updatedAt;
  friend bool operator==(const Deadline&, const Deadline&) = default;
};

const stores::Schema<Deadline>& deadlineSchema();

// The fields a caller may set or change.
const std::vector<std::string_view>& deadlineInputKeys();

struct Category {
  std::string_view key, label, color;
};
inline constexpr std::array<Category, 8> kCategories{{
    {"tax", "Taxes", "#FF453A"},
    {"insurance", "Insurance", "#0A84FF"},
    {"vehicle", "Vehicle", "#FF9F0A"},
    {"health", "Health", "#30D158"},
    {"home", "Home", "#AC8E68"},
    {"contracts", "Contracts & subscriptions", "#BF5AF2"},
    {"documents", "ID & documents", "#40C8E0"},
    {"other", "Other", "#8E8E93"},
}};
// The category of a key; `other` for an unknown one.
const Category& categoryOf(std::string_view key);

// What create and update apply before validation: texts trimmed, lead days
// normalised, duplicate links removed, `anchorDay` from the date.
void normalize(Deadline& deadline);

}  // namespace quorbit::deadlines
