#pragma once
// The checklist records: templates (table `checklistTemplates`) with their
// sections, items and repeat schedule, and runs (table `checklistRuns`), the
// independent copies that are ticked off. Declared once for validation, JSON
// and export columns.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/stores/schema.hpp"
#include "planning/tasks/recurrence.hpp"

namespace quorbit::checklists {

// What the editors allow; records from sync or import are never refused for them.
inline constexpr std::size_t kNameMax = 120;
inline constexpr std::size_t kDescriptionMax = 2000;
inline constexpr std::size_t kSectionTitleMax = 120;
inline constexpr std::size_t kItemTextMax = 300;
inline constexpr std::size_t kNoteMax = 5000;

inline constexpr std::array<std::string_view, 8> kColors = {"#34C759", "#0A84FF", "#FF9F0A", "#FF375F",
                                                            "#BF5AF2", "#40C8E0", "#FFD60A", "#8E8E93"};
inline constexpr std::string_view kDefaultColor = "#34C759";

struct TemplateItem {
  std::string id;
  std::string text;  // may be blank while editing
  friend bool operator==(const TemplateItem&, const TemplateItem&) = default;
};

struct TemplateSection {
  std::string id;
  std::string title;  // empty: no heading
  std::vector<TemplateItem> items;
  friend bool operator==(const TemplateSection&, const TemplateSection&) = default;
};

struct Schedule {
  tasks::Recurrence recurrence;
  std::string nextDate;  // yyyy-MM-dd, the next date a run is due
  std::int64_t occurrence = 1;
  bool paused = false;
  friend bool operator==(const Schedule&, const Schedule&) = default;
};

struct ChecklistTemplate {
  std::string id;
  std::string name;
  std::string description;
  std::string color = std::string(kDefaultColor);
  std::vector<TemplateSection> sections;
  std::optional<Schedule> schedule;
  double order = 0;
  std::string createdAt;
  std::string updatedAt;
};

struct RunItem {
  std::string id;
  std::string text;
  bool done = false;
  std::optional<std::string> doneAt;
  friend bool operator==(const RunItem&, const RunItem&) = default;
};

struct RunSection {
  std::string id;
  std::string title;
  std::vector<RunItem> items;
  friend bool operator==(const RunSection&, const RunSection&) = default;
};

struct ChecklistRun {
  std::string id;
  std::optional<std::string> templateId;
  std::string name;
  std::string color = std::string(kDefaultColor);
  std::vector<RunSection> sections;
  std::string status = "open";  // open | done
  std::optional<std::string> scheduledFor;
  std::string note;
  std::string startedAt;
  std::optional<std::string> completedAt;
  std::string createdAt;
  std::string updatedAt;
};

const stores::Schema<TemplateSection>& templateSectionSchema();
const stores::Schema<Schedule>& scheduleSchema();
const stores::Schema<ChecklistTemplate>& templateSchema();
const stores::Schema<ChecklistRun>& runSchema();

// The fields an update of a template may change.
const std::vector<std::string_view>& templateInputKeys();

inline bool isOpen(const ChecklistRun& run) { return run.status == "open"; }

}  // namespace quorbit::checklists
