/*
 * Puts the meals module behind the router. registerMeals adds the store to the session, joins its
 * collections and hands the store and a view maker to three functions that add the handlers. A
 * handler reads its parameters, then either answers a page built from the view or changes the
 * store and answers a notice. Removals answer the full records they took out, and the restore
 * calls take those same records back, so an undo rests on what the caller returns and not on
 * anything kept here.
 */
#include "household/meals/meals_rpc.hpp"

#include "app/params.hpp"
#include "core/session/store_registry.hpp"
#include "core/views/form_check.hpp"
#include "household/meals/meals_exports.hpp"
#include "household/meals/meals_view_shapes.hpp"
#include "household/meals/meals_views.hpp"

namespace quorbit {
namespace {

using meals::GroceryItem;
using meals::MealsStore;
using meals::PlannedMeal;
using meals::Recipe;

// Messages for the user. The last three go along with the id parameter, and two of them are also
// thrown when a removal finds nothing.
constexpr const char* kMealsNotLoaded = "Could not load your recipes.";
constexpr const char* kNoMealsRecipe = "That recipe no longer exists.";
constexpr const char* kNoPlannedMeal = "That meal is no longer planned.";
constexpr const char* kNoListItem = "That item is no longer on the list.";

// Writes records with the schema that the restore calls read them back with, so what a removal
// answers can be sent back unchanged.
template <class T>
json mealsRecordsJson(const stores::Schema<T>& schema, const std::vector<T>& records) {
  json out = json::array();
  for (const auto& record : records) out.push_back(schema.toJson(record));
  return out;
}

// A missing offset means the current week; negative offsets are past weeks.
int mealsOffsetOf(const Params& p) { return static_cast<int>(p.integer("offset", -5000, 5000).value_or(0)); }

// Both endings bring their own leading space. Zero takes the plural: "0 ticked items cleared".
std::string countedMeals(std::size_t n, const char* one, const char* many) {
  return std::to_string(n) + (n == 1 ? one : many);
}

// The handlers outlive this function, so they capture the store reference and the view maker by
// value.
void registerMealsRecipes(Router& router, session::StoreRef<MealsStore> store, const auto& view) {
  // params: search, tag.
  router.add("meals.recipes", [=](const json& params) {
    const Params p(params);
    return meals::recipesPage(view(), p.optionalText("search"), p.optionalText("tag"));
  });
  // params: id, servings (the page's stepper).
  router.add("meals.recipe", [=](const json& params) {
    const Params p(params);
    // The servings stay optional here, so the page can tell "not asked for" from a chosen number.
    return meals::recipePage(view(), p.optionalText("id"), p.integer("servings", 1, meals::kServingsMax));
  });
  // params: recipeId (editing), title (a preset), draft (an imported recipe).
  router.add("meals.recipeEditor", [=](const json& params) {
    const Params p(params);
    const auto v = view();
    const std::string id = p.optionalText("recipeId");
    // A null recipe opens the editor for a new one. Otherwise the pointer leads to the store's own
    // record, so it is only for use within this call.
    return meals::recipeEditor(v, id.empty() ? nullptr : &v.store.getRecipe(id), p.optionalText("title"),
                               p.object("draft"));
  });
  // Uses the same check as meals.saveRecipe, so the errors shown while typing are those a save
  // would refuse on.
  router.add("meals.checkRecipe", [=](const json& params) {
    return meals::recipeCheckJson(meals::checkRecipeForm(view(), Params(params).object("form")));
  });
  router.add("meals.importText",
             [=](const json& params) { return meals::importText(view(), Params(params).optionalText("text")); });
  // params: form, recipeId (editing).
  router.add("meals.saveRecipe", [=](const json& params) {
    const Params p(params);
    const auto check = meals::checkRecipeForm(view(), p.object("form"));
    // The save below dereferences the input, so refuseFirst must not return.
    if (!check.input) views::refuseFirst(check.errors);
    const std::string id = p.optionalText("recipeId");
    const Recipe saved = store->saveRecipe(id, *check.input);
    // The id sent in, not the saved one, tells a new recipe from an edited one.
    return json{{"id", saved.id}, {"notice", id.empty() ? "Recipe “" + saved.title + "” added" : "Recipe saved"}};
  });
  router.add("meals.toggleFavorite", [=](const json& params) {
    // The notice follows the record as it stands after the switch.
    const Recipe r = store->toggleFavorite(Params(params).id("id", kNoMealsRecipe));
    return json{{"notice", r.favorite ? "Added to favourites" : "Removed from favourites"}};
  });
  router.add("meals.duplicateRecipe", [=](const json& params) {
    const Recipe copy = store->duplicateRecipe(Params(params).id("id", kNoMealsRecipe));
    return json{{"id", copy.id}, {"to", "/meals/recipes/" + copy.id}, {"notice", "Recipe duplicated"}};
  });
  router.add("meals.deleteConfirmation", [=](const json& params) {
    return meals::recipeDeleteConfirmation(view().store.getRecipe(Params(params).id("id", kNoMealsRecipe)));
  });
  router.add("meals.deleteRecipe", [=](const json& params) {
    // Deleting also answers the planned meals that went with the recipe, because
    // meals.restoreRecipe needs both parts to put things back.
    const auto removed = store->deleteRecipe(Params(params).id("id", kNoMealsRecipe));
    return json{{"notice", "Recipe “" + removed.recipe.title + "” deleted"},
                {"removed",
                 {{"recipe", meals::recipeSchema().toJson(removed.recipe)},
                  {"meals", mealsRecordsJson(meals::plannedMealSchema(), removed.meals)}}}};
  });
  // params: removed (what meals.deleteRecipe answered).
  router.add("meals.restoreRecipe", [=](const json& params) {
    const json& removed = Params(params).object("removed");
    // A missing part is read as an empty object or list, so the schemas always get the kind of
    // value they expect.
    store->restoreRecipe(meals::recipeSchema().fromJson(removed.value("recipe", json::object())),
                         meals::plannedMealSchema().fromJsonList(removed.value("meals", json::array())));
    return json{{"notice", "Recipe restored"}};
  });
}

void registerMealsPlan(Router& router, session::StoreRef<MealsStore> store, const auto& view) {
  router.add("meals.week", [=](const json& params) { return meals::weekPage(view(), mealsOffsetOf(Params(params))); });
  // params: recipeId (opened for a recipe), date, slot, search, pickedId, servings.
  router.add("meals.planEditor", [=](const json& params) { return meals::planEditor(view(), params); });
  // params: id, offset (the week shown).
  router.add("meals.mealEditor", [=](const json& params) {
    const Params p(params);
    const auto v = view();
    return meals::mealEditor(v, v.store.getMeal(p.id("id", kNoPlannedMeal)), mealsOffsetOf(p));
  });
  // params: date, slot, recipeId, title, servings, dragged (a chip dropped on a day).
  router.add("meals.planMeal", [=](const json& params) {
    const Params p(params);
    const PlannedMeal meal =
        store->planMeal({p.text("date", "Pick a day."), p.text("slot", "Pick a meal."), p.maybeId("recipeId"),
                         p.optionalText("title"), p.integer("servings", 1, meals::kServingsMax)});
    // The view is made after the save, so the notice is worded from a store that already holds the
    // meal.
    return json{{"id", meal.id}, {"notice", meals::plannedNotice(view(), meal, p.flag("dragged"))}};
  });
  router.add("meals.moveMeal", [=](const json& params) {
    const Params p(params);
    store->moveMeal(p.id("id", kNoPlannedMeal), p.text("date", "Pick a day."), p.text("slot", "Pick a meal."));
    return json{{"ok", true}};
  });
  router.add("meals.setServings", [=](const json& params) {
    const Params p(params);
    // Asks contains first, since reading a missing key of a const json is undefined. One branch is
    // a temporary, so the result is a copy that the reference keeps alive.
    const auto& servings = p.raw().contains("servings") ? p.raw()["servings"] : json();
    // Anything but a JSON number counts as 1: 3 sets three servings, but the text "3" sets one.
    store->setServings(p.id("id", kNoPlannedMeal), servings.is_number() ? servings.get<double>() : 1.0);
    return json{{"ok", true}};
  });
  router.add("meals.removeMeal", [=](const json& params) {
    const std::string id = Params(params).id("id", kNoPlannedMeal);
    const auto removed = store->removeMeals(std::vector<std::string>{id});
    // Nothing removed means the meal was already gone. This must come before front(), which is
    // undefined on an empty list.
    if (removed.empty()) throw UserError(kNoPlannedMeal);
    return json{{"notice", removed.front().title + " removed from the plan"},
                {"removed", mealsRecordsJson(meals::plannedMealSchema(), removed)}};
  });
  // params: meals, what ("meal" or "week").
  router.add("meals.restoreMeals", [=](const json& params) {
    const Params p(params);
    store->restoreMeals(meals::plannedMealSchema().fromJsonList(p.list("meals")));
    // The "what" parameter only picks the wording; the records alone decide what is put back.
    return json{{"notice", p.optionalText("what") == "week" ? "Meals put back" : "Meal put back"}};
  });
  router.add("meals.copyLastWeek", [=](const json& params) {
    const auto v = view();
    const int offset = mealsOffsetOf(Params(params));
    // Copies from the week before the one shown: with offset 1, the current week's meals go into
    // next week. The ids of the copies are answered so that meals.removeCopies can undo exactly
    // these.
    const auto copies = store->copyDays(meals::mealWeek(v, offset - 1), meals::mealWeek(v, offset));
    json ids = json::array();
    for (const auto& copy : copies) ids.push_back(copy.id);
    return json{{"notice", copies.empty() ? "Last week had no meals to copy"
                                          : countedMeals(copies.size(), " meal copied from last week",
                                                         " meals copied from last week")},
                {"copied", std::move(ids)}};
  });
  router.add("meals.removeCopies", [=](const json& params) {
    // The result is ignored, so copies that are already gone are no error here, unlike in
    // meals.removeMeal.
    store->removeMeals(Params(params).ids());
    return json{{"notice", "Copy undone"}};
  });
  router.add("meals.clearWeekConfirmation",
             [=](const json& params) { return meals::clearWeekConfirmation(view(), mealsOffsetOf(Params(params))); });
  router.add("meals.clearWeek", [=](const json& params) {
    const auto v = view();
    // Collects the ids before removing, because the meals are pointers into the store that a
    // removal can leave dangling.
    std::vector<std::string> ids;
    for (const PlannedMeal* meal : v.store.mealsOn(meals::mealWeek(v, mealsOffsetOf(Params(params)))))
      ids.push_back(meal->id);
    const auto removed = store->removeMeals(ids);
    return json{{"notice", "Week cleared"}, {"removed", mealsRecordsJson(meals::plannedMealSchema(), removed)}};
  });
}

void registerMealsShopping(Router& router, session::StoreRef<MealsStore> store, const auto& view) {
  router.add("meals.shopping", [=](const json&) { return meals::shoppingPage(view()); });
  // params: weeks ("shown" from the plan page with its offset, "this", "next" or "both").
  router.add("meals.makeList", [=](const json& params) {
    const Params p(params);
    const auto v = view();
    const std::string weeks = p.optionalText("weeks");
    // "shown" takes the week at the page's offset, "next" only the coming week and "both" fourteen
    // days from the start of this week. Any other value, a missing one included, means the current
    // week.
    std::vector<std::string> days;
    if (weeks == "shown") {
      days = meals::mealWeek(v, mealsOffsetOf(p));
    } else {
      if (weeks != "next") days = meals::mealWeek(v, 0);
      if (weeks == "next" || weeks == "both")
        for (auto& day : meals::mealWeek(v, 1)) days.push_back(std::move(day));
    }
    const meals::MadeList made = store->makeList(days);
    // The notice knows no "shown", so that word is passed as "this" together with a flag that
    // tells the two apart.
    return json{{"notice", meals::madeListNotice(made, weeks == "shown" ? "this" : weeks, weeks == "shown")}};
  });
  router.add("meals.addItem", [=](const json& params) {
    store->addTypedItem(Params(params).optionalText("text"));
    return json{{"ok", true}};
  });
  router.add("meals.toggleItem", [=](const json& params) {
    store->toggleItem(Params(params).id("id", kNoListItem));
    return json{{"ok", true}};
  });
  router.add("meals.itemEditor", [=](const json& params) {
    const auto v = view();
    return meals::itemEditor(v, v.store.getItem(Params(params).id("id", kNoListItem)));
  });
  router.add("meals.checkItem", [=](const json& params) {
    const Params p(params);
    const auto v = view();
    // Checks the form against the stored item and changes nothing; meals.saveItem runs the same
    // check before it writes.
    const auto check = meals::checkItemForm(v, v.store.getItem(p.id("id", kNoListItem)), p.object("form"));
    return json{{"valid", check.changes.has_value()}, {"errors", check.errors}};
  });
  // params: id, form {name, amount, unit, section}.
  router.add("meals.saveItem", [=](const json& params) {
    const Params p(params);
    const auto v = view();
    const std::string id = p.id("id", kNoListItem);
    const auto check = meals::checkItemForm(v, v.store.getItem(id), p.object("form"));
    // As with recipes, the update below needs the changes, so a refusal has to end the call here.
    if (!check.changes) views::refuseFirst(check.errors);
    store->updateItem(id, *check.changes);
    return json{{"notice", "Item saved"}};
  });
  router.add("meals.removeItem", [=](const json& params) {
    const std::string id = Params(params).id("id", kNoListItem);
    const auto removed = store->removeItems(std::vector<std::string>{id});
    // An item that is already gone is refused before front() is read.
    if (removed.empty()) throw UserError(kNoListItem);
    return json{{"notice", "“" + removed.front().name + "” removed"},
                {"removed", mealsRecordsJson(meals::groceryItemSchema(), removed)}};
  });
  router.add("meals.clearTicked", [=](const json&) {
    // True clears the ticked items only; meals.clearAll passes false for the whole list.
    const auto removed = store->clearItems(true);
    return json{{"notice", countedMeals(removed.size(), " ticked item cleared", " ticked items cleared")},
                {"removed", mealsRecordsJson(meals::groceryItemSchema(), removed)}};
  });
  router.add("meals.clearAllConfirmation", [=](const json&) {
    return json{{"title", "Clear the whole list?"},
                {"text", "All " + std::to_string(view().store.items().size()) + " items are removed, ticked or not."},
                {"confirm", "Clear list"}};
  });
  router.add("meals.clearAll", [=](const json&) {
    const auto removed = store->clearItems(false);
    return json{{"notice", "Shopping list cleared"},
                {"removed", mealsRecordsJson(meals::groceryItemSchema(), removed)}};
  });
  // params: items, what ("item", "ticked" or "list").
  router.add("meals.restoreItems", [=](const json& params) {
    const Params p(params);
    store->restoreItems(meals::groceryItemSchema().fromJsonList(p.list("items")));
    const std::string what = p.optionalText("what");
    // "ticked" and a missing value both get the plural wording.
    return json{{"notice", what == "item" ? "Item put back" : what == "list" ? "List put back" : "Items put back"}};
  });
  // params: id, servings (the recipe page's stepper).
  router.add("meals.addRecipeToList", [=](const json& params) {
    const Params p(params);
    const auto added =
        store->addRecipeToList(p.id("id", kNoMealsRecipe), p.integer("servings", 1, meals::kServingsMax).value_or(0));
    json ids = json::array();
    for (const auto& item : added) ids.push_back(item.id);
    return json{{"notice", countedMeals(added.size(), " ingredient added to the shopping list",
                                        " ingredients added to the shopping list")},
                {"added", std::move(ids)}};
  });
  router.add("meals.removeItems", [=](const json& params) {
    // Undoes meals.addRecipeToList by the ids it answered; items no longer on the list are not
    // refused.
    store->removeItems(Params(params).ids());
    return json{{"notice", "Removed from the list"}};
  });
}

}  // namespace

// The store has to be added first, since the collections, the view maker and all the handlers
// refer to it.
void registerMeals(Router& router, AppContext& context) {
  auto& session = context.session;
  // The factory captures nothing and builds the store only from the context it is handed.
  auto store = session.stores().add<MealsStore>(
      [](const session::StoreContext& c) { return std::make_unique<MealsStore>(c.database, c.clock, &c.notifier); });
  // The CSV exports use these three collection names too, so a rename has to be made in both
  // places.
  context.collections.join("recipes", meals::recipeSchema(), store);
  context.collections.join("mealPlan", meals::plannedMealSchema(), store);
  context.collections.join("groceryItems", meals::groceryItemSchema(), store);
  // Runs anew for each call, so a handler works on the current state and a store that cannot be
  // read is refused with the message. The session is held by reference and must outlive the
  // router's handlers.
  const auto view = [&session, store] {
    return meals::mealsView(session.readable(store, kMealsNotLoaded), session.formatter());
  };
  // The contract test holds the views' answers against these shapes, so a changed answer needs its
  // shape changed as well.
  router.declare(meals::viewShapes());
  router.add("meals.dashboard", [=](const json&) { return meals::mealsDashboard(view()); });
  router.add("meals.counts", [=](const json&) { return meals::mealsCounts(view().store); });
  registerMealsRecipes(router, store, view);
  registerMealsPlan(router, store, view);
  registerMealsShopping(router, store, view);
  meals::addMealsCsvExports(context.exports.csv);
}

}  // namespace quorbit
