#include "household/meals/meal_units.hpp"

#include <array>

#include "core/text/unicode.hpp"

namespace quorbit::meals {
namespace {

struct UnitWord {
  std::string_view word;
  UnitInfo info;
};

constexpr UnitInfo kGram{"g", UnitFamily::Mass, 1}, kKilo{"kg", UnitFamily::Mass, 1000};
constexpr UnitInfo kMl{"ml", UnitFamily::Volume, 1}, kCl{"cl", UnitFamily::Volume, 10};
constexpr UnitInfo kDl{"dl", UnitFamily::Volume, 100}, kLitre{"l", UnitFamily::Volume, 1000};
constexpr UnitInfo kTsp{"tsp", UnitFamily::Volume, 5}, kTbsp{"tbsp", UnitFamily::Volume, 15};
constexpr UnitInfo kCup{"cup", UnitFamily::Volume, 240};
constexpr UnitInfo kClove{"clove", UnitFamily::None, 0}, kTin{"tin", UnitFamily::None, 0};
constexpr UnitInfo kPinch{"pinch", UnitFamily::None, 0}, kBunch{"bunch", UnitFamily::None, 0};
constexpr UnitInfo kSlice{"slice", UnitFamily::None, 0}, kPack{"pack", UnitFamily::None, 0};
constexpr UnitInfo kJar{"jar", UnitFamily::None, 0}, kBag{"bag", UnitFamily::None, 0};
constexpr UnitInfo kPieces{"", UnitFamily::None, 0};

constexpr std::array kMealUnitWords = {
    UnitWord{"g", kGram},          UnitWord{"gr", kGram},
    UnitWord{"gram", kGram},       UnitWord{"grams", kGram},
    UnitWord{"kg", kKilo},         UnitWord{"kilo", kKilo},
    UnitWord{"kilogram", kKilo},   UnitWord{"ml", kMl},
    UnitWord{"cl", kCl},           UnitWord{"dl", kDl},
    UnitWord{"l", kLitre},         UnitWord{"liter", kLitre},
    UnitWord{"litre", kLitre},     UnitWord{"tsp", kTsp},
    UnitWord{"teaspoon", kTsp},    UnitWord{"teaspoons", kTsp},
    UnitWord{"tl", kTsp},          UnitWord{"tbsp", kTbsp},
    UnitWord{"tablespoon", kTbsp}, UnitWord{"tablespoons", kTbsp},
    UnitWord{"el", kTbsp},         UnitWord{"cup", kCup},
    UnitWord{"cups", kCup},        UnitWord{"clove", kClove},
    UnitWord{"cloves", kClove},    UnitWord{"teen", kClove},
    UnitWord{"teentjes", kClove},  UnitWord{"tin", kTin},
    UnitWord{"tins", kTin},        UnitWord{"can", kTin},
    UnitWord{"cans", kTin},        UnitWord{"blik", kTin},
    UnitWord{"pinch", kPinch},     UnitWord{"snuf", kPinch},
    UnitWord{"bunch", kBunch},     UnitWord{"bunches", kBunch},
    UnitWord{"bos", kBunch},       UnitWord{"slice", kSlice},
    UnitWord{"slices", kSlice},    UnitWord{"plak", kSlice},
    UnitWord{"plakken", kSlice},   UnitWord{"pack", kPack},
    UnitWord{"packs", kPack},      UnitWord{"pak", kPack},
    UnitWord{"jar", kJar},         UnitWord{"jars", kJar},
    UnitWord{"pot", kJar},         UnitWord{"potje", kJar},
    UnitWord{"zak", kBag},         UnitWord{"bag", kBag},
    UnitWord{"bags", kBag},        UnitWord{"pcs", kPieces},
    UnitWord{"pc", kPieces},       UnitWord{"piece", kPieces},
    UnitWord{"pieces", kPieces},   UnitWord{"stuk", kPieces},
    UnitWord{"stuks", kPieces},    UnitWord{"x", kPieces},
};

std::string mealUnitKey(std::string_view typed) {
  std::string word = texts::lowerCase(texts::trim(typed));
  if (!word.empty() && word.back() == '.') word.pop_back();
  return word;
}

const UnitInfo* mealUnitLookup(std::string_view key) {
  for (const auto& entry : kMealUnitWords)
    if (entry.word == key) return &entry.info;
  return nullptr;
}

}  // namespace

std::optional<UnitInfo> unitOfWord(std::string_view word) {
  const std::string key = mealUnitKey(word);
  if (key.empty()) return UnitInfo{"", UnitFamily::None, 0};
  if (const UnitInfo* info = mealUnitLookup(key)) return *info;
  return std::nullopt;
}

std::string normalizeUnit(std::string_view typed) {
  const std::string key = mealUnitKey(typed);
  if (const UnitInfo* info = mealUnitLookup(key)) return std::string(info->unit);
  return key;
}

bool countsInFractions(std::string_view unit) {
  static constexpr std::array<std::string_view, 12> kFractionUnits = {
      "", "tsp", "tbsp", "cup", "clove", "tin", "bunch", "slice", "pack", "bag", "jar", "pinch"};
  for (auto u : kFractionUnits)
    if (u == unit) return true;
  return false;
}

std::string unitLabel(std::string_view unit, std::optional<double> amount) {
  std::string label = normalizeUnit(unit);
  if (!amount || *amount <= 1) return label;
  if (label == "pinch" || label == "bunch") return label + "es";
  static constexpr std::array<std::string_view, 7> kCountable = {"clove", "tin", "slice", "pack", "bag", "jar", "cup"};
  for (auto u : kCountable)
    if (u == label) return label + "s";
  return label;
}

}  // namespace quorbit::meals
