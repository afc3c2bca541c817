// Bill categories, bills and their payment history. Categories are matched
// by name ignoring case: a reused one gets the sample budget only when it has
// none (undo puts back "none"); a created one stays at undo while records
// the load did not add use it.
#include <algorithm>

#include "core/stores/record_conventions.hpp"
#include "money/bills/bill.hpp"
#include "money/bills/bill_schedule.hpp"
#include "shell/sample/sample_steps.hpp"

namespace quorbit::sample {
namespace {

// Budgets are in cents, so 140000 stands for 1400.00.
struct SampleCategory {
  const char* name;
  std::int64_t budgetCents;
};
constexpr SampleCategory kSampleCategories[] = {
    {"Housing", 140000},        {"Utilities", 25000}, {"Insurance", 20000}, {"Subscriptions", 6000},
    {"Phone & internet", 8000}, {"Transport", 15000}, {"Taxes", 50000},
};

// Takes the colour from the default category of exactly the same name, so a renamed default would
// fall back to kNoCategoryColor here.
std::string colourOf(std::string_view name) {
  for (const auto& category : bills::kDefaultCategories)
    if (category.name == name) return std::string(category.color);
  return std::string(bills::kNoCategoryColor);
}

// Category name to the id the sample bills use, reusing the user's.
std::map<std::string, std::string> mergeCategories(SampleDraft& draft) {
  std::map<std::string, std::string> ids;
  // Counts reused categories too, so a created one keeps the place it has in the sample list: if
  // "Housing" is reused and "Utilities" created, "Utilities" gets order 101.
  int touched = 0;
  for (const SampleCategory& sample : kSampleCategories) {
    const json* found = draft.currentNamed("categories", "name", sample.name);
    if (found) {
      ids[sample.name] = textOf(*found, "id");
      // A missing and a null budget both count as none. A budget of 0 is the user's own choice and
      // stays.
      if (!found->contains("budgetCents") || (*found)["budgetCents"].is_null()) {
        // The found record is const, so the budget goes into a copy, and draft.change receives the
        // whole record with its other fields intact.
        json budgeted = *found;
        budgeted["budgetCents"] = sample.budgetCents;
        draft.change("categories", std::move(budgeted));
      }
    } else {
      ids[sample.name] = draft.add("categories", {{"name", sample.name},
                                                  {"color", colourOf(sample.name)},
                                                  {"budgetCents", sample.budgetCents},
                                                  {"order", 100 + touched}});
    }
    ++touched;
  }
  return ids;
}

struct SampleBill {
  const char* name;
  const char* kind;
  std::int64_t amountCents;
  const char* category;
  const char* frequency;
  int dueIn;
  const char* paymentMethod;
};
// Each category must also be in kSampleCategories, as categories.at throws for a name without an
// id. dueIn is the day offset given to draft.day; the -2 of "Internet" makes it the one bill with
// a date in the past.
constexpr SampleBill kSampleBills[] = {
    {"Rent", "bill", 135000, "Housing", "monthly", 5, "Bank transfer"},
    {"Energy", "bill", 14500, "Utilities", "monthly", 12, "Direct debit"},
    {"Water", "bill", 2800, "Utilities", "monthly", 18, "Direct debit"},
    {"Health insurance", "bill", 15200, "Insurance", "monthly", 1, "Direct debit"},
    {"Car insurance", "bill", 21000, "Insurance", "quarterly", 25, "Direct debit"},
    {"Mobile phone", "bill", 2500, "Phone & internet", "monthly", 8, "Direct debit"},
    {"Internet", "bill", 4999, "Phone & internet", "monthly", -2, "Direct debit"},
    {"Video streaming", "subscription", 1399, "Subscriptions", "monthly", 3, "Credit card"},
    {"Music streaming", "subscription", 1199, "Subscriptions", "monthly", 14, "Credit card"},
    {"Cloud storage", "subscription", 299, "Subscriptions", "monthly", 20, "Credit card"},
    {"Gym membership", "subscription", 1450, "Subscriptions", "biweekly", 4, "Direct debit"},
    {"Train pass", "subscription", 9900, "Transport", "monthly", 9, "Direct debit"},
    {"Road tax", "bill", 16500, "Taxes", "quarterly", 30, "Direct debit"},
    {"Municipal taxes", "bill", 38500, "Taxes", "once", 40, "Bank transfer"},
};

void addBillsSample(SampleDraft& draft) {
  // Has to come first, since bills and payments both store the category ids it returns.
  const auto categories = mergeCategories(draft);
  const std::string oldest = draft.day(-180);
  for (const SampleBill& sample : kSampleBills) {
    json record = {{"id", stores::newId()},
                   {"name", sample.name},
                   {"kind", sample.kind},
                   {"amountCents", sample.amountCents},
                   {"categoryId", categories.at(sample.category)},
                   {"frequency", sample.frequency},
                   {"nextDueDate", draft.day(sample.dueIn)},
                   {"paymentMethod", sample.paymentMethod}};
    // The record is parsed into a Bill because the schedule functions work on that type. The
    // anchor day is set on the Bill for the steps back below and, when there is one, copied to the
    // JSON that is stored.
    bills::Bill bill = bills::billSchema().fromJson(record);
    bill.anchorDay = bills::anchorDayFor(bill);
    if (bill.anchorDay) record["anchorDay"] = *bill.anchorDay;
    const std::string billId = draft.add("bills", std::move(record));
    // Walks back from the next due date, which itself stays unpaid, and adds one payment per
    // earlier date until previousDueDate gives nothing or the date is before `oldest`. With steps
    // of one month, "Rent" due in 5 days gets six payments. Dates are compared as they are stored,
    // so their order must be the order of time.
    for (auto due = bills::previousDueDate(bill.nextDueDate, bill); due && *due >= oldest;
         due = bills::previousDueDate(*due, bill))
      draft.add("payments", {{"billId", billId},
                             {"billName", sample.name},
                             {"categoryId", categories.at(sample.category)},
                             {"amountCents", sample.amountCents},
                             {"dueDate", *due},
                             {"paidDate", *due}});
  }
}

// Removes nothing itself: it just marks created categories to keep. With no created category there
// is nothing to mark, hence the early return.
void undoBillsSample(UndoDraft& undo) {
  if (undo.record().addedTo("categories").empty()) return;
  // Payments are looked at as well as bills because each holds its own categoryId. If the user
  // filed a bill of their own under a created "Taxes", that category stays; records the load added
  // don't hold one back.
  for (std::string_view table : {"bills", "payments"})
    for (const json& record : undo.current(table))
      if (!undo.record().wasAdded(table, textOf(record, "id")))
        if (std::string category = textOf(record, "categoryId"); undo.record().wasAdded("categories", category))
          undo.keep("categories", category);
}

}  // namespace

SampleStep billsSample() { return {"bills", addBillsSample, undoBillsSample}; }

}  // namespace quorbit::sample
