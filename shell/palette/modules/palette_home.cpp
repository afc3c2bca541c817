// Maintenance jobs, appliances and contracts in the palette while Home is
// on, and the entries to a new job and a new meter reading.
#include "household/home/home_records.hpp"
#include "household/home/home_store.hpp"
#include "shell/palette/palette_module.hpp"
#include "shell/palette/palette_modules.hpp"

namespace quorbit::palette {

// Three kinds read the same HomeStore, each through its own table and record type, and the two
// quick-create entries share their setting. Neither has a create entry beside it, so typed text is
// not offered here as the title of a new job or reading.
void addHomeToPalette(Registry& registry, session::Session&) {
  using home::HomeStore;
  constexpr auto kOn = &Settings::homeEnabled;
  registry.kind<HomeStore, home::Job>({
      .name = "maintenance",
      .heading = "Home maintenance",
      .table = "homeMaintenance",
      .enabled = kOn,
      .records = [](const HomeStore& store) { return store.jobs(); },
      .texts =
          [](const home::Job& job, const HomeStore&, const Formatter&, RecordTexts& texts) {
            // The title is the text the entry shows as its label; the area, supplier and notes
            // only widen what a search can match.
            texts.title = job.title;
            texts.other(job.area);
            texts.other(job.supplierName);
            texts.other(job.notes);
          },
      .entry =
          [](const home::Job& job, const HomeStore&, const EntryContext& context) {
            // A finished job drops its date, so nextDue is formatted only for one still open. The
            // route has no id and leads to the maintenance page as a whole.
            return ResultEntry{job.title, job.done ? "Done" : "Due " + context.formatter.formatDate(job.nextDue),
                               goTo("/home/maintenance")};
          },
  });
  registry.kind<HomeStore, home::Appliance>({
      .name = "appliance",
      .heading = "Appliances",
      .table = "homeAppliances",
      .enabled = kOn,
      .records = [](const HomeStore& store) { return store.appliances(); },
      .texts =
          [](const home::Appliance& appliance, const HomeStore&, const Formatter&, RecordTexts& texts) {
            texts.title = appliance.name;
            // The list holds the addresses of the fields, so the loop reads the appliance's own
            // strings without copying them.
            for (const auto* text :
                 {&appliance.brand, &appliance.model, &appliance.serial, &appliance.room, &appliance.notes})
              texts.other(*text);
          },
      .entry =
          [](const home::Appliance& appliance, const HomeStore&, const EntryContext&) {
            // Brand and model are joined with a space, and the kind's own word stands in when the
            // joined text is empty, so the subtitle is not blank.
            std::string brandModel = joinedParts({appliance.brand, appliance.model}, " ");
            return ResultEntry{appliance.name, brandModel.empty() ? "Appliance" : brandModel,
                               goTo(routeTo("/home/appliances/", appliance.id))};
          },
  });
  registry.kind<HomeStore, home::Contract>({
      .name = "contract",
      .heading = "Contracts",
      .table = "homeContracts",
      .enabled = kOn,
      .records = [](const HomeStore& store) { return store.contracts(); },
      .texts =
          [](const home::Contract& contract, const HomeStore&, const Formatter&, RecordTexts& texts) {
            // A contract is titled by its provider, so two contracts with one provider share a
            // label and the description in the subtitle tells them apart.
            texts.title = contract.provider;
            texts.other(contract.description);
            texts.other(contract.contact);
            texts.other(contract.notes);
          },
      .entry =
          [](const home::Contract& contract, const HomeStore&, const EntryContext&) {
            // Without a description the subtitle falls back to "Contract".
            return ResultEntry{contract.provider, contract.description.empty() ? "Contract" : contract.description,
                               goTo("/home/contracts")};
          },
  });
  registry.quickCreate({.slot = "newMaintenance",
                        .label = "New home maintenance job",
                        .action = openEditor("/home/maintenance", "maintenance"),
                        .enabled = kOn});
  // The editor name and the route travel together in the action: the route is opened first, then
  // the editor on it.
  registry.quickCreate({.slot = "newMeterReading",
                        .label = "New meter reading",
                        .action = openEditor("/home/meters", "meterReading"),
                        .enabled = kOn});
}

}  // namespace quorbit::palette
