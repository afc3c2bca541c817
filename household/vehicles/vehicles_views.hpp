#pragma once
// The display-ready answers of the vehicles screens: the list page, a
// vehicle's page, the dashboard card, the badge count, the delete questions
// and the "Bills for {vehicle}" choice. Pure reads of the stores.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "household/vehicles/vehicle_display.hpp"

namespace quorbit::vehicles {

// show: inUse (default) or archived.
nlohmann::json listPage(const VehiclesContext& context, std::string_view show);
// {notFound} for an unknown id; `allEntries` lists every log entry, not the newest 15.
nlohmann::json vehiclePage(const VehiclesContext& context, std::string_view id, bool allEntries);
nlohmann::json dashboardCard(const VehiclesContext& context);
// {activeVehicles, dueSoon}: the card's condition and the badge (14 days).
nlohmann::json countsJson(const VehiclesContext& context);

nlohmann::json deleteVehicleQuestion(const VehiclesContext& context, const Vehicle& vehicle);
nlohmann::json deleteLogQuestion(const VehiclesContext& context, const VehicleLog& entry);
nlohmann::json deleteReminderQuestion(const VehicleReminder& reminder);

nlohmann::json billsChoice(const VehiclesContext& context, const Vehicle& vehicle);
// The linked ids of bills that still exist, in the order given.
std::vector<std::string> existingBills(const VehiclesContext& context, const std::vector<std::string>& ids);

}  // namespace quorbit::vehicles
