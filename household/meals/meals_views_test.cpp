/*
 * Checks the meals views by the route a form takes: build it from a stored record, hand it back
 * unchanged or with a field altered, and look at what the check makes of it. The fixture supplies
 * the store, the clock and helpers for recipes and planned meals. Every test picks a number locale
 * through viewIn, since amounts are written with its marks. Texts are compared word for word, so
 * new wording in the views needs the same change here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/settings/formatter.hpp"
#include "core/stores/record_conventions.hpp"
#include "household/meals/meals_fixture.hpp"
#include "household/meals/meals_views.hpp"

namespace quorbit::meals::testing {
namespace {

class MealsViews : public MealsStoreTest {
 protected:
  // MealsView holds references, so the formatter has to outlive it and is kept in the fixture. A
  // second call replaces that formatter, after which a view from an earlier call must not be used.
  MealsView viewIn(const std::string& locale) {
    settings.numberLocale = locale;
    formatter = std::make_unique<Formatter>(settings, clock);
    return mealsView(*store, *formatter);
  }
  Settings settings;
  std::unique_ptr<Formatter> formatter;
};

TEST_F(MealsViews, EditLinesSaveBackUnchangedInEveryLocale) {
  for (const char* locale : {"nl-NL", "en-GB"}) {
    const Recipe before = recipe("Bake", 2, {"x"});
    RecipeInput input;
    input.title = "Bake";
    // 12.25 g is here because display rounds grams from 10 up to whole numbers: shown as 12, it
    // would not save back as it was. Pepper covers an ingredient without an amount.
    input.ingredients = {{"", "flour", 1250, "g", "sifted", "Pantry"},
                         {"", "milk", 1.5, "cup", "", "Dairy & eggs"},
                         {"", "sugar", 12.25, "g", "", "Pantry"},
                         {"", "salt", 0.3, "tsp", "", "Spices & sauces"},
                         {"", "butter", 2.345, "kg", "", "Dairy & eggs"},
                         {"", "eggs", 1.05, "", "", "Dairy & eggs"},
                         {"", "pepper", std::nullopt, "", "", "Spices & sauces"}};
    const Recipe saved = store->saveRecipe(before.id, input);
    const auto view = viewIn(locale);
    const json form = recipeEditor(view, &saved, "", json())["form"];
    // The first 21 characters are the whole first line with its line break. 1250 carries no group
    // mark in either locale.
    EXPECT_EQ(form["ingredients"].get<std::string>().substr(0, 21), "1250 g flour, sifted\n") << locale;
    const auto check = checkRecipeForm(view, form);
    ASSERT_TRUE(check.input) << check.errors.dump();
    // Saving under the same recipe id must match every line to its old ingredient, so ids are
    // compared along with the contents.
    const Recipe again = store->saveRecipe(saved.id, *check.input);
    ASSERT_EQ(again.ingredients.size(), saved.ingredients.size());
    for (std::size_t i = 0; i < saved.ingredients.size(); ++i) {
      EXPECT_EQ(again.ingredients[i].id, saved.ingredients[i].id) << locale << i;
      EXPECT_EQ(again.ingredients[i].amount, saved.ingredients[i].amount) << locale << i;
      EXPECT_EQ(again.ingredients[i].unit, saved.ingredients[i].unit) << locale << i;
      EXPECT_EQ(again.ingredients[i].name, saved.ingredients[i].name) << locale << i;
      EXPECT_EQ(again.ingredients[i].note, saved.ingredients[i].note) << locale << i;
    }
  }
}

TEST_F(MealsViews, AnUnchangedItemAmountKeepsTheStoredOne) {
  GroceryItem item;
  item.id = stores::newId();
  item.name = "milk";
  item.amount = 4000.0 / 3;
  item.unit = "ml";
  item.createdAt = stores::nowIso(clock);
  store->restoreItems({item});
  const auto view = viewIn("nl-NL");
  json form = itemEditor(view, store->getItem(item.id))["form"];
  EXPECT_EQ(form["amount"], "1333");
  // 1333 is a rounded form of 1333.33…, and the field was not edited, so the check answers with
  // the item's own amount.
  EXPECT_EQ(checkItemForm(view, item, form).changes->at("amount"), 4000.0 / 3);
  form["amount"] = "1333,5";
  EXPECT_EQ(checkItemForm(view, item, form).changes->at("amount"), 1333.5);
  // Clearing the field is a change in itself: the amount is present in the changes as null, not
  // left out.
  form["amount"] = "";
  EXPECT_TRUE(checkItemForm(view, item, form).changes->at("amount").is_null());
  form["amount"] = "lots";
  EXPECT_EQ(checkItemForm(view, item, form).errors["amount"], "Use a number for the amount, like 2 or 1,5.");
  // The amount still reads "lots" here, so a blank name is reported even beside another error.
  form["name"] = " ";
  EXPECT_EQ(checkItemForm(view, item, form).errors["name"], "Give the item a name.");
}

TEST_F(MealsViews, RecipeFormChecksEachField) {
  const auto view = viewIn("en-GB");
  struct Case {
    const char* field;
    const char* value;
    const char* message;
  };
  const Case cases[] = {
      {"title", "  ", "Give the recipe a name."},
      {"servings", "0", "Use a whole number from 1 to 100."},
      {"servings", "2.5", "Use a whole number from 1 to 100."},
      {"prepMinutes", "soon", "Use minutes, e.g. 20."},
  };
  // A fresh, valid form for each case leaves the altered field as the sole reason for refusal.
  for (const auto& c : cases) {
    json form = recipeEditor(view, nullptr, "Soup", json())["form"];
    form[c.field] = c.value;
    const auto check = checkRecipeForm(view, form);
    EXPECT_FALSE(check.input) << c.field;
    EXPECT_EQ(check.errors.value(c.field, ""), c.message) << c.field;
  }
  json form = recipeEditor(view, nullptr, "Soup", json())["form"];
  std::string lines;
  for (int i = 0; i < 201; ++i) lines += "1 egg\n";
  form["ingredients"] = lines;
  // With 201 lines the form is refused, yet a preview still comes back, cut to 40 rows.
  const auto tooMany = checkRecipeForm(view, form);
  EXPECT_EQ(tooMany.errors.value("ingredients", ""), "Keep it under 200 ingredients.");
  EXPECT_EQ(tooMany.preview.size(), 40u);
  form["ingredients"] = "";
  form["cookMinutes"] = "20000";
  // Excessive minutes are lowered to 10000 instead of refused, and a recipe without ingredients
  // passes but earns a hint.
  const auto check = checkRecipeForm(view, form);
  ASSERT_TRUE(check.input);
  EXPECT_EQ(check.input->cookMinutes, 10000);
  EXPECT_FALSE(recipeCheckJson(check)["ingredientsHint"].is_null());
}

TEST_F(MealsViews, WeekTitlesAndNotices) {
  const auto view = viewIn("nl-NL");  // Wednesday 12 March 2025, weeks from Monday
  EXPECT_EQ(weekPage(view, 0)["subtitle"], "10–16 Mar 2025");
  // Three weeks after Monday 10 March is 31 March, so both months must be named.
  EXPECT_EQ(weekPage(view, 3)["subtitle"], "31 Mar – 6 Apr 2025");
  const Recipe soup = recipe("Soup", 2, {"1 onion"});
  const PlannedMeal meal = plan("2025-03-12", soup, 2);
  EXPECT_EQ(plannedNotice(view, meal, true), "Soup planned for dinner, Wednesday");
  EXPECT_EQ(plannedNotice(view, meal, false), "Soup planned for dinner, today");
  EXPECT_EQ(madeListNotice({1, 1}, "this", true), "Shopping list updated: 1 item from this week's meals");
  EXPECT_EQ(madeListNotice({0, 3}, "both", false), "3 items from the next two weeks' meals");
  EXPECT_EQ(madeListNotice({0, 0}, "next", false), "No recipes planned for next week yet");
}

}  // namespace
}  // namespace quorbit::meals::testing
