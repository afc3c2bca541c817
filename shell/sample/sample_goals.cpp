// Three goals linked to the sample tasks and habits, each in a default life
// area when the user still has it.
#include "shell/sample/sample_areas.hpp"
#include "shell/sample/sample_steps.hpp"

namespace quorbit::sample {
namespace {

// Ids come back in the order of the names. A name that no earlier step added makes idOf throw, so
// the tasks and habits steps must run before this one, and renaming a sample task or habit means
// renaming it here too.
json idsOf(SampleDraft& draft, std::string_view table, std::string_view field,
           std::initializer_list<const char*> names) {
  json ids = json::array();
  for (const char* name : names) ids.push_back(draft.idOf(table, field, name));
  return ids;
}

void addGoalsSample(SampleDraft& draft) {
  // Read once and then counted up locally, so without held goals the three get 1, 2 and 3.
  double order = draft.nextOrder("goals");
  const std::string year = std::to_string(draft.year());
  // Both milestones, on days 7 and 25, fall before the deadline on day 30, and the first is
  // already done. The milestones become an array of objects, while the pairs under woop, each led
  // by a string, become a single object.
  draft.add(
      "goals",
      {{"title", "Get my paperwork in order"},
       {"description", "No more loose ends before the summer."},
       {"deadline", draft.day(30)},
       {"color", "#0A84FF"},
       {"areaId", defaultAreaOf(draft, "Finance")},
       {"taskIds", idsOf(draft, "tasks", "title",
                         {"Renew passport", "Prepare BTW quarterly return", "Reply to accountant", "Back up photos"})},
       {"milestones",
        {{{"title", "Gather every document"}, {"date", draft.day(7)}, {"done", true}, {"doneAt", draft.now()}},
         {{"title", "Everything filed"}, {"date", draft.day(25)}}}},
       {"woop",
        {{"wish", "A tidy administration"},
         {"outcome", "Calm when the tax letters arrive"},
         {"obstacle", "Putting it off after work"},
         {"plan", "If it is Sunday evening, then I spend 30 minutes on paperwork"}}},
       {"order", order++}});
  // The key result runs from 1 to 5 and stands at 3, which is halfway.
  draft.add("goals",
            {{"title", "Run 5 km without stopping"},
             {"description", "Build up slowly with the gym and rest days."},
             {"timeframe", "quarter"},
             {"startDate", draft.today()},
             {"deadline", draft.day(90)},
             {"color", "#30D158"},
             {"areaId", defaultAreaOf(draft, "Health")},
             {"habitIds", idsOf(draft, "habits", "name", {"Gym", "Drink 2 litres of water", "Meditate"})},
             {"keyResults",
              {{{"title", "Distance without stopping"}, {"unit", "km"}, {"start", 1}, {"current", 3}, {"target", 5}}}},
             {"order", order++}});
  // Spans the calendar year of today whatever the day: any date in 2026 gives 2026-01-01 to
  // 2026-12-31. The generator test finds this goal by its title and expects the reading goal to
  // carry its id.
  draft.add("goals",
            {{"title", "Read 12 books this year"},
             {"timeframe", "year"},
             {"startDate", year + "-01-01"},
             {"deadline", year + "-12-31"},
             {"color", "#BF5AF2"},
             {"areaId", defaultAreaOf(draft, "Personal growth")},
             {"taskIds", idsOf(draft, "tasks", "title", {"Read a chapter of a book"})},
             {"habitIds", idsOf(draft, "habits", "name", {"Read 20 minutes"})},
             {"keyResults", {{{"title", "Books finished"}, {"start", 0}, {"target", 12}, {"source", "books"}}}},
             {"order", order++}});
}

}  // namespace

SampleStep goalsSample() { return {"goals", addGoalsSample}; }

}  // namespace quorbit::sample
