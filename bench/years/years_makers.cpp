// Every module's maker for the years fixture. A module adds one line here
// (and its maker in bench/years/<area>_years.cpp).
#include "bench/years/household_years.hpp"
#include "bench/years/money_years.hpp"
#include "bench/years/planning_years.hpp"

namespace quorbit::bench {

const std::vector<YearsMaker>& yearsMakers() {
  static const std::vector<YearsMaker> makers = {
      makeTasksYears,     makeNotesYears,    makeHabitsYears, makeGoalsYears,  makeJournalYears,  makeChecklistsYears,
      makeDeadlinesYears, makeMediaYears,    makeVisionYears, makeBillsYears,  makeBusinessYears, makeMealsYears,
      makeVaultYears,     makeVehiclesYears, makeHomeYears,   makeTravelYears, makeWishlistYears, makeCareerYears,
  };
  return makers;
}

}  // namespace quorbit::bench
