#pragma once
// The meals module's store: recipes, the week plan and the shopping list,
// three collection stores in one group. An operation over two tables
// (deleting a recipe unlinks its planned meals) writes them in one
// transaction. Runs on the core thread.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/clock.hpp"
#include "core/stores/collection_store.hpp"
#include "core/stores/store_group.hpp"
#include "household/meals/meal_records.hpp"

namespace quorbit::meals {

// What the recipe dialog saves. An ingredient without an id takes the id and
// section of the stored one with the same singular name.
struct RecipeInput {
  std::string title, description;
  std::int64_t servings = 2;
  std::optional<std::int64_t> prepMinutes, cookMinutes;
  std::vector<std::string> tags;
  std::optional<std::string> photo;
  std::vector<Ingredient> ingredients;
  std::vector<std::string> steps;
  std::string source;
};

struct RemovedRecipe {
  Recipe recipe;
  std::vector<PlannedMeal> meals;  // as they were before they lost the link
};

struct MealPlanInput {
  std::string date, slot;
  std::optional<std::string> recipeId;
  std::string title;
  std::optional<std::int64_t> servings;
};

struct MadeList {
  std::size_t added = 0, total = 0;
};

class MealsStore : public stores::StoreGroup {
 public:
  MealsStore(db::Database& database, const Clock& clock, stores::StoreNotifier* notifier = nullptr);

  stores::ItemsView<Recipe> recipes() const { return recipes_.items(); }
  stores::ItemsView<PlannedMeal> meals() const { return meals_.items(); }
  stores::ItemsView<GroceryItem> items() const { return items_.items(); }
  const Recipe* findRecipe(std::string_view id) const { return recipes_.find(id); }
  // Or "That recipe no longer exists." / "That meal is no longer planned." /
  // "That item is no longer on the list.".
  const Recipe& getRecipe(std::string_view id) const;
  const PlannedMeal& getMeal(std::string_view id) const;
  const GroceryItem& getItem(std::string_view id) const;
  std::uint64_t revision() const { return recipes_.revision() + meals_.revision() + items_.revision(); }

  // ---- recipes ----
  // An empty id adds a recipe.
  Recipe saveRecipe(const std::string& id, RecipeInput input);
  Recipe toggleFavorite(const std::string& id);
  Recipe duplicateRecipe(const std::string& id);
  RemovedRecipe deleteRecipe(const std::string& id);
  void restoreRecipe(Recipe recipe, std::vector<PlannedMeal> meals);

  // ---- the plan ----
  // The meals of the given days (sorted `yyyy-MM-dd`), in plan order.
  std::vector<const PlannedMeal*> mealsOn(std::span<const std::string> days) const;
  PlannedMeal planMeal(const MealPlanInput& input);
  PlannedMeal moveMeal(const std::string& id, const std::string& date, const std::string& slot);
  PlannedMeal setServings(const std::string& id, double servings);
  // Each meal of the i-th source day copied to the i-th target day.
  std::vector<PlannedMeal> copyDays(std::span<const std::string> sourceDays, std::span<const std::string> targetDays);
  std::vector<PlannedMeal> removeMeals(std::span<const std::string> ids);
  void restoreMeals(std::vector<PlannedMeal> meals);

  // ---- the shopping list ----
  MadeList makeList(std::span<const std::string> days);
  GroceryItem addTypedItem(std::string_view text);
  // Changes: name, amount, unit, section.
  GroceryItem updateItem(const std::string& id, const nlohmann::json& changes);
  GroceryItem toggleItem(const std::string& id);
  std::vector<GroceryItem> clearItems(bool onlyChecked);
  std::vector<GroceryItem> removeItems(std::span<const std::string> ids);
  void restoreItems(std::vector<GroceryItem> items);
  // Every ingredient scaled to `servings`, as typed items.
  std::vector<GroceryItem> addRecipeToList(const std::string& recipeId, std::int64_t servings);
  std::size_t itemsLeft() const;

 private:
  double nextOrderIn(std::string_view date, std::string_view slot) const;

  const Clock& clock_;
  stores::CollectionStore<Recipe> recipes_;
  stores::CollectionStore<PlannedMeal> meals_;
  stores::CollectionStore<GroceryItem> items_;
};

}  // namespace quorbit::meals
