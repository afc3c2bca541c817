// Every business view, called through the real router in the states its
// screens meet, answers exactly the shape business_view_shapes.cpp declares;
// and a freelancer's flow from hours to a credited invoice runs end to end.
#include "app/testing/view_contract_test.hpp"

namespace quorbit {
namespace {

class BusinessContract : public testing::ViewContractTest {
 protected:
  // Runs before each test body, so every flow below starts with a session set up.
  BusinessContract() { call("session.setup", {{"password", "12345678"}}); }
};

// One long run whose order matters: the views are first called with no records, then again as
// clients, hours, invoices and expenses appear. Ids come from earlier answers, so a step moved up
// may have nothing to work on. A new business view needs a call in here, or the last line fails.
TEST_F(BusinessContract, EveryViewAnswersItsDeclaredShape) {
  view("business.overview");
  view("business.time");
  view("business.clients");
  view("business.invoices");
  view("business.expenses");
  view("business.dashboard");
  view("business.counts");
  view("business.newInvoiceDialog");

  const json profile = view("business.profileEditor")["form"];
  view("business.checkProfileForm", {{"form", profile}});
  // The check has to answer its shape for a form that lacks nearly every field too, not just for
  // the one the editor gave.
  view("business.checkProfileForm", {{"form", {{"invoiceNumberFormat", "x"}}}});
  call("business.saveProfileForm",
       {{"form", profile},
        {"logo",
         {{"changed", true},
          {"file",
           {{"name", "logo.png"}, {"type", "image/png"}, {"size", 4}, {"dataUrl", "data:image/png;base64,AAAA"}}}}}});
  // The logo was saved just above so that the editor has one to show and `business.file` has an id
  // to look up.
  const json logo = view("business.profileEditor")["logo"];
  view("business.file", {{"id", logo["id"]}});

  const std::string client =
      call("business.saveClientForm", {{"form", {{"name", "Acme"}, {"hourlyRate", "90"}}}})["id"];
  // A second client with no hourly rate, kept aside to be deleted and restored near the end, while
  // the first gets the invoices and is archived.
  const std::string old = call("business.saveClientForm", {{"form", {{"name", "Old"}}}})["id"];
  call("business.saveTimeForm", {{"form", {{"date", "2026-03-09"}, {"time", "1,5"}, {"clientId", client}}}});
  call("business.startTimer", {{"description", "Design"}, {"clientId", client}});
  call("business.stopTimer", {{"id", view("business.timer")["running"]["id"]}});
  // Started again and left running, so the time views below meet a running timer next to finished
  // entries.
  call("business.startTimer", {{"description", "Design"}, {"clientId", client}});
  view("business.time");
  view("business.time", {{"weekOf", "2026-03-02"}});
  view("business.time", {{"limit", 1}});
  view("business.timeEditor");
  const std::string entry = view("business.time")["groups"].back()["rows"].back()["id"];
  view("business.timeEditor", {{"entryId", entry}});
  // The answer of the delete is passed to the restore as it is, so it must hold all that the
  // restore needs. Drafts, expenses and clients below follow the same rule.
  call("business.restoreTimeEntry", call("business.deleteTimeEntry", {{"id", entry}}));
  view("business.clientEditor");
  view("business.checkClientForm", {{"form", {{"name", ""}, {"hourlyRate", "x"}}}});
  view("business.clientEditor", {{"clientId", client}});
  view("business.deleteClientConfirmation", {{"id", client}});
  view("business.newInvoiceDialog", {{"clientId", client}, {"chosen", true}});

  const std::string invoice = call("business.createInvoice", {{"clientId", client}, {"billTime", true}})["id"];
  const json draft = view("business.invoice", {{"id", invoice}});
  view("business.draftTotals", {{"lines", draft["editor"]["form"]["lines"]}});
  // A quantity that is no number must still give totals in the declared shape, since the lines are
  // checked as they were typed.
  view("business.draftTotals", {{"lines", {{{"quantity", "x"}}}}});
  view("business.draftDueDate", {{"id", draft["id"]}, {"issueDate", "2026-03-01"}});
  // The form goes back just as the view gave it, so what the editor receives must also be accepted
  // on saving. This has to come before the issue, after which the draft can no longer be changed.
  call("business.saveDraft", {{"id", invoice}, {"form", draft["editor"]["form"]}});
  call("business.issue", {{"id", invoice}});
  view("business.invoice", {{"id", invoice}});
  const std::string credit = call("business.makeCredit", {{"id", invoice}})["id"];
  view("business.invoice", {{"id", credit}});
  // An id that does not exist is answered in a declared shape as well, not with an error.
  view("business.invoice", {{"id", "gone"}});
  call("business.setPaid", {{"id", invoice}, {"date", "2026-04-01"}});
  call("business.pdf", {{"id", invoice}});
  const std::string second = call("business.createInvoice", {{"clientId", client}})["id"];
  // Null takes the client off the draft, so the delete and restore below work on a draft without
  // one.
  call("business.chooseDraftClient", {{"id", second}, {"clientId", nullptr}});
  call("business.restoreDraft", call("business.deleteDraft", {{"id", second}}));
  view("business.invoices", {{"filter", "open"}});
  // There are three invoices by now (the issued one, its credit and the second draft), so a limit
  // of 1 really cuts the list.
  view("business.invoices", {{"filter", "all"}, {"limit", 1}});
  view("business.clients", {{"archived", true}});

  view("business.expenseEditor");
  call("business.saveExpenseForm",
       {{"form", {{"date", "2026-03-05"}, {"amount", "121"}, {"btw", "21"}, {"btwRate", "21"}}}});
  view("business.expenseEditor", {{"expenseId", view("business.expenses")["rows"][0]["id"]}});
  view("business.btwIncluded", {{"amount", "100"}, {"rate", "21"}});
  view("business.expenses", {{"limit", 1}});
  const json expenses = view("business.expenses");
  call("business.restoreExpense", call("business.deleteExpense", {{"id", expenses["rows"][0]["id"]}}));
  call("business.setClientArchived", {{"id", client}, {"archived", true}});
  // Gives the second client hours first, so the delete and restore below meet a client with time
  // of its own.
  call("business.saveTimeForm", {{"form", {{"date", "2026-03-10"}, {"time", "2"}, {"clientId", old}}}});
  call("business.restoreClient", call("business.deleteClient", {{"id", old}}));
  view("business.reports");
  view("business.reports", {{"year", 2025}});
  // Called again because the first calls saw no records; now there are invoices, hours and an
  // expense to show.
  view("business.overview");
  view("business.dashboard");
  // Has to stay last: it can only count the views called before it.
  expectEveryViewCalled("business.");
}

TEST_F(BusinessContract, AQuarterFromHoursToBtw) {
  call("business.saveProfileForm", {{"form", view("business.profileEditor")["form"]}});
  const std::string client = call("business.saveClientForm", {{"form", {{"name", "Acme"}}}})["id"];
  const std::string invoice = call("business.createInvoice", {{"clientId", client}})["id"];
  json form = view("business.invoice", {{"id", invoice}})["editor"]["form"];
  // Form values are text, as a user types them. A new draft already has a first line to fill in,
  // and its rate is left as it came.
  form["lines"][0]["quantity"] = "1";
  form["lines"][0]["price"] = "1000";
  call("business.saveDraft", {{"id", invoice}, {"form", form}});
  // Numbered in the series of the year it is issued in, today.
  EXPECT_EQ(call("business.issue", {{"id", invoice}})["notice"],
            "Invoice " + today().substr(0, 4) + "-001 is ready. Download the PDF to send it.");
  // Dated today, like the issue above, so that both fall in the quarter marked as current.
  call("business.saveExpenseForm",
       {{"form", {{"date", today()}, {"amount", "121"}, {"btw", "21"}, {"btwRate", "21"}}}});
  // Held in a local: a range-for over a member of the temporary answer would
  // walk a destroyed object (and once checked nothing at all).
  const json reports = call("business.reports");
  // Counts the quarters checked: without it, a report with no current quarter would skip every
  // check in the loop and still pass.
  int current = 0;
  for (const json& quarter : reports["quarters"]) {
    if (!quarter["current"]) continue;
    ++current;
    // 21 % of 1.000,00 is 210,00 charged, less the 21,00 paid on the expense. The euro sign is
    // followed by a no-break space, so a plain space here would not match.
    EXPECT_EQ(quarter["balance"], "To pay €\u00a0189,00");
    EXPECT_EQ(quarter["rows"][0]["label"], "Turnover 21% (€\u00a01.000,00)");
  }
  EXPECT_EQ(current, 1);
  // The form is now wrong in itself, yet the message is about the issued invoice: that check comes
  // before the quantity is judged.
  form["lines"][0]["quantity"] = "x";
  const json refused = error("business.saveDraft", {{"id", invoice}, {"form", form}});
  EXPECT_EQ(refused["message"], "Issued invoices cannot be changed. Make a credit invoice instead.");
}

TEST_F(BusinessContract, TheExpenseDialogsBtwReadsTheWholeRate) {
  const auto btw = [&](const char* rate) {
    return view("business.btwIncluded", {{"amount", "121"}, {"rate", rate}})["btw"];
  };
  EXPECT_EQ(btw("21"), "21,00");
  // A comma and a point both work as the decimal sign, so the two ways of typing 5,5 must agree.
  EXPECT_EQ(btw("5,5"), btw("5.5"));
  // The word "other" counts as no rate and gives zero, while a number with letters behind it gives
  // an empty answer.
  EXPECT_EQ(btw("other"), "0,00");
  EXPECT_EQ(btw("21abc"), "") << "not read as 21 %";
}

// A picked file's name comes from the device: one too long for the store is
// cut to 200 characters, never a reason to refuse the logo or the receipt.
TEST_F(BusinessContract, APickedFileWithALongNameIsKeptUnderAShortenedName) {
  // 296 letters and the ending make 300 characters, 100 over the limit.
  const std::string longName = std::string(296, 'a') + ".png";
  const json picked = {
      {"changed", true},
      {"file", {{"name", longName}, {"type", "image/png"}, {"size", 4}, {"dataUrl", "data:image/png;base64,AAAA"}}}};
  call("business.saveProfileForm", {{"form", view("business.profileEditor")["form"]}, {"logo", picked}});
  call("business.saveExpenseForm",
       {{"form", {{"date", "2026-03-05"}, {"amount", "121"}, {"btw", "21"}, {"btwRate", "21"}}}, {"receipt", picked}});
  const std::string expense = view("business.expenses")["rows"][0]["id"];
  const json stored[] = {view("business.profileEditor")["logo"],
                         view("business.expenseEditor", {{"expenseId", expense}})["receipt"]};
  for (const json& file : stored) {
    // Stops here if a file was not kept: looking up a name in a null answer would throw instead of
    // failing with a clear check.
    ASSERT_TRUE(file.is_object());
    // The cut takes the ending with it: the first 200 characters are all "a", so ".png" is gone
    // and the stored name does not tell the file's type.
    EXPECT_EQ(file["name"], longName.substr(0, 200));
  }
  // What the schema refuses is still refused with its sentence.
  json unreadable = picked;
  // Only the data is taken out and the name stays too long, so the refusal comes from the missing
  // data.
  unreadable["file"].erase("dataUrl");
  EXPECT_EQ(error("business.saveProfileForm",
                  {{"form", view("business.profileEditor")["form"]}, {"logo", unreadable}})["message"],
            "That file could not be read.");
}

}  // namespace
}  // namespace quorbit
