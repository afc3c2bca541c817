// The business store over a real database: profile defaults and
// normalisation, file swaps that never lose the old file, clients, the
// timer, and invoices from draft to credit with the hours they bill.
#include "money/business/business_store.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "core/testing/user_error.hpp"
#include "money/business/business_fixture.hpp"

using namespace quorbit;
using namespace quorbit::business;
using quorbit::testing::userErrorOf;

namespace {
// Gives the shared fixture a name of its own for this suite. The tests lean on its store,
// database, clock and today, and on reloaded(), which they use to check what was really stored.
class BusinessStoreOps : public business::testing::BusinessStoreTest {};
}  // namespace

TEST_F(BusinessStoreOps, ProfileReadsDefaultsWithoutWritingThem) {
  const Profile defaults = store->profile();
  EXPECT_EQ(defaults.paymentTermDays, 14);
  EXPECT_EQ(defaults.invoiceNumberFormat, "{YYYY}-{NNN}");
  EXPECT_EQ(defaults.btwRates, (std::vector<double>{21, 9, 0}));
  EXPECT_EQ(defaults.invoiceLanguage, "nl");
  // Both the reloaded store and the export of the profile table are empty, which shows that
  // reading the defaults wrote nothing.
  EXPECT_EQ(reloaded()->timeEntries().size(), 0u);
  EXPECT_EQ(store->exportJson("bizProfile").size(), 0u);
}

TEST_F(BusinessStoreOps, ProfileIsStoredNormalised) {
  const Profile saved = store->saveProfile({{"companyName", "  Studio Noord "},
                                            {"iban", "nl91 abna 0417 1643 00"},
                                            {"btwNumber", "nl123456789b01"},
                                            {"bic", "abnanl2a"},
                                            {"btwRates", {21, 9, 0, 21}}});
  // Read back through a reload, so the checks below are about the stored values and not about what
  // saveProfile returned.
  const Profile again = reloaded()->profile();
  EXPECT_EQ(again.companyName, "Studio Noord");
  EXPECT_EQ(again.iban, "NL91ABNA0417164300");
  EXPECT_EQ(again.btwNumber, "NL123456789B01");
  EXPECT_EQ(again.bic, "ABNANL2A");
  // The second 21 is dropped and the order of first appearance is kept: 21, 9, 0, 21 becomes 21,
  // 9, 0.
  EXPECT_EQ(again.btwRates, (std::vector<double>{21, 9, 0}));
  EXPECT_EQ(again.updatedAt, saved.updatedAt);
}

TEST_F(BusinessStoreOps, AFailedWriteDuringALogoSwapKeepsTheOldLogo) {
  const Profile first = store->saveProfile(nlohmann::json::object(), {true, picked("old.png")});
  ASSERT_TRUE(first.logoFileId);
  // Only the next write fails, so the second swap further down goes through without any reset.
  db->failNextWrites(1);
  EXPECT_THROW(store->saveProfile(nlohmann::json::object(), {true, picked("new.png")}), std::exception);
  EXPECT_EQ(store->profile().logoFileId, first.logoFileId);
  // One file means the new logo was put back out of memory as well, not only that the old one
  // survived.
  EXPECT_EQ(store->files().size(), 1u);
  // When all succeeds the new one replaces it and the old file is gone.
  const Profile second = store->saveProfile(nlohmann::json::object(), {true, picked("new.png")});
  EXPECT_NE(second.logoFileId, first.logoFileId);
  const auto again = reloaded();
  ASSERT_EQ(again->files().size(), 1u);
  EXPECT_EQ(again->files().begin()->name, "new.png");
  EXPECT_EQ(userErrorOf([&] {
              BizFile big = picked("big.png");
              // Only the stated size is raised; the data itself stays small. That makes the size
              // check the one that refuses the file.
              big.size = kMaxFileBytes + 1;
              store->addFile(big);
            }),
            "That file is larger than 5 MB.");
}

