/*
 * Builds the JSON each career dialog opens with, and turns the form that comes back into changes
 * for the record. Except for the targets, an editor and its check take a record to edit or null
 * for a new one, and null selects the defaults. A check reads the typed fields first and puts a
 * fallback where one can't be read, then runs the whole draft against the schema. The changes are
 * accepted only when that draft check returns a value. Optional dates and file ids are empty
 * strings in the form and null in the changes. Nothing here writes to the store.
 */
#include "household/career/career_forms.hpp"

#include <algorithm>

#include "core/settings/amount.hpp"
#include "core/stores/record_conventions.hpp"
#include "core/text/unicode.hpp"
#include "core/views/form_values.hpp"

namespace quorbit::career {
namespace {

using nlohmann::json;
using views::textOf;
using views::textOrNumberOf;

// The editors send "" for a missing date, and this turns it back into null. Other text is passed
// on without being parsed, so a malformed date is not caught here.
json careerOptionalDateOf(const json& form, const char* key) {
  const std::string text = textOf(form, key);
  return text.empty() ? json(nullptr) : json(text);
}
json careerOptionalIdOf(const json& form, const char* key) { return careerOptionalDateOf(form, key); }

json careerStageChoices() {
  json out = json::array();
  for (const Stage& s : kStages) out.push_back({{"value", s.key}, {"label", s.label}});
  return out;
}

template <std::size_t N>
json careerLabelChoices(const std::array<Label, N>& labels) {
  json out = json::array();
  for (const Label& l : labels) out.push_back({{"value", l.key}, {"label", l.label}});
  return out;
}

// Tests whether an amount is present, not whether it is zero: a stored 0 is still formatted, and
// only a missing amount leaves the field blank.
std::string careerAmountText(const CareerContext& context, const std::optional<std::int64_t>& cents) {
  return cents ? context.formatter().amountForEditing(*cents) : "";
}

// A typed amount: blank is none; anything else must read.
json careerTypedAmount(CareerFormCheck& check, const json& form, const char* key, const char* sentence) {
  // Blank and unreadable text both return null, but only unreadable text fails the field. A caller
  // that needs to tell them apart has to ask the check.
  const OptionalAmount amount = parseOptionalAmount(textOf(form, key));
  if (amount.invalid()) check.fail(key, sentence);
  return amount.valid() ? json(amount.cents) : json(nullptr);
}

json careerInterviewsOf(const json& form) {
  json out = json::array();
  // The test for the key comes first because operator[] on a const json requires the key to exist.
  // A form without the list gives an empty list, which goes into the changes as such and does not
  // mean "leave as it was".
  if (!form.contains("interviews") || !form["interviews"].is_array()) return out;
  for (const json& i : form["interviews"]) {
    if (!i.is_object()) continue;
    // A row without an id is a new interview and gets its id here. A row that brings one keeps it,
    // so an edited interview keeps its identity.
    out.push_back({{"id", textOf(i, "id").empty() ? stores::newId() : textOf(i, "id")},
                   {"date", textOf(i, "date")},
                   {"round", textOf(i, "round")},
                   {"interviewers", textOf(i, "interviewers")},
                   {"questions", textOf(i, "questions")},
                   {"notes", textOf(i, "notes")},
                   {"followUpSent", views::flagOf(i, "followUpSent", false)}});
  }
  return out;
}

// With a record the changes are checked on top of it, without one as a new record. `names` pairs a
// schema field with the form field that shows it, and is needed only where the two are called
// differently.
template <class Record>
std::optional<Record> careerCheckedDraft(CareerFormCheck& check, const stores::Schema<Record>& schema,
                                         const Record* record, const json& changes,
                                         const std::vector<std::string_view>& keys,
                                         std::initializer_list<views::FieldName> names = {}) {
  if (record) return views::checkDraft(check, schema, *record, changes, keys, names);
  return views::checkNewDraft(check, schema, changes, keys, names);
}

}  // namespace

// ---- application ----

json applicationEditor(const CareerContext& context, const Application* a, const std::string& stage) {
  // careerInterviewsOf rebuilds each interview from a fixed set of keys. A field added to the
  // interview schema therefore goes out to the dialog but does not reach the changes until it is
  // added there too.
  json interviews = json::array();
  if (a)
    for (const Interview& i : a->interviews) interviews.push_back(interviewSchema().toJson(i));
  // `stage` matters only for a new application. It goes through stageOf, so the form holds the key
  // of the stage found and not the raw argument; an existing application keeps its own stage.
  json form = {{"company", a ? a->company : ""},
               {"role", a ? a->role : ""},
               {"stage", a ? a->stage : std::string(stageOf(stage).key)},
               {"location", a ? a->location : ""},
               {"link", a ? a->link : ""},
               {"salaryMin", a ? careerAmountText(context, a->salaryMinCents) : ""},
               {"salaryMax", a ? careerAmountText(context, a->salaryMaxCents) : ""},
               {"appliedDate", a ? a->appliedDate.value_or("") : ""},
               {"responseDate", a ? a->responseDate.value_or("") : ""},
               {"contactPerson", a ? a->contactPerson : ""},
               {"source", a ? a->source : ""},
               {"nextAction", a ? a->nextAction : ""},
               {"nextActionDate", a ? a->nextActionDate.value_or("") : ""},
               {"cvFileId", a ? a->cvFileId.value_or("") : ""},
               {"coverLetterFileId", a ? a->coverLetterFileId.value_or("") : ""},
               {"interviews", std::move(interviews)},
               {"notes", a ? a->notes : ""}};
  // The form carries the file ids and "files" the rows to display. When a file is gone its row is
  // null while the id stays in the form, so saving sends the same id again.
  return {{"title", a ? a->company : "New job application"},
          {"description",
           a && !a->role.empty() ? a->role : "Track where you applied, who you spoke to and what to do next."},
          {"submitLabel", a ? "Save" : "Add application"},
          {"canDelete", a != nullptr},
          {"form", std::move(form)},
          {"stages", careerStageChoices()},
          {"sources", json::array({"LinkedIn", "Indeed", "Company website", "Referral", "Recruiter", "Job fair"})},
          {"files",
           {{"cv", a ? context.fileRow(a->cvFileId) : json(nullptr)},
            {"coverLetter", a ? context.fileRow(a->coverLetterFileId) : json(nullptr)}}},
          {"today", context.today()}};
}

CareerFormCheck checkApplicationForm(const CareerContext&, const json& form, const Application* a) {
  CareerFormCheck check;
  // Both amounts must be read before the changes are built, because the entries below ask the
  // check whether these fields failed.
  const json from = careerTypedAmount(check, form, "salaryMin", "Enter an amount like 4.500 or 4500,00.");
  const json to = careerTypedAmount(check, form, "salaryMax", "Enter an amount like 5.500 or 5500,00.");
  json changes = {{"company", textOf(form, "company")},
                  {"role", textOf(form, "role")},
                  {"stage", textOf(form, "stage")},
                  {"location", textOf(form, "location")},
                  {"link", texts::trim(textOf(form, "link"))},
                  {"salaryMinCents", check.failed("salaryMin") ? json(nullptr) : from},
                  {"salaryMaxCents", check.failed("salaryMax") ? json(nullptr) : to},
                  {"appliedDate", careerOptionalDateOf(form, "appliedDate")},
                  {"responseDate", careerOptionalDateOf(form, "responseDate")},
                  {"contactPerson", textOf(form, "contactPerson")},
                  {"source", textOf(form, "source")},
                  {"nextAction", textOf(form, "nextAction")},
                  {"nextActionDate", careerOptionalDateOf(form, "nextActionDate")},
                  {"cvFileId", careerOptionalIdOf(form, "cvFileId")},
                  {"coverLetterFileId", careerOptionalIdOf(form, "coverLetterFileId")},
                  {"interviews", careerInterviewsOf(form)},
                  {"notes", textOf(form, "notes")}};
  // The record stores salaryMinCents where the form has salaryMin, so the pairs let a schema error
  // appear at the field the user typed in. The changes are moved only after the draft check has
  // read them.
  if (careerCheckedDraft(check, applicationSchema(), a, changes, applicationInputKeys(),
                         {{"salaryMinCents", "salaryMin"}, {"salaryMaxCents", "salaryMax"}}))
    check.accept(std::move(changes));
  return check;
}

// ---- activity ----

json activityEditor(const CareerContext& context, const PeActivity* a) {
  const std::vector<std::string>& categories = context.settings().categories;
  // The extra braces make the first choice one object inside the array. Without them
  // nlohmann::json would build two arrays of two strings each.
  json choices = json::array({{{"value", ""}, {"label", "No category"}}});
  for (const std::string& c : categories) choices.push_back({{"value", c}, {"label", c}});
  // An activity can hold a category that the settings no longer list. It is added as a choice so
  // that editing something else does not lose it: with "A" and "B" in the settings and an activity
  // in "C", the choices are "", "A", "B" and "C".
  if (a && !a->category.empty() && std::find(categories.begin(), categories.end(), a->category) == categories.end())
    choices.push_back({{"value", a->category}, {"label", a->category}});
  // front() on an empty vector is undefined, so the empty case is handled first; a new activity
  // then starts with no category.
  const std::string firstCategory = categories.empty() ? "" : categories.front();
  return {{"title", a ? "Edit activity" : "Log education activity"},
          {"description", "Counts towards your yearly and cycle targets."},
          {"submitLabel", a ? "Save" : "Log activity"},
          {"canDelete", a != nullptr},
          {"form",
           {{"activity", a ? a->activity : ""},
            {"provider", a ? a->provider : ""},
            {"date", a ? a->date : context.today()},
            {"hours", a ? context.editableNumber(a->hours) : ""},
            {"category", a ? a->category : firstCategory},
            {"certificateFileId", a ? a->certificateFileId.value_or("") : ""},
            {"notes", a ? a->notes : ""}}},
          {"categories", std::move(choices)},
          {"certificate", a ? context.fileRow(a->certificateFileId) : json(nullptr)}};
}

CareerFormCheck checkActivityForm(const json& form, const PeActivity* a) {
  CareerFormCheck check;
  const auto hours = activityHours(textOrNumberOf(form, "hours"));
  if (!hours) check.fail("hours", "Enter the hours, like 1,5 or 1:30.");
  // Hours that could not be read go in as 0 just to complete the draft. The failure is already
  // recorded on the field, and the other fields still get their check.
  json changes = {
      {"activity", textOf(form, "activity")}, {"provider", textOf(form, "provider")},
      {"date", textOf(form, "date")},         {"hours", hours.value_or(0)},
      {"category", textOf(form, "category")}, {"certificateFileId", careerOptionalIdOf(form, "certificateFileId")},
      {"notes", textOf(form, "notes")}};
  if (careerCheckedDraft(check, activitySchema(), a, changes, activityInputKeys())) check.accept(std::move(changes));
  return check;
}

// ---- targets ----

json targetsEditor(const CareerContext& context) {
  const CareerSettings& s = context.settings();
  // The settings are a single record that is neither added nor deleted, so there is no null case
  // and no canDelete as in the other editors.
  return {{"title", "PE targets"},
          {"description", "Use the hours your professional body asks for. Leave a target at 0 to turn it off."},
          {"submitLabel", "Save"},
          {"form",
           {{"yearlyTargetHours", context.editableNumber(s.yearlyTargetHours)},
            {"cycleTargetHours", context.editableNumber(s.cycleTargetHours)},
            {"cycleYears", std::to_string(s.cycleYears)},
            {"cycleStartYear", std::to_string(s.cycleStartYear)},
            {"categories", s.categories}}}};
}

CareerFormCheck checkTargetsForm(const CareerContext&, const json& form) {
  CareerFormCheck check;
  // A blank target reads as 0, which is how the dialog turns a target off. Unreadable text returns
  // 0 as well, but fails the field first. A value of 33.333 is kept as 33.33, in step with the two
  // decimals the editor shows.
  const auto hoursIn = [&](const char* key) -> double {
    const std::string text = texts::trim(textOrNumberOf(form, key));
    if (text.empty()) return 0;
    const auto hours = readHours(text);
    if (!hours) check.fail(key, "Enter hours as a number, like 40.");
    return hours ? roundToHundredths(*hours) : 0;
  };
  const double yearly = hoursIn("yearlyTargetHours");
  const double cycle = hoursIn("cycleTargetHours");
  // 1 and 10 are the bounds. The four texts are the same on purpose of the call: whichever one
  // wholeNumberIn picks, the user reads the same sentence.
  const auto years = views::wholeNumberIn(check, form, "cycleYears",
                                          {1, 10, "A cycle is 1 to 10 years.", "A cycle is 1 to 10 years.",
                                           "A cycle is 1 to 10 years.", "A cycle is 1 to 10 years."});
  const char* startSentence = "Enter the year the cycle started, like 2025.";
  const auto start = views::wholeNumberIn(check, form, "cycleStartYear",
                                          {1900, 3000, startSentence, startSentence, startSentence, startSentence});
  // Names are kept once, whatever their case.
  json categories = json::array();
  std::vector<std::string> seen;
  for (const std::string& name : views::idsOf(form, "categories")) {
    const std::string trimmed = texts::trim(name);
    const std::string key = texts::lowerCase(trimmed);
    // The key is the trimmed, lower-case name, while the list gets the trimmed name as typed, so
    // the first spelling wins: " Ethics ", "ethics" and "" leave just "Ethics". The order is kept,
    // and it matters because activityEditor preselects the first category.
    if (trimmed.empty() || std::find(seen.begin(), seen.end(), key) != seen.end()) continue;
    seen.push_back(key);
    categories.push_back(trimmed);
  }
  // 3 and 2025 fill the draft when wholeNumberIn returned no number, so that the schema check has
  // a complete set of values.
  json changes = {{"yearlyTargetHours", yearly},
                  {"cycleTargetHours", cycle},
                  {"cycleYears", years.value_or(3)},
                  {"cycleStartYear", start.value_or(2025)},
                  {"categories", std::move(categories)}};
  // The draft starts from default settings, not from the current ones. That is enough because the
  // changes set all five values the dialog edits.
  CareerSettings draft;
  if (views::checkDraft(check, careerSettingsSchema(), draft, changes, settingsInputKeys()))
    check.accept(std::move(changes));
  return check;
}

// ---- course ----

json courseEditor(const CareerContext& context, const Course* c) {
  json statuses = json::array();
  // This list decides which statuses are offered and in what order, so a new status has to be
  // added here. The labels come from the same function the CSV export uses.
  for (const char* key : {"planned", "in_progress", "completed", "paused", "dropped"})
    statuses.push_back({{"value", key}, {"label", courseStatusLabel(key)}});
  // Progress is sent as a number and the reminder days as text. checkCourseForm relies on this for
  // progress, which it reads only from a JSON integer.
  return {{"title", c ? "Edit" : "New course or certification"},
          {"description", "With an expiry date you get a reminder task before it runs out."},
          {"submitLabel", c ? "Save" : "Add"},
          {"canDelete", c != nullptr},
          {"form",
           {{"kind", c ? c->kind : "course"},
            {"title", c ? c->title : ""},
            {"provider", c ? c->provider : ""},
            {"status", c ? c->status : "planned"},
            {"progress", c ? c->progress : 0},
            {"startDate", c ? c->startDate.value_or("") : ""},
            {"completedDate", c ? c->completedDate.value_or("") : ""},
            {"expiryDate", c ? c->expiryDate.value_or("") : ""},
            {"remindDaysBefore", std::to_string(c ? c->remindDaysBefore : 60)},
            {"link", c ? c->link : ""},
            {"certificateFileId", c ? c->certificateFileId.value_or("") : ""},
            {"notes", c ? c->notes : ""}}},
          {"kinds", careerLabelChoices(kCourseKinds)},
          {"statuses", std::move(statuses)},
          {"certificate", c ? context.fileRow(c->certificateFileId) : json(nullptr)}};
}

CareerFormCheck checkCourseForm(const json& form, const Course* c) {
  CareerFormCheck check;
  const char* daysSentence = "Enter 0 to 365 days.";
  const auto days = views::wholeNumberIn(check, form, "remindDaysBefore",
                                         {0, 365, daysSentence, daysSentence, daysSentence, daysSentence});
  std::int64_t progress = 0;
  // Progress that is missing, typed as text like "40" or fractional like 40.5 stays at 0 and gives
  // no error.
  if (form.contains("progress") && form["progress"].is_number_integer())
    progress = form["progress"].get<std::int64_t>();
  // Progress is brought into range without a message: 120 becomes 100 and -5 becomes 0. The
  // fallback of 60 reminder days is the editor's default for a new course, so the two should be
  // changed together.
  json changes = {{"kind", textOf(form, "kind")},
                  {"title", textOf(form, "title")},
                  {"provider", textOf(form, "provider")},
                  {"status", textOf(form, "status")},
                  {"progress", std::clamp<std::int64_t>(progress, 0, 100)},
                  {"startDate", careerOptionalDateOf(form, "startDate")},
                  {"completedDate", careerOptionalDateOf(form, "completedDate")},
                  {"expiryDate", careerOptionalDateOf(form, "expiryDate")},
                  {"remindDaysBefore", days.value_or(60)},
                  {"link", texts::trim(textOf(form, "link"))},
                  {"certificateFileId", careerOptionalIdOf(form, "certificateFileId")},
                  {"notes", textOf(form, "notes")}};
  // No name pairs are passed because the form and the changes use the same key for each field.
  if (careerCheckedDraft(check, courseSchema(), c, changes, courseInputKeys())) check.accept(std::move(changes));
  return check;
}

}  // namespace quorbit::career
