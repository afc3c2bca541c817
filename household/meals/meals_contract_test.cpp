// Every meals view, called through the real router in the states its
// screens meet, answers exactly the shape meals_view_shapes.cpp declares.
#include "app/testing/view_contract_test.hpp"

namespace quorbit {
namespace {

// Gives the test a session that is already set up and a short way to save a recipe through the
// same calls a screen makes.
class MealsContract : public testing::ViewContractTest {
 protected:
  MealsContract() { call("session.setup", {{"password", "12345678"}}); }
  // Starts from the form the editor view answers and replaces three fields, so the rest keep the
  // editor's own values. The ingredients go in as one text with a line for each.
  std::string addRecipe(const std::string& title, const std::string& lines) {
    json form = view("meals.recipeEditor", {{"title", title}})["form"];
    form["ingredients"] = lines;
    form["steps"] = "Chop.\nCook.";
    form["tags"] = {"Quick"};
    return call("meals.saveRecipe", {{"form", form}})["id"];
  }
};

// The order matters: the empty states come before the first save, and ids answered by one call
// feed later ones.
TEST_F(MealsContract, EveryViewAnswersItsDeclaredShape) {
  // Empty first.
  view("meals.recipes");
  view("meals.week");
  view("meals.shopping");
  view("meals.dashboard");
  view("meals.planEditor");
  // This view reads its id as optional text, so an id without a recipe is a state of the page to
  // cover.
  view("meals.recipe", {{"id", "gone"}});
  const std::string soup = addRecipe("Soup", "2 onions, chopped\n1 l stock\nsalt");
  const std::string pie = addRecipe("Pie", "200 g flour\n3 eggs");
  view("meals.recipes");
  view("meals.recipes", {{"search", "onion"}, {"tag", "quick"}});
  view("meals.recipes", {{"search", "nothing like it"}});
  view("meals.recipe", {{"id", soup}});
  view("meals.recipe", {{"id", soup}, {"servings", 5}});
  view("meals.recipeEditor", {{"recipeId", soup}});
  const json imported = view("meals.importText", {{"text", "Stew\nServes 4\nIngredients\n1 kg beef\nMethod\nCook."}});
  view("meals.importText", {{"text", "  "}});
  // The draft goes into the editor just as the import answered it, which ties the two shapes
  // together.
  view("meals.recipeEditor", {{"draft", imported["draft"]}});
  view("meals.checkRecipe", {{"form", view("meals.recipeEditor")["form"]}});
  view("meals.checkRecipe", {{"form", {{"title", "X"}, {"servings", "0"}, {"ingredients", "2 eggs"}}}});
  call("meals.toggleFavorite", {{"id", pie}});
  const std::string copy = call("meals.duplicateRecipe", {{"id", pie}})["id"];

  // Planning on the session's own today puts the meals in the week at offset 0, the one the week
  // page shows by default.
  const std::string today = call("format.context")["today"];
  call("meals.planMeal", {{"date", today}, {"slot", "dinner"}, {"recipeId", soup}, {"dragged", true}});
  const std::string typed = call("meals.planMeal", {{"date", today}, {"slot", "lunch"}, {"title", "Eating out"}})["id"];
  call("meals.moveMeal", {{"id", typed}, {"date", today}, {"slot", "breakfast"}});
  call("meals.setServings", {{"id", typed}, {"servings", 3}});
  view("meals.week");
  view("meals.week", {{"offset", 1}});
  view("meals.planEditor", {{"recipeId", soup}, {"date", today}});
  view("meals.planEditor", {{"search", "zzz"}});
  view("meals.mealEditor", {{"id", typed}, {"offset", 1}});
  view("meals.clearWeekConfirmation");
  // The inner call runs first and its removed records go straight back, the round trip of an undo.
  call("meals.restoreMeals", {{"meals", call("meals.removeMeal", {{"id", typed}})["removed"]}});
  // Offset 1 copies the current week, where the meals above were planned, into the next.
  call("meals.removeCopies", {{"ids", call("meals.copyLastWeek", {{"offset", 1}})["copied"]}});
  call("meals.restoreMeals", {{"meals", call("meals.clearWeek", {{"offset", 1}})["removed"]}, {"what", "week"}});

  call("meals.makeList", {{"weeks", "shown"}, {"offset", 0}});
  call("meals.makeList", {{"weeks", "both"}});
  call("meals.addItem", {{"text", "2 kg potatoes"}});
  const json list = view("meals.shopping");
  // Needs at least one item on the list, which the calls just above provide.
  const std::string first = list["sections"][0]["items"][0]["id"];
  call("meals.toggleItem", {{"id", first}});
  view("meals.shopping");
  view("meals.itemEditor", {{"id", first}});
  // An empty name and an amount that is no number bring out the form's errors.
  view("meals.checkItem", {{"id", first}, {"form", {{"name", ""}, {"amount", "x"}}}});
  call("meals.saveItem", {{"id", first}, {"form", view("meals.itemEditor", {{"id", first}})["form"]}});
  call("meals.restoreItems", {{"items", call("meals.clearTicked")["removed"]}, {"what", "ticked"}});
  // removeItem refuses an id that is not on the list, so this also relies on the restore above
  // bringing the item back under its old id.
  call("meals.restoreItems", {{"items", call("meals.removeItem", {{"id", first}})["removed"]}, {"what", "item"}});
  call("meals.removeItems", {{"ids", call("meals.addRecipeToList", {{"id", soup}, {"servings", 4}})["added"]}});
  view("meals.clearAllConfirmation");
  view("meals.dashboard");
  view("meals.counts");
  call("meals.restoreItems", {{"items", call("meals.clearAll")["removed"]}, {"what", "list"}});
  view("meals.deleteConfirmation", {{"id", copy}});
  call("meals.restoreRecipe", {{"removed", call("meals.deleteRecipe", {{"id", soup}})["removed"]}});
  // Must stay last; a new meals view needs a call somewhere above it.
  expectEveryViewCalled("meals.");
}

}  // namespace
}  // namespace quorbit
