/*
 * Declares how trips, bookings, list items and templates are checked and which key belongs to
 * which member, along with their sort orders, label lookups and the keys callers may set. Each
 * schema is a function-local static, built on first use and then shared by reference. Schemas that
 * contain others fetch them through their functions, so the inner one is ready first whatever the
 * start-up order. Checks that need two fields are separate functions attached as rules to the
 * finished schema.
 */
#include "household/travel/trip.hpp"

#include "core/stores/fields.hpp"
#include "core/stores/record_conventions.hpp"

namespace quorbit::travel {
using stores::keysOf;
using stores::labelIn;

namespace {

// Compares ISO dates as text, which orders them by day. Equal dates pass, so a one-day trip is
// allowed. On failure the problem names endDate, tying the message to the field to correct.
bool tripEndsAfterStart(Trip& trip, stores::Problem& problem) {
  if (trip.endDate < trip.startDate) {
    problem.message = "The trip ends before it starts.";
    problem.field = "endDate";
    return false;
  }
  return true;
}

// A booking without an end date passes, and so does one ending on the day it starts. Only dates
// are compared; time and endTime play no part.
bool bookingEndsAfterStart(Booking& booking, stores::Problem& problem) {
  if (booking.endDate && *booking.endDate < booking.date) {
    problem.message = "It ends before it starts.";
    problem.field = "endDate";
    return false;
  }
  return true;
}

// Has the same text and section limits as listItemSchema, so an item accepted in a template also
// fits a trip's list when copied there. Change both together. There is no "checked" key, since a
// template is never ticked off.
const stores::Schema<TemplateItem>& templateItemSchema() {
  using namespace stores::fields;
  static const stores::Schema<TemplateItem> schema{
      "item",
      {
          text("id", &TemplateItem::id).generated(stores::newId),
          text("text", &TemplateItem::text)
              .labelled("item")
              .trim()
              .required("Give the item a name.")
              .maxLength(kItemTextMax),
          text("section", &TemplateItem::section).trim().maxLength(kSectionMax),
      }};
  return schema;
}

}  // namespace

// The table that supplies the labels also supplies the keys the trip schema accepts, so a new
// status is added in kStatuses alone. Code that compares with "cancelled" still relies on that
// exact key.
std::string_view statusLabel(std::string_view status) { return labelIn(kStatuses, status); }
std::string_view bookingKindLabel(std::string_view kind) { return labelIn(kBookingKinds, kind); }

// Shared by the packing list and the checklist, so both follow the same limits and a change here
// affects both.
const stores::Schema<ListItem>& listItemSchema() {
  using namespace stores::fields;
  static const stores::Schema<ListItem> schema{"item",
                                               {
                                                   text("id", &ListItem::id).generated(stores::newId),
                                                   text("text", &ListItem::text)
                                                       .labelled("item")
                                                       .trim()
                                                       .required("Give the item a name.")
                                                       .maxLength(kItemTextMax),
                                                   text("section", &ListItem::section).trim().maxLength(kSectionMax),
                                                   boolean("checked", &ListItem::checked),
                                               }};
  return schema;
}

const stores::Schema<Trip>& tripSchema() {
  using namespace stores::fields;
  // The budget is optional and can't be negative: no value means no budget was set, which the
  // budget box shows differently from a budget of 0. Both dates are required, which lets the rule
  // at the end compare them without testing for missing values.
  static const auto schema = stores::Schema<Trip>{
      "trip",
      &Trip::id,
      {
          text("name", &Trip::name).trim().required("Give the trip a name.").maxLength(kTripNameMax),
          text("destination", &Trip::destination).trim().maxLength(kDestinationMax),
          text("startDate", &Trip::startDate).required("Pick the dates.").date("Pick the dates."),
          text("endDate", &Trip::endDate).required("Pick the dates.").date("Pick the dates."),
          oneOf("status", &Trip::status, keysOf(kStatuses)).fallback("planning"),
          optionalInteger("budgetCents", &Trip::budgetCents).min(0),
          optionalText("categoryId", &Trip::categoryId),
          objectList("packing", &Trip::packing, listItemSchema()).dropInvalid(),
          objectList("checklist", &Trip::checklist, listItemSchema()).dropInvalid(),
          text("notes", &Trip::notes).trim().maxLength(kTripNotesMax),
          timestamp("createdAt", &Trip::createdAt),
          timestamp("updatedAt", &Trip::updatedAt),
      }}.rule(tripEndsAfterStart);
  return schema;
}

const stores::Schema<Booking>& bookingSchema() {
  using namespace stores::fields;
  // Only the trip, name and date are required. Times and end date are optional, and the views and
  // the itinerary rely on that to tell an untimed or single-day booking from others.
  static const auto schema = stores::Schema<Booking>{
      "booking",
      &Booking::id,
      {
          text("tripId", &Booking::tripId).required("That trip no longer exists."),
          oneOf("kind", &Booking::kind, keysOf(kBookingKinds)).fallback("other"),
          text("title", &Booking::title)
              .labelled("name")
              .trim()
              .required("Give the booking a name.")
              .maxLength(kBookingTitleMax),
          text("date", &Booking::date).required("Pick the date.").date("Pick the date."),
          optionalText("time", &Booking::time).time(),
          optionalText("endDate", &Booking::endDate).date(),
          optionalText("endTime", &Booking::endTime).time(),
          text("location", &Booking::location).trim().maxLength(kLocationMax),
          text("confirmation", &Booking::confirmation)
              .labelled("confirmation number")
              .trim()
              .maxLength(kConfirmationMax),
          integer("costCents", &Booking::costCents).min(0),
          textList("attachmentIds", &Booking::attachmentIds).trimEach().unique(),
          text("notes", &Booking::notes).trim().maxLength(kBookingNotesMax),
          timestamp("createdAt", &Booking::createdAt),
          timestamp("updatedAt", &Booking::updatedAt),
      }}.rule(bookingEndsAfterStart);
  return schema;
}

const stores::Schema<PackingTemplate>& templateSchema() {
  using namespace stores::fields;
  static const auto schema = stores::Schema<PackingTemplate>{
      "template",
      &PackingTemplate::id,
      {
          text("name", &PackingTemplate::name).trim().required("Give the template a name.").maxLength(kTemplateNameMax),
          objectList("items", &PackingTemplate::items, templateItemSchema()).dropInvalid(),
          timestamp("createdAt", &PackingTemplate::createdAt),
          timestamp("updatedAt", &PackingTemplate::updatedAt),
      }};
  return schema;
}

stores::SortOrder<Trip> tripOrder() { return {stores::asc(&Trip::startDate)}; }
// Puts untimed bookings ahead of timed ones on the same date. The itinerary sorts its own copy the
// other way round, untimed last, so changing this order doesn't change how a day looks on the trip
// page.
stores::SortOrder<Booking> bookingOrder() {
  return {stores::asc(&Booking::date), stores::asc(&Booking::time, stores::Missing::First)};
}
stores::SortOrder<PackingTemplate> templateOrder() { return {stores::collated(&PackingTemplate::name)}; }

// Leaves out id, the timestamps and both lists, so a general edit of a trip can't replace its
// packing list or checklist. The names must match the keys in tripSchema exactly.
const std::vector<std::string_view>& tripInputKeys() {
  static const std::vector<std::string_view> keys = {"name",   "destination", "startDate",  "endDate",
                                                     "status", "budgetCents", "categoryId", "notes"};
  return keys;
}

// Leaves out only id and the timestamps. A new field in bookingSchema that callers should be able
// to set has to be added here too.
const std::vector<std::string_view>& bookingInputKeys() {
  static const std::vector<std::string_view> keys = {"tripId",       "kind",      "title",         "date",
                                                     "time",         "endDate",   "endTime",       "location",
                                                     "confirmation", "costCents", "attachmentIds", "notes"};
  return keys;
}

}  // namespace quorbit::travel
