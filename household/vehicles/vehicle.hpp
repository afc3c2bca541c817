#pragma once
// The vehicles module's records: vehicles (table `vehicles`), their fuel and
// charging stops (`vehicleLogs`) and dated reminders (`vehicleReminders`),
// each declared once for validation, JSON and export columns, with the
// labels and choices every view shares.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/stores/key_labels.hpp"
#include "core/stores/schema.hpp"
#include "core/views/palette.hpp"

namespace quorbit::vehicles {

inline constexpr std::size_t kNameMax = 60;
inline constexpr std::size_t kPlateMax = 20;
inline constexpr std::size_t kVehicleNotesMax = 2000;
inline constexpr std::size_t kLogNotesMax = 500;
inline constexpr std::size_t kReminderTitleMax = 80;
inline constexpr std::size_t kReminderNotesMax = 1000;
inline constexpr double kSizeMax = 1000;
inline constexpr std::int64_t kOdometerMax = 2000000;
inline constexpr double kAmountMax = 10000;
inline constexpr std::int64_t kRepeatMax = 120;

struct Vehicle {
  std::string id;
  std::string name;
  std::string plate;
  std::string make;
  std::string model;
  std::optional<std::int64_t> year;
  std::string fuelType = "petrol";  // electric | petrol | diesel | hybrid
  std::optional<double> batteryKwh;
  std::optional<double> tankLitres;
  std::string color = "#5E5CE6";
  std::vector<std::string> billIds;
  std::string notes;
  bool archived = false;
  std::string createdAt;
  std::string updatedAt;
  friend bool operator==(const Vehicle&, const Vehicle&) = default;
};

struct VehicleLog {
  std::string id;
  std::string vehicleId;
  std::string date;
  std::int64_t odometer = 0;
  std::string kind = "fuel";  // charge | fuel
  double amount = 0;          // litres or kWh, two decimals at most
  std::int64_t costCents = 0;
  std::string location = "station";  // home | public | fast | station
  std::string notes;
  std::string createdAt;
  std::string updatedAt;
  friend bool operator==(const VehicleLog&, const VehicleLog&) = default;
};

struct VehicleReminder {
  std::string id;
  std::string vehicleId;
  std::string kind = "apk";  // apk | service | tyres | insurance | other
  std::string title;         // empty: the kind's label
  std::string dueDate;
  std::int64_t repeatMonths = 0;
  std::string notes;
  std::optional<std::string> lastDoneDate;
  bool done = false;
  std::string createdAt;
  std::string updatedAt;
  friend bool operator==(const VehicleReminder&, const VehicleReminder&) = default;
};

const stores::Schema<Vehicle>& vehicleSchema();
const stores::Schema<VehicleLog>& logSchema();
const stores::Schema<VehicleReminder>& reminderSchema();

// The fields a caller may set or change on each record.
const std::vector<std::string_view>& vehicleInputKeys();
const std::vector<std::string_view>& logInputKeys();
const std::vector<std::string_view>& reminderInputKeys();

using Label = stores::KeyLabel;
inline constexpr std::array<Label, 4> kFuelTypes{
    {{"electric", "Electric"}, {"petrol", "Petrol"}, {"diesel", "Diesel"}, {"hybrid", "Hybrid"}}};
inline constexpr std::array<Label, 4> kLocations{
    {{"home", "Home"}, {"public", "Public charger"}, {"fast", "Fast charger"}, {"station", "Fuel station"}}};
// The places a charging session offers, with the dialog's short labels.
inline constexpr std::array<Label, 3> kChargePlaces{{{"home", "Home"}, {"public", "Public"}, {"fast", "Fast"}}};

struct ReminderKind {
  std::string_view key, label;
  std::int64_t repeatMonths;
};
inline constexpr std::array<ReminderKind, 5> kReminderKinds{{{"apk", "APK (MOT)", 12},
                                                             {"service", "Service", 12},
                                                             {"tyres", "Tyre change", 6},
                                                             {"insurance", "Insurance renewal", 12},
                                                             {"other", "Other", 0}}};

// A new vehicle is offered the entry at (stored vehicles) modulo 8.
inline constexpr std::array<views::PaletteColor, 8> kVehiclePalette{{{"#5E5CE6", "Indigo"},
                                                                     {"#0A84FF", "Blue"},
                                                                     {"#30D158", "Green"},
                                                                     {"#FF9F0A", "Orange"},
                                                                     {"#FF453A", "Red"},
                                                                     {"#BF5AF2", "Purple"},
                                                                     {"#40C8E0", "Teal"},
                                                                     {"#8E8E93", "Grey"}}};

std::string_view fuelTypeLabel(std::string_view fuelType);
std::string_view locationLabel(std::string_view location);
const ReminderKind& reminderKindOf(std::string_view key);  // `other` for an unknown key

// The energy kinds a fuel type offers, in order: electric charge; hybrid
// fuel then charge; petrol and diesel fuel.
std::vector<std::string_view> energyKinds(std::string_view fuelType);
std::string_view unitOf(std::string_view kind);  // "kWh" for charge, "L" for fuel
bool offersKind(std::string_view fuelType, std::string_view kind);

// The reminder's own name, else its kind's label.
std::string displayTitle(const VehicleReminder& reminder);

}  // namespace quorbit::vehicles