TEST_F(BusinessStoreOps, DeletingAClientKeepsItsHoursAndUndoRelinksExactlyThose) {
  const Client acme = client("Acme");
  const TimeEntry a = hours(acme.id, "2026-03-02", 60), b = hours(acme.id, "2026-03-03", 30);
  // An entry that never had a client. It must not be caught up in the deletion, nor gain a client
  // through the undo.
  const TimeEntry other = hours(std::nullopt, "2026-03-03", 15);
  const RemovedClient removed = store->deleteClient(acme.id);
  EXPECT_EQ(removed.entries.size(), 2u);
  // The entry itself is still found; only its link is gone.
  EXPECT_FALSE(store->findEntry(a.id)->clientId);
  store->restoreClient(removed.client, removed.entries);
  const auto again = reloaded();
  EXPECT_EQ(again->findEntry(a.id)->clientId, acme.id);
  EXPECT_EQ(again->findEntry(b.id)->clientId, acme.id);
  EXPECT_FALSE(again->findEntry(other.id)->clientId);

  // A draft is enough to block the deletion, though it has no number yet.
  store->createDraft(today, acme.id, {line(1, 100)});
  EXPECT_EQ(userErrorOf([&] { store->deleteClient(acme.id); }),
            "This client has invoices, so it can only be archived.");
}

TEST_F(BusinessStoreOps, StartingATimerStopsTheRunningOne) {
  TimeEntry fields;
  fields.date = today;
  fields.description = "Design";
  const TimeEntry first = store->startTimer(fields);
  // 61 seconds is just past one full minute, so the first timer must be stored as 2 minutes. An
  // exact minute would not show the rounding.
  clock.set(clock.nowMs() + 61000);
  const TimeEntry second = store->startTimer(fields);
  EXPECT_EQ(store->findEntry(first.id)->minutes, 2);
  EXPECT_FALSE(store->findEntry(first.id)->startedAt);
  EXPECT_EQ(store->runningTimer()->id, second.id);
  // Five seconds still count as a whole minute, so a short timer does not end up at 0, which
  // unbilledTime would leave out.
  clock.set(clock.nowMs() + 5000);
  EXPECT_EQ(store->stopTimer(second.id)->minutes, 1);
  EXPECT_EQ(store->runningTimer(), nullptr);
  EXPECT_EQ(store->stopTimer(second.id)->minutes, 1);  // no longer running: unchanged
  // An unknown id gives an empty result, not an error.
  EXPECT_FALSE(store->stopTimer("gone"));
}

TEST_F(BusinessStoreOps, InvoicesAreNumberedPerYearAndCreditsReleaseTheirHours) {
  const Client acme = client("Acme");
  // 90 and 30 minutes make 120 together, the 2 hours that the credit line further down turns into
  // -2.
  const TimeEntry a = hours(acme.id, "2026-03-02", 90), b = hours(acme.id, "2026-03-03", 30);
  const auto unbilled = store->unbilledTime(acme.id);
  ASSERT_EQ(unbilled.size(), 2u);
  const Invoice draft = store->createDraft(today, acme.id, linesFromTime(unbilled, 9000, newLine(store->profile())));
  // Follows from the default term: 14 days after 2026-03-10.
  EXPECT_EQ(draft.dueDate, "2026-03-24");
  EXPECT_EQ(draft.clientName, "Acme");
  EXPECT_EQ(store->findEntry(a.id)->invoiceId, draft.id);
  // Drafting already claims the hours, so they cannot be put on a second invoice before this one
  // is sent.
  EXPECT_TRUE(store->unbilledTime(acme.id).empty());

  const Invoice issued = store->issue(draft.id);
  EXPECT_EQ(issued.number, "2026-001");
  EXPECT_EQ(userErrorOf([&] {
              store->updateDraft(draft.id, {{"notes", "x"}});
            }),
            "Issued invoices cannot be changed. Make a credit invoice instead.");
  EXPECT_EQ(userErrorOf([&] { store->deleteDraft(draft.id); }),
            "Issued invoices cannot be deleted (the numbers must stay unbroken). Make a credit invoice instead.");

  const Invoice credit = store->makeCredit(draft.id, today);
  EXPECT_EQ(credit.reference, "2026-001");
  EXPECT_DOUBLE_EQ(credit.lines[0].quantity, -2.0);
  // The credit is still a draft and the original still has status "sent", so this refusal comes
  // from the search for an invoice that names it.
  EXPECT_EQ(userErrorOf([&] { store->makeCredit(draft.id, today); }), "This invoice already has a credit invoice.");
  // Same call as near the end of this test, but with the credit still a draft. The draft check
  // comes first, so its message is the one shown.
  EXPECT_EQ(userErrorOf([&] { store->makeCredit(credit.id, today); }),
            "Drafts can simply be deleted; only issued invoices are credited.");
  const Invoice issuedCredit = store->issue(credit.id);
  EXPECT_EQ(issuedCredit.number, "2026-002");  // one series for invoices and credits
  const auto again = reloaded();
  EXPECT_EQ(again->getInvoice(draft.id).status, "credited");
  // Issuing the credit, not drafting it, is what frees both entries. The reload shows that the
  // release was stored along with the new status.
  EXPECT_FALSE(again->findEntry(a.id)->invoiceId);
  EXPECT_FALSE(again->findEntry(b.id)->invoiceId);
  // Now that the credit is issued, it passes the draft check and is stopped by its kind instead.
  EXPECT_EQ(userErrorOf([&] { store->makeCredit(credit.id, today); }), "A credit invoice cannot be credited.");
  // "credited" is a final status here: setPaid accepts only "sent" and "paid".
  EXPECT_EQ(userErrorOf([&] { store->setPaid(draft.id, today); }), "Only sent invoices can be marked as paid.");

  // A back-dated invoice continues last year's series.
  Invoice old = store->createDraft("2025-12-30", acme.id, {line(1, 100)});
  // 2026 already stands at 002, yet 2025 has no issued invoice, so its own count begins at 001.
  EXPECT_EQ(store->issue(old.id).number, "2025-001");
}

