/*
 * Describes the JSON that the Finance and Budgets methods answer with, field by field. Small
 * shapes for cards, bars, the chart and the upcoming list are put together into two page shapes,
 * which viewShapes files under the method names for the router to declare. The builders in
 * overview_pages.cpp are written separately, so a key added, renamed or made nullable there has to
 * change here too.
 */
#include "money/overview/overview_view_shapes.hpp"

namespace quorbit::overview {
namespace {

using namespace views;

Shape emptyState() { return object({{"title", text()}, {"text", text()}, {"actionLabel", text()}}); }

// Shared by both pages. `line` is plain text and not nullable, so a card without a second line
// sends an empty string.
Shape figureCard() {
  return object({{"title", text()}, {"value", text()}, {"line", text()}, {"danger", boolean()}}).named("FinanceCard");
}

// Used for the Finance page's budget rows and the Budgets page's bars, both built by barJson. The
// id is null for bills without a category.
Shape budgetBar() {
  return object({{"id", text().orNull()},
                 {"name", text()},
                 {"color", text()},
                 {"figure", text()},
                 {"over", boolean()},
                 {"paidShare", number()},
                 {"dueShare", number()},
                 {"description", text()}})
      .named("BudgetBar");
}

// Amounts travel as integer cents, for drawing, next to their formatted texts, so the page need
// not format money itself. `budget` is null when the category budgets add up to 0.
Shape chart() {
  return object({{"title", text()},
                 {"text", text()},
                 {"budget", integer().orNull()},
                 {"max", integer()},
                 {"ticks", listOf(object({{"value", integer()}, {"label", text()}}))},
                 {"months", listOf(object({{"month", text()},
                                           {"label", text()},
                                           {"title", text()},
                                           {"current", boolean()},
                                           {"paid", integer()},
                                           {"due", integer()},
                                           {"paidText", text()},
                                           {"dueText", text()},
                                           {"totalText", text()},
                                           {"tooltip", listOf(text())}}))},
                 {"description", text()}})
      .named("MonthlyChart");
}

// `payLabel` is null on rows that are not the bill's next due date. `key`, not `billId`, tells
// rows apart, as one bill can appear several times.
Shape upcoming() {
  return object({{"days", integer()},
                 {"choices", listOf(choiceOf(integer()))},
                 {"rows", listOf(object({{"key", text()},
                                         {"billId", text()},
                                         {"name", text()},
                                         {"amount", text()},
                                         {"when", text()},
                                         {"dueDate", text()},
                                         {"overdue", boolean()},
                                         {"payLabel", text().orNull()}}))},
                 {"total", text()},
                 {"emptyText", text()}})
      .named("UpcomingBills");
}

Shape financePage() {
  const Shape full = object({{"title", text()},
                             {"subtitle", text()},
                             {"cards", listOf(figureCard())},
                             {"upcoming", upcoming()},
                             {"budgets", object({{"rows", listOf(budgetBar())}, {"emptyText", text()}})},
                             {"chart", chart()}})
                         .named("FinancePageData");
  // Two forms are allowed: the full page, or title and subtitle with the empty state when there
  // are no bills. They share no other keys, so `empty` tells them apart.
  return anyOf({full, object({{"title", text()}, {"subtitle", text()}, {"empty", emptyState()}})});
}

Shape budgetsPage() {
  const Shape full =
      object(
          {{"title", text()},
           {"subtitle", text()},
           {"month", object({{"month", text()},
                             {"title", text()},
                             {"previous", text()},
                             {"next", text()},
                             {"current", text().orNull()}})},
           {"cards", listOf(figureCard())},
           {"bars", listOf(budgetBar())},
           {"categories",
            listOf(object(
                {{"id", text()}, {"name", text()}, {"color", text()}, {"budget", text()}, {"optionsLabel", text()}}))}})
          .named("BudgetsPageData");
  // The short form answers when there are no categories, even if there are bills.
  return anyOf({full, object({{"title", text()}, {"subtitle", text()}, {"empty", emptyState()}})});
}

}  // namespace

// Built on the first call and kept for the rest of the program, so the returned reference stays
// valid. The keys must equal the names registered in overview_rpc.cpp.
const views::Answers& viewShapes() {
  static const views::Answers answers{{"finance.overview", financePage()}, {"finance.budgets", budgetsPage()}};
  return answers;
}

}  // namespace quorbit::overview
