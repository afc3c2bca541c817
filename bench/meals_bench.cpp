// Meals figures over 500 recipes of 12 ingredients and ten years of planned
// meals (four a day, 14,600): the week the plan page shows and making the
// shopping list from it, each as the screen asks for it.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/median_timing.hpp"
#include "core/dates/calendar_date.hpp"
#include "core/settings/formatter.hpp"
#include "core/stores/record_conventions.hpp"
#include "core/testing/temp_database.hpp"
#include "household/meals/meal_records.hpp"
#include "household/meals/meal_week.hpp"
#include "household/meals/meals_store.hpp"
#include "household/meals/meals_views.hpp"

using namespace quorbit;
using namespace quorbit::meals;
using quorbit::bench::medianMs;

// Saves recipes through the store, plans meals that point at them, then times the week page and
// the making of a shopping list. Recipes have to come first because the meals use the ids the
// store returns. The list is made for the week around the same fixed today as the temporary
// database's clock, and between runs an untimed step changes one meal in that week.
int main() {
  quorbit::testing::TempDatabase temp(1773144000000, "quorbit-meals-bench");  // 2026-03-10
  MealsStore store(*temp.db, temp.clock);
  store.load(temp.key);

  const char* units[] = {"g", "kg", "ml", "tbsp", "tsp", "", "clove", "cup", "l", "tin", "pinch", "bunch"};
  const char* names[] = {"flour", "onion",    "milk",   "olive oil", "salt",   "eggs",    "garlic",  "rice",
                         "stock", "tomatoes", "pepper", "parsley",   "butter", "carrots", "chicken", "pasta"};
  std::vector<std::string> recipeIds;
  for (int r = 0; r < 500; ++r) {
    RecipeInput input;
    input.title = "Recipe " + std::to_string(r);
    input.servings = 2 + r % 4;
    // Steps of 3 through 16 names do not meet again within 12 ingredients, so a recipe has no name
    // twice. The unit follows the position, so one name comes in several units: flour is in g in
    // recipe 0 and in kg in recipe 13.
    for (int i = 0; i < 12; ++i)
      input.ingredients.push_back({"", names[(r + i * 3) % 16], 1.0 + (r * i) % 7, units[i], "", "Other"});
    recipeIds.push_back(store.saveRecipe("", std::move(input)).id);
  }
  const char* slots[] = {"breakfast", "lunch", "dinner", "snack"};
  std::vector<PlannedMeal> meals;
  for (int d = 0; d < 3650; ++d)
    for (int s = 0; s < 4; ++s) {
      PlannedMeal meal;
      meal.id = stores::newId();
      // Runs from 3,640 days before 2026-03-10 to nine days after it, so the whole current week is
      // planned whichever day it starts on.
      meal.date = addDays("2026-03-10", d - 3640);
      meal.slot = slots[s];
      // Meals walk through the recipes in order and start again after 500, so the 28 meals of a
      // week are 28 different recipes to add up.
      meal.recipeId = recipeIds[static_cast<std::size_t>(d * 4 + s) % recipeIds.size()];
      meal.title = "Meal";
      meal.servings = 1 + s;
      meal.order = 1;
      meal.createdAt = "2016-01-01T00:00:00.000Z";
      meals.push_back(std::move(meal));
    }
  store.restoreMeals(std::move(meals));

  Settings settings;
  Formatter formatter(settings, temp.clock);
  std::printf("meals.week_view: %.2f ms\n", medianMs([&] {
                if (!weekPage(mealsView(store, formatter), 0).is_object()) std::abort();
              }));
  // Both the timed run and the change before it use these days, so the changed meal is in the list
  // being made.
  const auto week = weekDays("2026-03-10", settings.weekStartsOn);
  bool flip = false;
  std::printf("meals.make_list: %.2f ms\n", medianMs(
                                                [&] {
                                                  // An empty list would make the figure meaningless,
                                                  // so it stops the bench.
                                                  if (store.makeList(week).total == 0) std::abort();
                                                },
                                                [&] {
                                                  // A changed plan each time, so the list really changes.
                                                  flip = !flip;
                                                  // front() needs at least one meal in the week, which
                                                  // the planned range provides. The id is copied, so
                                                  // it does not depend on the meal record during the
                                                  // change.
                                                  const auto first = store.mealsOn(week).front()->id;
                                                  // Servings go 3, 4, 3 and so on, so each run differs
                                                  // from the one before.
                                                  store.setServings(first, flip ? 3 : 4);
                                                }));
}
