/*
 * Builds the JSON for the week plan, its dialogs and the dashboard card, ready to display, from
 * the store and the user's formats. Nothing here changes the store. Week-based answers take their
 * days from mealWeek, so the page, the meal dialog and the clear question agree on what an offset
 * means. Dates travel as ISO text and are parsed just for their labels; where a lookup or a text
 * does not apply, the answer carries null.
 */
#include <algorithm>
#include <sstream>

#include "core/dates/calendar_date.hpp"
#include "core/text/unicode.hpp"
#include "household/meals/meal_week.hpp"
#include "household/meals/meals_views.hpp"

namespace quorbit::meals {
namespace {

std::string planDayMonth(const CalendarDate& d) {
  return std::to_string(d.day) + " " + std::string(englishMonthShort(d.month));
}

// Text that is not a date comes back as it is, so a label is never blank because of a bad date.
std::string planWeekday(std::string_view iso) {
  const auto d = parseIsoDate(iso);
  return d ? std::string(englishWeekday(weekdayOf(*d))) : std::string(iso);
}

// "10–16 Mar 2025", or "28 Apr – 4 May 2025" across two months.
std::string planWeekText(const std::vector<std::string>& days) {
  // The list must not be empty, as front and back need an element. If either end cannot be parsed,
  // the whole title is left blank.
  const auto first = parseIsoDate(days.front()), last = parseIsoDate(days.back());
  if (!first || !last) return "";
  const std::string end = planDayMonth(*last) + " " + std::to_string(last->year);
  // Within one month the first day needs only its number. Across a new year only the closing year
  // is written: "29 Dec – 4 Jan 2026".
  if (first->month == last->month && first->year == last->year) return std::to_string(first->day) + "–" + end;
  return planDayMonth(*first) + " – " + end;
}

std::string lowerMealSlot(std::string_view slot) { return texts::lowerCase(mealSlotLabel(slot)); }

json mealSlotChoices() {
  json slots = json::array();
  for (const auto& s : kMealSlots) slots.push_back({{"value", s.id}, {"label", s.label}});
  return slots;
}

std::vector<std::string> planSearchWords(std::string_view search) {
  std::vector<std::string> words;
  // Reading by whitespace drops repeated and outer spaces, so " Tomato  soup" gives "tomato" and
  // "soup", and a blank search gives no words at all.
  std::istringstream in(texts::lowerCase(search));
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

}  // namespace

// The offset counts weeks from the one holding today: with today on 12 March 2025 and weeks from
// Monday, 0 starts on 10 March and 3 on 31 March.
std::vector<std::string> mealWeek(const MealsView& view, int offset) {
  return weekDays(view.today, view.weekStartsOn, offset);
}

std::string plannedNotice(const MealsView& view, const PlannedMeal& meal, bool dragged) {
  // The relative day is lowercased because it ends a sentence: "Today" becomes "today". The
  // weekday keeps its capital.
  const std::string when = dragged ? planWeekday(meal.date) : texts::lowerCase(view.formatter.relativeDay(meal.date));
  return meal.title + " planned for " + lowerMealSlot(meal.slot) + ", " + when;
}

json weekPage(const MealsView& view, int offset) {
  const auto days = mealWeek(view, offset);
  // Fetched once for the whole week; the loops below then sort these meals into cells by date and
  // slot.
  const auto meals = view.store.mealsOn(days);
  json recipes = json::array();
  for (const auto& recipe : view.store.recipes())
    recipes.push_back(
        {{"id", recipe.id}, {"title", recipe.title}, {"dragLabel", "Drag " + recipe.title + " onto a day"}});
  json dayCards = json::array();
  for (const auto& date : days) {
    const auto d = parseIsoDate(date);
    const std::string weekday = planWeekday(date);
    json cells = json::array();
    // Every slot gets a cell, even an empty one, because the cell also carries the label of its
    // add button.
    for (const auto& slot : kMealSlots) {
      json inCell = json::array();
      for (const PlannedMeal* meal : meals)
        if (meal->date == date && meal->slot == slot.id)
          inCell.push_back({{"id", meal->id},
                            {"title", meal->title},
                            {"withoutRecipe", !meal->recipeId.has_value()},
                            {"servings", "×" + std::to_string(meal->servings)},
                            {"moveLabel", "Move " + meal->title}});
      cells.push_back({{"slot", slot.id},
                       {"label", slot.label},
                       {"addLabel", "Add " + texts::lowerCase(slot.label) + " on " + weekday},
                       {"meals", std::move(inCell)}});
    }
    const bool isToday = date == view.today;
    dayCards.push_back({{"date", date},
                        {"weekday", weekday},
                        {"label", isToday ? "Today" : (d ? planDayMonth(*d) : date)},
                        {"today", isToday},
                        {"cells", std::move(cells)}});
  }
  // The hint tests recipes before the entry further down moves it away. Braced lists are evaluated
  // from left to right, so keep that order.
  return {{"title", "Meal plan"},
          {"subtitle", planWeekText(days)},
          {"offset", offset},
          {"hasMeals", !meals.empty()},
          {"makeListLabel", "Make the shopping list for this week"},
          {"hint", recipes.empty() ? json(nullptr) : json("Drag a recipe onto a meal, or use + on any meal.")},
          {"recipes", std::move(recipes)},
          {"days", std::move(dayCards)}};
}

json planEditor(const MealsView& view, const json& params) {
  // Missing keys and values that are not text both become "". The contains test must come first,
  // since reading an absent key of a const json object is undefined.
  const auto text = [&](const char* key) {
    return params.contains(key) && params[key].is_string() ? params[key].get<std::string>() : std::string();
  };
  // A recipe in recipeId fixes what is being planned and turns the search off; pickedId only
  // affects the suggested servings.
  const Recipe* forRecipe = view.store.findRecipe(text("recipeId"));
  const Recipe* picked = view.store.findRecipe(text("pickedId"));
  const std::string search = text("search");
  std::string date = text("date");
  // An unreadable date becomes today and an unknown slot becomes dinner, so the dialog opens with
  // usable choices whatever was passed.
  if (!parseIsoDate(date)) date = view.today;
  std::string slot = text("slot");
  if (std::none_of(kMealSlots.begin(), kMealSlots.end(), [&](const MealSlot& s) { return s.id == slot; }))
    slot = "dinner";
  // Servings come from the given whole number first, then the fixed recipe, then the picked one,
  // then 2. A given number is held between 1 and kServingsMax, so 0 becomes 1; the text "4" or the
  // number 2.5 is ignored.
  std::int64_t servings = forRecipe ? forRecipe->servings : picked ? picked->servings : 2;
  if (params.contains("servings") && params["servings"].is_number_integer())
    servings = std::clamp<std::int64_t>(params["servings"].get<std::int64_t>(), 1, kServingsMax);
  json results = json::array();
  const auto words = planSearchWords(search);
  if (!forRecipe)
    for (const auto& recipe : view.store.recipes()) {
      // Title and tags are searched as one text, and every word must occur somewhere in it. "quick
      // tom" finds "Tomato soup" tagged "quick". The line break keeps a word from matching across
      // the end of one part and the start of the next.
      std::string haystack = recipe.title;
      for (const auto& t : recipe.tags) haystack += "\n" + t;
      haystack = texts::lowerCase(haystack);
      if (std::all_of(words.begin(), words.end(), [&](const auto& w) { return haystack.find(w) != std::string::npos; }))
        results.push_back({{"id", recipe.id}, {"title", recipe.title}, {"servings", recipe.servings}});
    }
  // Stays null while there are results or the recipe is fixed. A blank search matches every
  // recipe, so finding none then means there are no recipes yet.
  json emptyText = nullptr;
  if (!forRecipe && results.empty())
    emptyText = texts::trim(search).empty() ? "No recipes yet. Type a meal instead."
                                            : "No recipe called that. “" + texts::trim(search) +
                                                  "” will be planned as a meal without a recipe.";
  return {{"title", forRecipe ? "Plan “" + forRecipe->title + "”" : std::string("Plan a meal")},
          {"text", "Pick a recipe, or type a meal without one (like “Eating out”)."},
          {"recipeId", forRecipe ? json(forRecipe->id) : json(nullptr)},
          {"date", date},
          {"slot", slot},
          {"slots", mealSlotChoices()},
          {"servings", servings},
          {"servingsText", servingsText(servings)},
          {"results", std::move(results)},
          {"emptyText", std::move(emptyText)}};
}

json mealEditor(const MealsView& view, const PlannedMeal& meal, int offset) {
  auto days = mealWeek(view, offset);
  // The meal may lie outside the week on screen. Its own day is then added, so the current date is
  // always among the choices: for the week of 10–16 March, a meal on 20 March gives an eighth
  // choice, "Thursday 20 Mar". ISO dates sort correctly as plain text.
  if (std::find(days.begin(), days.end(), meal.date) == days.end()) {
    days.push_back(meal.date);
    std::sort(days.begin(), days.end());
  }
  json dayChoices = json::array();
  for (const auto& date : days) {
    const auto d = parseIsoDate(date);
    dayChoices.push_back({{"value", date}, {"label", planWeekday(date) + " " + (d ? planDayMonth(*d) : date)}});
  }
  const auto d = parseIsoDate(meal.date);
  // The recipe link is given only if the store still finds the recipe. A meal without a recipe and
  // one whose recipe is gone both get null.
  return {{"id", meal.id},
          {"title", meal.title},
          {"text", std::string(mealSlotLabel(meal.slot)) + ", " + planWeekday(meal.date) + " " +
                       (d ? planDayMonth(*d) : meal.date)},
          {"servings", meal.servings},
          {"servingsText", servingsText(meal.servings)},
          {"date", meal.date},
          {"slot", meal.slot},
          {"days", std::move(dayChoices)},
          {"slots", mealSlotChoices()},
          {"recipeTo", meal.recipeId && view.store.findRecipe(*meal.recipeId) ? json("/meals/recipes/" + *meal.recipeId)
                                                                              : json(nullptr)}};
}

json clearWeekConfirmation(const MealsView& view, int offset) {
  const auto days = mealWeek(view, offset);
  // Counted over the same days as the week page, so the number matches the meals of that week.
  const std::size_t n = view.store.mealsOn(days).size();
  return {{"title", "Clear this week?"},
          {"text", "All " + std::to_string(n) + " planned meals for " + planWeekText(days) +
                       " are removed. Your recipes stay."},
          {"confirm", "Clear week"}};
}

json mealsDashboard(const MealsView& view) {
  const std::size_t left = view.store.itemsLeft();
  const std::vector<std::string> today{view.today};
  auto meals = view.store.mealsOn(today);
  // Puts the day in slot order; being stable, the sort leaves meals sharing a slot in the order
  // the store gave them.
  std::stable_sort(meals.begin(), meals.end(), [](const PlannedMeal* a, const PlannedMeal* b) {
    return mealSlotRank(a->slot) < mealSlotRank(b->slot);
  });
  json rows = json::array();
  for (const PlannedMeal* meal : meals) {
    const Recipe* recipe = meal->recipeId ? view.store.findRecipe(*meal->recipeId) : nullptr;
    // Stands in for a missing recipe, so that recipePicture can still give a photo and color entry
    // from the meal's title.
    Recipe shown;
    shown.title = meal->title;
    json row = {{"id", meal->id},
                {"title", meal->title},
                {"line", std::string(mealSlotLabel(meal->slot)) + " · " + std::to_string(meal->servings) + " servings"},
                {"to", recipe ? json("/meals/recipes/" + recipe->id) : json(nullptr)}};
    // Merges the picture's entries into the row itself instead of nesting them.
    row.update(recipePicture(recipe ? *recipe : shown));
    rows.push_back(std::move(row));
  }
  return {
      {"subtitle", left == 0 ? json(nullptr)
                             : json(std::to_string(left) +
                                    (left == 1 ? " item on the shopping list" : " items on the shopping list"))},
      {"link", {{"label", "See the meal plan"}, {"to", "/meals/plan"}}},
      {"meals", std::move(rows)},
      {"emptyText", meals.empty() ? json("Nothing planned to eat today.") : json(nullptr)},
      {"planLink", {{"label", "Plan meals"}, {"to", "/meals/plan"}}},
      {"shoppingLink", left == 0 ? json(nullptr) : json({{"label", "Open shopping list"}, {"to", "/meals/shopping"}})}};
}

}  // namespace quorbit::meals
