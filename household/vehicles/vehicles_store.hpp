#pragma once
// The vehicles store: vehicles, their log entries and reminders, and the
// operations over them. Every change shows in memory first and is then
// written; a failed write puts back what it touched. Runs on the core thread.
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/clock.hpp"
#include "core/stores/collection_store.hpp"
#include "core/stores/store_group.hpp"
#include "household/vehicles/vehicle.hpp"
#include "household/vehicles/vehicle_rules.hpp"

namespace quorbit::vehicles {

// What a vehicle's deletion removed, for its Undo.
struct RemovedVehicle {
  Vehicle vehicle;
  std::vector<VehicleLog> logs;
  std::vector<VehicleReminder> reminders;
};

struct ReminderChange {
  VehicleReminder before, after;
};

// The sentence refusing a reading that goes backwards (dates and km in the user's formats).
using OdometerSentence = std::function<std::string(const OdometerClash&)>;

class VehiclesStore : public stores::StoreGroup {
 public:
  VehiclesStore(db::Database& database, const Clock& clock, stores::StoreNotifier* notifier = nullptr);

  // Vehicles in use first, then by `createdAt`.
  std::vector<const Vehicle*> vehicles() const { return vehicles_.items().pointers(); }
  const Vehicle* findVehicle(std::string_view id) const { return vehicles_.find(id); }
  // Or "That vehicle no longer exists.".
  const Vehicle& getVehicle(std::string_view id) const { return vehicles_.get(id); }
  const VehicleLog& getLog(std::string_view id) const { return logs_.get(id); }
  const VehicleReminder& getReminder(std::string_view id) const { return reminders_.get(id); }
  std::size_t vehicleCount() const { return vehicles_.items().size(); }
  // A vehicle's entries (newest first) and reminders (open first, by due date).
  std::vector<const VehicleLog*> logsOf(std::string_view vehicleId) const;
  std::vector<const VehicleReminder*> remindersOf(std::string_view vehicleId) const;
  std::vector<const VehicleReminder*> reminders() const { return reminders_.items().pointers(); }
  // Overdue, today's and those due within `days`, of vehicles in use, by due date.
  std::vector<const VehicleReminder*> comingUp(std::string_view today, std::int64_t days = kComingUpDays) const;

  // ---- vehicles ----
  Vehicle addVehicle(Vehicle fields);
  // Only the fields present change (see vehicleInputKeys).
  Vehicle updateVehicle(const std::string& id, const nlohmann::json& changes);
  // Its entries, its reminders and the vehicle, in one write.
  RemovedVehicle deleteVehicle(const std::string& id);
  void restoreVehicle(RemovedVehicle removed);

  // ---- log entries ----
  // The vehicle must exist and the reading must fit the vehicle's other entries.
  VehicleLog addLog(VehicleLog fields, const OdometerSentence& sentence);
  VehicleLog updateLog(const std::string& id, VehicleLog fields, const OdometerSentence& sentence);
  VehicleLog deleteLog(const std::string& id);
  void restoreLog(VehicleLog log);

  // ---- reminders ----
  VehicleReminder addReminder(VehicleReminder fields);
  // Keeps `done` only when it was done, the date is unchanged and it does not repeat.
  VehicleReminder updateReminder(const std::string& id, VehicleReminder fields);
  ReminderChange markDone(const std::string& id, std::string_view today);
  VehicleReminder reopen(const std::string& id);
  // Stores the record as given (the Undo of Mark done).
  void putBackReminder(VehicleReminder reminder);
  VehicleReminder deleteReminder(const std::string& id);
  void restoreReminder(VehicleReminder reminder);

 private:
  void checkOdometer(const VehicleLog& entry, const OdometerSentence& sentence) const;
  const Clock& clock_;
  stores::CollectionStore<Vehicle> vehicles_;
  stores::CollectionStore<VehicleLog> logs_;
  stores::CollectionStore<VehicleReminder> reminders_;
};

}  // namespace quorbit::vehicles
