/*
 * Plain value types whose fields start at usable defaults, with free functions that hand out the
 * schema, order and input keys for them. A caller's changes are merged into a record through its
 * schema, limited to the input keys. Records point to files and reminder tasks by id, and dates
 * and timestamps are text. The stage, kind and status fields hold keys of the constant tables
 * below, which supply labels, colours and ranks.
 */
#pragma once
// The career module's records: job applications with their interviews
// (table `careerApplications`), career files (`careerFiles`), education
// activities (`peActivities`), courses and certifications (`courses`) and
// the one settings record (`careerSettings`), each declared once for
// validation, JSON and export columns, with the labels every view shares.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/stores/schema.hpp"
#include "core/stores/sort_order.hpp"

namespace quorbit::career {

inline constexpr std::size_t kCompanyMax = 120;
inline constexpr std::size_t kLinkMax = 1000;
inline constexpr std::size_t kApplicationNotesMax = 10000;
inline constexpr std::size_t kNextActionMax = 200;
// Applied twice by the file schema: as the field's limit and as the length to which a cleaned name
// is cut.
inline constexpr std::size_t kFileNameMax = 255;
// Limits the raw bytes of an upload. Base64 turns 3 bytes into 4 characters, so 10,485,760 bytes
// become 13,981,016 characters, which fits the 15,728,640 the schema allows for data. Raising this
// limit means checking that one too.
inline constexpr std::uint64_t kMaxCareerFileBytes = 10ull * 1024 * 1024;
// The settings are one record under a fixed id, so a default CareerSettings already carries it.
inline constexpr std::string_view kSettingsId = "pe";

// Lives inside an Application and has no timestamps of its own.
struct Interview {
  std::string id;
  std::string date;
  std::string round;
  std::string interviewers;
  std::string questions;
  std::string notes;
  bool followUpSent = false;
  friend bool operator==(const Interview&, const Interview&) = default;
};

// Equality compares every field, including the timestamps and the order of the interviews, so two
// applications that differ in updatedAt alone are not equal.
struct Application {
  std::string id;
  std::string company;
  std::string role;
  std::string location;
  std::string link;
  // In cents, so 45000.00 is 4500000. Either end may be missing; when both are set, the top may
  // not be below the bottom.
  std::optional<std::int64_t> salaryMinCents;
  std::optional<std::int64_t> salaryMaxCents;
  // A key of kStages, the same one that stageOf falls back to.
  std::string stage = "saved";
  // Unset means not applied yet. Moving to a later stage can fill the date, but does not replace
  // one already there.
  std::optional<std::string> appliedDate;
  std::optional<std::string> responseDate;
  std::string contactPerson;
  std::string source;
  std::optional<std::string> cvFileId;
  std::optional<std::string> coverLetterFileId;
  std::string notes;
  std::string nextAction;
  std::optional<std::string> nextActionDate;
  // Not among the input keys, so a form cannot set it.
  std::optional<std::string> reminderTaskId;
  std::vector<Interview> interviews;
  // A fraction, so that a card dropped between orders 1 and 2 can take 1.5 without renumbering its
  // neighbours.
  double order = 0;
  std::string createdAt;
  std::string updatedAt;
  friend bool operator==(const Application&, const Application&) = default;
};

struct CareerFile {
  std::string id;
  std::string name = "file";
  std::string type = "application/octet-stream";
  // The raw byte count, not the length of the Base64 text in data. The schema keeps it from going
  // below 0, which the cast to an unsigned number at download relies on.
  std::int64_t size = 0;
  std::string data;  // the bytes as Base64
  std::string createdAt;
  std::string updatedAt;
  friend bool operator==(const CareerFile&, const CareerFile&) = default;
};

struct PeActivity {
  std::string id;
  std::string activity;
  std::string provider;
  std::string date;
  // Rounded to hundredths by the schema.
  double hours = 0;
  std::string category;  // empty: uncategorised
  std::optional<std::string> certificateFileId;
  std::string notes;
  std::string createdAt;
  std::string updatedAt;
  friend bool operator==(const PeActivity&, const PeActivity&) = default;
};

struct Course {
  std::string id;
  std::string title;
  std::string kind = "course";  // course | certification
  std::string provider;
  std::string status = "planned";  // planned | in_progress | completed | paused | dropped
  // A percentage from 0 to 100, set to 100 when the status is completed.
  std::int64_t progress = 0;
  std::optional<std::string> startDate;
  std::optional<std::string> completedDate;
  std::optional<std::string> expiryDate;
  // Counted back from expiryDate: 60 days before 2026-06-30 is 2026-05-01. Without an expiry date
  // it has no effect on the reminder.
  std::int64_t remindDaysBefore = 60;
  std::optional<std::string> reminderTaskId;
  std::optional<std::string> certificateFileId;
  std::string link;
  std::string notes;
  std::string createdAt;
  std::string updatedAt;
  friend bool operator==(const Course&, const Course&) = default;
};

struct CareerSettings {
  std::string id{kSettingsId};
  std::vector<std::string> categories{"Technical", "Professional skills", "Ethics", "Other"};
  double yearlyTargetHours = 40;
  std::int64_t cycleYears = 3;
  // The first year of a cycle, from which the others are counted: with 2025 and 3 years the cycles
  // run 2025 to 2027, then 2028 to 2030.
  std::int64_t cycleStartYear = 2025;
  double cycleTargetHours = 120;
  std::string createdAt;
  std::string updatedAt;
  friend bool operator==(const CareerSettings&, const CareerSettings&) = default;
};

const stores::Schema<Interview>& interviewSchema();
const stores::Schema<Application>& applicationSchema();
const stores::Schema<CareerFile>& careerFileSchema();
const stores::Schema<PeActivity>& activitySchema();
const stores::Schema<Course>& courseSchema();
const stores::Schema<CareerSettings>& careerSettingsSchema();

stores::SortOrder<Application> applicationOrder();
stores::SortOrder<CareerFile> careerFileOrder();
stores::SortOrder<PeActivity> activityOrder();
stores::SortOrder<Course> courseOrder();

// The fields a caller may set or change on each record.
const std::vector<std::string_view>& applicationInputKeys();
const std::vector<std::string_view>& activityInputKeys();
const std::vector<std::string_view>& courseInputKeys();
const std::vector<std::string_view>& settingsInputKeys();

struct Stage {
  std::string_view key, label, color;
};
// The first row doubles as the fallback of stageOf, and the keys become the accepted stages in the
// schema. Changing a key would leave records saved under the old one without a match.
inline constexpr std::array<Stage, 6> kStages{{{"saved", "Saved", "#8E8E93"},
                                               {"applied", "Applied", "#0A84FF"},
                                               {"interview", "Interview", "#BF5AF2"},
                                               {"offer", "Offer", "#30D158"},
                                               {"rejected", "Rejected", "#FF453A"},
                                               {"withdrawn", "Withdrawn", "#FF9F0A"}}};
const Stage& stageOf(std::string_view key);  // Saved for an unknown key
// Open unless rejected or withdrawn.
bool isOpen(const Application& application);

struct Label {
  std::string_view key, label;
};
inline constexpr std::array<Label, 2> kCourseKinds{{{"course", "Course"}, {"certification", "Certification"}}};
// The order of the rows is the rank given by courseStatusRank, so moving a row moves those courses
// on the page.
inline constexpr std::array<Label, 5> kCourseStatuses{{{"in_progress", "In progress"},
                                                       {"planned", "Planned"},
                                                       {"paused", "Paused"},
                                                       {"completed", "Completed"},
                                                       {"dropped", "Dropped"}}};
// Empty for a key outside its table, as is courseStatusLabel.
std::string_view courseKindLabel(std::string_view kind);
std::string_view courseStatusLabel(std::string_view status);
// Place on the courses page: in progress, planned, paused, completed, dropped.
std::size_t courseStatusRank(std::string_view status);

// A link the schema takes: empty, or starting with http:// or https://.
bool isWebLink(std::string_view text);

}  // namespace quorbit::career
