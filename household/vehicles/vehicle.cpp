/*
 * Defines how vehicles, their log entries and reminders are checked and tidied, and looks up the
 * labels and energy kinds that go with them. Each schema ties a field name to a struct member and
 * its limits; vehicles and log entries add a rule over the whole record for fields that depend on
 * one another. The input key lists repeat the schemas' names, so a renamed field must change in
 * both places. Schemas and lists are built on first use and then shared by reference.
 */
#include "household/vehicles/vehicle.hpp"

#include <algorithm>
#include <cmath>

#include "core/stores/fields.hpp"
#include "core/text/formats.hpp"
#include "core/text/unicode.hpp"

namespace quorbit::vehicles {
using stores::keysOf;
using stores::labelIn;

namespace {

// Keeps the first of each id in its original order and drops empty ones: "a", "", "b", "a" becomes
// "a", "b". The search runs before the move, while `id` still holds its text.
void dropRepeatedIds(std::vector<std::string>& ids) {
  std::vector<std::string> kept;
  for (auto& id : ids)
    if (!id.empty() && std::find(kept.begin(), kept.end(), id) == kept.end()) kept.push_back(std::move(id));
  ids = std::move(kept);
}

}  // namespace

std::string_view fuelTypeLabel(std::string_view fuelType) { return labelIn(kFuelTypes, fuelType); }
std::string_view locationLabel(std::string_view location) { return labelIn(kLocations, location); }

const ReminderKind& reminderKindOf(std::string_view key) {
  for (const ReminderKind& kind : kReminderKinds)
    if (kind.key == key) return kind;
  // The fallback is whatever stands last, so `other` has to remain the final entry of
  // `kReminderKinds`.
  return kReminderKinds.back();
}

// A fuel type not named here, even an unknown one, is treated as fuel only. The views point at
// string literals, so they stay valid after the call.
std::vector<std::string_view> energyKinds(std::string_view fuelType) {
  if (fuelType == "electric") return {"charge"};
  if (fuelType == "hybrid") return {"fuel", "charge"};
  return {"fuel"};
}

std::string_view unitOf(std::string_view kind) { return kind == "charge" ? "kWh" : "L"; }

// Built on `energyKinds`, so the two can't disagree: a hybrid accepts both kinds, while petrol
// refuses "charge".
bool offersKind(std::string_view fuelType, std::string_view kind) {
  const auto kinds = energyKinds(fuelType);
  return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

// Trimming comes before the empty test, so a title of spaces on a "tyres" reminder still shows
// "Tyre change".
std::string displayTitle(const VehicleReminder& reminder) {
  std::string title = texts::trim(reminder.title);
  return title.empty() ? std::string(reminderKindOf(reminder.kind).label) : title;
}

const stores::Schema<Vehicle>& vehicleSchema() {
  using namespace stores::fields;
  static const auto schema = stores::Schema<Vehicle>{
      "vehicle",
      &Vehicle::id,
      {
          text("name", &Vehicle::name).trim().required("Give the vehicle a name.").maxLength(kNameMax),
          text("plate", &Vehicle::plate).trim().maxLength(kPlateMax),
          text("make", &Vehicle::make).trim().maxLength(kNameMax, "Keep this under 60 characters."),
          text("model", &Vehicle::model).trim().maxLength(kNameMax, "Keep this under 60 characters."),
          optionalInteger("year", &Vehicle::year).min(1900).max(2100),
          oneOf("fuelType", &Vehicle::fuelType, keysOf(kFuelTypes)).labelled("fuel type").fallback("petrol"),
          optionalNumber("batteryKwh", &Vehicle::batteryKwh).min(0).max(kSizeMax),
          optionalNumber("tankLitres", &Vehicle::tankLitres).min(0).max(kSizeMax),
          text("color", &Vehicle::color).format(texts::isHexColor).fallback("#5E5CE6"),
          textList("billIds", &Vehicle::billIds).trimEach(),
          text("notes", &Vehicle::notes).trim().maxLength(kVehicleNotesMax),
          boolean("archived", &Vehicle::archived),
          timestamp("createdAt", &Vehicle::createdAt),
          timestamp("updatedAt", &Vehicle::updatedAt),
      }}.rule([](Vehicle& v, stores::Problem&) {
    // The rule adjusts the record and never refuses it. Plates are stored in capitals: "ab-123-c"
    // becomes "AB-123-C".
    v.plate = texts::upperCase(v.plate);
    // Sizes that don't fit the fuel type are cleared: electric keeps only the battery, petrol and
    // diesel only the tank, and a hybrid both. Changing a hybrid to petrol therefore loses its
    // battery size, and changing back doesn't recover it.
    if (v.fuelType != "electric" && v.fuelType != "hybrid") v.batteryKwh.reset();
    if (v.fuelType == "electric") v.tankLitres.reset();
    dropRepeatedIds(v.billIds);
    return true;
  });
  return schema;
}

const stores::Schema<VehicleLog>& logSchema() {
  using namespace stores::fields;
  static const auto schema = stores::Schema<VehicleLog>{
      "entry",
      &VehicleLog::id,
      {
          text("vehicleId", &VehicleLog::vehicleId).required("Pick a vehicle."),
          text("date", &VehicleLog::date).required("Pick a date.").date("Pick a date."),
          integer("odometer", &VehicleLog::odometer).min(0).max(kOdometerMax).required("Enter the odometer reading."),
          oneOf("kind", &VehicleLog::kind, {"charge", "fuel"}).strict(),
          number("amount", &VehicleLog::amount).min(0).max(kAmountMax),
          integer("costCents", &VehicleLog::costCents).min(0),
          oneOf("location", &VehicleLog::location, keysOf(kLocations)).fallback("station"),
          text("notes", &VehicleLog::notes).trim().maxLength(kLogNotesMax),
          timestamp("createdAt", &VehicleLog::createdAt),
          timestamp("updatedAt", &VehicleLog::updatedAt),
      }}.rule([](VehicleLog& e, stores::Problem&) {
    // Rounds to two decimals by way of whole hundredths: 42.456 becomes 4245.6, then 4246, then
    // 42.46.
    e.amount = std::round(e.amount * 100) / 100;
    // Fuel is always recorded at a station, whatever place was given. A charge can't be, and since
    // "station" is also the struct's default, a charge whose place was never set ends up as
    // "home"; "public" and "fast" are kept.
    if (e.kind == "fuel")
      e.location = "station";
    else if (e.location == "station")
      e.location = "home";
    return true;
  });
  return schema;
}

const stores::Schema<VehicleReminder>& reminderSchema() {
  using namespace stores::fields;
  // The title isn't required because `displayTitle` falls back to the kind's label. The kinds are
  // spelled out by hand, so one added to `kReminderKinds` has to be added here too. No rule over
  // the whole record is needed.
  static const auto schema = stores::Schema<VehicleReminder>{
      "reminder",
      &VehicleReminder::id,
      {
          text("vehicleId", &VehicleReminder::vehicleId).required("Pick a vehicle."),
          oneOf("kind", &VehicleReminder::kind, {"apk", "service", "tyres", "insurance", "other"}).strict(),
          text("title", &VehicleReminder::title).labelled("name").trim().maxLength(kReminderTitleMax),
          text("dueDate", &VehicleReminder::dueDate).required("Pick a date.").date("Pick a date."),
          integer("repeatMonths", &VehicleReminder::repeatMonths).min(0).max(kRepeatMax),
          text("notes", &VehicleReminder::notes).trim().maxLength(kReminderNotesMax),
          optionalText("lastDoneDate", &VehicleReminder::lastDoneDate).date(),
          boolean("done", &VehicleReminder::done),
          timestamp("createdAt", &VehicleReminder::createdAt),
          timestamp("updatedAt", &VehicleReminder::updatedAt),
      }};
  return schema;
}

// Leaves out `id` and the two timestamps, which callers don't set.
const std::vector<std::string_view>& vehicleInputKeys() {
  static const std::vector<std::string_view> keys = {"name",  "plate",    "make",       "model",
                                                     "year",  "fuelType", "batteryKwh", "tankLitres",
                                                     "color", "billIds",  "notes",      "archived"};
  return keys;
}

const std::vector<std::string_view>& logInputKeys() {
  static const std::vector<std::string_view> keys = {"vehicleId", "date",      "odometer", "kind",
                                                     "amount",    "costCents", "location", "notes"};
  return keys;
}

// `done` and `lastDoneDate` are left out too, although the schema has them, so they don't count as
// caller input.
const std::vector<std::string_view>& reminderInputKeys() {
  static const std::vector<std::string_view> keys = {"vehicleId", "kind", "title", "dueDate", "repeatMonths", "notes"};
  return keys;
}

}  // namespace quorbit::vehicles
