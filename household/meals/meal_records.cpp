/*
 * Declares how each meal record is validated, defaulted and sorted. The schemas tie field names to
 * struct members and hand lists to the clean-up functions here: recipeSchema runs tags through
 * recipeTags and steps through recipeSteps, nests ingredientSchema, and finishes with a rule that
 * checks the photo. The sort orders and slot helpers work on the same records.
 */
#include "household/meals/meal_records.hpp"

#include "core/stores/record_conventions.hpp"
#include "core/text/unicode.hpp"
#include "household/meals/shop_sections.hpp"

namespace quorbit::meals {
namespace {

// Keeps the order of the steps and drops those that are blank after trimming, so a step's position
// may differ from its position in the input.
std::vector<std::string> recipeSteps(const std::vector<std::string>& steps) {
  std::vector<std::string> out;
  for (const auto& step : steps)
    if (std::string trimmed = texts::trim(step); !trimmed.empty()) out.push_back(std::move(trimmed));
  return out;
}

bool isPhotoBase64Char(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/' || c == '=';
}

}  // namespace

std::vector<std::string> recipeTags(const std::vector<std::string>& tags) {
  std::vector<std::string> out;
  // Lower-cased tags, index for index beside `out`; the two must grow together, because a match in
  // `keys` is used as the position in `out`.
  std::vector<std::string> keys;
  for (const auto& tag : tags) {
    std::string text = texts::trim(tag);
    // One "#" is removed, and the text is trimmed again for input like "# soup". A lone "#"
    // becomes empty and is skipped.
    if (!text.empty() && text.front() == '#') text = texts::trim(std::string_view(text).substr(1));
    if (text.empty()) continue;
    std::string key = texts::lowerCase(text);
    bool merged = false;
    for (std::size_t i = 0; i < keys.size() && !merged; ++i)
      if (keys[i] == key) {
        // The key needs no update, since it is the same in lower case. "#Soup", "quick", "SOUP"
        // ends as "SOUP", "quick".
        out[i] = text;
        merged = true;
      }
    if (!merged) {
      out.push_back(std::move(text));
      keys.push_back(std::move(key));
    }
  }
  return out;
}

// The prefix must match exactly, including its lower case, and the first one that matches settles
// the answer. Every character after it must be in the Base64 set, so quotes, spaces and angle
// brackets are refused, and a prefix with no data is refused too.
bool isSafePhoto(std::string_view photo) {
  for (std::string_view prefix : {"data:image/jpeg;base64,", "data:image/png;base64,", "data:image/webp;base64,"}) {
    if (photo.substr(0, prefix.size()) != prefix) continue;
    const std::string_view data = photo.substr(prefix.size());
    for (char c : data)
      if (!isPhotoBase64Char(c)) return false;
    return !data.empty();
  }
  return false;
}

const stores::Schema<Ingredient>& ingredientSchema() {
  using namespace stores::fields;
  // Built on the first call and shared from then on; callers get a reference that stays valid
  // until the program ends.
  static const stores::Schema<Ingredient> schema{
      "ingredient",
      {
          text("id", &Ingredient::id).generated(stores::newId),
          text("name", &Ingredient::name).trim().required("Give the ingredient a name.").maxLength(kIngredientNameMax),
          optionalNumber("amount", &Ingredient::amount).min(0),
          text("unit", &Ingredient::unit).trim().maxLength(kUnitMax),
          text("note", &Ingredient::note).trim().maxLength(120),
          oneOf("section", &Ingredient::section, shopSections()).fallback(std::string(kOtherSection)),
      }};
  return schema;
}

// The ingredient schema is fetched through its function while this one is being built, so it
// exists in time whichever is asked for first.
const stores::Schema<Recipe>& recipeSchema() {
  using namespace stores::fields;
  static const auto schema = stores::Schema<Recipe>{
      "recipe",
      &Recipe::id,
      {
          text("title", &Recipe::title).trim().required("Give the recipe a name.").maxLength(kRecipeTitleMax),
          text("description", &Recipe::description).maxLength(2000),
          integer("servings", &Recipe::servings).min(1).max(kServingsMax).defaultValue(2),
          optionalInteger("prepMinutes", &Recipe::prepMinutes).min(0).max(kMinutesMax),
          optionalInteger("cookMinutes", &Recipe::cookMinutes).min(0).max(kMinutesMax),
          textList("tags", &Recipe::tags).normalizeWith(&recipeTags),
          optionalText("photo", &Recipe::photo).maxLength(3000000),
          objectList("ingredients", &Recipe::ingredients, ingredientSchema()).dropInvalid(),
          textList("steps", &Recipe::steps).normalizeWith(&recipeSteps),
          boolean("favorite", &Recipe::favorite),
          text("source", &Recipe::source).trim().maxLength(300),
          timestamp("createdAt", &Recipe::createdAt),
          timestamp("updatedAt", &Recipe::updatedAt),
      }}.rule([](Recipe& recipe, stores::Problem&) {
    // Drawn in <img>: anything but an image data URL (from sync or a backup) is dropped.
    if (recipe.photo && !isSafePhoto(*recipe.photo)) recipe.photo.reset();
    // The result is true with or without the photo: a refused picture is cleared from the recipe,
    // and the rule itself does not fail.
    return true;
  });
  return schema;
}

// The slot ids are written out here and again in kMealSlots, which supplies labels and ranks. A
// new slot has to be added in both places.
const stores::Schema<PlannedMeal>& plannedMealSchema() {
  using namespace stores::fields;
  static const auto schema = stores::Schema<PlannedMeal>{
      "meal",
      &PlannedMeal::id,
      {
          text("date", &PlannedMeal::date).required("Pick a day.").date("Pick a day."),
          oneOf("slot", &PlannedMeal::slot, {"breakfast", "lunch", "dinner", "snack"}).strict("Pick a meal."),
          optionalText("recipeId", &PlannedMeal::recipeId),
          text("title", &PlannedMeal::title).trim().maxLength(kRecipeTitleMax),
          integer("servings", &PlannedMeal::servings).min(1).max(kServingsMax).defaultValue(2),
          number("order", &PlannedMeal::order),
          timestamp("createdAt", &PlannedMeal::createdAt),
      }};
  return schema;
}

// Shares shopSections() and the kOtherSection fallback with ingredientSchema, so ingredients and
// shopping items use the same set of sections.
const stores::Schema<GroceryItem>& groceryItemSchema() {
  using namespace stores::fields;
  static const auto schema = stores::Schema<GroceryItem>{
      "item",
      &GroceryItem::id,
      {
          text("name", &GroceryItem::name).trim().required("Give the item a name.").maxLength(kItemNameMax),
          optionalNumber("amount", &GroceryItem::amount).min(0),
          text("unit", &GroceryItem::unit).trim().maxLength(kUnitMax),
          oneOf("section", &GroceryItem::section, shopSections()).fallback(std::string(kOtherSection)),
          boolean("checked", &GroceryItem::checked),
          oneOf("source", &GroceryItem::source, {"manual", "plan"}),
          textList("recipes", &GroceryItem::recipes),
          text("key", &GroceryItem::key),
          timestamp("createdAt", &GroceryItem::createdAt),
      }};
  return schema;
}

// Favourites come before all other recipes; within each group the title decides.
stores::SortOrder<Recipe> recipeOrder() {
  return {stores::trueFirst(&Recipe::favorite), stores::collated(&Recipe::title)};
}

stores::SortOrder<PlannedMeal> plannedMealOrder() {
  // Equal orders (a copied week): the meal that was there first comes first.
  return {stores::asc(&PlannedMeal::date), stores::asc(&PlannedMeal::order), stores::asc(&PlannedMeal::createdAt)};
}

// A negative difference puts `a` first, so items follow the rank of their shop section, and the
// name decides between items of equal rank.
stores::SortOrder<GroceryItem> groceryItemOrder() {
  return {stores::by<GroceryItem>([](const GroceryItem& a, const GroceryItem& b) {
            return shopSectionRank(a.section) - shopSectionRank(b.section);
          }),
          stores::collated(&GroceryItem::name)};
}

std::string_view mealSlotLabel(std::string_view slot) {
  for (const auto& s : kMealSlots)
    if (s.id == slot) return s.label;
  return "Dinner";
}

int mealSlotRank(std::string_view slot) {
  for (std::size_t i = 0; i < kMealSlots.size(); ++i)
    if (kMealSlots[i].id == slot) return static_cast<int>(i);
  // The index of dinner in kMealSlots, matching the "Dinner" that mealSlotLabel gives for an
  // unknown slot. Reordering the slots means changing this number.
  return 2;
}

}  // namespace quorbit::meals
