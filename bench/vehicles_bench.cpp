// Vehicles figure over 10 vehicles with 2,000 log entries each (twenty years
// of stops every three to four days) and a few reminders: the list page and
// one vehicle's page together, as the screens ask for them.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/median_timing.hpp"
#include "core/dates/calendar_date.hpp"
#include "core/testing/temp_database.hpp"
#include "household/vehicles/vehicles_views.hpp"

using namespace quorbit;
using namespace quorbit::vehicles;
using quorbit::bench::medianMs;

// Fills a vehicles store with generated vehicles, log entries and reminders, then times the list
// page and one vehicle's page. Logs and reminders point to their vehicle by id, and the records
// enter the loaded store as JSON through its import. The finance store is loaded but gets no
// records; it is there because the page context takes it.
int main() {
  quorbit::testing::TempDatabase temp(1773144000000, "quorbit-vehicles-bench");  // 2026-03-10
  VehiclesStore store(*temp.db, temp.clock);
  bills::FinanceStore finance(*temp.db, temp.clock);
  store.load(temp.key);
  finance.load(temp.key);

  const char* fuelTypes[] = {"petrol", "electric", "hybrid", "diesel"};
  std::vector<Vehicle> vehicles;
  std::vector<VehicleLog> logs;
  std::vector<VehicleReminder> reminders;
  for (int v = 0; v < 10; ++v) {
    Vehicle vehicle;
    vehicle.id = "vehicle-" + std::to_string(v);
    vehicle.name = "Vehicle " + std::to_string(v);
    vehicle.fuelType = fuelTypes[v % 4];
    vehicle.createdAt = vehicle.updatedAt = "2006-03-01T00:00:00.000Z";
    // Copied rather than moved, because the loops below still read the vehicle's id.
    vehicles.push_back(vehicle);
    const auto kinds = energyKinds(vehicle.fuelType);
    for (int i = 0; i < 2000; ++i) {
      VehicleLog e;
      e.id = vehicle.id + "-log-" + std::to_string(i);
      e.vehicleId = vehicle.id;
      // Multiplying first spreads the entries 3.65 days apart: i = 0, 1, 2, 3 gives days 0, 3, 7,
      // 10. The last, i = 1999, is day 7296, or 2026-03-01, so no entry lies after the clock's
      // date.
      e.date = addDays("2006-03-10", i * 365 * 20 / 2000);
      // Rises by 120 with each entry, from 1000 to 240880, so the readings follow the order of the
      // dates.
      e.odometer = 1000 + i * 120;
      // Takes the vehicle's energy kinds in turn; the list must not be empty, since its size is
      // the divisor.
      e.kind = std::string(kinds[static_cast<std::size_t>(i) % kinds.size()]);
      e.location = e.kind == "charge" ? "home" : "station";
      e.amount = 30 + i % 15;
      e.costCents = 4000 + (i % 30) * 100;
      e.createdAt = e.updatedAt = e.date + "T09:00:00.000Z";
      logs.push_back(std::move(e));
    }
    for (int r = 0; r < 3; ++r) {
      VehicleReminder reminder;
      reminder.id = vehicle.id + "-reminder-" + std::to_string(r);
      reminder.vehicleId = vehicle.id;
      reminder.kind = r == 0 ? "apk" : r == 1 ? "service" : "tyres";
      // Offsets of -5, 15 and 35 days give 2026-03-05, 2026-03-25 and 2026-04-14: one date already
      // past and two to come.
      reminder.dueDate = addDays("2026-03-10", r * 20 - 5);
      reminder.repeatMonths = 12;
      reminder.createdAt = reminder.updatedAt = "2026-01-01T00:00:00.000Z";
      reminders.push_back(std::move(reminder));
    }
  }
  const auto asJson = [](const auto& schema, const auto& records) {
    nlohmann::json out = nlohmann::json::array();
    for (const auto& record : records) out.push_back(schema.toJson(record));
    return out;
  };
  store.importJson("vehicles", asJson(vehicleSchema(), vehicles));
  store.importJson("vehicleLogs", asJson(logSchema(), logs));
  store.importJson("vehicleReminders", asJson(reminderSchema(), reminders));

  Settings settings;
  Formatter formatter(settings, temp.clock);
  std::printf("vehicles.views_20k: %.2f ms\n", medianMs([&] {
                // A new context for each run keeps its construction in the figure, while the
                // stores stay unchanged between runs.
                const VehiclesContext context(store, finance, formatter);
                if (!listPage(context, "inUse").is_object()) std::abort();
                // Vehicle 2 is the first hybrid, as 2 % 4 picks the third fuel type.
                if (!vehiclePage(context, "vehicle-2", false).is_object()) std::abort();
              }));
  return 0;
}
