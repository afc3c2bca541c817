#pragma once
// Display-ready answers of the meals screens: recipe cards and pages, the
// recipe and import dialogs, the week, the shopping list, the card.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/settings/formatter.hpp"
#include "household/meals/meals_store.hpp"
#include "household/meals/quantity_format.hpp"

namespace quorbit::meals {

using nlohmann::json;

// What every meals view reads: the store and the user's formats.
struct MealsView {
  const MealsStore& store;
  const Formatter& formatter;
  NumberMarks marks;
  std::string today;
  int weekStartsOn = 1;
};
MealsView mealsView(const MealsStore& store, const Formatter& formatter);

// ---- shared pieces ----
std::string servingsText(std::int64_t n);  // "1 serving", "4 servings"
std::string quantityWithUnit(const MealsView& view, std::optional<double> amount, std::string_view unit);
json recipePicture(const Recipe& recipe);  // {photo, color}

// ---- recipes ----
json recipesPage(const MealsView& view, std::string_view search, std::string_view tag);
json recipePage(const MealsView& view, std::string_view id, std::optional<std::int64_t> servings);
json recipeDeleteConfirmation(const Recipe& recipe);

// ---- the recipe and import dialogs ----
json recipeEditor(const MealsView& view, const Recipe* recipe, std::string_view title, const json& draft);
struct RecipeCheck {
  json errors = json::object();
  std::optional<RecipeInput> input;
  json preview = json::array();
  bool anyRead = false;
};
RecipeCheck checkRecipeForm(const MealsView& view, const json& form);
json recipeCheckJson(const RecipeCheck& check);
json importText(const MealsView& view, std::string_view text);

// ---- the plan ----
json weekPage(const MealsView& view, int offset);
json planEditor(const MealsView& view, const json& params);
json mealEditor(const MealsView& view, const PlannedMeal& meal, int offset);
json clearWeekConfirmation(const MealsView& view, int offset);
// "Soup planned for dinner, Wednesday" (dragged) or "…, today" (the dialog).
std::string plannedNotice(const MealsView& view, const PlannedMeal& meal, bool dragged);
std::vector<std::string> mealWeek(const MealsView& view, int offset);

// ---- the shopping list ----
json shoppingPage(const MealsView& view);
json itemEditor(const MealsView& view, const GroceryItem& item);
struct ItemCheck {
  json errors = json::object();
  std::optional<json> changes;
};
ItemCheck checkItemForm(const MealsView& view, const GroceryItem& item, const json& form);
std::string madeListNotice(const MadeList& made, std::string_view which, bool fromPlanPage);

// ---- the shell ----
json mealsDashboard(const MealsView& view);
json mealsCounts(const MealsStore& store);

}  // namespace quorbit::meals
