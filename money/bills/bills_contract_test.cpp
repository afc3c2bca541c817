// Every bills view, called through the real router in the states its screens
// meet, answers exactly the shape bills_view_shapes.cpp declares; and the
// editor, pay and undo flows answer what the screens show.
#include "app/testing/view_contract_test.hpp"

namespace quorbit {
namespace {

// Drives the bills through named calls, as the screens do. The inherited call answers the result
// itself, while BridgeTest::call is used where a refusal is expected and its error is read.
class BillsContract : public testing::ViewContractTest {
 protected:
  BillsContract() {
    call("session.setup", {{"password", "12345678"}});
    // Asks the app for its day, so the expectations follow the same clock as the answers.
    today = call("format.context")["today"];
  }
  // Takes the form the editor offers for a new bill and overwrites the given fields. What a test
  // leaves out, such as the due date, therefore holds the editor's own default.
  json form(json fields) {
    json f = view("bills.editor")["form"];
    for (const auto& [key, value] : fields.items()) f[key] = value;
    return f;
  }
  std::string save(json fields) { return call("bills.saveForm", {{"form", form(std::move(fields))}})["id"]; }

  std::string today;
};

TEST_F(BillsContract, EveryViewAnswersItsDeclaredShape) {
  // The empty states have to be read before the first bill is saved.
  EXPECT_EQ(view("bills.page")["empty"]["title"], "No bills yet");
  EXPECT_EQ(view("bills.dashboard")["emptyText"], "No bills due in the next 7 days.");
  const json categories = view("bills.page")["categories"];
  ASSERT_EQ(categories.size(), 10u) << "all, none and the eight seeded defaults";
  // The first seeded category, after the entries for all and none; the row details below show it
  // as "Housing".
  const std::string housing = categories[2]["value"];

  // The dot in "1.250" groups thousands, so this is 1250,00 and not 1,25. The due date is far
  // enough back to be overdue on whatever day the test runs, and it sets the anchor to 31.
  const std::string rent = save({{"name", "Rent"},
                                 {"amount", "1.250"},
                                 {"categoryId", housing},
                                 {"paymentMethod", "Bank transfer"},
                                 {"nextDueDate", "2000-01-31"}});
  save({{"name", "Netflix"},
        {"kind", "subscription"},
        {"amount", "12,99"},
        {"frequency", "custom"},
        {"customInterval", "2"},
        {"customUnit", "week"}});
  const std::string paused = save({{"name", "Gym"}, {"amount", "30"}, {"active", false}});
  const std::string fee = save({{"name", "Passport"}, {"amount", "75"}, {"frequency", "once"}});
  // Paying a one-off bill closes it, so it joins the paused one among the two hidden rows counted
  // below.
  call("bills.markPaid", {{"id", fee}});

  json page = view("bills.page");
  EXPECT_EQ(page["toggleLabel"], "Show paused and paid one-off bills (2)");
  ASSERT_EQ(page["rows"].size(), 2u);
  EXPECT_EQ(page["rows"][0]["name"], "Rent");
  EXPECT_EQ(page["rows"][0]["amount"], "€\u00a01.250,00");
  EXPECT_EQ(page["rows"][0]["status"]["kind"], "overdue");
  EXPECT_EQ(page["rows"][0]["details"], json({"Every month", "Housing", "Bank transfer"}));
  EXPECT_EQ(page["rows"][1]["details"][0], "Every 2 weeks");
  // The paid bill needs showAll to appear, and the search ignores case.
  page = view("bills.page", {{"showAll", true}, {"q", "PASSPORT"}});
  ASSERT_EQ(page["rows"].size(), 1u);
  // Compares the first eight characters only, as the date after them depends on the day of the
  // run.
  EXPECT_EQ(page["rows"][0]["details"][0].get<std::string>().substr(0, 8), "Was due ");
  EXPECT_EQ(page["rows"][0]["status"]["label"], "Paid");
  // 12,99 every two weeks is 1299 × 34785 / 16000 = 2824.1 cents, shown as 28,24.
  EXPECT_EQ(view("bills.page", {{"kind", "subscription"}, {"category", "none"}})["subtitle"],
            "1 shown · about €\u00a028,24 per month");
  // With bills stored but none matching, the empty state offers to clear the filters.
  EXPECT_EQ(view("bills.page", {{"category", housing}, {"q", "nothing like it"}})["empty"]["action"], "clearFilters");

  // Rent is the overdue one and the subscription the one due soon; the paused and the paid bill
  // count in neither.
  EXPECT_EQ(view("bills.counts"), json({{"overdue", 1}, {"dueSoon", 1}}));
  const json card = view("bills.dashboard");
  EXPECT_EQ(card["bills"].size(), 2u);
  // The total includes the overdue bill: 1250,00 + 12,99.
  EXPECT_EQ(card["subtitle"], "€\u00a01.262,99 in total · 1 overdue");
  EXPECT_EQ(view("bills.get", {{"id", paused}})["status"]["label"], "Paused");

  // The editor's text has no currency sign or thousands dot, unlike the amount in the list.
  EXPECT_EQ(view("bills.editor", {{"billId", rent}})["form"]["amount"], "1250,00");
  EXPECT_EQ(view("bills.editor", {{"preset", {{"name", "Car tax"}, {"amount", 5}}}})["form"]["name"], "Car tax");
  const json pay = view("bills.payDialog", {{"id", rent}});
  EXPECT_EQ(pay["title"], "Mark Rent as paid");
  EXPECT_EQ(pay["description"], "For the payment due 31-01-2000.");
  // Sends the dialog's form back unchanged, as when the user confirms what it proposes.
  const json paid = call("bills.markPaid", {{"id", rent}, {"dueDate", "2000-01-31"}, {"form", pay["form"]}});
  // The anchor of 31 is cut to the last day of February, the 29th in the leap year 2000.
  EXPECT_EQ(paid["notice"], "Rent paid. Next due 29-02-2000");
  const json history = view("bills.history", {{"id", rent}});
  EXPECT_EQ(history["description"], "1 payment, €\u00a01.250,00 in total.");
  EXPECT_EQ(history["payments"][0]["accessibleName"], "Mark payment due 31-01-2000 as unpaid");
  EXPECT_EQ(view("bills.history", {{"id", paused}})["empty"]["title"], "Nothing paid yet");

  // The editor's blank name stays in the form, so both messages must arrive together.
  EXPECT_EQ(view("bills.checkForm", {{"form", form({{"amount", "12,5x"}})}})["errors"],
            json({{"name", "Give the bill a name."}, {"amount", "Use an amount like 12,50."}}));
  EXPECT_EQ(view("bills.categoryEditor")["form"]["color"], "#0A84FF") << "palette colour 8 mod 8";
  EXPECT_EQ(view("bills.categoryEditor", {{"categoryId", housing}})["title"], "Edit category");
  EXPECT_EQ(view("bills.checkCategoryForm", {{"form", {{"name", ""}, {"budget", "lots"}}}})["errors"].size(), 2u);
  EXPECT_EQ(view("bills.deleteConfirmation", {{"id", rent}})["title"], "Delete “Rent”?");
  EXPECT_EQ(view("bills.deleteCategoryConfirmation", {{"id", housing}})["text"],
            "1 bill in this category will move to “No category”. The bills themselves are kept.");

  // Each Undo takes what its deletion answered.
  call("bills.restorePayment", call("bills.undoPayment", {{"paymentId", paid["paymentId"]}}));
  call("bills.setActive", {{"id", paused}, {"active", true}});
  call("bills.restore", call("bills.delete", {{"id", fee}}));
  // An empty budget is accepted here.
  call("bills.saveCategory", {{"categoryId", housing}, {"form", {{"name", "Home"}, {"budget", ""}}}});
  call("bills.restoreCategory", call("bills.deleteCategory", {{"id", housing}}));
  call("bills.addSuggestedCategories");
  // Stays at the end, after the calls it is to account for.
  expectEveryViewCalled("bills.");
}

TEST_F(BillsContract, PayUndoAndRestoreAnswerTheirNotices) {
  const std::string water = save({{"name", "Water"}, {"amount", "20"}});
  const json paid = call("bills.markPaid", {{"id", water}, {"dueDate", today}});
  // A second payment for the same due date must be refused, even though the first one succeeded.
  const json again = BridgeTest::call("bills.markPaid", {{"id", water}, {"dueDate", today}});
  EXPECT_EQ(again["error"]["message"], "This bill was already paid for that due date.");
  const json undone = call("bills.undoPayment", {{"paymentId", paid["paymentId"]}});
  EXPECT_EQ(undone["notice"], "Marked as unpaid");
  // Undo hands back both the payment and the bill, and the restore needs the two together.
  EXPECT_EQ(call("bills.restorePayment", {{"payment", undone["payment"]}, {"bill", undone["bill"]}})["notice"],
            "Payment restored");
  // After pay, undo and restore the bill must again stand past today's due date.
  EXPECT_NE(call("bills.get", {{"id", water}})["dueDate"], today);

  // The amount is valid, so the empty date is the one thing to report.
  const json bad = BridgeTest::call("bills.markPaid", {{"id", water}, {"form", {{"paidDate", ""}, {"amount", "5"}}}});
  EXPECT_EQ(bad["error"]["field"], "paidDate");
  const json tooLong =
      BridgeTest::call("bills.saveForm", {{"form", form({{"name", std::string(101, 'x')}, {"amount", "1"}})}});
  EXPECT_EQ(tooLong["error"]["message"], "Keep the name under 100 characters.");
  const json big = BridgeTest::call("bills.saveForm", {{"form", form({{"name", "Big"}, {"amount", "1000000,01"}})}});
  // Compares the whole error: a message from the form check must arrive with the field it belongs
  // to.
  EXPECT_EQ(big["error"], json({{"name", "UserError"}, {"message", "That amount is too large."}, {"field", "amount"}}));

  EXPECT_EQ(call("bills.setActive", {{"id", water}, {"active", false}})["notice"], "Water paused");
  const json removed = call("bills.delete", {{"id", water}});
  EXPECT_EQ(removed["notice"], "Water deleted");
  EXPECT_EQ(call("bills.restore", {{"bill", removed["bill"]}})["notice"], "Bill restored");

  const json category =
      call("bills.saveCategory", {{"form", {{"name", "Pets"}, {"budget", "40"}, {"color", "#FF375F"}}}});
  EXPECT_EQ(category["notice"], "Category “Pets” added");
  // Has to come while "Pets" still exists, since the refusal rests on that name.
  const json taken = BridgeTest::call("bills.saveCategory", {{"form", {{"name", "pets"}, {"budget", ""}}}});
  EXPECT_EQ(taken["error"]["message"], "You already have a category with this name.");
  const json budget = BridgeTest::call("bills.saveCategory", {{"form", {{"name", "Car"}, {"budget", "lots"}}}});
  EXPECT_EQ(budget["error"]["field"], "budget");
  const json gone = call("bills.deleteCategory", {{"id", category["id"]}});
  EXPECT_EQ(gone["notice"], "Category “Pets” deleted");
  // The deletion also answers the bills, so that the restore can receive them with the category.
  EXPECT_EQ(call("bills.restoreCategory", {{"category", gone["category"]}, {"bills", gone["bills"]}})["notice"],
            "Category restored");
  // This test removed none of the seeded categories, so there is nothing left to add.
  EXPECT_EQ(call("bills.addSuggestedCategories")["notice"], "Added 0 categories");
}

}  // namespace
}  // namespace quorbit
