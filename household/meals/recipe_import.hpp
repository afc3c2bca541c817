#pragma once
// Pasted recipe text (a web page, an email, a note) read into a draft the
// user checks before saving: title, servings, times, ingredients, steps.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "household/meals/ingredient_line.hpp"

namespace quorbit::meals {

struct ImportedRecipe {
  std::string title, description;
  int servings = 2;
  std::optional<int> prepMinutes, cookMinutes;
  std::vector<ParsedLine> ingredients;
  std::vector<std::string> ingredientLines;  // the lines read, as typed
  std::vector<std::string> steps;
};

ImportedRecipe importRecipeText(std::string_view text);

// "1 h 30 min" -> 90; nothing without hours or minutes.
std::optional<int> minutesInLine(std::string_view line);

}  // namespace quorbit::meals
