/*
 * Gives the store tests a loaded MealsStore with short helpers to save recipes, plan meals and
 * find list items. The base class owns the database, clock and key, and the store works on them,
 * so the store must go first. A second store over the same database shows what was really saved.
 */
#pragma once
// A meals store over a real quorapp.sqlite in a fresh temporary folder, its
// clock frozen on Wednesday 12 March 2025.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/testing/temp_database.hpp"
#include "household/meals/ingredient_line.hpp"
#include "household/meals/meals_store.hpp"

namespace quorbit::meals::testing {

class MealsStoreTest : public ::testing::Test, protected quorbit::testing::TempDatabase {
 protected:
  MealsStoreTest() : TempDatabase(quorbit::testing::at("2025-03-12T12:00:00.000Z")) {
    store = std::make_unique<MealsStore>(*db, clock, &notifier);
    store->load(key);
  }
  // Lets go of the store while the notifier and the database it was built on still exist.
  ~MealsStoreTest() override { store.reset(); }

  // A recipe from typed ingredient lines, as the dialog reads them.
  Recipe recipe(const std::string& title, int servings, const std::vector<std::string>& lines) {
    // A line that does not parse is skipped without failing, so a mistyped line shows up as a
    // missing ingredient.
    RecipeInput input;
    input.title = title;
    input.servings = servings;
    for (const auto& line : lines)
      if (auto parsed = parseIngredientLine(line))
        input.ingredients.push_back({"", parsed->name, parsed->amount, parsed->unit, parsed->note, parsed->section});
    return store->saveRecipe("", std::move(input));
  }
  PlannedMeal plan(const std::string& date, const Recipe& r, std::int64_t servings,
                   const std::string& slot = "dinner") {
    return store->planMeal({date, slot, r.id, "", servings});
  }
  // The first exact match, or null. The pointer leads into the store's list, so don't keep it
  // across a change to that list.
  const GroceryItem* itemNamed(const std::string& name) const {
    for (const auto& item : store->items())
      if (item.name == name) return &item;
    return nullptr;
  }
  std::unique_ptr<MealsStore> reloaded() {
    // Loads from the database with the same key and takes nothing from the first store's memory.
    auto other = std::make_unique<MealsStore>(*db, clock);
    other->load(key);
    return other;
  }

  // Declared before the store, which holds its address, so that it is destroyed after it.
  stores::StoreNotifier notifier;
  std::unique_ptr<MealsStore> store;
};

}  // namespace quorbit::meals::testing
