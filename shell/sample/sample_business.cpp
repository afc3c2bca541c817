// The freelancer's records: the profile (only where the user has no company
// name yet, building on the profile they have), two clients, six time
// entries, three invoices numbered after the user's own and the expenses,
// one of them a sample phone or internet payment.
#include <algorithm>

#include "core/stores/record_conventions.hpp"
#include "core/text/unicode.hpp"
#include "money/business/business_records.hpp"
#include "money/business/invoice_rules.hpp"
#include "shell/sample/sample_steps.hpp"

namespace quorbit::sample {
namespace {

// Drafts a small freelance administration into the SampleDraft, in an order set by what refers to
// what. The profile comes first, because its number format and payment term shape the invoices;
// the clients follow, as time entries and invoices carry their ids. The invoice numbers continue
// from the user's existing invoices. The last expense is built on a payment already in the draft,
// so the step that drafts payments has to run before this one.
const json kSampleCompany = {
    {"companyName", "Studio Voorbeeld"}, {"address", "Voorbeeldstraat 1\n1234 AB Voorbeeldstad"},
    {"email", "hello@example.com"},      {"phone", "+31 20 000 0000"},
    {"kvkNumber", "00000000"},           {"btwNumber", "NL000000000B00"},
    {"iban", "NL00BANK0000000000"},      {"bic", "BANKNL2A"},
    {"defaultHourlyRateCents", 8500},
};

// The profile invoices are numbered and dated with once the load is done.
business::Profile mergeProfile(SampleDraft& draft) {
  const json* existing = draft.currentById("bizProfile", business::kProfileId);
  // A profile with a company name is the user's own and is used as it stands, with nothing put in
  // the draft.
  if (existing && !textOf(*existing, "companyName").empty()) return business::profileSchema().fromJson(*existing);
  // Starting from the existing record means the update overwrites only the keys of the sample
  // company. A user's "F{YY}-{NN}" format and 30-day term survive and are used for the invoices
  // below.
  json profile = existing ? *existing : json{{"id", business::kProfileId}};
  profile.update(kSampleCompany);
  // An existing profile is drafted as a change and a missing one as an addition, so that undo can
  // restore the first and remove the second.
  if (existing) {
    profile["updatedAt"] = draft.now();
    draft.change("bizProfile", profile);
  } else {
    draft.add("bizProfile", profile);
    draft.guard("bizProfile", business::kProfileId);
  }
  // Read back through the schema, because a newly made profile has no number format or payment
  // term of its own and the invoices need both.
  return business::profileSchema().fromJson(profile);
}

// Takes the btw out of an amount that already includes it: 8470 at 21 gives 8470 * 21 / 121 =
// 1470. The cast to long double keeps the fraction, so the rounding happens once, in
// roundHalfAway, and not by integer division.
std::int64_t btwIn(std::int64_t amountCents, std::int64_t rate) {
  return business::roundHalfAway(static_cast<long double>(amountCents) * rate / (100 + rate));
}

json expense(const std::string& date, const char* supplier, const char* description, const char* category,
             std::int64_t amountCents, std::int64_t rate) {
  // The amount is what was paid, btw included; btwCents is worked out from it so the two cannot
  // disagree.
  return {{"date", date},         {"supplier", supplier},       {"description", description},
          {"category", category}, {"amountCents", amountCents}, {"btwCents", btwIn(amountCents, rate)},
          {"btwRate", rate}};
}

// The latest sample payment of a bill whose name holds "phone" or "internet".
const json* phonePayment(const SampleDraft& draft) {
  // Stays null when no payment matches, and the caller then leaves the expense out. Otherwise it
  // points at an entry in the draft's payments, so use it before more payments are added.
  const json* latest = nullptr;
  for (const json& payment : draft.added("payments")) {
    const std::string name = texts::lowerCase(textOf(payment, "billName"));
    if (name.find("phone") == std::string::npos && name.find("internet") == std::string::npos) continue;
    // ISO dates sort as text in date order. With equal dates the first one found is kept, as only
    // a later date replaces it.
    if (!latest || textOf(payment, "paidDate") > textOf(*latest, "paidDate")) latest = &payment;
  }
  return latest;
}

void addBusinessSample(SampleDraft& draft) {
  const business::Profile profile = mergeProfile(draft);
  const std::string studio = draft.add("bizClients", {{"name", "Harbour Design Co."},
                                                      {"contactPerson", "Project office"},
                                                      {"email", "projects@example.org"},
                                                      {"address", "Havenweg 10\n2345 CD Havenstad"},
                                                      {"hourlyRateCents", 9000}});
  const std::string abroad = draft.add("bizClients", {{"name", "Nordlicht GmbH"},
                                                      {"email", "office@example.net"},
                                                      {"address", "Beispielweg 5\n10000 Beispielstadt\nGermany"},
                                                      {"btwNumber", "DE000000000"},
                                                      {"hourlyRateCents", 7500}});

  // The two numbered invoices continue the user's numbering of that year.
  const std::vector<business::Invoice> invoices = business::invoiceSchema().fromJsonList(draft.current("bizInvoices"));
  // Holds all the user's invoices, drafts included, as pointers into the list above, which must
  // therefore outlive it and not be resized.
  std::vector<const business::Invoice*> issued;
  for (const auto& invoice : invoices) issued.push_back(&invoice);
  // The year of the paid invoice's issue date, not of today: a load on 10 January 2026 dates it 21
  // December 2025, so it continues the 2025 numbering.
  const int year = std::stoi(draft.day(-20).substr(0, 4));
  const std::int64_t sequence = business::nextSequence(issued, year);
  // Number, year and sequence are made together so they agree. If the next sequence is 3, offsets
  // 0 and 1 give 3 and 4; two invoices with the same offset would share a number.
  const auto numbered = [&](std::int64_t offset) {
    return json{{"number", business::formatInvoiceNumber(profile.invoiceNumberFormat, year, sequence + offset)},
                {"year", year},
                {"sequence", sequence + offset}};
  };
  const auto dueAfter = [&](const std::string& issue) {
    return business::dueDateFor(business::Invoice{}, issue, static_cast<int>(profile.paymentTermDays));
  };

  // Made in advance because the references run both ways: the time entries name their invoice, and
  // the invoice line lists the ids of the entries.
  const std::string paidId = stores::newId();
  const std::string first = draft.add("bizTimeEntries", {{"clientId", studio},
                                                         {"project", "Website refresh"},
                                                         {"description", "Design workshop"},
                                                         {"date", draft.day(-24)},
                                                         {"minutes", 240},
                                                         {"invoiceId", paidId}});
  // Together with the workshop this makes 240 + 180 = 420 minutes, the 7 hours on the paid
  // invoice's first line. Change the minutes and that quantity has to change too.
  const std::string second = draft.add("bizTimeEntries", {{"clientId", studio},
                                                          {"project", "Website refresh"},
                                                          {"description", "Wireframes"},
                                                          {"date", draft.day(-23)},
                                                          {"minutes", 180},
                                                          {"invoiceId", paidId}});
  // These four have no invoiceId, so they stand as work not yet invoiced. The one with billable
  // set to false is filed under "Admin" instead of client work.
  for (const auto& [offset, client, minutes, billable, description] :
       {std::tuple{-3, studio, 150, true, "Homepage design"}, std::tuple{-2, abroad, 300, true, "Brand guide"},
        std::tuple{-1, studio, 120, true, "Feedback round"}, std::tuple{-1, studio, 60, false, "Bookkeeping"}})
    draft.add("bizTimeEntries", {{"clientId", client},
                                 {"project", billable ? "Client work" : "Admin"},
                                 {"description", description},
                                 {"date", draft.day(offset)},
                                 {"minutes", minutes},
                                 {"billable", billable}});

  const std::string paidIssue = draft.day(-20);
  // The client's name and address are written into the invoice itself, next to the clientId. The
  // unit price of 9000 is this client's own hourly rate, not the profile's 8500.
  json paid = {{"id", paidId},
               {"clientId", studio},
               {"clientName", "Harbour Design Co."},
               {"clientAddress", "Havenweg 10\n2345 CD Havenstad"},
               {"issueDate", paidIssue},
               {"dueDate", dueAfter(paidIssue)},
               {"status", "paid"},
               {"sentAt", draft.at(-20, "09:00")},
               {"paidDate", draft.day(-6)},
               {"lines",
                {{{"description", "Design workshop and wireframes"},
                  {"quantity", 7},
                  {"unitPriceCents", 9000},
                  {"btwRate", 21},
                  {"timeEntryIds", {first, second}}},
                 {{"description", "Travel costs"}, {"quantity", 1}, {"unitPriceCents", 4500}, {"btwRate", 21}}}}};
  // Adds the three numbering fields to the finished record; offset 0 goes to the older of the two
  // numbered invoices.
  paid.update(numbered(0));
  draft.add("bizInvoices", std::move(paid));
  const std::string sentIssue = draft.day(-18);
  // The btw is reverse-charged to a business client abroad, so the rate is 0 and the client's own
  // btw number is on the invoice. The line comes to 10 * 7500 = 75000 cents.
  json sent = {{"clientId", abroad},
               {"clientName", "Nordlicht GmbH"},
               {"clientAddress", "Beispielweg 5\n10000 Beispielstadt\nGermany"},
               {"clientBtwNumber", "DE000000000"},
               {"issueDate", sentIssue},
               {"dueDate", dueAfter(sentIssue)},
               {"status", "sent"},
               {"sentAt", draft.at(-18, "10:00")},
               {"lines",
                {{{"description", "Brand strategy sessions"},
                  {"quantity", 10},
                  {"unitPriceCents", 7500},
                  {"btwRate", 0},
                  {"reverseCharge", true}}}}};
  sent.update(numbered(1));
  draft.add("bizInvoices", std::move(sent));
  // A draft gets no number, year or sequence, so it uses up no place in the numbering. Its 4.5
  // hours match the client's two billable entries above, 150 + 120 = 270 minutes, though it does
  // not link to them.
  draft.add("bizInvoices",
            {{"clientId", studio},
             {"clientName", "Harbour Design Co."},
             {"issueDate", draft.today()},
             {"dueDate", dueAfter(draft.today())},
             {"status", "draft"},
             {"lines",
              {{{"description", "Homepage design"}, {"quantity", 4.5}, {"unitPriceCents", 9000}, {"btwRate", 21}}}}});

  draft.add("bizExpenses",
            expense(draft.day(-15), "Office supplies shop", "Desk lamp and notebooks", "Office & supplies", 8470, 21));
  draft.add("bizExpenses",
            expense(draft.day(-9), "Design software", "Monthly licence", "Software & subscriptions", 3025, 21));
  // The one expense at the lower rate: 2725 * 9 / 109 = 225 cents of btw.
  draft.add("bizExpenses", expense(draft.day(-4), "Bookshop", "Typography handbook", "Training", 2725, 9));
  // Finds something only if payments are in the draft by now; without a match the load simply has
  // one expense fewer.
  if (const json* payment = phonePayment(draft)) {
    // Books the full payment on the date it was paid, taking 21 percent btw as included. The
    // amount must be a number, since get throws on anything else.
    json booked = expense(textOf(*payment, "paidDate"), textOf(*payment, "billName").c_str(), "Business share",
                          "Phone & internet", (*payment)["amountCents"].get<std::int64_t>(), 21);
    // Ties the expense to the payment it came from, by the id that the payment has in the draft.
    booked["paymentId"] = (*payment)["id"];
    draft.add("bizExpenses", std::move(booked));
  }
}

}  // namespace

// Only names the step and its function; the work happens when the step is run on a draft.
SampleStep businessSample() { return {"business", addBusinessSample}; }

}  // namespace quorbit::sample