TEST_F(BusinessStoreOps, ANewInvoiceDateMovesTheDueDateUnlessTheSameChangeSetsOne) {
  const Invoice draft = store->createDraft(today, client("Acme").id, {line(1, 100)});  // due 2026-03-24
  // The term is counted again from the new date: 2026-02-01 plus 14 days is 2026-02-15.
  EXPECT_EQ(store->updateDraft(draft.id, {{"issueDate", "2026-02-01"}}).dueDate, "2026-02-15");
  // A change that leaves the invoice date alone must leave the due date alone too.
  EXPECT_EQ(store->updateDraft(draft.id, {{"notes", "x"}}).dueDate, "2026-02-15");
  // Both dates change at once, so the given due date wins over the 2026-02-16 that the term would
  // give.
  EXPECT_EQ(store->updateDraft(draft.id, {{"issueDate", "2026-02-02"}, {"dueDate", "2026-04-01"}}).dueDate,
            "2026-04-01");

  const Invoice credit = store->makeCredit(store->issue(draft.id).id, today);
  // A credit has no payment term: its due date moves to the new invoice date itself, not 14 days
  // later.
  EXPECT_EQ(store->updateDraft(credit.id, {{"issueDate", "2026-03-12"}}).dueDate, "2026-03-12");
}

TEST_F(BusinessStoreOps, IssuingRefusesEmptyInvoices) {
  // Has a line but no client, so the missing name is the only reason to refuse.
  const Invoice noClient = store->createDraft(today, std::nullopt, {line(1, 100)});
  EXPECT_EQ(userErrorOf([&] { store->issue(noClient.id); }), "Choose a client (or type a name) before sending.");
  // A named client gets this one past the first check, so the refusal must come from the empty
  // lines.
  const Invoice noLines = store->createDraft(today, client("Acme").id, {});
  EXPECT_EQ(userErrorOf([&] { store->issue(noLines.id); }), "Add at least one line before sending.");
  EXPECT_EQ(userErrorOf([&] { store->issue("gone"); }), "That invoice no longer exists.");
}

