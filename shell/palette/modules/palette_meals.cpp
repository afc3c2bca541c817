// Recipes in the palette while Meals is on, "New recipe", and the typed text
// put on the shopping list with Undo.
#include "core/text/unicode.hpp"
#include "household/meals/meals_store.hpp"
#include "shell/palette/palette_module.hpp"
#include "shell/palette/palette_modules.hpp"

namespace quorbit::palette {

// The session is captured by reference in the two operations, which run after this function has
// returned, so it must outlive the registry's use of them.
void addMealsToPalette(Registry& registry, session::Session& session) {
  using meals::MealsStore;
  using meals::Recipe;
  constexpr auto kOn = &Settings::mealsEnabled;
  registry.kind<MealsStore, Recipe>({
      .name = "recipe",
      .heading = "Recipes",
      .table = "recipes",
      .enabled = kOn,
      .records = [](const MealsStore& store) { return store.recipes().pointers(); },
      .texts =
          [](const Recipe& recipe, const MealsStore&, const Formatter&, RecordTexts& texts) {
            texts.title = recipe.title;
            texts.other(recipe.description);
            texts.tags(recipe.tags);
            // Ingredient names count as search text, so a recipe can be found by what goes into
            // it.
            for (const auto& ingredient : recipe.ingredients) texts.other(ingredient.name);
          },
      .entry =
          [](const Recipe& recipe, const MealsStore&, const EntryContext&) {
            // A missing preparation or cooking time counts as zero: 10 and none give "10 min",
            // while none and none leave the time empty.
            const auto minutes = recipe.prepMinutes.value_or(0) + recipe.cookMinutes.value_or(0);
            const std::string time = minutes > 0 ? std::to_string(minutes) + " min" : "";
            return ResultEntry{recipe.title, joinedParts({time, "serves " + std::to_string(recipe.servings)}),
                               goTo(routeTo("/meals/recipes/", recipe.id))};
          },
  });
  registry.quickCreate(
      {.slot = "newRecipe", .label = "New recipe", .action = openEditor("/meals", "recipe"), .enabled = kOn});
  registry.create({.slot = "newRecipe",
                   .label = "New recipe “{q}”",
                   .action = [](const std::string& q) { return openEditor("/meals", "recipe", "", q); },
                   .enabled = kOn});
  // The entry only names the operation and passes the text; the name must match the one registered
  // below.
  registry.create({.slot = "addShopping",
                   .label = "Add “{q}” to the shopping list",
                   .action = [](const std::string& q) { return runOn("addShopping", q); },
                   .enabled = kOn});
  registry.operation("addShopping", [&session](const std::string& text) {
    // The store is fetched under "groceryItems" here, not the "recipes" table of the kind above.
    // The notice uses the name the store returned, which need not be the text as typed.
    const auto item = storeOf<MealsStore>(session, "groceryItems").addTypedItem(text);
    return nlohmann::json{{"notice", "“" + item.name + "” added to the shopping list"},
                          {"undo", {{"run", "removeShoppingItem"}, {"text", item.id}}}};
  });
  // This is the undo of the operation above, which put the new item's id in the "text" that
  // arrives here.
  registry.operation("removeShoppingItem", [&session](const std::string& id) {
    // The store removes a range of ids, so the single id is wrapped in a span of length one
    // without a copy.
    storeOf<MealsStore>(session, "groceryItems").removeItems(std::span<const std::string>(&id, 1));
    return nlohmann::json{{"notice", "Removed"}};
  });
}

}  // namespace quorbit::palette
