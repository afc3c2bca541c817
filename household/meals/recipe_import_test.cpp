/*
 * Tests how pasted text becomes a recipe draft and how times are read from a line. The recipes
 * cover both ways of finding the parts, by headings and by the shape of the lines, as well as
 * blank and very long text.
 */
#include <gtest/gtest.h>

#include <string>

#include "household/meals/recipe_import.hpp"

namespace quorbit::meals {
namespace {

// Mixes Windows line ends, '#' marks, two kinds of bullet and three kinds of step mark; the lines
// under "Notes" must not show up among the steps.
TEST(MealImport, ReadsARecipeWithHeadings) {
  const auto recipe = importRecipeText(
      "## Chickpea curry\r\n"
      "A quick weeknight curry.\r\n"
      "\r\n"
      "Serves 4\r\n"
      "Prep time: 15 min\r\n"
      "Cook time: 1 h 10 mins\r\n"
      "Total time: 1 h 25 min\r\n"
      "Ingredients:\r\n"
      "- 2 tins chickpeas\r\n"
      "- 1 onion, chopped\r\n"
      "▢ 400 ml coconut milk\r\n"
      "Salt\r\n"
      "Method\r\n"
      "1. Fry the onion.\r\n"
      "Step 2: Add the chickpeas and the coconut milk.\r\n"
      "3) Cook for 20 minutes.\r\n"
      "Notes\r\n"
      "Keeps for three days.\r\n");
  EXPECT_EQ(recipe.title, "Chickpea curry");
  EXPECT_EQ(recipe.description, "A quick weeknight curry.");
  EXPECT_EQ(recipe.servings, 4);
  EXPECT_EQ(recipe.prepMinutes, 15);
  // 1 h 10 mins is 60 + 10; the line with the total must not overwrite it.
  EXPECT_EQ(recipe.cookMinutes, 70);
  ASSERT_EQ(recipe.ingredients.size(), 4u);
  EXPECT_EQ(recipe.ingredients[0].unit, "tin");
  EXPECT_EQ(recipe.ingredients[1].note, "chopped");
  EXPECT_EQ(recipe.ingredients[2].name, "coconut milk");
  // Under a heading, a line without an amount is an ingredient too.
  EXPECT_EQ(recipe.ingredients[3].name, "Salt");
  EXPECT_EQ(recipe.ingredientLines[0], "- 2 tins chickpeas");
  ASSERT_EQ(recipe.steps.size(), 3u);
  EXPECT_EQ(recipe.steps[0], "Fry the onion.");
  EXPECT_EQ(recipe.steps[1], "Add the chickpeas and the coconut milk.");
  EXPECT_EQ(recipe.steps[2], "Cook for 20 minutes.");
}

TEST(MealImport, ReadsARecipeWithoutHeadings) {
  const auto recipe = importRecipeText(
      "Pannenkoeken\n"
      "Serves 120\n"
      "Serves 3\n"
      "Oma's recipe\n"
      "250 gram bloem\n"
      "2 eieren\n"
      "500 ml melk\n"
      "1. Mix the flour, the eggs and the milk.\n"
      "2. Fry thin pancakes in butter.\n");
  EXPECT_EQ(recipe.title, "Pannenkoeken");
  // 120 is held to the upper limit of 100. Servings are then settled, so "Serves 3" ends up in the
  // description.
  EXPECT_EQ(recipe.servings, 100);
  EXPECT_EQ(recipe.description, "Serves 3\nOma's recipe");
  EXPECT_EQ(recipe.prepMinutes, std::nullopt);
  // "250 gram bloem" opens the ingredients by its amount, and the first numbered sentence ends
  // them.
  ASSERT_EQ(recipe.ingredients.size(), 3u);
  EXPECT_EQ(recipe.ingredients[0].unit, "g");
  EXPECT_EQ(recipe.ingredients[0].section, "Pantry");
  EXPECT_EQ(recipe.ingredients[1].section, "Dairy & eggs");
  ASSERT_EQ(recipe.steps.size(), 2u);
  EXPECT_EQ(recipe.steps[1], "Fry thin pancakes in butter.");
}

TEST(MealImport, DefaultsWithoutTitleOrServings) {
  const auto recipe = importRecipeText("\n\n  \n");
  EXPECT_EQ(recipe.title, "Imported recipe");
  EXPECT_EQ(recipe.servings, 2);
  EXPECT_TRUE(recipe.ingredients.empty());
  // Here the number comes before the word, the second form that importServings reads.
  const auto fed = importRecipeText("Soup\n4 people\nIngredients\n1 l water");
  EXPECT_EQ(fed.servings, 4);
  ASSERT_EQ(fed.ingredients.size(), 1u);
}

TEST(MealImport, ReadsFiftyThousandCharacters) {
  std::string text = "Big\nIngredients\n";
  while (text.size() < 50000) text += "1 kg potatoes, peeled and cut into pieces\n";
  const auto recipe = importRecipeText(text);
  // The repeated line is 42 characters long, so 50,000 characters hold about 1,190 of them.
  EXPECT_GT(recipe.ingredients.size(), 1000u);
  // Too long to be tried as servings or a time, the line of digits becomes the title and is cut to
  // 160 characters.
  const auto oneLine = importRecipeText(std::string(50000, '1'));
  EXPECT_EQ(oneLine.title.size(), 160u);
}

TEST(MealImport, MinutesInALine) {
  EXPECT_EQ(minutesInLine("Prep: 1 hour 30 minutes"), 90);
  EXPECT_EQ(minutesInLine("Cook 1.5 h"), 90);
  EXPECT_EQ(minutesInLine("Bake 45m"), 45);
  // The line starts like a cooking time, but its number has no time unit.
  EXPECT_EQ(minutesInLine("Oven 200 degrees"), std::nullopt);
  EXPECT_EQ(minutesInLine("kooktijd 2 uur"), 120);
}

}  // namespace
}  // namespace quorbit::meals
