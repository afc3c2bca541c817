#pragma once
// The money modules' makers for the years fixture.
#include "bench/years/years_data.hpp"

namespace quorbit::bench {

void makeBillsYears(YearsData& data);
void makeBusinessYears(YearsData& data);
void makeWishlistYears(YearsData& data);

}  // namespace quorbit::bench
