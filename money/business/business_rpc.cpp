/*
 * Answers the "business." bridge calls: it reads the JSON parameters, runs form checks and store
 * calls, and shapes the JSON reply. registerBusiness adds one BusinessStore to the session and
 * hands it, the session and two reading lambdas to the helpers that put the handlers on the
 * router. Pages and editors read through `view`, which pairs the readable store with the session's
 * formatter; changes go through the store reference. Profile, client, time and expense forms are
 * checked before their input reaches the store. Deletes answer with an "undo" object that the
 * matching restore method takes back, so the caller holds the removed record in between.
 */
#include "money/business/business_rpc.hpp"

#include <algorithm>

#include "app/params.hpp"
#include "core/crypto/base64.hpp"
#include "core/dates/calendar_date.hpp"
#include "core/settings/amount.hpp"
#include "core/stores/record_conventions.hpp"
#include "core/text/formats.hpp"
#include "core/text/unicode.hpp"
#include "money/business/btw_rules.hpp"
#include "money/business/business_forms.hpp"
#include "money/business/business_view_shapes.hpp"
#include "money/business/invoice_pdf.hpp"
#include "money/business/invoice_rules.hpp"
#include "money/business/invoice_views.hpp"
#include "money/business/time_rules.hpp"

namespace quorbit {
namespace {

using namespace business;

// Handed to Params::id together with the parameter's name, so a call that needs a record's id
// brings its own wording for that kind of record.
constexpr const char* kNoInvoice = "That invoice no longer exists.";
constexpr const char* kNoClient = "That client no longer exists.";
constexpr const char* kNoTimeEntry = "That time entry no longer exists.";
constexpr const char* kNoExpense = "That expense no longer exists.";

// {changed, file: {name, type, size, dataUrl} | null}: a file field as the form
// left it, read through the file schema. A long name is cut short first, as
// the store does, so a picked file is never refused for its name.
FileChange fileChangeOf(const nlohmann::json& field) {
  // The starting value means "leave the file alone". A field that is no object, or whose "changed"
  // is missing or false, returns it as it is.
  FileChange change;
  if (!field.is_object() || !field.value("changed", false)) return change;
  change.changed = true;
  // With changed set and no file object, `added` stays empty. That is how a removed file differs
  // from an untouched one: {changed: true, file: null} is a removal, {changed: false} is no
  // change.
  if (const auto file = field.find("file"); file != field.end() && file->is_object()) {
    // A copy, because the field is const and the name may have to be shortened. A name that isn't
    // a string is left for the schema to judge.
    nlohmann::json picked = *file;
    if (const auto name = picked.find("name"); name != picked.end() && name->is_string())
      *name = texts::cutToChars(name->get<std::string>(), kMaxFileNameChars);
    // The store gives the file its own id when it keeps it.
    BizFile start;
    start.id = stores::newId();
    // The merge is given the keys a caller may set, so the id made above is not up to the form.
    change.added = fileSchema().merge(std::move(start), picked, fileInputKeys());
  }
  return change;
}

// The payments an expense can be linked to: the latest 60 made.
std::vector<PaymentChoice> latestPayments(const bills::FinanceStore& finance) {
  // Keeps the order in which the finance store returns the payments, and takes over just the four
  // values a choice shows.
  std::vector<PaymentChoice> out;
  for (const bills::Payment* payment : finance.latestPayments(60))
    out.push_back({payment->id, payment->paidDate, payment->billName, payment->amountCents});
  return out;
}

// The message given to session.readable, which the reading lambdas go through. Handlers that call
// the store reference directly don't use it.
constexpr const char* kBusinessNotLoaded = "Couldn't load your business admin.";

// `view` arrives as a reference, but [=] copies the callable itself into each handler. That copy
// is needed: the handlers run long after this function has returned.
void registerTimeAndClientViews(Router& router, const auto& view) {
  // ---- views ----
  router.add("business.counts", [=](const json&) { return counts(view()); });
  router.add("business.timer", [=](const json&) { return timerBar(view()); });
  router.add("business.overview", [=](const json&) { return business::overview(view()); });
  router.add("business.dashboard", [=](const json&) { return dashboardCard(view()); });
  // params: weekOf (a day of the timesheet's week), limit (list entries drawn).
  router.add("business.time", [=](const json& params) {
    const Params p(params);
    return timePage(view(), p.optionalText("weekOf"), p.pageLimit(views::kPageRows));
  });
  router.add("business.timeEditor", [=](const json& params) {
    // One view serves both the lookup and the drawing, so the entry's address and the page come
    // from the same store. An empty entryId passes nullptr, which stands for a new entry; the
    // client and expense editors work the same way.
    const auto v = view();
    const std::string id = Params(params).optionalText("entryId");
    return timeEditor(v, id.empty() ? nullptr : &v.store.getEntry(id));
  });
  // params: archived.
  router.add("business.clients",
             [=](const json& params) { return clientsPage(view(), Params(params).flag("archived")); });
  router.add("business.clientEditor", [=](const json& params) {
    const auto v = view();
    const std::string id = Params(params).optionalText("clientId");
    return clientEditor(v, id.empty() ? nullptr : &v.store.getClient(id));
  });
  router.add("business.deleteClientConfirmation", [=](const json& params) {
    const auto v = view();
    return deleteClientConfirmation(v, v.store.getClient(Params(params).id("id", kNoClient)));
  });
  router.add("business.profileEditor", [=](const json&) { return profileEditor(view()); });
  // Gives back the whole result of the check, refusals included, where saveProfileForm asks the
  // same check for its validInput(). The number hint is added here because it needs the view as
  // well as the typed format; a form without a format gets the hint for "".
  router.add("business.checkProfileForm", [=](const json& params) {
    const json& form = Params(params).object("form");
    json answer = checkProfileForm(form).toJson();
    answer["numberHint"] = numberHint(view(), form.value("invoiceNumberFormat", ""));
    return answer;
  });
}

// `session` is captured by reference and must outlive the router's handlers, while `view`,
// `readable` and `finance` are copied into them. `finance` may be empty, which the expense editor
// allows for.
void registerInvoiceAndExpenseViews(Router& router, session::Session& session, const auto& readable, const auto& view,
                                    session::StoreRef<bills::FinanceStore> finance) {
  // params: filter (all, open, drafts, paid), limit (rows drawn).
  router.add("business.invoices", [=](const json& params) {
    const Params p(params);
    return invoicesPage(view(), p.optionalText("filter"), p.pageLimit(views::kPageRows));
  });
  // The id is read as optional text and passed on as it came, so the page itself deals with an
  // empty one. The methods that change an invoice use Params::id instead.
  router.add("business.invoice",
             [=](const json& params) { return invoicePage(view(), Params(params).optionalText("id")); });
  // params: lines (as typed). The totals box and line amounts while editing.
  router.add("business.draftTotals", [=](const json& params) {
    // A refusal is an ordinary answer here, not a failed call, because half-typed lines are normal
    // while editing. When readDraftLines refuses, `amounts` is still empty, the totals box is
    // drawn for no lines, and "error" carries the message.
    const auto v = view();
    json amounts = json::array();
    try {
      const auto lines = readDraftLines(Params(params).list("lines"));
      // A line without an amount counts as 0 instead of being skipped, so amounts[i] keeps
      // belonging to line i. Three lines with the second lacking an amount still give three
      // amounts.
      for (const auto& line : lines) amounts.push_back(v.money(lineAmount(line).value_or(0)));
      return json{{"totals", totalsBox(v, lines)}, {"amounts", amounts}, {"error", nullptr}};
    } catch (const UserError& error) {
      return json{{"totals", totalsBox(v, {})}, {"amounts", amounts}, {"error", error.what()}};
    }
  });
  // params: clientId ("" for no client), chosen (false: the first active client).
  router.add("business.newInvoiceDialog", [=](const json& params) {
    const Params p(params);
    return newInvoiceDialog(view(), p.maybeId("clientId"), p.flag("chosen"));
  });
  router.add("business.reports", [=, &session](const json& params) {
    // Without a year, the report falls back to the year of the quarter that holds today, by the
    // session's own date.
    const auto year = Params(params).integer("year", 1, 9999);
    return reportsPage(view(), year ? static_cast<int>(*year) : quarterOf(session.formatter().todayIso()).year);
  });
  // params: limit (rows drawn).
  router.add("business.expenses",
             [=](const json& params) { return expensesPage(view(), Params(params).pageLimit(views::kPageRows)); });
  router.add("business.expenseEditor", [=](const json& params) {
    const auto v = view();
    const std::string id = Params(params).optionalText("expenseId");
    // Without a finance store the list is empty and the editor still opens, just with no payments
    // to link.
    const auto payments = finance ? latestPayments(*finance) : std::vector<PaymentChoice>{};
    return expenseEditor(v, id.empty() ? nullptr : &v.store.getExpense(id), payments);
  });
  // params: amount (as typed), rate. The BTW the expense dialog fills in.
  router.add("business.btwIncluded", [=, &session](const json& params) {
    const Params p(params);
    const auto amount = parseAmount(p.optionalText("amount"));
    const std::string rate = p.optionalText("rate");
    // An empty rate or "other" is worked out at 0, since there is no single rate to apply. A rate
    // that can't be read leaves r empty, and so the answer is "". Point and comma both work: "9,5"
    // and "9.5" give 9.5.
    const auto r = rate.empty() || rate == "other" ? std::optional<double>(0)
                                                   : texts::readDecimal(rate, texts::DecimalMark::PointOrComma);
    // The amount goes back into an input field, so it is written with the decimal separator the
    // user types. A comma is used when the formatter's input context names none.
    const std::string separator = session.formatter().inputContext().value("decimalSeparator", ",");
    return json{{"btw", amount && r ? amountWithSeparator(btwIncluded(*amount, *r), separator) : ""}};
  });
  router.add("business.file", [=](const json& params) {
    // Reads the store directly through `readable`, as nothing here needs formatting. A file that
    // was deleted meanwhile gets the same message as the id check.
    const auto& file = readable().files();
    const std::string id = Params(params).id("id", "That file no longer exists.");
    const auto found = std::find_if(file.begin(), file.end(), [&](const BizFile& f) { return f.id == id; });
    if (found == file.end()) throw UserError("That file no longer exists.");
    return json{{"id", found->id}, {"name", found->name}, {"type", found->type}, {"dataUrl", found->dataUrl}};
  });
}

void registerProfileAndClients(Router& router, session::StoreRef<BusinessStore> store) {
  // params: form, logo {changed, file}.
  router.add("business.saveProfileForm", [=](const json& params) {
    const Params p(params);
    // Both arguments are built before saveProfile starts, so when the form check or the logo
    // throws, neither the profile nor the logo has been touched.
    store->saveProfile(checkProfileForm(p.object("form")).validInput(), fileChangeOf(p.object("logo")));
    return json{{"notice", "Business profile saved"}};
  });
  // params: clientId (editing), form.
  // params: form. Every field's refusal at once, asked on every change.
  router.add("business.checkClientForm",
             [](const json& params) { return checkClientForm(Params(params).object("form")).toJson(); });
  router.add("business.saveClientForm", [=](const json& params) {
    const Params p(params);
    const std::string id = p.optionalText("clientId");
    // An empty id adds a client, any other edits that one. The name in the notice comes from the
    // client the store returned, not from the form.
    const Client client = store->saveClient(id, checkClientForm(p.object("form")).validInput());
    return json{{"id", client.id}, {"notice", id.empty() ? "Client “" + client.name + "” added" : "Client saved"}};
  });
  router.add("business.setClientArchived", [=](const json& params) {
    const Params p(params);
    const bool archived = p.flag("archived");
    store->setClientArchived(p.id("id", kNoClient), archived);
    return json{{"notice", archived ? "Client archived" : "Client restored"}};
  });
  router.add("business.deleteClient", [=](const json& params) {
    // The store hands back the client together with time entries, and both go into "undo". They
    // are written with the same schemas that restoreClient reads them with, so a change to one
    // side must be made on the other.
    const auto removed = store->deleteClient(Params(params).id("id", kNoClient));
    json entries = json::array();
    for (const auto& entry : removed.entries) entries.push_back(timeEntrySchema().toJson(entry));
    return json{{"undo", {{"client", clientSchema().toJson(removed.client)}, {"entries", entries}}},
                {"notice", "Deleted " + removed.client.name}};
  });
  router.add("business.restoreClient", [=](const json& params) {
    // A missing "client" is read as an empty object and missing "entries" as an empty list, so the
    // schemas get the expected kind of value either way.
    const json& undo = Params(params).object("undo");
    store->restoreClient(clientSchema().fromJson(undo.value("client", json::object())),
                         timeEntrySchema().fromJsonList(undo.value("entries", json::array())));
    return json{{"notice", "Client restored"}};
  });
}

void registerTime(Router& router, session::Session& session, session::StoreRef<BusinessStore> store) {
  // params: entryId (editing), form.
  router.add("business.saveTimeForm", [=](const json& params) {
    const Params p(params);
    const std::string id = p.optionalText("entryId");
    // The duration in the notice is taken from the saved entry, so it shows the minutes the store
    // kept.
    const TimeEntry entry = store->saveTimeEntry(id, checkTimeForm(p.object("form")).validInput());
    return json{{"notice", id.empty() ? formatDuration(entry.minutes) + " h added" : "Time entry saved"}};
  });
  router.add("business.deleteTimeEntry", [=](const json& params) {
    const TimeEntry removed = store->deleteTimeEntry(Params(params).id("id", kNoTimeEntry));
    return json{{"undo", timeEntrySchema().toJson(removed)}, {"notice", "Time entry deleted"}};
  });
  router.add("business.restoreTimeEntry", [=](const json& params) {
    store->restoreTimeEntry(timeEntrySchema().fromJson(Params(params).object("undo")));
    return json{{"notice", "Time entry restored"}};
  });
  // params: description, clientId, project.
  router.add("business.startTimer", [=, &session](const json& params) {
    const Params p(params);
    // Fields not set here keep the defaults of TimeEntry: 0 minutes, billable, no invoice.
    // startedAt is not filled in here either; that is left to startTimer. The date is the day on
    // which the timer is started.
    TimeEntry fields;
    fields.date = session.formatter().todayIso();
    fields.description = texts::trim(p.optionalText("description"));
    fields.project = texts::trim(p.optionalText("project"));
    fields.clientId = p.maybeId("clientId");
    store->startTimer(std::move(fields));
    return json{{"notice", "Timer started"}};
  });
  router.add("business.stopTimer", [=](const json& params) {
    // stopTimer may return nothing. That is answered with a null notice and not with an error, so
    // there is no saved time to report.
    const auto entry = store->stopTimer(Params(params).id("id", kNoTimeEntry));
    if (!entry) return json{{"notice", nullptr}};
    return json{{"notice", "Stopped: " + formatDuration(entry->minutes) + " h saved"}};
  });
}

void registerDrafts(Router& router, session::Session& session, session::StoreRef<BusinessStore> store) {
  // params: clientId ("" for none), billTime.
  router.add("business.createInvoice", [=, &session](const json& params) {
    const Params p(params);
    const auto clientId = p.maybeId("clientId");
    // The profile is copied, while `client` points at the store's own record. The pointer is used
    // for the rate alone, before createDraft changes the store; don't use it after that call.
    const Profile profile = store->profile();
    const Client* client = clientId ? &store->getClient(*clientId) : nullptr;
    const std::int64_t rate = effectiveRate(client, profile);
    const auto unbilled = store->unbilledTime(clientId);
    std::vector<InvoiceLine> lines;
    // Billing time needs both the flag and unbilled entries. In the other cases the draft starts
    // with one line at the hourly rate in cents, so asking to bill time when there is none still
    // gives a draft to edit.
    if (p.flag("billTime") && !unbilled.empty()) {
      lines = linesFromTime(unbilled, rate, newLine(profile));
    } else {
      InvoiceLine line = newLine(profile);
      line.unitPriceCents = rate;
      lines.push_back(line);
    }
    const Invoice draft = store->createDraft(session.formatter().todayIso(), clientId, std::move(lines));
    return json{{"id", draft.id}};
  });
  // params: id, issueDate. The due date the editor shows once the invoice date changes.
  router.add("business.draftDueDate", [=](const json& params) {
    const Params p(params);
    // Works out a date to show and calls no update; the draft takes it over when the editor saves.
    const Invoice& draft = store->draft(p.id("id", kNoInvoice));
    const std::string date = p.text("issueDate", "Pick the invoice date.");
    // p.text covers a missing date, this check a text that is no date. This one also names the
    // field, so the message can be shown beside it.
    if (!parseIsoDate(date)) throw UserError("Pick the invoice date.", "issueDate");
    return json{{"dueDate", dueDateFor(draft, date, store->profile().paymentTermDays)}};
  });
  // params: id, form (the draft editor as typed). Refuses unreadable lines at "lines".
  router.add("business.saveDraft", [=](const json& params) {
    const Params p(params);
    const std::string id = p.id("id", kNoInvoice);
    // The result is dropped on purpose: the lookup is there to refuse the id before the lines are
    // read, so a draft that is gone is reported ahead of a typing error in a line.
    store->draft(id);
    json form = p.object("form");
    const auto lines = readDraftLines(form.value("lines", json::array()));
    json changes = form;
    // The form says "" for no client where the record holds null, so "" becomes null and any other
    // id stays as it is. The value must be a string or absent: a null here would make value()
    // throw a type error.
    changes["clientId"] = form.value("clientId", "").empty() ? json(nullptr) : form["clientId"];
    // The typed lines are replaced by the ones readDraftLines understood, written through the line
    // schema, so the store gets numbers and not the user's text. The other fields go along as the
    // form sent them.
    changes["lines"] = json::array();
    for (const auto& line : lines) changes["lines"].push_back(invoiceLineSchema().toJson(line));
    store->updateDraft(id, changes);
    return json{{"notice", "Draft saved"}};
  });
  // params: id, clientId. Fills the client copies from the chosen client at once.
  router.add("business.chooseDraftClient", [=](const json& params) {
    const Params p(params);
    const auto clientId = p.maybeId("clientId");
    // The client is looked up before updateDraft runs, so a failing lookup leaves the draft
    // unchanged. With no client chosen the pointer is null, and the name, address and BTW number
    // are cleared along with the id.
    const Client* client = clientId ? &store->getClient(*clientId) : nullptr;
    store->updateDraft(p.id("id", kNoInvoice), {{"clientId", clientId ? json(*clientId) : json(nullptr)},
                                                {"clientName", client ? client->name : ""},
                                                {"clientAddress", client ? client->address : ""},
                                                {"clientBtwNumber", client ? client->btwNumber : ""}});
    return json{{"ok", true}};
  });
}

void registerIssuedInvoices(Router& router, session::Session& session, session::StoreRef<BusinessStore> store,
                            const auto& view) {
  router.add("business.issue", [=](const json& params) {
    // The number is read from the returned invoice, as a draft may not have one yet. It is
    // optional in the record, hence the empty fallback.
    const Invoice invoice = store->issue(Params(params).id("id", kNoInvoice));
    return json{{"notice", std::string(invoice.isCredit() ? "Credit invoice " : "Invoice ") +
                               invoice.number.value_or("") + " is ready. Download the PDF to send it."}};
  });
  // params: id, date (nothing: not paid).
  router.add("business.setPaid", [=](const json& params) {
    const Params p(params);
    // One method for both directions: a date marks the invoice as paid on that day, no date takes
    // the mark away.
    const auto date = p.maybeId("date");
    store->setPaid(p.id("id", kNoInvoice), date);
    return json{{"notice", date ? "Invoice marked as paid" : "Marked as not paid"}};
  });
  router.add("business.makeCredit", [=, &session](const json& params) {
    // The credit invoice is dated today, not on the date of the invoice it credits. Its id is
    // returned so the caller can open it.
    const Invoice credit = store->makeCredit(Params(params).id("id", kNoInvoice), session.formatter().todayIso());
    return json{{"id", credit.id}};
  });
  // The PDF of an invoice as it is now: {name, base64}.
  router.add("business.pdf", [=, &session](const json& params) {
    // Keeps the view alive for the whole handler, because the invoice, profile and logo are
    // reached through it until invoicePdf is done.
    const auto v = view();
    const Invoice& invoice = v.store.getInvoice(Params(params).id("id", kNoInvoice));
    const Formatter& formatter = session.formatter();
    PdfOptions options;
    // These callbacks hold the formatter by reference, which is enough because `options` doesn't
    // outlive this handler. They give the PDF the same money and date notation as the screens.
    options.money = [&formatter](std::int64_t cents) { return formatter.formatMoney(cents); };
    options.decimalSeparator = formatter.inputContext().value("decimalSeparator", ",");
    options.date = [&formatter](std::string_view iso) { return formatter.formatDate(iso); };
    options.accent = formatter.settings().accent;
    // The logo is optional at each step: no id, an id whose file is not found, or a file whose
    // type isn't an image leaves logoDataUrl unset, and the PDF is still made.
    if (v.profile.logoFileId)
      if (const BizFile* logo = v.store.findFile(*v.profile.logoFileId); logo && logo->type.starts_with("image/"))
        options.logoDataUrl = logo->dataUrl;
    const PdfFile pdf = invoicePdf(invoice, v.profile, options);
    // toBase64 takes unsigned bytes, so the buffer is viewed as such without copying; `pdf` must
    // stay alive until the text is made. Base64 is needed because JSON can't carry raw bytes, and
    // it adds a third: 300,000 bytes become 400,000 characters.
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(pdf.bytes.data());
    return json{{"name", pdf.name}, {"base64", crypto::toBase64({bytes, pdf.bytes.size()})}};
  });
  router.add("business.deleteDraft", [=](const json& params) {
    // The removed draft is returned whole, lines included, so restoreDraft can rebuild it from
    // "undo" alone.
    const Invoice removed = store->deleteDraft(Params(params).id("id", kNoInvoice));
    return json{{"undo", invoiceSchema().toJson(removed)}, {"notice", "Draft deleted"}};
  });
  router.add("business.restoreDraft", [=](const json& params) {
    store->restoreDraft(invoiceSchema().fromJson(Params(params).object("undo")));
    return json{{"notice", "Draft restored"}};
  });
}

void registerExpenses(Router& router, session::StoreRef<BusinessStore> store) {
  // params: expenseId (editing), form, receipt {changed, file}.
  router.add("business.saveExpenseForm", [=](const json& params) {
    const Params p(params);
    const std::string id = p.optionalText("expenseId");
    // The receipt travels as a FileChange beside the form, so saving an expense without touching
    // its receipt passes changed = false.
    store->saveExpense(id, checkExpenseForm(p.object("form")).validInput(), fileChangeOf(p.object("receipt")));
    return json{{"notice", id.empty() ? "Expense added" : "Expense saved"}};
  });
  router.add("business.deleteExpense", [=](const json& params) {
    // The receipt is a record of its own, so it is returned next to the expense, with null when
    // there was none.
    const auto removed = store->deleteExpense(Params(params).id("id", kNoExpense));
    return json{{"undo",
                 {{"expense", expenseSchema().toJson(removed.expense)},
                  {"receipt", removed.receipt ? fileSchema().toJson(*removed.receipt) : json(nullptr)}}},
                {"notice", "Expense deleted"}};
  });
  router.add("business.restoreExpense", [=](const json& params) {
    const json& undo = Params(params).object("undo");
    std::optional<BizFile> receipt;
    // contains() has to come first: `undo` is const, and operator[] on a const json must not be
    // used with a missing key. A null receipt, as deleteExpense writes it, fails is_object() and
    // leaves `receipt` empty.
    if (undo.contains("receipt") && undo["receipt"].is_object()) receipt = fileSchema().fromJson(undo["receipt"]);
    store->restoreExpense(expenseSchema().fromJson(undo.value("expense", json::object())), std::move(receipt));
    return json{{"notice", "Expense restored"}};
  });
}

}  // namespace

void registerBusiness(Router& router, AppContext& context, session::StoreRef<bills::FinanceStore> finance) {
  // A reference to the context's own session, since handlers and lambdas go on using it after this
  // function returns. A local copy would be gone by then.
  auto& session = context.session;
  // The factory builds the store from the session's database, clock and notifier. What add returns
  // is a reference to the store, and copies of it go into the collections and handlers below.
  auto store = session.stores().add<BusinessStore>(
      [](const session::StoreContext& c) { return std::make_unique<BusinessStore>(c.database, c.clock, &c.notifier); });
  // The six collections share this one store, each with the schema of its own record type, so a
  // new record type needs a join here too.
  context.collections.join("bizProfile", profileSchema(), store);
  context.collections.join("bizFiles", fileSchema(), store);
  context.collections.join("bizClients", clientSchema(), store);
  context.collections.join("bizTimeEntries", timeEntrySchema(), store);
  context.collections.join("bizInvoices", invoiceSchema(), store);
  context.collections.join("bizExpenses", expenseSchema(), store);
  // The return type is spelled out because a lambda without it would return by value, which means
  // a copy of the store instead of the store itself.
  const auto readable = [&session, store]() -> const BusinessStore& {
    return session.readable(store, kBusinessNotLoaded);
  };
  // Builds a new BusinessView on each call, so an answer uses the store and formatter as they are
  // at that moment. Don't keep one between calls.
  const auto view = [&session, readable] { return BusinessView(readable(), session.formatter()); };
  router.declare(business::viewShapes());

  registerTimeAndClientViews(router, view);
  registerInvoiceAndExpenseViews(router, session, readable, view, finance);
  registerProfileAndClients(router, store);
  registerTime(router, session, store);
  registerDrafts(router, session, store);
  registerIssuedInvoices(router, session, store, view);
  registerExpenses(router, store);
}

}  // namespace quorbit
