/*
 * Builds the JSON behind the recipe edit form and checks what the form sends back. recipeEditor
 * writes stored ingredients and steps one per line, and checkRecipeForm splits that text at the
 * newlines again, parses the ingredient lines and collects errors by field. It hands out an input
 * only when no error was recorded, and recipeCheckJson reduces the result to what the form shows.
 * importText reads pasted text into a draft with the form's own keys and string values, so that
 * recipeEditor can lay it over an empty form.
 */
#include <algorithm>
#include <cmath>
#include <map>

#include "core/text/formats.hpp"
#include "core/text/unicode.hpp"
#include "core/views/form_check.hpp"
#include "core/views/form_values.hpp"
#include "household/meals/ingredient_line.hpp"
#include "household/meals/meal_units.hpp"
#include "household/meals/meals_views.hpp"
#include "household/meals/recipe_import.hpp"

namespace quorbit::meals {
namespace {

using views::textOrNumberOf;

constexpr std::size_t kRecipeFormIngredientMax = 200;
// Lines past this number are left out of the preview but are still parsed and kept in the input.
constexpr std::size_t kRecipePreviewLines = 40;

// Splits at '\n' and keeps blank lines. Because the loop runs while start <= size, empty text
// gives one empty line, and "a\n" gives "a" and "".
std::vector<std::string> recipeFormLines(std::string_view text) {
  std::vector<std::string> lines;
  for (std::size_t start = 0; start <= text.size();) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    lines.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// The newline goes in front of a line once something has been written, so the result has no
// trailing newline; empty lines at the start leave no trace.
std::string joinRecipeLines(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& line : lines) out += (out.empty() ? "" : "\n") + line;
  return out;
}

// A stored ingredient as a line that reads back to the same amount, unit,
// name and note.
std::string ingredientEditLine(const MealsView& view, const Ingredient& ingredient) {
  std::string line;
  // The unit is written only together with an amount. 2 with no unit and the name "eggs" gives "2
  // eggs"; without an amount the line starts at the name.
  if (ingredient.amount) {
    line = quantityForEditing(ingredient.amount, ingredient.unit, view.marks);
    if (!ingredient.unit.empty()) line += " " + ingredient.unit;
    line += " ";
  }
  line += ingredient.name;
  if (!ingredient.note.empty()) line += ", " + ingredient.note;
  return line;
}

// The map is keyed by the lower-cased tag, which both merges and sorts: "Soup" and "soup" give one
// suggestion. try_emplace keeps the spelling met first.
std::vector<std::string> recipeTagSuggestions(const MealsView& view) {
  std::map<std::string, std::string> tags;
  for (const auto& recipe : view.store.recipes())
    for (const auto& t : recipe.tags) tags.try_emplace(texts::lowerCase(t), t);
  std::vector<std::string> out;
  for (const auto& [key, spelling] : tags) out.push_back(spelling);
  return out;
}

// Minutes typed: empty is none; a number is rounded and kept within 0–10,000.
std::optional<std::int64_t> recipeMinutesIn(RecipeCheck& check, const json& form, const char* key) {
  const std::string typed = texts::trim(textOrNumberOf(form, key));
  if (typed.empty()) return std::nullopt;
  const auto value = texts::readDecimal(typed, texts::DecimalMark::PointOrComma);
  if (!value) {
    // Unreadable text returns nothing, just as an empty field does; the recorded error is what
    // tells the two apart.
    check.errors[key] = "Use minutes, e.g. 20.";
    return std::nullopt;
  }
  // The inner clamp comes before llround so that a huge number cannot overflow the rounding; the
  // outer one sets the real limits. 12.5 becomes 13, and -5 becomes -1 and then 0.
  return std::clamp<std::int64_t>(std::llround(std::clamp(*value, -1.0, 1e6)), 0, kMinutesMax);
}

}  // namespace

json recipeEditor(const MealsView& view, const Recipe* recipe, std::string_view title, const json& draft) {
  // These defaults also settle which keys a draft may fill and with which JSON type: tags is an
  // array, the others are strings.
  json form = {{"title", std::string(title)}, {"servings", "2"}, {"prepMinutes", ""},     {"cookMinutes", ""},
               {"ingredients", ""},           {"steps", ""},     {"tags", json::array()}, {"photo", ""},
               {"description", ""},           {"source", ""}};
  // A stored recipe replaces the whole form, so the title and draft passed in count only for a new
  // recipe.
  if (recipe) {
    std::vector<std::string> lines;
    for (const auto& ingredient : recipe->ingredients) lines.push_back(ingredientEditLine(view, ingredient));
    form = {{"title", recipe->title},
            {"servings", std::to_string(recipe->servings)},
            {"prepMinutes", recipe->prepMinutes ? std::to_string(*recipe->prepMinutes) : ""},
            {"cookMinutes", recipe->cookMinutes ? std::to_string(*recipe->cookMinutes) : ""},
            {"ingredients", joinRecipeLines(lines)},
            {"steps", joinRecipeLines(recipe->steps)},
            {"tags", recipe->tags},
            {"photo", recipe->photo.value_or("")},
            {"description", recipe->description},
            {"source", recipe->source}};
  } else if (draft.is_object()) {
    // A draft value is taken only under a key the form has and with the same JSON type: servings
    // as "4" is used, as the number 4 it is ignored. A draft that leaves out photo or tags keeps
    // the defaults.
    for (auto& [key, value] : form.items())
      if (draft.contains(key) && draft[key].type() == value.type()) value = draft[key];
  }
  return {
      {"title", recipe ? "Edit recipe" : "New recipe"},
      {"description", "Type ingredients one per line, like “200 g flour” or “2 eggs”. Amounts scale with servings."},
      {"submitLabel", recipe ? "Save" : "Add recipe"},
      {"recipeId", recipe ? json(recipe->id) : json(nullptr)},
      {"tagSuggestions", recipeTagSuggestions(view)},
      {"form", std::move(form)}};
}

// Goes through all the fields even after an error, so the user sees the errors together and the
// preview is filled while the form is still invalid.
RecipeCheck checkRecipeForm(const MealsView& view, const json& form) {
  RecipeCheck check;
  RecipeInput input;
  input.title = textOrNumberOf(form, "title");
  const views::WholeNumberRule servings{1,
                                        kServingsMax,
                                        "Use a whole number from 1 to 100.",
                                        "Use a whole number from 1 to 100.",
                                        "Use a whole number from 1 to 100.",
                                        "Use a whole number from 1 to 100."};
  // If the number cannot be used, input.servings keeps its initial value.
  if (const auto n = views::wholeNumberIn(check.errors, form, "servings", servings)) input.servings = *n;
  input.prepMinutes = recipeMinutesIn(check, form, "prepMinutes");
  input.cookMinutes = recipeMinutesIn(check, form, "cookMinutes");
  for (const auto& line : recipeFormLines(textOrNumberOf(form, "ingredients"))) {
    auto parsed = parseIngredientLine(line);
    if (!parsed) continue;
    // Set for lines beyond the preview's limit too; it decides whether recipeCheckJson still shows
    // the hint.
    check.anyRead = true;
    if (check.preview.size() < kRecipePreviewLines) {
      // The preview must be built before the push_back below, which moves the name and note out of
      // the parsed line.
      const std::string quantity = quantityWithUnit(view, parsed->amount, parsed->unit);
      check.preview.push_back({{"quantity", quantity.empty() ? "–" : quantity},
                               {"name", parsed->name},
                               {"note", parsed->note.empty() ? json(nullptr) : json(" · " + parsed->note)},
                               {"section", parsed->section}});
    }
    input.ingredients.push_back(
        {"", std::move(parsed->name), parsed->amount, parsed->unit, std::move(parsed->note), parsed->section});
  }
  // Counts parsed ingredients, not typed lines: 200 ingredients with blank lines between them
  // pass.
  if (input.ingredients.size() > kRecipeFormIngredientMax)
    check.errors["ingredients"] = "Keep it under 200 ingredients.";
  input.steps = recipeFormLines(textOrNumberOf(form, "steps"));
  // The form is const, so the key must be known to exist before operator[] is used on it. Entries
  // that are not strings are skipped.
  if (const auto* tags = form.contains("tags") && form["tags"].is_array() ? &form["tags"] : nullptr)
    for (const auto& t : *tags)
      if (t.is_string()) input.tags.push_back(t.get<std::string>());
  const std::string photo = textOrNumberOf(form, "photo");
  // An empty field means no photo, the reverse of the value_or("") in recipeEditor.
  if (!photo.empty()) input.photo = photo;
  input.description = textOrNumberOf(form, "description");
  input.source = textOrNumberOf(form, "source");
  // The record's own rules (name, limits) as the recipe's schema takes them.
  const json changes = {{"title", input.title}, {"description", input.description}, {"source", input.source}};
  // A throwaway recipe with a placeholder id, there so that the schema can check the three text
  // fields; it is not what gets saved.
  Recipe draft;
  draft.id = "draft";
  // The input is moved out last, and only if the fields above left no error either. A set
  // check.input therefore means that the whole form passed.
  if (const auto recipe = views::checkDraft(check.errors, recipeSchema(), std::move(draft), changes,
                                            {"title", "description", "source"}))
    if (check.errors.empty()) check.input = std::move(input);
  return check;
}

json recipeCheckJson(const RecipeCheck& check) {
  return {{"valid", check.input.has_value()},
          {"errors", check.errors},
          {"preview", check.preview},
          {"ingredientsHint",
           check.anyRead ? json(nullptr) : json("One per line. Add a note after a comma: “1 onion, chopped”.")}};
}

json importText(const MealsView&, std::string_view text) {
  // Blank text is no error: both keys are present but null.
  if (texts::trim(text).empty()) return {{"summary", nullptr}, {"draft", nullptr}};
  const ImportedRecipe recipe = importRecipeText(text);
  const std::size_t n = recipe.ingredients.size(), m = recipe.steps.size();
  // One ingredient, two steps, four servings and a total of 30 minutes read "Found Soup: 1
  // ingredient, 2 steps, serves 4, 30 min."
  std::string summary = "Found " + recipe.title + ": " + std::to_string(n) +
                        (n == 1 ? " ingredient, " : " ingredients, ") + std::to_string(m) +
                        (m == 1 ? " step" : " steps") + ", serves " + std::to_string(recipe.servings);
  if (const auto total = totalMinutes(recipe.prepMinutes, recipe.cookMinutes))
    summary += ", " + std::to_string(*total) + " min";
  summary += ".";
  // Hands over the ingredient lines as pasted, not the parsed ones; checkRecipeForm parses them
  // again once the user has looked at them. Numbers are written as text because recipeEditor drops
  // values of another type.
  return {{"summary", summary},
          {"draft",
           {{"title", recipe.title},
            {"description", recipe.description},
            {"servings", std::to_string(recipe.servings)},
            {"prepMinutes", recipe.prepMinutes ? std::to_string(*recipe.prepMinutes) : ""},
            {"cookMinutes", recipe.cookMinutes ? std::to_string(*recipe.cookMinutes) : ""},
            {"ingredients", joinRecipeLines(recipe.ingredientLines)},
            {"steps", joinRecipeLines(recipe.steps)}}}};
}

}  // namespace quorbit::meals
