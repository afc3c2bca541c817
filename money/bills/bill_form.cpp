/*
 * Carries the finance editors' values from records to typed text and back. The editor functions
 * format amounts as text and supply choices and labels; the check functions trim and parse what
 * was typed. checkBillForm collects its errors so the page can show them together, and refuse
 * turns the first into an exception for a save. The pay and category checks throw at the first bad
 * field instead.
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

template <std::size_t N>
json choices(const std::array<Label, N>& labels) {
  json out = json::array();
  for (const auto& l : labels) out.push_back({{"value", l.id}, {"label", l.label}});
  return out;
}

// Lets the form check test typed values against the same vocabulary that choices() offers.
template <std::size_t N>
bool isOneOf(const std::array<Label, N>& labels, const std::string& value) {
  for (const auto& l : labels)
    if (l.id == value) return true;
  return false;
}

json categoryChoices(const FinanceStore& store) {
  // The empty value stands for no category; checkBillForm turns it back into null.
  json out = json::array({{{"value", ""}, {"label", "No category"}, {"color", nullptr}}});
  for (const auto& c : store.categories()) out.push_back({{"value", c.id}, {"label", c.name}, {"color", c.color}});
  return out;
}

json methodChoices() {
  json out = json::array({{{"value", ""}, {"label", "Not set"}}});
  // The text is both value and label. checkBillForm tests only its length, so a method outside
  // this list is kept.
  for (auto method : kPaymentMethods) out.push_back({{"value", method}, {"label", method}});
  return out;
}

}  // namespace

json billEditor(const FinanceStore& store, const Formatter& formatter, const Bill* bill, const json& preset) {
  // These defaults also decide what a preset may fill in: their keys and JSON types are the
  // pattern it is compared with.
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
    // Unknown keys and values of another type are skipped without an error: an amount of "12,50"
    // is taken, the number 12.5 is not, because amounts are text here.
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

FormCheck checkBillForm(const json& form, const FinanceStore& store) {
  FormCheck check;
  auto& errors = check.errors;
  // A form that is not an object is read as an empty one, so it yields the ordinary field errors.
  // The reference keeps the temporary alive until the function ends.
  const json& f = form.is_object() ? form : json::object();
  const std::string name = texts::trim(textOf(f, "name"));
  if (name.empty())
    errors["name"] = "Give the bill a name.";
  else if (texts::charCount(name) > kNameMax)
    errors["name"] = "Keep the name under 100 characters.";

  const std::string typedAmount = texts::trim(textOf(f, "amount"));
  std::int64_t cents = 0;
  if (typedAmount.empty()) {
    errors["amount"] = "Enter an amount.";
  } else if (auto parsed = parseAmount(typedAmount)) {
    cents = *parsed;
    // The limit itself is allowed: 100000000 cents, or 1,000,000.00, passes and one cent more does
    // not.
    if (cents > kMaxAmountCents) errors["amount"] = "That amount is too large.";
  } else {
    errors["amount"] = "Use an amount like 12,50.";
  }

  std::string frequency = textOf(f, "frequency");
  // An unknown frequency becomes monthly rather than an error. This has to happen before the
  // interval check below, which depends on the final frequency.
  if (!isOneOf(kFrequencies, frequency)) frequency = "monthly";
  const std::string due = textOf(f, "nextDueDate");
  if (!texts::isIsoDate(due)) errors["nextDueDate"] = "Pick the next due date.";

  std::int64_t interval = 1;
  std::string unit = textOf(f, "customUnit");
  if (!isOneOf(kCustomUnits, unit)) unit = "month";
  // The interval text is read only for a custom schedule, so leftovers in that field cannot block
  // saving a monthly bill. The accepted range is the schema's 1 to 365: 0 asks for 1 or more, 366
  // for 365 or less.
  if (frequency == "custom") {
    switch (texts::readWholeNumber(textOf(f, "customInterval"), interval)) {
      case texts::TypedNumber::Empty:
      case texts::TypedNumber::NotANumber: errors["customInterval"] = "Enter a number."; break;
      case texts::TypedNumber::NotWhole: errors["customInterval"] = "Use a whole number."; break;
      case texts::TypedNumber::TooLarge: errors["customInterval"] = "Use 365 or less."; break;
      case texts::TypedNumber::Whole:
        if (interval < 1) errors["customInterval"] = "Use 1 or more.";
        if (interval > 365) errors["customInterval"] = "Use 365 or less.";
    }
  }

  const std::string method = texts::trim(textOf(f, "paymentMethod"));
  if (texts::charCount(method) > kPaymentMethodMax)
    errors["paymentMethod"] = "Keep the payment method under 40 characters.";
  const std::string notes = texts::trim(textOf(f, "notes"));
  if (texts::charCount(notes) > kNotesMax) errors["notes"] = "Notes can be at most 2000 characters.";
  // With any error `input` stays empty, so callers can tell a usable result by its presence.
  if (!errors.empty()) return check;

  // A category deleted while the editor was open leaves the bill without one.
  const std::string categoryId = textOf(f, "categoryId");
  // An empty id skips the lookup and is stored as null, like an id the store no longer has.
  const bool known = !categoryId.empty() && store.findCategory(categoryId);
  const auto active = f.find("active");
  // Any kind but "subscription" is saved as a bill. The interval goes back to 1 unless the
  // schedule is custom, while the unit is kept. A missing or non-boolean `active` counts as true,
  // so only a real false pauses the bill.
  check.input = json{{"kind", textOf(f, "kind") == "subscription" ? "subscription" : "bill"},
                     {"name", name},
                     {"amountCents", cents},
                     {"categoryId", known ? json(categoryId) : json(nullptr)},
                     {"frequency", frequency},
                     {"customInterval", frequency == "custom" ? interval : 1},
                     {"customUnit", unit},
                     {"nextDueDate", due},
                     {"paymentMethod", method},
                     {"notes", notes},
                     {"active", active == f.end() || !active->is_boolean() || active->get<bool>()}};
  return check;
}

// Call it only with at least one error, since it reads the first entry unconditionally. JSON
// objects are ordered by key, so with errors at both `name` and `amount` the one at `amount` is
// thrown.
void refuse(const FormCheck& check) {
  const auto first = check.errors.begin();
  throw UserError(first.value().get<std::string>(), first.key());
}

// Starts from today and the bill's usual amount, both of which can be changed; the due date is
// given separately, outside the form.
json payDialog(const Bill& bill, const Formatter& formatter) {
  return {{"title", "Mark " + bill.name + " as paid"},
          {"description", "For the payment due " + formatter.formatDate(bill.nextDueDate) + "."},
          {"dueDate", bill.nextDueDate},
          {"form", {{"paidDate", formatter.todayIso()}, {"amount", formatter.amountForEditing(bill.amountCents)}}}};
}

PayInput checkPayForm(const json& form) {
  const json& f = form.is_object() ? form : json::object();
  PayInput input;
  input.paidDate = textOf(f, "paidDate");
  // The date is checked before the amount, so when both are wrong only the date is reported.
  if (!texts::isIsoDate(input.paidDate)) throw UserError("Pick a date.", "paidDate");
  const auto cents = parseAmount(texts::trim(textOf(f, "amount")));
  if (!cents) throw UserError("Use an amount like 12,50.", "amount");
  input.amountCents = *cents;
  return input;
}

json categoryEditor(const FinanceStore& store, const Formatter& formatter, const Category* category) {
  json colors = json::array();
  for (auto color : kCategoryColors) colors.push_back(color);
  // Steps through the palette by the number of categories: with 3 the fourth colour, "#FF453A", is
  // offered, and with 8 it starts again at "#0A84FF". An existing category keeps its own colour.
  const auto offered = kCategoryColors[store.categories().size() % kCategoryColors.size()];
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

CategoryInput checkCategoryForm(const json& form, const FinanceStore& store, std::string_view exceptId) {
  const json& f = form.is_object() ? form : json::object();
  CategoryInput input;
  input.name = texts::trim(textOf(f, "name"));
  store.checkCategoryName(input.name, exceptId);
  const OptionalAmount budget = parseOptionalAmount(texts::trim(textOf(f, "budget")));
  // An empty field is neither invalid nor valid: it passes and leaves `budgetCents` unset, which
  // means no budget.
  if (budget.invalid()) throw UserError("Use an amount like 250 or 250,00, or leave it empty.", "budget");
  if (budget.valid()) input.budgetCents = budget.cents;
  input.color = textOf(f, "color");
  // A malformed colour is not an error; it comes back as an empty string, which the caller has to
  // expect.
  if (!texts::isHexColor(input.color)) input.color.clear();
  return input;
}

}  // namespace quorbit::bills