TEST_F(BusinessStoreOps, DeletingADraftReleasesItsHoursAndUndoLinksThemAgain) {
  const Client acme = client("Acme");
  std::vector<std::string> ids;
  for (const char* date : {"2026-03-02", "2026-03-03", "2026-03-04"}) ids.push_back(hours(acme.id, date, 60).id);
  const Invoice draft =
      store->createDraft(today, acme.id, linesFromTime(store->unbilledTime(acme.id), 9000, newLine(store->profile())));
  const Invoice removed = store->deleteDraft(draft.id);
  // All three entries are free again after the deletion, so the links checked below can only come
  // from the undo.
  EXPECT_EQ(store->unbilledTime(acme.id).size(), 3u);
  store->restoreDraft(removed);
  // Compares with the id of the deleted draft: the restored invoice must come back under its old
  // id. Each check reloads, so the links are read from the database.
  for (const auto& id : ids) EXPECT_EQ(reloaded()->findEntry(id)->invoiceId, draft.id);

  // Removing a line and saving releases exactly its entries.
  nlohmann::json lines = invoiceSchema().toJson(store->getInvoice(draft.id))["lines"];
  // The line keeps just the first of the three entry ids. The entries that are no longer listed
  // must lose their link when the draft is saved.
  lines[0]["timeEntryIds"] = {ids[0]};
  store->updateDraft(draft.id, {{"lines", lines}});
  EXPECT_EQ(store->findEntry(ids[0])->invoiceId, draft.id);
  EXPECT_FALSE(store->findEntry(ids[1])->invoiceId);
}

TEST_F(BusinessStoreOps, ExpensesKeepBtwWithinTheAmountAndTheirReceipt) {
  EXPECT_EQ(userErrorOf([&] {
              // One cent over the amount, the smallest value that must be refused.
              store->saveExpense("", {{"date", today}, {"amountCents", 1000}, {"btwCents", 1001}});
            }),
            "The BTW cannot be more than the amount.");
  const Expense saved =
      store->saveExpense("", {{"date", today}, {"amountCents", 12100}, {"btwCents", 2100}}, {true, picked("bon.png")});
  ASSERT_TRUE(saved.receiptFileId);
  const RemovedExpense removed = store->deleteExpense(saved.id);
  // The receipt left together with its expense, although only the expense was named in the call.
  EXPECT_TRUE(store->files().empty());
  store->restoreExpense(removed.expense, removed.receipt);
  const auto again = reloaded();
  EXPECT_EQ(again->getExpense(saved.id).btwCents, 2100);
  // The file is found under the id the expense already held, so the restored expense needs no
  // change to reach its receipt.
  EXPECT_TRUE(again->findFile(*saved.receiptFileId));
}

// A limit refuses what the user types, never a record another device wrote:
// a longer client name arrives readable and stays so after a reload.
TEST_F(BusinessStoreOps, LimitsRefuseTypedTextButNeverMakeAStoredRecordUnreadable) {
  // One character more than the 120 allowed.
  const std::string longName(121, 'x');
  EXPECT_EQ(userErrorOf([&] { store->saveClient("", {{"name", longName}}); }), "Keep the name under 120 characters.");
  // Importing stands in for a record written elsewhere. It takes another road than saveClient, so
  // the limit on typed names must not reject it here or on loading.
  store->importJson("bizClients", nlohmann::json::array({{{"id", "c1"}, {"name", longName}}}));
  const auto again = reloaded();
  ASSERT_TRUE(again->findClient("c1"));
  EXPECT_EQ(again->findClient("c1")->name, longName);
  // Checks that the record was not set aside as unreadable, on top of being found.
  EXPECT_EQ(again->unreadable(), 0);
}

