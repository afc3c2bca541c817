// Vehicles in the palette, found by plate with or without its dashes too;
// "Log fuel or charging" while a vehicle is in use, and "New vehicle".
#include <cctype>

#include "household/vehicles/vehicles_store.hpp"
#include "shell/palette/palette_module.hpp"
#include "shell/palette/palette_modules.hpp"

namespace quorbit::palette {
namespace {

// Strips a plate down to its letters and digits, so "AB-12-CD" becomes "AB12CD". Bytes from 0x80
// up are kept, so a multi-byte UTF-8 letter is not cut apart.
std::string lettersAndDigits(std::string_view plate) {
  std::string out;
  // The cast to unsigned char matters: std::isalnum is undefined for the negative values a plain
  // char can hold.
  for (const char c : plate)
    if (std::isalnum(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80) out.push_back(c);
  return out;
}

}  // namespace

void addVehiclesToPalette(Registry& registry, session::Session&) {
  using vehicles::Vehicle;
  using vehicles::VehiclesStore;
  registry.kind<VehiclesStore, Vehicle>({
      .name = "vehicle",
      .heading = "Vehicles",
      .table = "vehicles",
      .records = [](const VehiclesStore& store) { return store.vehicles(); },
      .texts =
          [](const Vehicle& vehicle, const VehiclesStore&, const Formatter&, RecordTexts& texts) {
            texts.title = vehicle.name;
            texts.other(vehicle.plate);
            // The plate is added a second time without its separators, beside the form as stored,
            // so either way of typing it can match.
            texts.other(lettersAndDigits(vehicle.plate));
            texts.other(vehicle.make);
            texts.other(vehicle.model);
            texts.other(vehicle.notes);
          },
      .entry =
          [](const Vehicle& vehicle, const VehiclesStore&, const EntryContext&) {
            std::string makeModel = joinedParts({vehicle.make, vehicle.model}, " ");
            // With neither make nor model, the fuel type's label takes their place in the
            // subtitle.
            if (makeModel.empty()) makeModel = vehicles::fuelTypeLabel(vehicle.fuelType);
            return ResultEntry{vehicle.name,
                               joinedParts({vehicle.plate, makeModel, vehicle.archived ? "Archived" : ""}),
                               goTo(routeTo("/vehicles/", vehicle.id))};
          },
  });
  // This entry also depends on the data: its availability is asked again each time the
  // quick-create group is built.
  registry.quickCreate({.slot = "logFuel",
                        .label = "Log fuel or charging",
                        .action = openEditor("/vehicles", "fuelLog"),
                        .available = [](const session::StoreRegistry& stores) {
                          // A null store means the vehicles can't be read yet, and the entry stays
                          // hidden.
                          const auto* store = readyStore<VehiclesStore>(stores, "vehicles");
                          if (!store) return false;
                          // One vehicle that is not archived is enough; with none, or with
                          // archived ones only, the entry is left out.
                          for (const Vehicle* vehicle : store->vehicles())
                            if (!vehicle->archived) return true;
                          return false;
                        }});
  registry.quickCreate({.slot = "newVehicle", .label = "New vehicle", .action = openEditor("/vehicles", "vehicle")});
}

}  // namespace quorbit::palette
