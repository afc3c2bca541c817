// Household records for the years fixture: meals, the vault and vehicles.
#include "bench/years/household_years.hpp"

namespace quorbit::bench {

using nlohmann::json;

void makeMealsYears(YearsData& data) {
  const int recipes = data.count(10);
  for (int i = 0; i < recipes; ++i)
    data.add("recipes", {{"id", YearsData::id("recipe", i)},
                         {"title", "Recipe " + std::to_string(i + 1)},
                         {"ingredients",
                          {{{"id", "ing-1"}, {"name", "Rice"}, {"amount", 200}, {"unit", "g"}},
                           {{"id", "ing-2"}, {"name", "Onion"}, {"amount", 1}}}},
                         {"steps", {"Cook the rice.", "Fry the onion."}},
                         {"createdAt", YearsData::instant(data.spreadDay(i, recipes), i)}});
  const int meals = data.count(700);
  for (int i = 0; i < meals; ++i) {
    const DayNumber day = data.spreadDay(i, meals);
    data.add("mealPlan", {{"id", YearsData::id("meal", i)},
                          {"date", YearsData::day(day)},
                          {"slot", i % 2 ? "dinner" : "lunch"},
                          {"recipeId", YearsData::id("recipe", data.pick(recipes))},
                          {"order", i + 1},
                          {"createdAt", YearsData::instant(day, i)}});
  }
  for (int i = 0; i < 60; ++i)
    data.add("groceryItems", {{"id", YearsData::id("grocery", i)},
                              {"name", "Item " + std::to_string(i + 1)},
                              {"checked", i % 3 == 0},
                              {"key", "item " + std::to_string(i + 1)},
                              {"createdAt", YearsData::instant(data.lastDay() - i, i)}});
}

void makeVaultYears(YearsData& data) {
  const int items = data.count(3);
  for (int i = 0; i < items; ++i) {
    const DayNumber day = data.spreadDay(i, items);
    data.add("vaultItems", {{"id", YearsData::id("vault", i)},
                            {"kind", "other"},
                            {"title", "Document " + std::to_string(i + 1)},
                            {"issueDate", YearsData::day(day)},
                            {"expiryDate", YearsData::day(day + 3650)},
                            {"createdAt", YearsData::instant(day, i)}});
  }
}

void makeVehiclesYears(YearsData& data) {
  constexpr int kVehicles = 3;
  for (int v = 0; v < kVehicles; ++v)
    data.add("vehicles", {{"id", YearsData::id("vehicle", v)},
                          {"name", "Car " + std::to_string(v + 1)},
                          {"fuelType", v == 0 ? "electric" : "petrol"},
                          {"archived", v == 2},
                          {"createdAt", YearsData::instant(data.firstDay(), v)}});
  const int logs = data.count(150);
  for (int i = 0; i < logs; ++i) {
    const DayNumber day = data.spreadDay(i, logs);
    data.add("vehicleLogs", {{"id", YearsData::id("log", i)},
                             {"vehicleId", YearsData::id("vehicle", i % kVehicles)},
                             {"date", YearsData::day(day)},
                             {"odometer", 1000 + i * 400 / kVehicles},
                             {"kind", i % kVehicles == 0 ? "charge" : "fuel"},
                             {"amount", 40},
                             {"costCents", 6000},
                             {"createdAt", YearsData::instant(day, i)}});
  }
  const int reminders = data.count(4);
  for (int i = 0; i < reminders; ++i) {
    const DayNumber day = data.spreadDay(i, reminders) + 90;
    data.add("vehicleReminders", {{"id", YearsData::id("reminder", i)},
                                  {"vehicleId", YearsData::id("vehicle", i % kVehicles)},
                                  {"kind", "service"},
                                  {"title", "Service"},
                                  {"dueDate", YearsData::day(day)},
                                  {"done", day < data.lastDay()},
                                  {"createdAt", YearsData::instant(day - 90, i)}});
  }
}

}  // namespace quorbit::bench
