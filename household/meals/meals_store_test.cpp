/*
 * Checks the meals store through its public methods, along with the week calculation and the
 * cleaning of recipe photos. The three fixture suites are aliases of one fixture, which supplies
 * the store, a clock that tests move by hand, and helpers that add recipes and planned meals.
 * Several tests follow a whole round: plan, change, make the list again, undo. Results are often
 * read through reloaded() as well as from the values the methods return.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/stores/record_conventions.hpp"
#include "household/meals/meal_week.hpp"
#include "household/meals/meals_fixture.hpp"
#include "household/meals/quantity_format.hpp"

namespace quorbit::meals::testing {
namespace {

// The second argument picks the first weekday, 0 for Sunday and 1 for Monday; the third shifts by
// whole weeks. 12 March 2025 is a Wednesday, so its week starts on the 9th or the 10th.
TEST(MealWeek, StartsOnTheChosenDay) {
  EXPECT_EQ(weekDays("2025-03-12", 0).front(), "2025-03-09");
  EXPECT_EQ(weekDays("2025-03-12", 0).back(), "2025-03-15");
  EXPECT_EQ(weekDays("2025-03-12", 1).front(), "2025-03-10");
  // A Sunday in a week that starts on Monday is the last day, so the week began six days earlier.
  EXPECT_EQ(weekDays("2025-03-09", 1).front(), "2025-03-03");
  EXPECT_EQ(weekDays("2025-03-12", 1, -1).front(), "2025-03-03");
  EXPECT_EQ(weekDays("2025-03-12", 1, 1).back(), "2025-03-23");
  // Text that isn't a date gives an empty list, not an exception.
  EXPECT_TRUE(weekDays("soon", 1).empty());
}

using MealsRecipes = MealsStoreTest;

TEST_F(MealsRecipes, SaveNormalisesAndKeepsIngredientIdentity) {
  RecipeInput input;
  input.title = "  Soup  ";
  // Tags lose a leading # and outer spaces, blanks are dropped, and repeats are found without
  // regard to case. The last spelling wins: “#Quick” and “quick ” end as “quick”, “veg” and “VEG”
  // as “VEG”.
  input.tags = {"#Quick", "veg", "quick ", " ", "VEG", "#Dinner"};
  input.steps = {"  Chop. ", "", "Boil."};
  // The second row has a blank name and must vanish, which is why one ingredient is expected.
  input.ingredients = {{"", "Onions", 2, "", "", "Frozen"}, {"", "  ", 1, "", "", "Other"}};
  input.photo = "javascript:alert(1)";
  const Recipe saved = store->saveRecipe("", input);
  EXPECT_EQ(saved.title, "Soup");
  EXPECT_EQ(saved.tags, (std::vector<std::string>{"quick", "VEG", "Dinner"}));
  EXPECT_EQ(saved.steps, (std::vector<std::string>{"Chop.", "Boil."}));
  ASSERT_EQ(saved.ingredients.size(), 1u);
  EXPECT_FALSE(saved.photo);

  RecipeInput edit = input;
  // Neither row has an id. “onion” shares its singular form with the stored “Onions”, so it takes
  // that id and the Frozen section despite asking for Produce; “leek” has no match and gets a new
  // id.
  edit.ingredients = {{"", "onion", 3, "", "", "Produce"}, {"", "leek", 1, "", "", "Produce"}};
  // Without this step both saves would bear the same time, and the updatedAt check would fail.
  clock.advance(60000);
  const Recipe edited = store->saveRecipe(saved.id, edit);
  EXPECT_EQ(edited.id, saved.id);
  EXPECT_EQ(edited.createdAt, saved.createdAt);
  EXPECT_NE(edited.updatedAt, saved.updatedAt);
  EXPECT_EQ(edited.ingredients[0].id, saved.ingredients[0].id);
  EXPECT_EQ(edited.ingredients[0].section, "Frozen");
  EXPECT_NE(edited.ingredients[1].id, saved.ingredients[0].id);
  EXPECT_THROW(store->saveRecipe("gone", edit), UserError);
}

TEST_F(MealsRecipes, KeepsOnlyImageDataUrlsAsPhotos) {
  struct Case {
    const char* photo;
    bool kept;
  };
  // JPEG, PNG and WebP data URLs with a base64 payload are kept. SVG, an empty payload, a payload
  // with characters outside base64 and a web address are dropped.
  const Case cases[] = {
      {"data:image/jpeg;base64,/9j/4AAQ==", true},
      {"data:image/png;base64,iVBORw0K", true},
      {"data:image/webp;base64,UklGR", true},
      {"data:image/svg+xml;base64,PHN2Zz4=", false},
      {"data:image/jpeg;base64,\" onerror=\"x", false},
      {"data:image/jpeg;base64,", false},
      {"https://example.com/a.jpg", false},
  };
  // Validates the record directly, without the store, so id and timestamps are filled in by hand.
  // A refused photo is cleared and the recipe itself stays valid.
  for (const auto& c : cases) {
    Recipe recipe;
    recipe.id = "r";
    recipe.title = "Soup";
    recipe.photo = c.photo;
    recipe.createdAt = recipe.updatedAt = "2025-01-01T00:00:00.000Z";
    recipeSchema().validate(recipe);
    EXPECT_EQ(recipe.photo.has_value(), c.kept) << c.photo;
  }
}

TEST_F(MealsRecipes, DuplicateAndFavourite) {
  const Recipe soup = recipe("Soup", 2, {"1 onion"});
  // The source is made a favourite so that the copy's cleared flag proves something.
  store->toggleFavorite(soup.id);
  const Recipe copy = store->duplicateRecipe(soup.id);
  EXPECT_EQ(copy.title, "Soup (copy)");
  EXPECT_FALSE(copy.favorite);
  EXPECT_NE(copy.ingredients[0].id, soup.ingredients[0].id);
  EXPECT_EQ(store->recipes()[0].id, soup.id);  // favourites first
  // The title already fills the limit, so the copy's suffix has to be cut away.
  const Recipe longest = recipe(std::string(160, 'x'), 2, {});
  EXPECT_EQ(store->duplicateRecipe(longest.id).title.size(), 160u);
}

TEST_F(MealsRecipes, DeleteUnlinksPlannedMealsAndUndoPutsBothBack) {
  const Recipe soup = recipe("Soup", 2, {"1 onion"});
  const PlannedMeal planned = plan("2025-03-12", soup, 2);
  // A linked meal without a title is built by hand from the planned one, with a new id so that
  // both are stored.
  PlannedMeal untitled = planned;
  untitled.id = stores::newId();
  untitled.title = "";
  store->restoreMeals({untitled});
  const RemovedRecipe removed = store->deleteRecipe(soup.id);
  EXPECT_EQ(removed.meals.size(), 2u);
  auto after = reloaded();
  EXPECT_FALSE(after->findRecipe(soup.id));
  // Both meals survive without their link. The untitled one has taken over the recipe's title, so
  // the two now read the same.
  for (const auto& meal : after->meals()) {
    EXPECT_FALSE(meal.recipeId);
    EXPECT_EQ(meal.title, "Soup");
  }
  store->restoreRecipe(removed.recipe, removed.meals);
  auto restored = reloaded();
  EXPECT_TRUE(restored->findRecipe(soup.id));
  EXPECT_EQ(restored->getMeal(planned.id).recipeId, soup.id);
  // Undo brings back the empty title, not the one filled in by the deletion.
  EXPECT_EQ(restored->getMeal(untitled.id).title, "");
}

using MealsPlan = MealsStoreTest;

TEST_F(MealsPlan, OrdersWithinACellAndMovesLast) {
  const Recipe soup = recipe("Soup", 4, {"1 onion"});
  const PlannedMeal first = plan("2025-03-12", soup, 2);
  // With no recipe and no servings given, the title is trimmed and the servings fall back to 2. It
  // shares the day and slot of the first meal and so comes second.
  const PlannedMeal second = store->planMeal({"2025-03-12", "dinner", std::nullopt, " Eating out ", std::nullopt});
  EXPECT_EQ(first.order, 1);
  EXPECT_EQ(second.order, 2);
  EXPECT_EQ(second.title, "Eating out");
  EXPECT_EQ(second.servings, 2);
  // Servings left out with a recipe present come from that recipe, here 4. This meal is a lunch,
  // so it doesn't count toward the dinner order below.
  EXPECT_EQ(store->planMeal({"2025-03-13", "lunch", soup.id, "", std::nullopt}).servings, 4);
  const PlannedMeal other = plan("2025-03-13", soup, 1);
  const PlannedMeal moved = store->moveMeal(first.id, "2025-03-13", "dinner");
  EXPECT_EQ(moved.order, other.order + 1);
  // Moving to the cell where the meal already is must not push it further back.
  EXPECT_EQ(store->moveMeal(first.id, "2025-03-13", "dinner").order, moved.order);
  // Covers the upper limit, then rounding, then the lower limit.
  EXPECT_EQ(store->setServings(first.id, 250).servings, 100);
  EXPECT_EQ(store->setServings(first.id, 2.6).servings, 3);
  EXPECT_EQ(store->setServings(first.id, -4).servings, 1);

  struct Refusal {
    MealPlanInput input;
    const char* message;
  };
  // Each input breaks one rule: no title or recipe, an unknown recipe, a bad date, an unknown
  // slot.
  const Refusal refusals[] = {
      {{"2025-03-12", "dinner", std::nullopt, "  ", std::nullopt}, "Pick a recipe or type a meal."},
      {{"2025-03-12", "dinner", "gone", "", std::nullopt}, "That recipe no longer exists."},
      {{"someday", "dinner", std::nullopt, "Pizza", std::nullopt}, "Pick a day."},
      {{"2025-03-12", "brunch", std::nullopt, "Pizza", std::nullopt}, "Pick a meal."},
  };
  for (const auto& r : refusals) {
    try {
      store->planMeal(r.input);
      // Reached only when planMeal accepts an input it should refuse.
      ADD_FAILURE() << r.message;
    } catch (const UserError& e) {
      EXPECT_STREQ(e.what(), r.message);
    }
  }
  EXPECT_THROW(store->moveMeal("gone", "2025-03-12", "dinner"), UserError);
}

TEST_F(MealsPlan, CopiedMealsKeepTheirOrderAfterTheOnesThere) {
  const Recipe soup = recipe("Soup", 2, {"1 onion"});
  const Recipe pie = recipe("Pie", 2, {"1 apple"});
  plan("2025-03-03", soup, 2);
  plan("2025-03-03", pie, 2);
  // The clock moves between the plantings of meals because equal orders are settled by creation
  // time, earlier first.
  clock.advance(1000);
  const PlannedMeal there = plan("2025-03-10", pie, 2);
  clock.advance(1000);
  const auto lastWeek = weekDays("2025-03-12", 1, -1), thisWeek = weekDays("2025-03-12", 1);
  // The weeks pair up Monday to Monday, so the meals of 3 March land on the 10th.
  const auto copies = store->copyDays(lastWeek, thisWeek);
  ASSERT_EQ(copies.size(), 2u);
  const auto day = store->mealsOn(std::vector<std::string>{"2025-03-10"});
  ASSERT_EQ(day.size(), 3u);
  EXPECT_EQ(day[0]->id, there.id);  // order 1, planned before the copy with order 1
  EXPECT_EQ(day[1]->title, "Soup");
  EXPECT_EQ(day[2]->title, "Pie");
  // The copy keeps its source order of 2 and is not renumbered to 3.
  EXPECT_EQ(day[2]->order, 2);
  const auto removed = store->removeMeals(std::vector<std::string>{copies[0].id, copies[1].id});
  EXPECT_EQ(removed.size(), 2u);
  EXPECT_EQ(store->mealsOn(std::vector<std::string>{"2025-03-10"}).size(), 1u);
}

using MealsShopping = MealsStoreTest;

TEST_F(MealsShopping, MakingTheListAgainKeepsTicksSectionsAndTypedItems) {
  // Both recipes are planned at their own servings, so amounts add up unscaled: 2 and 1 onions
  // make 3, and 200 g and 1.2 kg of flour make 1.4 kg.
  const Recipe soup = recipe("Soup", 2, {"2 onions", "200 g flour"});
  const Recipe pie = recipe("Pie", 4, {"1 onion", "1.2 kg flour"});
  const PlannedMeal soupMeal = plan("2025-03-12", soup, 2);
  plan("2025-03-13", pie, 4);
  // A meal without a recipe has no ingredients and must leave the totals alone.
  store->planMeal({"2025-03-14", "dinner", std::nullopt, "Eating out", std::nullopt});
  const GroceryItem typed = store->addTypedItem("2 kg potatoes, washed");
  EXPECT_EQ(typed.name, "potatoes (washed)");
  EXPECT_EQ(typed.section, "Produce");
  const auto week = weekDays("2025-03-12", 1);

  const MadeList made = store->makeList(week);
  EXPECT_EQ(made.added, 2u);
  EXPECT_EQ(made.total, 2u);
  ASSERT_TRUE(itemNamed("onions"));
  EXPECT_EQ(itemNamed("onions")->amount, 3);
  // The key holds the singular name, which lets “2 onions” and “1 onion” share a row.
  EXPECT_EQ(itemNamed("onions")->key, "onion|");
  EXPECT_EQ(itemNamed("flour")->amount, 1.4);
  EXPECT_EQ(itemNamed("flour")->unit, "kg");
  const std::string onionId = itemNamed("onions")->id;
  store->toggleItem(onionId);
  store->toggleItem(itemNamed("flour")->id);
  store->updateItem(onionId, {{"section", "Frozen"}});
  // Of the three items, two are ticked and the typed one is left.
  EXPECT_EQ(store->itemsLeft(), 1u);

  store->setServings(soupMeal.id, 4);  // more flour, the same... more onions too
  const MadeList again = store->makeList(week);
  EXPECT_EQ(again.added, 0u);
  auto after = reloaded();
  const GroceryItem& onions = after->getItem(onionId);
  // Doubling the soup gives 4 onions plus 1 from the pie. The larger amount clears the tick, while
  // the section set by hand stays.
  EXPECT_EQ(onions.amount, 5);
  EXPECT_FALSE(onions.checked);
  EXPECT_EQ(onions.section, "Frozen");
  EXPECT_TRUE(after->getItem(typed.id).name == typed.name);

  store->makeList(week);  // unchanged now
  store->toggleItem(onionId);
  store->makeList(week);
  EXPECT_TRUE(reloaded()->getItem(onionId).checked);

  // Nothing is planned for next week, so the rows made from the plan go and only the typed item
  // remains.
  const MadeList nextWeek = store->makeList(weekDays("2025-03-12", 1, 1));
  EXPECT_EQ(nextWeek.total, 0u);
  ASSERT_EQ(store->items().size(), 1u);
  EXPECT_EQ(store->items()[0].id, typed.id);
}

TEST_F(MealsShopping, AnAmountStoredThroughJsonStillMatches) {
  // Two litres for 3 people, planned for 2, come to 4/3 litres, a value with no exact decimal
  // form.
  const Recipe drink = recipe("Drink", 3, {"1 l juice", "1 l juice"});
  plan("2025-03-12", drink, 2);
  const auto week = weekDays("2025-03-12", 1);
  store->makeList(week);
  const GroceryItem item = store->items()[0];
  // Only the displayed text is rounded. If the stored amount changed on its way through JSON,
  // making the list again would see a new amount and clear the tick.
  EXPECT_EQ(formatQuantity(item.amount, item.unit, {".", ","}), "1.33");
  // Saved back through the bridge as JSON, the amount is the same double.
  store->updateItem(item.id, groceryItemSchema().toJson(item));
  store->toggleItem(item.id);
  store->makeList(week);
  EXPECT_TRUE(reloaded()->getItem(item.id).checked);
}

TEST_F(MealsShopping, TypedItemsClearAndRestore) {
  EXPECT_THROW(store->addTypedItem("   "), UserError);
  const GroceryItem bread = store->addTypedItem("bread");
  const GroceryItem milk = store->addTypedItem("1 l milk");
  store->toggleItem(milk.id);
  const auto cleared = store->clearItems(true);
  ASSERT_EQ(cleared.size(), 1u);
  EXPECT_EQ(cleared[0].id, milk.id);
  store->restoreItems(cleared);
  // Both items are cleared, which shows that the restored one is back.
  EXPECT_EQ(store->clearItems(false).size(), 2u);
  EXPECT_TRUE(store->items().empty());
  EXPECT_THROW(store->toggleItem(bread.id), UserError);

  const Recipe soup = recipe("Soup", 4, {"3 eggs", "1 l stock"});
  const auto added = store->addRecipeToList(soup.id, 2);
  ASSERT_EQ(added.size(), 2u);
  // 3 eggs for 4 servings, scaled to 2.
  EXPECT_EQ(added[0].amount, 1.5);
  EXPECT_EQ(added[0].source, "manual");
  EXPECT_EQ(added[0].recipes, std::vector<std::string>{"Soup"});
  EXPECT_EQ(store->removeItems(std::vector<std::string>{added[0].id, added[1].id}).size(), 2u);
}

}  // namespace
}  // namespace quorbit::meals::testing
