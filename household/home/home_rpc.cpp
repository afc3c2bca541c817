/*
 * Binds the home.* route names to handlers that turn JSON params into typed input, call the store
 * or a view builder, and answer with JSON. Reads go through viewContext, which builds a new
 * context on each call, while writes go straight to the store. A save route runs the same form
 * check as its check route and passes on that check's validInput(). Deletes answer with the
 * records they took out, and the matching restore route takes those back, so the caller holds what
 * an undo needs. An appliance's files are the exception: they are shelved in the attachments store
 * and travel as a string.
 */
#include "household/home/home_rpc.hpp"

#include "app/params.hpp"
#include "core/views/paging.hpp"
#include "household/home/home_exports.hpp"
#include "household/home/home_forms.hpp"
#include "household/home/home_view_shapes.hpp"
#include "household/home/home_views.hpp"

namespace quorbit {
namespace {

using home::HomeStore;

constexpr const char* kHomeNotLoaded = "Couldn't load your home data.";
constexpr const char* kNoHomeJob = "That job no longer exists.";
constexpr const char* kNoHomeAppliance = "That appliance no longer exists.";
constexpr const char* kNoHomeMeter = "That meter no longer exists.";
constexpr const char* kNoHomeReading = "That reading no longer exists.";
constexpr const char* kNoHomeContract = "That contract no longer exists.";

// Starts from an array so that an empty list is sent as [] and not as null. The order of the
// records is kept, and homeRecordsFrom reads the result back.
json homeRecordsJson(const auto& schema, const auto& records) {
  json out = json::array();
  for (const auto& r : records) out.push_back(schema.toJson(r));
  return out;
}

// Takes anything that is not an array as an empty list, so a removed object whose "jobs" is null
// restores the appliance without jobs instead of failing here.
template <class T>
std::vector<T> homeRecordsFrom(const stores::Schema<T>& schema, const json& list) {
  std::vector<T> out;
  if (list.is_array())
    for (const auto& r : list) out.push_back(schema.fromJson(r));
  return out;
}

// The handlers capture viewContext by value because they run long after this function has
// returned. None of them keeps a context, so each request works on one made for it.
void registerHomeViews(Router& router, const auto& viewContext) {
  router.add("home.overview", [=](const json&) { return home::overviewPage(viewContext()); });
  router.add("home.upkeep", [=](const json&) { return home::upkeepPage(viewContext()); });
  router.add("home.appliances", [=](const json&) { return home::appliancesPage(viewContext()); });
  router.add("home.appliance",
             [=](const json& params) { return home::appliancePage(viewContext(), Params(params).optionalText("id")); });
  // params: open (the meters whose readings are unfolded), limit (readings listed on each).
  router.add("home.meters", [=](const json& params) {
    const Params p(params);
    return home::metersPage(viewContext(), p.ids("open"), p.pageLimit(views::kPageRows));
  });
  router.add("home.contracts", [=](const json&) { return home::contractsPage(viewContext()); });
  router.add("home.dashboard", [=](const json&) { return home::dashboardCard(viewContext()); });
  router.add("home.counts", [=](const json&) { return home::countsJson(viewContext()); });
  router.add("home.deleteJobConfirmation", [=](const json& params) {
    // The temporary context lives until the end of the whole return expression, so the job taken
    // from its store can still be read while the question is built.
    return home::deleteJobQuestion(viewContext().store().getJob(Params(params).id("id", kNoHomeJob)));
  });
  router.add("home.deleteApplianceConfirmation", [=](const json& params) {
    // The question needs both the context and a record from its store. Keeping the context in a
    // local lets one serve for both, rather than two built separately.
    const auto context = viewContext();
    return home::deleteApplianceQuestion(context,
                                         context.store().getAppliance(Params(params).id("id", kNoHomeAppliance)));
  });
  router.add("home.deleteMeterConfirmation", [=](const json& params) {
    const auto context = viewContext();
    return home::deleteMeterQuestion(context, context.store().getMeter(Params(params).id("id", kNoHomeMeter)));
  });
  router.add("home.deleteContractConfirmation", [=](const json& params) {
    return home::deleteContractQuestion(viewContext().store().getContract(Params(params).id("id", kNoHomeContract)));
  });
}

// Handlers that show something read through viewContext; those that change a job call the store,
// which each handler holds as its own copy of the reference.
void registerHomeJobs(Router& router, session::StoreRef<HomeStore> store, const auto& viewContext) {
  // params: jobId (editing), applianceId (a new job for that appliance).
  router.add("home.jobEditor", [=](const json& params) {
    const Params p(params);
    const auto context = viewContext();
    const auto id = p.maybeId("jobId");
    // Without a jobId the editor gets a null pointer, which stands for a new job. Otherwise the
    // pointer leads into the store's own record, so it must not be kept beyond this call.
    return home::jobEditor(context, id ? &context.store().getJob(*id) : nullptr, p.optionalText("applianceId"));
  });
  router.add("home.checkJobForm",
             [=](const json& params) { return home::checkJobForm(Params(params).object("form")).toJson(); });
  router.add("home.saveJobForm", [=](const json& params) {
    const Params p(params);
    const auto id = p.maybeId("jobId");
    // The form is checked again here, so saving doesn't depend on an earlier home.checkJobForm
    // call. A missing id adds a job, and the same id then picks the wording of the notice.
    const home::Job job = store->saveJob(id, home::checkJobForm(p.object("form")).validInput());
    return json{{"id", job.id}, {"notice", id ? "Job saved" : "Job added"}};
  });
  router.add("home.doneEditor", [=](const json& params) {
    const auto context = viewContext();
    return home::doneEditor(context, context.store().getJob(Params(params).id("jobId", kNoHomeJob)));
  });
  router.add("home.checkDoneForm",
             [=](const json& params) { return home::checkDoneForm(Params(params).object("form")).toJson(); });
  // Also "Log done again": a done one-off job stays done.
  router.add("home.saveDoneForm", [=](const json& params) {
    const Params p(params);
    // Kept in a local because `input` is bound to what validInput() returns and is read in later
    // statements. Chaining the two calls could leave it referring into a destroyed check.
    const auto check = home::checkDoneForm(p.object("form"));
    const home::DoneInput& input = check.validInput();
    // The change carries the job on both sides of the write: `after` words the notice, `before`
    // goes back to the caller for the undo.
    const auto change = store->markDone(p.id("jobId", kNoHomeJob), input.date, input.costCents, input.note);
    const std::string& title = change.after.title;
    // Only a job with `every` above 0 has a next date to announce. A one-off job titled "Sweep
    // chimney" gives just "Sweep chimney done".
    const std::string notice = change.after.every > 0
                                   ? title + " done. Next one " + viewContext().date(change.after.nextDue)
                                   : title + " done";
    // Sends the whole earlier record, not only the changed fields, so one home.putBackJob call can
    // bring back the log, the dates and the done flag together.
    return json{{"notice", notice}, {"before", home::jobSchema().toJson(change.before)}};
  });
  router.add("home.putBackJob", [=](const json& params) {
    // Uses the same store call as home.restoreJob but another key: the record comes under "job"
    // after marking done, and under "removed" after a delete.
    store->putBackJob(home::jobSchema().fromJson(Params(params).object("job")));
    return json{{"notice", "Restored"}};
  });
  router.add("home.deleteJob", [=](const json& params) {
    const auto removed = store->deleteJob(Params(params).id("id", kNoHomeJob));
    return json{{"removed", home::jobSchema().toJson(removed)}, {"notice", "Job deleted"}};
  });
  router.add("home.restoreJob", [=](const json& params) {
    store->putBackJob(home::jobSchema().fromJson(Params(params).object("removed")));
    return json{{"notice", "Job restored"}};
  });
}

// Works with three stores: the home store for the records, the attachments store to shelve files
// during an undo, and the vault to read the item that a warranty is linked to.
void registerHomeAppliances(Router& router, session::StoreRef<HomeStore> store,
                            session::StoreRef<files::AttachmentsStore> files,
                            session::StoreRef<vault::VaultStore> vault, const auto& viewContext) {
  // For routes that act on an existing appliance, which is named by "id". The editor and the save
  // route read "applianceId" instead, since there a missing id is valid and means a new appliance.
  const auto idOf = [](const json& params) { return Params(params).id("id", kNoHomeAppliance); };
  router.add("home.applianceEditor", [=](const json& params) {
    const auto context = viewContext();
    const auto id = Params(params).maybeId("applianceId");
    return home::applianceEditor(context, id ? &context.store().getAppliance(*id) : nullptr);
  });
  router.add("home.checkApplianceForm",
             [=](const json& params) { return home::checkApplianceForm(Params(params).object("form")).toJson(); });
  router.add("home.saveApplianceForm", [=](const json& params) {
    const Params p(params);
    const auto id = p.maybeId("applianceId");
    const home::Appliance a = store->saveAppliance(id, home::checkApplianceForm(p.object("form")).validInput());
    return json{{"id", a.id}, {"notice", id ? "Appliance saved" : "Appliance added"}};
  });
  // The vault item dialog's preset for this appliance's warranty.
  router.add("home.warrantyPreset", [=](const json& params) {
    const home::Appliance& a = viewContext().store().getAppliance(idOf(params));
    std::string issuer = a.brand;
    // The space is added only between two parts: brand "Alpha" with model "X20" gives "Alpha X20",
    // a model alone gives "X20", and neither leaves the issuer empty.
    if (!a.model.empty()) issuer += (issuer.empty() ? "" : " ") + a.model;
    // Missing dates go out as empty strings, not null, so both date fields always hold text.
    return json{{"kind", "warranty"},
                {"title", a.name + " warranty"},
                {"number", a.serial},
                {"issuer", issuer},
                {"issueDate", a.purchaseDate.value_or("")},
                {"expiryDate", a.warrantyEnd.value_or("")}};
  });
  // A vault item just created for the warranty: its id and expiry date (or the old warranty end) in one write.
  router.add("home.linkWarranty", [=](const json& params) {
    const Params p(params);
    // Two ids arrive here: "vaultItemId" for the item and "id" for the appliance. Both records are
    // looked up before anything is written.
    const vault::VaultItem& item = vault->get(p.id("vaultItemId", "That item no longer exists."));
    const home::Appliance& before = store->getAppliance(idOf(params));
    // The item's own expiry date wins. If it has none, the appliance keeps the end date it had, so
    // linking an undated item doesn't wipe a date entered by hand.
    const auto end = item.expiryDate ? item.expiryDate : before.warrantyEnd;
    // A null is written for the end only when neither the item nor the appliance has a date.
    store->updateAppliance(before.id, {{"vaultItemId", item.id}, {"warrantyEnd", end ? json(*end) : json(nullptr)}});
    return json{{"notice", "Warranty stored in the Vault"}};
  });
  router.add("home.unlinkWarranty", [=](const json& params) {
    // Clears the link alone. The warranty end stays, even if home.linkWarranty took it from the
    // item, so pills and figures based on that date don't change.
    store->updateAppliance(idOf(params), {{"vaultItemId", nullptr}});
    return json{{"notice", "Warranty unlinked"}};
  });
  // The appliance's files wait in the core for the Undo; the records travel.
  router.add("home.deleteAppliance", [=](const json& params) {
    // Not const, because the files are moved out of it below. The appliance and the jobs are
    // separate members and can still be turned into JSON.
    home::RemovedAppliance removed = store->deleteAppliance(idOf(params));
    const std::string name = removed.appliance.name;
    // The value that shelve returns is what home.restoreAppliance later reads as a string and
    // gives to unshelve. If the caller loses it, the records could still come back, but this route
    // would have no way to name the files.
    return json{{"notice", name + " deleted"},
                {"removed",
                 {{"appliance", home::applianceSchema().toJson(removed.appliance)},
                  {"jobs", homeRecordsJson(home::jobSchema(), removed.jobs)},
                  {"files", files->shelve(std::move(removed.files))}}}};
  });
  router.add("home.restoreAppliance", [=](const json& params) {
    // Parts absent from the object fall back to an empty object, list or string. The files are
    // taken off the shelf first, then the store receives the appliance, its jobs and its files in
    // one call.
    const json removed = Params(params).object("removed");
    home::RemovedAppliance back{home::applianceSchema().fromJson(removed.value("appliance", json::object())),
                                homeRecordsFrom(home::jobSchema(), removed.value("jobs", json::array())),
                                files->unshelve(removed.value("files", std::string()))};
    store->restoreAppliance(std::move(back));
    return json{{"notice", "Appliance restored"}};
  });
}

// Covers meters and their readings, which share a store but have separate undo paths: deleting a
// meter carries all its removed readings along, deleting a reading carries just that one.
void registerHomeMeters(Router& router, session::StoreRef<HomeStore> store, const auto& viewContext) {
  router.add("home.meterEditor", [=](const json& params) {
    const auto context = viewContext();
    const auto id = Params(params).maybeId("meterId");
    return home::meterEditor(id ? &context.store().getMeter(*id) : nullptr);
  });
  router.add("home.checkMeterForm",
             [=](const json& params) { return home::checkMeterForm(Params(params).object("form")).toJson(); });
  router.add("home.saveMeterForm", [=](const json& params) {
    const Params p(params);
    const auto id = p.maybeId("meterId");
    const home::Meter m = store->saveMeter(id, home::checkMeterForm(p.object("form")).validInput());
    return json{{"id", m.id}, {"notice", id ? "Meter saved" : "Meter added"}};
  });
  router.add("home.deleteMeter", [=](const json& params) {
    // The store hands back the meter together with its readings, so both must be sent; otherwise a
    // restore would bring back a meter without history.
    const auto removed = store->deleteMeter(Params(params).id("id", kNoHomeMeter));
    return json{{"notice", removed.meter.name + " deleted"},
                {"removed",
                 {{"meter", home::meterSchema().toJson(removed.meter)},
                  {"readings", homeRecordsJson(home::readingSchema(), removed.readings)}}}};
  });
  router.add("home.restoreMeter", [=](const json& params) {
    const json removed = Params(params).object("removed");
    // The braces build the store's argument in field order, the meter first and then its readings.
    store->restoreMeter({home::meterSchema().fromJson(removed.value("meter", json::object())),
                         homeRecordsFrom(home::readingSchema(), removed.value("readings", json::array()))});
    return json{{"notice", "Meter restored"}};
  });
  // params: readingId (editing), meterId (the card it was opened from).
  router.add("home.readingEditor", [=](const json& params) {
    const Params p(params);
    const auto context = viewContext();
    const auto id = p.maybeId("readingId");
    return home::readingEditor(context, id ? &context.store().getReading(*id) : nullptr, p.optionalText("meterId"));
  });
  router.add("home.checkReadingForm", [=](const json& params) {
    // The one form check here that takes a context, so its answer can depend on stored records and
    // not just on the form.
    return home::checkReadingForm(viewContext(), Params(params).object("form")).toJson();
  });
  router.add("home.saveReadingForm", [=](const json& params) {
    const Params p(params);
    // Checks against a context built now, so records changed since the last home.checkReadingForm
    // call are taken into account.
    const auto check = home::checkReadingForm(viewContext(), p.object("form"));
    // A missing readingId adds a reading. Unlike the other save routes, the notice is the same for
    // adding and editing.
    const home::Reading r = store->saveReading(p.maybeId("readingId"), check.validInput());
    return json{{"id", r.id}, {"notice", "Reading saved"}};
  });
  router.add("home.deleteReading", [=](const json& params) {
    const auto removed = store->deleteReading(Params(params).id("id", kNoHomeReading));
    return json{{"removed", home::readingSchema().toJson(removed)}, {"notice", "Reading deleted"}};
  });
  router.add("home.restoreReading", [=](const json& params) {
    store->restoreReading(home::readingSchema().fromJson(Params(params).object("removed")));
    return json{{"notice", "Reading restored"}};
  });
}

// Follows the same pattern as the jobs: edit, check, save, delete and restore, with a single
// record travelling for the undo.
void registerHomeContracts(Router& router, session::StoreRef<HomeStore> store, const auto& viewContext) {
  router.add("home.contractEditor", [=](const json& params) {
    const auto context = viewContext();
    const auto id = Params(params).maybeId("contractId");
    return home::contractEditor(context, id ? &context.store().getContract(*id) : nullptr);
  });
  router.add("home.checkContractForm",
             [=](const json& params) { return home::checkContractForm(Params(params).object("form")).toJson(); });
  router.add("home.saveContractForm", [=](const json& params) {
    const Params p(params);
    const auto id = p.maybeId("contractId");
    const home::Contract c = store->saveContract(id, home::checkContractForm(p.object("form")).validInput());
    return json{{"id", c.id}, {"notice", id ? "Contract saved" : "Contract added"}};
  });
  router.add("home.deleteContract", [=](const json& params) {
    const auto removed = store->deleteContract(Params(params).id("id", kNoHomeContract));
    return json{{"removed", home::contractSchema().toJson(removed)}, {"notice", "Contract deleted"}};
  });
  router.add("home.restoreContract", [=](const json& params) {
    store->restoreContract(home::contractSchema().fromJson(Params(params).object("removed")));
    return json{{"notice", "Contract restored"}};
  });
}

}  // namespace

// The order matters: the store must be added before the collections can join it and before
// viewContext can capture it, and viewContext must exist before the routes that use it.
void registerHome(Router& router, AppContext& context, session::StoreRef<files::AttachmentsStore> files,
                  session::StoreRef<vault::VaultStore> vault) {
  auto& session = context.session;
  // The factory holds its own copy of the `files` reference and dereferences it when it runs, so
  // the attachments store must exist by then.
  auto store = session.stores().add<HomeStore>([files](const session::StoreContext& c) {
    return std::make_unique<HomeStore>(c.database, c.clock, *files, &c.notifier);
  });
  // Five collections share one store. Each is joined with the schema that the routes use for JSON,
  // so changing a schema affects the undo payloads as well.
  context.collections.join("homeMaintenance", home::jobSchema(), store);
  context.collections.join("homeAppliances", home::applianceSchema(), store);
  context.collections.join("meters", home::meterSchema(), store);
  context.collections.join("meterReadings", home::readingSchema(), store);
  context.collections.join("homeContracts", home::contractSchema(), store);
  // A vault item gone (or a vault not loaded) leaves the appliance unlinked.
  const auto viewContext = [&session, store, vault] {
    return home::HomeContext(session.readable(store, kHomeNotLoaded), session.formatter(),
                             [vault](std::string_view id) -> std::optional<home::WarrantyItem> {
                               // Asks for a pointer instead of using the arrow, because a missing
                               // vault is an expected case here. Views get just the title and
                               // expiry date, not the vault item.
                               const vault::VaultStore* items = vault.get();
                               const vault::VaultItem* item = items ? items->find(id) : nullptr;
                               if (!item) return std::nullopt;
                               return home::WarrantyItem{item->title, item->expiryDate};
                             });
  };
  router.declare(home::viewShapes());
  registerHomeViews(router, viewContext);
  registerHomeJobs(router, store, viewContext);
  registerHomeAppliances(router, store, files, vault, viewContext);
  registerHomeMeters(router, store, viewContext);
  registerHomeContracts(router, store, viewContext);
  home::addHomeExports(context.exports);
}

}  // namespace quorbit
