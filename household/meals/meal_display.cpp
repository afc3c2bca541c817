/*
 * Prepares meal data for display: mealsView gathers the store, formatter, number marks, today's
 * date and first weekday, and quantityWithUnit reads its marks from that view. The JSON helpers
 * give a recipe's picture and the shopping count.
 */
#include <cstdint>

#include "core/text/unicode.hpp"
#include "household/meals/meal_units.hpp"
#include "household/meals/meals_views.hpp"

namespace quorbit::meals {
namespace {

// The index is the title's sum modulo 7, the number of colours, so changing their order or count
// recolours existing recipes.
constexpr const char* kMealPlaceholderColors[] = {"#FF9F0A", "#30D158", "#FF375F", "#5E5CE6",
                                                  "#40C8E0", "#BF5AF2", "#FF453A"};

// The sum of the title's UTF-16 code units, as the placeholder colour was
// always chosen.
std::uint64_t mealTitleCodeSum(std::string_view title) {
  std::uint64_t sum = 0;
  for (std::size_t i = 0; i < title.size();) {
    char32_t cp = 0;
    i += texts::nextChar(title, i, cp);
    // Split into its surrogate pair: U+1F355 adds 0xD83C and 0xDF55.
    if (cp >= 0x10000) {
      const char32_t v = cp - 0x10000;
      sum += 0xD800 + (v >> 10);
      sum += 0xDC00 + (v & 0x3FF);
    } else {
      sum += cp;
    }
  }
  return sum;
}

}  // namespace

MealsView mealsView(const MealsStore& store, const Formatter& formatter) {
  const auto& settings = formatter.settings();
  return {store, formatter, numberMarksOf(settings.numberLocale), formatter.todayIso(), settings.weekStartsOn};
}

std::string servingsText(std::int64_t n) { return std::to_string(n) + (n == 1 ? " serving" : " servings"); }

// Either part may be empty; the space is added only between two non-empty ones.
std::string quantityWithUnit(const MealsView& view, std::optional<double> amount, std::string_view unit) {
  const std::string quantity = formatQuantity(amount, unit, view.marks);
  const std::string label = unitLabel(unit, amount);
  if (quantity.empty()) return label;
  return label.empty() ? quantity : quantity + " " + label;
}

json recipePicture(const Recipe& recipe) {
  return {{"photo", recipe.photo ? json(*recipe.photo) : json(nullptr)},
          {"color", kMealPlaceholderColors[mealTitleCodeSum(recipe.title) % 7]}};
}

json mealsCounts(const MealsStore& store) { return {{"shoppingLeft", store.itemsLeft()}}; }

}  // namespace quorbit::meals
