#pragma once
// Pure computations of the vehicles module: consumption and cost per 100 km,
// per-stop figures, monthly cost, the odometer order check, a reminder's due
// state and what marking it done does, and the calendar reminders. No store,
// no clock: today comes in as an argument.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/export/calendar_reminder.hpp"
#include "household/vehicles/vehicle.hpp"

namespace quorbit::vehicles {

// A vehicle's entries by date, then odometer, then `createdAt`, ascending.
std::vector<const VehicleLog*> chronological(std::vector<const VehicleLog*> entries);

struct Consumption {
  std::int64_t distanceKm = 0;         // last odometer - first odometer
  std::optional<double> fuelPer100;    // litres per 100 km
  std::optional<double> chargePer100;  // kWh per 100 km
  std::optional<std::int64_t> costPer100Cents;
  std::int64_t totalCostCents = 0;
  std::optional<std::int64_t> lastOdometer;
  std::size_t entries = 0;
  std::optional<double> per100(std::string_view kind) const { return kind == "charge" ? chargePer100 : fuelPer100; }
};
// The first entry only sets the start: what went in at a stop counts for the
// kilometres driven before it. `entries` in any order.
Consumption consumption(const std::vector<const VehicleLog*>& entries);

struct StopFigures {
  const VehicleLog* entry = nullptr;
  std::optional<std::int64_t> distanceKm;  // since the previous stop
  std::optional<double> per100;            // only when every entry is of one kind
  std::optional<std::int64_t> unitPriceCents;
};
// One per entry, in chronological order.
std::vector<StopFigures> perStop(const std::vector<const VehicleLog*>& entries);

struct MonthCost {
  std::string month;  // yyyy-MM
  std::int64_t chargeCents = 0, fuelCents = 0;
};
// The 12 calendar months ending with today's, oldest first.
std::vector<MonthCost> monthlyCost(const std::vector<const VehicleLog*>& entries, std::string_view today);

// An entry that the new or changed reading contradicts: an earlier date with
// a higher reading (the highest), else a later date with a lower one (the
// lowest). Entries of the same date are never compared.
struct OdometerClash {
  bool earlier = true;  // the clashing entry is dated before
  std::string date;
  std::int64_t odometer = 0;
};
std::optional<OdometerClash> odometerClash(std::string_view date, std::int64_t odometer,
                                           const std::vector<const VehicleLog*>& others);

// The highest reading among entries dated on or before `date`.
std::optional<std::int64_t> lastReading(const std::vector<const VehicleLog*>& entries, std::string_view date);

enum class DueKind { Done, Overdue, Today, Soon, Later };
struct DueState {
  DueKind kind = DueKind::Later;
  std::int64_t days = 0;  // days until due; overdue days for Overdue
};
inline constexpr std::int64_t kComingUpDays = 30;
DueState dueState(const VehicleReminder& reminder, std::string_view today, std::int64_t window = kComingUpDays);
// "Done", "Overdue by 3 days", "Due today", "Due tomorrow", "Due in 5 days", "Due {date}".
std::string dueWording(const DueState& state, std::string_view formattedDueDate);
std::string_view dueKindName(DueKind kind);  // done | overdue | today | soon | later
bool comingUp(const DueState& state);

// A repeating reminder is planned `repeatMonths` from today (a day missing in
// that month becomes its last); a single one is done, its date kept.
VehicleReminder markedDone(VehicleReminder reminder, std::string_view today);
// An edit keeps `done` only when it was done, the due date is unchanged and it does not repeat.
bool staysDone(const VehicleReminder& before, const VehicleReminder& after);

// One per open reminder whose vehicle exists and is in use.
std::vector<exports::CalendarReminder> calendarReminders(const std::vector<const VehicleReminder*>& reminders,
                                                         const std::vector<const Vehicle*>& vehicles);

}  // namespace quorbit::vehicles
