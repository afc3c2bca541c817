/*
 * Describes the JSON of the business answers as a table from an answer's name to its Shape. The
 * small functions above viewShapes each return one piece, either because several answers share it
 * or because it is long, and viewShapes fits the pieces together with shapes written in place.
 * Nothing is computed here from stored data: functions such as timePage and hoursSection in
 * business_views.cpp fill the values in. A key added, renamed or made nullable there needs the
 * same change here, or the description no longer fits the answer.
 */
#include "money/business/business_view_shapes.hpp"

#include "core/views/answers.hpp"
#include "core/views/paging.hpp"

namespace quorbit::business {
namespace {

using namespace views;

// Serves both as the notFound answer of an invoice and as the empty text of the expenses list. The
// empty texts of clients and invoices are written out separately because they carry an extra
// action flag.
Shape message() { return object({{"title", text()}, {"text", text()}}); }
// The base shape is not nullable. Places where a file may be missing, the logo and the receipt,
// add orNull themselves, while business.file uses it as it is and so promises a file.
Shape storedFile() {
  return object({{"id", text()}, {"name", text()}, {"type", text()}, {"dataUrl", text()}}).named("BusinessFile");
}

// running is null when no timer runs, but clients is present either way, since timerBar fills the
// choices without looking at the timer. The elapsed time is a plain number of seconds, unlike the
// formatted durations elsewhere, so a reader can go on counting from it.
Shape timer() {
  return object({{"running",
                  object({{"id", text()}, {"title", text()}, {"subtitle", text()}, {"elapsedSeconds", integer()}})
                      .orNull()},
                 {"clients", listOf(choiceOf(text()))}})
      .named("BusinessTimerBar");
}

// The fuller of the two hours shapes: the one inside overview has no months and no remark of its
// own. The remark is null when no hours are expected yet, for example for a future year. percent
// and height are filled with 0 to 100, but integer() by itself does not state that range, so
// hoursSection has to keep it.
Shape hours() {
  return object({{"title", text()},
                 {"line", text()},
                 {"remark", object({{"text", text()}, {"tone", oneOf({"success", "danger"})}}).orNull()},
                 {"percent", integer()},
                 {"progressLabel", text()},
                 {"months", listOf(object({{"label", text()}, {"height", integer()}, {"tooltip", text()}}))},
                 {"note", text()}})
      .named("BusinessHoursSection");
}

// The status is a fixed word for code to compare and the label is the text to show, so the wording
// can change without touching the status. A new status has to be added to this list as well as
// where it is produced.
Shape badge() {
  return object({{"status", oneOf({"draft", "sent", "overdue", "paid", "credited", "credit"})}, {"label", text()}})
      .named("InvoiceBadge");
}

// The amounts are text, so they arrive already formatted and are not meant for adding up. A saved
// invoice and the running totals of a draft share this shape, which lets both be drawn the same
// way.
Shape totalsBox() {
  return object(
             {{"net", text()}, {"groups", listOf(object({{"label", text()}, {"amount", text()}}))}, {"gross", text()}})
      .named("InvoiceTotals");
}

// Used for the rows and for the footer of the timesheet, so the two line up column by column. The
// length of cells is not part of the shape: timePage supplies seven, in the order of the seven
// days.
Shape sheetRow() { return object({{"label", text()}, {"cells", listOf(text())}, {"total", text()}}); }

Shape overview(const Shape& timerBar) {
  return object(
      {{"subtitle", text()},
       {"setupLink", text().orNull()},
       {"figures", listOf(object({{"label", text()}, {"value", text()}, {"hint", text()}, {"danger", boolean()}}))},
       {"hours", object({{"title", text()}, {"line", text()}, {"percent", integer()}})},
       {"overdue", listOf(object({{"id", text()}, {"title", text()}, {"due", text()}, {"amount", text()}}))},
       {"invoicesLink", text()},
       {"expensesLink", text()},
       {"timer", timerBar}});
}

// pagingFields adds the keys that page.addTo writes into the answer at the end of timePage, so the
// two calls belong together: dropping one leaves keys without a description or a description
// without keys.
Shape timePage(const Shape& timerBar) {
  const Shape row = object({{"id", text()},
                            {"title", text()},
                            {"subtitle", text()},
                            {"duration", text()},
                            {"running", boolean()},
                            {"invoiced", boolean()}});
  // The groups are the paged list and the timesheet is one week chosen separately, so the week
  // shown in one need not appear in the other. previous and next hold dates seven days either side
  // of the shown week's first day, ready to be asked for next.
  return object({{"empty", boolean()},
                 {"groups", listOf(object({{"title", text()}, {"total", text()}, {"rows", listOf(row)}}))},
                 {"timesheet", object({{"title", text()},
                                       {"previous", text()},
                                       {"next", text()},
                                       {"days", listOf(object({{"label", text()}, {"today", boolean()}}))},
                                       {"rows", listOf(sheetRow())},
                                       {"footer", sheetRow()}})},
                 {"timer", timerBar}})
      .with(pagingFields());
}

// The totals shape comes from viewShapes, which also gives it to business.draftTotals.
Shape invoicePage(const Shape& totals) {
  // Quantity, price and rate are text, so a half-typed value such as "1," still fits, which a
  // number would not allow. The same shape serves the existing lines and newLine, so a line added
  // from newLine has the same keys as the others.
  const Shape lineForm = object({{"id", text()},
                                 {"description", text()},
                                 {"quantity", text()},
                                 {"price", text()},
                                 {"rate", text()},
                                 {"timeEntryIds", listOf(text())}})
                             .named("InvoiceLineForm");
  // Everything needed for editing sits in this one object, which is null as a whole when there is
  // nothing to edit. A reader therefore has one check to make instead of one for each field.
  const Shape editor = object({{"form", object({{"clientId", text()},
                                                {"clientName", text()},
                                                {"clientAddress", text()},
                                                {"clientBtwNumber", text()},
                                                {"reference", text()},
                                                {"issueDate", text()},
                                                {"dueDate", text()},
                                                {"notes", text()},
                                                {"lines", listOf(lineForm)}})
                                            .named("InvoiceDraftForm")},
                               {"clients", listOf(choiceOf(text()))},
                               {"rates", listOf(choiceOf(text()))},
                               {"newLine", lineForm},
                               {"descriptionLimit", integer()},
                               {"termHint", text()},
                               {"korNote", text().orNull()},
                               {"needsProfile", boolean()}});
  // Used once as a nullable single link and once as a list: an invoice can credit at most one
  // other invoice, but can itself be credited by several.
  const Shape link = object({{"id", text()}, {"text", text()}});
  const Shape page =
      object({{"id", text()},
              {"title", text()},
              {"badge", badge()},
              {"draft", boolean()},
              {"credit", boolean()},
              {"client", object({{"name", text()}, {"address", listOf(text())}, {"btw", text().orNull()}})},
              {"facts", listOf(object({{"label", text()}, {"value", text()}}))},
              {"creditsInvoice", link.orNull()},
              {"creditedBy", listOf(link)},
              {"lines",
               listOf(object(
                   {{"description", text()}, {"detail", text()}, {"amount", text()}, {"timeEntries", integer()}}))},
              {"totals", totals},
              {"canMarkPaid", boolean()},
              {"canMarkUnpaid", boolean()},
              {"canCredit", boolean()},
              {"issueLabel", text()},
              {"issueTitle", text()},
              {"editor", editor.orNull()},
              {"updatedAt", text()}})
          .named("InvoicePageData");
  // The answer is either a full page or an object holding just notFound. The page has no key of
  // that name, so its presence is enough to tell the two apart, and a notFound key must not be
  // added to the page.
  return anyOf({page, object({{"notFound", message()}})});
}

// The tone of a quarter has a third value, neutral, which the remark inside the hours section does
// not have. Code that handles both tones cannot assume the same two words.
Shape reports(const Shape& hoursSection) {
  return object({{"year", integer()},
                 {"disclaimer", text()},
                 {"warning", text().orNull()},
                 {"quarters", listOf(object({{"title", text()},
                                             {"balance", text()},
                                             {"tone", oneOf({"danger", "neutral", "success"})},
                                             {"current", boolean()},
                                             {"rows", listOf(object({{"label", text()}, {"amount", text()}}))},
                                             {"counts", text()}}))},
                 {"hours", hoursSection},
                 // The page's hours are asked for again every minute while it is true.
                 {"timerRunning", boolean()}});
}

// The form fields are all text, amounts and rate included, so unfinished input still fits.
// paymentFacts is a map and not a list, so its entries are looked up by key, while payments holds
// the choices in their order.
Shape expenseEditor() {
  return object({{"title", text()},
                 {"description", text()},
                 {"submitLabel", text()},
                 {"expenseId", text().orNull()},
                 {"form", object({{"date", text()},
                                  {"supplier", text()},
                                  {"description", text()},
                                  {"amount", text()},
                                  {"btwRate", text()},
                                  {"btw", text()},
                                  {"category", text()},
                                  {"paymentId", text()},
                                  {"notes", text()}})
                              .named("BusinessExpenseForm")},
                 {"btwTyped", boolean()},
                 {"rates", listOf(choiceOf(text()))},
                 {"categories", listOf(choiceOf(text()))},
                 {"payments", listOf(choiceOf(text()))},
                 {"paymentFacts", mapOf(object({{"amount", text()}, {"date", text()}, {"supplier", text()}}))},
                 {"receipt", storedFile().orNull()}});
}

// Numbers such as paymentTermDays and yearlyHoursTarget travel as text; kor is the single boolean
// in the form. numberHint is null when the invoice number format is not valid, and
// business.checkProfileForm carries the same nullable field, so both can feed one hint.
Shape profileEditor() {
  return object({{"form", object({{"companyName", text()},
                                  {"address", text()},
                                  {"email", text()},
                                  {"phone", text()},
                                  {"website", text()},
                                  {"kvkNumber", text()},
                                  {"btwNumber", text()},
                                  {"iban", text()},
                                  {"bic", text()},
                                  {"paymentTermDays", text()},
                                  {"invoiceNumberFormat", text()},
                                  {"btwRates", text()},
                                  {"defaultHourlyRate", text()},
                                  {"invoiceLanguage", text()},
                                  {"kor", boolean()},
                                  {"invoiceFooter", text()},
                                  {"yearlyHoursTarget", text()}})
                              .named("BusinessProfileForm")},
                 {"updatedAt", text()},
                 {"logo", storedFile().orNull()},
                 {"numberHint", text().orNull()}});
}

}  // namespace

// Builds the table on the first call and returns the same object on later ones. The reference
// stays valid while the program runs, so callers can keep it without copying. Initialisation of a
// local static is guarded by the language, so threads that make the first call together wait for
// one build.
const views::Answers& viewShapes() {
  // The lambda is called on the spot, so the shared shapes can be ordinary locals that are gone
  // once the table is made, and the table itself can be const.
  static const views::Answers answers = [] {
    // Shared by four answers: business.timer, business.overview, business.time and
    // business.dashboard. A field added to timer() therefore shows up in all four, which fits
    // timerBar filling each of them.
    const Shape timerBar = timer();
    const Shape totals = totalsBox();
    // errors maps a key to a message, so several problems can be reported at once. The profile
    // check below extends this shape through with; since check is const, the plain version used
    // for clients stays without the extra field.
    const Shape check = object({{"valid", boolean()}, {"errors", mapOf(text())}}).named("BusinessFormCheck");
    // undo is open JSON because each of the four deletions hands back something different. Every
    // deletion in the table has a restore entry beside it, and a new one should come as such a
    // pair.
    const Shape undoable = object({{"undo", anyJson()}, {"notice", text()}}).named("BusinessUndoable");
    // Shapes needed by one answer alone are mostly written out in place. A nullable id, as in
    // business.timeEditor and business.clientEditor, is null while something new is being added.
    // The dashboard's status allows just sent and overdue because dashboardCard drops every other
    // status before it makes rows.
    return views::Answers{
        {"business.counts", object({{"overdueInvoices", integer()}, {"invoices", integer()}, {"clients", integer()}})},
        {"business.timer", timerBar},
        {"business.overview", overview(timerBar)},
        {"business.time", timePage(timerBar)},
        {"business.timeEditor", object({{"title", text()},
                                        {"text", text()},
                                        {"submitLabel", text()},
                                        {"entryId", text().orNull()},
                                        {"form", object({{"date", text()},
                                                         {"time", text()},
                                                         {"clientId", text()},
                                                         {"project", text()},
                                                         {"description", text()},
                                                         {"billable", boolean()}})
                                                     .named("BusinessTimeForm")},
                                        {"clients", listOf(choiceOf(text()))}})},
        {"business.clients",
         object({{"hasArchived", boolean()},
                 {"rows", listOf(object({{"id", text()},
                                         {"initial", text()},
                                         {"name", text()},
                                         {"contact", text()},
                                         {"line", text()},
                                         {"archived", boolean()}}))},
                 {"empty", object({{"title", text()}, {"text", text()}, {"action", boolean()}}).orNull()}})},
        {"business.clientEditor", object({{"title", text()},
                                          {"description", text()},
                                          {"submitLabel", text()},
                                          {"clientId", text().orNull()},
                                          {"form", object({{"name", text()},
                                                           {"contactPerson", text()},
                                                           {"email", text()},
                                                           {"phone", text()},
                                                           {"btwNumber", text()},
                                                           {"address", text()},
                                                           {"hourlyRate", text()},
                                                           {"notes", text()}})
                                                       .named("BusinessClientForm")}})},
        {"business.deleteClientConfirmation",
         object({{"title", text()}, {"text", text()}, {"confirmLabel", text()}, {"archiveInstead", boolean()}})},
        {"business.dashboard", object({{"subtitle", text().orNull()},
                                       {"emptyText", text().orNull()},
                                       {"invoices", listOf(object({{"id", text()},
                                                                   {"title", text()},
                                                                   {"amount", text()},
                                                                   {"status", oneOf({"sent", "overdue"})},
                                                                   {"statusLabel", text()}}))},
                                       {"timer", timerBar}})},
        {"business.profileEditor", profileEditor()},
        {"business.checkClientForm", check},
        {"business.checkProfileForm", check.with({{"numberHint", text().orNull()}})},
        {"business.invoices",
         object(
             {{"subtitle", text()},
              {"filters", listOf(choiceOf(text()))},
              {"rows",
               listOf(object(
                   {{"id", text()}, {"title", text()}, {"subtitle", text()}, {"amount", text()}, {"badge", badge()}}))},
              {"empty", object({{"title", text()}, {"text", text()}, {"action", boolean()}}).orNull()}})
             .with(pagingFields())},
        {"business.invoice", invoicePage(totals)},
        {"business.draftTotals", object({{"totals", totals}, {"amounts", listOf(text())}, {"error", text().orNull()}})},
        {"business.draftDueDate", object({{"dueDate", text()}})},
        {"business.newInvoiceDialog", object({{"title", text()},
                                              {"description", text()},
                                              {"submitLabel", text()},
                                              {"clientId", text()},
                                              {"clients", listOf(choiceOf(text()))},
                                              {"billLabel", text().orNull()},
                                              {"noneText", text().orNull()}})},
        {"business.reports", reports(hours())},
        {"business.expenses", object({{"rows", listOf(object({{"id", text()},
                                                              {"title", text()},
                                                              {"hasReceipt", boolean()},
                                                              {"subtitle", text()},
                                                              {"amount", text()},
                                                              {"btw", text()}}))},
                                      {"empty", message().orNull()}})
                                  .with(pagingFields())},
        {"business.expenseEditor", expenseEditor()},
        {"business.btwIncluded", object({{"btw", text()}})},
        {"business.file", storedFile()},
        // operations; a deletion's `undo` goes back untouched to its restore
        {"business.saveProfileForm", notice()},
        {"business.saveClientForm", idNotice()},
        {"business.setClientArchived", notice()},
        {"business.deleteClient", undoable},
        {"business.restoreClient", notice()},
        {"business.saveTimeForm", notice()},
        {"business.deleteTimeEntry", undoable},
        {"business.restoreTimeEntry", notice()},
        {"business.startTimer", notice()},
        {"business.stopTimer", object({{"notice", text().orNull()}})},  // null when no timer was running
        {"business.createInvoice", object({{"id", text()}})},
        {"business.saveDraft", notice()},
        {"business.chooseDraftClient", done()},
        {"business.issue", notice()},
        {"business.setPaid", notice()},
        {"business.makeCredit", object({{"id", text()}})},
        {"business.pdf", object({{"name", text()}, {"base64", text()}})},
        {"business.deleteDraft", undoable},
        {"business.restoreDraft", notice()},
        {"business.saveExpenseForm", notice()},
        {"business.deleteExpense", undoable},
        {"business.restoreExpense", notice()},
    };
  }();
  return answers;
}

}  // namespace quorbit::business
