/*
 * Turns stored records into the JSON the dialogs start from, and checks what was typed before it
 * becomes a record. An editor function takes a stored record, or null for a new one; the matching
 * check function reads the form, collects messages per field and accepts a record. The log entry
 * pair shares settleKind and logHints, so the dialog as opened and the form as checked follow the
 * same rules for kind, place and hints. Stored data is read through VehiclesContext and nothing
 * here writes to the store; the caller gets the accepted record back.
 */
#include "household/vehicles/vehicle_forms.hpp"

#include <algorithm>
#include <set>

#include "core/settings/amount.hpp"
#include "core/text/formats.hpp"
#include "core/text/unicode.hpp"
#include "core/views/form_values.hpp"

namespace quorbit::vehicles {
namespace {

using nlohmann::json;
using views::textOf;
using views::textOrNumberOf;

// A hybrid passes both this test and showsTank, so its form has both size fields. An unknown fuel
// type would get the tank alone.
bool showsBattery(std::string_view fuelType) { return fuelType == "electric" || fuelType == "hybrid"; }
bool showsTank(std::string_view fuelType) { return fuelType != "electric"; }

std::string sizeText(const VehiclesContext& context, const std::optional<double>& size) {
  return size ? context.editableNumber(*size, 2) : "";
}

// Vehicles a dialog offers: those in use, plus the record's own.
std::vector<const Vehicle*> eligibleVehicles(const VehiclesContext& context, const std::string& own) {
  // For a new record `own` is empty and only vehicles in use remain. When an entry of an archived
  // vehicle is edited, that vehicle stays in the list, so it can still be shown as the chosen one.
  std::vector<const Vehicle*> out;
  for (const Vehicle* v : context.store().vehicles())
    if (!v->archived || v->id == own) out.push_back(v);
  return out;
}

json vehicleChoices(const std::vector<const Vehicle*>& eligible) {
  json out = json::array();
  // A single vehicle leaves nothing to pick. The list starts as json::array() so that an empty one
  // is written as [] and not as null.
  if (eligible.size() < 2) return out;
  for (const Vehicle* v : eligible) out.push_back({{"value", v->id}, {"label", VehiclesContext::choiceLabel(*v)}});
  return out;
}

const std::vector<std::int64_t> kRepeatChoices = {0, 1, 3, 6, 12, 24, 36};

}  // namespace

// The order of the tests matters: 0 and 12 also divide evenly by 12 and would otherwise read
// "Every 0 years" and "Every 1 years". 36 gives "Every 3 years", 18 gives "Every 18 months".
std::string repeatLabel(std::int64_t months) {
  if (months == 0) return "Doesn't repeat";
  if (months == 1) return "Every month";
  if (months == 12) return "Every year";
  if (months % 12 == 0) return "Every " + std::to_string(months / 12) + " years";
  return "Every " + std::to_string(months) + " months";
}

// ---- vehicle ----

json vehicleEditor(const VehiclesContext& context, const Vehicle* v) {
  json fuelTypes = json::array();
  for (const Label& l : kFuelTypes) fuelTypes.push_back({{"value", l.key}, {"label", l.label}});
  json colors = json::array();
  for (const auto& color : kVehiclePalette) colors.push_back({{"value", color.hex}, {"name", color.name}});
  // The dialog starts a new vehicle on Electric; each new one gets the next colour.
  const std::string fuelType = v ? v->fuelType : "electric";
  // The remainder wraps the vehicle count around the palette: if it held 8 colours, a ninth
  // vehicle (count 8) would get index 0 again.
  const std::string color =
      v ? v->color : std::string(kVehiclePalette[context.store().vehicleCount() % kVehiclePalette.size()].hex);
  const json form = {{"name", v ? v->name : ""},
                     {"plate", v ? v->plate : ""},
                     {"make", v ? v->make : ""},
                     {"model", v ? v->model : ""},
                     {"year", v && v->year ? std::to_string(*v->year) : ""},
                     {"fuelType", fuelType},
                     {"batteryKwh", v ? sizeText(context, v->batteryKwh) : ""},
                     {"tankLitres", v ? sizeText(context, v->tankLitres) : ""},
                     {"color", color},
                     {"notes", v ? v->notes : ""}};
  return {{"title", v ? "Edit vehicle" : "New vehicle"},
          {"description", "Only the name is required. The battery or tank size is just for reference."},
          {"submitLabel", v ? "Save" : "Add vehicle"},
          {"vehicleId", v ? json(v->id) : json(nullptr)},
          {"fuelTypes", std::move(fuelTypes)},
          {"colors", std::move(colors)},
          {"battery", showsBattery(fuelType)},
          {"tank", showsTank(fuelType)},
          {"form", form}};
}

VehicleFormCheck checkVehicleForm(const json& form) {
  VehicleFormCheck check;
  json changes = {{"name", textOf(form, "name")},   {"plate", textOf(form, "plate")}, {"make", textOf(form, "make")},
                  {"model", textOf(form, "model")}, {"color", textOf(form, "color")}, {"notes", textOf(form, "notes")}};
  std::string fuelType = textOf(form, "fuelType");
  // An unknown fuel type becomes petrol without an error, and the two flags below follow the
  // corrected value.
  if (fuelTypeLabel(fuelType).empty()) fuelType = "petrol";
  changes["fuelType"] = fuelType;
  check.battery = showsBattery(fuelType);
  check.tank = showsTank(fuelType);
  const std::string year = texts::trim(textOrNumberOf(form, "year"));
  changes["year"] = nullptr;
  if (!year.empty()) {
    // The digits are checked before std::stoi, which throws on text without a number. Other input
    // becomes 0 and fails the range test: "21" is refused that way, while 1900 and 2100 both pass.
    const bool fourDigits =
        year.size() == 4 && std::all_of(year.begin(), year.end(), [](char c) { return c >= '0' && c <= '9'; });
    const int n = fourDigits ? std::stoi(year) : 0;
    if (n < 1900 || n > 2100)
      check.fail("year", "Use a year like 2021.");
    else
      changes["year"] = n;
  }
  // The key is set to null first, so a hidden or empty field clears the size. Text left in a
  // hidden field is ignored without an error: after a change from petrol to electric, a typed tank
  // size of 50 ends up as null. A shown field needs a number above 0 and at most kSizeMax.
  const auto size = [&](const char* key, bool shown, const char* words) {
    changes[key] = nullptr;
    const std::string typed = textOrNumberOf(form, key);
    if (!shown || texts::trim(typed).empty()) return;
    const auto value = texts::readTypedDecimal(typed);
    if (!value || *value <= 0 || *value > kSizeMax)
      check.fail(key, std::string("Enter the ") + words + " as a number, like 75 or 52,5.");
    else
      changes[key] = *value;
  };
  size("batteryKwh", check.battery, "battery size");
  size("tankLitres", check.tank, "tank size");
  // The schema check comes last, on the complete set of changes, and works on the same `check` as
  // the year and size messages. A vehicle is accepted only if one comes back.
  if (auto v = views::checkNewDraft(
          check, vehicleSchema(), changes,
          {"name", "plate", "make", "model", "year", "fuelType", "batteryKwh", "tankLitres", "color", "notes"}))
    check.accept(std::move(*v));
  return check;
}

json toJson(const VehicleFormCheck& check) {
  json answer = check.toJson();
  answer["battery"] = check.battery;
  answer["tank"] = check.tank;
  return answer;
}

// ---- log entry ----

namespace {

json kindChoices(const Vehicle* v) {
  json out = json::array();
  if (!v) return out;
  const auto kinds = energyKinds(v->fuelType);
  if (kinds.size() < 2) return out;
  for (auto kind : kinds) out.push_back({{"value", kind}, {"label", kind == "charge" ? "Charging" : "Fuel"}});
  return out;
}

json placeChoices() {
  json out = json::array();
  for (const Label& l : kChargePlaces) out.push_back({{"value", l.key}, {"label", l.label}});
  return out;
}

// The kind and place the form ends up with: a kind the vehicle does not
// offer becomes its first, and the place follows the kind.
void settleKind(const Vehicle* v, std::string& kind, std::string& location) {
  // The kind is settled before the place because the place depends on it. If a vehicle that only
  // charges arrives with "fuel" and "station", the kind becomes "charge", and "station", not being
  // a charging place, becomes "home".
  if (v && !offersKind(v->fuelType, kind)) kind = std::string(energyKinds(v->fuelType).front());
  // This also covers a form without a vehicle, where the test above is skipped and the kind may be
  // empty.
  if (kind != "charge" && kind != "fuel") kind = "fuel";
  if (kind == "fuel")
    location = "station";
  else if (location != "home" && location != "public" && location != "fast")
    location = "home";
}

json logHints(const VehiclesContext& context, const Vehicle* v, const std::string& kind, const std::string& location,
              const std::string& date, const std::string& logId, std::optional<double> amount,
              std::optional<std::int64_t> costCents) {
  std::vector<const VehicleLog*> others;
  if (v) others = context.store().logsOf(v->id);
  // The edited entry is left out, so its own stored reading isn't presented as the last one.
  std::erase_if(others, [&](const VehicleLog* e) { return e->id == logId; });
  const auto last = lastReading(others, date);
  const std::string unit(unitOf(kind));
  std::string costHint = "Leave empty if it was free.";
  // A price needs both numbers, and an amount above 0 to divide by. 1250 cents for 50 kWh gives 25
  // cents per kWh; a known cost of 0 also shows a price, of zero.
  if (amount && *amount > 0 && costCents)
    costHint =
        context.formatter().formatMoney(std::llround(static_cast<double>(*costCents) / *amount)) + " per " + unit;
  return {{"kind", kind},
          {"location", location},
          {"kinds", kindChoices(v)},
          {"places", kind == "charge" ? placeChoices() : json::array()},
          {"amountLabel", kind == "charge" ? "Energy (kWh)" : "Fuel (litres)"},
          {"amountPlaceholder", kind == "charge" ? "e.g. 42,5" : "e.g. 38,2"},
          {"unit", unit},
          {"odometerHint", last ? json("Last reading: " + context.km(*last)) : json(nullptr)},
          {"odometerPlaceholder", last ? context.number(static_cast<double>(*last), 0) : "e.g. 41200"},
          {"costHint", costHint}};
}

}  // namespace

json logEditor(const VehiclesContext& context, const std::string& vehicleId, const VehicleLog* e) {
  const auto eligible = eligibleVehicles(context, e ? e->vehicleId : "");
  const Vehicle* v = nullptr;
  // The vehicle asked for comes first, then the entry's own, then the first one offered. An id
  // that isn't found falls through to the next step. If `v` is still null after that, canSave is
  // false.
  if (!vehicleId.empty()) v = context.store().findVehicle(vehicleId);
  if (!v && e) v = context.store().findVehicle(e->vehicleId);
  if (!v && !eligible.empty()) v = eligible.front();
  // A new entry starts with its vehicle's first kind, and settleKind fills its empty location with
  // "home" or "station". A stored entry passes through the same step, so a kind its vehicle no
  // longer offers is changed in the form.
  std::string kind = e ? e->kind : v ? std::string(energyKinds(v->fuelType).front()) : "fuel";
  std::string location = e ? e->location : "";
  settleKind(v, kind, location);
  const Formatter& f = context.formatter();
  const std::string date = e ? e->date : context.today();
  // A stored cost of 0 shows as an empty field, matching the hint that empty means free.
  const json form = {{"vehicleId", v ? v->id : ""},
                     {"kind", kind},
                     {"date", date},
                     {"odometer", e ? std::to_string(e->odometer) : ""},
                     {"amount", e ? context.editableNumber(e->amount, 2) : ""},
                     {"cost", e && e->costCents > 0 ? f.amountForEditing(e->costCents) : ""},
                     {"location", location},
                     {"notes", e ? e->notes : ""}};
  return {
      {"title", e                  ? "Edit entry"
                : kind == "charge" ? "Log a charge"
                                   : "Log a fill-up"},
      {"description", "Enter what went in at this stop. Consumption is worked out from one stop to the next."},
      {"submitLabel", e ? "Save" : "Add entry"},
      {"logId", e ? json(e->id) : json(nullptr)},
      {"canSave", v != nullptr},
      {"vehicles", vehicleChoices(eligible)},
      {"hints", logHints(context, v, kind, location, date, e ? e->id : "", e ? std::optional(e->amount) : std::nullopt,
                         e ? std::optional(e->costCents) : std::nullopt)},
      {"form", form}};
}

// Checking goes on after the first error, so the user sees the messages together. The hints are
// worked out even when a field fails, with a missing vehicle, amount or cost passed on as null or
// empty, which keeps them live while the form is incomplete.
LogFormCheck checkLogForm(const VehiclesContext& context, const json& form, const std::string& logId) {
  LogFormCheck check;
  VehicleLog e;
  e.vehicleId = textOf(form, "vehicleId");
  const Vehicle* v = context.store().findVehicle(e.vehicleId);
  if (!v) check.fail("vehicleId", "Pick a vehicle.");
  e.kind = textOf(form, "kind");
  e.location = textOf(form, "location");
  settleKind(v, e.kind, e.location);
  e.date = textOf(form, "date");
  if (!texts::isIsoDate(e.date)) check.fail("date", "Pick a date.");
  const std::string odometer = textOrNumberOf(form, "odometer");
  if (texts::trim(odometer).empty()) {
    check.fail("odometer", "Enter the odometer reading.");
  } else if (const auto km = texts::readGroupedWholeNumber(odometer); !km || *km > kOdometerMax) {
    check.fail("odometer", "Use whole kilometres, like 41200.");
  } else {
    e.odometer = *km;
  }
  const std::string amountText = textOrNumberOf(form, "amount");
  std::optional<double> amount;
  if (texts::trim(amountText).empty()) {
    check.fail("amount", "Enter how much you charged or filled up.");
  } else if (amount = texts::readTypedDecimal(amountText); !amount || *amount <= 0 || *amount > kAmountMax) {
    check.fail("amount", "Use a number like 42,5.");
    // An amount above kAmountMax is still a readable number, so it is cleared here; otherwise the
    // cost hint would show a price based on a refused amount.
    amount.reset();
  } else {
    e.amount = *amount;
  }
  const OptionalAmount cost = parseOptionalAmount(textOf(form, "cost"));
  // A cost can be neither invalid nor valid, as when the field is empty: it then gives no error,
  // is stored as 0 and leaves the hint without a price.
  if (cost.invalid()) check.fail("cost", "Use an amount like 12,50.");
  e.costCents = cost.valid() ? cost.cents : 0;
  e.notes = textOf(form, "notes");
  if (texts::charCount(texts::trim(e.notes)) > kLogNotesMax)
    check.fail("notes", "Keep the notes under 500 characters.");
  if (check.errors.empty() && v) {
    e.id = logId;
    auto others = context.store().logsOf(v->id);
    // Without this an entry could clash with its own old version: moving a reading of 10000 from
    // the 10th to the 12th and correcting it to 9900 would be refused because of the stored 10000.
    std::erase_if(others, [&](const VehicleLog* other) { return other->id == logId; });
    if (const auto clash = odometerClash(e.date, e.odometer, others))
      check.fail("odometer", context.odometerSentence(*clash));
  }
  check.hints = logHints(context, v, e.kind, e.location, e.date, logId, amount,
                         cost.valid() ? std::optional(cost.cents) : std::nullopt);
  e.notes = texts::trim(e.notes);
  check.accept(std::move(e));
  return check;
}

json toJson(const LogFormCheck& check) {
  json answer = check.toJson();
  answer["hints"] = check.hints;
  return answer;
}

// ---- reminder ----

json reminderEditor(const VehiclesContext& context, const std::string& vehicleId, const VehicleReminder* r) {
  const auto eligible = eligibleVehicles(context, r ? r->vehicleId : "");
  // A stored reminder keeps its vehicle; a new one takes the id given, else the first vehicle
  // offered. With none on offer the id stays empty and checkReminderForm reports it.
  std::string chosen = r ? r->vehicleId : vehicleId;
  if (chosen.empty() && !eligible.empty()) chosen = eligible.front()->id;
  json kinds = json::array();
  for (const ReminderKind& k : kReminderKinds)
    kinds.push_back({{"value", k.key},
                     {"label", k.label},
                     {"repeat", std::to_string(k.repeatMonths)},
                     {"placeholder", k.key == "other" ? "e.g. Renew parking permit" : std::string(k.label)}});
  // The set keeps the intervals sorted and free of duplicates. A reminder that repeats every 18
  // months gets an extra choice between 12 and 24; without it the stored value would have no
  // matching choice.
  std::set<std::int64_t> months(kRepeatChoices.begin(), kRepeatChoices.end());
  if (r) months.insert(r->repeatMonths);
  json repeats = json::array();
  for (std::int64_t m : months) repeats.push_back({{"value", std::to_string(m)}, {"label", repeatLabel(m)}});
  const json form = {{"vehicleId", chosen},
                     {"kind", r ? r->kind : "apk"},
                     {"title", r ? r->title : ""},
                     {"dueDate", r ? r->dueDate : context.today()},
                     {"repeatMonths", std::to_string(r ? r->repeatMonths : 12)},
                     {"notes", r ? r->notes : ""}};
  return {{"title", r ? "Edit reminder" : "New reminder"},
          {"description",
           "Shows on Today when it's due within 30 days. When you mark a repeating reminder done, the next one is "
           "planned from that day."},
          {"submitLabel", r ? "Save" : "Add reminder"},
          {"reminderId", r ? json(r->id) : json(nullptr)},
          {"vehicles", vehicleChoices(eligible)},
          {"kinds", std::move(kinds)},
          {"repeats", std::move(repeats)},
          {"form", form}};
}

views::FormCheck<VehicleReminder> checkReminderForm(const VehiclesContext& context, const json& form,
                                                    const std::string& reminderId) {
  views::FormCheck<VehicleReminder> check;
  const std::string vehicleId = textOf(form, "vehicleId");
  if (!context.store().findVehicle(vehicleId)) check.fail("vehicleId", "Pick a vehicle.");
  std::int64_t repeat = 0;
  const auto typed = texts::readWholeNumber(textOrNumberOf(form, "repeatMonths"), repeat);
  // Text that isn't a whole number, a negative number or one above kRepeatMax becomes 0, so the
  // reminder doesn't repeat. No error is reported for it.
  if (typed != texts::TypedNumber::Whole || repeat < 0 || repeat > kRepeatMax) repeat = 0;
  std::string kind = textOf(form, "kind");
  kind = std::string(reminderKindOf(kind).key);
  // An empty vehicle id is replaced by "-" in the draft; its "Pick a vehicle." message has already
  // been recorded above.
  const json changes = {{"vehicleId", vehicleId.empty() ? "-" : vehicleId},
                        {"kind", kind},
                        {"title", textOf(form, "title")},
                        {"dueDate", textOf(form, "dueDate")},
                        {"repeatMonths", repeat},
                        {"notes", textOf(form, "notes")}};
  VehicleReminder draft;
  draft.id = reminderId.empty() ? "draft" : reminderId;
  if (auto r = views::checkDraft(check, reminderSchema(), draft, changes, reminderInputKeys())) check.accept(*r);
  return check;
}

}  // namespace quorbit::vehicles
