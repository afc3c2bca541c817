#pragma once
// The household modules' makers for the years fixture.
#include "bench/years/years_data.hpp"

namespace quorbit::bench {

void makeMealsYears(YearsData& data);
void makeVaultYears(YearsData& data);
void makeVehiclesYears(YearsData& data);
void makeHomeYears(YearsData& data);
void makeTravelYears(YearsData& data);
void makeCareerYears(YearsData& data);

}  // namespace quorbit::bench
