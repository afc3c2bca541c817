// The finance dialogs' checks: each typed value answers at its field with
// the form's sentence (amounts, the custom interval, dates) or the schema's
// (name, limits), and a valid form reads into the input a save stores.
#include "money/bills/bill_form.hpp"

#include "money/bills/finance_fixture.hpp"

namespace quorbit::bills {
namespace {

using nlohmann::json;

// Runs the checks against a real finance store, since category names and ids are looked up there;
// the default settings write amounts with a decimal comma.
class BillFormTest : public testing::FinanceStoreTest {
 protected:
  // Starts from a form that passes every check and overwrites the given keys, so a row's message
  // can come from its own change alone. The frequency is custom because other schedules leave the
  // interval unread.
  json typed(const json& changes) {
    json form = {{"kind", "bill"},        {"name", "Rent"},       {"amount", "12,50"},     {"categoryId", ""},
                 {"frequency", "custom"}, {"nextDueDate", today}, {"customInterval", "2"}, {"customUnit", "week"},
                 {"paymentMethod", ""},   {"notes", ""},          {"active", true}};
    form.update(changes);
    return form;
  }
  // Declared before the formatter, which is built from it: members are initialised in declaration
  // order.
  Settings settings;
  Formatter formatter{settings, clock};
};

TEST_F(BillFormTest, EachTypedValueAnswersAtItsField) {
  // The limits are tried one step outside: 0 and 366 for the interval, 101 characters for the
  // name, one cent over a million for the amount. The twenty-digit interval does not fit 64 bits
  // and must still answer as too large, not as no number.
  const std::tuple<json, const char*, const char*> rows[] = {
      {{{"customInterval", ""}}, "customInterval", "Enter a number."},
      {{{"customInterval", "often"}}, "customInterval", "Enter a number."},
      {{{"customInterval", "1.5"}}, "customInterval", "Use a whole number."},
      {{{"customInterval", "0"}}, "customInterval", "Use 1 or more."},
      {{{"customInterval", "366"}}, "customInterval", "Use 365 or less."},
      {{{"customInterval", "99999999999999999999"}}, "customInterval", "Use 365 or less."},
      {{{"amount", ""}}, "amount", "Enter an amount."},
      {{{"amount", "12,5x"}}, "amount", "Use an amount like 12,50."},
      {{{"amount", "1000000,01"}}, "amount", "That amount is too large."},
      {{{"name", " "}}, "name", "Give the bill a name."},
      {{{"name", std::string(101, 'x')}}, "name", "Keep the name under 100 characters."},
      {{{"paymentMethod", std::string(41, 'x')}}, "paymentMethod", "Keep the payment method under 40 characters."},
      {{{"notes", std::string(2001, 'x')}}, "notes", "Keep the notes under 2,000 characters."},
      {{{"nextDueDate", "2026-02-30"}}, "nextDueDate", "Pick the next due date."},
  };
  for (const auto& [changes, field, message] : rows) {
    const auto check = checkBillForm(typed(changes), *store, formatter);
    EXPECT_FALSE(check.valid()) << changes.dump();
    // Compares the whole error object, so a second message at another field fails the row too.
    EXPECT_EQ(check.errors, json({{field, message}})) << changes.dump();
  }
}

TEST_F(BillFormTest, AValidFormReadsIntoTheInputASaveStores) {
  // The id "gone" belongs to no stored category; the form must still save, without a category.
  auto check = checkBillForm(typed({{"name", " Rent "}, {"categoryId", "gone"}}), *store, formatter);
  ASSERT_TRUE(check.valid()) << check.errors.dump();
  EXPECT_EQ(check.validInput()["amountCents"], 1250);
  EXPECT_EQ(check.validInput()["customInterval"], 2);
  EXPECT_TRUE(check.validInput()["categoryId"].is_null()) << "a category deleted meanwhile";
  // The interval is read only for a custom schedule.
  check = checkBillForm(typed({{"frequency", "monthly"}, {"customInterval", "x"}}), *store, formatter);
  // The text "x" would be an error on a custom schedule; here it falls back to 1.
  EXPECT_EQ(check.validInput()["customInterval"], 1);
}

TEST_F(BillFormTest, PayAndCategoryFormsAnswerAsTheBillFormDoes) {
  EXPECT_EQ(checkPayForm({{"paidDate", ""}, {"amount", "x"}}, formatter).errors,
            json({{"amount", "Use an amount like 12,50."}, {"paidDate", "Pick a date."}}));
  // Whole units need no decimals: "5" is 500 cents.
  EXPECT_EQ(checkPayForm({{"paidDate", today}, {"amount", "5"}}, formatter).validInput().amountCents, 500);
  // The clash needs a stored name; " pets " meets it only once trimmed and compared without regard
  // to case.
  store->createCategory("Pets", "", std::nullopt);
  EXPECT_EQ(checkCategoryForm({{"name", " pets "}, {"budget", "lots"}}, *store, "", formatter).errors,
            json({{"budget", "Use an amount like 250 or 250,00, or leave it empty."},
                  {"name", "You already have a category with this name."}}));
  // A form without a budget key gets no budget message, as an empty budget is allowed.
  EXPECT_EQ(checkCategoryForm({{"name", std::string(41, 'x')}}, *store, "", formatter).errors,
            json({{"name", "Keep the name under 40 characters."}}));
  EXPECT_EQ(checkCategoryForm({{"name", " Car "}, {"budget", "40"}}, *store, "", formatter).validInput().name, "Car");
}

TEST_F(BillFormTest, ExamplesFollowTheUsersNumberFormat) {
  Settings american;
  american.numberLocale = "en-US";
  const Formatter us{american, clock};
  // The typed text stays the same; only the separator in the example changes.
  EXPECT_EQ(checkBillForm(typed({{"amount", "12,5x"}}), *store, us).errors.at("amount"), "Use an amount like 12.50.");
  EXPECT_EQ(checkPayForm({{"paidDate", today}, {"amount", "x"}}, us).errors.at("amount"), "Use an amount like 12.50.");
  EXPECT_EQ(checkCategoryForm({{"name", "Car"}, {"budget", "lots"}}, *store, "", us).errors.at("budget"),
            "Use an amount like 250 or 250.00, or leave it empty.");
}

}  // namespace
}  // namespace quorbit::bills
