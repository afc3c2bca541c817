#pragma once
// Amounts as a cook reads them: grams rounded and grouped, spoons and
// pieces as kitchen fractions ("1½"), anything else to three significant
// digits; the same amounts written for editing so they read back exactly;
// scaling by servings and cooking times.
#include <optional>
#include <string>
#include <string_view>

namespace quorbit::meals {

// The number locale's marks, looked up once per view.
struct NumberMarks {
  std::string decimal = ".";
  std::string group = ",";
};
NumberMarks numberMarksOf(std::string_view numberLocale);

std::string formatQuantity(std::optional<double> amount, std::string_view unit, const NumberMarks& marks);

// The amount as an edit line writes it: the formatter's text when that
// reads back to the same amount, else the exact amount; never grouped.
std::string quantityForEditing(std::optional<double> amount, std::string_view unit, const NumberMarks& marks);

// The shortest decimal text that reads back to the amount, with the
// locale's separator ("1333,3333333333333").
std::string exactAmountText(double amount, const NumberMarks& marks);

// Rounded to `digits` significant digits, with the locale's separator.
std::string amountToDigits(double amount, int digits, const NumberMarks& marks);

std::optional<double> scaleAmount(std::optional<double> amount, int recipeServings, int wantedServings);

std::optional<int> totalMinutes(std::optional<int> prep, std::optional<int> cook);
// "45 min", "1 h", "1 h 30 min".
std::string timeText(int minutes);

}  // namespace quorbit::meals
