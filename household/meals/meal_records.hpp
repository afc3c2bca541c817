#pragma once
// The meals module's records: recipes (table `recipes`) with their
// ingredients, planned meals (`mealPlan`) and shopping items
// (`groceryItems`), each declared once for validation, JSON and exports.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/stores/schema.hpp"
#include "core/stores/sort_order.hpp"

namespace quorbit::meals {

inline constexpr std::size_t kRecipeTitleMax = 160;
inline constexpr std::size_t kIngredientNameMax = 120;
inline constexpr std::size_t kItemNameMax = 120;
inline constexpr std::size_t kUnitMax = 20;
inline constexpr int kServingsMax = 100;
inline constexpr std::int64_t kMinutesMax = 10000;

struct Ingredient {
  std::string id;
  std::string name;
  std::optional<double> amount;
  std::string unit;
  std::string note;
  std::string section = "Other";
};

struct Recipe {
  std::string id;
  std::string title;
  std::string description;
  std::int64_t servings = 2;
  std::optional<std::int64_t> prepMinutes, cookMinutes;
  std::vector<std::string> tags;
  std::optional<std::string> photo;
  std::vector<Ingredient> ingredients;
  std::vector<std::string> steps;
  bool favorite = false;
  std::string source;
  std::string createdAt, updatedAt;
};

struct PlannedMeal {
  std::string id;
  std::string date;
  std::string slot;
  std::optional<std::string> recipeId;
  std::string title;
  std::int64_t servings = 2;
  double order = 0;
  std::string createdAt;
};

struct GroceryItem {
  std::string id;
  std::string name;
  std::optional<double> amount;
  std::string unit;
  std::string section = "Other";
  bool checked = false;
  std::string source = "manual";  // manual | plan
  std::vector<std::string> recipes;
  std::string key;
  std::string createdAt;
};

const stores::Schema<Ingredient>& ingredientSchema();
const stores::Schema<Recipe>& recipeSchema();
const stores::Schema<PlannedMeal>& plannedMealSchema();
const stores::Schema<GroceryItem>& groceryItemSchema();

stores::SortOrder<Recipe> recipeOrder();
stores::SortOrder<PlannedMeal> plannedMealOrder();
stores::SortOrder<GroceryItem> groceryItemOrder();

struct MealSlot {
  std::string_view id, label;
};
inline constexpr std::array<MealSlot, 4> kMealSlots = {
    {{"breakfast", "Breakfast"}, {"lunch", "Lunch"}, {"dinner", "Dinner"}, {"snack", "Snack"}}};
// The slot's label; "Dinner" for an unknown one.
std::string_view mealSlotLabel(std::string_view slot);
int mealSlotRank(std::string_view slot);

// Recipe tags: trimmed, a leading "#" dropped, blanks dropped; a repeat
// (ignoring case) keeps the first one's place with the last one's spelling.
std::vector<std::string> recipeTags(const std::vector<std::string>& tags);

// A photo drawn in <img>: only a JPEG, PNG or WebP data URL in Base64.
bool isSafePhoto(std::string_view photo);

}  // namespace quorbit::meals
