/*
 * Turns the unit words typed in recipes into canonical units and labels them for display.
 * unitOfWord and normalizeUnit both clean the word with mealUnitKey and look it up in one constant
 * table. They differ on a word the table lacks: the first answers nothing, the second gives the
 * cleaned word back. unitLabel builds on normalizeUnit, so it takes any spelling, while
 * countsInFractions compares the text as given and needs a canonical unit.
 */
#include "household/meals/meal_units.hpp"

#include <array>

#include "core/text/unicode.hpp"

namespace quorbit::meals {
namespace {

// The word must be stored as mealUnitKey leaves it, in lower case and without a final point, or
// the lookup can never match it.
struct MealUnitWord {
  std::string_view word;
  UnitInfo info;
};

// Within a family the factors share one base, so amounts can be added across units: 2 kg is 2 ×
// 1000 = 2000 g.
constexpr UnitInfo kGram{"g", UnitFamily::Mass, 1}, kKilo{"kg", UnitFamily::Mass, 1000};
constexpr UnitInfo kMl{"ml", UnitFamily::Volume, 1}, kCl{"cl", UnitFamily::Volume, 10};
constexpr UnitInfo kDl{"dl", UnitFamily::Volume, 100}, kLitre{"l", UnitFamily::Volume, 1000};
constexpr UnitInfo kTsp{"tsp", UnitFamily::Volume, 5}, kTbsp{"tbsp", UnitFamily::Volume, 15};
constexpr UnitInfo kCup{"cup", UnitFamily::Volume, 240};
// Units without a family carry factor 0, so check the family before multiplying or dividing by it.
constexpr UnitInfo kClove{"clove", UnitFamily::None, 0}, kTin{"tin", UnitFamily::None, 0};
constexpr UnitInfo kPinch{"pinch", UnitFamily::None, 0}, kBunch{"bunch", UnitFamily::None, 0};
constexpr UnitInfo kSlice{"slice", UnitFamily::None, 0}, kPack{"pack", UnitFamily::None, 0};
constexpr UnitInfo kJar{"jar", UnitFamily::None, 0}, kBag{"bag", UnitFamily::None, 0};
constexpr UnitInfo kPieces{"", UnitFamily::None, 0};

// Several words, English and Dutch, share one unit. Plurals are listed as words of their own
// because the lookup compares whole words.
constexpr std::array kMealUnitWords = {
    MealUnitWord{"g", kGram},          MealUnitWord{"gr", kGram},
    MealUnitWord{"gram", kGram},       MealUnitWord{"grams", kGram},
    MealUnitWord{"kg", kKilo},         MealUnitWord{"kilo", kKilo},
    MealUnitWord{"kilogram", kKilo},   MealUnitWord{"ml", kMl},
    MealUnitWord{"cl", kCl},           MealUnitWord{"dl", kDl},
    MealUnitWord{"l", kLitre},         MealUnitWord{"liter", kLitre},
    MealUnitWord{"litre", kLitre},     MealUnitWord{"tsp", kTsp},
    MealUnitWord{"teaspoon", kTsp},    MealUnitWord{"teaspoons", kTsp},
    MealUnitWord{"tl", kTsp},          MealUnitWord{"tbsp", kTbsp},
    MealUnitWord{"tablespoon", kTbsp}, MealUnitWord{"tablespoons", kTbsp},
    MealUnitWord{"el", kTbsp},         MealUnitWord{"cup", kCup},
    MealUnitWord{"cups", kCup},        MealUnitWord{"clove", kClove},
    MealUnitWord{"cloves", kClove},    MealUnitWord{"teen", kClove},
    MealUnitWord{"teentjes", kClove},  MealUnitWord{"tin", kTin},
    MealUnitWord{"tins", kTin},        MealUnitWord{"can", kTin},
    MealUnitWord{"cans", kTin},        MealUnitWord{"blik", kTin},
    MealUnitWord{"pinch", kPinch},     MealUnitWord{"snuf", kPinch},
    MealUnitWord{"bunch", kBunch},     MealUnitWord{"bunches", kBunch},
    MealUnitWord{"bos", kBunch},       MealUnitWord{"slice", kSlice},
    MealUnitWord{"slices", kSlice},    MealUnitWord{"plak", kSlice},
    MealUnitWord{"plakken", kSlice},   MealUnitWord{"pack", kPack},
    MealUnitWord{"packs", kPack},      MealUnitWord{"pak", kPack},
    MealUnitWord{"jar", kJar},         MealUnitWord{"jars", kJar},
    MealUnitWord{"pot", kJar},         MealUnitWord{"potje", kJar},
    MealUnitWord{"zak", kBag},         MealUnitWord{"bag", kBag},
    MealUnitWord{"bags", kBag},        MealUnitWord{"pcs", kPieces},
    MealUnitWord{"pc", kPieces},       MealUnitWord{"piece", kPieces},
    MealUnitWord{"pieces", kPieces},   MealUnitWord{"stuk", kPieces},
    MealUnitWord{"stuks", kPieces},    MealUnitWord{"x", kPieces},
};

// Trims first so that a point before trailing spaces is still the last character: "Tbsp. " becomes
// "tbsp". The empty check guards back(), which is undefined on an empty string. A lone "." ends up
// empty.
std::string mealUnitKey(std::string_view typed) {
  std::string word = texts::lowerCase(texts::trim(typed));
  if (!word.empty() && word.back() == '.') word.pop_back();
  return word;
}

// The pointer leads into the constant table, so it stays valid for the whole run; null means the
// word is unknown.
const UnitInfo* mealUnitLookup(std::string_view key) {
  for (const auto& entry : kMealUnitWords)
    if (entry.word == key) return &entry.info;
  return nullptr;
}

}  // namespace

std::optional<UnitInfo> unitOfWord(std::string_view word) {
  const std::string key = mealUnitKey(word);
  // No word at all means pieces, which differs from the nullopt an unknown word gets. The table
  // has no empty entry, so this case must be caught before the lookup.
  if (key.empty()) return UnitInfo{"", UnitFamily::None, 0};
  if (const UnitInfo* info = mealUnitLookup(key)) return *info;
  return std::nullopt;
}

std::string normalizeUnit(std::string_view typed) {
  const std::string key = mealUnitKey(typed);
  // A piece word such as "stuks" becomes the empty unit, while an unlisted "Sprigs." comes back as
  // "sprigs".
  if (const UnitInfo* info = mealUnitLookup(key)) return std::string(info->unit);
  return key;
}

bool countsInFractions(std::string_view unit) {
  // The empty entry stands for pieces. Grams, millilitres and the other metric units are left out,
  // and a plural such as "cups" does not match.
  static constexpr std::array<std::string_view, 12> kFractionUnits = {
      "", "tsp", "tbsp", "cup", "clove", "tin", "bunch", "slice", "pack", "bag", "jar", "pinch"};
  for (auto u : kFractionUnits)
    if (u == unit) return true;
  return false;
}

std::string unitLabel(std::string_view unit, std::optional<double> amount) {
  std::string label = normalizeUnit(unit);
  // A missing amount and anything up to one keep the singular: 0.5 gives "cup", 1.5 gives "cups".
  if (!amount || *amount <= 1) return label;
  if (label == "pinch" || label == "bunch") return label + "es";
  // Labels outside this list stay unchanged at any amount, among them "g", "tbsp", the empty label
  // of pieces and words the table lacks.
  static constexpr std::array<std::string_view, 7> kCountable = {"clove", "tin", "slice", "pack", "bag", "jar", "cup"};
  for (auto u : kCountable)
    if (u == label) return label + "s";
  return label;
}

}  // namespace quorbit::meals
