/*
 * Checks the adding up of planned ingredients and the merging of the result into an existing list.
 * GatherTable parses ingredient lines into recipes with one planned meal each and runs
 * gatherIngredients on them, so the sums also depend on parseIngredientLine. The merge test builds
 * its items by hand with planItem, which lets it choose ids, ticks and sections freely.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "household/meals/ingredient_line.hpp"
#include "household/meals/quantity_format.hpp"
#include "household/meals/shopping_gather.hpp"

namespace quorbit::meals {
namespace {

// The decimal mark comes first, then the thousands mark, as in "1.3 kg" and "1,100 ml" below.
const NumberMarks kGatherMarks{".", ","};

// add() appends one recipe and one meal, so both sit at the same index. Tests change them there
// before calling gather().
struct GatherTable {
  std::vector<Recipe> recipes;
  std::vector<PlannedMeal> meals;

  // A recipe for `servings`, planned for `planned`.
  void add(const std::string& title, int servings, int planned, const std::vector<std::string>& lines) {
    Recipe recipe;
    recipe.id = "r" + std::to_string(recipes.size());
    recipe.title = title;
    recipe.servings = servings;
    for (const auto& line : lines) {
      // The result is dereferenced unchecked, so each line given to add() has to be one the parser
      // accepts.
      const auto parsed = parseIngredientLine(line);
      recipe.ingredients.push_back({"i", parsed->name, parsed->amount, parsed->unit, parsed->note, parsed->section});
    }
    recipes.push_back(recipe);
    PlannedMeal meal;
    meal.recipeId = recipe.id;
    meal.servings = planned;
    meals.push_back(meal);
  }
  // The pointers lead into meals and recipes, which stay unchanged while gatherIngredients runs.
  std::vector<GatheredItem> gather() const {
    std::vector<const PlannedMeal*> pointers;
    for (const auto& meal : meals) pointers.push_back(&meal);
    return gatherIngredients(pointers, [this](std::string_view id) -> const Recipe* {
      for (const auto& r : recipes)
        if (r.id == id) return &r;
      return nullptr;
    });
  }
};

TEST(MealGather, AddsUpTheSameIngredientInItsBestUnit) {
  struct Case {
    const char* first;
    int servings1, planned1;
    const char* second;
    int servings2, planned2;
    const char* key;
    const char* shown;  // quantity and unit
  };
  // In the first row 200 g for 4 servings, planned for 2, gives 100 g; with 1.2 kg that is 1300 g,
  // shown as 1.3 kg. In the last row 2 cloves double to 4 and one more makes 5.
  const Case cases[] = {
      {"200 g flour", 4, 2, "1.2 kg flour", 4, 4, "flour|mass", "1.3 kg"},
      {"2 onions", 2, 2, "1 onion", 2, 2, "onion|", "3 "},
      {"1 tbsp oil", 1, 1, "1 tsp oil", 1, 1, "oil|volume", "1⅓ tbsp"},
      {"2 tbsp oil", 1, 1, "3 tsp oil", 1, 1, "oil|volume", "3 tbsp"},
      {"500 ml milk", 1, 1, "1 cup milk", 1, 1, "milk|volume", "740 ml"},
      {"500 ml milk", 1, 1, "0.6 l milk", 1, 1, "milk|volume", "1.1 l"},
      {"500 ml milk", 1, 1, "600 ml milk", 1, 1, "milk|volume", "1,100 ml"},
      {"400 g rice", 1, 1, "500 g rice", 1, 1, "rice|mass", "900 g"},
      {"0.5 kg rice", 1, 1, "0.2 kg rice", 1, 1, "rice|mass", "0.7 kg"},
      {"salt", 1, 1, "2 salt", 1, 1, "salt|", "2 "},
      {"salt", 1, 1, "salt", 1, 1, "salt|", " "},
      {"2 cloves garlic", 2, 4, "1 clove garlic", 1, 1, "garlic|clove", "5 clove"},
  };
  for (const auto& c : cases) {
    GatherTable table;
    table.add("One", c.servings1, c.planned1, {c.first});
    table.add("Two", c.servings2, c.planned2, {c.second});
    const auto items = table.gather();
    // One item proves that both lines got the same key. The assertion stops the test here, since
    // the checks below read items[0].
    ASSERT_EQ(items.size(), 1u) << c.first << " + " << c.second;
    EXPECT_EQ(items[0].key, c.key) << c.first;
    // The space is added even when there is no unit, hence the expected "3 " and the lone " " for
    // salt without an amount.
    EXPECT_EQ(formatQuantity(items[0].amount, items[0].unit, kGatherMarks) + " " + items[0].unit, c.shown) << c.first;
    EXPECT_EQ(items[0].recipes, (std::vector<std::string>{"One", "Two"}));
  }
}

TEST(MealGather, NamesFromTheFirstAndSectionFromTheNextWhenOther) {
  GatherTable table;
  table.add("Soup", 2, 2, {"2 Onions", "1 kg zzz", "3 eggs"});
  table.add("Salad", 2, 2, {"1 onion", "3 eggs"});
  // The sections are set by hand, so the test does not depend on what the parser makes of "zzz".
  table.recipes[0].ingredients[1].section = "Other";
  table.add("Stew", 2, 2, {"500 g zzz"});
  table.recipes[2].ingredients[0].section = "Frozen";
  // Sorted without regard to case, the names come as eggs, Onions, zzz. 1 kg and 500 g of zzz make
  // 1500 g, shown as 1.5 kg.
  const auto items = table.gather();
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0].name, "eggs");
  EXPECT_EQ(items[0].recipes, (std::vector<std::string>{"Soup", "Salad"}));
  EXPECT_EQ(items[1].name, "Onions");
  EXPECT_EQ(items[1].amount, 3);
  EXPECT_EQ(items[2].section, "Frozen");
  EXPECT_EQ(items[2].amount, 1.5);
  EXPECT_EQ(items[2].unit, "kg");
}

TEST(MealGather, SkipsMealsWithoutARecipe) {
  GatherTable table;
  table.add("Soup", 2, 2, {"1 onion"});
  // Both ways to skip a meal: this one has no recipe id, the second has an id that the lookup
  // answers with null.
  table.meals[0].recipeId.reset();
  table.meals.push_back({});
  table.meals.back().recipeId = "gone";
  EXPECT_TRUE(table.gather().empty());
}

// The name is set to the key, so a test can tell whether the merge took over the gathered name.
GroceryItem planItem(const std::string& id, const std::string& key, std::optional<double> amount,
                     const std::string& unit, bool checked, const std::string& section = "Produce") {
  GroceryItem item;
  item.id = id;
  item.name = key;
  item.key = key;
  item.amount = amount;
  item.unit = unit;
  item.checked = checked;
  item.section = section;
  item.source = "plan";
  item.createdAt = "2025-01-01T00:00:00.000Z";
  return item;
}

TEST(MealMerge, KeepsIdsSectionsAndTicksOnlyWhenUnchanged) {
  // Not plan-made, so it must show up neither in put nor in removedIds.
  GroceryItem manual = planItem("m", "", 1, "", true);
  manual.source = "manual";
  const std::vector<GroceryItem> existing = {
      planItem("a", "onion|", 3, "", true, "Frozen"),  // same amount: stays ticked, keeps its section
      planItem("b", "flour|mass", 1.3, "kg", true),    // amount changes: unticked
      planItem("c", "milk|volume", 1.1, "l", false),   // not gathered: removed
      planItem("d", "onion|", 1, "", false),           // a second item under a kept key: removed
      manual,
  };
  std::vector<GatheredItem> gathered = {
      {"onion|", "onions", 3, "", "Produce", {"Soup"}},
      {"flour|mass", "flour", 1.5, "kg", "Pantry", {"Bread"}},
      {"egg|", "eggs", 2, "", "Dairy & eggs", {"Soup"}},
  };
  // Numbers the ids handed out. "new1" on the third item shows that the two matched items before
  // it did not ask for one.
  int ids = 0;
  const auto merge =
      mergeIntoList(existing, gathered, "2025-03-12T12:00:00.000Z", [&] { return "new" + std::to_string(++ids); });
  ASSERT_EQ(merge.put.size(), 3u);
  EXPECT_EQ(merge.put[0].id, "a");
  EXPECT_TRUE(merge.put[0].checked);
  EXPECT_EQ(merge.put[0].section, "Frozen");
  EXPECT_EQ(merge.put[0].name, "onions");
  EXPECT_EQ(merge.put[0].createdAt, "2025-01-01T00:00:00.000Z");
  EXPECT_EQ(merge.put[1].id, "b");
  EXPECT_FALSE(merge.put[1].checked);
  // The gathered flour says "Pantry", but the section already in the list wins, even though the
  // amount changed.
  EXPECT_EQ(merge.put[1].section, "Produce");
  EXPECT_EQ(merge.put[2].id, "new1");
  EXPECT_EQ(merge.put[2].section, "Dairy & eggs");
  EXPECT_EQ(merge.put[2].createdAt, "2025-03-12T12:00:00.000Z");
  // The ids come in the order of existing. "d" goes although its key was gathered, because "a"
  // came first and kept that key.
  EXPECT_EQ(merge.removedIds, (std::vector<std::string>{"c", "d"}));
  EXPECT_EQ(merge.added, 1u);
}

}  // namespace
}  // namespace quorbit::meals
