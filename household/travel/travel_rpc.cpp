/*
 * Connects the travel store, views and dialogs to named router requests. Registration creates the
 * store first, then joins its three collections, then adds the view, form and operation handlers.
 * View and form handlers mostly build a fresh travel context per request, while changes go
 * straight to the store. A save repeats the same check the dialog ran and stores only its accepted
 * input. A delete answers with the removed record, and the matching restore expects that answer
 * back unchanged; attachment files stay in the core and are represented by a token.
 */
#include "household/travel/travel_rpc.hpp"

#include "app/params.hpp"
#include "household/travel/travel_exports.hpp"
#include "household/travel/travel_forms.hpp"
#include "household/travel/travel_view_shapes.hpp"
#include "household/travel/travel_views.hpp"

namespace quorbit {
namespace {

using travel::TravelStore;

// Used for the vault as well as the travel store, because a travel view needs both.
constexpr const char* kTravelNotLoaded = "Couldn't load your trips.";
constexpr const char* kNoTravelTrip = "That trip no longer exists.";
constexpr const char* kNoTripBooking = "That booking no longer exists.";
constexpr const char* kNoPackingTemplate = "That template no longer exists.";

// A missing or unknown list name means the packing list; only the exact word checklist selects the
// other.
travel::TripList travelListOf(const Params& p) {
  return p.optionalText("list") == "checklist" ? travel::TripList::checklist : travel::TripList::packing;
}

// Turns the request's change object into a typed change. Unlike the list name, an unknown or
// missing kind is refused, since guessing could alter the wrong items.
travel::ListChange travelChangeOf(const Params& p) {
  const Params change(p.object("change"));
  const std::string kind = change.optionalText("kind");
  travel::ListChange out;
  if (kind == "tick")
    out.kind = travel::ListChange::Kind::tick;
  else if (kind == "add")
    out.kind = travel::ListChange::Kind::add;
  else if (kind == "remove")
    out.kind = travel::ListChange::Kind::remove;
  else if (kind == "untickAll")
    out.kind = travel::ListChange::Kind::untickAll;
  else
    throw UserError("That request is not valid.");
  // The fields are filled for each kind alike, so a tick may carry an empty text and an add an
  // empty item id; what counts depends on the kind.
  out.itemId = change.optionalText("itemId");
  out.checked = change.flag("checked");
  out.text = change.optionalText("text");
  out.section = change.optionalText("section");
  return out;
}

// Handlers capture by value and so hold their own copy of the context builder. They run after
// registration has returned, when a reference to the caller's local would dangle.
void registerTravelViews(Router& router, const auto& viewContext) {
  // params: show (upcoming, past).
  router.add("travel.page", [=](const json& params) {
    return travel::travelPage(viewContext(), Params(params).optionalText("show"));
  });
  // The id is passed as optional text, so tripPage itself has to deal with a missing one.
  router.add("travel.trip",
             [=](const json& params) { return travel::tripPage(viewContext(), Params(params).optionalText("id")); });
  router.add("travel.dashboard", [=](const json&) { return travel::dashboardCard(viewContext()); });
  router.add("travel.deleteTripConfirmation", [=](const json& params) {
    // The context is named because the question needs it together with the trip.
    const auto context = viewContext();
    return travel::deleteTripQuestion(context, context.store().getTrip(Params(params).id("id", kNoTravelTrip)));
  });
  router.add("travel.deleteBookingConfirmation", [=](const json& params) {
    return travel::deleteBookingQuestion(viewContext().store().getBooking(Params(params).id("id", kNoTripBooking)));
  });
  router.add("travel.deleteTemplateConfirmation", [=](const json& params) {
    return travel::deleteTemplateQuestion(
        viewContext().store().getTemplate(Params(params).id("id", kNoPackingTemplate)));
  });
}

// Each dialog has an editor request that opens it, a check request and a save request. The check
// and save handlers call the same function, so what the dialog showed as valid is judged by the
// same rules on saving.
void registerTravelForms(Router& router, session::StoreRef<TravelStore> store, const auto& viewContext) {
  // No trip id means a new trip and gives null. Otherwise the pointer leads into the store, not
  // into the context, so use it within the request and not after the store has changed.
  const auto tripOf = [](const travel::TravelContext& context, const Params& p) -> const travel::Trip* {
    const auto id = p.maybeId("tripId");
    return id ? &context.store().getTrip(*id) : nullptr;
  };
  // params: tripId (editing).
  router.add("travel.tripEditor", [=](const json& params) {
    const auto context = viewContext();
    return travel::tripEditor(context, tripOf(context, Params(params)));
  });
  router.add("travel.checkTripForm", [=](const json& params) {
    const Params p(params);
    // Both the check and the trip lookup use this one context, so they see the same stores and the
    // same today.
    const auto context = viewContext();
    return travel::checkTripForm(context, p.object("form"), tripOf(context, p)).toJson();
  });
  router.add("travel.saveTripForm", [=](const json& params) {
    const Params p(params);
    const auto context = viewContext();
    const travel::Trip* before = tripOf(context, p);
    const auto check = travel::checkTripForm(context, p.object("form"), before);
    // A reference into the check, which therefore has to stay alive until the input is stored.
    const travel::Trip& input = check.validInput();
    if (before) {
      // An edit sends the whole checked trip as changes. The null target tells the caller there is
      // no page to move to, while a new trip answers with the path of its own page.
      json changes = travel::tripSchema().toJson(input);
      store->updateTrip(before->id, changes);
      return json{{"id", input.id}, {"notice", "Trip saved"}, {"to", nullptr}};
    }
    // Takes the stored trip from the store, because its id is needed for the answer and the path.
    const travel::Trip trip = store->createTrip(input);
    return json{{"id", trip.id}, {"notice", trip.name + " added"}, {"to", "/travel/" + trip.id}};
  });
  // params: previousStart, startDate, endDate.
  router.add("travel.followDates", [=](const json& params) {
    // Needs no context: the new end date follows from the three dates in the request.
    const Params p(params);
    return json{{"endDate", travel::followedEndDate(p.optionalText("previousStart"), p.optionalText("startDate"),
                                                    p.optionalText("endDate"))}};
  });
  // params: tripId, bookingId (editing).
  router.add("travel.bookingEditor", [=](const json& params) {
    const Params p(params);
    const auto context = viewContext();
    const auto id = p.maybeId("bookingId");
    const travel::Booking* booking = id ? &context.store().getBooking(*id) : nullptr;
    // When editing, the trip comes from the booking itself and the request's trip id is not read;
    // a new booking has to name its trip.
    const travel::Trip& trip = context.store().getTrip(booking ? booking->tripId : p.id("tripId", kNoTravelTrip));
    return travel::bookingEditor(context, trip, booking);
  });
  router.add("travel.checkBookingForm", [=](const json& params) {
    const Params p(params);
    return travel::checkBookingForm(p.object("form"), p.id("tripId", kNoTravelTrip)).toJson();
  });
  router.add("travel.saveBookingForm", [=](const json& params) {
    const Params p(params);
    const auto check = travel::checkBookingForm(p.object("form"), p.id("tripId", kNoTravelTrip));
    // A missing booking id means a new booking. It decides both what the store is asked to do and
    // which notice is shown.
    const auto id = p.maybeId("bookingId");
    const travel::Booking booking = store->saveBooking(id, check.validInput());
    return json{{"id", booking.id}, {"notice", id ? "Booking saved" : "Booking added"}};
  });
  // params: templateId (editing).
  router.add("travel.templateEditor", [=](const json& params) {
    const auto id = Params(params).maybeId("templateId");
    // The temporary context is gone before a longer use could matter: the pointer leads into the
    // store, and the editor is called within the same expression.
    return travel::templateEditor(id ? &viewContext().store().getTemplate(*id) : nullptr);
  });
  router.add("travel.checkTemplateForm", [=](const json& params) {
    const Params p(params);
    const auto context = viewContext();
    const auto id = p.maybeId("templateId");
    return travel::checkTemplateForm(p.object("form"), id ? &context.store().getTemplate(*id) : nullptr).toJson();
  });
  router.add("travel.saveTemplateForm", [=](const json& params) {
    const Params p(params);
    const auto context = viewContext();
    const auto id = p.maybeId("templateId");
    // The stored template is passed along so that unedited text keeps its stored items on saving,
    // just as in the check request.
    const auto check = travel::checkTemplateForm(p.object("form"), id ? &context.store().getTemplate(*id) : nullptr);
    const travel::TemplateInput& input = check.validInput();
    const auto saved = store->saveTemplate(id, input.name, input.items);
    return json{{"id", saved.id}, {"notice", id ? "Template saved" : "Template created"}};
  });
}

// Writes the trip and its bookings in full but the files only as their token, so a caller can hand
// the object back to undo the deletion.
json travelTripRemovalJson(const travel::TripRemoval& removal, const std::string& files) {
  json bookings = json::array();
  for (const auto& b : removal.bookings) bookings.push_back(travel::bookingSchema().toJson(b));
  return {{"trip", travel::tripSchema().toJson(removal.trip)}, {"bookings", bookings}, {"files", files}};
}

// These handlers act on the store directly and build no view context. Where a deletion has an
// undo, its answer under removed is the input of the matching restore, so the field names on both
// sides must stay the same.
void registerTravelOperations(Router& router, session::StoreRef<TravelStore> store,
                              session::StoreRef<files::AttachmentsStore> files) {
  // params: id, list (packing, checklist), change {kind (tick, add, remove, untickAll), itemId, checked, text,
  // section}.
  router.add("travel.changeList", [=](const json& params) {
    const Params p(params);
    store->changeList(p.id("id", kNoTravelTrip), travelListOf(p), travelChangeOf(p));
    return json{{"ok", true}};
  });
  // params: id, templateId.
  router.add("travel.copyTemplate", [=](const json& params) {
    const Params p(params);
    const std::string tripId = p.id("id", kNoTravelTrip);
    // Copies the name into a string of its own for the notice, so it does not depend on a
    // reference into the store.
    const std::string templateName = store->getTemplate(p.id("templateId", kNoPackingTemplate)).name;
    // Keeps the ids of the items just added, so that undoing removes those and leaves the rest of
    // the packing list alone.
    const auto added = store->copyTemplateInto(tripId, p.id("templateId", kNoPackingTemplate));
    return json{{"notice", templateName + " added to the packing list"},
                {"removed", {{"id", tripId}, {"itemIds", added}}}};
  });
  router.add("travel.undoCopy", [=](const json& params) {
    const Params removed(Params(params).object("removed"));
    // The list is fixed to packing, matching the copy above, whose answer names no list.
    store->removeListItems(removed.id("id", kNoTravelTrip), travel::TripList::packing, removed.ids("itemIds"));
    return json{{"notice", "Restored"}};
  });
  // The bookings' files wait in the core for the Undo; the trip and its bookings travel.
  router.add("travel.deleteTrip", [=](const json& params) {
    travel::TripRemoval removal = store->deleteTrip(Params(params).id("id", kNoTravelTrip));
    const std::string name = removal.trip.name;
    // Moves the files out of the removal. The JSON built next reads only the trip and the
    // bookings, so the emptied part is not used again.
    const std::string token = files->shelve(std::move(removal.files));
    return json{{"notice", name + " deleted"}, {"removed", travelTripRemovalJson(removal, token)}};
  });
  router.add("travel.restoreTrip", [=](const json& params) {
    const Params removed(Params(params).object("removed"));
    // Rebuilds the removal in the order of its members: the trip, no bookings yet, and the files
    // fetched by their token. The loop below then adds the bookings before the store gets the
    // whole.
    travel::TripRemoval removal{
        travel::tripSchema().fromJson(removed.object("trip")), {}, files->unshelve(removed.optionalText("files"))};
    for (const auto& b : removed.list("bookings")) removal.bookings.push_back(travel::bookingSchema().fromJson(b));
    store->restoreTrip(std::move(removal));
    return json{{"notice", "Trip restored"}};
  });
  router.add("travel.deleteBooking", [=](const json& params) {
    // The same pattern as for a trip, with a single record: the booking travels in the answer and
    // its files wait behind a token.
    travel::BookingRemoval removal = store->deleteBooking(Params(params).id("id", kNoTripBooking));
    return json{{"notice", "Booking deleted"},
                {"removed",
                 {{"booking", travel::bookingSchema().toJson(removal.booking)},
                  {"files", files->shelve(std::move(removal.files))}}}};
  });
  router.add("travel.restoreBooking", [=](const json& params) {
    const Params removed(Params(params).object("removed"));
    store->restoreBooking(
        {travel::bookingSchema().fromJson(removed.object("booking")), files->unshelve(removed.optionalText("files"))});
    return json{{"notice", "Booking restored"}};
  });
  // params: id, attachmentIds (the only field it changes).
  router.add("travel.updateBooking", [=](const json& params) {
    const Params p(params);
    store->updateBooking(p.id("id", kNoTripBooking), {{"attachmentIds", p.list("attachmentIds")}});
    return json{{"notice", "Booking saved"}};
  });
  router.add("travel.deleteTemplate", [=](const json& params) {
    // A template comes without files, so its record alone is enough to restore it and no token is
    // needed.
    const auto removed = store->deleteTemplate(Params(params).id("id", kNoPackingTemplate));
    return json{{"notice", "Template deleted"}, {"removed", travel::templateSchema().toJson(removed)}};
  });
  router.add("travel.restoreTemplate", [=](const json& params) {
    store->restoreTemplate(travel::templateSchema().fromJson(Params(params).object("removed")));
    return json{{"notice", "Template restored"}};
  });
}

}  // namespace

// Expects the finance, attachments and vault stores as references made beforehand. The travel
// store is created here, and the handlers share it.
void registerTravel(Router& router, AppContext& context, session::StoreRef<bills::FinanceStore> finance,
                    session::StoreRef<files::AttachmentsStore> files, session::StoreRef<vault::VaultStore> vault) {
  auto& session = context.session;
  // The factory dereferences the attachments store when it runs, so that store must be available
  // by then; the travel store is tied to it from its construction.
  auto store = session.stores().add<TravelStore>([files](const session::StoreContext& c) {
    return std::make_unique<TravelStore>(c.database, c.clock, *files, &c.notifier);
  });
  // Each collection is joined under the name that the travel exports use to read records, so a
  // rename has to be made in both places.
  context.collections.join("trips", travel::tripSchema(), store);
  context.collections.join("tripBookings", travel::bookingSchema(), store);
  context.collections.join("packingTemplates", travel::templateSchema(), store);
  // Builds a new context on each call, so today, the user's formats and the list of ID documents
  // are current for that request. The session is captured by reference and must outlive the
  // handlers; the store references are copied.
  const auto viewContext = [&session, store, finance, vault] {
    return travel::TravelContext(session.readable(store, kTravelNotLoaded), session.readable(vault, kTravelNotLoaded),
                                 *finance, session.formatter());
  };
  router.declare(travel::viewShapes());
  registerTravelViews(router, viewContext);
  registerTravelForms(router, store, viewContext);
  registerTravelOperations(router, store, files);
  travel::addTravelExports(context.exports);
}

}  // namespace quorbit
