/*
 * Turns the five career record types, and the interviews nested in applications, into schemas that
 * check and tidy their fields, and answers the small lookups that go with them. Each schema is
 * built on first use, kept in a function-local static and handed out by reference. Field checks
 * look at one field at a time, while the closure given to rule compares fields or rewrites them.
 * The key tables in the header feed the accepted values, the labels and the ranks. The input key
 * lists name the fields a caller may change, leaving out ids, timestamps and what the store keeps
 * for itself.
 */
#include "household/career/career_records.hpp"

#include <algorithm>
#include <cmath>

#include "core/files/stored_file.hpp"
#include "core/stores/fields.hpp"
#include "core/text/formats.hpp"
#include "core/text/unicode.hpp"

namespace quorbit::career {
namespace {

// Copies the keys into strings because the schemas take their accepted values as a string list,
// while the tables hold views. Works on a Label table of any length, so a row added there is
// accepted without a change here.
template <std::size_t N>
std::vector<std::string> careerKeysOf(const std::array<Label, N>& labels) {
  std::vector<std::string> keys;
  for (const Label& l : labels) keys.emplace_back(l.key);
  return keys;
}

// Gives an empty view for an unknown key, so the caller decides what to show. The view points into
// the constant table passed in and stays valid after the call.
template <std::size_t N>
std::string_view careerLabelIn(const std::array<Label, N>& labels, std::string_view key) {
  for (const Label& l : labels)
    if (l.key == key) return l.label;
  return {};
}

// The stage counterpart of careerKeysOf: Stage has a colour besides key and label, so the Label
// template does not fit it.
std::vector<std::string> careerStageKeys() {
  std::vector<std::string> keys;
  for (const Stage& s : kStages) keys.emplace_back(s.key);
  return keys;
}

// Rounds to hundredths of an hour: 2.256 becomes 225.6, then 226, then 2.26.
double careerRoundHours(double hours) { return std::round(hours * 100) / 100; }

// Counts characters, not bytes, so accented letters do not use up the limit faster. The upper
// bound equals the maxLength of an activity's category, so a name accepted in the settings also
// fits on an activity.
bool isCareerCategoryName(const std::string& name) {
  const std::size_t chars = texts::charCount(name);
  return chars >= 1 && chars <= 80;
}

// Shared by the application and course schemas, which must describe the same isWebLink check in
// the same words.
constexpr const char* kWebLinkSentence = "Links start with https:// or http://";

}  // namespace

bool isWebLink(std::string_view text) { return text.starts_with("https://") || text.starts_with("http://"); }

// Returns a reference into kStages, which lives as long as the program. An unknown key falls back
// to the first row, so the order of that table matters here.
const Stage& stageOf(std::string_view key) {
  for (const Stage& s : kStages)
    if (s.key == key) return s;
  return kStages.front();
}

// Names the two closed stages rather than the open ones, so a stage added to kStages counts as
// open until it is listed here.
bool isOpen(const Application& application) {
  return application.stage != "rejected" && application.stage != "withdrawn";
}

std::string_view courseKindLabel(std::string_view kind) { return careerLabelIn(kCourseKinds, kind); }
std::string_view courseStatusLabel(std::string_view status) { return careerLabelIn(kCourseStatuses, status); }

// The rank is the position in kCourseStatuses: "in_progress" gives 0 and "dropped" 4. An unknown
// status gives 5, the table size, and so sorts after the known ones.
std::size_t courseStatusRank(std::string_view status) {
  for (std::size_t i = 0; i < kCourseStatuses.size(); ++i)
    if (kCourseStatuses[i].key == status) return i;
  return kCourseStatuses.size();
}

const stores::Schema<Interview>& interviewSchema() {
  using namespace stores::fields;
  // Has no rule of its own: the sorting of interviews by date happens in applicationSchema, which
  // embeds this schema through objectList.
  static const auto schema =
      stores::Schema<Interview>{"interview",
                                &Interview::id,
                                {
                                    text("date", &Interview::date).required("Pick a date.").date("Pick a date."),
                                    text("round", &Interview::round).trim().maxLength(80),
                                    text("interviewers", &Interview::interviewers).trim().maxLength(300),
                                    text("questions", &Interview::questions).maxLength(5000),
                                    text("notes", &Interview::notes).maxLength(5000),
                                    boolean("followUpSent", &Interview::followUpSent),
                                }};
  return schema;
}

// Checks single fields first by their own limits, then the salary range and the two dates against
// each other. A merge that breaks a rule ends in a UserError carrying the field set in problem,
// which lets the form mark the right input.
const stores::Schema<Application>& applicationSchema() {
  using namespace stores::fields;
  static const auto schema = stores::Schema<Application>{
      "application",
      &Application::id,
      {
          text("company", &Application::company).trim().required("Enter the company name.").maxLength(kCompanyMax),
          text("role", &Application::role).trim().maxLength(120),
          text("location", &Application::location).trim().maxLength(120),
          text("link", &Application::link).trim().maxLength(kLinkMax).format(isWebLink, kWebLinkSentence),
          optionalInteger("salaryMinCents", &Application::salaryMinCents).min(0),
          optionalInteger("salaryMaxCents", &Application::salaryMaxCents).min(0),
          oneOf("stage", &Application::stage, careerStageKeys()).fallback("saved"),
          optionalText("appliedDate", &Application::appliedDate).date(),
          optionalText("responseDate", &Application::responseDate).date(),
          text("contactPerson", &Application::contactPerson).trim().maxLength(200),
          text("source", &Application::source).trim().maxLength(120),
          optionalText("cvFileId", &Application::cvFileId),
          optionalText("coverLetterFileId", &Application::coverLetterFileId),
          text("notes", &Application::notes).maxLength(kApplicationNotesMax),
          text("nextAction", &Application::nextAction).trim().maxLength(kNextActionMax),
          optionalText("nextActionDate", &Application::nextActionDate).date(),
          optionalText("reminderTaskId", &Application::reminderTaskId),
          objectList("interviews", &Application::interviews, interviewSchema()).dropInvalid(),
          number("order", &Application::order),
          timestamp("createdAt", &Application::createdAt),
          timestamp("updatedAt", &Application::updatedAt),
      }}.rule([](Application& a, stores::Problem& problem) {
    // Compared when both ends are given, so a range with one open end passes. 500 to 400 is
    // refused, 500 to 500 is accepted.
    if (a.salaryMinCents && a.salaryMaxCents && *a.salaryMaxCents < *a.salaryMinCents) {
      problem.message = "The top of the range is lower than the bottom.";
      problem.field = "salaryMaxCents";
      return false;
    }
    // The dates are compared as text, which gives calendar order because they are written year
    // first with fixed widths: "2026-03-01" sorts before "2026-03-02". A reply on the day of
    // applying is accepted.
    if (a.appliedDate && a.responseDate && *a.responseDate < *a.appliedDate) {
      problem.message = "The reply cannot be before the date you applied.";
      problem.field = "responseDate";
      return false;
    }
    // Puts the interviews in date order whatever order they came in. The sort is stable, so two
    // rounds on one day keep the order in which they were given.
    std::stable_sort(a.interviews.begin(), a.interviews.end(),
                     [](const Interview& x, const Interview& y) { return x.date < y.date; });
    return true;
  });
  return schema;
}

const stores::Schema<CareerFile>& careerFileSchema() {
  using namespace stores::fields;
  // Name and type may come from another device: cleaned on every path.
  static const auto schema = stores::Schema<CareerFile>{
      "file",
      &CareerFile::id,
      {
          text("name", &CareerFile::name).maxLength(kFileNameMax),
          text("type", &CareerFile::type).maxLength(120),
          integer("size", &CareerFile::size).min(0),
          text("data", &CareerFile::data).maxLength(15 * 1024 * 1024),
          timestamp("createdAt", &CareerFile::createdAt),
          timestamp("updatedAt", &CareerFile::updatedAt),
      }}.rule([](CareerFile& f, stores::Problem&) {
    // The cut comes after the cleaning, so the limit holds for the name that is kept. This rule
    // rewrites and never refuses, which is why it ignores the problem argument.
    f.name = texts::cutToChars(files::cleanFileName(f.name), kFileNameMax);
    f.type = files::cleanMediaType(f.type);
    return true;
  });
  return schema;
}

const stores::Schema<PeActivity>& activitySchema() {
  using namespace stores::fields;
  static const auto schema = stores::Schema<PeActivity>{
      "activity",
      &PeActivity::id,
      {
          text("activity", &PeActivity::activity).trim().required("Describe the activity.").maxLength(200),
          text("provider", &PeActivity::provider).trim().maxLength(120),
          text("date", &PeActivity::date).required("Pick a date.").date("Pick a date."),
          number("hours", &PeActivity::hours).min(0).max(1000),
          text("category", &PeActivity::category).trim().maxLength(80),
          optionalText("certificateFileId", &PeActivity::certificateFileId),
          text("notes", &PeActivity::notes).maxLength(5000),
          timestamp("createdAt", &PeActivity::createdAt),
          timestamp("updatedAt", &PeActivity::updatedAt),
      }}.rule([](PeActivity& a, stores::Problem&) {
    // Stores hours in hundredths, so the stored value does not carry more digits than that.
    a.hours = careerRoundHours(a.hours);
    return true;
  });
  return schema;
}

// The status keys are written out here, while the kinds come from kCourseKinds. A new status
// therefore has to be added both here and in kCourseStatuses, or it would be refused here or have
// no label.
const stores::Schema<Course>& courseSchema() {
  using namespace stores::fields;
  static const auto schema = stores::Schema<Course>{
      "course",
      &Course::id,
      {
          text("title", &Course::title).trim().required("Give it a name.").maxLength(200),
          oneOf("kind", &Course::kind, careerKeysOf(kCourseKinds)),
          text("provider", &Course::provider).trim().maxLength(120),
          oneOf("status", &Course::status, {"planned", "in_progress", "completed", "paused", "dropped"}),
          integer("progress", &Course::progress).min(0).max(100),
          optionalText("startDate", &Course::startDate).date(),
          optionalText("completedDate", &Course::completedDate).date(),
          optionalText("expiryDate", &Course::expiryDate).date(),
          integer("remindDaysBefore", &Course::remindDaysBefore).min(0).max(365).defaultValue(60),
          optionalText("reminderTaskId", &Course::reminderTaskId),
          optionalText("certificateFileId", &Course::certificateFileId),
          text("link", &Course::link).trim().maxLength(kLinkMax).format(isWebLink, kWebLinkSentence),
          text("notes", &Course::notes).maxLength(5000),
          timestamp("createdAt", &Course::createdAt),
          timestamp("updatedAt", &Course::updatedAt),
      }}.rule([](Course& c, stores::Problem&) {
    // A completed course counts as 100 percent whatever was entered: status "completed" with
    // progress 20 is kept as 100. Other statuses leave the number as given.
    if (c.status == "completed") c.progress = 100;
    return true;
  });
  return schema;
}

// Has no rule comparing fields, so the cycle target and the yearly target may be set independently
// of each other.
const stores::Schema<CareerSettings>& careerSettingsSchema() {
  using namespace stores::fields;
  static const auto schema = stores::Schema<CareerSettings>{
      "settings",
      &CareerSettings::id,
      {
          textList("categories", &CareerSettings::categories).trimEach().each(isCareerCategoryName),
          number("yearlyTargetHours", &CareerSettings::yearlyTargetHours).min(0).max(10000),
          integer("cycleYears", &CareerSettings::cycleYears).min(1).max(10).defaultValue(3),
          integer("cycleStartYear", &CareerSettings::cycleStartYear).min(1900).max(3000),
          number("cycleTargetHours", &CareerSettings::cycleTargetHours).min(0).max(100000),
          timestamp("createdAt", &CareerSettings::createdAt),
          timestamp("updatedAt", &CareerSettings::updatedAt),
      }};
  return schema;
}

// Cards follow their order number; where two share one, the card created last comes first.
stores::SortOrder<Application> applicationOrder() {
  return {stores::asc(&Application::order), stores::desc(&Application::createdAt)};
}
stores::SortOrder<CareerFile> careerFileOrder() { return {stores::asc(&CareerFile::createdAt)}; }
// Latest activity first, and for activities on the same day the one entered last first.
stores::SortOrder<PeActivity> activityOrder() {
  return {stores::desc(&PeActivity::date), stores::desc(&PeActivity::createdAt)};
}
stores::SortOrder<Course> courseOrder() { return {stores::collated(&Course::title)}; }

// Leaves out order, reminderTaskId and the timestamps. A merge limited to this list ignores them
// in a form, so a caller cannot move a card or attach it to another task by saving.
const std::vector<std::string_view>& applicationInputKeys() {
  static const std::vector<std::string_view> keys = {
      "company",     "role",           "location",      "link",   "salaryMinCents", "salaryMaxCents",    "stage",
      "appliedDate", "responseDate",   "contactPerson", "source", "cvFileId",       "coverLetterFileId", "notes",
      "nextAction",  "nextActionDate", "interviews"};
  return keys;
}

const std::vector<std::string_view>& activityInputKeys() {
  static const std::vector<std::string_view> keys = {"activity", "provider",          "date", "hours",
                                                     "category", "certificateFileId", "notes"};
  return keys;
}

// Leaves out reminderTaskId for the same reason as the application list.
const std::vector<std::string_view>& courseInputKeys() {
  static const std::vector<std::string_view> keys = {
      "title",     "kind",          "provider",   "status",           "progress",
      "startDate", "completedDate", "expiryDate", "remindDaysBefore", "certificateFileId",
      "link",      "notes"};
  return keys;
}

const std::vector<std::string_view>& settingsInputKeys() {
  static const std::vector<std::string_view> keys = {"categories", "yearlyTargetHours", "cycleYears", "cycleStartYear",
                                                     "cycleTargetHours"};
  return keys;
}

}  // namespace quorbit::career
