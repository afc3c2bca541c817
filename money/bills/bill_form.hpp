#pragma once
// The finance editors' forms: the bill editor, the "mark paid with date or
// amount" dialog and the category editor. Each takes the form as typed, with
// amounts as text, and holds every rule and message; the page only shows them.
//
// Bill form: kind, name, amount (text), categoryId ("" = none), frequency,
// nextDueDate, customInterval (text), customUnit, paymentMethod, notes, active.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "core/settings/formatter.hpp"
#include "money/bills/finance_store.hpp"

namespace quorbit::bills {

// The editor for a bill, or a new one with the caller's preset form fields:
// {title, submitLabel, billId, form, choices, dueLabels, activeHint}.
nlohmann::json billEditor(const FinanceStore& store, const Formatter& formatter, const Bill* bill,
                          const nlohmann::json& preset);

struct FormCheck {
  nlohmann::json errors = nlohmann::json::object();  // field -> message
  std::optional<nlohmann::json> input;               // bill input when valid
};
FormCheck checkBillForm(const nlohmann::json& form, const FinanceStore& store);
// The first error as the UserError a save answers.
[[noreturn]] void refuse(const FormCheck& check);

// The pay dialog of a bill: {title, description, dueDate, form {paidDate, amount}}.
nlohmann::json payDialog(const Bill& bill, const Formatter& formatter);
struct PayInput {
  std::string paidDate;
  std::int64_t amountCents = 0;
};
// "Pick a date." at paidDate, "Use an amount like 12,50." at amount.
PayInput checkPayForm(const nlohmann::json& form);

// The category editor: {title, description, submitLabel, colors, form {name, budget, color}}.
nlohmann::json categoryEditor(const FinanceStore& store, const Formatter& formatter, const Category* category);
struct CategoryInput {
  std::string name;
  std::string color;
  std::optional<std::int64_t> budgetCents;
};
// Name and budget checked with the editor's messages (UserError at the field).
CategoryInput checkCategoryForm(const nlohmann::json& form, const FinanceStore& store, std::string_view exceptId);

}  // namespace quorbit::bills
