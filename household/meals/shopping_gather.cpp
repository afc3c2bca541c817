/*
 * Adds up the ingredients of planned recipes and works out how the stored shopping list has to
 * change. gatherIngredients groups ingredients under a key of singular name and unit family, sums
 * them in the family's base unit, and has finishGatherSum pick the unit to show. mergeIntoList
 * looks up the same keys among the plan-made items to carry over ids, sections and ticks. Its
 * result is only returned, so the caller has to apply it.
 */
#include "household/meals/shopping_gather.hpp"

#include <algorithm>
#include <set>
#include <unordered_map>

#include "core/text/unicode.hpp"
#include "household/meals/ingredient_line.hpp"
#include "household/meals/meal_units.hpp"
#include "household/meals/quantity_format.hpp"
#include "household/meals/shop_sections.hpp"

namespace quorbit::meals {
namespace {

// While summing, item.amount is in the family's base unit (grams or millilitres) and item.unit is
// still empty; finishGatherSum sets both for display.
struct GatherSum {
  GatheredItem item;
  UnitFamily family = UnitFamily::None;
  std::set<std::string> units;  // canonical units met
  std::string firstUnit;
};

std::string_view mealFamilyKey(UnitFamily family) {
  switch (family) {
    case UnitFamily::Mass: return "mass";
    case UnitFamily::Volume: return "volume";
    case UnitFamily::None: break;
  }
  return "";
}

void finishGatherSum(GatherSum& sum) {
  auto& item = sum.item;
  // Nothing to convert here. Without a family the unit is part of the key, so all ingredients in
  // this sum share firstUnit.
  if (!item.amount || sum.family == UnitFamily::None) {
    item.unit = sum.firstUnit;
    return;
  }
  const double total = *item.amount;
  if (sum.family == UnitFamily::Mass) {
    // 100 g and 1.2 kg make 1300, shown as 1.3 kg. 0.5 kg and 0.2 kg make 700 but stay 0.7 kg,
    // because kg was the one unit met.
    const bool kilos = total >= 1000 || (sum.units.size() == 1 && *sum.units.begin() == "kg");
    item.unit = kilos ? "kg" : "g";
    item.amount = kilos ? total / 1000 : total;
    return;
  }
  if (sum.units.size() == 1) {
    item.unit = *sum.units.begin();
    // The dereference relies on unitOfWord knowing the canonical names it gave out itself.
    item.amount = total / unitOfWord(item.unit)->factor;
  } else if (sum.units == std::set<std::string>{"tbsp", "tsp"}) {
    item.unit = "tbsp";
    // A tablespoon is 15 ml: 1 tbsp and 1 tsp make 20 ml, shown as 1⅓ tbsp.
    item.amount = total / 15;
  } else {
    const bool litres = total >= 1000;
    item.unit = litres ? "l" : "ml";
    item.amount = litres ? total / 1000 : total;
  }
}

}  // namespace

std::vector<GatheredItem> gatherIngredients(std::span<const PlannedMeal* const> meals,
                                            const std::function<const Recipe*(std::string_view)>& recipeOf) {
  std::vector<GatherSum> sums;
  // Holds positions in sums, not pointers, because sums moves its elements when it grows.
  std::unordered_map<std::string, std::size_t> byKey;
  for (const PlannedMeal* meal : meals) {
    if (!meal->recipeId) continue;
    const Recipe* recipe = recipeOf(*meal->recipeId);
    if (!recipe) continue;
    for (const auto& ingredient : recipe->ingredients) {
      const auto unit = unitOfWord(ingredient.unit);
      const std::string canonical = unit ? std::string(unit->unit) : normalizeUnit(ingredient.unit);
      const UnitFamily family = unit ? unit->family : UnitFamily::None;
      std::string key = singularForm(ingredient.name) + "|" +
                        std::string(family == UnitFamily::None ? std::string_view(canonical) : mealFamilyKey(family));
      auto amount =
          scaleAmount(ingredient.amount, static_cast<int>(recipe->servings), static_cast<int>(meal->servings));
      // A family other than None implies that unit is set, so it can be dereferenced.
      if (amount && family != UnitFamily::None) *amount *= unit->factor;

      // try_emplace copies the key, so it can still be moved into the new item below.
      auto [found, fresh] = byKey.try_emplace(key, sums.size());
      if (fresh) {
        GatherSum sum;
        sum.item.key = std::move(key);
        sum.item.name = texts::trim(ingredient.name);
        sum.item.section = isShopSection(ingredient.section) ? ingredient.section : std::string(kOtherSection);
        sum.family = family;
        sum.firstUnit = canonical;
        sums.push_back(std::move(sum));
      } else if (sums[found->second].item.section == kOtherSection && isShopSection(ingredient.section)) {
        sums[found->second].item.section = ingredient.section;
      }
      // Taken after the push_back above, which may have moved the elements.
      GatherSum& sum = sums[found->second];
      // A missing amount adds nothing: "salt" and "2 salt" give 2, and two plain "salt" lines
      // leave the amount unset.
      if (amount) sum.item.amount = sum.item.amount.value_or(0) + *amount;
      sum.units.insert(canonical);
      if (std::find(sum.item.recipes.begin(), sum.item.recipes.end(), recipe->title) == sum.item.recipes.end())
        sum.item.recipes.push_back(recipe->title);
    }
  }
  std::vector<GatheredItem> items;
  items.reserve(sums.size());
  for (auto& sum : sums) {
    finishGatherSum(sum);
    items.push_back(std::move(sum.item));
  }
  std::stable_sort(items.begin(), items.end(), [](const GatheredItem& a, const GatheredItem& b) {
    return texts::lowerCase(a.name) < texts::lowerCase(b.name);
  });
  return items;
}

ListMerge mergeIntoList(std::span<const GroceryItem> existing, std::vector<GatheredItem> gathered,
                        const std::string& now, const std::function<std::string()>& newId) {
  std::unordered_map<std::string, const GroceryItem*> planned;
  // On a duplicate key the first item wins. The pointers lead into existing, which has to outlive
  // them.
  for (const auto& item : existing)
    if (item.source == "plan") planned.try_emplace(item.key, &item);
  ListMerge merge;
  std::set<std::string> keptIds;
  for (auto& g : gathered) {
    GroceryItem item;
    const auto match = planned.find(g.key);
    const GroceryItem* before = match == planned.end() ? nullptr : match->second;
    item.id = before ? before->id : newId();
    item.createdAt = before ? before->createdAt : now;
    item.section = before ? before->section : g.section;
    // A tick means this quantity is already in the basket, so it is dropped when the amount or
    // unit differs.
    item.checked = before && before->checked && before->amount == g.amount && before->unit == g.unit;
    if (!before) ++merge.added;
    item.name = std::move(g.name);
    item.amount = g.amount;
    item.unit = std::move(g.unit);
    item.source = "plan";
    item.recipes = std::move(g.recipes);
    // Has to come before item is moved into merge.put; the removal below keeps the items whose ids
    // are in this set.
    keptIds.insert(item.id);
    item.key = std::move(g.key);
    merge.put.push_back(std::move(item));
  }
  // A key no longer gathered, or a second item under a kept key (two devices made the list).
  for (const auto& item : existing)
    if (item.source == "plan" && !keptIds.contains(item.id)) merge.removedIds.push_back(item.id);
  return merge;
}

}  // namespace quorbit::meals
