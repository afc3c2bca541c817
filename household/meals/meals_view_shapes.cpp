/*
 * Describes the JSON shape of the answers given by the meals bridge methods, in one table keyed by
 * method name. Small builders put together the shapes of pages, editors and checks from nested
 * objects, and viewShapes joins them with the shorter answers of the operations. A field marked
 * orNull may hold null instead of its value. Much of what is shown is already text, while booleans
 * and integers remain for state and for values that stay numeric.
 */
#include "household/meals/meals_view_shapes.hpp"

#include "core/views/answers.hpp"

namespace quorbit::meals {
namespace {

using namespace views;

// Shared by the recipe page's no-match state and the empty shopping list; neither carries an
// action.
Shape message() { return object({{"title", text()}, {"text", text()}}); }
// Used for all three dashboard links, so a change here alters each of them.
Shape link() { return object({{"label", text()}, {"to", text()}}).named("MealsLink"); }

Shape recipesPage() {
  // Servings is text here, whereas the recipe page also gives it as an integer. Time and photo may
  // be null, but the colour is required even when there is a photo.
  const Shape card = object({{"id", text()},
                             {"title", text()},
                             {"to", text()},
                             {"favorite", boolean()},
                             {"time", text().orNull()},
                             {"servings", text()},
                             {"photo", text().orNull()},
                             {"color", text()}})
                         .named("RecipeCard");
  // Two separate nullable states: empty carries an action text as well, noMatch only a title and a
  // text. Each tag holds its value apart from its label, along with whether it is active.
  return object({{"title", text()},
                 {"subtitle", text()},
                 {"importLabel", text()},
                 {"newLabel", text()},
                 {"searchLabel", text()},
                 {"empty", object({{"title", text()}, {"text", text()}, {"action", text()}}).orNull()},
                 {"noMatch", message().orNull()},
                 {"tags", listOf(object({{"value", text()}, {"label", text()}, {"active", boolean()}}))},
                 {"cards", listOf(card)}});
}

Shape recipePage() {
  // Servings comes twice, as an integer and as text. The ingredients and steps lists each have a
  // nullable text beside them for the empty case, so an empty list and its message are separate
  // fields.
  const Shape found = object({{"id", text()},
                              {"title", text()},
                              {"description", text()},
                              {"favorite", boolean()},
                              {"favoriteLabel", text()},
                              {"photo", text().orNull()},
                              {"color", text()},
                              {"facts", listOf(text())},
                              {"tags", listOf(text())},
                              {"servings", integer()},
                              {"servingsText", text()},
                              {"canAddToList", boolean()},
                              {"ingredients", listOf(object({{"id", text()},
                                                             {"quantity", text()},
                                                             {"name", text()},
                                                             {"note", text().orNull()},
                                                             {"gotLabel", text()}}))},
                              {"ingredientsEmpty", text().orNull()},
                              {"steps", listOf(text())},
                              {"stepsEmpty", text().orNull()},
                              {"today", text()}})
                          .named("RecipePage");
  // The answer takes one of two forms: the full page, or an object with the single field notFound.
  // A reader tells them apart by that key, so the page itself must not gain a field of that name.
  return anyOf({found, object({{"notFound", object({{"title", text()}, {"text", text()}, {"action", text()}})}})});
}

// Holds values as a form edits them: servings and minutes are text, and so are the ingredients and
// the steps, which the recipe page gives as lists. Only tags is a list. No field is nullable, so a
// missing photo can't be sent as null here, unlike on the recipe page.
Shape recipeForm() {
  return object({{"title", text()},
                 {"servings", text()},
                 {"prepMinutes", text()},
                 {"cookMinutes", text()},
                 {"ingredients", text()},
                 {"steps", text()},
                 {"tags", listOf(text())},
                 {"photo", text()},
                 {"description", text()},
                 {"source", text()}})
      .named("RecipeForm");
}

Shape weekPage() {
  // Built from the inside out: meals sit in cells, cells in days, and days in the page. The
  // withoutRecipe flag matters because the plan also holds meals that were typed in and have no
  // recipe link.
  const Shape meal = object({{"id", text()},
                             {"title", text()},
                             {"withoutRecipe", boolean()},
                             {"servings", text()},
                             {"moveLabel", text()}})
                         .named("PlannedMealChip");
  // The cell carries both the slot and a label for it, so the value and its wording stay apart.
  const Shape cell = object({{"slot", text()}, {"label", text()}, {"addLabel", text()}, {"meals", listOf(meal)}});
  const Shape day =
      object({{"date", text()}, {"weekday", text()}, {"label", text()}, {"today", boolean()}, {"cells", listOf(cell)}})
          .named("PlanDay");
  // The recipes listed here hold only an id, a title and a drag label, far less than the cards of
  // the recipes page. The hint may be null, while the days list is required even if hasMeals is
  // false.
  return object({{"title", text()},
                 {"subtitle", text()},
                 {"offset", integer()},
                 {"hasMeals", boolean()},
                 {"makeListLabel", text()},
                 {"hint", text().orNull()},
                 {"recipes", listOf(object({{"id", text()}, {"title", text()}, {"dragLabel", text()}}))},
                 {"days", listOf(day)}});
}

// recipeId may be null, since a meal can be planned from a typed title alone. Each result brings
// its servings as an integer, the same type as the editor's own servings field.
Shape planEditor() {
  return object({{"title", text()},
                 {"text", text()},
                 {"recipeId", text().orNull()},
                 {"date", text()},
                 {"slot", text()},
                 {"slots", listOf(choiceOf(text()))},
                 {"servings", integer()},
                 {"servingsText", text()},
                 {"results", listOf(object({{"id", text()}, {"title", text()}, {"servings", integer()}}))},
                 {"emptyText", text().orNull()}});
}

// Differs from the plan editor in having an id, because the meal already exists, and a list of
// days beside the slots. recipeTo may be null, as a planned meal need not have a recipe.
Shape mealEditor() {
  return object({{"id", text()},
                 {"title", text()},
                 {"text", text()},
                 {"servings", integer()},
                 {"servingsText", text()},
                 {"date", text()},
                 {"slot", text()},
                 {"days", listOf(choiceOf(text()))},
                 {"slots", listOf(choiceOf(text()))},
                 {"recipeTo", text().orNull()}});
}

Shape shoppingPage() {
  // One row shape serves both the sections and the basket, so a row keeps the same fields wherever
  // it is listed.
  const Shape item = object({{"id", text()},
                             {"name", text()},
                             {"quantity", text()},
                             {"forText", text().orNull()},
                             {"checked", boolean()},
                             {"tickLabel", text()},
                             {"editLabel", text()}})
                         .named("ShoppingRow");
  // Choices for fromPlan are limited to the three listed values, unlike the open text used for
  // slots and sections elsewhere. Sections group their rows under a name; the basket is a flat
  // list.
  return object({{"title", text()},
                 {"subtitle", text().orNull()},
                 {"fromPlanLabel", text()},
                 {"fromPlan", listOf(choiceOf(oneOf({"this", "next", "both"})))},
                 {"addPlaceholder", text()},
                 {"empty", message().orNull()},
                 {"allDone", text().orNull()},
                 {"sections", listOf(object({{"name", text()}, {"items", listOf(item)}}))},
                 {"basketTitle", text()},
                 {"basket", listOf(item)},
                 {"total", integer()},
                 {"shareLine", text()}});
}

// The choices for the section stand outside the form, and the form holds only the chosen one.
// Amount is text here, although the stored item keeps a number.
Shape itemEditor() {
  return object({{"title", text()},
                 {"description", text()},
                 {"submitLabel", text()},
                 {"itemId", text()},
                 {"sections", listOf(choiceOf(text()))},
                 {"form", object({{"name", text()}, {"amount", text()}, {"unit", text()}, {"section", text()}})
                              .named("GroceryItemForm")}});
}

// The plan link is required, but the shopping link may be null. A meal's own target and photo are
// nullable too, while its colour is not.
Shape dashboard() {
  return object({{"subtitle", text().orNull()},
                 {"link", link()},
                 {"meals", listOf(object({{"id", text()},
                                          {"title", text()},
                                          {"line", text()},
                                          {"to", text().orNull()},
                                          {"photo", text().orNull()},
                                          {"color", text()}}))},
                 {"emptyText", text().orNull()},
                 {"planLink", link()},
                 {"shoppingLink", link().orNull()}});
}

// Maps string keys to error texts. The recipe check repeats these two fields in its own shape
// because it adds a preview and a hint, so a change to the common part has to be made in both
// places.
Shape formCheck() { return object({{"valid", boolean()}, {"errors", mapOf(text())}}); }

}  // namespace

const views::Answers& viewShapes() {
  // A function-local static filled by a lambda that is called at once: the table is built on the
  // first call, and C++ guarantees this happens once even with several threads. Later calls return
  // the same object.
  static const views::Answers answers = [] {
    // The keys are plain strings, so the compiler won't notice a misspelt method name. Removals
    // use anyJson for their undo data because its content differs: deleting a recipe involves the
    // recipe and its meals, clearing the list only items. Copying a week and adding a recipe to
    // the list answer with lists of texts instead.
    return views::Answers{
        {"meals.recipes", recipesPage()},
        {"meals.recipe", recipePage()},
        {"meals.recipeEditor", object({{"title", text()},
                                       {"description", text()},
                                       {"submitLabel", text()},
                                       {"recipeId", text().orNull()},
                                       {"tagSuggestions", listOf(text())},
                                       {"form", recipeForm()}})},
        {"meals.checkRecipe",
         object({{"valid", boolean()},
                 {"errors", mapOf(text())},
                 {"preview",
                  listOf(object(
                      {{"quantity", text()}, {"name", text()}, {"note", text().orNull()}, {"section", text()}}))},
                 {"ingredientsHint", text().orNull()}})},
        {"meals.importText", object({{"summary", text().orNull()},
                                     {"draft", object({{"title", text()},
                                                       {"description", text()},
                                                       {"servings", text()},
                                                       {"prepMinutes", text()},
                                                       {"cookMinutes", text()},
                                                       {"ingredients", text()},
                                                       {"steps", text()}})
                                                   .named("RecipeDraft")
                                                   .orNull()}})},
        {"meals.deleteConfirmation", confirmation()},
        {"meals.week", weekPage()},
        {"meals.planEditor", planEditor()},
        {"meals.mealEditor", mealEditor()},
        {"meals.clearWeekConfirmation", confirmation()},
        {"meals.shopping", shoppingPage()},
        {"meals.itemEditor", itemEditor()},
        {"meals.checkItem", formCheck()},
        {"meals.clearAllConfirmation", confirmation()},
        {"meals.dashboard", dashboard()},
        {"meals.counts", object({{"shoppingLeft", integer()}})},
        // operations; `removed` is passed back to its restore untouched
        {"meals.saveRecipe", idNotice()},
        {"meals.toggleFavorite", notice()},
        {"meals.duplicateRecipe", object({{"id", text()}, {"to", text()}, {"notice", text()}})},
        {"meals.deleteRecipe", removedNotice(anyJson())},
        {"meals.restoreRecipe", notice()},
        {"meals.planMeal", idNotice()},
        {"meals.moveMeal", done()},
        {"meals.setServings", done()},
        {"meals.removeMeal", removedNotice(anyJson())},
        {"meals.restoreMeals", notice()},
        {"meals.copyLastWeek", object({{"notice", text()}, {"copied", listOf(text())}})},
        {"meals.removeCopies", notice()},
        {"meals.clearWeek", removedNotice(anyJson())},
        {"meals.makeList", notice()},
        {"meals.addItem", done()},
        {"meals.toggleItem", done()},
        {"meals.saveItem", notice()},
        {"meals.removeItem", removedNotice(anyJson())},
        {"meals.clearTicked", removedNotice(anyJson())},
        {"meals.clearAll", removedNotice(anyJson())},
        {"meals.restoreItems", notice()},
        {"meals.addRecipeToList", object({{"notice", text()}, {"added", listOf(text())}})},
        {"meals.removeItems", notice()}};
  }();
  // The reference stays valid until the program ends its static objects, so callers need no copy
  // of their own.
  return answers;
}

}  // namespace quorbit::meals
