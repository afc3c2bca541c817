/*
 * Pins down how meal texts are read and written: amounts, ingredient lines, units, section
 * guesses, quantities, scaling, singular forms, times and number marks. Most tests run a table of
 * inputs through one function and print the input on failure. The editing test joins both
 * directions, sending the text of quantityForEditing back through parseIngredientLine and
 * expecting the same amount and unit.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "household/meals/ingredient_line.hpp"
#include "household/meals/meal_units.hpp"
#include "household/meals/quantity_format.hpp"
#include "household/meals/shop_sections.hpp"

namespace quorbit::meals {
namespace {

// The decimal mark comes first, then the grouping mark; the two sets are each other's mirror
// image, so a swapped mark shows up at once.
const NumberMarks kDutch{",", "."};
const NumberMarks kBritish{".", ","};

// The rest is checked along with the amount, which shows where the scan stopped: a dropped range
// such as "-3" must not leak into the name.
TEST(MealAmountAtStart, ReadsEachFormInItsOrder) {
  struct Case {
    const char* text;
    std::optional<double> amount;
    const char* rest;
  };
  const Case cases[] = {
      {"1 1/2 cups flour", 1.5, "cups flour"},
      {"1/2 tsp salt", 0.5, "tsp salt"},
      {"1½ cup milk", 1.5, "cup milk"},
      {"1 ½ cup milk", 1.5, "cup milk"},
      {"¾ l", 0.75, "l"},
      {"2,5 dl room", 2.5, "dl room"},
      {"2.5kg", 2.5, "kg"},
      {"2-3 eggs", 2, "eggs"},
      {"2 – 3 eggs", 2, "eggs"},
      {"2 to 3 eggs", 2, "eggs"},
      {"2 tomatoes", 2, "tomatoes"},  // "to" only as a range word
      {"1/0 cup", 1, "/0 cup"},       // no fraction over zero
      {"  400 g  ", 400, "g"},
      {"salt", std::nullopt, "salt"},
      {"", std::nullopt, ""},
  };
  for (const auto& c : cases) {
    const auto read = amountAtStart(c.text);
    EXPECT_EQ(read.amount, c.amount) << c.text;
    EXPECT_EQ(read.rest, c.rest) << c.text;
  }
}

TEST(MealAmountAtStart, HundredsOfDigitsAreNoAmount) {
  // 400 nines exceed the largest double, about 1.8e308, so the value overflows to infinity.
  const std::string digits(400, '9');
  EXPECT_FALSE(amountAtStart(digits + " g").amount);
}

// `read` and `amount` are checked apart: a blank text is read but has no amount, while "two" and
// "2 kg" are not read at all.
TEST(MealReadAmount, TakesOnlyAWholeAmountOrNothing) {
  EXPECT_EQ(readAmount("1,5").amount, 1.5);
  EXPECT_TRUE(readAmount("1,5").read);
  EXPECT_TRUE(readAmount("  ").read);
  EXPECT_FALSE(readAmount("  ").amount);
  EXPECT_FALSE(readAmount("two").read);
  EXPECT_FALSE(readAmount("2 kg").read);
}

TEST(MealIngredientLine, ReadsAmountUnitNameNoteAndSection) {
  struct Case {
    const char* line;
    std::optional<double> amount;
    const char* unit;
    const char* name;
    const char* note;
    const char* section;
  };
  // Units are looked for only after an amount, so "A pinch of salt" stays whole as the name. Only
  // brackets at the very end become a note, which is why "tomatoes (ripe), halved" keeps its
  // "(ripe)".
  const Case cases[] = {
      {"400 g pasta", 400, "g", "pasta", "", "Pantry"},
      {"2 cloves garlic, crushed", 2, "clove", "garlic", "crushed", "Produce"},
      {"1 tbsp olive oil", 1, "tbsp", "olive oil", "", "Pantry"},
      {"salt", std::nullopt, "", "salt", "", "Spices & sauces"},
      {"2-3 eggs", 2, "", "eggs", "", "Dairy & eggs"},
      {"1 1/2 cups flour", 1.5, "cup", "flour", "", "Pantry"},
      {"3 eggs", 3, "", "eggs", "", "Dairy & eggs"},
      {"250 gram bloem", 250, "g", "bloem", "", "Pantry"},
      {"1 el olie", 1, "tbsp", "olie", "", "Pantry"},
      {"A pinch of salt", std::nullopt, "", "A pinch of salt", "", "Spices & sauces"},
      {"2 tomatoes (ripe), halved", 2, "", "tomatoes (ripe)", "halved", "Produce"},
      {"1 onion, chopped (finely)", 1, "", "onion", "chopped, finely", "Produce"},
      {"2 cups of milk", 2, "cup", "milk", "", "Dairy & eggs"},
      {"1 Tbsp. sugar", 1, "tbsp", "sugar", "", "Pantry"},
      {"- 2 teentjes knoflook", 2, "clove", "knoflook", "", "Produce"},
      {"3. 200 g rice", 200, "g", "rice", "", "Pantry"},
      {"• 1 tin tomatoes (tin)", 1, "tin", "tomatoes", "tin", "Produce"},
      {"2 cloves", 2, "", "cloves", "", "Other"},  // a unit needs a name after it
      {"1    red   onion", 1, "", "red onion", "", "Produce"},
      {"(optional)", std::nullopt, "", "(optional)", "", "Other"},
      {",5 apples", std::nullopt, "", ",5 apples", "", "Produce"},
      {"2 handful spinach", 2, "", "handful spinach", "", "Produce"},
  };
  for (const auto& c : cases) {
    const auto parsed = parseIngredientLine(c.line);
    // Stops the test here on an empty result, since the lines below dereference it.
    ASSERT_TRUE(parsed) << c.line;
    EXPECT_EQ(parsed->amount, c.amount) << c.line;
    EXPECT_EQ(parsed->unit, c.unit) << c.line;
    EXPECT_EQ(parsed->name, c.name) << c.line;
    EXPECT_EQ(parsed->note, c.note) << c.line;
    EXPECT_EQ(parsed->section, c.section) << c.line;
  }
}

TEST(MealIngredientLine, GivesNothingWithoutAName) {
  // A lone list mark, or an amount with nothing behind it, has no name left and gives no line.
  for (const char* line : {"", "   ", "-", "2", "• 3", "3 "}) EXPECT_FALSE(parseIngredientLine(line)) << line;
}

TEST(MealIngredientLine, ReadsAFiftyThousandCharacterLineAndCutsTheName) {
  // Thousands of brackets that never close. The text does not end in ")", so no bracket note is
  // cut, and the first comma ends the name at "potato".
  std::string line = "2 kg ";
  while (line.size() < 50000) line += "potato, (";
  const auto parsed = parseIngredientLine(line);
  ASSERT_TRUE(parsed);
  EXPECT_EQ(parsed->unit, "kg");
  EXPECT_EQ(parsed->name, "potato");
  EXPECT_LE(parsed->note.size(), 120u);
  const auto long_name = parseIngredientLine(std::string(50000, 'a'));
  ASSERT_TRUE(long_name);
  // The limit counts characters; for plain ASCII that equals the byte size compared here.
  EXPECT_EQ(long_name->name.size(), 120u);
}

TEST(MealSectionGuess, LongestWholeWordWinsThenTableOrder) {
  struct Case {
    const char* name;
    const char* section;
  };
  // "shampoo" holds "ham" and "eggplant" begins with "egg", yet neither may match on that part.
  // "red pepper" and "black pepper" share a word but belong to different sections.
  const Case cases[] = {
      {"sweet potato", "Produce"},
      {"chicken stock", "Meat & fish"},
      {"eggs", "Dairy & eggs"},
      {"Tomatoes", "Produce"},
      {"eggplant", "Produce"},
      {"red pepper", "Produce"},
      {"black pepper", "Spices & sauces"},
      {"paprika", "Spices & sauces"},
      {"crème fraîche", "Dairy & eggs"},
      {"ham", "Meat & fish"},
      {"shampoo", "Other"},
      {"hamburger buns", "Bakery"},
      {"épices", "Other"},
      {"spicy", "Other"},
      {"dishes", "Household"},
      {"", "Other"},
  };
  for (const auto& c : cases) EXPECT_EQ(guessSection(c.name), c.section) << c.name;
}

// "Handful" is kept in lower case by normalizeUnit, although parseIngredientLine does not take it
// as a unit in "2 handful spinach". A label without an amount stays singular, and abbreviations
// such as "g" and "tbsp" have no plural.
TEST(MealUnits, NormaliseAndLabel) {
  EXPECT_EQ(normalizeUnit(" Tbsp. "), "tbsp");
  EXPECT_EQ(normalizeUnit("Kilo"), "kg");
  EXPECT_EQ(normalizeUnit("stuks"), "");
  EXPECT_EQ(normalizeUnit("Handful"), "handful");
  EXPECT_EQ(unitLabel("clove", 2), "cloves");
  EXPECT_EQ(unitLabel("clove", 1), "clove");
  EXPECT_EQ(unitLabel("pinch", 3), "pinches");
  EXPECT_EQ(unitLabel("cup", 1.5), "cups");
  EXPECT_EQ(unitLabel("g", 500), "g");
  EXPECT_EQ(unitLabel("tbsp", 3), "tbsp");
  EXPECT_EQ(unitLabel("", 3), "");
  EXPECT_EQ(unitLabel("bunch", std::nullopt), "bunch");
}

TEST(MealQuantityFormat, RoundsGroupsAndShowsKitchenFractions) {
  struct Case {
    std::optional<double> amount;
    const char* unit;
    const char* dutch;
    const char* british;
  };
  // Fractions are expected for spoons, cups and pieces, but not for weights: a third of a tbsp
  // shows as "⅓", while 0.3333 kg shows as "0.33". Grams lose their decimals at 12.25 but keep
  // them at 5.5, and 0.05 tsp shows as "¼" instead of vanishing to 0.
  const Case cases[] = {
      {std::nullopt, "g", "", ""},   {1250, "g", "1.250", "1,250"}, {1234.5, "g", "1.235", "1,235"},
      {12.25, "g", "12", "12"},      {5.5, "g", "5,5", "5.5"},      {1.5, "cup", "1½", "1½"},
      {1.5, "", "1½", "1½"},         {0.05, "tsp", "¼", "¼"},       {0, "tsp", "0", "0"},
      {0.1, "tsp", "0,1", "0.1"},    {1.0 / 3, "tbsp", "⅓", "⅓"},   {4.0 / 3, "tbsp", "1⅓", "1⅓"},
      {2.97, "", "3", "3"},          {1.05, "", "1", "1"},          {0.3333, "kg", "0,33", "0.33"},
      {2.345, "kg", "2,35", "2.35"}, {1.3, "kg", "1,3", "1.3"},     {1.1, "l", "1,1", "1.1"},
      {0.999999999, "", "1", "1"},   {3, "clove", "3", "3"},        {1.4, "", "1,4", "1.4"},
  };
  for (const auto& c : cases) {
    // A missing amount is printed as -1 in the failure message.
    EXPECT_EQ(formatQuantity(c.amount, c.unit, kDutch), c.dutch) << c.amount.value_or(-1) << c.unit;
    EXPECT_EQ(formatQuantity(c.amount, c.unit, kBritish), c.british) << c.amount.value_or(-1) << c.unit;
  }
}

// Editing must not round the way display does: 12.25 g is shown as "12" but edited as "12.25".
// Grouping is left out because the parser takes a point or comma before a digit as the decimal
// mark, so "1.250" would come back as 1.25.
TEST(MealQuantityForEditing, ReadsBackToTheStoredAmountNeverGrouped) {
  struct Case {
    double amount;
    const char* unit;
    const char* dutch;
    const char* british;
  };
  const Case cases[] = {
      {1250, "g", "1250", "1250"},
      {1.5, "cup", "1½", "1½"},
      {12.25, "g", "12,25", "12.25"},
      {0.3, "tsp", "0,3", "0.3"},
      {2.345, "kg", "2,345", "2.345"},
      {1.05, "", "1,05", "1.05"},
      {3, "", "3", "3"},
      {0.5, "", "½", "½"},
      {1333.3333333333333, "ml", "1333,3333333333333", "1333.3333333333333"},
  };
  for (const auto& c : cases) {
    for (const auto* marks : {&kDutch, &kBritish}) {
      const std::string text = quantityForEditing(c.amount, c.unit, *marks);
      EXPECT_EQ(text, marks == &kDutch ? c.dutch : c.british);
      // The word "flour" is needed because a unit is recognised only with a name after it. With an
      // empty unit this leaves two spaces, which the parser collapses.
      const auto parsed = parseIngredientLine(text + " " + c.unit + " flour");
      ASSERT_TRUE(parsed) << text;
      // An exact comparison on purpose: the text has to carry enough digits to restore the very
      // same double.
      EXPECT_EQ(parsed->amount, c.amount) << text;
      EXPECT_EQ(parsed->unit, c.unit) << text;
    }
  }
}

// Leading zeros are not significant: 0.123456 to four digits is "0.1235". No zeros are added to
// fill up, so 2 stays "2".
TEST(MealAmountToDigits, RoundsToSignificantDigits) {
  EXPECT_EQ(amountToDigits(1333.3333333333333, 4, kDutch), "1333");
  EXPECT_EQ(amountToDigits(0.123456, 4, kBritish), "0.1235");
  EXPECT_EQ(amountToDigits(2, 4, kBritish), "2");
}

TEST(MealScaling, ScalesByServings) {
  // Three for four servings becomes 3 * 2 / 4 = 1.5 for two. A recipe with 0 servings leaves the
  // amount unchanged, as the last check shows.
  EXPECT_EQ(scaleAmount(3, 4, 2), 1.5);
  EXPECT_EQ(formatQuantity(scaleAmount(3, 4, 2), "", kDutch), "1½");
  EXPECT_EQ(scaleAmount(std::nullopt, 4, 2), std::nullopt);
  EXPECT_EQ(scaleAmount(3, 0, 2), 3);
}

TEST(MealSingularForm, DropsPluralEndings) {
  struct Case {
    const char* name;
    const char* singular;
  };
  // "gas" is too short to lose its "s" and "glass" ends in a double one. "cafés" has a two-byte
  // letter before the "s".
  const Case cases[] = {
      {"tomatoes", "tomato"},       {"berries", "berry"},  {"eggs", "egg"},
      {"glass", "glass"},           {" Onions ", "onion"}, {"gas", "gas"},
      {"red  onions", "red onion"}, {"cafés", "café"},
  };
  for (const auto& c : cases) EXPECT_EQ(singularForm(c.name), c.singular) << c.name;
}

// One missing time counts as zero, and only two missing times give no total. Whole hours are
// written without "0 min".
TEST(MealTimes, TotalAndText) {
  EXPECT_EQ(totalMinutes(std::nullopt, std::nullopt), std::nullopt);
  EXPECT_EQ(totalMinutes(10, std::nullopt), 10);
  EXPECT_EQ(totalMinutes(10, 20), 30);
  EXPECT_EQ(timeText(45), "45 min");
  EXPECT_EQ(timeText(60), "1 h");
  EXPECT_EQ(timeText(90), "1 h 30 min");
}

// The Dutch and British marks must come out equal to kDutch and kBritish above, which the
// formatting tests rely on.
TEST(MealNumberMarks, FollowTheLocale) {
  EXPECT_EQ(numberMarksOf("nl-NL").decimal, ",");
  EXPECT_EQ(numberMarksOf("nl-NL").group, ".");
  EXPECT_EQ(numberMarksOf("en-GB").decimal, ".");
  EXPECT_EQ(numberMarksOf("en-GB").group, ",");
}

}  // namespace
}  // namespace quorbit::meals
