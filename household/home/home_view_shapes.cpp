/*
 * Describes the JSON that the home.* requests answer with: pages, dialogs with their form checks,
 * and the save, delete and restore operations. Small builder functions give the parts that recur,
 * such as pills, rows and the frame of an editor dialog, and viewShapes() combines them with the
 * form shapes into one table keyed by request name. The page functions build their JSON separately
 * and nothing here ties the two at compile time, so a field that is added, renamed or made
 * nullable there has to change here too.
 */
#include "household/home/home_view_shapes.hpp"

#include "core/views/answers.hpp"
#include "core/views/bar_chart.hpp"
#include "core/views/paging.hpp"

namespace quorbit::home {
namespace {

using namespace views;

// The tone is a closed set, so a row that wants a fifth tone needs it added here first. Job,
// appliance and coming-up rows share this pill; contract rows describe their own line instead.
Shape homePillShape() {
  return object({{"label", text()}, {"tone", oneOf({"danger", "warning", "accent", "muted"})}}).named("HomePill");
}

// Matches the three texts that homeEmpty() writes. None of them is nullable: a page with something
// to list sends null for the whole object, which is why the list pages wrap this in orNull().
Shape homeEmptyShape() { return object({{"title", text()}, {"text", text()}, {"action", text()}}).named("HomeEmpty"); }

// One row shape serves the planned and done lists of Upkeep and the job list of a single
// appliance, so a change reaches all three. The phone is nullable as a whole, so href and label
// are either both there or both missing.
Shape jobRowShape() {
  return object({{"id", text()},
                 {"title", text()},
                 {"name", text()},
                 {"done", boolean()},
                 {"status", homePillShape()},
                 {"repeat", text()},
                 {"lastDone", text().orNull()},
                 {"spent", text().orNull()},
                 {"phone", object({{"href", text()}, {"label", text()}}).orNull()},
                 {"doneLabel", text()},
                 {"menuLabel", text()}})
      .named("HomeJobRow");
}

// Used for the appliance list and for the row field of the single appliance page. The price is
// finished text rather than a number, so a client can't calculate with it.
Shape applianceRowShape() {
  return object({{"id", text()},
                 {"name", text()},
                 {"title", text()},
                 {"pill", homePillShape()},
                 {"room", text().orNull()},
                 {"price", text().orNull()},
                 {"files", text().orNull()},
                 {"inVault", boolean()},
                 {"vaultItemId", text().orNull()},
                 {"to", text()},
                 {"menuLabel", text()}})
      .named("HomeApplianceRow");
}

// The line object carries its own pill flag, and its tone is free text, unlike the fixed four
// words of homePillShape(). Active and ended contracts use the same row, so any difference between
// them has to show in the values, not in the fields.
Shape contractRowShape() {
  return object({{"id", text()},
                 {"title", text()},
                 {"provider", text()},
                 {"monthly", text()},
                 {"line", object({{"label", text()}, {"tone", text()}, {"pill", boolean()}})},
                 {"contact", text().orNull()},
                 {"menuLabel", text()}})
      .named("HomeContractRow");
}

// The list mixes three sorts of record, and kind says which of them the id belongs to.
Shape comingUpRowShape() {
  return object({{"kind", oneOf({"job", "contract", "appliance"})},
                 {"id", text()},
                 {"title", text()},
                 {"pill", homePillShape()},
                 {"to", text()}})
      .named("HomeComingUpRow");
}

// The chart is null until a meter has two readings, and the highlight is null when no month is
// picked for it. The fields from pagingFields() are the ones meterCard() adds last through
// page.addTo(), so those two calls belong together.
Shape meterCardShape() {
  return object({{"id", text()},
                 {"name", text()},
                 {"color", text()},
                 {"line", text()},
                 {"highlight", object({{"text", text()}, {"note", text().orNull()}, {"good", boolean()}}).orNull()},
                 {"hint", text().orNull()},
                 {"chart", object({{"view", barChartShape()}, {"tableFirst", boolean()}}).orNull()},
                 {"readingsLabel", text()},
                 {"readingsOpen", boolean()},
                 {"readings", listOf(object({{"id", text()},
                                             {"date", text()},
                                             {"text", text()},
                                             {"editLabel", text()},
                                             {"deleteLabel", text()}}))},
                 {"readingLabel", text()},
                 {"menuLabel", text()}})
      .with(pagingFields())
      .named("HomeMeterCard");
}

// Builds the answer of an editor dialog: three fixed texts, the record id under a name the caller
// picks, the dialog's extra fields, then the form. For the meter dialog that gives title,
// description, submitLabel, meterId, kinds, form. The id is nullable, so a dialog can be answered
// without one. Extra fields must not reuse one of the other names.
Shape homeEditor(std::string idKey, Shape form, std::vector<Field> more) {
  std::vector<Field> fields{
      {"title", text()}, {"description", text()}, {"submitLabel", text()}, {std::move(idKey), text().orNull()}};
  for (auto& field : more) fields.push_back(std::move(field));
  fields.emplace_back("form", std::move(form));
  return object(fields);
}

// errors is a map, so its keys aren't tied to the fields of the form. home.checkJobForm spells out
// the same two fields because it adds repeatHint, so a change here has to be repeated there.
Shape homeCheck() { return object({{"valid", boolean()}, {"errors", mapOf(text())}}); }

Shape homeChoices() { return listOf(choiceOf(text())); }

}  // namespace

// Returns the same table on every call. It is built on the first one, and C++ makes other threads
// wait if they arrive meanwhile, so no separate setup step is needed.
const views::Answers& viewShapes() {
  static const views::Answers answers = [] {
    // The fields of this form and the ones below are all plain text, even intervals, dates and
    // money, so input that isn't a valid number or date still fits the shape. None is nullable
    // either: a field left blank has to travel as a string, not as null.
    const Shape jobForm = object({{"title", text()},
                                  {"area", text()},
                                  {"every", text()},
                                  {"unit", text()},
                                  {"nextDue", text()},
                                  {"applianceId", text()},
                                  {"supplierName", text()},
                                  {"supplierPhone", text()},
                                  {"supplierEmail", text()},
                                  {"notes", text()}})
                              .named("HomeJobForm");
    const Shape doneForm = object({{"date", text()}, {"cost", text()}, {"note", text()}}).named("HomeDoneForm");
    const Shape applianceForm = object({{"name", text()},
                                        {"room", text()},
                                        {"brand", text()},
                                        {"model", text()},
                                        {"serial", text()},
                                        {"purchaseDate", text()},
                                        {"price", text()},
                                        {"warrantyEnd", text()},
                                        {"notes", text()}})
                                    .named("HomeApplianceForm");
    const Shape meterForm =
        object({{"kind", text()}, {"unit", text()}, {"name", text()}, {"notes", text()}}).named("HomeMeterForm");
    // The meter is part of the form, while the reading's own id sits outside it in the editor. So
    // the meter is a value to choose, from the meters list that home.readingEditor sends along.
    const Shape readingForm =
        object({{"meterId", text()}, {"date", text()}, {"value", text()}, {"note", text()}}).named("HomeReadingForm");
    const Shape contractForm = object({{"provider", text()},
                                       {"kind", text()},
                                       {"description", text()},
                                       {"monthly", text()},
                                       {"startDate", text()},
                                       {"endDate", text()},
                                       {"noticeDays", text()},
                                       {"remindDays", text()},
                                       {"contact", text()},
                                       {"notes", text()}})
                                   .named("HomeContractForm");
    // Adds a unit to the value and label, so a dialog can show the unit that goes with the chosen
    // kind or meter.
    const Shape unitChoice = object({{"value", text()}, {"label", text()}, {"unit", text()}}).named("HomeUnitChoice");
    // The keys are request names, each listed once. In the page answers a value that may be
    // missing is nullable rather than left out, so the page code has to write null for it.
    // home.appliance also has two forms: anyOf accepts an object with just notFound or the full
    // page, and the two share no field, so a reader can tell them apart by looking for notFound.
    // Deletes pass anyJson() to removedNotice(), which leaves the layout of the removed record
    // open here.
    return views::Answers{
        {"home.overview", object({{"title", text()},
                                  {"subtitle", text()},
                                  {"empty", homeEmptyShape().orNull()},
                                  {"figures", listOf(object({{"label", text()}, {"value", text()}, {"hint", text()}}))},
                                  {"comingUp", listOf(comingUpRowShape())},
                                  {"nothing", text().orNull()},
                                  {"footnote", text()}})},
        {"home.upkeep",
         object(
             {{"title", text()},
              {"subtitle", text().orNull()},
              {"newLabel", text()},
              {"empty", homeEmptyShape().orNull()},
              {"planned", listOf(jobRowShape())},
              {"plannedEmpty", text()},
              {"done", listOf(jobRowShape())},
              {"costLog", listOf(object({{"id", text()}, {"date", text()}, {"title", text()}, {"cost", text()}}))}})},
        {"home.appliances", object({{"title", text()},
                                    {"subtitle", text()},
                                    {"empty", homeEmptyShape().orNull()},
                                    {"rows", listOf(applianceRowShape())}})},
        {"home.appliance",
         anyOf(
             {object({{"notFound", homeEmptyShape()}}),
              object({{"row", applianceRowShape()},
                      {"notes", text()},
                      {"details", listOf(object({{"label", text()}, {"value", text()}}))},
                      {"noDetails", text()},
                      {"warranty", object({{"linked", boolean()}, {"text", text()}, {"vaultItemId", text().orNull()}})},
                      {"jobs", listOf(jobRowShape())},
                      {"noJobs", text()}})})},
        {"home.meters", object({{"title", text()},
                                {"subtitle", text().orNull()},
                                {"empty", homeEmptyShape().orNull()},
                                {"cards", listOf(meterCardShape())}})},
        {"home.contracts", object({{"title", text()},
                                   {"subtitle", text().orNull()},
                                   {"empty", homeEmptyShape().orNull()},
                                   {"active", listOf(contractRowShape())},
                                   {"activeEmpty", text()},
                                   {"ended", listOf(contractRowShape())}})},
        {"home.dashboard", object({{"subtitle", text().orNull()},
                                   {"rows", listOf(comingUpRowShape())},
                                   {"emptyText", text()},
                                   {"link", object({{"label", text()}, {"to", text()}})}})},
        {"home.counts", object({{"dueSoon", integer()}})},
        {"home.warrantyPreset", object({{"kind", text()},
                                        {"title", text()},
                                        {"number", text()},
                                        {"issuer", text()},
                                        {"issueDate", text()},
                                        {"expiryDate", text()}})},
        // dialogs
        {"home.jobEditor",
         homeEditor("jobId", jobForm,
                    {{"units", homeChoices()}, {"appliances", homeChoices()}, {"oneOffHint", text()}})},
        {"home.checkJobForm", object({{"valid", boolean()}, {"errors", mapOf(text())}, {"repeatHint", text()}})},
        {"home.doneEditor", homeEditor("jobId", doneForm, {})},
        {"home.checkDoneForm", homeCheck()},
        {"home.applianceEditor", homeEditor("applianceId", applianceForm, {})},
        {"home.checkApplianceForm", homeCheck()},
        {"home.meterEditor", homeEditor("meterId", meterForm, {{"kinds", listOf(unitChoice)}})},
        {"home.checkMeterForm", homeCheck()},
        {"home.readingEditor", homeEditor("readingId", readingForm, {{"meters", listOf(unitChoice)}})},
        {"home.checkReadingForm", homeCheck()},
        {"home.contractEditor",
         homeEditor("contractId", contractForm, {{"kinds", homeChoices()}, {"endHint", text()}})},
        {"home.checkContractForm", homeCheck()},
        {"home.deleteJobConfirmation", confirmation()},
        {"home.deleteApplianceConfirmation", confirmation()},
        {"home.deleteMeterConfirmation", confirmation()},
        {"home.deleteContractConfirmation", confirmation()},
        // operations; `removed` and `before` go back to their restore untouched
        {"home.saveJobForm", idNotice()},
        {"home.saveDoneForm", object({{"notice", text()}, {"before", anyJson()}})},
        {"home.putBackJob", notice()},
        {"home.deleteJob", removedNotice(anyJson())},
        {"home.restoreJob", notice()},
        {"home.saveApplianceForm", idNotice()},
        {"home.linkWarranty", notice()},
        {"home.unlinkWarranty", notice()},
        {"home.deleteAppliance", removedNotice(anyJson())},
        {"home.restoreAppliance", notice()},
        {"home.saveMeterForm", idNotice()},
        {"home.deleteMeter", removedNotice(anyJson())},
        {"home.restoreMeter", notice()},
        {"home.saveReadingForm", idNotice()},
        {"home.deleteReading", removedNotice(anyJson())},
        {"home.restoreReading", notice()},
        {"home.saveContractForm", idNotice()},
        {"home.deleteContract", removedNotice(anyJson())},
        {"home.restoreContract", notice()},
    };
  }();
  return answers;
}

}  // namespace quorbit::home
