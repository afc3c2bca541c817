#pragma once
// The planning modules' makers for the years fixture.
#include "bench/years/years_data.hpp"

namespace quorbit::bench {

void makeTasksYears(YearsData& data);
void makeNotesYears(YearsData& data);
void makeHabitsYears(YearsData& data);
void makeGoalsYears(YearsData& data);
void makeJournalYears(YearsData& data);
void makeChecklistsYears(YearsData& data);
void makeDeadlinesYears(YearsData& data);
void makeMediaYears(YearsData& data);
void makeVisionYears(YearsData& data);

}  // namespace quorbit::bench
