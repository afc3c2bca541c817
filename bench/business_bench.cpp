// Business figures over ten years of a freelancer's records: 50 clients,
// 20,000 time entries, 2,000 invoices of five lines and 3,000 expenses. Each
// view as its page asks for it.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/median_timing.hpp"
#include "core/testing/temp_database.hpp"
#include "money/business/business_views.hpp"
#include "money/business/invoice_views.hpp"

using namespace quorbit;
using namespace quorbit::business;
using quorbit::bench::medianMs;

namespace {

// A day of the ten years before 2026-03-10, spread evenly.
std::string dayOf(int i, int of) {
  // Integer division spreads the index over 3,650 days: dayOf(1000, 2000) gives day 1825, so year
  // 2021, inYear 0, and 2021-01-01. With i below of, day stays at 3649 or less and the year
  // between 2016 and 2025. Years count as 365 days, leap years too.
  const int day = i * 3650 / of;
  const int year = 2016 + day / 365, inYear = day % 365;
  // Ten characters of date and the terminating zero.
  char out[11];
  // inYear / 31 is at most 11, so the month stays within 1 to 12, and a day of at most 28 exists
  // in any month. Month and day are worked out apart, so dates can step back within a month:
  // inYear 27 gives 01-28 and inYear 28 gives 01-01.
  std::snprintf(out, sizeof out, "%04d-%02d-%02d", year, 1 + inYear / 31 % 12, 1 + inYear % 28);
  return out;
}

}  // namespace

// Fills one store table by table through importJson, with records linked by ids built from the
// loop index, then checks the counts before a figure is printed. The page timings come first; the
// answer sizes after them are single untimed calls.
int main() {
  quorbit::testing::TempDatabase temp(1773144000000, "quorbit-business-bench");  // 2026-03-10
  BusinessStore store(*temp.db, temp.clock);
  store.load(temp.key);
  const std::string stamp = "2026-01-01T00:00:00.000Z";

  nlohmann::json clients = nlohmann::json::array();
  for (int i = 0; i < 50; ++i) {
    Client c;
    c.id = "client-" + std::to_string(i);
    c.name = "Client " + std::to_string(i);
    // Clients 9, 19, 29, 39 and 49 are archived, five of the fifty.
    c.archived = i % 10 == 9;
    c.createdAt = c.updatedAt = stamp;
    clients.push_back(clientSchema().toJson(c));
  }
  store.importJson("bizClients", clients);

  nlohmann::json invoices = nlohmann::json::array();
  for (int i = 0; i < 2000; ++i) {
    Invoice inv;
    inv.id = "invoice-" + std::to_string(i);
    inv.clientId = "client-" + std::to_string(i % 50);
    inv.clientName = "Client " + std::to_string(i % 50);
    inv.issueDate = dayOf(i, 2000);
    inv.dueDate = inv.issueDate;
    // Taken from the issue date, so it has to follow it; the number below is built from this year.
    inv.year = std::stoi(inv.issueDate.substr(0, 4));
    // The dates put 200 invoices in each year, so the sequence starts again just as the year
    // changes and numbers stay unique: invoice 199 is 2016-200 and invoice 200 is 2017-1.
    inv.sequence = i % 200 + 1;
    inv.number = std::to_string(*inv.year) + "-" + std::to_string(*inv.sequence);
    // Every seventh invoice stays unpaid and gets no paidDate, 286 of the 2,000.
    inv.status = i % 7 == 0 ? "sent" : "paid";
    if (inv.status == "paid") inv.paidDate = inv.issueDate;
    inv.sentAt = stamp;
    for (int l = 0; l < 5; ++l) {
      InvoiceLine line;
      line.id = inv.id + "-line-" + std::to_string(l);
      line.description = "Work " + std::to_string(l);
      line.quantity = 1 + l;
      line.unitPriceCents = 9000;
      // The fifth line has another rate, so each invoice mixes two rates.
      line.btwRate = l == 4 ? 9 : 21;
      inv.lines.push_back(line);
    }
    inv.createdAt = inv.updatedAt = stamp;
    invoices.push_back(invoiceSchema().toJson(inv));
  }
  store.importJson("bizInvoices", invoices);

  nlohmann::json entries = nlohmann::json::array();
  for (int i = 0; i < 20000; ++i) {
    TimeEntry e;
    e.id = "entry-" + std::to_string(i);
    e.clientId = "client-" + std::to_string(i % 50);
    e.project = "Project " + std::to_string(i % 12);
    e.date = dayOf(i, 20000);
    e.minutes = 30 + i % 240;
    // Each invoice gets nine entries and every tenth entry stays without one: entry 20 has no
    // invoice, entries 21 to 29 belong to invoice-2. i / 10 ends at 1999, the last invoice made
    // above.
    if (i % 10 != 0) e.invoiceId = "invoice-" + std::to_string(i / 10);
    e.createdAt = e.updatedAt = stamp;
    entries.push_back(timeEntrySchema().toJson(e));
  }
  store.importJson("bizTimeEntries", entries);

  nlohmann::json expenses = nlohmann::json::array();
  for (int i = 0; i < 3000; ++i) {
    Expense x;
    x.id = "expense-" + std::to_string(i);
    x.date = dayOf(i, 3000);
    x.supplier = "Supplier " + std::to_string(i % 30);
    x.amountCents = 1210 + i;
    x.btwCents = 210;
    x.createdAt = x.updatedAt = stamp;
    expenses.push_back(expenseSchema().toJson(x));
  }
  store.importJson("bizExpenses", expenses);

  // A record the schema refused would make the figures flatter than they are.
  if (store.clients().size() != 50 || store.invoices().size() != 2000 || store.timeEntries().size() != 20000 ||
      store.expenses().size() != 3000)
    std::abort();

  Settings settings;
  Formatter formatter(settings, temp.clock);
  // Makes a new BusinessView at each call, so the cost of building it is part of every figure.
  const auto view = [&] { return BusinessView(store, formatter); };
  std::printf("business.overview_view: %.2f ms\n", medianMs([&] { (void)overview(view()); }));
  std::printf("business.clients_view: %.2f ms\n", medianMs([&] { (void)clientsPage(view(), false); }));
  std::printf("business.invoices_view: %.2f ms\n", medianMs([&] { (void)invoicesPage(view(), "all"); }));
  std::printf("business.reports_view: %.2f ms\n", medianMs([&] { (void)reportsPage(view(), 2025); }));
  // The long lists as their pages first open them, and what crosses the bridge.
  std::printf("business.time_view: %.2f ms\n", medianMs([&] { (void)timePage(view(), ""); }));
  std::printf("business.expenses_view: %.2f ms\n", medianMs([&] { (void)expensesPage(view()); }));
  // Size of the answer as JSON text, in units of 1,024 bytes.
  const auto kilobytes = [](const nlohmann::json& answer) { return static_cast<double>(answer.dump().size()) / 1024; };
  std::printf("business.time_answer: %.0f kB\n", kilobytes(timePage(view(), "")));
  std::printf("business.invoices_answer: %.0f kB\n", kilobytes(invoicesPage(view(), "all")));
  std::printf("business.expenses_answer: %.0f kB\n", kilobytes(expensesPage(view())));
  std::printf("business.reports_answer: %.0f kB\n", kilobytes(reportsPage(view(), 2025)));
}
