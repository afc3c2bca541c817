// CSV exports of bills, payments and the business administration.
#include "exchange/export/landed_csv_exports.hpp"
#include "money/business/business_records.hpp"
#include "money/business/invoice_rules.hpp"

namespace quorbit::exports {
namespace {

using nlohmann::json;

// Adds two exports, bills and payments. In both, cells match columns by position, so the column
// list and the row must change together.
void addBillsCsv(CsvExports& csv) {
  csv.addRecords("bills", "Bills", "bills",
                 {textColumn("Name"), textColumn("Type"), moneyColumn("Amount"), textColumn("Category"),
                  textColumn("Frequency"), textColumn("Next due date"), textColumn("Payment method"),
                  booleanColumn("Active"), booleanColumn("Paid (one-off)"), textColumn("Notes")},
                 [](const json& bill, const RecordSource& source) {
                   // Most frequencies are written as stored. A custom one is spelled out from its
                   // interval and unit: 2 and "week" give "every 2 week", and a missing interval
                   // counts as 1.
                   std::string frequency = textOf(bill, "frequency");
                   if (frequency == "custom")
                     frequency = "every " + std::to_string(bill.value("customInterval", std::int64_t{1})) + " " +
                                 textOf(bill, "customUnit");
                   // The amount is handed over as stored, in cents; the money column marks it as
                   // an amount.
                   return CsvRow{valueOf(bill, "name"),
                                 valueOf(bill, "kind"),
                                 valueOf(bill, "amountCents"),
                                 source.nameOf("categories", idOf(bill, "categoryId")),
                                 frequency,
                                 valueOf(bill, "nextDueDate"),
                                 valueOf(bill, "paymentMethod"),
                                 valueOf(bill, "active"),
                                 valueOf(bill, "paid"),
                                 valueOf(bill, "notes")};
                 });
  // The last argument sorts on the paid date, latest first. Comparing as text is enough for ISO
  // dates, and the strict comparison returns false for equal dates, as a sort order requires.
  csv.addRecords(
      "payments", "Payments", "payments",
      {textColumn("Paid on"), textColumn("Bill"), moneyColumn("Amount"), textColumn("Category"),
       textColumn("Due date")},
      [](const json& payment, const RecordSource& source) {
        // The bill's name is read from the payment itself, not looked up, so the row does not
        // depend on the bill still being there. The category is looked up by its id.
        return CsvRow{valueOf(payment, "paidDate"), valueOf(payment, "billName"), valueOf(payment, "amountCents"),
                      source.nameOf("categories", idOf(payment, "categoryId")), valueOf(payment, "dueDate")};
      },
      [](const json& a, const json& b) { return textOf(a, "paidDate") > textOf(b, "paidDate"); });
}

// Each cell comes from the client record itself, so the record source goes unused.
void addClientsCsv(CsvExports& csv) {
  csv.addRecords(
      "bizClients", "Clients", "bizClients",
      {textColumn("Name"), textColumn("Contact"), textColumn("Email"), textColumn("Phone"), textColumn("Address"),
       textColumn("BTW number"), moneyColumn("Hourly rate"), booleanColumn("Archived"), textColumn("Notes")},
      [](const json& client, const RecordSource&) {
        // The hourly rate is in cents, to match its money column.
        return CsvRow{valueOf(client, "name"),
                      valueOf(client, "contactPerson"),
                      valueOf(client, "email"),
                      valueOf(client, "phone"),
                      valueOf(client, "address"),
                      valueOf(client, "btwNumber"),
                      valueOf(client, "hourlyRateCents"),
                      valueOf(client, "archived"),
                      valueOf(client, "notes")};
      });
}

// Client and invoice are stored as ids and looked up for each entry; the project is text on the
// entry itself. Rows are sorted by date, latest first.
void addTimeEntriesCsv(CsvExports& csv) {
  csv.addRecords(
      "bizTimeEntries", "Time entries", "bizTimeEntries",
      {textColumn("Date"), textColumn("Client"), textColumn("Project"), textColumn("Description"), moneyColumn("Hours"),
       booleanColumn("Billable"), textColumn("Invoice")},
      [](const json& entry, const RecordSource& source) {
        // Hours to hundredths, half away from zero, written as money.
        const std::int64_t minutes = entry.value("minutes", std::int64_t{0});
        // Integer division cuts toward zero, so half the divisor is added first, with the sign of
        // the minutes. 10 minutes give (1000 + 30) / 60 = 17, shown as 0.17 hours, and -10 minutes
        // give -17. The money column then writes hours with the same decimal sign as amounts.
        const std::int64_t hundredths = (minutes * 100 + (minutes < 0 ? -30 : 30)) / 60;
        // Stays an empty cell when the entry is on no invoice or the invoice is not found.
        CsvValue invoice;
        const auto invoiceId = idOf(entry, "invoiceId");
        // Asks for the id first, because an empty number alone could not tell a missing invoice
        // from one that has no number yet. The second is shown as "draft".
        if (!source.nameOf("bizInvoices", invoiceId, "id").empty()) {
          const std::string number = source.nameOf("bizInvoices", invoiceId, "number");
          invoice = number.empty() ? std::string("draft") : number;
        }
        return CsvRow{valueOf(entry, "date"),
                      source.nameOf("bizClients", idOf(entry, "clientId")),
                      valueOf(entry, "project"),
                      valueOf(entry, "description"),
                      hundredths,
                      valueOf(entry, "billable"),
                      invoice};
      },
      [](const json& a, const json& b) { return textOf(a, "date") > textOf(b, "date"); });
}

// Reads invoices through their schema instead of as raw JSON, because the totals are worked out
// from typed lines.
void addInvoicesCsv(CsvExports& csv) {
  using business::Invoice;
  csv.add<Invoice>(
      "bizInvoices", "Invoices", "bizInvoices", business::invoiceSchema(),
      {textColumn("Number"), textColumn("Type"), textColumn("Status"), textColumn("Client"), textColumn("Invoice date"),
       textColumn("Due date"), moneyColumn("Excl. BTW"), moneyColumn("BTW"), moneyColumn("Incl. BTW"),
       booleanColumn("BTW verlegd"), textColumn("Paid on"), textColumn("Reference")},
      [](const Invoice& invoice, const RecordSource&) {
        // Net, BTW and gross are computed from the lines at each export, so all three amounts in a
        // row rest on the same lines.
        const business::Totals totals = business::totals(invoice.lines);
        // True as soon as one line is reverse-charged, even when others are not; an invoice
        // without lines gives false.
        bool reverse = false;
        for (const auto& line : invoice.lines) reverse = reverse || line.reverseCharge;
        // An invoice without a number shows "draft", the same word the time entries use for it.
        // The client's name is the one kept on the invoice, not a lookup.
        return CsvRow{invoice.number.value_or("draft"),
                      invoice.kind,
                      invoice.status,
                      invoice.clientName,
                      invoice.issueDate,
                      invoice.dueDate,
                      totals.netCents,
                      totals.btwCents,
                      totals.grossCents,
                      reverse,
                      invoice.paidDate ? CsvValue(*invoice.paidDate) : CsvValue(),
                      invoice.reference};
      });
}

void addExpensesCsv(CsvExports& csv) {
  // The receipt column tells only whether the expense holds a file id; the file itself is not
  // looked up. The BTW rate goes in a text column, apart from the two amounts in cents.
  csv.addRecords("bizExpenses", "Business expenses", "bizExpenses",
                 {textColumn("Date"), textColumn("Supplier"), textColumn("Description"), textColumn("Category"),
                  moneyColumn("Amount incl. BTW"), moneyColumn("BTW"), textColumn("BTW rate"),
                  booleanColumn("Receipt attached"), textColumn("Notes")},
                 [](const json& expense, const RecordSource&) {
                   return CsvRow{valueOf(expense, "date"),        valueOf(expense, "supplier"),
                                 valueOf(expense, "description"), valueOf(expense, "category"),
                                 valueOf(expense, "amountCents"), valueOf(expense, "btwCents"),
                                 valueOf(expense, "btwRate"),     idOf(expense, "receiptFileId").has_value(),
                                 valueOf(expense, "notes")};
                 });
}

}  // namespace

// Adds six exports, since bills and payments are registered together. registerExports calls this
// once, after the planning exports and before any handler runs.
void addMoneyCsvExports(CsvExports& csv) {
  addBillsCsv(csv);
  addClientsCsv(csv);
  addTimeEntriesCsv(csv);
  addInvoicesCsv(csv);
  addExpensesCsv(csv);
}

}  // namespace quorbit::exports
