/*
 * Builds the JSON for the recipe list, for a single recipe and for the question before deleting
 * one. recipesPage filters the store's recipes by search words and tag and turns the matches into
 * cards; recipePage looks one recipe up by id and scales its ingredients to the wanted servings.
 * Nothing is kept between calls: the search, tag and servings come in as arguments each time.
 */
#include <algorithm>
#include <map>
#include <sstream>

#include "core/text/unicode.hpp"
#include "household/meals/meals_views.hpp"

namespace quorbit::meals {
namespace {

// Reading through a stream splits at white space and yields no empty words, so a blank search
// gives an empty list, which recipeMatches takes as a match.
std::vector<std::string> recipeSearchWords(std::string_view search) {
  std::vector<std::string> words;
  std::istringstream in(texts::lowerCase(search));
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

bool recipeMatches(const Recipe& recipe, const std::vector<std::string>& words) {
  if (words.empty()) return true;
  // The newlines keep a search word from matching across two fields: words hold no white space.
  // Steps and ingredient notes are not searched.
  std::string haystack = recipe.title + "\n" + recipe.description;
  for (const auto& tag : recipe.tags) haystack += "\n" + tag;
  for (const auto& ingredient : recipe.ingredients) haystack += "\n" + ingredient.name;
  haystack = texts::lowerCase(haystack);
  // The words may occur in any order and in different fields, also as parts of longer words: "cur
  // chick" finds "Chickpea curry".
  return std::all_of(words.begin(), words.end(),
                     [&](const std::string& w) { return haystack.find(w) != std::string::npos; });
}

// Compares whole tags regardless of case, unlike the search, which also finds parts of a tag.
bool recipeHasTag(const Recipe& recipe, std::string_view tag) {
  const std::string key = texts::lowerCase(tag);
  return std::any_of(recipe.tags.begin(), recipe.tags.end(),
                     [&](const std::string& t) { return texts::lowerCase(t) == key; });
}

json recipeCard(const Recipe& recipe) {
  // The stored minutes are converted because totalMinutes takes optional ints; an unset time stays
  // unset. A total of zero shows no time, just like a missing one.
  const auto total =
      totalMinutes(recipe.prepMinutes ? std::optional<int>(static_cast<int>(*recipe.prepMinutes)) : std::nullopt,
                   recipe.cookMinutes ? std::optional<int>(static_cast<int>(*recipe.cookMinutes)) : std::nullopt);
  json card = {{"id", recipe.id},
               {"title", recipe.title},
               {"to", "/meals/recipes/" + recipe.id},
               {"favorite", recipe.favorite},
               {"time", total && *total > 0 ? json(timeText(*total)) : json(nullptr)},
               {"servings", servingsText(recipe.servings)}};
  // Merges the picture's keys into the card; a key of the same name would replace the card's
  // value.
  card.update(recipePicture(recipe));
  return card;
}

}  // namespace

json recipesPage(const MealsView& view, std::string_view search, std::string_view tag) {
  const auto recipes = view.store.recipes();
  const std::size_t n = recipes.size();
  // The keys are set before the early return, so the page has the same shape for an empty
  // cookbook, a search without matches and a full list.
  json page = {{"title", "Recipes"},
               {"subtitle", std::to_string(n) + (n == 1 ? " recipe" : " recipes")},
               {"importLabel", "Import a recipe from text"},
               {"newLabel", "New recipe"},
               {"searchLabel", "Search recipes or ingredients"},
               {"empty", nullptr},
               {"noMatch", nullptr},
               {"tags", json::array()},
               {"cards", json::array()}};
  // Returns before the tags are built, so an empty cookbook does not even get the "All" entry.
  if (n == 0) {
    page["empty"] = {{"title", "Your cookbook is empty"},
                     {"text",
                      "Add your favourite recipes, or paste one from a website. Then plan your week and get a shopping "
                      "list in one tap."},
                     {"action", "Add a recipe"}};
    return page;
  }
  // Tags in use, merged regardless of case (the first spelling met), sorted.
  std::map<std::string, std::string> tags;
  for (const auto& recipe : recipes)
    for (const auto& t : recipe.tags) tags.try_emplace(texts::lowerCase(t), t);
  // Lower-cased to compare with the map's keys, so the tag in the request may have any case.
  const std::string active = texts::lowerCase(tag);
  // "All" carries the empty value, which in turn means no tag filter.
  page["tags"].push_back({{"value", ""}, {"label", "All"}, {"active", active.empty()}});
  for (const auto& [key, spelling] : tags)
    page["tags"].push_back({{"value", spelling}, {"label", "#" + spelling}, {"active", key == active}});
  const auto words = recipeSearchWords(search);
  // A recipe must fit both the search and the tag. A tag that no recipe has leaves no entry marked
  // active and gives no cards.
  for (const auto& recipe : recipes)
    if (recipeMatches(recipe, words) && (active.empty() || recipeHasTag(recipe, active)))
      page["cards"].push_back(recipeCard(recipe));
  if (page["cards"].empty()) page["noMatch"] = {{"title", "No matching recipes"}, {"text", "Try another word or tag."}};
  return page;
}

json recipePage(const MealsView& view, std::string_view id, std::optional<std::int64_t> servings) {
  const Recipe* recipe = view.store.findRecipe(id);
  // The answer then holds notFound and none of the page's other keys, so the caller has to look
  // for it first.
  if (!recipe)
    return {{"notFound",
             {{"title", "Recipe not found"}, {"text", "It may have been deleted."}, {"action", "All recipes"}}}};
  // Without a request the recipe's own servings are used. A request of 0 becomes 1, and the upper
  // limit also keeps the cast to int below in range.
  const std::int64_t wanted = std::clamp<std::int64_t>(servings.value_or(recipe->servings), 1, kServingsMax);
  json facts = json::array();
  // A time of zero is left out just like one that is not set.
  if (recipe->prepMinutes && *recipe->prepMinutes > 0)
    facts.push_back("Prep " + timeText(static_cast<int>(*recipe->prepMinutes)));
  if (recipe->cookMinutes && *recipe->cookMinutes > 0)
    facts.push_back("Cook " + timeText(static_cast<int>(*recipe->cookMinutes)));
  if (!recipe->source.empty()) facts.push_back("From " + recipe->source);
  json tags = json::array();
  for (const auto& t : recipe->tags) tags.push_back("#" + t);
  json ingredients = json::array();
  for (const auto& ingredient : recipe->ingredients) {
    // Scaled from the stored amount on each call, so going from 2 to 3 servings and back adds no
    // rounding drift.
    const auto amount = scaleAmount(ingredient.amount, static_cast<int>(recipe->servings), static_cast<int>(wanted));
    ingredients.push_back({{"id", ingredient.id},
                           {"quantity", quantityWithUnit(view, amount, ingredient.unit)},
                           {"name", ingredient.name},
                           {"note", ingredient.note.empty() ? json(nullptr) : json(", " + ingredient.note)},
                           {"gotLabel", "Got " + ingredient.name}});
  }
  // Servings here are the wanted ones after the clamp, matching the scaled amounts, not the number
  // stored with the recipe.
  json page = {{"id", recipe->id},
               {"title", recipe->title},
               {"description", recipe->description},
               {"favorite", recipe->favorite},
               {"favoriteLabel", recipe->favorite ? "Remove from favourites" : "Add to favourites"},
               {"facts", std::move(facts)},
               {"tags", std::move(tags)},
               {"servings", wanted},
               {"servingsText", servingsText(wanted)},
               {"canAddToList", !recipe->ingredients.empty()},
               {"ingredients", std::move(ingredients)},
               {"ingredientsEmpty",
                recipe->ingredients.empty() ? json("No ingredients yet. Use Edit to add them.") : json(nullptr)},
               {"steps", recipe->steps},
               {"stepsEmpty", recipe->steps.empty() ? json("No steps yet. Use Edit to add them.") : json(nullptr)},
               {"today", view.today}};
  // Merged last, so the picture's keys win over any of the same name.
  page.update(recipePicture(*recipe));
  return page;
}

// Takes a recipe that was already found, so a missing id has to be handled before this call.
json recipeDeleteConfirmation(const Recipe& recipe) {
  return {{"title", "Delete “" + recipe.title + "”?"},
          {"text", "Meals you planned with it stay in your plan under the same name."},
          {"confirm", "Delete recipe"}};
}

}  // namespace quorbit::meals
