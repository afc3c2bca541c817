/*
 * Prepares the dialogs for editing a bill, paying it and editing a category, and checks the forms
 * that come back. The editors hand out amounts as text in the user's format, and the checks parse
 * that text back to cents. Problems are collected per field in a FormCheck instead of stopping at
 * the first one. Bill fields and category names also go through the same schemas as the stored
 * records, so those limits and messages are not repeated here.
 */
#include "money/bills/bill_form.hpp"

#include "core/settings/amount.hpp"
#include "core/text/formats.hpp"
#include "core/text/unicode.hpp"
#include "core/views/form_values.hpp"

namespace quorbit::bills {
namespace {

using views::textOf;

using nlohmann::json;

// "Use an amount like 12,50." with the user's decimal separator.
std::string amountExample(const Formatter& formatter) {
  return "Use an amount like " + formatter.amountForEditing(1250) + ".";
}

// The size is a template parameter so that the frequency and unit tables, which differ in length,
// can share this.
template <std::size_t N>
json choices(const std::array<Label, N>& labels) {
  json out = json::array();
  for (const auto& l : labels) out.push_back({{"value", l.id}, {"label", l.label}});
  return out;
}

// The empty value stands for no category, and checkBillForm turns it back into null. The extra
// braces make the first entry one object inside the array.
json categoryChoices(const FinanceStore& store) {
  json out = json::array({{{"value", ""}, {"label", "No category"}, {"color", nullptr}}});
  for (const auto& c : store.categories()) out.push_back({{"value", c.id}, {"label", c.name}, {"color", c.color}});
  return out;
}

// Value and label are the same text, so the bill stores the method just as it is shown.
json methodChoices() {
  json out = json::array({{{"value", ""}, {"label", "Not set"}}});
  for (auto method : kPaymentMethods) out.push_back({{"value", method}, {"label", method}});
  return out;
}

}  // namespace

// The form starts from one of three sources: an existing bill, a new bill with a preset laid over
// the defaults, or the defaults alone. When a bill is given, the preset is ignored.
json billEditor(const FinanceStore& store, const Formatter& formatter, const Bill* bill, const json& preset) {
  json form{{"kind", "bill"},         {"name", ""},
            {"amount", ""},           {"categoryId", ""},
            {"frequency", "monthly"}, {"nextDueDate", formatter.todayIso()},
            {"customInterval", "1"},  {"customUnit", "month"},
            {"paymentMethod", ""},    {"notes", ""},
            {"active", true}};
  if (bill) {
    form = {{"kind", bill->kind},
            {"name", bill->name},
            {"amount", formatter.amountForEditing(bill->amountCents)},
            {"categoryId", bill->categoryId.value_or("")},
            {"frequency", bill->frequency},
            {"nextDueDate", bill->nextDueDate},
            {"customInterval", std::to_string(bill->customInterval)},
            {"customUnit", bill->customUnit},
            {"paymentMethod", bill->paymentMethod},
            {"notes", bill->notes},
            {"active", bill->active}};
  } else if (preset.is_object()) {
    // A preset can only replace fields the form already has, and only with the same JSON type. The
    // text "12" for "amount" is taken, while the number 12 is skipped because that field holds
    // text. The values themselves are checked later, in checkBillForm.
    for (const auto& [key, value] : preset.items())
      if (form.contains(key) && value.type() == form[key].type()) form[key] = value;
  }
  return {{"title", bill ? "Edit bill" : "New bill"},
          {"submitLabel", bill ? "Save" : "Add bill"},
          {"billId", bill ? json(bill->id) : json(nullptr)},
          {"form", std::move(form)},
          {"choices",
           {{"kind", json::array({{{"value", "bill"}, {"label", "Bill"}},
                                  {{"value", "subscription"}, {"label", "Subscription"}}})},
            {"categoryId", categoryChoices(store)},
            {"frequency", choices(kFrequencies)},
            {"customUnit", choices(kCustomUnits)},
            {"paymentMethod", methodChoices()}}},
          {"dueLabels", {{"once", "Due date"}, {"other", "Next due date"}}},
          {"activeHint", "Paused bills are kept but left out of upcoming lists and totals."}};
}

// Builds bill input from the raw form, field by field, and tests it as a new draft. What it hands
// over is the input JSON, not a Bill, so the same check can serve a new bill and an edited one.
views::FormCheck<json> checkBillForm(const json& form, const FinanceStore& store, const Formatter& formatter) {
  views::FormCheck<json> check;
  // Anything but an object is read as an empty form, so it ends in ordinary field messages. The
  // reference keeps the temporary alive until the function returns.
  const json& f = form.is_object() ? form : json::object();
  json input{{"name", textOf(f, "name")},
             {"nextDueDate", textOf(f, "nextDueDate")},
             {"paymentMethod", textOf(f, "paymentMethod")},
             {"notes", textOf(f, "notes")},
             {"active", views::flagOf(f, "active", true)}};
  // Choices the form leaves out keep the new bill's defaults.
  for (const char* choice : {"kind", "frequency", "customUnit"})
    if (f.contains(choice)) input[choice] = textOf(f, choice);

  // Empty, unreadable and too large each get their own message. The limit itself is allowed:
  // 100000000 cents (1,000,000.00) passes and one cent more fails. On failure amountCents stays
  // out of the input.
  const std::string typedAmount = texts::trim(textOf(f, "amount"));
  if (typedAmount.empty()) {
    check.fail("amount", "Enter an amount.");
  } else if (auto cents = parseAmount(typedAmount); !cents) {
    check.fail("amount", amountExample(formatter));
  } else if (*cents > kMaxAmountCents) {
    check.fail("amount", "That amount is too large.");
  } else {
    input["amountCents"] = *cents;
  }
  // The interval field is read only for a custom schedule, so leftover text in it cannot block a
  // monthly bill. The bounds match the schema's 1 to 365, and a refused interval leaves the 1 set
  // here.
  input["customInterval"] = 1;
  if (textOf(f, "frequency") == "custom")
    if (auto interval =
            views::wholeNumberIn(check, f, "customInterval", {1, 365, "Use 1 or more.", "Use 365 or less."}))
      input["customInterval"] = *interval;
  // A category deleted while the editor was open leaves the bill without one.
  const std::string categoryId = textOf(f, "categoryId");
  // An empty choice skips the lookup, and an id the store does not know ends up as null, just like
  // "No category".
  const bool known = !categoryId.empty() && store.findCategory(categoryId);
  input["categoryId"] = known ? json(categoryId) : json(nullptr);

  // The schema adds what was not tested above, such as the required name, the length limits and
  // the due date.
  if (views::checkNewDraft(check, billSchema(), input, billInputKeys())) check.accept(std::move(input));
  return check;
}

// Today and the bill's own amount are only suggestions the user can change. The due date sits
// outside "form" because it says which payment is being settled and is not a field to edit.
json payDialog(const Bill& bill, const Formatter& formatter) {
  return {{"title", "Mark " + bill.name + " as paid"},
          {"description", "For the payment due " + formatter.formatDate(bill.nextDueDate) + "."},
          {"submitLabel", "Mark as paid"},
          {"dueDate", bill.nextDueDate},
          {"form", {{"paidDate", formatter.todayIso()}, {"amount", formatter.amountForEditing(bill.amountCents)}}}};
}

// Both fields are checked whatever the other gives, so a bad date and a bad amount are reported
// together.
views::FormCheck<PayInput> checkPayForm(const json& form, const Formatter& formatter) {
  const json& f = form.is_object() ? form : json::object();
  views::FormCheck<PayInput> check;
  PayInput input;
  input.paidDate = textOf(f, "paidDate");
  if (!texts::isIsoDate(input.paidDate)) check.fail("paidDate", "Pick a date.");
  if (const auto cents = parseAmount(texts::trim(textOf(f, "amount"))))
    input.amountCents = *cents;
  else
    check.fail("amount", amountExample(formatter));
  check.accept(input);
  return check;
}

json categoryEditor(const FinanceStore& store, const Formatter& formatter, const Category* category) {
  json colors = json::array();
  for (auto color : kCategoryColors) colors.push_back(color);
  // Steps through the palette by the number of categories, starting over at its end: with 8
  // colours and 9 categories, 9 % 8 offers the one at index 1. An existing category keeps its own
  // colour.
  const auto offered = kCategoryColors[store.categories().size() % kCategoryColors.size()];
  // The budget text depends on whether a budget is set, not on its size, so a budget of 0 shows as
  // an amount and no budget as an empty field.
  json form{{"name", category ? category->name : ""},
            {"budget", category && category->budgetCents ? formatter.amountForEditing(*category->budgetCents) : ""},
            {"color", category ? category->color : std::string(offered)}};
  return {{"title", category ? "Edit category" : "New category"},
          {"description", "Set a monthly budget to see how your bills compare."},
          {"submitLabel", category ? "Save" : "Add category"},
          {"categoryId", category ? json(category->id) : json(nullptr)},
          {"colors", std::move(colors)},
          {"form", std::move(form)}};
}

// Pass the id of the category being edited as exceptId, so that keeping its own name does not
// count as a clash.
views::FormCheck<CategoryInput> checkCategoryForm(const json& form, const FinanceStore& store,
                                                  std::string_view exceptId, const Formatter& formatter) {
  const json& f = form.is_object() ? form : json::object();
  views::FormCheck<CategoryInput> check;
  CategoryInput input;
  // Only the name goes through the schema, and the name the schema returns, already trimmed, is
  // the one compared with the others. A name that fails here skips the clash check, so the field
  // gets one message.
  if (auto named = views::checkNewDraft(check, categorySchema(), {{"name", textOf(f, "name")}}, {"name"})) {
    input.name = named->name;
    // The store reports a clash by throwing. Catching it here turns it into a field message, so
    // the budget and colour are still checked.
    try {
      store.checkCategoryName(input.name, exceptId);
    } catch (const UserError& taken) {
      check.fail(taken.field(), taken.what());
    }
  }
  // An empty budget is a valid answer, so unreadable text has to be told apart from no text. Only
  // the unreadable kind fails, with 25000 cents as the example in the user's format.
  const OptionalAmount budget = parseOptionalAmount(texts::trim(textOf(f, "budget")));
  if (budget.invalid())
    check.fail("budget", "Use an amount like 250 or " + formatter.amountForEditing(25000) + ", or leave it empty.");
  if (budget.valid()) input.budgetCents = budget.cents;
  input.color = textOf(f, "color");
  // A colour that is not a hex value is dropped without a message, so the caller must be ready for
  // an empty one.
  if (!texts::isHexColor(input.color)) input.color.clear();
  check.accept(std::move(input));
  return check;
}

}  // namespace quorbit::bills
