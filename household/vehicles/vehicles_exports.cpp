/*
 * Turns vehicles, log entries and reminders into CSV rows, and reminders into calendar entries as
 * well. Each CSV registration pairs a list of columns with a function that builds the cells, and
 * the two are matched by position. Vehicles and reminders are turned into rows one record at a
 * time. The log is built as a whole, because a stop's distance and use depend on the stops around
 * it. Stored ids are written as names, looked up through the RecordSource.
 */
#include "household/vehicles/vehicles_exports.hpp"

#include <algorithm>
#include <map>

#include "household/vehicles/vehicle_rules.hpp"

namespace quorbit::vehicles {
namespace {

using exports::CsvRow;
using exports::CsvValue;
using exports::RecordSource;

// Cells follow the columns by position, so a new column needs its cell at the same place in the
// row below.
void addVehiclesCsv(exports::CsvExports& csv) {
  using namespace exports;
  csv.add<Vehicle>(
      "vehicles", "Vehicles", "vehicles", vehicleSchema(),
      {textColumn("Name"), textColumn("Plate"), textColumn("Make"), textColumn("Model"), textColumn("Year"),
       textColumn("Fuel type"), numberColumn("Battery (kWh)", 1), numberColumn("Tank (L)", 1),
       textColumn("Linked bills"), booleanColumn("Archived"), textColumn("Notes")},
      [](const Vehicle& v, const RecordSource& source) {
        // The linked bills share one cell, as names in the order of billIds, with a comma and a
        // space between them.
        std::vector<std::string> bills;
        for (const std::string& id : v.billIds) bills.push_back(source.nameOf("bills", id));
        return CsvRow{v.name,
                      v.plate,
                      v.make,
                      v.model,
                      optionalCell(v.year),
                      std::string(fuelTypeLabel(v.fuelType)),
                      optionalCell(v.batteryKwh),
                      optionalCell(v.tankLitres),
                      joined(bills, ", "),
                      v.archived,
                      v.notes};
      });
}

// Each stop's distance and use since the previous one, from the same
// figures the vehicle's log shows.
std::map<std::string, StopFigures, std::less<>> stopFiguresById(const std::vector<VehicleLog>& logs) {
  // The groups hold pointers into logs, so the vector must stay as it is until the figures are
  // made. Each group keeps the order its entries had in logs.
  std::map<std::string, std::vector<const VehicleLog*>, std::less<>> byVehicle;
  for (const VehicleLog& log : logs) byVehicle[log.vehicleId].push_back(&log);
  std::map<std::string, StopFigures, std::less<>> figures;
  // The key is a copy of the id, but stop.entry still points into the caller's vector. Once that
  // vector is sorted, only the figures may be used, not entry.
  for (const auto& [vehicle, entries] : byVehicle)
    for (const StopFigures& stop : perStop(entries)) figures.emplace(stop.entry->id, stop);
  return figures;
}

void addVehicleLogsCsv(exports::CsvExports& csv) {
  using namespace exports;
  csv.add(CsvExport{"vehicleLogs",
                    "Fuel & charging log",
                    "vehicleLogs",
                    {textColumn("Date"), textColumn("Vehicle"), textColumn("Odometer (km)"), textColumn("Type"),
                     numberColumn("Amount", 2), textColumn("Unit"), moneyColumn("Cost"), textColumn("Location"),
                     numberColumn("Km since previous", 1), numberColumn("Per 100 km", 1), textColumn("Notes")},
                    [](const RecordSource& source) {
                      std::vector<VehicleLog> logs = source.typed("vehicleLogs", logSchema());
                      // This has to come before the sort, which moves the entries that the figures
                      // were worked out from. Looking them up by id works in any order.
                      const auto figures = stopFiguresById(logs);
                      // The newest date comes first, and within a day the highest reading: 41500
                      // goes above 41200. Entries equal in both keep their order.
                      std::stable_sort(logs.begin(), logs.end(), [](const VehicleLog& a, const VehicleLog& b) {
                        return a.date != b.date ? a.date > b.date : a.odometer > b.odometer;
                      });
                      std::vector<CsvRow> rows;
                      for (const VehicleLog& log : logs) {
                        // at() throws for an id without figures, so this counts on perStop
                        // answering a stop for each entry it was given.
                        const StopFigures& stop = figures.at(log.id);
                        // Any kind other than "charge" is written as Fuel.
                        rows.push_back(CsvRow{log.date, source.nameOf("vehicles", log.vehicleId), log.odometer,
                                              std::string(log.kind == "charge" ? "Charging" : "Fuel"), log.amount,
                                              std::string(unitOf(log.kind)), log.costCents,
                                              std::string(locationLabel(log.location)), optionalCell(stop.distanceKm),
                                              optionalCell(stop.per100), log.notes});
                      }
                      return rows;
                    }});
}

void addVehicleRemindersCsv(exports::CsvExports& csv) {
  using namespace exports;
  csv.add<VehicleReminder>(
      "vehicleReminders", "Vehicle reminders", "vehicleReminders", reminderSchema(),
      {textColumn("Vehicle"), textColumn("Type"), textColumn("Title"), textColumn("Due date"),
       textColumn("Repeats every (months)"), textColumn("Last done"), booleanColumn("Done"), textColumn("Notes")},
      [](const VehicleReminder& r, const RecordSource& source) {
        // A reminder that doesn't repeat has repeatMonths 0, which becomes an empty cell rather
        // than a 0.
        return CsvRow{source.nameOf("vehicles", r.vehicleId),
                      std::string(reminderKindOf(r.kind).label),
                      r.title,
                      r.dueDate,
                      r.repeatMonths ? CsvValue(r.repeatMonths) : CsvValue(),
                      optionalCell(r.lastDoneDate),
                      r.done,
                      r.notes};
      });
}

}  // namespace

void addVehiclesExports(exports::ExportRegistry& registry) {
  addVehiclesCsv(registry.csv);
  addVehicleLogsCsv(registry.csv);
  addVehicleRemindersCsv(registry.csv);
  // The records are read when the calendar is made, not when this is registered. The pointers lead
  // into the two local vectors, which live until the result has been built.
  registry.calendar.addReminders("vehicleReminders", [](const exports::CalendarInput& input) {
    const auto reminders = input.records.typed("vehicleReminders", reminderSchema());
    const auto vehicles = input.records.typed("vehicles", vehicleSchema());
    return calendarReminders(exports::pointersTo(reminders), exports::pointersTo(vehicles));
  });
}

}  // namespace quorbit::vehicles
