/*
 * Formats the numbers, sentences and reminder rows of the vehicles views for one user's settings.
 * Quantities go through `number`, so they share one decimal mark, and units come from the energy
 * kind. The stores and the formatter are held by reference and must outlive the context.
 */
#include "household/vehicles/vehicle_display.hpp"

#include "core/text/formats.hpp"

namespace quorbit::vehicles {

using nlohmann::json;

// Today and the decimal mark are read once, so a context kept past midnight or a settings change
// goes on using the old ones. The mark is a comma if the formatter names none.
VehiclesContext::VehiclesContext(const VehiclesStore& store, const bills::FinanceStore& finance,
                                 const Formatter& formatter)
    : store_(store),
      finance_(finance),
      formatter_(formatter),
      today_(formatter.todayIso()),
      mark_(formatter.inputContext().value("decimalSeparator", ",")) {}

std::string VehiclesContext::number(double value, int decimals) const {
  return texts::groupedNumber(value, decimals, mark_);
}
std::string VehiclesContext::editableNumber(double value, int decimals) const {
  std::string text = number(value, decimals);
  // Removes the thousands separator, which is whichever of the two marks isn't the decimal one:
  // "1.000,5" becomes "1000,5", and with a decimal point "1,000.5" becomes "1000.5".
  std::erase(text, mark_ == "," ? '.' : ',');
  return text;
}
std::string VehiclesContext::km(std::int64_t kilometres) const {
  return number(static_cast<double>(kilometres), 0) + " km";
}
std::string VehiclesContext::energy(double amount, std::string_view kind) const {
  return number(amount, 2) + " " + std::string(unitOf(kind));
}
std::string VehiclesContext::per100(double amount, std::string_view kind) const {
  return number(amount, 1) + " " + std::string(unitOf(kind)) + "/100 km";
}

std::string VehiclesContext::odometerSentence(const OdometerClash& clash) const {
  const std::string date = formatter_.formatDate(clash.date);
  // `earlier` tells which neighbour is in conflict: an older entry that already read more, or a
  // later one that reads less.
  if (clash.earlier)
    return "The odometer can't go backwards: on " + date + " it already read " + km(clash.odometer) + ".";
  return "The odometer can't go backwards: a later entry on " + date + " reads only " + km(clash.odometer) + ".";
}

std::string VehiclesContext::choiceLabel(const Vehicle& vehicle) {
  return vehicle.plate.empty() ? vehicle.name : vehicle.name + " (" + vehicle.plate + ")";
}

json VehiclesContext::reminderRow(const VehicleReminder& r, bool withVehicle) const {
  const DueState state = dueState(r, today_);
  const std::string title = displayTitle(r);
  const Vehicle* vehicle = store_.findVehicle(r.vehicleId);
  const std::string vehicleName = vehicle ? vehicle->name : "";
  // The name is used only if it was asked for and the vehicle is found; otherwise `vehicle` is
  // null and the done label leaves the name out.
  const bool named = withVehicle && vehicle;
  const std::string date = formatter_.formatDate(r.dueDate);
  std::string repeat;
  // 12 months reads "yearly" and 6 reads "every 6 mo"; 0 leaves the text empty, which is sent as
  // null.
  if (r.repeatMonths == 12)
    repeat = "yearly";
  else if (r.repeatMonths > 0)
    repeat = "every " + std::to_string(r.repeatMonths) + " mo";
  // The separate due date is left out for later and done reminders, though `dueWording` is still
  // given the date for the status label.
  const bool showDue = !(state.kind == DueKind::Later || state.kind == DueKind::Done);
  return {{"id", r.id},
          {"vehicleId", r.vehicleId},
          {"title", title},
          {"vehicle", named ? json(vehicleName) : json(nullptr)},
          {"status", {{"kind", dueKindName(state.kind)}, {"label", dueWording(state, date)}}},
          {"due", showDue ? json(date) : json(nullptr)},
          {"repeat", repeat.empty() ? json(nullptr) : json(repeat)},
          {"lastDone", r.lastDoneDate ? json("Last done " + formatter_.formatDate(*r.lastDoneDate)) : json(nullptr)},
          {"done", r.done},
          {"doneLabel", named ? "Mark " + title + " for " + vehicleName + " as done" : "Mark " + title + " as done"},
          {"menuLabel", "Options for " + title}};
}

}  // namespace quorbit::vehicles
