// Clients and invoices in the palette while Business admin is on, and the
// entries to the timer and a new invoice.
#include "money/business/business_store.hpp"
#include "shell/palette/palette_module.hpp"
#include "shell/palette/palette_modules.hpp"

namespace quorbit::palette {
namespace {

std::string invoiceTitle(const business::Invoice& invoice) {
  return (invoice.isCredit() ? "Credit " : "") + invoice.number.value_or("Draft") + " · " +
         (invoice.clientName.empty() ? "No client" : invoice.clientName);
}

}  // namespace

void addBusinessToPalette(Registry& registry, session::Session&) {
  using business::BusinessStore;
  using business::Client;
  using business::Invoice;
  // One switch is handed to both kinds and both quick-create entries, so they follow the same
  // setting.
  constexpr auto kOn = &Settings::businessEnabled;
  registry.kind<BusinessStore, Client>({
      .name = "client",
      .heading = "Clients",
      .table = "bizClients",
      .enabled = kOn,
      .records = [](const BusinessStore& store) { return store.clients().pointers(); },
      .texts =
          [](const Client& client, const BusinessStore&, const Formatter&, RecordTexts& texts) {
            // Archived clients are not filtered out here; they are registered like the others and
            // told apart by the result line.
            texts.title = client.name;
            texts.other(client.contactPerson);
            texts.other(client.email);
            texts.other(client.notes);
            texts.other(client.btwNumber);
          },
      .entry =
          [](const Client& client, const BusinessStore&, const EntryContext&) {
            // Leads to the client list as a whole, since no client id goes into the route.
            return ResultEntry{client.name, client.archived ? "Archived client" : "Client", goTo("/business/clients")};
          },
  });
  registry.kind<BusinessStore, Invoice>({
      .name = "invoice",
      .heading = "Invoices",
      .table = "bizInvoices",
      .enabled = kOn,
      .records = [](const BusinessStore& store) { return store.invoices().pointers(); },
      .texts =
          [](const Invoice& invoice, const BusinessStore&, const Formatter&, RecordTexts& texts) {
            // The same helper fills the searched title and the shown one, so the two cannot drift
            // apart. The words "Draft" and "No client" are thereby part of the searched text too.
            texts.title = invoiceTitle(invoice);
            texts.other(invoice.reference);
            texts.other(invoice.notes);
            // Descriptions of the invoice lines count as the invoice's own text, so an invoice can
            // be found by what was billed.
            for (const auto& line : invoice.lines) texts.other(line.description);
          },
      .entry =
          [](const Invoice& invoice, const BusinessStore&, const EntryContext& context) {
            // Drafts get a capitalised word; other statuses appear exactly as stored.
            const std::string status = invoice.isDraft() ? "Draft" : invoice.status;
            // An empty issue date becomes an empty part, so the formatter is not given a blank
            // date.
            return ResultEntry{
                invoiceTitle(invoice),
                joinedParts({status, invoice.issueDate.empty() ? std::string()
                                                               : context.formatter.formatDate(invoice.issueDate)}),
                goTo(routeTo("/business/invoices/", invoice.id))};
          },
  });
  registry.quickCreate(
      {.slot = "startTimer", .label = "Start a timer or add hours", .action = goTo("/business/time"), .enabled = kOn});
  registry.quickCreate(
      {.slot = "newInvoice", .label = "New invoice", .action = goTo("/business/invoices"), .enabled = kOn});
}

}  // namespace quorbit::palette
