/*
 * Registers the module's three CSV files. Each registration pairs a record schema with a list of
 * columns and a function that turns one record into a row. The cells are matched to the columns by
 * position, so a column added, moved or dropped needs the same change in its row. The meal plan
 * also looks up recipe titles and brings its own sort order.
 */
#include "household/meals/meals_exports.hpp"

#include "household/meals/meal_records.hpp"
#include "household/meals/quantity_format.hpp"

namespace quorbit::meals {
namespace {

using exports::CsvRow;
using exports::CsvValue;
using exports::RecordSource;

// "200 g flour (sifted)"; the amount with a "." as the file's other numbers.
std::string ingredientCell(const Ingredient& ingredient) {
  // A missing amount is passed as empty text, and the brackets are added only around a note that
  // exists, so an ingredient without one does not end in "()".
  return exports::joined({ingredient.amount ? exactAmountText(*ingredient.amount, NumberMarks{}) : std::string(),
                          ingredient.unit, ingredient.name, ingredient.note.empty() ? "" : "(" + ingredient.note + ")"},
                         " ");
}

void addRecipesCsv(exports::CsvExports& csv) {
  using namespace exports;
  csv.add<Recipe>("recipes", "Recipes", "recipes", recipeSchema(),
                  {textColumn("Title"), textColumn("Servings"), textColumn("Prep (min)"), textColumn("Cook (min)"),
                   textColumn("Tags"), booleanColumn("Favourite"), textColumn("Ingredients"), textColumn("Steps"),
                   textColumn("Description"), textColumn("Source")},
                  [](const Recipe& recipe, const RecordSource&) {
                    std::vector<std::string> ingredients, steps;
                    for (const Ingredient& ingredient : recipe.ingredients)
                      ingredients.push_back(ingredientCell(ingredient));
                    // The size is read before the push, so the first step is numbered 1.
                    for (const std::string& step : recipe.steps)
                      steps.push_back(std::to_string(steps.size() + 1) + ". " + step);
                    // The lists are flattened into single cells so that each recipe stays one row;
                    // the steps keep a line each inside their cell.
                    return CsvRow{recipe.title,
                                  recipe.servings,
                                  optionalCell(recipe.prepMinutes),
                                  optionalCell(recipe.cookMinutes),
                                  joined(recipe.tags, ", "),
                                  recipe.favorite,
                                  joined(ingredients, " | "),
                                  joined(steps, "\n"),
                                  recipe.description,
                                  recipe.source};
                  });
}

void addMealPlanCsv(exports::CsvExports& csv) {
  using namespace exports;
  csv.add<PlannedMeal>(
      "mealPlan", "Meal plan", "mealPlan", plannedMealSchema(),
      {textColumn("Date"), textColumn("Meal"), textColumn("Recipe or meal"), textColumn("Servings")},
      [](const PlannedMeal& meal, const RecordSource& source) {
        // The linked recipe's title comes first. When the lookup gives no name, as for a meal
        // typed by hand, the meal's own title fills the cell.
        const std::string recipe = source.nameOf("recipes", meal.recipeId, "title");
        return CsvRow{meal.date, meal.slot, recipe.empty() ? meal.title : recipe, meal.servings};
      },
      [](const PlannedMeal& a, const PlannedMeal& b) {
        // Dates written as yyyy-MM-dd sort correctly as text. Slots need their rank, since by name
        // "dinner" would come before "lunch". Two meals with the same date and rank compare as
        // equal, which a sort order must allow.
        return a.date != b.date ? a.date < b.date : mealSlotRank(a.slot) < mealSlotRank(b.slot);
      });
}

void addGroceryCsv(exports::CsvExports& csv) {
  using namespace exports;
  csv.add<GroceryItem>(
      "groceryItems", "Shopping list", "groceryItems", groceryItemSchema(),
      {textColumn("Item"), textColumn("Amount"), textColumn("Unit"), textColumn("Section"), booleanColumn("Bought"),
       textColumn("From")},
      [](const GroceryItem& item, const RecordSource&) {
        // The source alone decides the last cell: "plan" lists the recipes the item came from, and
        // any other value reads as added by hand.
        return CsvRow{
            item.name,
            optionalCell(item.amount),
            item.unit,
            item.section,
            item.checked,
            item.source == "plan" ? "Meal plan: " + joined(item.recipes, ", ") : std::string("Added by hand")};
      });
}

}  // namespace

void addMealsCsvExports(exports::CsvExports& csv) {
  addRecipesCsv(csv);
  addMealPlanCsv(csv);
  addGroceryCsv(csv);
}

}  // namespace quorbit::meals
