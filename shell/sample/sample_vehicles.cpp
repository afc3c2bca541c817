// Two cars linked to the sample "Road tax" and "Car insurance" bills, a year
// of charging and fuel entries, and their reminders.
#include "shell/sample/sample_series.hpp"
#include "shell/sample/sample_steps.hpp"

namespace quorbit::sample {
namespace {

// Turns each entry's day offset into a date and adds one log record for the given vehicle. The
// same code serves both cars: `kind` tells whether the amount is energy or fuel.
void addLog(SampleDraft& draft, const std::string& vehicleId, const std::vector<EnergyEntry>& entries,
            const char* kind) {
  // The amount is cast to double before the division, because integer division would cut 3360
  // hundredths to 33 instead of 33.6. Costs stay whole cents.
  for (const EnergyEntry& entry : entries)
    draft.add("vehicleLogs", {{"vehicleId", vehicleId},
                              {"date", draft.day(entry.dayOffset)},
                              {"odometer", entry.odometer},
                              {"kind", kind},
                              {"amount", static_cast<double>(entry.hundredths) / 100},
                              {"costCents", entry.costCents},
                              {"location", entry.location}});
}

// The vehicles come before their logs and reminders, which store the ids that add answers.
void addVehiclesSample(SampleDraft& draft) {
  // Found by name, so the bills step has to run before this one and these names must match the
  // ones it uses. Both cars share the two ids.
  const json bills = {draft.idOf("bills", "name", "Road tax"), draft.idOf("bills", "name", "Car insurance")};
  // The model year follows the current one, so the car stays three years old: loaded in 2026 it
  // reads 2023.
  const std::string electric = draft.add("vehicles", {{"name", "Family EV"},
                                                      {"plate", "XK-123-B"},
                                                      {"make", "Volta"},
                                                      {"model", "Compact E"},
                                                      {"year", draft.year() - 3},
                                                      {"fuelType", "electric"},
                                                      {"batteryKwh", 75},
                                                      {"color", "#0A84FF"},
                                                      {"billIds", bills}});
  const std::string petrol = draft.add("vehicles", {{"name", "Weekend hatchback"},
                                                    {"plate", "RT-45-LN"},
                                                    {"make", "Meridian"},
                                                    {"model", "Hatch 1.2"},
                                                    {"year", draft.year() - 9},
                                                    {"fuelType", "petrol"},
                                                    {"tankLitres", 50},
                                                    {"color", "#FF453A"},
                                                    {"billIds", bills}});
  // The electric car's amounts are kilowatt-hours and the petrol car's are litres, so vehicle,
  // series and kind must stay paired as they are here.
  addLog(draft, electric, chargingLog(), "charge");
  addLog(draft, petrol, fuelLog(), "fuel");

  struct SampleReminder {
    // A reference and not a copy; it stays valid because both id strings are declared earlier in
    // this function and outlive the array.
    const std::string& vehicle;
    const char* kind;
    std::int64_t dueIn;
    int repeatMonths;
  };
  // Each row gives the vehicle, kind, days until due and months between repeats. With today
  // 2026-03-05, 18 falls on 2026-03-23 and the service at -3 on 2026-03-02, already overdue, while
  // 420 reaches into the following year.
  const SampleReminder reminders[] = {
      {petrol, "apk", 18, 12},       {petrol, "tyres", 9, 6},    {petrol, "insurance", 64, 12},
      {electric, "service", -3, 24}, {electric, "tyres", 12, 6}, {electric, "apk", 420, 24},
  };
  for (const SampleReminder& r : reminders)
    draft.add("vehicleReminders", {{"vehicleId", r.vehicle},
                                   {"kind", r.kind},
                                   {"dueDate", draft.day(r.dueIn)},
                                   {"repeatMonths", r.repeatMonths}});
}

}  // namespace

SampleStep vehiclesSample() { return {"vehicles", addVehiclesSample}; }

}  // namespace quorbit::sample
