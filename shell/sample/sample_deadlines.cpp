// Seven deadlines, yearly unless stated, each with its own reminder days.
#include "shell/sample/sample_steps.hpp"

namespace quorbit::sample {
namespace {

// dueIn counts days from the draft's today, so the table holds offsets rather than dates and stays
// current on each load. With today 2026-03-05, 10 becomes 2026-03-15 and the dentist's -2 becomes
// 2026-03-03, already past.
void addDeadlinesSample(SampleDraft& draft) {
  struct SampleDeadline {
    const char* title;
    const char* category;
    int dueIn;
    const char* repeatUnit;
    // Counts in repeatUnit, so "month" with 6 repeats twice a year. The "none" row still needs a
    // value, because the loop writes this field for every row.
    int repeatInterval;
    std::vector<int> reminderDays;
  };
  const SampleDeadline deadlines[] = {
      {"Income tax return", "tax", 10, "year", 1, {30, 7}},
      {"Home insurance renewal", "insurance", 45, "year", 1, {30}},
      {"Car inspection booking", "vehicle", 3, "year", 1, {14, 1}},
      {"Dentist check-up", "health", -2, "year", 1, {7}},
      {"Replace smoke alarm batteries", "home", 80, "month", 6, {7}},
      {"Notice period gym contract", "contracts", 200, "none", 1, {30, 14}},
      {"Driving licence renewal", "documents", 120, "year", 1, {90, 30}},
  };
  for (const SampleDeadline& d : deadlines)
    draft.add("deadlines", {{"title", d.title},
                            {"category", d.category},
                            {"date", draft.day(d.dueIn)},
                            {"repeatUnit", d.repeatUnit},
                            {"repeatInterval", d.repeatInterval},
                            {"reminderDays", d.reminderDays}});
}

}  // namespace

SampleStep deadlinesSample() { return {"deadlines", addDeadlinesSample}; }

}  // namespace quorbit::sample
