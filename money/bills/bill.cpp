/*
 * Defines how bills, payments and categories are checked and converted, in one schema each, and
 * how a bill's schedule is put into words. Each schema is a function-local static, built on the
 * first call and shared by reference afterwards. Outside input for a new bill passes through a
 * fixed list of keys before the bill schema merges it into a fresh draft, so the fields a caller
 * may set are decided in one place.
 */
#include "money/bills/bill.hpp"

#include "core/stores/record_conventions.hpp"
#include "core/text/formats.hpp"

namespace quorbit::bills {

// The rule at the end works across fields, which the single field declarations cannot do: it needs
// the frequency to decide whether the paid flag may stay.
const stores::Schema<Bill>& billSchema() {
  using namespace stores::fields;
  static const auto schema = stores::Schema<Bill>{
      "bill",
      &Bill::id,
      {
          text("name", &Bill::name).trim().required("Give the bill a name.").maxLength(kNameMax),
          oneOf("kind", &Bill::kind, {"bill", "subscription"}),
          integer("amountCents", &Bill::amountCents).min(0).strict("Enter an amount."),
          optionalText("categoryId", &Bill::categoryId),
          oneOf("frequency", &Bill::frequency,
                {"monthly", "once", "weekly", "biweekly", "bimonthly", "quarterly", "halfyearly", "yearly", "custom"}),
          integer("customInterval", &Bill::customInterval).min(1).max(365).defaultValue(1),
          oneOf("customUnit", &Bill::customUnit, {"month", "day", "week", "year"}),
          optionalInteger("anchorDay", &Bill::anchorDay).min(1).max(31),
          text("nextDueDate", &Bill::nextDueDate).required("Pick the next due date.").date("Pick the next due date."),
          text("paymentMethod", &Bill::paymentMethod).trim().maxLength(kPaymentMethodMax),
          text("notes", &Bill::notes).trim().maxLength(kNotesMax),
          boolean("paid", &Bill::paid),
          boolean("active", &Bill::active).defaultValue(true),
          timestamp("createdAt", &Bill::createdAt),
          timestamp("updatedAt", &Bill::updatedAt),
      }}.rule([](Bill& bill, stores::Problem&) {
    // Only a one-off bill is ever paid, on every path (sync and restore too).
    if (bill.frequency != "once") bill.paid = false;
    // The rule corrects the record in place and leaves the Problem unused, so a monthly bill
    // arriving with paid set loses the flag instead of being refused.
    return true;
  });
  return schema;
}

// A payment carries its own bill name, category and amount beside billId, so it can still be read
// once the bill is gone.
const stores::Schema<Payment>& paymentSchema() {
  using namespace stores::fields;
  static const stores::Schema<Payment> schema{
      "payment",
      &Payment::id,
      {
          text("billId", &Payment::billId).required(),
          text("billName", &Payment::billName),
          optionalText("categoryId", &Payment::categoryId),
          integer("amountCents", &Payment::amountCents).min(0).strict("Enter an amount."),
          text("dueDate", &Payment::dueDate).required().date(),
          text("paidDate", &Payment::paidDate).required("Pick a date.").date("Pick a date."),
          timestamp("createdAt", &Payment::createdAt),
      }};
  return schema;
}

// A budget of 0 passes and differs from no budget at all, which is why the field is optional.
const stores::Schema<Category>& categorySchema() {
  using namespace stores::fields;
  static const stores::Schema<Category> schema{
      "category",
      &Category::id,
      {
          text("name", &Category::name).trim().required("Give the category a name.").maxLength(kCategoryNameMax),
          text("color", &Category::color).defaultValue("#8E8E93").format(texts::isHexColor),
          optionalInteger("budgetCents", &Category::budgetCents).min(0),
          number("order", &Category::order),
          timestamp("createdAt", &Category::createdAt),
          timestamp("updatedAt", &Category::updatedAt),
      }};
  return schema;
}

// Both billFromInput and the bill form's check use this list, so a new editable field has to be
// added here to get through either.
const std::vector<std::string_view>& billInputKeys() {
  static const std::vector<std::string_view> keys = {"name",          "kind",           "amountCents", "categoryId",
                                                     "frequency",     "customInterval", "customUnit",  "nextDueDate",
                                                     "paymentMethod", "notes",          "active"};
  return keys;
}

// The id is set before the merge and is not among the input keys, so an id in the input cannot
// replace it.
Bill billFromInput(const nlohmann::json& input) {
  Bill draft;
  draft.id = stores::newId();
  return billSchema().merge(std::move(draft), input, billInputKeys());
}

// The id depends on the name alone, so the same default category gets the same id each time:
// "Housing" gives "default-housing".
std::string defaultCategoryId(std::string_view name) {
  std::string id = "default-";
  return id += texts::slugOf(name);
}

std::string frequencyLabel(const Bill& bill) {
  if (bill.frequency == "custom") {
    std::string_view unit = "month";
    // Takes the id, not the label, because "month(s)" would not fit the sentence. An unknown unit
    // stays "month".
    for (const auto& u : kCustomUnits)
      if (u.id == bill.customUnit) unit = u.id;
    // An interval of 0 or less counts as 1. With unit "week", 0 gives "Every week" and 3 gives
    // "Every 3 weeks".
    const std::int64_t n = std::max<std::int64_t>(1, bill.customInterval);
    if (n == 1) return "Every " + std::string(unit);
    return "Every " + std::to_string(n) + " " + std::string(unit) + "s";
  }
  for (const auto& f : kFrequencies)
    if (f.id == bill.frequency) return std::string(f.label);
  return "Every month";
}

}  // namespace quorbit::bills
