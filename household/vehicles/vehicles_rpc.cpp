/*
 * Connects the bridge's "vehicles." methods to the vehicles store, the forms and the views.
 * registerVehicles adds the store to the session first, then registers views, forms and operations
 * that share it. Views and form checks work on a context made anew for each request. Saves run the
 * form check again before they write. Deletes and some changes answer the earlier state as JSON,
 * and the caller posts that back to a restoring method to undo them, so no undo state is kept
 * here.
 */
#include "household/vehicles/vehicles_rpc.hpp"

#include "app/params.hpp"
#include "household/vehicles/vehicle_forms.hpp"
#include "household/vehicles/vehicles_exports.hpp"
#include "household/vehicles/vehicles_view_shapes.hpp"
#include "household/vehicles/vehicles_views.hpp"

namespace quorbit {
namespace {

using vehicles::Vehicle;
using vehicles::VehiclesStore;

constexpr const char* kNoVehicle = "That vehicle no longer exists.";
constexpr const char* kNoVehicleEntry = "That entry no longer exists.";
constexpr const char* kNoVehicleReminder = "That reminder no longer exists.";
constexpr const char* kVehiclesNotLoaded = "Couldn't load your vehicles.";

// This is what deleteVehicle answers for its undo. vehiclesRemovedFrom reads the same three keys
// back, so the two functions must change together.
json vehiclesRemovedJson(const vehicles::RemovedVehicle& removed) {
  json logs = json::array(), reminders = json::array();
  for (const auto& e : removed.logs) logs.push_back(vehicles::logSchema().toJson(e));
  for (const auto& r : removed.reminders) reminders.push_back(vehicles::reminderSchema().toJson(r));
  return {{"vehicle", vehicles::vehicleSchema().toJson(removed.vehicle)}, {"logs", logs}, {"reminders", reminders}};
}

// Missing logs or reminders count as empty lists, so a vehicle without history can be restored
// too.
vehicles::RemovedVehicle vehiclesRemovedFrom(const Params& p) {
  const json removed = p.object("removed");
  vehicles::RemovedVehicle out{vehicles::vehicleSchema().fromJson(removed.value("vehicle", json::object())), {}, {}};
  for (const auto& e : removed.value("logs", json::array())) out.logs.push_back(vehicles::logSchema().fromJson(e));
  for (const auto& r : removed.value("reminders", json::array()))
    out.reminders.push_back(vehicles::reminderSchema().fromJson(r));
  return out;
}

// Capturing by [=] copies the object behind the viewContext reference, so the handlers can outlive
// this call. They call it once per request and so see the store as it is at that moment.
void registerVehiclesViews(Router& router, const auto& viewContext) {
  // params: show (inUse, archived).
  router.add("vehicles.page", [=](const json& params) {
    return vehicles::listPage(viewContext(), Params(params).optionalText("show"));
  });
  // params: id, all (every log entry).
  router.add("vehicles.vehicle", [=](const json& params) {
    const Params p(params);
    // The id goes on as plain text, because the page must also answer for a vehicle that is gone.
    // The confirmations below need an existing record and read theirs with a refusal message.
    return vehicles::vehiclePage(viewContext(), p.optionalText("id"), p.flag("all"));
  });
  router.add("vehicles.dashboard", [=](const json&) { return vehicles::dashboardCard(viewContext()); });
  router.add("vehicles.counts", [=](const json&) { return vehicles::countsJson(viewContext()); });
  router.add("vehicles.deleteVehicleConfirmation", [=](const json& params) {
    // The context is kept in a local so that the record and the question built from it come from
    // the same one.
    const auto context = viewContext();
    return vehicles::deleteVehicleQuestion(context, context.store().getVehicle(Params(params).id("id", kNoVehicle)));
  });
  router.add("vehicles.deleteLogConfirmation", [=](const json& params) {
    const auto context = viewContext();
    return vehicles::deleteLogQuestion(context, context.store().getLog(Params(params).id("id", kNoVehicleEntry)));
  });
  router.add("vehicles.deleteReminderConfirmation", [=](const json& params) {
    const auto context = viewContext();
    return vehicles::deleteReminderQuestion(context.store().getReminder(Params(params).id("id", kNoVehicleReminder)));
  });
  router.add("vehicles.billsChoice", [=](const json& params) {
    const auto context = viewContext();
    return vehicles::billsChoice(context, context.store().getVehicle(Params(params).id("id", kNoVehicle)));
  });
}

// Each dialog has three methods: the editor hands out a form, the check answers its errors and
// hints without writing, and the save stores it. The save repeats the check, as nothing ensures
// that the posted form was checked before.
void registerVehiclesForms(Router& router, session::StoreRef<VehiclesStore> store, const auto& viewContext) {
  // params: vehicleId (editing).
  router.add("vehicles.vehicleEditor", [=](const json& params) {
    const auto context = viewContext();
    const auto id = Params(params).maybeId("vehicleId");
    // A null record asks the editor for the form of a new vehicle.
    return vehicles::vehicleEditor(context, id ? &context.store().getVehicle(*id) : nullptr);
  });
  router.add("vehicles.checkVehicleForm", [=](const json& params) {
    return vehicles::toJson(vehicles::checkVehicleForm(Params(params).object("form")));
  });
  // params: form, vehicleId (editing).
  router.add("vehicles.saveVehicleForm", [=](const json& params) {
    const Params p(params);
    // check stays a named local because input may refer into it for the rest of the handler.
    const auto check = vehicles::checkVehicleForm(p.object("form"));
    const Vehicle& input = check.validInput();
    if (const auto id = p.maybeId("vehicleId")) {
      // toJson writes out the whole vehicle, including the two fields the form doesn't set. Left
      // in, they would replace the stored ones, and saving a new name could drop the linked bills.
      json changes = vehicles::vehicleSchema().toJson(input);
      changes.erase("billIds");  // the dialog edits neither the links nor the archive state
      changes.erase("archived");
      const Vehicle v = store->updateVehicle(*id, changes);
      return json{{"id", v.id}, {"notice", v.name + " saved"}, {"to", nullptr}};
    }
    const Vehicle v = store->addVehicle(input);
    // A new vehicle answers the path of its page, where an edited one answers null and gives no
    // page to go to.
    return json{{"id", v.id}, {"notice", v.name + " added"}, {"to", "/vehicles/" + v.id}};
  });
  // params: vehicleId (the page's), logId (editing).
  router.add("vehicles.logEditor", [=](const json& params) {
    const Params p(params);
    const auto context = viewContext();
    const auto logId = p.maybeId("logId");
    return vehicles::logEditor(context, p.optionalText("vehicleId"), logId ? &context.store().getLog(*logId) : nullptr);
  });
  router.add("vehicles.checkLogForm", [=](const json& params) {
    const Params p(params);
    return vehicles::toJson(vehicles::checkLogForm(viewContext(), p.object("form"), p.optionalText("logId")));
  });
  router.add("vehicles.saveLogForm", [=](const json& params) {
    const Params p(params);
    const auto context = viewContext();
    const std::string logId = p.optionalText("logId");
    // An empty logId means a new entry; the same value later chooses between adding and updating.
    const auto check = vehicles::checkLogForm(context, p.object("form"), logId);
    const vehicles::VehicleLog& input = check.validInput();
    if (!logId.empty()) {
      // The store finds the reading that clashes and odometerWords puts it into a sentence, with
      // the date and kilometres written as the user sees them. That keeps formatting out of the
      // store.
      store->updateLog(logId, input, context.odometerWords());
      return json{{"id", logId}, {"notice", "Entry saved"}};
    }
    const auto e = store->addLog(input, context.odometerWords());
    return json{{"id", e.id}, {"notice", e.kind == "charge" ? "Charging session added" : "Fill-up added"}};
  });
  // params: vehicleId (the page's), reminderId (editing).
  router.add("vehicles.reminderEditor", [=](const json& params) {
    const Params p(params);
    const auto context = viewContext();
    const auto id = p.maybeId("reminderId");
    return vehicles::reminderEditor(context, p.optionalText("vehicleId"),
                                    id ? &context.store().getReminder(*id) : nullptr);
  });
  router.add("vehicles.checkReminderForm", [=](const json& params) {
    const Params p(params);
    return vehicles::checkReminderForm(viewContext(), p.object("form"), p.optionalText("reminderId")).toJson();
  });
  router.add("vehicles.saveReminderForm", [=](const json& params) {
    const Params p(params);
    const std::string id = p.optionalText("reminderId");
    const auto check = vehicles::checkReminderForm(viewContext(), p.object("form"), id);
    const vehicles::VehicleReminder& input = check.validInput();
    // As with log entries, an empty id means the reminder is new. An edit answers the id it was
    // given, an addition the one the store made.
    if (!id.empty()) {
      store->updateReminder(id, input);
      return json{{"id", id}, {"notice", "Reminder saved"}};
    }
    return json{{"id", store->addReminder(input).id}, {"notice", "Reminder added"}};
  });
}

void registerVehiclesOperations(Router& router, session::StoreRef<VehiclesStore> store,
                                session::StoreRef<bills::FinanceStore> finance, const auto& viewContext) {
  // Only for methods whose "id" is a vehicle. Log and reminder methods read the same key with a
  // refusal text of their own.
  const auto idOf = [](const json& params) { return Params(params).id("id", kNoVehicle); };
  // params: id, archived.
  router.add("vehicles.setArchived", [=](const json& params) {
    const bool archived = Params(params).flag("archived");
    // Only this key is sent, and updateVehicle merges it into the stored vehicle, so the other
    // fields stay as they were.
    const Vehicle v = store->updateVehicle(idOf(params), {{"archived", archived}});
    return json{{"notice", archived ? v.name + " archived" : v.name + " is in use again"}};
  });
  router.add("vehicles.deleteVehicle", [=](const json& params) {
    // The answer holds the vehicle with its entries and reminders, everything restoreVehicle needs
    // to bring them back.
    const auto removed = store->deleteVehicle(idOf(params));
    return json{{"removed", vehiclesRemovedJson(removed)}, {"notice", removed.vehicle.name + " deleted"}};
  });
  router.add("vehicles.restoreVehicle", [=](const json& params) {
    store->restoreVehicle(vehiclesRemovedFrom(Params(params)));
    return json{{"notice", "Vehicle restored"}};
  });
  router.add("vehicles.deleteLog", [=](const json& params) {
    const auto removed = store->deleteLog(Params(params).id("id", kNoVehicleEntry));
    return json{{"removed", vehicles::logSchema().toJson(removed)}, {"notice", "Entry deleted"}};
  });
  router.add("vehicles.restoreLog", [=](const json& params) {
    store->restoreLog(vehicles::logSchema().fromJson(Params(params).object("removed")));
    return json{{"notice", "Entry restored"}};
  });
  router.add("vehicles.markReminderDone", [=](const json& params) {
    const auto context = viewContext();
    // The day comes from the context, so the store's markDone takes it as given instead of working
    // it out.
    const auto change = store->markDone(Params(params).id("id", kNoVehicleReminder), context.today());
    const std::string title = vehicles::displayTitle(change.after);
    // The caller gets the record as it was before, for putBackReminder. If the reminder is still
    // not done afterwards, it has moved on to a next due date, and the notice names that date.
    return json{{"before", vehicles::reminderSchema().toJson(change.before)},
                {"notice", change.after.done
                               ? title + " done"
                               : title + " done. Next one " + context.formatter().formatDate(change.after.dueDate)}};
  });
  // Puts the whole earlier record back, due date and last done date included. reopenReminder only
  // clears the done mark.
  router.add("vehicles.putBackReminder", [=](const json& params) {
    store->putBackReminder(vehicles::reminderSchema().fromJson(Params(params).object("reminder")));
    return json{{"notice", "Restored"}};
  });
  router.add("vehicles.reopenReminder", [=](const json& params) {
    store->reopen(Params(params).id("id", kNoVehicleReminder));
    return json{{"notice", "Reminder is open again"}};
  });
  router.add("vehicles.deleteReminder", [=](const json& params) {
    const auto removed = store->deleteReminder(Params(params).id("id", kNoVehicleReminder));
    return json{{"removed", vehicles::reminderSchema().toJson(removed)}, {"notice", "Reminder deleted"}};
  });
  router.add("vehicles.restoreReminder", [=](const json& params) {
    store->restoreReminder(vehicles::reminderSchema().fromJson(Params(params).object("removed")));
    return json{{"notice", "Reminder restored"}};
  });
  // A bill just saved from a preset: linked at once. params: id, billId.
  router.add("vehicles.linkBill", [=](const json& params) {
    const Params p(params);
    // The bill is looked up before anything is written, so a bill that is gone leaves the
    // vehicle's links alone.
    const bills::Bill& bill = finance->getBill(p.id("billId", "That bill no longer exists."));
    const Vehicle& before = store->getVehicle(idOf(params));
    // An update replaces the whole billIds list, so the new one has to start from the links
    // already there.
    std::vector<std::string> ids = before.billIds;
    ids.push_back(bill.id);
    const Vehicle v = store->updateVehicle(before.id, {{"billIds", ids}});
    return json{{"notice", bill.name + " linked to " + v.name}};
  });
  // params: id, billIds (the chosen set; ids of bills gone are dropped), restored (an Undo).
  router.add("vehicles.setBills", [=](const json& params) {
    const Params p(params);
    const auto context = viewContext();
    const Vehicle& before = store->getVehicle(idOf(params));
    // A copy, because before refers to the stored vehicle, which the update below replaces. The
    // answer needs the list as it was.
    const std::vector<std::string> previous = before.billIds;
    const Vehicle v =
        store->updateVehicle(before.id, {{"billIds", vehicles::existingBills(context, p.ids("billIds"))}});
    return json{{"notice", p.flag("restored") ? "Link restored" : "Bills for " + v.name + " updated"},
                {"previous", previous}};
  });
  router.add("vehicles.unlinkBill", [=](const json& params) {
    const Params p(params);
    const Vehicle& before = store->getVehicle(idOf(params));
    // Only the id is needed here, not the bill itself, so a link to a bill that has been deleted
    // can still be removed.
    const std::string billId = p.id("billId", "That bill no longer exists.");
    const std::vector<std::string> previous = before.billIds;
    std::vector<std::string> ids = previous;
    // Removes each occurrence of the id, and leaves the list as it is when the bill wasn't linked.
    std::erase(ids, billId);
    const Vehicle v = store->updateVehicle(before.id, {{"billIds", ids}});
    // findBill may answer null for a bill that is gone; the notice then says "The bill" instead of
    // a name.
    const bills::Bill* bill = finance->findBill(billId);
    return json{{"notice", (bill ? bill->name : std::string("The bill")) + " unlinked from " + v.name},
                {"previous", previous}};
  });
}

}  // namespace

// The store is added first, because the collections, the view context and the handlers all hold a
// reference to it.
void registerVehicles(Router& router, AppContext& context, session::StoreRef<bills::FinanceStore> finance) {
  auto& session = context.session;
  // The registry gets a factory instead of a finished store: the database, clock and notifier
  // arrive as its argument.
  auto store = session.stores().add<VehiclesStore>(
      [](const session::StoreContext& c) { return std::make_unique<VehiclesStore>(c.database, c.clock, &c.notifier); });
  // These collection names are also spelled out in the VehiclesStore constructor and in the
  // exports, and must stay the same in all three places.
  context.collections.join("vehicles", vehicles::vehicleSchema(), store);
  context.collections.join("vehicleLogs", vehicles::logSchema(), store);
  context.collections.join("vehicleReminders", vehicles::reminderSchema(), store);
  // The session is held by reference and must outlive the router's handlers, while the store
  // references are copied. The body runs on each call, so the store, finance data and formatter
  // are looked up anew for each request.
  const auto viewContext = [&session, store, finance] {
    return vehicles::VehiclesContext(session.readable(store, kVehiclesNotLoaded), *finance, session.formatter());
  };
  // Declares the answer shapes that the contract test holds the views to.
  router.declare(vehicles::viewShapes());
  registerVehiclesViews(router, viewContext);
  registerVehiclesForms(router, store, viewContext);
  registerVehiclesOperations(router, store, finance, viewContext);
  vehicles::addVehiclesExports(context.exports);
}

}  // namespace quorbit
