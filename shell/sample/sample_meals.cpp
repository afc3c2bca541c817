// Five recipes (ingredient lines read by the recipe line parser), this
// week's meal plan from the user's week start and two shopping items.
#include "core/dates/calendar_date.hpp"
#include "household/meals/ingredient_line.hpp"
#include "shell/sample/sample_steps.hpp"

namespace quorbit::sample {
namespace {

// Turns plain recipe lines into the ingredient array of a recipe record, in the order given.
json ingredients(std::initializer_list<const char*> lines) {
  json list = json::array();
  for (const char* line : lines) {
    const auto parsed = meals::parseIngredientLine(line);
    // A line the parser cannot read is dropped, so a typo in the lists below shows up as a missing
    // ingredient and not as an error.
    if (!parsed) continue;
    json ingredient = {{"name", parsed->name}, {"unit", parsed->unit}, {"note", parsed->note}};
    // A line without an amount gets no amount key, rather than a zero or null one.
    if (parsed->amount) ingredient["amount"] = *parsed->amount;
    if (!parsed->section.empty()) ingredient["section"] = parsed->section;
    list.push_back(std::move(ingredient));
  }
  return list;
}

// Recipes come first because draft.add returns the ids the meal plan needs. The ids stay in
// locals, since the plan's rows point at them while the meals are added.
void addMealsSample(SampleDraft& draft) {
  const std::string pasta = draft.add(
      "recipes",
      {{"title", "Tomato basil pasta"},
       {"description", "Quick weeknight pasta."},
       {"servings", 4},
       {"prepMinutes", 10},
       {"cookMinutes", 15},
       {"tags", {"vegetarian", "quick"}},
       {"favorite", true},
       {"ingredients", ingredients({"400 g spaghetti", "1 can chopped tomatoes", "2 cloves garlic, crushed",
                                    "1 bunch basil", "2 tbsp olive oil"})},
       {"steps", {"Cook the pasta.", "Warm the garlic in the oil, add the tomatoes.", "Stir in the basil."}}});
  // Fields without a value are left out rather than set to zero, as with cookMinutes here.
  const std::string porridge = draft.add(
      "recipes", {{"title", "Overnight oats"},
                  {"servings", 2},
                  {"prepMinutes", 5},
                  {"tags", {"breakfast"}},
                  {"ingredients", ingredients({"100 g oats", "250 ml milk", "1 apple, grated", "1 tsp cinnamon"})},
                  {"steps", {"Mix everything in a jar.", "Leave in the fridge overnight."}}});
  const std::string soup =
      draft.add("recipes", {{"title", "Lentil soup"},
                            {"servings", 4},
                            {"prepMinutes", 15},
                            {"cookMinutes", 30},
                            {"tags", {"soup"}},
                            {"ingredients", ingredients({"200 g red lentils", "1 onion, chopped", "2 carrots",
                                                         "1 l vegetable stock", "1 tsp cumin"})},
                            {"steps", {"Soften the onion.", "Add the rest and simmer 25 minutes.", "Blend."}}});
  const std::string curry = draft.add(
      "recipes",
      {{"title", "Chickpea curry"},
       {"servings", 4},
       {"cookMinutes", 25},
       {"ingredients",
        ingredients({"2 cans chickpeas", "400 ml coconut milk", "1 onion", "2 tbsp curry paste", "200 g spinach"})},
       {"steps",
        {"Fry the onion with the paste.", "Add chickpeas and coconut milk.", "Wilt the spinach in at the end."}}});
  const std::string salad = draft.add(
      "recipes", {{"title", "Greek salad"},
                  {"servings", 2},
                  {"prepMinutes", 10},
                  {"ingredients", ingredients({"4 tomatoes", "1 cucumber", "200 g feta", "1 red onion", "10 olives"})},
                  {"steps", {"Chop, toss and season."}}});

  DayNumber today = 0;
  toDayNumber(draft.today(), today);
  // The plan covers the current week, so part of it can lie in the past. If today is the week's
  // third day, first is two days ago and a meal with day 5 falls two days from now.
  const DayNumber first = weekStartOf(today, draft.weekStartsOn());
  struct SampleMeal {
    int day;  // 1 = the week's first day
    const char* slot;
    // Null for a meal without a recipe, whose title then says what it is; that row also gets no
    // recipeId key. Rows with a recipe leave the title empty.
    const std::string* recipe;
    const char* title;
    // Set per meal, apart from the recipe's own figure: the soup recipe serves 4, yet its lunch
    // row plans 2.
    int servings;
  };
  const SampleMeal meals[] = {
      {1, "dinner", &pasta, "", 4},       {2, "breakfast", &porridge, "", 2},
      {2, "dinner", &curry, "", 4},       {3, "lunch", &soup, "", 2},
      {4, "dinner", &salad, "", 2},       {5, "dinner", nullptr, "Pizza night (eating out)", 2},
      {6, "breakfast", &porridge, "", 2}, {7, "dinner", &soup, "", 4},
  };
  // Runs on through the whole week, not per day: breakfast on day 2 gets 2 and dinner that day 3.
  double order = 1;
  for (const SampleMeal& meal : meals) {
    json planned = {{"date", toIsoDate(first + meal.day - 1)},
                    {"slot", meal.slot},
                    {"title", meal.title},
                    {"servings", meal.servings},
                    {"order", order++}};
    if (meal.recipe) planned["recipeId"] = *meal.recipe;
    draft.add("mealPlan", std::move(planned));
  }
  draft.add("groceryItems", {{"name", "Coffee beans"}, {"section", "Drinks"}, {"source", "manual"}});
  draft.add("groceryItems", {{"name", "Toilet paper"}, {"section", "Household"}, {"source", "manual"}});
}

}  // namespace

// With no undo hook, undoSample passes over this step and works from the load's record alone.
SampleStep mealsSample() { return {"meals", addMealsSample}; }

}  // namespace quorbit::sample
