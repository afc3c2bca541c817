/*
 * Turns amounts into text for reading or for editing, and does the small sums on servings and
 * minutes. Both kinds of text go through formatMealQuantity, which picks whole numbers, kitchen
 * fractions or three significant digits by unit and size. Reading accepts the rounding; editing
 * keeps the rounded text only if it reads back as the same amount, and otherwise writes the amount
 * out in full.
 */
#include "household/meals/quantity_format.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/settings/number_locale.hpp"
#include "household/meals/ingredient_line.hpp"
#include "household/meals/meal_units.hpp"

namespace quorbit::meals {
namespace {

struct KitchenFraction {
  double value;
  std::string_view glyph;
};
constexpr std::array<KitchenFraction, 5> kKitchenFractions = {
    {{0.25, "¼"}, {1.0 / 3, "⅓"}, {0.5, "½"}, {2.0 / 3, "⅔"}, {0.75, "¾"}}};

std::string mealWholeText(double whole) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.0f", whole);
  return buffer;
}

std::string mealGrouped(double whole, const NumberMarks& marks) {
  const std::string digits = mealWholeText(std::round(whole));
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A mark goes in wherever a multiple of three digits remains, so 1250 becomes "1.250" with "."
    // as the mark. The test on i keeps 250 from starting with one.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += marks.group;
    out += digits[i];
  }
  return out;
}

// A text printed with "." made the locale's, trailing zeros dropped.
std::string mealLocalised(std::string text, const NumberMarks& marks) {
  // Zeros are dropped only after a decimal point: "1.50" becomes "1,5" with a decimal comma and
  // "2.00" becomes "2", while "1200" stays whole.
  if (const auto point = text.find('.'); point != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') {
      text.pop_back();
    } else {
      text.replace(point, 1, marks.decimal);
    }
  }
  return text;
}

std::optional<std::string> mealKitchenFraction(double amount) {
  const double whole = std::floor(amount + 0.000000001);
  const double fraction = amount - whole;
  // A tiny positive amount shows as "¼", so that only a true zero reads "0". Close to a whole
  // number the fraction is dropped: 1.97 gives "2".
  if (fraction < 0.06) return whole == 0 ? (amount > 0 ? "¼" : "0") : mealWholeText(whole);
  if (fraction > 0.94) return mealWholeText(whole + 1);
  for (const auto& f : kKitchenFractions)
    if (std::abs(fraction - f.value) <= 0.06)
      return (whole == 0 ? std::string() : mealWholeText(whole)) + std::string(f.glyph);
  // No fraction is near enough, as with 0.42; the caller then falls back to decimals.
  return std::nullopt;
}

// Rounded to 3 significant digits, at most 2 decimals.
std::string mealSignificant(double amount, const NumberMarks& marks) {
  // Zero has no logarithm, so it must leave before the exponent is worked out.
  if (amount == 0) return "0";
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.2e", amount);
  const double rounded = std::strtod(buffer, nullptr);
  const int exponent = static_cast<int>(std::floor(std::log10(std::abs(rounded))));
  // 12.345 is first rounded to 12.3; its exponent 1 leaves one decimal. 1234 becomes 1230 with
  // none.
  const int decimals = std::clamp(2 - exponent, 0, 2);
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, rounded);
  return mealLocalised(buffer, marks);
}

std::string formatMealQuantity(double amount, std::string_view unit, const NumberMarks& marks, bool grouping) {
  const std::string canonical = normalizeUnit(unit);
  if ((canonical == "g" || canonical == "ml") && amount >= 10)
    return grouping ? mealGrouped(amount, marks) : mealWholeText(std::round(amount));
  if (countsInFractions(canonical))
    if (auto text = mealKitchenFraction(amount)) return *text;
  return mealSignificant(amount, marks);
}

}  // namespace

NumberMarks numberMarksOf(std::string_view numberLocale) {
  NumberMarks marks{decimalSeparatorOf(numberLocale), groupSeparatorOf(numberLocale)};
  return marks;
}

std::string formatQuantity(std::optional<double> amount, std::string_view unit, const NumberMarks& marks) {
  if (!amount) return "";
  return formatMealQuantity(*amount, unit, marks, true);
}

std::string exactAmountText(double amount, const NumberMarks& marks) {
  // Written out in full: the amount reader takes no exponent.
  char buffer[400];
  // Stops at the fewest decimals that read back as the same double: 12.25 needs two. If 20 are not
  // enough, the text with 20 stands.
  for (int decimals = 0; decimals <= 20; ++decimals) {
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, amount);
    if (std::strtod(buffer, nullptr) == amount) break;
  }
  return mealLocalised(buffer, marks);
}

std::string amountToDigits(double amount, int digits, const NumberMarks& marks) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*g", std::max(1, digits), amount);
  // %g may print an exponent: 1234.5 to two digits is "1.2e+03". Going through a number again
  // yields "1200".
  return exactAmountText(std::strtod(buffer, nullptr), marks);
}

std::string quantityForEditing(std::optional<double> amount, std::string_view unit, const NumberMarks& marks) {
  if (!amount) return "";
  // Only "." and "," read back as decimal marks.
  const NumberMarks readable{marks.decimal == "," ? "," : ".", ""};
  // For 12.25 g the rounded text is "12", which reads back as a different amount, so the full
  // "12.25" is used.
  const std::string shown = formatMealQuantity(*amount, unit, readable, false);
  const auto read = readAmount(shown);
  if (read.read && read.amount && *read.amount == *amount) return shown;
  return exactAmountText(*amount, readable);
}

std::optional<double> scaleAmount(std::optional<double> amount, int recipeServings, int wantedServings) {
  // Without a valid serving count there is no ratio, so the amount is returned unscaled. Otherwise
  // 250 for 4 becomes 375 for 6.
  if (!amount || recipeServings <= 0) return amount;
  return *amount * wantedServings / recipeServings;
}

std::optional<int> totalMinutes(std::optional<int> prep, std::optional<int> cook) {
  // Unknown only if both times are missing; a single missing one counts as 0.
  if (!prep && !cook) return std::nullopt;
  return prep.value_or(0) + cook.value_or(0);
}

std::string timeText(int minutes) {
  if (minutes < 60) return std::to_string(minutes) + " min";
  const int hours = minutes / 60, rest = minutes % 60;
  // Full hours drop the minutes: 60 gives "1 h", 95 gives "1 h 35 min".
  return std::to_string(hours) + " h" + (rest > 0 ? " " + std::to_string(rest) + " min" : "");
}

}  // namespace quorbit::meals
