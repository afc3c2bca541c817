#pragma once
// The three dialogs of the vehicles module (vehicle, log entry, reminder):
// what each starts from, the core's check of the form as typed with its live
// hints, and the input a save stores.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "core/views/form_check.hpp"
#include "household/vehicles/vehicle_display.hpp"

namespace quorbit::vehicles {

// ---- vehicle ----
nlohmann::json vehicleEditor(const VehiclesContext& context, const Vehicle* vehicle);
struct VehicleFormCheck : views::FormCheck<Vehicle> {
  bool battery = false, tank = false;  // which size fields the fuel type shows
};
// form: {name, plate, make, model, year, fuelType, batteryKwh, tankLitres, color, notes}, all as typed.
VehicleFormCheck checkVehicleForm(const nlohmann::json& form);
nlohmann::json toJson(const VehicleFormCheck& check);

// ---- log entry ----
// vehicleId: the vehicle given (a page's); logId: the entry edited.
nlohmann::json logEditor(const VehiclesContext& context, const std::string& vehicleId, const VehicleLog* entry);
struct LogFormCheck : views::FormCheck<VehicleLog> {
  nlohmann::json hints;  // what the dialog shows for the form as it now is
};
// form: {vehicleId, kind, date, odometer, amount, cost, location, notes}; logId: the entry edited.
LogFormCheck checkLogForm(const VehiclesContext& context, const nlohmann::json& form, const std::string& logId);
nlohmann::json toJson(const LogFormCheck& check);

// ---- reminder ----
nlohmann::json reminderEditor(const VehiclesContext& context, const std::string& vehicleId,
                              const VehicleReminder* reminder);
// form: {vehicleId, kind, title, dueDate, repeatMonths, notes}.
views::FormCheck<VehicleReminder> checkReminderForm(const VehiclesContext& context, const nlohmann::json& form,
                                                    const std::string& reminderId);
// "Doesn't repeat", "Every month", "Every year", "Every 2 years", "Every 6 months".
std::string repeatLabel(std::int64_t months);

}  // namespace quorbit::vehicles
