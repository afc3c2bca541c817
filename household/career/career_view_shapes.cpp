/*
 * Declares the JSON shape of each career answer and hands them out as one table keyed by query
 * name. Small helpers build the parts that several answers share, page helpers describe the board,
 * education, courses and dashboard answers, and viewShapes puts them together with the form
 * shapes. The education, courses and dashboard shapes mirror, key for key, the JSON built by the
 * functions of the same purpose in education_views.cpp, so a key added, renamed or made nullable
 * on one side has to change on the other too.
 */
#include "household/career/career_view_shapes.hpp"

#include "core/files/attachments_views.hpp"
#include "core/views/answers.hpp"
#include "core/views/bar_chart.hpp"

namespace quorbit::career {
namespace {

using namespace views;

// Shared by the board, education and courses pages. It may be null because a page with records
// sends null here: educationPage, for one, fills it only while the whole log holds no activity.
Shape emptyState() {
  return object({{"title", text()}, {"text", text()}, {"action", text()}}).named("CareerEmptyState").orNull();
}

// Used as it stands for the answer to career.attachFile, and with orNull() in the editors, where a
// slot for a CV, cover letter or certificate can be vacant. The size is text, so it arrives
// already formatted.
Shape fileRow() {
  return object(
             {{"id", text()}, {"name", text()}, {"size", text()}, {"downloadLabel", text()}, {"removeLabel", text()}})
      .named("CareerFileRow");
}

// Nests cards in columns. The dates, counts and labels on a card are text ready for display; only
// the overdue flag and the column's count keep their own types.
Shape boardPage() {
  // A card carries no stage of its own: its stage is that of the column that lists it. Code that
  // takes a card out of its column has to bring the stage along.
  const Shape card = object({{"id", text()},
                             {"company", text()},
                             {"role", text()},
                             {"location", text()},
                             {"next", object({{"text", text()}, {"when", text()}, {"overdue", boolean()}}).optional()},
                             {"applied", text().optional()},
                             {"interviews", text().optional()},
                             {"files", text().optional()},
                             {"openLabel", text()},
                             {"menuLabel", text()},
                             {"dragLabel", text()}})
                         .named("CareerBoardCard");
  // The moves belong to the column and not to the card, so all cards in one stage share a single
  // list of target stages.
  const Shape column = object({{"stage", text()},
                               {"label", text()},
                               {"color", text()},
                               {"count", integer()},
                               {"addLabel", text()},
                               {"moves", listOf(object({{"stage", text()}, {"label", text()}}))},
                               {"cards", listOf(card)}})
                           .named("CareerBoardColumn");
  const Shape figure = object({{"label", text()}, {"value", text()}, {"hint", text()}});
  // The stats can be null as a whole, so the figures, the chart title and the chart come together
  // or not at all.
  return object(
      {{"title", text()},
       {"subtitle", text()},
       {"newLabel", text()},
       {"empty", emptyState()},
       {"stats", object({{"figures", listOf(figure)}, {"perMonthTitle", text()}, {"chart", barChartShape()}}).orNull()},
       {"columns", listOf(column)}});
}

Shape educationPage() {
  // One target, yearly or for the cycle. The ratio is the share of the target done, so 12 of 40
  // hours gives 0.3, and it stops at 1. The pace is the share of the period gone by and turns null
  // once the target is reached. The three states are the exact strings careerProgressCard writes;
  // a new one has to be added in both places.
  const Shape progress = object({{"key", oneOf({"year", "cycle"})},
                                 {"title", text()},
                                 {"period", text()},
                                 {"figure", text()},
                                 {"ratio", number()},
                                 {"pace", number().orNull()},
                                 {"state", oneOf({"reached", "behind", "onTrack"})},
                                 {"line", text()}});
  // The certificateId is null both when the activity names no file and when the named file is not
  // found in the store, so a non-null id can be used to open it.
  const Shape row = object({{"id", text()},
                            {"activity", text()},
                            {"line", text()},
                            {"hours", text()},
                            {"certificateId", text().orNull()},
                            {"menuLabel", text()}})
                        .named("PeActivityRow");
  // Two different kinds of emptiness meet here: empty is about the whole log, emptyPeriod about
  // the chosen period alone. A log with entries only in 2023 sends a null empty and a filled
  // emptyPeriod when 2024 is chosen.
  return object({{"title", text()},
                 {"subtitle", text()},
                 {"targetsLabel", text()},
                 {"logLabel", text()},
                 {"progress", listOf(progress)},
                 {"empty", emptyState()},
                 {"periods", listOf(choiceOf(text()))},
                 {"period", text()},
                 {"summary", text()},
                 {"canExport", boolean()},
                 {"chips", listOf(text())},
                 {"rows", listOf(row)},
                 {"emptyPeriod", text().orNull()}});
}

Shape coursesPage() {
  // Progress comes twice, as the number 45 for drawing and as the text "45%" for reading. The
  // expiry is null for a course without an expiry date, and its tone is one of the three values
  // careerExpiryOf picks from.
  const Shape card =
      object({{"id", text()},
              {"title", text()},
              {"line", text()},
              {"hasCertificate", boolean()},
              {"progress", integer()},
              {"progressText", text()},
              {"expiry", object({{"text", text()}, {"tone", oneOf({"danger", "warning", "muted"})}}).orNull()}})
          .named("CourseCard");
  return object({{"title", text()},
                 {"subtitle", text()},
                 {"addLabel", text()},
                 {"empty", emptyState()},
                 {"cards", listOf(card)}});
}

Shape dashboardCard() {
  const Shape item =
      object({{"key", text()}, {"text", text()}, {"when", text()}, {"danger", boolean()}, {"to", text()}});
  // The pe part is null when no yearly target is set. The emptyText is filled only if there are no
  // items and pe is null too, so a progress figure alone is enough to suppress it.
  return object({{"items", listOf(item)},
                 {"pe", object({{"title", text()}, {"figure", text()}, {"ratio", number()}, {"to", text()}}).orNull()},
                 {"emptyText", text().orNull()}});
}

// Gives the four editors the same frame around their own form. Extra fields land beside the form,
// not inside it, which keeps choices and file rows apart from the values that are edited. Both
// arguments are taken by value and moved on, so callers can pass shapes they still need.
Shape editorBase(Shape form, std::vector<Field> extra) {
  return object({{"title", text()}, {"description", text()}, {"submitLabel", text()}, {"form", std::move(form)}})
      .with(std::move(extra));
}

// One shape serves all four form checks: errors is a map with free text keys, so it does not list
// the fields of any form.
Shape checkShape() { return object({{"valid", boolean()}, {"errors", mapOf(text())}}).named("CareerFormCheck"); }

}  // namespace

// The table is a function-local static, built on the first call and then shared by all callers.
// The language makes that first build happen once even with several threads, and the reference
// stays good until static objects are destroyed at exit.
const Answers& viewShapes() {
  static const Answers answers = [] {
    const Shape interview = object({{"id", text()},
                                    {"date", text()},
                                    {"round", text()},
                                    {"interviewers", text()},
                                    {"questions", text()},
                                    {"notes", text()},
                                    {"followUpSent", boolean()}})
                                .named("CareerInterview");
    // Salaries and dates are text, as typed, so a form can hold a blank or half-finished value and
    // still fit its shape.
    const Shape applicationForm = object({{"company", text()},
                                          {"role", text()},
                                          {"stage", text()},
                                          {"location", text()},
                                          {"link", text()},
                                          {"salaryMin", text()},
                                          {"salaryMax", text()},
                                          {"appliedDate", text()},
                                          {"responseDate", text()},
                                          {"contactPerson", text()},
                                          {"source", text()},
                                          {"nextAction", text()},
                                          {"nextActionDate", text()},
                                          {"cvFileId", text()},
                                          {"coverLetterFileId", text()},
                                          {"interviews", listOf(interview)},
                                          {"notes", text()}})
                                      .named("ApplicationForm");
    // Hours stay text because entries such as "1:30" or "2,25" are legal and become numbers only
    // through activityHours.
    const Shape activityForm = object({{"activity", text()},
                                       {"provider", text()},
                                       {"date", text()},
                                       {"hours", text()},
                                       {"category", text()},
                                       {"certificateFileId", text()},
                                       {"notes", text()}})
                                   .named("ActivityForm");
    const Shape targetsForm = object({{"yearlyTargetHours", text()},
                                      {"cycleTargetHours", text()},
                                      {"cycleYears", text()},
                                      {"cycleStartYear", text()},
                                      {"categories", listOf(text())}})
                                  .named("TargetsForm");
    // Progress is the one number in this form; even remindDaysBefore travels as text.
    const Shape courseForm = object({{"kind", text()},
                                     {"title", text()},
                                     {"provider", text()},
                                     {"status", text()},
                                     {"progress", integer()},
                                     {"startDate", text()},
                                     {"completedDate", text()},
                                     {"expiryDate", text()},
                                     {"remindDaysBefore", text()},
                                     {"link", text()},
                                     {"certificateFileId", text()},
                                     {"notes", text()}})
                                 .named("CourseForm");
    const Shape choices = listOf(choiceOf(text()));
    // Editors, checks and saves come in groups for each form. Saving targets answers with a plain
    // notice while the other three saves use idNotice. The CareerRemoved shape is written out
    // three times under one name, so a change to it has to be made in all three deletes.
    return Answers{
        {"career.counts",
         object({{"applications", integer()}, {"educationActivities", integer()}, {"courses", integer()}})},
        {"career.board", boardPage()},
        {"career.education", educationPage()},
        {"career.courses", coursesPage()},
        {"career.dashboard", dashboardCard()},
        {"career.applicationEditor",
         editorBase(applicationForm,
                    {{"canDelete", boolean()},
                     {"stages", choices},
                     {"sources", listOf(text())},
                     {"files", object({{"cv", fileRow().orNull()}, {"coverLetter", fileRow().orNull()}})},
                     {"today", text()}})},
        {"career.checkApplicationForm", checkShape()},
        {"career.saveApplicationForm", idNotice()},
        {"career.activityEditor",
         editorBase(activityForm,
                    {{"canDelete", boolean()}, {"categories", choices}, {"certificate", fileRow().orNull()}})},
        {"career.checkActivityForm", checkShape()},
        {"career.saveActivityForm", idNotice()},
        {"career.targetsEditor", editorBase(targetsForm, {})},
        {"career.checkTargetsForm", checkShape()},
        {"career.saveTargetsForm", notice()},
        {"career.courseEditor", editorBase(courseForm, {{"canDelete", boolean()},
                                                        {"kinds", choices},
                                                        {"statuses", choices},
                                                        {"certificate", fileRow().orNull()}})},
        {"career.checkCourseForm", checkShape()},
        {"career.saveCourseForm", idNotice()},
        {"career.deleteApplicationConfirmation", confirmation()},
        {"career.deleteActivityConfirmation", confirmation()},
        {"career.deleteCourseConfirmation", confirmation()},
        {"career.moveApplication", notice()},
        {"career.deleteApplication", removedNotice(object({{"shelf", text()}}).named("CareerRemoved"))},
        {"career.deleteActivity", removedNotice(object({{"shelf", text()}}).named("CareerRemoved"))},
        {"career.deleteCourse", removedNotice(object({{"shelf", text()}}).named("CareerRemoved"))},
        {"career.restore", notice()},
        {"career.attachFile", fileRow()},
        {"career.discardFiles", done()},
        {"career.file", files::storedFileContentShape()},
        {"career.logCsv", object({{"name", text()}, {"type", text()}, {"content", text()}})},
        {"career.logDocument", object({{"name", text()}, {"html", text()}})},
    };
  }();
  return answers;
}

}  // namespace quorbit::career