// Every operation that writes more than one table, each on a store of its
// own: failed at its write, the store in memory and on disk is exactly as
// before, in every table; let through, it is one write (one transaction).
TEST_F(BusinessStoreOps, AFailedWriteOfAnyMultiTableOperationLeavesEveryTableAsItWas) {
  // Exports each table the store reports, so a table the operation should not touch is compared as
  // well.
  const auto snapshot = [](const BusinessStore& s) {
    nlohmann::json all = nlohmann::json::object();
    for (auto table : s.tables()) all[std::string(table)] = s.exportJson(table);
    return all;
  };
  const auto fromTime = [&](const std::string& clientId) {
    return linesFromTime(store->unbilledTime(clientId), 9000, newLine(store->profile()));
  };
  // Each row: the setup, then the operation under test.
  const auto billed = [&] {
    const Client acme = client("Acme");
    hours(acme.id, "2026-03-02", 60);
    hours(acme.id, "2026-03-03", 30);
    return store->createDraft(today, acme.id, fromTime(acme.id)).id;
  };
  const auto receipted = [&] {
    return store
        ->saveExpense("", {{"date", today}, {"amountCents", 12100}, {"btwCents", 2100}}, {true, picked("bon.png")})
        .id;
  };
  // setUp returns the operation instead of running it. That lets the loop take its snapshot and
  // arm the failure between the preparation and the write under test.
  struct Row {
    const char* name;
    std::function<std::function<void()>()> setUp;
  };
  const Row rows[] = {
      {"create a draft from hours",
       [&] {
         const Client acme = client("Acme");
         hours(acme.id, "2026-03-02", 60);
         // The id is captured by value because the client is local to the setup and gone by the
         // time the operation runs. Everything else captured by reference lives as long as the
         // test.
         return std::function<void()>([&, id = acme.id] { store->createDraft(today, id, fromTime(id)); });
       }},
      {"release a draft's hours by saving its lines",
       [&] {
         // billed() runs while the capture is made, during the setup, so its own writes are over
         // before the failure is armed.
         return std::function<void()>([&, id = billed()] {
           store->updateDraft(id, {{"lines", nlohmann::json::array()}});
         });
       }},
      {"issue a draft that bills hours",
       [&] { return std::function<void()>([&, id = billed()] { store->issue(id); }); }},
      {"credit an issued invoice",
       [&] { return std::function<void()>([&, id = store->issue(billed()).id] { store->makeCredit(id, today); }); }},
      {"delete a draft that bills hours",
       [&] { return std::function<void()>([&, id = billed()] { store->deleteDraft(id); }); }},
      {"delete a client with hours",
       [&] {
         const Client acme = client("Acme");
         hours(acme.id, "2026-03-02", 60);
         return std::function<void()>([&, id = acme.id] { store->deleteClient(id); });
       }},
      {"restore a client with its hours",
       [&] {
         const Client acme = client("Acme");
         hours(acme.id, "2026-03-02", 60);
         const RemovedClient gone = store->deleteClient(acme.id);
         // The removed client and entries are captured as copies and passed as copies, so the
         // operation can run a second time with the same data.
         return std::function<void()>([&, gone] { store->restoreClient(gone.client, gone.entries); });
       }},
      {"save an expense with a new receipt",
       [&] {
         return std::function<void()>([&, id = receipted()] {
           store->saveExpense(id, nlohmann::json::object(), {true, picked("new.png")});
         });
       }},
      {"delete an expense with its receipt",
       [&] { return std::function<void()>([&, id = receipted()] { store->deleteExpense(id); }); }},
      {"swap the logo",
       [&] {
         store->saveProfile(nlohmann::json::object(), {true, picked("old.png")});
         return std::function<void()>([&] {
           store->saveProfile(nlohmann::json::object(), {true, picked("logo.png")});
         });
       }},
  };
  const std::string failed = "The disk said no.";
  for (const auto& row : rows) {
    quorbit::testing::TempDatabase own;
    // Replaces the fixture's store, which the helpers and rows reach by reference, with one on
    // this row's own database. No row sees records left by another.
    store = std::make_unique<BusinessStore>(*own.db, own.clock);
    store->load(own.key);
    const std::function<void()> operation = row.setUp();
    // Taken after the setup, so it holds the prepared records and shows only what the operation
    // itself would change.
    const nlohmann::json before = snapshot(*store);
    own.db->failNextWrites(1, failed);
    // The write itself fails, not a check before it.
    try {
      operation();
      ADD_FAILURE() << row.name << ": succeeded";
    } catch (const std::exception& e) {
      // Comparing the message tells the planned disk failure apart from a refusal such as a
      // UserError, which would mean the write was never reached.
      EXPECT_EQ(e.what(), failed) << row.name;
    }
    EXPECT_EQ(snapshot(*store), before) << row.name << ": in memory";
    // A second store on the same database sees only what was stored, so a half-finished write
    // would show here even if memory looked right.
    BusinessStore reread(*own.db, own.clock);
    reread.load(own.key);
    EXPECT_EQ(snapshot(reread), before) << row.name << ": on disk";

    int writes = 0;
    const auto stop = own.db->addChangeListener([&](const std::vector<std::string>&) { ++writes; });
    // The same operation again, now without a failure waiting. It can succeed only because the
    // failed attempt left the records and ids it relies on in place.
    operation();
    stop();
    // More than one notice would mean the tables were written separately, and a failure between
    // them could leave them out of step.
    EXPECT_EQ(writes, 1) << row.name << ": one transaction";
    // The store keeps references to this row's database and clock, so it has to go before they do
    // at the end of the loop body.
    store.reset();
  }
}
