/*
 * Defines how the business records are read, checked, sorted and filled from input. A schema ties
 * JSON keys to struct members with their limits, and some add a closing rule that tidies the
 * record or compares two of its fields. The sort orders decide how lists appear, and the input key
 * lists name what a form or caller may supply, leaving out ids, timestamps and fields such as an
 * invoice's status. Schemas and key lists are built on the first call and then shared by
 * reference, so they must stay constant. A new field that users can edit needs an entry in both
 * its schema and its key list.
 */
#include "money/business/business_records.hpp"

#include <algorithm>

#include "core/settings/amount.hpp"
#include "core/stores/fields.hpp"
#include "core/stores/record_conventions.hpp"
#include "core/text/unicode.hpp"

namespace quorbit::business {
namespace {

// Both ends count, so 0 and 100 are rates; a NaN fails both comparisons and is not one.
bool isRate(double rate) { return rate >= 0 && rate <= 100; }

// Profile texts as stored: codes in upper case, the IBAN without any spaces,
// rates once each in their first order, never an empty rate list.
bool normaliseProfile(Profile& profile, stores::Problem&) {
  // Whatever id came in is replaced by the fixed one, so there is a single profile record.
  profile.id = std::string(kProfileId);
  profile.btwNumber = texts::upperCase(profile.btwNumber);
  // Spaces inside the number go too, which trim() in the schema would leave.
  profile.iban = texts::upperCase(texts::removeWhiteSpace(profile.iban));
  profile.bic = texts::upperCase(profile.bic);
  std::vector<double> rates;
  // Looks for an exactly equal rate among those already kept: 21, 9, 0, 21 becomes 21, 9, 0. The
  // order matters, as the list is shown again in the order stored.
  for (double rate : profile.btwRates)
    if (std::find(rates.begin(), rates.end(), rate) == rates.end()) rates.push_back(rate);
  // The fallback applies only when no rate was left; a list holding just 0 is kept as it is.
  profile.btwRates = rates.empty() ? std::vector<double>{21, 9, 0} : std::move(rates);
  return true;
}

// Compares two fields, which no single field's limits can do. Equal values pass: with an amount of
// 1000 cents, a BTW of 1000 is accepted and 1200 is refused.
bool btwWithinAmount(Expense& expense, stores::Problem& problem) {
  if (expense.btwCents <= expense.amountCents) return true;
  problem.message = "The BTW cannot be more than the amount.";
  // This is the record's key; checkExpenseForm maps it to the form's btw field.
  problem.field = "btwCents";
  return false;
}

}  // namespace

// The label given with labelled() is the name used in messages, as in "Keep the IBAN under 40
// characters."; without one the name is made from the key, so companyName reads as "company name".
// The ranges for the payment term and the yearly hours are repeated in checkProfileForm, so change
// them in both places.
const stores::Schema<Profile>& profileSchema() {
  using namespace stores::fields;
  static const auto schema = stores::Schema<Profile>{
      "business profile",
      &Profile::id,
      {
          text("companyName", &Profile::companyName).trim().maxLength(120),
          text("address", &Profile::address).trim().maxLength(500),
          text("email", &Profile::email).trim().maxLength(200),
          text("phone", &Profile::phone).trim().maxLength(60),
          text("website", &Profile::website).trim().maxLength(200),
          text("kvkNumber", &Profile::kvkNumber).labelled("KvK number").trim().maxLength(20),
          text("btwNumber", &Profile::btwNumber).labelled("BTW number").trim().maxLength(20),
          text("iban", &Profile::iban).labelled("IBAN").trim().maxLength(40),
          text("bic", &Profile::bic).labelled("BIC").trim().maxLength(15),
          optionalText("logoFileId", &Profile::logoFileId),
          integer("paymentTermDays", &Profile::paymentTermDays).min(0).max(365).defaultValue(14),
          text("invoiceNumberFormat", &Profile::invoiceNumberFormat).trim().defaultValue("{YYYY}-{NNN}").maxLength(40),
          numberList("btwRates", &Profile::btwRates).each(isRate),
          boolean("kor", &Profile::kor),
          oneOf("invoiceLanguage", &Profile::invoiceLanguage, {"nl", "en"}),
          text("invoiceFooter", &Profile::invoiceFooter).trim().maxLength(500),
          integer("defaultHourlyRateCents", &Profile::defaultHourlyRateCents).min(0),
          integer("yearlyHoursTarget", &Profile::yearlyHoursTarget).min(0).max(8784).defaultValue(1225),
          timestamp("createdAt", &Profile::createdAt),
          timestamp("updatedAt", &Profile::updatedAt),
      }}.rule(normaliseProfile);
  return schema;
}

// The upper limit is on the characters of the data URL, while `size` has only a lower bound.
// Base64 spends four characters on three bytes, so this length and the file's size in bytes are
// different numbers. An empty data URL is reported as a file that could not be read.
const stores::Schema<BizFile>& fileSchema() {
  using namespace stores::fields;
  static const stores::Schema<BizFile> schema{"file",
                                              &BizFile::id,
                                              {
                                                  text("name", &BizFile::name).maxLength(kMaxFileNameChars),
                                                  text("type", &BizFile::type).maxLength(100),
                                                  integer("size", &BizFile::size).min(0),
                                                  text("dataUrl", &BizFile::dataUrl)
                                                      .required("That file could not be read.")
                                                      .maxLength(kMaxDataUrlChars, "That file is larger than 5 MB."),
                                                  timestamp("createdAt", &BizFile::createdAt),
                                              }};
  return schema;
}

// The hourly rate is optional, so an unset rate stays distinct from 0. Notes are not trimmed,
// unlike the other typed texts.
const stores::Schema<Client>& clientSchema() {
  using namespace stores::fields;
  static const auto schema = stores::Schema<Client>{
      "client",
      &Client::id,
      {
          text("name", &Client::name).trim().required("Give the client a name.").maxLength(120),
          text("contactPerson", &Client::contactPerson).trim().maxLength(120),
          text("email", &Client::email).trim().maxLength(200),
          text("phone", &Client::phone).trim().maxLength(60),
          text("address", &Client::address).trim().maxLength(500),
          text("btwNumber", &Client::btwNumber).labelled("BTW number").trim().maxLength(20),
          optionalInteger("hourlyRateCents", &Client::hourlyRateCents).min(0),
          text("notes", &Client::notes).maxLength(5000),
          boolean("archived", &Client::archived),
          timestamp("createdAt", &Client::createdAt),
          timestamp("updatedAt", &Client::updatedAt),
      }}.rule([](Client& client, stores::Problem&) {
    // Matches normaliseProfile, so BTW numbers of clients and of the profile are stored in the
    // same case. The rule only tidies and never refuses a client.
    client.btwNumber = texts::upperCase(client.btwNumber);
    return true;
  });
  return schema;
}

// Zero minutes are allowed here; the demand for more than zero belongs to checkTimeForm alone. The
// upper limit is the same constant in both. An entry is billable unless told otherwise, which is
// also what the form assumes.
const stores::Schema<TimeEntry>& timeEntrySchema() {
  using namespace stores::fields;
  static const stores::Schema<TimeEntry> schema{
      "time entry",
      &TimeEntry::id,
      {
          optionalText("clientId", &TimeEntry::clientId),
          text("project", &TimeEntry::project).trim().maxLength(120),
          text("description", &TimeEntry::description).trim().maxLength(500),
          text("date", &TimeEntry::date).required("Pick a date.").date("Pick a date."),
          integer("minutes", &TimeEntry::minutes).min(0).max(kMaxEntryMinutes),
          boolean("billable", &TimeEntry::billable).defaultValue(true),
          optionalText("startedAt", &TimeEntry::startedAt).timestamp(),
          optionalText("invoiceId", &TimeEntry::invoiceId),
          timestamp("createdAt", &TimeEntry::createdAt),
          timestamp("updatedAt", &TimeEntry::updatedAt),
      }};
  return schema;
}

// Lines live inside an invoice and have no record id member named to the schema; their id is an
// ordinary text field, generated with newId. A quantity may be negative or a fraction, and the
// price has no bounds here. A time entry id can appear only once within one line; this schema does
// not compare lines with each other.
const stores::Schema<InvoiceLine>& invoiceLineSchema() {
  using namespace stores::fields;
  static const stores::Schema<InvoiceLine> schema{
      "invoice line",
      {
          text("id", &InvoiceLine::id).generated(&stores::newId),
          text("description", &InvoiceLine::description).trim().maxLength(kLineDescriptionMax),
          number("quantity", &InvoiceLine::quantity).min(-1000000).max(1000000).defaultValue(1),
          integer("unitPriceCents", &InvoiceLine::unitPriceCents).strict("The price is not a valid amount."),
          number("btwRate", &InvoiceLine::btwRate).min(0).max(100).defaultValue(21),
          boolean("reverseCharge", &InvoiceLine::reverseCharge),
          textList("timeEntryIds", &InvoiceLine::timeEntryIds).unique(),
      }};
  return schema;
}

// The client's name, address and BTW number are fields of the invoice itself, beside the optional
// clientId, so the invoice can be read without the client record. The lines are checked by
// invoiceLineSchema, whose schema is built during the first call here. Number, year and sequence
// are optional because a draft has none.
const stores::Schema<Invoice>& invoiceSchema() {
  using namespace stores::fields;
  static const auto schema = stores::Schema<Invoice>{
      "invoice",
      &Invoice::id,
      {
          oneOf("kind", &Invoice::kind, {"invoice", "credit"}),
          optionalText("number", &Invoice::number),
          optionalInteger("year", &Invoice::year).min(0).max(9999),
          optionalInteger("sequence", &Invoice::sequence).min(1),
          optionalText("creditsInvoiceId", &Invoice::creditsInvoiceId),
          optionalText("clientId", &Invoice::clientId),
          text("clientName", &Invoice::clientName).trim().maxLength(120),
          text("clientAddress", &Invoice::clientAddress).trim().maxLength(500),
          text("clientBtwNumber", &Invoice::clientBtwNumber).labelled("client BTW number").trim().maxLength(20),
          text("reference", &Invoice::reference).trim().maxLength(120),
          text("issueDate", &Invoice::issueDate).required("Pick the invoice date.").date("Pick the invoice date."),
          text("dueDate", &Invoice::dueDate).required("Pick the due date.").date("Pick the due date."),
          objectList("lines", &Invoice::lines, invoiceLineSchema()),
          oneOf("status", &Invoice::status, {"draft", "sent", "paid", "credited"}),
          optionalText("sentAt", &Invoice::sentAt).timestamp(),
          optionalText("paidDate", &Invoice::paidDate).date(),
          text("notes", &Invoice::notes).maxLength(2000),
          timestamp("createdAt", &Invoice::createdAt),
          timestamp("updatedAt", &Invoice::updatedAt),
      }}.rule([](Invoice& invoice, stores::Problem&) {
    // A draft has no number; an issued invoice keeps the one it was given.
    if (invoice.isDraft()) {
      // All three are cleared together: invoiceOrder sorts by year and sequence, so a leftover
      // sequence would move a draft among the other drafts even with its number gone.
      invoice.number.reset();
      invoice.year.reset();
      invoice.sequence.reset();
    }
    return true;
  });
  return schema;
}

// The closing rule compares BTW with amount after both have their own limits. The category is free
// text of up to 60 characters; only checkExpenseForm holds it to the known list. The rate is
// optional, which is how an expense entered with the rate "other" is stored.
const stores::Schema<Expense>& expenseSchema() {
  using namespace stores::fields;
  static const auto schema = stores::Schema<Expense>{
      "expense",
      &Expense::id,
      {
          text("date", &Expense::date).required("Pick a date.").date("Pick a date."),
          text("supplier", &Expense::supplier).trim().maxLength(120),
          text("description", &Expense::description).trim().maxLength(500),
          text("category", &Expense::category).defaultValue("Other").maxLength(60),
          integer("amountCents", &Expense::amountCents)
              .min(0)
              .max(kMaxExactCents)
              .required("Type the amount you paid, including BTW."),
          integer("btwCents", &Expense::btwCents).min(0).max(kMaxExactCents).strict("The BTW is not a valid amount."),
          optionalNumber("btwRate", &Expense::btwRate).min(0).max(100),
          optionalText("paymentId", &Expense::paymentId),
          optionalText("receiptFileId", &Expense::receiptFileId),
          text("notes", &Expense::notes).maxLength(2000),
          timestamp("createdAt", &Expense::createdAt),
          timestamp("updatedAt", &Expense::updatedAt),
      }}.rule(btwWithinAmount);
  return schema;
}

// Oldest file first, unlike the dated lists below.
stores::SortOrder<BizFile> fileOrder() { return {stores::asc(&BizFile::createdAt)}; }
stores::SortOrder<Client> clientOrder() { return {stores::collated(&Client::name)}; }
stores::SortOrder<TimeEntry> timeEntryOrder() {
  // Dates are stored as year-month-day text, so comparing the text also compares the days:
  // "2026-03-11" comes before "2026-03-10" in this newest-first list. Entries of the same day are
  // ordered by creation, the latest first.
  return {stores::desc(&TimeEntry::date), stores::desc(&TimeEntry::createdAt)};
}
stores::SortOrder<Invoice> invoiceOrder() {
  // A negative answer puts `a` first and 0 leaves the choice to createdAt below. Drafts have
  // neither year nor sequence, so they tie here and appear with the latest created first.
  return {stores::by<Invoice>([](const Invoice& a, const Invoice& b) {
            // Drafts before all others, then year and sequence descending (missing counts as 0).
            if (a.isDraft() != b.isDraft()) return a.isDraft() ? -1 : 1;
            const auto year = [](const Invoice& i) { return i.year.value_or(0); };
            const auto seq = [](const Invoice& i) { return i.sequence.value_or(0); };
            // Sequences are compared only within one year: number 1 of 2026 comes before number 40
            // of 2025, and number 3 of 2026 before number 2 of 2026.
            if (year(a) != year(b)) return year(a) > year(b) ? -1 : 1;
            if (seq(a) != seq(b)) return seq(a) > seq(b) ? -1 : 1;
            return 0;
          }),
          stores::desc(&Invoice::createdAt)};
}
// The same order as time entries: latest date first, then latest created.
stores::SortOrder<Expense> expenseOrder() { return {stores::desc(&Expense::date), stores::desc(&Expense::createdAt)}; }

// Names the same keys that checkProfileForm fills. The logo's file id is a schema field but not
// part of this input. The views point at string literals, which live as long as the program.
const std::vector<std::string_view>& profileInputKeys() {
  static const std::vector<std::string_view> keys = {"companyName",
                                                     "address",
                                                     "email",
                                                     "phone",
                                                     "website",
                                                     "kvkNumber",
                                                     "btwNumber",
                                                     "iban",
                                                     "bic",
                                                     "paymentTermDays",
                                                     "invoiceNumberFormat",
                                                     "btwRates",
                                                     "kor",
                                                     "invoiceLanguage",
                                                     "invoiceFooter",
                                                     "defaultHourlyRateCents",
                                                     "yearlyHoursTarget"};
  return keys;
}
// Leaves out only the id and the creation time.
const std::vector<std::string_view>& fileInputKeys() {
  static const std::vector<std::string_view> keys = {"name", "type", "size", "dataUrl"};
  return keys;
}
// Includes `archived`, which checkClientForm does not fill, so that flag has to come from another
// caller.
const std::vector<std::string_view>& clientInputKeys() {
  static const std::vector<std::string_view> keys = {"name",      "contactPerson",   "email", "phone",   "address",
                                                     "btwNumber", "hourlyRateCents", "notes", "archived"};
  return keys;
}
// startedAt and invoiceId are left out, so neither the start time nor the link to an invoice
// counts as typed input.
const std::vector<std::string_view>& timeEntryInputKeys() {
  static const std::vector<std::string_view> keys = {"clientId", "project", "description",
                                                     "date",     "minutes", "billable"};
  return keys;
}
// Holds only what may be edited on a draft. Kind, status, number, year, sequence, the credited
// invoice and the sent and paid dates are absent, so they are not draft input.
const std::vector<std::string_view>& draftInputKeys() {
  static const std::vector<std::string_view> keys = {"clientId",        "clientName", "clientAddress",
                                                     "clientBtwNumber", "reference",  "issueDate",
                                                     "dueDate",         "lines",      "notes"};
  return keys;
}
// Includes the receipt's file id, which checkExpenseForm does not fill; a receipt is supplied
// apart from the typed fields.
const std::vector<std::string_view>& expenseInputKeys() {
  static const std::vector<std::string_view> keys = {"date",          "supplier", "description", "category",
                                                     "amountCents",   "btwCents", "btwRate",     "paymentId",
                                                     "receiptFileId", "notes"};
  return keys;
}

}  // namespace quorbit::business
