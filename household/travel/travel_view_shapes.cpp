/*
 * Describes the form of the answer to each travel call, as a table from call name to shape. The
 * small functions build the shapes of pages, editors and form checks out of the shared view
 * building blocks, and viewShapes gathers them with the common notice and confirmation shapes. A
 * field that may be empty is marked with orNull, so it is listed with a null value allowed. Code
 * that produces or reads one of these answers has to agree with the shape here, so the two must
 * change together.
 */
#include "household/travel/travel_view_shapes.hpp"

#include "core/views/answers.hpp"

namespace quorbit::travel {
namespace {

using namespace views;

// A label with a tone from a closed set. Each use passes its own tones, so a new tone must be
// added where it is used.
Shape toned(std::vector<std::string> tones) { return object({{"label", text()}, {"tone", oneOf(std::move(tones))}}); }

// Counts and progress such as bookings and packed are text, so they arrive already worded and not
// as numbers to format. The packed text and checkId may be null.
Shape tripCardShape() {
  return object({{"id", text()},
                 {"name", text()},
                 {"line", text()},
                 {"countdown", toned({"success", "accent", "muted"})},
                 {"status", text()},
                 {"bookings", text()},
                 {"packed", text().orNull()},
                 {"checkId", text().orNull()},
                 {"cancelled", boolean()},
                 {"to", text()}})
      .named("TripCard");
}

// There are separate texts for separate kinds of emptiness: empty, with its own action, and
// nothing for the page, and emptyText inside templates. All three may be null, so a reader must
// handle each on its own.
Shape travelPageShape() {
  const Shape templates = object(
      {{"title", text()},
       {"newLabel", text()},
       {"newName", text()},
       {"rows", listOf(object({{"id", text()}, {"label", text()}, {"editLabel", text()}, {"deleteLabel", text()}}))},
       {"emptyText", text().orNull()}});
  return object({{"title", text()},
                 {"subtitle", text().orNull()},
                 {"newLabel", text()},
                 {"empty", object({{"title", text()}, {"text", text()}, {"action", text()}}).orNull()},
                 {"showLabel", text()},
                 {"show", oneOf({"upcoming", "past"})},
                 {"shows", listOf(choiceOf(text()))},
                 {"cards", listOf(tripCardShape())},
                 {"nothing", text().orNull()},
                 {"templates", templates}});
}

// One shape serves both lists of a trip, and the list field says which, with the same two names as
// the store's TripList. Parts that don't suit a list are null or empty instead of left out: the
// store keeps no sections for the checklist, for example, so sectionLabel may be null.
Shape listEditorShape() {
  const Shape item = object({{"id", text()}, {"text", text()}, {"checked", boolean()}, {"removeLabel", text()}});
  // The two length limits are plain integers and always present, even when sectionLabel is null.
  return object({{"list", oneOf({"packing", "checklist"})},
                 {"title", text()},
                 {"summary", text().orNull()},
                 {"groups", listOf(object({{"section", text().orNull()}, {"items", listOf(item)}}))},
                 {"addLabel", text()},
                 {"addButton", text()},
                 {"itemMax", integer()},
                 {"sectionLabel", text().orNull()},
                 {"sectionMax", integer()},
                 {"sections", listOf(text())},
                 {"untickLabel", text().orNull()},
                 {"templates", listOf(choiceOf(text()))},
                 {"fromLabel", text()},
                 {"copyLabel", text()},
                 {"note", text().orNull()}})
      .named("TripListEditor");
}

// The answer to opening one trip, put together from warnings, budget, itinerary and the two list
// editors.
Shape tripPageShape() {
  // The tone belongs to the whole block and not to a row, so rows of differing severity share one.
  // Each row names the vault item it links to.
  const Shape warnings =
      object({{"tone", oneOf({"danger", "warning"})},
              {"rows", listOf(object({{"text", text()}, {"vaultItemId", text()}, {"linkLabel", text()}}))}});
  // The total, of and breakdown texts are always there, while remaining and bar may each be null.
  // Both carry their own over flag, so a reader needs no arithmetic on the worded amounts.
  const Shape budget = object({{"total", text()},
                               {"of", text()},
                               {"remaining", object({{"text", text()}, {"over", boolean()}}).orNull()},
                               {"bar", object({{"percent", integer()}, {"over", boolean()}}).orNull()},
                               {"breakdown", text()}});
  // An entry stands for a part of a booking, so bookingId alone need not be unique across the
  // days; use it together with part and the day.
  const Shape item = object({{"bookingId", text()},
                             {"part", oneOf({"start", "during", "end"})},
                             {"kind", text()},
                             {"time", text().orNull()},
                             {"title", text()},
                             {"details", listOf(text())},
                             {"openLabel", text()},
                             {"menuLabel", text()},
                             {"editLabel", text()},
                             {"deleteLabel", text()}})
                         .named("ItineraryItem");
  // There is an emptyText for the itinerary as a whole and another for each day, so a day without
  // items can still be listed with its own wording.
  const Shape itinerary =
      object({{"title", text()},
              {"addLabel", text()},
              {"addName", text()},
              {"emptyText", text().orNull()},
              {"days",
               listOf(object(
                   {{"date", text()}, {"header", text()}, {"items", listOf(item)}, {"emptyText", text().orNull()}}))}});
  const Shape page = object({{"id", text()},
                             {"name", text()},
                             {"backLabel", text()},
                             {"line", text()},
                             {"notes", text()},
                             {"menuLabel", text()},
                             {"editLabel", text()},
                             {"deleteLabel", text()},
                             {"warnings", warnings.orNull()},
                             {"budget", budget},
                             {"itinerary", itinerary},
                             {"packing", listEditorShape()},
                             {"checklist", listEditorShape()}})
                         .named("TripPageView");
  // A missing trip is an ordinary answer here and not an error. Readers tell the two apart by
  // notFound, which is literally true in one form and absent from the page.
  return anyOf({object({{"notFound", literal(true)}, {"title", text()}, {"text", text()}, {"action", text()}}), page});
}

// The trip may be null, but emptyText is required either way, so its presence doesn't mean there
// is no trip. Warnings are bare texts here, without the vault links of the trip page.
Shape dashboardShape() {
  return object(
      {{"subtitle", text().orNull()},
       {"link", object({{"label", text()}, {"to", text()}})},
       {"trip",
        object({{"id", text()}, {"name", text()}, {"line", text()}, {"to", text()}, {"warnings", listOf(text())}})
            .orNull()},
       {"emptyText", text()}});
}

// The error map leaves its keys open, which lets the trip, booking and template form checks share
// this one shape.
Shape checkShape() { return object({{"valid", boolean()}, {"errors", mapOf(text())}}).named("TravelFormCheck"); }

Shape tripEditorShape() {
  // Every form field is text, the dates and the budget included, so a half-typed or invalid value
  // still fits and can be reported by the form check.
  const Shape form = object({{"name", text()},
                             {"destination", text()},
                             {"startDate", text()},
                             {"endDate", text()},
                             {"status", text()},
                             {"budget", text()},
                             {"categoryId", text()},
                             {"notes", text()}})
                         .named("TripForm");
  // The tripId may be null, so the same editor answer also covers a trip that has no id yet.
  return object({{"title", text()},
                 {"description", text().orNull()},
                 {"submitLabel", text()},
                 {"tripId", text().orNull()},
                 {"statuses", listOf(choiceOf(text()))},
                 {"categories", listOf(choiceOf(text()))},
                 {"spendingHint", text()},
                 {"budgetPlaceholder", text()},
                 {"form", form}});
}

Shape bookingEditorShape() {
  // As in the trip form, dates, times and cost are held as text, and an unfilled one is an empty
  // text, not null.
  const Shape form = object({{"kind", text()},
                             {"title", text()},
                             {"date", text()},
                             {"time", text()},
                             {"endDate", text()},
                             {"endTime", text()},
                             {"location", text()},
                             {"cost", text()},
                             {"confirmation", text()},
                             {"notes", text()}})
                         .named("BookingForm");
  // Each kind brings its own placeholder and end label, so the wording can follow the chosen kind
  // without another call.
  const Shape kind = object({{"value", text()}, {"label", text()}, {"namePlaceholder", text()}, {"endLabel", text()}})
                         .named("BookingKindChoice");
  // Unlike bookingId, tripId may not be null: a booking can be new, but the store saves it only
  // under a trip that exists.
  return object({{"title", text()},
                 {"description", text()},
                 {"submitLabel", text()},
                 {"tripId", text()},
                 {"bookingId", text().orNull()},
                 {"kinds", listOf(kind)},
                 {"costPlaceholder", text()},
                 {"filesLabel", text()},
                 {"filesAddLabel", text()},
                 {"filesLater", text()},
                 {"form", form}});
}

// The form holds the items as a single text, whereas the store's saveTemplate takes a list of
// items with sections, so the text has to be split up before saving.
Shape templateEditorShape() {
  return object({{"title", text()},
                 {"description", text()},
                 {"submitLabel", text()},
                 {"templateId", text().orNull()},
                 {"itemsPlaceholder", text()},
                 {"itemsNote", text().orNull()},
                 {"form", object({{"name", text()}, {"items", text()}}).named("PackingTemplateForm")}});
}

}  // namespace

// The table is built on the first call and kept for the rest of the program, so callers may hold
// on to the reference. C++ guarantees that a local static is initialised once, even with several
// threads.
const views::Answers& viewShapes() {
  static const views::Answers answers = [] {
    // Differs from the id and notice answers by its to field, which may be null; only saving a
    // trip uses it.
    const Shape saved = object({{"id", text()}, {"notice", text()}, {"to", text().orNull()}});
    // The keys are the call names and must match them exactly. Each call that returns removed has
    // a partner taking it back: copyTemplate has undoCopy, and the three deletions have their
    // restores. Because removed is declared as any JSON, its contents can change without touching
    // this table.
    return views::Answers{
        {"travel.page", travelPageShape()},
        {"travel.trip", tripPageShape()},
        {"travel.dashboard", dashboardShape()},
        {"travel.tripEditor", tripEditorShape()},
        {"travel.checkTripForm", checkShape()},
        {"travel.followDates", object({{"endDate", text()}})},
        {"travel.bookingEditor", bookingEditorShape()},
        {"travel.checkBookingForm", checkShape()},
        {"travel.templateEditor", templateEditorShape()},
        {"travel.checkTemplateForm", checkShape()},
        {"travel.deleteTripConfirmation", confirmation()},
        {"travel.deleteBookingConfirmation", confirmation()},
        {"travel.deleteTemplateConfirmation", confirmation()},
        // operations; `removed` is passed back to the restore untouched
        {"travel.saveTripForm", saved},
        {"travel.saveBookingForm", idNotice()},
        {"travel.updateBooking", notice()},
        {"travel.saveTemplateForm", idNotice()},
        {"travel.changeList", done()},
        {"travel.copyTemplate", removedNotice(anyJson())},
        {"travel.undoCopy", notice()},
        {"travel.deleteTrip", removedNotice(anyJson())},
        {"travel.restoreTrip", notice()},
        {"travel.deleteBooking", removedNotice(anyJson())},
        {"travel.restoreBooking", notice()},
        {"travel.deleteTemplate", removedNotice(anyJson())},
        {"travel.restoreTemplate", notice()},
    };
  }();
  return answers;
}

}  // namespace quorbit::travel
