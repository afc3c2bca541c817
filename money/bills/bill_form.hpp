#pragma once
// The finance editors' forms: the bill editor, the "mark paid with date or
// amount" dialog and the category editor. Each takes the form as typed, with
// amounts as text, and answers a FormCheck: the form's own messages (typed
// amounts, numbers and dates) and the schema's for the record it would save.
//
// Bill form: kind, name, amount (text), categoryId ("" = none), frequency,
// nextDueDate, customInterval (text), customUnit, paymentMethod, notes, active.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "core/settings/formatter.hpp"
#include "core/views/form_check.hpp"
#include "money/bills/finance_store.hpp"

namespace quorbit::bills {

// The editor for a bill, or a new one with the caller's preset form fields:
// {title, submitLabel, billId, form, choices, dueLabels, activeHint}.
nlohmann::json billEditor(const FinanceStore& store, const Formatter& formatter, const Bill* bill,
                          const nlohmann::json& preset);

// The input is the bill input (billFromInput, updateBill). Examples in the
// sentences are written in the user's number format ("12,50", "12.50").
views::FormCheck<nlohmann::json> checkBillForm(const nlohmann::json& form, const FinanceStore& store,
                                               const Formatter& formatter);

// The pay dialog of a bill: {title, description, dueDate, form {paidDate, amount}}.
nlohmann::json payDialog(const Bill& bill, const Formatter& formatter);
struct PayInput {
  std::string paidDate;
  std::int64_t amountCents = 0;
};
// "Pick a date." at paidDate, "Use an amount like 12,50." at amount.
views::FormCheck<PayInput> checkPayForm(const nlohmann::json& form, const Formatter& formatter);

// The category editor: {title, description, submitLabel, colors, form {name, budget, color}}.
nlohmann::json categoryEditor(const FinanceStore& store, const Formatter& formatter, const Category* category);
struct CategoryInput {
  std::string name;
  std::string color;
  std::optional<std::int64_t> budgetCents;
};
// The name as the schema and the store take it (no other category's), the budget as typed.
views::FormCheck<CategoryInput> checkCategoryForm(const nlohmann::json& form, const FinanceStore& store,
                                                  std::string_view exceptId, const Formatter& formatter);

}  // namespace quorbit::bills
