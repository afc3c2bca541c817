/*
 * Turns home records into the JSON their dialogs start from, and turns submitted forms back into
 * checked records. An editor function fills the form from an existing record, or from a
 * default-built one when it gets a null pointer. The matching check function reads the form's text
 * and collects errors by field name. For jobs, appliances, meters and contracts it then passes the
 * changes to checkNewDraft with the record's schema and its list of settable keys. Readings and
 * the done form are built and checked field by field instead. Form names can differ from record
 * names: "price" feeds priceCents and "monthly" feeds monthlyCents.
 */
#include "household/home/home_forms.hpp"

#include <algorithm>
#include <cmath>

#include "core/settings/amount.hpp"
#include "core/text/formats.hpp"
#include "core/views/form_values.hpp"

namespace quorbit::home {

using nlohmann::json;
using views::textOf;

namespace {

// An empty field becomes null, so an optional member ends up unset instead of holding an empty
// string. homeDateField does the reverse when the form is filled.
json homeOptional(const std::string& text) { return text.empty() ? json(nullptr) : json(text); }

std::string homeDateField(const std::optional<std::string>& date) { return date.value_or(""); }

// A whole number of days typed in a field; empty means `blank`.
std::optional<std::int64_t> homeDaysIn(json& errors, const json& form, const char* key, std::int64_t blank,
                                       const std::string& message) {
  // An empty field returns the caller's default without an error and without a range check, so
  // `blank` must itself lie within 0 to kNoticeMax.
  if (textOf(form, key).empty()) return blank;
  return views::wholeNumberIn(errors, form, key, {0, kNoticeMax, message, message, message, message});
}

// An unset amount shows as an empty field, while 0 cents is formatted like any other amount.
std::string homeAmountField(const HomeContext& context, std::optional<std::int64_t> cents) {
  return cents ? context.formatter().amountForEditing(*cents) : "";
}

}  // namespace

// ---- jobs ----

json JobCheck::toJson() const {
  // The base class must be named here: a plain toJson() would call this same method without end.
  json out = views::FormCheck<Job>::toJson();
  out["repeatHint"] = repeatHint;
  return out;
}

// `applianceId` preselects an appliance for a new job only. When editing, the job's own link wins,
// even if it is unset.
json jobEditor(const HomeContext& context, const Job* job, std::string_view applianceId) {
  json units = json::array();
  for (const RepeatUnit& unit : kRepeatUnits) units.push_back({{"value", unit.key}, {"label", unit.plural}});
  json appliances = json::array();
  // With no appliances the list stays empty, without even "None". The empty value of "None"
  // matches the empty string used below for a job without an appliance.
  if (!context.store().appliances().empty()) {
    appliances.push_back({{"value", ""}, {"label", "None"}});
    for (const Appliance* a : context.store().appliances())
      appliances.push_back({{"value", a->id}, {"label", a->name}});
  }
  // Supplies the defaults of a new job, such as every 12 with unit "month". It is declared before
  // `j` because `j` may refer to it.
  const Job blank;
  const Job& j = job ? *job : blank;
  const std::string appliance = job ? j.applianceId.value_or("") : std::string(applianceId);
  return {{"title", job ? "Edit maintenance job" : "New maintenance job"},
          {"description",
           "Recurring jobs like the boiler service or new filters. When you mark one done, the next date is planned "
           "from that day."},
          {"submitLabel", job ? "Save" : "Add job"},
          {"jobId", job ? json(j.id) : json(nullptr)},
          {"units", std::move(units)},
          {"appliances", std::move(appliances)},
          {"oneOffHint", "Use 0 for a one-off job."},
          {"form",
           {{"title", j.title},
            {"area", j.area},
            {"every", std::to_string(j.every)},
            {"unit", j.unit},
            {"nextDue", job ? j.nextDue : context.today()},
            {"applianceId", appliance},
            {"supplierName", j.supplierName},
            {"supplierPhone", j.supplierPhone},
            {"supplierEmail", j.supplierEmail},
            {"notes", j.notes}}}};
}

// The form handles what the schema can't see in plain text: the typed repeat number, the hint and
// the picked date. The rest is left to jobSchema.
JobCheck checkJobForm(const json& form) {
  JobCheck check;
  json changes = {{"title", textOf(form, "title")},
                  {"area", textOf(form, "area")},
                  {"unit", textOf(form, "unit")},
                  {"nextDue", textOf(form, "nextDue")},
                  {"applianceId", homeOptional(textOf(form, "applianceId"))},
                  {"supplierName", textOf(form, "supplierName")},
                  {"supplierPhone", textOf(form, "supplierPhone")},
                  {"supplierEmail", textOf(form, "supplierEmail")},
                  {"notes", textOf(form, "notes")}};
  const std::string repeat = "Repeat must be a whole number from 0 to 120.";
  // The accepted range is 0 to kRepeatMax, both included, and every kind of failure gives the same
  // message. The text spells out 120, so it must change together with kRepeatMax.
  const auto every = views::wholeNumberIn(check, form, "every", {0, kRepeatMax, repeat, repeat, repeat, repeat});
  // Without a usable number the key is left out, so no made-up interval enters the draft; the
  // error is already recorded.
  if (every) changes["every"] = *every;
  // The hint is filled even when other fields fail. An unusable number counts as 0 here, the value
  // that stands for a one-off job.
  check.repeatHint = repeatWording(every.value_or(0), textOf(form, "unit"));
  if (!texts::isIsoDate(textOf(form, "nextDue"))) check.fail("nextDue", "Pick the next date.");
  if (auto job = views::checkNewDraft(check, jobSchema(), changes, jobInputKeys())) check.accept(std::move(*job));
  return check;
}

json doneEditor(const HomeContext& context, const Job& job) {
  return {{"title", job.title + " done"},
          {"description", "Logged in the job's history with what it cost."},
          {"submitLabel", "Mark done"},
          {"jobId", job.id},
          {"form", {{"date", context.today()}, {"cost", ""}, {"note", ""}}}};
}

// An empty cost is neither valid nor invalid: it raises no error and is logged as 0 cents.
views::FormCheck<DoneInput> checkDoneForm(const json& form) {
  views::FormCheck<DoneInput> check;
  DoneInput input{textOf(form, "date"), 0, textOf(form, "note")};
  if (!texts::isIsoDate(input.date)) check.fail("date", "Pick the date.");
  // The result has three outcomes: an amount, an empty field or unreadable text. Only the last is
  // an error.
  const OptionalAmount cost = parseOptionalAmount(textOf(form, "cost"));
  if (cost.invalid()) check.fail("cost", "Enter the cost like 89,50, or leave it empty.");
  input.costCents = cost.valid() ? cost.cents : 0;
  check.accept(std::move(input));
  return check;
}

// ---- appliances ----

json applianceEditor(const HomeContext& context, const Appliance* appliance) {
  const Appliance blank;
  const Appliance& a = appliance ? *appliance : blank;
  return {{"title", appliance ? "Edit appliance" : "New appliance"},
          {"description", "Add manuals and receipts after saving. A warranty can be stored in the Vault with one tap."},
          {"submitLabel", appliance ? "Save" : "Add appliance"},
          {"applianceId", appliance ? json(a.id) : json(nullptr)},
          {"form",
           {{"name", a.name},
            {"room", a.room},
            {"brand", a.brand},
            {"model", a.model},
            {"serial", a.serial},
            {"purchaseDate", homeDateField(a.purchaseDate)},
            {"price", homeAmountField(context, a.priceCents)},
            {"warrantyEnd", homeDateField(a.warrantyEnd)},
            {"notes", a.notes}}}};
}

// Optional fields left empty are sent as null, so clearing a date or the price is passed on as a
// change instead of being skipped.
views::FormCheck<Appliance> checkApplianceForm(const json& form) {
  views::FormCheck<Appliance> check;
  json changes = {{"name", textOf(form, "name")},
                  {"room", textOf(form, "room")},
                  {"brand", textOf(form, "brand")},
                  {"model", textOf(form, "model")},
                  {"serial", textOf(form, "serial")},
                  {"purchaseDate", homeOptional(textOf(form, "purchaseDate"))},
                  {"warrantyEnd", homeOptional(textOf(form, "warrantyEnd"))},
                  {"notes", textOf(form, "notes")}};
  const OptionalAmount price = parseOptionalAmount(textOf(form, "price"));
  if (price.invalid()) check.fail("price", "Enter the price like 649,00, or leave it empty.");
  // Null keeps "no price given" apart from a price of 0.
  changes["priceCents"] = price.valid() ? json(price.cents) : json(nullptr);
  const std::string bought = textOf(form, "purchaseDate"), ends = textOf(form, "warrantyEnd");
  // Checked here because applianceSchema tests each date alone and never compares them. ISO text
  // sorts by day, so "2024-05-09" is less than "2024-05-10" and fails against it, while equal
  // dates pass. With either field empty there is nothing to compare.
  if (!bought.empty() && !ends.empty() && ends < bought)
    check.fail("warrantyEnd", "The warranty ends before the purchase date.");
  if (auto a = views::checkNewDraft(check, applianceSchema(), changes, applianceInputKeys()))
    check.accept(std::move(*a));
  return check;
}

// ---- meters and readings ----

json meterEditor(const Meter* meter) {
  // Each choice carries its unit along with its label. The unit of "other" is empty, as no fixed
  // one belongs to it.
  json kinds = json::array();
  for (const MeterKind& kind : kMeterKinds)
    kinds.push_back({{"value", kind.key}, {"label", kind.label}, {"unit", kind.unit}});
  const Meter blank;
  const Meter& m = meter ? *meter : blank;
  return {{"title", meter ? "Edit meter" : "New meter"},
          {"description", "Enter the meter's total each time you read it. Monthly use is worked out for you."},
          {"submitLabel", meter ? "Save" : "Add meter"},
          {"meterId", meter ? json(m.id) : json(nullptr)},
          {"kinds", std::move(kinds)},
          {"form", {{"kind", m.kind}, {"unit", m.unit}, {"name", m.name}, {"notes", m.notes}}}};
}

// The unit is taken as typed, not replaced by the one in the kind table.
views::FormCheck<Meter> checkMeterForm(const json& form) {
  views::FormCheck<Meter> check;
  // meterKindOf maps an unknown or empty key to "other", so the schema's strict kind check gets a
  // key from the table.
  const json changes = {{"kind", std::string(meterKindOf(textOf(form, "kind")).key)},
                        {"unit", textOf(form, "unit")},
                        {"name", textOf(form, "name")},
                        {"notes", textOf(form, "notes")}};
  if (auto m = views::checkNewDraft(check, meterSchema(), changes, meterInputKeys())) check.accept(std::move(*m));
  return check;
}

// Builds the meter choices, picks the selected one and writes the stored value as editable text.
json readingEditor(const HomeContext& context, const Reading* reading, std::string_view meterId) {
  json meters = json::array();
  std::string firstOpen;
  for (const Meter* m : context.store().meters()) {
    // Archived meters are hidden, except the one the edited reading belongs to; without it the
    // form's selected meter would be missing from its own list.
    if (m->archived && !(reading && reading->meterId == m->id)) continue;
    if (firstOpen.empty() && !m->archived) firstOpen = m->id;
    meters.push_back({{"value", m->id}, {"label", m->name}, {"unit", m->unit}});
  }
  std::string meter = reading ? reading->meterId : std::string(meterId);
  // Falls back to the first meter that is not archived when no id was given or the store no longer
  // has it. With no such meter the selection stays empty, and checkReadingForm then asks for one.
  if (meter.empty() || !context.store().findMeter(meter)) meter = firstOpen;
  std::string value;
  if (reading) {
    // Three decimals unless they would change what is stored: an unchanged save keeps the value.
    const double v = reading->value;
    // For 1234.5, rounding to thousandths gives the same number back, so the three-decimal form is
    // used. For 0.12345 it gives 0.123, which differs, so the shortest full text is used.
    value = std::round(v * 1000) / 1000 == v ? context.editableNumber(v, 3) : texts::shortestNumber(v);
    // shortestNumber is not told the decimal mark, so its dot is swapped for the comma this user
    // types.
    if (context.decimalMark() == ",") std::replace(value.begin(), value.end(), '.', ',');
  }
  return {{"title", reading ? "Edit reading" : "New meter reading"},
          {"description", "The total on the meter's display."},
          {"submitLabel", reading ? "Save" : "Add reading"},
          {"readingId", reading ? json(reading->id) : json(nullptr)},
          {"meters", std::move(meters)},
          {"form",
           {{"meterId", meter},
            {"date", reading ? reading->date : context.today()},
            {"value", value},
            {"note", reading ? reading->note : ""}}}};
}

// This check does not run readingSchema, so it repeats the schema's limits: a meter, a real date
// and a value from 0 to kReadingMax.
views::FormCheck<Reading> checkReadingForm(const HomeContext& context, const json& form) {
  views::FormCheck<Reading> check;
  Reading r;
  r.meterId = textOf(form, "meterId");
  r.date = textOf(form, "date");
  r.note = textOf(form, "note");
  // The schema can only demand some meter id. Whether that meter exists needs the store, which is
  // why this check takes the context.
  if (r.meterId.empty() || !context.store().findMeter(r.meterId)) check.fail("meterId", "Pick a meter.");
  if (!texts::isIsoDate(r.date)) check.fail("date", "Pick the date.");
  const auto value = texts::readTypedDecimal(textOf(form, "value"));
  // Both limits are allowed values: 0 and 1000000000 pass, -1 does not.
  if (!value || *value < 0 || *value > kReadingMax)
    check.fail("value", "Enter the reading as a number, like 12345 or 1234,5.");
  else
    r.value = *value;
  check.accept(std::move(r));
  return check;
}

// ---- contracts ----

json contractEditor(const HomeContext& context, const Contract* contract) {
  json kinds = json::array();
  for (const ContractKind& kind : kContractKinds) kinds.push_back({{"value", kind.key}, {"label", kind.label}});
  const Contract blank;
  const Contract& c = contract ? *contract : blank;
  // monthlyCents is a plain number that starts at 0, so a new contract gets an empty cost field
  // explicitly instead of a formatted zero.
  return {{"title", contract ? "Edit contract" : "New contract"},
          {"description",
           "Energy, internet, insurance and other services. You're reminded before the last day to give notice."},
          {"submitLabel", contract ? "Save" : "Add contract"},
          {"contractId", contract ? json(c.id) : json(nullptr)},
          {"kinds", std::move(kinds)},
          {"endHint", "Leave empty if it runs on."},
          {"form",
           {{"provider", c.provider},
            {"kind", c.kind},
            {"description", c.description},
            {"monthly", contract ? homeAmountField(context, c.monthlyCents) : ""},
            {"startDate", homeDateField(c.startDate)},
            {"endDate", homeDateField(c.endDate)},
            {"noticeDays", std::to_string(c.noticeDays)},
            {"remindDays", std::to_string(c.remindDays)},
            {"contact", c.contact},
            {"notes", c.notes}}}};
}

// The order of start and end date is not tested here; the rule in contractSchema does that when
// the draft is checked.
views::FormCheck<Contract> checkContractForm(const json& form) {
  views::FormCheck<Contract> check;
  json changes = {{"provider", textOf(form, "provider")},
                  {"kind", textOf(form, "kind")},
                  {"description", textOf(form, "description")},
                  {"startDate", homeOptional(textOf(form, "startDate"))},
                  {"endDate", homeOptional(textOf(form, "endDate"))},
                  {"contact", textOf(form, "contact")},
                  {"notes", textOf(form, "notes")}};
  const OptionalAmount monthly = parseOptionalAmount(textOf(form, "monthly"));
  if (monthly.invalid()) check.fail("monthly", "Enter the monthly cost like 89,50.");
  // The record has no unset state for the monthly cost, so an empty field is stored as 0.
  changes["monthlyCents"] = monthly.valid() ? monthly.cents : 0;
  // The two day fields treat empty input differently: no notice text means 0 days, no reminder
  // text means 30. Text that isn't a number from 0 to 365 records an error and leaves the key out.
  if (const auto n = homeDaysIn(check.errors, form, "noticeDays", 0, "Notice period must be 0 to 365 days."))
    changes["noticeDays"] = *n;
  if (const auto n = homeDaysIn(check.errors, form, "remindDays", 30, "Reminder must be 0 to 365 days."))
    changes["remindDays"] = *n;
  if (auto c = views::checkNewDraft(check, contractSchema(), changes, contractInputKeys())) check.accept(std::move(*c));
  return check;
}

}  // namespace quorbit::home
