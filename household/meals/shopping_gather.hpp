#pragma once
// Making the shopping list from the plan: every planned recipe's
// ingredients scaled to the planned servings, the same ingredient added up
// (grams with kilograms, spoons with cups and litres), then merged into the
// list without touching typed items or the sections the user chose.
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "household/meals/meal_records.hpp"

namespace quorbit::meals {

struct GatheredItem {
  std::string key;  // singular name | family (or unit)
  std::string name;
  std::optional<double> amount;
  std::string unit;
  std::string section;
  std::vector<std::string> recipes;
};

// The ingredients of the meals whose recipe `recipeOf` finds, sorted by name.
std::vector<GatheredItem> gatherIngredients(std::span<const PlannedMeal* const> meals,
                                            const std::function<const Recipe*(std::string_view)>& recipeOf);

struct ListMerge {
  std::vector<GroceryItem> put;         // every gathered item as a plan-made item
  std::vector<std::string> removedIds;  // plan-made items not gathered again
  std::size_t added = 0;                // gathered keys that had no item before
};

// `now`: the creation time of new items; `newId` makes their ids.
ListMerge mergeIntoList(std::span<const GroceryItem> existing, std::vector<GatheredItem> gathered,
                        const std::string& now, const std::function<std::string()>& newId);

}  // namespace quorbit::meals
