/*
 * Builds a table that maps the names of the vehicles views, form checks and operations to the
 * shapes of their JSON answers. Small functions describe the parts, the larger answers are put
 * together from them, and viewShapes collects the lot once. A part used by several answers, such
 * as the reminder row or the log hints, is described in one place so that they stay alike. The
 * keys and nulls have to match the JSON that is built for a view: a field added, dropped or made
 * nullable there has to change here too.
 */
#include "household/vehicles/vehicles_view_shapes.hpp"

#include "core/views/answers.hpp"
#include "core/views/bar_chart.hpp"
#include "money/bills/bills_view_shapes.hpp"

namespace quorbit::vehicles {
namespace {

using namespace views;

// The same row serves the vehicles page, a vehicle's own page and the dashboard. `vehicle` may be
// null because a vehicle's own page asks for its rows without it.
Shape reminderRow() {
  return object(
             {{"id", text()},
              {"vehicleId", text()},
              {"title", text()},
              {"vehicle", text().orNull()},
              {"status", object({{"kind", oneOf({"done", "overdue", "today", "soon", "later"})}, {"label", text()}})},
              {"due", text().orNull()},
              {"repeat", text().orNull()},
              {"lastDone", text().orNull()},
              {"done", boolean()},
              {"doneLabel", text()},
              {"menuLabel", text()}})
      .named("VehicleReminderRow");
}

// The fields that a card on the list and the page of one vehicle have in common; both add their
// own through `with`.
Shape vehicleHeader() {
  return object({{"id", text()},
                 {"name", text()},
                 {"color", text()},
                 {"electric", boolean()},
                 {"plate", text()},
                 {"plateLabel", text()},
                 {"line", text()}});
}

// `shows` is null while no vehicle is archived, and `empty` is null as soon as the chosen list has
// a card.
Shape listPage() {
  const Shape card = vehicleHeader().with({{"figures", listOf(text())}, {"to", text()}}).named("VehicleCard");
  return object({{"title", text()},
                 {"subtitle", text()},
                 {"canLog", boolean()},
                 {"show", oneOf({"inUse", "archived"})},
                 {"shows", listOf(choiceOf(text())).orNull()},
                 {"comingUp", listOf(reminderRow())},
                 {"vehicles", listOf(card)},
                 {"empty", object({{"title", text()}, {"text", text()}, {"action", text().orNull()}}).orNull()}});
}

// Starting values for a new bill. They are all plain text, so a category that is not found is sent
// as an empty `categoryId` and not as null.
Shape billPreset() {
  return object({{"name", text()}, {"categoryId", text()}, {"frequency", text()}, {"paymentMethod", text()}});
}

// `chart` and `chartEmpty` take turns: without entries the chart is null and the sentence is
// there, and from the first entry on it is the other way round. Amounts, prices and days are text
// because they arrive already formatted; `unitPrice` is null for a stop without a price.
Shape vehiclePage() {
  const Shape figure = object({{"label", text()}, {"value", text()}, {"hint", text()}});
  const Shape logRow = object({{"id", text()},
                               {"kind", oneOf({"charge", "fuel"})},
                               {"color", text()},
                               {"amount", text()},
                               {"day", text()},
                               {"line", listOf(text())},
                               {"cost", text()},
                               {"unitPrice", text().orNull()},
                               {"editLabel", text()},
                               {"menuLabel", text()}})
                           .named("VehicleLogRow");
  const Shape page =
      vehicleHeader()
          .with({{"notes", text()},
                 {"archived", boolean()},
                 {"archiveLabel", text()},
                 {"logLabel", text()},
                 {"figures", listOf(figure)},
                 {"figuresNote", text()},
                 {"chart", barChartShape().orNull()},
                 {"chartEmpty", text().orNull()},
                 {"reminders", object({{"rows", listOf(reminderRow())}, {"empty", text().orNull()}})},
                 {"bills", object({{"rows", listOf(object({{"bill", bills::billRowShape()}, {"unlinkLabel", text()}}))},
                                   {"empty", text().orNull()},
                                   {"canLink", boolean()},
                                   {"roadTax", billPreset()},
                                   {"insurance", billPreset()}})},
                 {"log", object({{"title", text()},
                                 {"count", text()},
                                 {"empty", text().orNull()},
                                 {"rows", listOf(logRow)},
                                 {"toggle", text().orNull()}})}})
          .named("VehiclePageView");
  // An unknown id is a normal answer with the single field `notFound`, so a reader has to tell the
  // two apart before using any page field.
  return anyOf({object({{"notFound", literal(true)}}), page});
}

Shape choices() { return listOf(choiceOf(text())); }

// The form fields are all text, the numbers and the year too, so an empty or half-typed value
// still fits the shape. `battery` and `tank` sit outside the form and come back from the form
// check as well.
Shape vehicleEditor() {
  const Shape form = object({{"name", text()},
                             {"plate", text()},
                             {"make", text()},
                             {"model", text()},
                             {"year", text()},
                             {"fuelType", text()},
                             {"batteryKwh", text()},
                             {"tankLitres", text()},
                             {"color", text()},
                             {"notes", text()}})
                         .named("VehicleForm");
  return object({{"title", text()},
                 {"description", text()},
                 {"submitLabel", text()},
                 {"vehicleId", text().orNull()},
                 {"fuelTypes", choices()},
                 {"colors", listOf(object({{"value", text()}, {"name", text()}}))},
                 {"battery", boolean()},
                 {"tank", boolean()},
                 {"form", form}});
}

// Sent with the editor and again with a check of the log form, so labels, units and options can
// follow what has been chosen in the form.
Shape logHints() {
  return object({{"kind", text()},
                 {"location", text()},
                 {"kinds", choices()},
                 {"places", choices()},
                 {"amountLabel", text()},
                 {"amountPlaceholder", text()},
                 {"unit", text()},
                 {"odometerHint", text().orNull()},
                 {"odometerPlaceholder", text()},
                 {"costHint", text()}})
      .named("VehicleLogHints");
}

// `hints` lies beside the form and not in it: the form holds what the user enters, the hints what
// is shown around it.
Shape logEditor() {
  const Shape form = object({{"vehicleId", text()},
                             {"kind", text()},
                             {"date", text()},
                             {"odometer", text()},
                             {"amount", text()},
                             {"cost", text()},
                             {"location", text()},
                             {"notes", text()}})
                         .named("VehicleLogForm");
  return object({{"title", text()},
                 {"description", text()},
                 {"submitLabel", text()},
                 {"logId", text().orNull()},
                 {"canSave", boolean()},
                 {"vehicles", choices()},
                 {"hints", logHints()},
                 {"form", form}});
}

// A kind brings its own `repeat` and `placeholder` besides value and label, so these options are
// spelled out instead of using choices().
Shape reminderEditor() {
  const Shape form = object({{"vehicleId", text()},
                             {"kind", text()},
                             {"title", text()},
                             {"dueDate", text()},
                             {"repeatMonths", text()},
                             {"notes", text()}})
                         .named("VehicleReminderForm");
  return object(
      {{"title", text()},
       {"description", text()},
       {"submitLabel", text()},
       {"reminderId", text().orNull()},
       {"vehicles", choices()},
       {"kinds", listOf(object({{"value", text()}, {"label", text()}, {"repeat", text()}, {"placeholder", text()}}))},
       {"repeats", choices()},
       {"form", form}});
}

// The base answer of the three form checks. `errors` is an open map of texts, so a new form field
// needs no change here; the vehicle and log checks add their extras through `with`.
Shape checked() { return object({{"valid", boolean()}, {"errors", mapOf(text())}}); }

}  // namespace

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. C++ lets one thread build a function's static while others wait.
const views::Answers& viewShapes() {
  static const views::Answers answers = [] {
    // Setting and unlinking bills both send `previous`, a list of texts, beside the notice;
    // linking one bill sends the notice alone.
    const Shape undoLinks = object({{"notice", text()}, {"previous", listOf(text())}});
    // Records for an Undo are declared as any JSON, so a new field on a stored record needs no
    // change in this table.
    return views::Answers{
        {"vehicles.page", listPage()},
        {"vehicles.vehicle", vehiclePage()},
        {"vehicles.dashboard", object({{"subtitle", text()},
                                       {"rows", listOf(reminderRow())},
                                       {"empty", text().orNull()},
                                       {"link", object({{"label", text()}, {"to", text()}})}})},
        {"vehicles.counts", object({{"activeVehicles", integer()}, {"dueSoon", integer()}})},
        {"vehicles.vehicleEditor", vehicleEditor()},
        {"vehicles.checkVehicleForm", checked().with({{"battery", boolean()}, {"tank", boolean()}})},
        {"vehicles.saveVehicleForm", object({{"id", text()}, {"notice", text()}, {"to", text().orNull()}})},
        {"vehicles.logEditor", logEditor()},
        {"vehicles.checkLogForm", checked().with({{"hints", logHints()}})},
        {"vehicles.saveLogForm", idNotice()},
        {"vehicles.reminderEditor", reminderEditor()},
        {"vehicles.checkReminderForm", checked()},
        {"vehicles.saveReminderForm", idNotice()},
        {"vehicles.deleteVehicleConfirmation", confirmation()},
        {"vehicles.deleteLogConfirmation", confirmation()},
        {"vehicles.deleteReminderConfirmation", confirmation()},
        {"vehicles.billsChoice",
         object({{"title", text()},
                 {"text", text()},
                 {"emptyText", text()},
                 {"choices",
                  listOf(object({{"value", text()}, {"label", text()}, {"detail", text()}, {"muted", boolean()}}))},
                 {"chosen", listOf(text())}})},
        // operations; `removed` and `before` are records in the store's form, for their Undo
        {"vehicles.setArchived", notice()},
        {"vehicles.deleteVehicle", removedNotice(anyJson())},
        {"vehicles.restoreVehicle", notice()},
        {"vehicles.deleteLog", removedNotice(anyJson())},
        {"vehicles.restoreLog", notice()},
        {"vehicles.markReminderDone", object({{"before", anyJson()}, {"notice", text()}})},
        {"vehicles.putBackReminder", notice()},
        {"vehicles.reopenReminder", notice()},
        {"vehicles.deleteReminder", removedNotice(anyJson())},
        {"vehicles.restoreReminder", notice()},
        {"vehicles.linkBill", notice()},
        {"vehicles.setBills", undoLinks},
        {"vehicles.unlinkBill", undoLinks}};
  }();
  return answers;
}

}  // namespace quorbit::vehicles
