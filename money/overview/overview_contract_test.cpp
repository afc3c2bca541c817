// The Finance and Budgets pages through the real router: their states answer
// the declared shapes, with the texts the screens show.
#include "app/testing/view_contract_test.hpp"

namespace quorbit {
namespace {

class FinanceContract : public testing::ViewContractTest {
 protected:
  // The page methods require an unlocked session, so each test starts by setting one up.
  FinanceContract() { call("session.setup", {{"password", "12345678"}}); }
  // Starts from the editor's own blank form and overrides the given fields, so a test names just
  // what matters to it and the rest keeps the editor's defaults.
  std::string bill(json form) {
    json f = call("bills.editor")["form"];
    for (const auto& [key, value] : form.items()) f[key] = value;
    return call("bills.saveForm", {{"form", f}})["id"];
  }
};

TEST_F(FinanceContract, EveryViewAnswersItsDeclaredShape) {
  EXPECT_EQ(view("finance.overview")["empty"]["title"], "Track your bills");
  const json categories = view("finance.budgets")["categories"];
  ASSERT_EQ(categories.size(), 8u);

  // A due date in 2000 is overdue whatever the real date is, which makes the Overdue card's danger
  // flag certain.
  bill({{"name", "Rent"}, {"amount", "100"}, {"nextDueDate", "2000-01-15"}, {"categoryId", categories[0]["id"]}});
  bill({{"name", "Netflix"}, {"amount", "12,99"}, {"kind", "subscription"}});
  json page = view("finance.overview", {{"days", 30}});
  EXPECT_EQ(page["cards"][3]["line"], "€\u00a012,99 subscriptions");
  EXPECT_TRUE(page["cards"][1]["danger"]);
  // The text is sent even when there are rows; it follows the requested days.
  EXPECT_EQ(page["upcoming"]["emptyText"], "Nothing due in the next 30 days.");
  EXPECT_TRUE(page["chart"]["budget"].is_null()) << "no budgets, no budget line";
  EXPECT_EQ(page["chart"]["months"].size(), 12u);
  // Row 0 is Rent's occurrence on its next due date, so it can be paid. Row 1 is a later
  // occurrence of the same bill and gets a null label.
  const json rows = page["upcoming"]["rows"];
  EXPECT_TRUE(rows[0]["payLabel"] == "Mark Rent as paid") << rows[0].dump();
  EXPECT_TRUE(rows[1]["payLabel"].is_null()) << "later occurrences cannot be paid ahead";

  call("bills.saveCategory", {{"categoryId", categories[0]["id"]}, {"form", {{"name", "Housing"}, {"budget", "50"}}}});
  // The "50" typed in the form comes back as 5000 cents, the sum of the category budgets.
  EXPECT_EQ(view("finance.overview")["chart"]["budget"], 5000);
  json budgets = view("finance.budgets");
  EXPECT_EQ(budgets["categories"][0]["budget"], "€\u00a050,00 / month");
  // Null because the page already shows the current month.
  EXPECT_EQ(budgets["month"]["current"], nullptr);
  // Rent's unpaid 100,00 from March 2000 exceeds the 50,00 budget, so the third card turns from
  // "Left" to "Over".
  budgets = view("finance.budgets", {{"month", "2000-03"}});
  EXPECT_EQ(budgets["month"]["title"], "March 2000");
  EXPECT_EQ(budgets["cards"][2]["title"], "Over");

  // Deleting the last category brings up the empty state, whatever bills remain.
  for (const auto& c : categories) call("bills.deleteCategory", {{"id", c["id"]}});
  EXPECT_EQ(view("finance.budgets")["empty"]["actionLabel"], "Add suggested categories");
  EXPECT_EQ(call("bills.addSuggestedCategories")["notice"], "Added 8 categories");
  expectEveryViewCalled("finance.");
}

}  // namespace
}  // namespace quorbit
