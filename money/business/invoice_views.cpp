/*
 * Builds the JSON answers for invoices, quarterly reports and expenses out of one BusinessView,
 * which supplies the store, the business profile, the formatter and today's date. The page
 * functions read records, ask the rule functions for totals, numbering and quarter figures, and
 * hand back finished texts, choices and flags. Amounts stay whole cents until the last step:
 * view.money writes those meant for reading, amountWithSeparator those that go into an input
 * field. The two list pages pass their rows through views::Paging, which must see the loop before
 * addTo completes the answer. Sections that don't apply are mostly sent as null, so their keys
 * stay present.
 */
#include "money/business/invoice_views.hpp"

#include "core/dates/calendar_date.hpp"
#include "core/settings/amount.hpp"
#include "core/text/counted.hpp"
#include "core/views/paging.hpp"
#include "money/business/btw_rules.hpp"
#include "money/business/invoice_rules.hpp"
#include "money/business/time_rules.hpp"

namespace quorbit::business {
namespace {

using nlohmann::json;

// Any status not listed ends up as "Draft", unknown ones included; badge relies on that fallback.
std::string statusLabel(const std::string& status) {
  if (status == "sent") return "Sent";
  if (status == "overdue") return "Overdue";
  if (status == "paid") return "Paid";
  if (status == "credited") return "Credited";
  if (status == "credit") return "Credit";
  return "Draft";
}
// Works from the label back to the status: a value that statusLabel doesn't know, say "foo", is
// labelled "Draft" and is therefore sent as "draft" too. Without this the badge could carry a
// status that contradicts its own label. A new status has to be added to statusLabel first, or it
// shows up here as a draft.
json badge(const std::string& status) {
  const std::string known = statusLabel(status) == "Draft" ? "draft" : status;
  return {{"status", known}, {"label", statusLabel(status)}};
}

std::string rateLabel(double rate) { return rateText(rate) + "%"; }

std::string invoiceTitle(const Invoice& invoice) {
  return std::string(invoice.isCredit() ? "Credit invoice " : "Invoice ") + invoice.number.value_or("(draft)");
}

// Falls back to a comma when the formatter's input context has no decimalSeparator.
std::string separatorOf(const BusinessView& view) {
  return view.formatter.inputContext().value("decimalSeparator", ",");
}

// The value is the text from rateText, the same text lineForms and expenseEditor write for a
// stored rate, so a form finds its choice by comparing strings. Callers append their own extra
// choice: "reverse" for invoice lines, "other" for expenses.
json rateChoices(const BusinessView& view) {
  json out = json::array();
  for (double rate : view.profile.btwRates) out.push_back({{"value", rateText(rate)}, {"label", rateLabel(rate)}});
  return out;
}

// The draft editor's lines as typed text.
json lineForms(const BusinessView& view, const Invoice& invoice) {
  json out = json::array();
  const std::string separator = separatorOf(view);
  for (const auto& line : invoice.lines) {
    // The sign is put in front by hand, so amountWithSeparator is given the magnitude only: -1250
    // cents becomes "-" followed by the text for 1250.
    const std::int64_t price = line.unitPriceCents;
    out.push_back({{"id", line.id},
                   {"description", line.description},
                   {"quantity", quantityText(line.quantity, separator)},
                   {"price", (price < 0 ? "-" : "") + amountWithSeparator(price < 0 ? -price : price, separator)},
                   {"rate", line.reverseCharge ? "reverse" : rateText(line.btwRate)},
                   {"timeEntryIds", line.timeEntryIds}});
  }
  return out;
}

}  // namespace

// Groups come from totals() in its own order. A group without a rate is the reverse-charged part,
// so its label names the base amount but no percentage.
json totalsBox(const BusinessView& view, const std::vector<InvoiceLine>& lines) {
  const Totals t = totals(lines);
  json groups = json::array();
  for (const auto& group : t.groups)
    groups.push_back({{"label", group.rate ? "BTW " + rateLabel(*group.rate) + " over " + view.money(group.baseCents)
                                           : "BTW verlegd (" + view.money(group.baseCents) + ")"},
                      {"amount", view.money(group.btwCents)}});
  return {{"net", view.money(t.netCents)}, {"groups", groups}, {"gross", view.money(t.grossCents)}};
}

// One pass serves two purposes: it counts what is open over all invoices and draws the rows of the
// chosen filter. Counting therefore comes before the filter test, and the subtitle and the number
// behind "Open" stay the same whichever filter is picked.
json invoicesPage(const BusinessView& view, const std::string& filter, std::size_t limit) {
  std::int64_t openCents = 0;
  int open = 0, overdue = 0;
  views::Paging page(limit);
  json rows = json::array();
  for (const auto& invoice : view.store.invoices()) {
    const std::string status = view.shown(invoice);
    // Overdue is a part of open, not a separate group. One sent invoice of 10000 cents and one
    // overdue invoice of 5000 give open = 2, overdue = 1 and openCents = 15000.
    const bool isOpen = status == "sent" || status == "overdue";
    // The open sum covers every invoice; the rest need their totals only when drawn.
    const std::int64_t gross = isOpen ? totals(invoice.lines).grossCents : 0;
    if (isOpen) {
      ++open;
      openCents += gross;
    }
    overdue += status == "overdue";
    // A filter other than open, drafts or paid keeps every invoice, so "all" needs no case of its
    // own. Credit invoices and credited ones match none of the three named filters and show up
    // only there.
    const bool keep = filter == "open"     ? isOpen
                      : filter == "drafts" ? status == "draft"
                      : filter == "paid"   ? status == "paid"
                                           : true;
    // The filter is tested first, so take() runs just for matching invoices and the limit counts
    // rows of this filter. It has to be continue and not break: invoices after a full page still
    // count towards the open sum.
    if (!keep || !page.take()) continue;
    // The due date is the starting point and later lines replace it. A paid invoice without a
    // paidDate keeps the due text.
    std::string when = "Due " + view.date(invoice.dueDate);
    if (status == "paid" && invoice.paidDate) when = "Paid " + view.date(*invoice.paidDate);
    if (status == "draft") when = "Created " + view.date(invoice.issueDate);
    rows.push_back({{"id", invoice.id},
                    {"title", std::string(invoice.isCredit() ? "Credit " : "") + invoice.number.value_or("Draft") +
                                  " · " + BusinessView::invoiceClient(invoice)},
                    {"subtitle", when},
                    {"amount", view.money(isOpen ? gross : totals(invoice.lines).grossCents)},
                    {"badge", badge(status)}});
  }
  // Tells an empty store from a filter without matches. Only the empty store hides the filters and
  // sets the empty state's action to true.
  const bool any = view.store.invoices().size() > 0;
  json empty = nullptr;
  if (rows.empty())
    empty = {{"title", any ? "Nothing here" : "No invoices yet"},
             {"text", "Create an invoice from your hours or from lines you type. It becomes a PDF in your own style."},
             {"action", !any}};
  json answer = {
      {"subtitle", open
                       ? view.money(openCents) + " open" + (overdue ? " · " + std::to_string(overdue) + " overdue" : "")
                       : "Business admin"},
      {"filters",
       any ? json::array({{{"value", "all"}, {"label", "All"}},
                          {{"value", "open"}, {"label", "Open" + (open ? " (" + std::to_string(open) + ")" : "")}},
                          {{"value", "drafts"}, {"label", "Drafts"}},
                          {{"value", "paid"}, {"label", "Paid"}}})
           : json::array()},
      {"rows", rows},
      {"empty", empty}};
  // Comes after the loop, once Paging has been offered every matching row.
  page.addTo(answer);
  return answer;
}

json invoicePage(const BusinessView& view, const std::string& id) {
  const Invoice* found = view.store.findInvoice(id);
  // An unknown id gives an object with notFound as its only key, so a caller must check for that
  // before reading any other field.
  if (!found) return {{"notFound", {{"title", "Invoice not found"}, {"text", "It may have been deleted."}}}};
  const Invoice& invoice = *found;
  // The badge uses the shown status, while the action flags below test the stored invoice.status.
  // The two can differ, so don't swap one for the other.
  const std::string status = view.shown(invoice);
  // Finds credit invoices by walking the whole store, because the link is held by the credit
  // invoice and not by the one it credits. Drafts are included and, lacking a number, are named "a
  // draft credit invoice".
  json credits = json::array();
  for (const auto& other : view.store.invoices())
    if (other.creditsInvoiceId == invoice.id)
      credits.push_back(
          {{"id", other.id}, {"text", "Credited by " + other.number.value_or("a draft credit invoice") + "."}});
  // Stays null for an ordinary invoice and also when the credited invoice can't be found, so the
  // answer names only an original that the store still has.
  json creditsInvoice = nullptr;
  if (invoice.creditsInvoiceId)
    if (const Invoice* original = view.store.findInvoice(*invoice.creditsInvoiceId))
      creditsInvoice = {{"id", original->id}, {"text", "Credits invoice " + original->number.value_or("") + "."}};
  // A line whose amount can't be worked out is listed with 0 instead of being dropped.
  json lines = json::array();
  for (const auto& line : invoice.lines)
    lines.push_back(
        {{"description", line.description.empty() ? "—" : line.description},
         {"detail", quantityText(line.quantity, separatorOf(view)) + " × " + view.money(line.unitPriceCents) + " · " +
                        (line.reverseCharge ? "BTW verlegd" : "BTW " + rateLabel(line.btwRate))},
         {"amount", view.money(lineAmount(line).value_or(0))},
         {"timeEntries", static_cast<int>(line.timeEntryIds.size())}});
  json facts = json::array();
  facts.push_back({{"label", "Invoice date"}, {"value", view.date(invoice.issueDate)}});
  // A credit invoice gets no due date.
  if (!invoice.isCredit()) facts.push_back({{"label", "Due date"}, {"value", view.date(invoice.dueDate)}});
  if (invoice.paidDate) facts.push_back({{"label", "Paid on"}, {"value", view.date(*invoice.paidDate)}});
  if (!invoice.reference.empty()) facts.push_back({{"label", "Reference"}, {"value", invoice.reference}});
  json address = json::array();
  std::string rest = invoice.clientAddress;
  // Cuts the address at newlines and leaves out blank lines. "Main 1\n\nUtrecht" is cut at 6,
  // which gives "Main 1"; the rest starts with a newline, so an empty piece is skipped; "Utrecht"
  // has no newline left, so it is taken whole and the empty rest ends the loop. An address that
  // ends in a newline adds no blank line.
  for (std::size_t at; !rest.empty();) {
    at = rest.find('\n');
    const std::string lineText = rest.substr(0, at);
    if (!lineText.empty()) address.push_back(lineText);
    rest = at == std::string::npos ? "" : rest.substr(at + 1);
  }
  // True as soon as some invoice credits this one, a draft credit included. It switches canCredit
  // off, so a second credit isn't offered while the first is still being written.
  const bool named = std::any_of(view.store.invoices().begin(), view.store.invoices().end(),
                                 [&](const Invoice& other) { return other.creditsInvoiceId == invoice.id; });
  // A credit invoice can be neither marked paid nor credited itself, and a draft can't be
  // credited. The editor part is built only for drafts; for an issued invoice it is null, which
  // leaves the page nothing to edit with.
  return {
      {"id", invoice.id},
      {"title", invoiceTitle(invoice)},
      {"badge", badge(status)},
      {"draft", invoice.isDraft()},
      {"credit", invoice.isCredit()},
      {"client",
       {{"name", invoice.clientName},
        {"address", address},
        {"btw", invoice.clientBtwNumber.empty() ? json(nullptr) : json("BTW " + invoice.clientBtwNumber)}}},
      {"facts", facts},
      {"creditsInvoice", creditsInvoice},
      {"creditedBy", credits},
      {"lines", lines},
      {"totals", totalsBox(view, invoice.lines)},
      {"canMarkPaid", !invoice.isCredit() && invoice.status == "sent"},
      {"canMarkUnpaid", invoice.status == "paid"},
      {"canCredit", !invoice.isCredit() && !invoice.isDraft() && invoice.status != "credited" && !named},
      {"issueLabel", invoice.isCredit() ? "Issue credit invoice" : "Mark as sent"},
      {"issueTitle", invoice.isCredit() ? "Issue this credit invoice?" : "Mark as sent?"},
      {"editor",
       invoice.isDraft()
           ? json{{"form",
                   {{"clientId", invoice.clientId.value_or("")},
                    {"clientName", invoice.clientName},
                    {"clientAddress", invoice.clientAddress},
                    {"clientBtwNumber", invoice.clientBtwNumber},
                    {"reference", invoice.reference},
                    {"issueDate", invoice.issueDate},
                    {"dueDate", invoice.dueDate},
                    {"notes", invoice.notes},
                    {"lines", lineForms(view, invoice)}}},
                  {"clients", view.clientChoices(invoice.clientId)},
                  {"rates",
                   [&] {
                     // Reverse charge is not a rate in the profile, so it is added here. Its value
                     // must stay "reverse", the text lineForms writes for such a line.
                     json rates = rateChoices(view);
                     rates.push_back({{"value", "reverse"}, {"label", "BTW verlegd"}});
                     return rates;
                   }()},
                  {"newLine",
                   [&] {
                     // A template for the editor's next line: the profile's defaults, with the
                     // price replaced by the rate that holds for this client. Without a client,
                     // effectiveRate gets a null pointer and has just the profile to go by.
                     InvoiceLine line = newLine(view.profile);
                     line.unitPriceCents = effectiveRate(
                         invoice.clientId ? view.store.findClient(*invoice.clientId) : nullptr, view.profile);
                     // The line is wrapped in a throwaway invoice so that lineForms can format it.
                     // That keeps a new line in exactly the same shape and number format as the
                     // stored ones.
                     Invoice one;
                     one.lines = {line};
                     return lineForms(view, one)[0];
                   }()},
                  {"descriptionLimit", kLineDescriptionMax},
                  {"termHint", "Payment term: " + texts::counted(view.profile.paymentTermDays, "day")},
                  {"korNote", view.profile.kor ? json("KOR is on in your business profile: the invoice says you are "
                                                      "exempt from BTW.")
                                               : json(nullptr)},
                  {"needsProfile", view.profile.companyName.empty()}}
           : json(nullptr)},
      {"updatedAt", invoice.updatedAt}};
}

json newInvoiceDialog(const BusinessView& view, const std::optional<std::string>& clientId, bool chosen) {
  // The chosen flag separates "nothing picked yet" from "no client picked on purpose", which an
  // empty clientId alone can't express. With chosen set, an empty client is respected; without it,
  // the first client that isn't archived replaces whatever was passed. If there is no such client,
  // clientId is kept.
  std::optional<std::string> client = clientId;
  if (!chosen)
    for (const auto& c : view.store.clients())
      if (!c.archived) {
        client = c.id;
        break;
      }
  // Has to follow the choice above, since the hours offered belong to the client that ends up
  // selected.
  const auto unbilled = view.store.unbilledTime(client);
  std::int64_t minutes = 0;
  for (const TimeEntry* entry : unbilled) minutes += entry->minutes;
  // Exactly one of billLabel and noneText is filled and the other is null. Entries of 60 and 30
  // minutes add up to 90, which reads "Bill 1:30 h of unbilled time".
  return {
      {"title", "New invoice"},
      {"description", "It starts as a draft. It gets its number when you send it."},
      {"submitLabel", "Create draft"},
      {"clientId", client.value_or("")},
      {"clients", view.clientChoices(client)},
      {"billLabel", unbilled.empty()
                        ? json(nullptr)
                        : json("Bill " + formatDuration(minutes) + " h of unbilled time (" +
                               texts::counted(static_cast<std::int64_t>(unbilled.size()), "entry", "entries") + ")")},
      {"noneText",
       unbilled.empty() ? json("No unbilled hours for this client. You can add lines yourself.") : json(nullptr)}};
}

// The invoice list is fetched once and shared by the numbering check and all four quarters, so the
// warning and the figures rest on the same records.
json reportsPage(const BusinessView& view, int year) {
  const auto invoices = view.store.invoiceList();
  const auto check = numberingCheck(invoices, year);
  json warning = nullptr;
  if (!check.ok()) {
    // Joins the numbers with commas: 3 and 5 become "3, 5". The separator is written only when
    // something is already in the text.
    const auto list = [](const std::vector<std::int64_t>& numbers) {
      std::string out;
      for (auto n : numbers) out += (out.empty() ? "" : ", ") + std::to_string(n);
      return out;
    };
    std::string text = "Invoice numbers in " + std::to_string(year) + " are not unbroken: ";
    if (!check.missing.empty()) text += "missing " + list(check.missing);
    if (!check.duplicates.empty()) text += " duplicate " + list(check.duplicates);
    warning = text + ". This can happen after importing a backup.";
  }
  // Taken from today and not from the requested year. Another year therefore has no quarter marked
  // as current.
  const Quarter now = quarterOf(view.today);
  json quarters = json::array();
  // All four quarters are listed, also those without any invoices or expenses.
  for (int q = 1; q <= 4; ++q) {
    const auto report = quarterReport(invoices, view.store.expenseList(), year, q);
    json rows = json::array();
    // Groups without a rate are skipped here because reverse-charged turnover has its own row
    // below; drawing both would show it twice.
    for (const auto& group : report.turnover)
      if (group.rate)
        rows.push_back({{"label", "Turnover " + rateLabel(*group.rate) + " (" + view.money(group.baseCents) + ")"},
                        {"amount", view.money(group.btwCents)}});
    // Left out when zero, unlike the two BTW rows that follow, which are there in every quarter.
    if (report.reverseChargeCents)
      rows.push_back({{"label", "BTW verlegd turnover"}, {"amount", view.money(report.reverseChargeCents)}});
    rows.push_back({{"label", "BTW charged"}, {"amount", view.money(report.btwChargedCents)}});
    // The minus is part of the text: btwPaidCents is passed on as it is and shown as a deduction.
    rows.push_back(
        {{"label", "BTW paid on expenses (voorbelasting)"}, {"amount", "− " + view.money(report.btwPaidCents)}});
    // The words carry the sign, so the amount itself is shown without one. A balance of -4200
    // reads "To get back" with the money text of 4200 and tone "success"; 4200 reads "To pay" with
    // "danger"; exactly 0 is "To pay" with "neutral".
    const bool toPay = report.balanceCents >= 0;
    quarters.push_back({{"title", "Q" + std::to_string(q) + " " + std::to_string(year)},
                        {"balance", (toPay ? "To pay " : "To get back ") +
                                        view.money(toPay ? report.balanceCents : -report.balanceCents)},
                        {"tone", toPay ? (report.balanceCents > 0 ? "danger" : "neutral") : "success"},
                        {"current", year == now.year && q == now.quarter},
                        {"rows", rows},
                        {"counts", texts::counted(report.invoiceCount, "invoice") + " · " +
                                       texts::counted(report.expenseCount, "expense") + " · " +
                                       view.money(report.expensesCents) + " spent"}});
  }
  return {{"year", year},
          {"disclaimer",
           "This is an overview to help you prepare your BTW return, not tax advice. Rates and rules change: check "
           "them yourself (or with your accountant) before filing with the Belastingdienst."},
          {"warning", warning},
          {"quarters", quarters},
          {"hours", hoursSection(view, year)},
          {"timerRunning", view.store.runningTimer() != nullptr}};
}

json expensesPage(const BusinessView& view, std::size_t limit) {
  views::Paging page(limit);
  json rows = json::array();
  for (const auto& expense : view.store.expenses()) {
    // Goes on after the page is full, so Paging is asked about every expense and not just about
    // the drawn ones.
    if (!page.take()) continue;
    // The first filled text wins: supplier, then description, then the plain word "Expense".
    const std::string title = !expense.supplier.empty()      ? expense.supplier
                              : !expense.description.empty() ? expense.description
                                                             : "Expense";
    std::string subtitle = view.date(expense.date) + " · " + expense.category;
    // The description is added only if the supplier took the title; otherwise it is the title
    // already and would be shown twice.
    if (!expense.supplier.empty() && !expense.description.empty()) subtitle += " · " + expense.description;
    if (expense.paymentId) subtitle += " · Linked to Finance";
    rows.push_back({{"id", expense.id},
                    {"title", title},
                    {"hasReceipt", expense.receiptFileId.has_value()},
                    {"subtitle", subtitle},
                    {"amount", view.money(expense.amountCents)},
                    {"btw", "BTW " + view.money(expense.btwCents)}});
  }
  json answer = {{"rows", rows},
                 {"empty", rows.empty() ? json{{"title", "No business expenses yet"},
                                               {"text",
                                                "Add what you buy for your business, with the BTW and a photo of "
                                                "the receipt."}}
                                        : json(nullptr)}};
  page.addTo(answer);
  return answer;
}

// A null expense means a new one. Every read through the pointer depends on editing, so a field
// added here needs the same guard.
json expenseEditor(const BusinessView& view, const Expense* expense, const std::vector<PaymentChoice>& payments) {
  const bool editing = expense != nullptr;
  const std::string separator = separatorOf(view);
  json rates = rateChoices(view);
  // The choice for an expense without a single rate; the form below selects it when btwRate is
  // empty.
  rates.push_back({{"value", "other"}, {"label", "Other / mixed"}});
  // Preselects the profile's first rate for a new expense, or "21" when the profile lists none.
  const std::string firstRate = view.profile.btwRates.empty() ? "21" : rateText(view.profile.btwRates.front());
  json categories = json::array();
  for (auto name : kExpenseCategories) categories.push_back({{"value", name}, {"label", name}});
  json paymentChoices = json::array({{{"value", ""}, {"label", "Not linked"}}});
  // Looks up by payment id what belongs to a choice in paymentChoices. Starting as an object keeps
  // it {} and not null when there are no payments.
  json paymentFacts = json::object();
  for (const auto& payment : payments) {
    paymentChoices.push_back(
        {{"value", payment.id},
         {"label", view.date(payment.paidDate) + " · " + payment.billName + " · " + view.money(payment.amountCents)}});
    // Written the way the form holds its own fields, with the amount as input text and the date as
    // stored, whereas the label above uses the display formats. The bill's name stands in for the
    // supplier.
    paymentFacts[payment.id] = {{"amount", amountWithSeparator(payment.amountCents, separator)},
                                {"date", payment.paidDate},
                                {"supplier", payment.billName}};
  }
  // Stays null for a new expense, for one without a receipt and when the file can't be found in
  // the store. Otherwise the answer carries the file's whole dataUrl.
  json receipt = nullptr;
  if (editing && expense->receiptFileId)
    if (const BizFile* file = view.store.findFile(*expense->receiptFileId))
      receipt = {{"id", file->id}, {"name", file->name}, {"type", file->type}, {"dataUrl", file->dataUrl}};
  return {{"title", editing ? "Edit expense" : "New expense"},
          {"description", "The BTW you paid counts as voorbelasting in your BTW overview."},
          {"submitLabel", editing ? "Save" : "Add expense"},
          {"expenseId", editing ? json(expense->id) : json(nullptr)},
          {"form",
           {{"date", editing ? expense->date : view.today},
            {"supplier", editing ? expense->supplier : ""},
            {"description", editing ? expense->description : ""},
            {"amount", editing ? amountWithSeparator(expense->amountCents, separator) : ""},
            {"btwRate", editing ? (expense->btwRate ? rateText(*expense->btwRate) : "other") : firstRate},
            {"btw", editing ? amountWithSeparator(expense->btwCents, separator) : ""},
            {"category", editing ? expense->category : "Other"},
            {"paymentId", editing ? expense->paymentId.value_or("") : ""},
            {"notes", editing ? expense->notes : ""}}},
          {"btwTyped", editing},
          {"rates", rates},
          {"categories", categories},
          {"payments", paymentChoices},
          {"paymentFacts", paymentFacts},
          {"receipt", receipt}};
}

}  // namespace quorbit::business
