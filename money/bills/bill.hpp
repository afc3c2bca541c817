#pragma once
// The finance records: bills (table `bills`), the payments made against them
// (`payments`, never edited) and the spending categories that group them
// (`categories`), each declared once for validation, JSON and export columns.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/stores/schema.hpp"
#include "core/views/palette.hpp"

namespace quorbit::bills {

// Limits of the schemas: they refuse outside input only, so records from sync
// or import are never refused for them.
inline constexpr std::size_t kNameMax = 100;
inline constexpr std::size_t kNotesMax = 2000;
inline constexpr std::size_t kPaymentMethodMax = 40;
inline constexpr std::size_t kCategoryNameMax = 40;
inline constexpr std::int64_t kMaxAmountCents = 100000000;

struct Bill {
  std::string id;
  std::string name;
  std::string kind = "bill";  // bill | subscription
  std::int64_t amountCents = 0;
  std::optional<std::string> categoryId;  // nothing: "No category"
  std::string frequency = "monthly";
  std::int64_t customInterval = 1;
  std::string customUnit = "month";
  std::optional<std::int64_t> anchorDay;  // the day month and year steps return to
  std::string nextDueDate;
  std::string paymentMethod;
  std::string notes;
  bool paid = false;   // only a one-off bill becomes paid
  bool active = true;  // false: paused
  std::string createdAt;
  std::string updatedAt;
};

struct Payment {
  std::string id;
  std::string billId;  // the bill may since have been deleted
  std::string billName;
  std::optional<std::string> categoryId;
  std::int64_t amountCents = 0;
  std::string dueDate;   // the due date this payment settled
  std::string paidDate;  // the day the money went out
  std::string createdAt;
};

struct Category {
  std::string id;
  std::string name;
  std::string color = "#8E8E93";
  std::optional<std::int64_t> budgetCents;  // monthly; nothing: no budget
  double order = 0;
  std::string createdAt;
  std::string updatedAt;
};

const stores::Schema<Bill>& billSchema();
const stores::Schema<Payment>& paymentSchema();
const stores::Schema<Category>& categorySchema();

// The fields a caller sets on a bill (create and update input); the id,
// timestamps, anchor day and paid flag are the store's.
const std::vector<std::string_view>& billInputKeys();
// Bridge input: missing fields take the defaults; a value that is present
// but invalid is refused (UserError).
Bill billFromInput(const nlohmann::json& input);

// Vocabularies.
struct Label {
  std::string_view id, label;
};
inline constexpr std::array<Label, 9> kFrequencies = {{{"once", "One-off"},
                                                       {"weekly", "Every week"},
                                                       {"biweekly", "Every 2 weeks"},
                                                       {"monthly", "Every month"},
                                                       {"bimonthly", "Every 2 months"},
                                                       {"quarterly", "Every quarter"},
                                                       {"halfyearly", "Every 6 months"},
                                                       {"yearly", "Every year"},
                                                       {"custom", "Custom"}}};
inline constexpr std::array<Label, 4> kCustomUnits = {
    {{"day", "day(s)"}, {"week", "week(s)"}, {"month", "month(s)"}, {"year", "year(s)"}}};
inline constexpr std::array<std::string_view, 8> kPaymentMethods = {
    "Direct debit", "Bank transfer", "iDEAL", "Credit card", "Debit card", "PayPal", "Cash", "Other"};
inline constexpr const auto& kCategoryColors = views::kPaletteHexes;
inline constexpr std::string_view kNoCategoryColor = "#8E8E93";

struct DefaultCategory {
  std::string_view name, color;
};
inline constexpr std::array<DefaultCategory, 8> kDefaultCategories = {{{"Housing", "#0A84FF"},
                                                                       {"Utilities", "#FF9F0A"},
                                                                       {"Insurance", "#30D158"},
                                                                       {"Subscriptions", "#BF5AF2"},
                                                                       {"Phone & internet", "#64D2FF"},
                                                                       {"Transport", "#FF453A"},
                                                                       {"Taxes", "#FFD60A"},
                                                                       {"Other", "#8E8E93"}}};
// "default-" and the name in lower case, each run of other characters than
// a-z and 0-9 one "-": "Phone & internet" gives "default-phone-internet".
std::string defaultCategoryId(std::string_view name);

// "Every month"; a custom schedule reads "Every 3 months" or "Every week".
std::string frequencyLabel(const Bill& bill);

}  // namespace quorbit::bills
