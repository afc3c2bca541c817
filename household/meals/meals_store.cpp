/*
 * Carries out the recipe, plan and shopping list operations on three collection stores that share
 * one database and one group. A changing method first checks that its table is unlocked, works on
 * copies of the stored records, and lets nothing reach the store before a single commit. Removing
 * methods hand back the old records in full, and the restore methods accept those records to undo
 * the removal. The plan feeds the list: makeList looks up the meals of the given days, follows
 * their recipe links to the ingredients and merges the result into the items already there.
 */
#include "household/meals/meals_store.hpp"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "core/errors.hpp"
#include "core/stores/batch.hpp"
#include "core/stores/record_conventions.hpp"
#include "core/text/unicode.hpp"
#include "household/meals/ingredient_line.hpp"
#include "household/meals/quantity_format.hpp"
#include "household/meals/shopping_gather.hpp"

namespace quorbit::meals {
namespace {

constexpr const char* kNoStoredRecipe = "That recipe no longer exists.";
constexpr const char* kNoStoredMeal = "That meal is no longer planned.";
constexpr const char* kNoStoredItem = "That item is no longer on the list.";

// Sorts first because std::unique drops only neighbouring repeats: {b, a, b} becomes {a, b}. A
// repeated id would otherwise put its record twice into the list returned for undo. Results built
// from this follow id order, not the caller's order.
std::vector<std::string> uniqueMealIds(std::span<const std::string> ids) {
  std::vector<std::string> all(ids.begin(), ids.end());
  std::sort(all.begin(), all.end());
  all.erase(std::unique(all.begin(), all.end()), all.end());
  return all;
}

// Ingredients keep their id and section across edits when the singular name matches.
void keepIngredientIdentity(std::vector<Ingredient>& ingredients, const Recipe* before) {
  // Holds the ids given out in this pass, so two lines with the same singular name can't claim one
  // stored ingredient. With a single stored onion, the first of two onion lines gets its id and
  // the second gets a new one.
  std::vector<std::string> taken;
  for (auto& ingredient : ingredients) {
    if (!ingredient.id.empty()) continue;
    if (before) {
      const std::string key = singularForm(ingredient.name);
      for (const auto& old : before->ingredients)
        if (std::find(taken.begin(), taken.end(), old.id) == taken.end() && singularForm(old.name) == key) {
          ingredient.id = old.id;
          // The stored section wins over the one in the input, so a line sent as Produce goes back
          // to Frozen if that is where its match was kept.
          ingredient.section = old.section;
          break;
        }
    }
    // Still empty for a new recipe, where there is nothing to match, and for a name that has no
    // unclaimed match.
    if (ingredient.id.empty()) ingredient.id = stores::newId();
    taken.push_back(ingredient.id);
  }
}

}  // namespace

// The clock is kept by reference and must outlive the store. Joining waits for the constructor
// body, when all three collection stores exist.
MealsStore::MealsStore(db::Database& database, const Clock& clock, stores::StoreNotifier* notifier)
    : StoreGroup(database),
      clock_(clock),
      recipes_(database, "recipes", recipeSchema(), recipeOrder(), notifier),
      meals_(database, "mealPlan", plannedMealSchema(), plannedMealOrder(), notifier),
      items_(database, "groceryItems", groceryItemSchema(), groceryItemOrder(), notifier) {
  join(recipes_);
  join(meals_);
  join(items_);
}

// Turns a missing id into a UserError with a message for the user, so callers need no null check.
// Use findRecipe where a missing recipe is an expected case.
const Recipe& MealsStore::getRecipe(std::string_view id) const {
  if (const Recipe* recipe = recipes_.find(id)) return *recipe;
  throw UserError(kNoStoredRecipe);
}

const PlannedMeal& MealsStore::getMeal(std::string_view id) const {
  if (const PlannedMeal* meal = meals_.find(id)) return *meal;
  throw UserError(kNoStoredMeal);
}

const GroceryItem& MealsStore::getItem(std::string_view id) const {
  if (const GroceryItem* item = items_.find(id)) return *item;
  throw UserError(kNoStoredItem);
}

// ---- recipes ----

Recipe MealsStore::saveRecipe(const std::string& id, RecipeInput input) {
  recipes_.requireUnlocked();
  // An unknown id throws here instead of quietly adding a recipe under it.
  const Recipe* before = id.empty() ? nullptr : &getRecipe(id);
  // Starting from the stored copy preserves what the input doesn't carry, such as the favourite
  // flag and the creation time.
  Recipe recipe = before ? *before : Recipe{};
  if (!before) recipe.id = stores::newId();
  // Trimming comes before the cut, so leading spaces don't use up the title's length.
  recipe.title = texts::cutToChars(texts::trim(input.title), kRecipeTitleMax);
  recipe.description = std::move(input.description);
  recipe.servings = input.servings;
  recipe.prepMinutes = input.prepMinutes;
  recipe.cookMinutes = input.cookMinutes;
  recipe.tags = std::move(input.tags);
  recipe.photo = std::move(input.photo);
  // Rows with a blank name go before the matching step, so they neither claim a stored id nor
  // receive a new one.
  std::erase_if(input.ingredients, [](const Ingredient& i) { return texts::trim(i.name).empty(); });
  keepIngredientIdentity(input.ingredients, before);
  recipe.ingredients = std::move(input.ingredients);
  recipe.steps = std::move(input.steps);
  recipe.source = std::move(input.source);
  if (before)
    stores::stampUpdated(recipe, clock_);
  else
    stores::stampCreated(recipe, clock_);
  // Validation also cleans the record in place, for example its tags and photo, so it must run
  // before the commit. The caller gets the cleaned recipe back.
  recipeSchema().validate(recipe);
  recipes_.commit({recipe}, {});
  return recipe;
}

Recipe MealsStore::toggleFavorite(const std::string& id) {
  recipes_.requireUnlocked();
  Recipe recipe = getRecipe(id);
  recipe.favorite = !recipe.favorite;
  stores::stampUpdated(recipe, clock_);
  recipes_.commit({recipe}, {});
  return recipe;
}

Recipe MealsStore::duplicateRecipe(const std::string& id) {
  recipes_.requireUnlocked();
  // Whatever isn't reset below, such as tags, steps and photo, carries over to the copy.
  Recipe copy = getRecipe(id);
  copy.id = stores::newId();
  // The suffix counts toward the limit: a 160-character title stays at 160 and the added words are
  // cut off.
  copy.title = texts::cutToChars(copy.title + " (copy)", kRecipeTitleMax);
  copy.favorite = false;
  for (auto& ingredient : copy.ingredients) ingredient.id = stores::newId();
  stores::stampCreated(copy, clock_);
  recipeSchema().validate(copy);
  recipes_.commit({copy}, {});
  return copy;
}

RemovedRecipe MealsStore::deleteRecipe(const std::string& id) {
  recipes_.requireUnlocked();
  // Copies the recipe before anything changes, and throws for an unknown id while both tables are
  // still untouched.
  RemovedRecipe removed{getRecipe(id), {}};
  std::vector<PlannedMeal> unlinked;
  for (const auto& meal : meals())
    if (meal.recipeId == id) {
      removed.meals.push_back(meal);
      PlannedMeal kept = meal;
      kept.recipeId.reset();
      // A meal without a title of its own would be left nameless once the link is gone, so it
      // takes the recipe's. An existing title stays.
      if (kept.title.empty()) kept.title = removed.recipe.title;
      unlinked.push_back(std::move(kept));
    }
  // Both changes go through one batch; a separate commit for each could leave meals linked to a
  // recipe that is gone.
  stores::Batch batch(database());
  batch.put(meals_, meals_.prepared(std::move(unlinked)));
  batch.remove(recipes_, {id});
  batch.commit();
  return removed;
}

void MealsStore::restoreRecipe(Recipe recipe, std::vector<PlannedMeal> meals) {
  recipes_.requireUnlocked();
  stores::Batch batch(database());
  batch.put(recipes_, recipes_.prepared({std::move(recipe)}));
  // These meals still hold their recipe link and their earlier title, even an empty one, and
  // replace the unlinked versions stored under the same ids.
  batch.put(meals_, meals_.prepared(std::move(meals)));
  batch.commit();
}

// ---- the plan ----

std::vector<const PlannedMeal*> MealsStore::mealsOn(std::span<const std::string> days) const {
  std::vector<const PlannedMeal*> out;
  const auto all = meals();
  for (const auto& day : days) {
    // Sorted by date: find the day's first meal by halving.
    std::size_t low = 0, high = all.size();
    // Everything before low is earlier than the day, and everything from high on is the day or
    // later. For dates 10, 12, 12, 13 and day 12, high goes 4, 2, 1, then low becomes 1, the first
    // 12. Comparing text works because yyyy-MM-dd sorts by date.
    while (low < high) {
      const std::size_t mid = (low + high) / 2;
      if (all[mid].date < day)
        low = mid + 1;
      else
        high = mid;
    }
    // A day without meals adds nothing, since low then stands on a later date or at the end. The
    // pointers refer to the viewed records, not to copies.
    for (std::size_t i = low; i < all.size() && all[i].date == day; ++i) out.push_back(&all[i]);
  }
  return out;
}

double MealsStore::nextOrderIn(std::string_view date, std::string_view slot) const {
  double highest = 0;
  const std::string day(date);
  for (const PlannedMeal* meal : mealsOn(std::span<const std::string>(&day, 1)))
    if (meal->slot == slot) highest = std::max(highest, meal->order);
  // Uses the highest order, not the number of meals, so gaps cause no repeats: orders 1 and 3 give
  // 4. An empty cell gives 1.
  return highest + 1;
}

PlannedMeal MealsStore::planMeal(const MealPlanInput& input) {
  meals_.requireUnlocked();
  PlannedMeal meal;
  meal.id = stores::newId();
  meal.date = input.date;
  meal.slot = input.slot;
  const Recipe* recipe = input.recipeId ? &getRecipe(*input.recipeId) : nullptr;
  if (recipe) {
    meal.recipeId = recipe->id;
    meal.title = recipe->title;
  } else {
    meal.title = texts::cutToChars(texts::trim(input.title), kRecipeTitleMax);
    if (meal.title.empty()) throw UserError("Pick a recipe or type a meal.", "title");
  }
  // Falls back from the requested servings to the recipe's and then to 2. The clamp turns a
  // request for 0 into 1.
  meal.servings = std::clamp<std::int64_t>(input.servings.value_or(recipe ? recipe->servings : 2), 1, kServingsMax);
  meal.createdAt = stores::nowIso(clock_);
  // A bad date or slot is refused here, before the order is worked out from them.
  plannedMealSchema().validate(meal);
  meal.order = nextOrderIn(meal.date, meal.slot);
  meals_.commit({meal}, {});
  return meal;
}

PlannedMeal MealsStore::moveMeal(const std::string& id, const std::string& date, const std::string& slot) {
  meals_.requireUnlocked();
  PlannedMeal meal = getMeal(id);
  // Without this return, the meal would be counted among its own neighbours: alone in the cell
  // with order 1, it would move to 2.
  if (meal.date == date && meal.slot == slot) return meal;
  meal.date = date;
  meal.slot = slot;
  plannedMealSchema().validate(meal);
  meal.order = nextOrderIn(date, slot);
  meals_.commit({meal}, {});
  return meal;
}

PlannedMeal MealsStore::setServings(const std::string& id, double servings) {
  meals_.requireUnlocked();
  PlannedMeal meal = getMeal(id);
  // NaN and infinity keep the stored servings. The inner clamp holds the value in a range llround
  // can represent; the outer one sets the real limits, so 2.6 gives 3 and -4 gives 1.
  meal.servings = std::isfinite(servings)
                      ? std::clamp<std::int64_t>(std::llround(std::clamp(servings, 0.0, 1000.0)), 1, kServingsMax)
                      : meal.servings;
  meals_.commit({meal}, {});
  return meal;
}

std::vector<PlannedMeal> MealsStore::copyDays(std::span<const std::string> sourceDays,
                                              std::span<const std::string> targetDays) {
  meals_.requireUnlocked();
  std::vector<PlannedMeal> copies;
  const std::string now = stores::nowIso(clock_);
  // Days pair up by position, and surplus days in the longer list are ignored. Nothing is
  // committed inside the loop, so a day that is both target and source contributes only the meals
  // it had at the start.
  for (std::size_t i = 0; i < sourceDays.size() && i < targetDays.size(); ++i) {
    for (const PlannedMeal* meal : mealsOn(sourceDays.subspan(i, 1))) {
      // Slot, title, servings, recipe link and order stay as in the source, so a copy can share
      // its order with a meal already on the target day.
      PlannedMeal copy = *meal;
      copy.id = stores::newId();
      copy.date = targetDays[i];
      copy.createdAt = now;
      copies.push_back(std::move(copy));
    }
  }
  copies = meals_.prepared(std::move(copies));
  meals_.commit(copies, {});
  return copies;
}

std::vector<PlannedMeal> MealsStore::removeMeals(std::span<const std::string> ids) {
  meals_.requireUnlocked();
  std::vector<PlannedMeal> removed;
  // Ids without a stored meal are skipped. The records are copied here because the commit below
  // removes them.
  for (const auto& id : uniqueMealIds(ids))
    if (const PlannedMeal* meal = meals_.find(id)) removed.push_back(*meal);
  meals_.commit({}, uniqueMealIds(ids));
  return removed;
}

void MealsStore::restoreMeals(std::vector<PlannedMeal> meals) {
  meals_.requireUnlocked();
  meals_.commit(meals_.prepared(std::move(meals)), {});
}

// ---- the shopping list ----

MadeList MealsStore::makeList(std::span<const std::string> days) {
  items_.requireUnlocked();
  const auto meals = mealsOn(days);
  // The lookup may return null for a missing recipe, where getRecipe would throw and abandon the
  // whole list.
  auto gathered = gatherIngredients(meals, [this](std::string_view id) { return recipes_.find(id); });
  // Must be read before gathered is moved into the merge below.
  const std::size_t total = gathered.size();
  std::vector<GroceryItem> existing(items().begin(), items().end());
  ListMerge merge = mergeIntoList(existing, std::move(gathered), stores::nowIso(clock_), stores::newId);
  items_.commit(items_.prepared(std::move(merge.put)), std::move(merge.removedIds));
  return {merge.added, total};
}

GroceryItem MealsStore::addTypedItem(std::string_view text) {
  items_.requireUnlocked();
  const auto parsed = parseIngredientLine(text);
  // Refuses text that yields no item, such as blanks, and ties the error to the text field.
  if (!parsed) throw UserError("Type what you need, e.g. “2 kg potatoes”.", "text");
  GroceryItem item;
  item.id = stores::newId();
  // A note is folded into the name, so “2 kg potatoes, washed” is stored as “potatoes (washed)”
  // with amount 2 and unit kg.
  item.name =
      texts::cutToChars(parsed->note.empty() ? parsed->name : parsed->name + " (" + parsed->note + ")", kItemNameMax);
  item.amount = parsed->amount;
  item.unit = parsed->unit;
  item.section = parsed->section;
  item.createdAt = stores::nowIso(clock_);
  groceryItemSchema().validate(item);
  items_.commit({item}, {});
  return item;
}

GroceryItem MealsStore::updateItem(const std::string& id, const nlohmann::json& changes) {
  items_.requireUnlocked();
  // The listed fields are the ones passed as changeable; the tick isn't among them and goes
  // through toggleItem.
  GroceryItem item = groceryItemSchema().merge(getItem(id), changes, {"name", "amount", "unit", "section"});
  items_.commit({item}, {});
  return item;
}

GroceryItem MealsStore::toggleItem(const std::string& id) {
  items_.requireUnlocked();
  GroceryItem item = getItem(id);
  item.checked = !item.checked;
  items_.commit({item}, {});
  return item;
}

std::vector<GroceryItem> MealsStore::clearItems(bool onlyChecked) {
  items_.requireUnlocked();
  // Ids are gathered first, so the list isn't altered while it is being walked.
  std::vector<std::string> ids;
  for (const auto& item : items())
    if (!onlyChecked || item.checked) ids.push_back(item.id);
  return removeItems(ids);
}

std::vector<GroceryItem> MealsStore::removeItems(std::span<const std::string> ids) {
  items_.requireUnlocked();
  std::vector<GroceryItem> removed;
  for (const auto& id : uniqueMealIds(ids))
    if (const GroceryItem* item = items_.find(id)) removed.push_back(*item);
  items_.commit({}, uniqueMealIds(ids));
  return removed;
}

void MealsStore::restoreItems(std::vector<GroceryItem> items) {
  items_.requireUnlocked();
  items_.commit(items_.prepared(std::move(items)), {});
}

std::vector<GroceryItem> MealsStore::addRecipeToList(const std::string& recipeId, std::int64_t servings) {
  items_.requireUnlocked();
  const Recipe& recipe = getRecipe(recipeId);
  const std::string now = stores::nowIso(clock_);
  std::vector<GroceryItem> added;
  // Ingredients become new items with their own ids and aren't merged here, so adding a recipe
  // twice gives two sets of rows.
  for (const auto& ingredient : recipe.ingredients) {
    GroceryItem item;
    item.id = stores::newId();
    item.name = ingredient.name;
    // Scales from the recipe's servings to the requested ones, held to at least 1: 3 eggs for 4
    // people become 1.5 for 2.
    item.amount = scaleAmount(ingredient.amount, static_cast<int>(recipe.servings),
                              static_cast<int>(std::clamp<std::int64_t>(servings, 1, kServingsMax)));
    item.unit = ingredient.unit;
    item.section = ingredient.section;
    item.recipes = {recipe.title};
    item.createdAt = now;
    added.push_back(std::move(item));
  }
  added = items_.prepared(std::move(added));
  items_.commit(added, {});
  return added;
}

std::size_t MealsStore::itemsLeft() const {
  return static_cast<std::size_t>(
      std::count_if(items().begin(), items().end(), [](const GroceryItem& item) { return !item.checked; }));
}

}  // namespace quorbit::meals
