/*
 * Declares how home records are validated and mapped to named fields, and which of those fields
 * callers may set. Each schema is built once, on the first call, and then shared by reference, so
 * the exports and the forms apply the same definitions. Field rules handle one value at a time; a
 * closing rule on jobs, appliances and contracts handles what needs the whole record. Key lists
 * and schemas are tied together by field name, so renaming a field means changing both, along with
 * the forms that send it.
 */
#include "household/home/home_records.hpp"

#include <algorithm>

#include "core/stores/fields.hpp"

namespace quorbit::home {
namespace {

// Collects the keys of a kind table for a oneOf field, so a kind added to the table is accepted by
// the schema without a second list to update. Works for any range whose items have a `key`.
template <class Kinds>
std::vector<std::string> homeKindKeys(const Kinds& kinds) {
  std::vector<std::string> keys;
  for (const auto& k : kinds) keys.emplace_back(k.key);
  return keys;
}

// Describes one line of a job's log and is used only inside jobSchema. The cost can't be negative,
// but 0 is fine, which is what an empty cost in the done form gives.
const stores::Schema<CostEntry>& costEntrySchema() {
  using namespace stores::fields;
  static const auto schema =
      stores::Schema<CostEntry>{"entry",
                                {
                                    text("id", &CostEntry::id).required("This record has no id."),
                                    text("date", &CostEntry::date).required("Pick the date.").date("Pick the date."),
                                    integer("costCents", &CostEntry::costCents).min(0),
                                    text("note", &CostEntry::note).trim().maxLength(500),
                                }};
  return schema;
}

}  // namespace

// Unknown keys get the last row, so "other" must stay at the end of kMeterKinds. The reference
// points into a constant table and stays valid for the whole run.
const MeterKind& meterKindOf(std::string_view key) {
  for (const MeterKind& kind : kMeterKinds)
    if (kind.key == key) return kind;
  return kMeterKinds.back();
}

// Relies on the same order as meterKindOf: the last row of kContractKinds is the fallback, so an
// unknown key reads "Other".
std::string_view contractKindLabel(std::string_view key) {
  for (const ContractKind& kind : kContractKinds)
    if (kind.key == key) return kind.label;
  return kContractKinds.back().label;
}

// The closing rule tidies the job and returns true in every case, so rejections come from the
// field rules alone. The limit on `every` is the same kRepeatMax the form uses, and its lower
// bound of 0 must stay because 0 means a one-off job.
const stores::Schema<Job>& jobSchema() {
  using namespace stores::fields;
  static const auto schema = stores::Schema<Job>{
      "job",
      &Job::id,
      {
          text("title", &Job::title).trim().required("Give the job a name.").maxLength(100),
          text("area", &Job::area).trim().maxLength(60),
          integer("every", &Job::every).min(0).max(kRepeatMax),
          oneOf("unit", &Job::unit, homeKindKeys(kRepeatUnits)).fallback("month"),
          text("nextDue", &Job::nextDue).required("Pick the next date.").date("Pick the next date."),
          optionalText("lastDone", &Job::lastDone).date(),
          boolean("done", &Job::done),
          text("supplierName", &Job::supplierName).labelled("supplier").trim().maxLength(100),
          text("supplierPhone", &Job::supplierPhone).labelled("phone").trim().maxLength(40),
          text("supplierEmail", &Job::supplierEmail).labelled("email").trim().maxLength(120),
          optionalText("applianceId", &Job::applianceId),
          objectList("log", &Job::log, costEntrySchema()).dropInvalid(),
          text("notes", &Job::notes).trim().maxLength(2000),
          timestamp("createdAt", &Job::createdAt),
          timestamp("updatedAt", &Job::updatedAt),
      }}.rule([](Job& job, stores::Problem&) {
    // Keeps the promise that the log is ordered by date. Entries on the same day keep their
    // relative order because the sort is stable.
    std::stable_sort(job.log.begin(), job.log.end(),
                     [](const CostEntry& a, const CostEntry& b) { return a.date < b.date; });
    // An empty id and an unset one both mean no appliance. Turning the first into the second
    // leaves one form to test for.
    if (job.applianceId && job.applianceId->empty()) job.applianceId.reset();
    return true;
  });
  return schema;
}

// Price and both dates are optional, and their order is not compared here; checkApplianceForm does
// that for typed input.
const stores::Schema<Appliance>& applianceSchema() {
  using namespace stores::fields;
  static const auto schema = stores::Schema<Appliance>{
      "appliance",
      &Appliance::id,
      {
          text("name", &Appliance::name).trim().required("Give the appliance a name.").maxLength(100),
          text("brand", &Appliance::brand).trim().maxLength(60),
          text("model", &Appliance::model).trim().maxLength(80),
          text("serial", &Appliance::serial).labelled("serial number").trim().maxLength(80),
          text("room", &Appliance::room).trim().maxLength(60),
          optionalText("purchaseDate", &Appliance::purchaseDate).date(),
          optionalInteger("priceCents", &Appliance::priceCents).min(0),
          optionalText("warrantyEnd", &Appliance::warrantyEnd).date(),
          optionalText("vaultItemId", &Appliance::vaultItemId),
          textList("attachmentIds", &Appliance::attachmentIds).trimEach().unique(),
          text("notes", &Appliance::notes).trim().maxLength(2000),
          timestamp("createdAt", &Appliance::createdAt),
          timestamp("updatedAt", &Appliance::updatedAt),
      }}.rule([](Appliance& a, stores::Problem&) {
    // An empty vault id is stored as unset, so having a value means there is a link.
    if (a.vaultItemId && a.vaultItemId->empty()) a.vaultItemId.reset();
    // Removes blank attachment ids, so each remaining entry names something.
    std::erase(a.attachmentIds, std::string());
    return true;
  });
  return schema;
}

// The kind is strict while the unit has a fallback: a meter must have a kind from the table, but
// its unit is free text of up to 12 characters.
const stores::Schema<Meter>& meterSchema() {
  using namespace stores::fields;
  static const auto schema =
      stores::Schema<Meter>{"meter",
                            &Meter::id,
                            {
                                text("name", &Meter::name).trim().required("Give the meter a name.").maxLength(60),
                                oneOf("kind", &Meter::kind, homeKindKeys(kMeterKinds)).strict(),
                                text("unit", &Meter::unit).trim().maxLength(12).fallback("kWh"),
                                text("notes", &Meter::notes).trim().maxLength(1000),
                                boolean("archived", &Meter::archived),
                                timestamp("createdAt", &Meter::createdAt),
                                timestamp("updatedAt", &Meter::updatedAt),
                            }};
  return schema;
}

// Only the presence of a meter id is required; whether the meter exists can't be seen from one
// record. The exports therefore allow for readings without a known meter.
const stores::Schema<Reading>& readingSchema() {
  using namespace stores::fields;
  static const auto schema =
      stores::Schema<Reading>{"reading",
                              &Reading::id,
                              {
                                  text("meterId", &Reading::meterId).required("Pick a meter."),
                                  text("date", &Reading::date).required("Pick the date.").date("Pick the date."),
                                  number("value", &Reading::value).min(0).max(kReadingMax),
                                  text("note", &Reading::note).trim().maxLength(300),
                                  timestamp("createdAt", &Reading::createdAt),
                              }};
  return schema;
}

// Notice and reminder share one upper limit, kNoticeMax, which the form applies as well.
const stores::Schema<Contract>& contractSchema() {
  using namespace stores::fields;
  static const auto schema = stores::Schema<Contract>{
      "contract",
      &Contract::id,
      {
          text("provider", &Contract::provider).trim().required("Enter the provider.").maxLength(80),
          oneOf("kind", &Contract::kind, homeKindKeys(kContractKinds)).strict(),
          text("description", &Contract::description).trim().maxLength(120),
          integer("monthlyCents", &Contract::monthlyCents).min(0),
          optionalText("startDate", &Contract::startDate).date(),
          optionalText("endDate", &Contract::endDate).date(),
          integer("noticeDays", &Contract::noticeDays).min(0).max(kNoticeMax),
          integer("remindDays", &Contract::remindDays).min(0).max(kNoticeMax),
          text("contact", &Contract::contact).trim().maxLength(200),
          text("notes", &Contract::notes).trim().maxLength(2000),
          timestamp("createdAt", &Contract::createdAt),
          timestamp("updatedAt", &Contract::updatedAt),
      }}.rule([](Contract& c, stores::Problem& problem) {
    // Compared only when both dates are set, so an open-ended contract passes. ISO text compares
    // by day: an end of "2024-03-01" with a start of "2024-03-02" is refused, while equal dates
    // are accepted.
    if (c.startDate && c.endDate && *c.endDate < *c.startDate) {
      problem.message = "The end date is before the start date.";
      // The name matches the form's own "endDate" field, so the message can be tied to that input.
      problem.field = "endDate";
      return false;
    }
    return true;
  });
  return schema;
}

// These are the same ten keys checkJobForm can send. A new form field must be added here too, next
// to its schema entry.
const std::vector<std::string_view>& jobInputKeys() {
  static const std::vector<std::string_view> keys = {"title",       "area",         "every",         "unit",
                                                     "nextDue",     "supplierName", "supplierPhone", "supplierEmail",
                                                     "applianceId", "notes"};
  return keys;
}

// Leaves out vaultItemId and attachmentIds, which belong to applianceLinkKeys, so editing the
// details and changing the links stay separate.
const std::vector<std::string_view>& applianceInputKeys() {
  static const std::vector<std::string_view> keys = {"name",         "brand",      "model",       "serial", "room",
                                                     "purchaseDate", "priceCents", "warrantyEnd", "notes"};
  return keys;
}

// warrantyEnd is in both appliance lists, so it can be set from the form and through the link as
// well.
const std::vector<std::string_view>& applianceLinkKeys() {
  static const std::vector<std::string_view> keys = {"vaultItemId", "warrantyEnd", "attachmentIds"};
  return keys;
}

// `archived` may be set by callers, but the meter form does not send it; archiving takes a
// separate change.
const std::vector<std::string_view>& meterInputKeys() {
  static const std::vector<std::string_view> keys = {"name", "kind", "unit", "notes", "archived"};
  return keys;
}

// createdAt and the id are left out, so a caller's input can't set them through this list.
const std::vector<std::string_view>& readingInputKeys() {
  static const std::vector<std::string_view> keys = {"meterId", "date", "value", "note"};
  return keys;
}

// Holds the record's names, not the form's: the cost is "monthlyCents" here, and checkContractForm
// converts "monthly" to it.
const std::vector<std::string_view>& contractInputKeys() {
  static const std::vector<std::string_view> keys = {"provider",  "kind",    "description", "monthlyCents",
                                                     "startDate", "endDate", "noticeDays",  "remindDays",
                                                     "contact",   "notes"};
  return keys;
}

}  // namespace quorbit::home
