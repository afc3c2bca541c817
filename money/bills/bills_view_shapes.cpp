/*
 * Describes the JSON answer of each bills method as a shape value. Helper functions build the
 * larger shapes, and one table files them under the method names used by the router. The bill row
 * is described once and reused wherever rows appear, so the page, the single bill and the
 * dashboard card can't drift apart. Keys are plain strings matched by hand with those the page
 * builders and handlers write, so a key changed there must be changed here too.
 */
#include "money/bills/bills_view_shapes.hpp"

#include "core/views/answers.hpp"

namespace quorbit::bills {
namespace {

using namespace views;

// For an empty state that offers no button. The Bills page spells out its own, since that one also
// has an action and its label.
Shape pageMessage() { return object({{"title", text()}, {"text", text()}}); }

// Takes the row as a parameter so that all answers share one description. The label for hidden
// bills is null when there are none, and the empty state is null as soon as one row is shown. Its
// action is limited to the two words billsPage sends, so a third one there must be added here.
Shape billsPage(const Shape& row) {
  const Shape page = object({{"title", text()},
                             {"subtitle", text()},
                             {"kinds", listOf(choiceOf(text()))},
                             {"categories", listOf(choiceOf(text()))},
                             {"toggleLabel", text().orNull()},
                             {"rows", listOf(row)},
                             {"empty", object({{"title", text()},
                                               {"text", text()},
                                               {"action", oneOf({"add", "clearFilters"})},
                                               {"actionLabel", text()}})
                                           .orNull()}})
                         .named("BillsPageData");
  return page;
}

Shape editor() {
  // Holds what the input fields contain, so the amount and the custom interval are text too and
  // only the active switch is a boolean. Checking the form turns these texts into the input the
  // store accepts.
  const Shape form = object({{"kind", text()},
                             {"name", text()},
                             {"amount", text()},
                             {"categoryId", text()},
                             {"frequency", text()},
                             {"nextDueDate", text()},
                             {"customInterval", text()},
                             {"customUnit", text()},
                             {"paymentMethod", text()},
                             {"notes", text()},
                             {"active", boolean()}})
                         .named("BillForm");
  // A choice that also has a color, which may be null; choiceOf describes the other lists, which
  // need none.
  const Shape colored = object({{"value", text()}, {"label", text()}, {"color", text().orNull()}});
  return object({{"title", text()},
                 {"submitLabel", text()},
                 {"billId", text().orNull()},
                 {"form", form},
                 {"choices", object({{"kind", listOf(choiceOf(text()))},
                                     {"categoryId", listOf(colored)},
                                     {"frequency", listOf(choiceOf(text()))},
                                     {"customUnit", listOf(choiceOf(text()))},
                                     {"paymentMethod", listOf(choiceOf(text()))}})},
                 {"dueLabels", object({{"once", text()}, {"other", text()}})},
                 {"activeHint", text()}});
}

// Amounts and dates arrive as finished text, so the screen does no formatting. The empty message
// is null once there is at least one payment.
Shape history() {
  return object({{"title", text()},
                 {"description", text()},
                 {"payments", listOf(object({{"id", text()},
                                             {"amount", text()},
                                             {"text", text()},
                                             {"buttonLabel", text()},
                                             {"accessibleName", text()},
                                             {"confirmText", text()}}))},
                 {"empty", pageMessage().orNull()}});
}

// The form has the two fields that bills.markPaid reads back from its own form parameter. The due
// date stays outside it, because markPaid takes that as a separate parameter to compare with the
// bill.
Shape payDialog() {
  return object({{"title", text()},
                 {"description", text()},
                 {"submitLabel", text()},
                 {"dueDate", text()},
                 {"form", object({{"paidDate", text()}, {"amount", text()}})}});
}

// The budget is text here, while the store keeps optional cents; checkCategoryForm stands between
// the two.
Shape categoryEditor() {
  return object({{"title", text()},
                 {"description", text()},
                 {"submitLabel", text()},
                 {"categoryId", text().orNull()},
                 {"colors", listOf(text())},
                 {"form", object({{"name", text()}, {"budget", text()}, {"color", text()}})}});
}

}  // namespace

// Both the bill kinds and the status kinds are closed lists, so a new word from the row builder
// must be added here first. The pause entry may be null; its active flag has the type that
// bills.setActive takes.
Shape billRowShape() {
  return object({{"id", text()},
                 {"name", text()},
                 {"kind", oneOf({"bill", "subscription"})},
                 {"color", text()},
                 {"status", object({{"kind", oneOf({"paid", "paused", "overdue", "today", "soon", "later"})},
                                    {"label", text()}})},
                 {"details", listOf(text())},
                 {"amount", text()},
                 {"dueDate", text()},
                 {"canPay", boolean()},
                 {"payLabel", text()},
                 {"menuLabel", text()},
                 {"pause", object({{"label", text()}, {"active", boolean()}}).orNull()}})
      .named("BillRow");
}

const views::Answers& viewShapes() {
  // Built on the first call and kept for the life of the program, so the returned reference stays
  // valid. C++ runs this initialization once even if several threads arrive together.
  static const views::Answers answers = [] {
    const Shape row = billRowShape();
    // Each key must equal the name given to router.add, so renaming a method means changing both.
    // Answers that carry a record use anyJson: its fields belong to the store's schema, and
    // undoPayment's bill may also be null.
    return views::Answers{
        {"bills.page", billsPage(row)},
        {"bills.get", row},
        {"bills.dashboard",
         object({{"subtitle", text().orNull()}, {"emptyText", text().orNull()}, {"bills", listOf(row)}})},
        {"bills.counts", object({{"overdue", integer()}, {"dueSoon", integer()}})},
        {"bills.editor", editor()},
        {"bills.checkForm", object({{"valid", boolean()}, {"errors", mapOf(text())}})},
        {"bills.checkCategoryForm", object({{"valid", boolean()}, {"errors", mapOf(text())}})},
        {"bills.payDialog", payDialog()},
        {"bills.history", history()},
        {"bills.categoryEditor", categoryEditor()},
        {"bills.deleteConfirmation", confirmation()},
        {"bills.deleteCategoryConfirmation", confirmation()},
        // operations; `bill`, `payment` and `category` are records in the store's form, for their Undo
        {"bills.saveForm", idNotice()},
        {"bills.setActive", notice()},
        {"bills.delete", object({{"bill", anyJson()}, {"notice", text()}})},
        {"bills.restore", notice()},
        {"bills.markPaid", object({{"paymentId", text()}, {"notice", text()}})},
        {"bills.undoPayment",
         object({{"payment", anyJson()}, {"bill", anyJson()}, {"movedBack", boolean()}, {"notice", text()}})},
        {"bills.restorePayment", notice()},
        {"bills.saveCategory", idNotice()},
        {"bills.deleteCategory", object({{"category", anyJson()}, {"bills", listOf(anyJson())}, {"notice", text()}})},
        {"bills.restoreCategory", notice()},
        {"bills.addSuggestedCategories", notice()}};
  }();
  return answers;
}

}  // namespace quorbit::bills
