// Planning records for the years fixture: tasks (most of them done), notes,
// habits, goals, the journal, checklists, deadlines, media and vision.
#include "bench/years/planning_years.hpp"

namespace quorbit::bench {
namespace {

using nlohmann::json;
// Generates planning records in nine makers that write to the shared YearsData and do not read
// back each other's output. Parents are added before their children, and links are rebuilt from id
// prefix and index, so fixed parent counts such as 12 folders or 8 life areas recur wherever a
// child refers to them. Records near the end of the period are left open or in progress and older
// ones are mostly finished, while chance and pick vary the details. These words give titles and
// texts some variety.
constexpr const char* kYearsWords[] = {"apple", "kiwi", "mango", "pear",  "plum",
                                       "fig",   "lime", "date",  "melon", "grape"};

// Wraps around the ten words, so 13 gives "pear". The 10 must match the array's length, and the
// index must not be negative.
std::string yearsWord(int i) { return kYearsWords[i % 10]; }

}  // namespace

void makeTasksYears(YearsData& data) {
  // The lists come first because each task picks one of them by index.
  const int lists = data.count(2);
  for (int i = 0; i < lists; ++i)
    data.add("lists", {{"id", YearsData::id("list", i)},
                       {"name", "List " + std::to_string(i + 1)},
                       {"order", i + 1},
                       {"createdAt", YearsData::instant(data.spreadDay(i, lists), i)}});
  const int tasks = data.count(5600);
  for (int i = 0; i < tasks; ++i) {
    const DayNumber made = data.spreadDay(i, tasks);
    // Older tasks are done; the last few months stay open, some due around today.
    const bool done = made < data.lastDay() - 120 ? !data.chance(4) : data.chance(40);
    // The explicit json::array calls keep tags a list in both cases: one tag gives a one-element
    // array, and no tags give an empty array instead of null.
    json task = {{"id", YearsData::id("task", i)},
                 {"title", "Task " + std::to_string(i) + " " + yearsWord(i)},
                 {"notes", i % 4 == 0 ? "Some notes that a user wrote about this task, a line or two long." : ""},
                 {"listId", YearsData::id("list", data.pick(lists))},
                 {"priority", json::array({"none", "low", "medium", "high"})[i % 4]},
                 {"tags", i % 5 == 0 ? json::array({"home"}) : json::array()},
                 {"completed", done},
                 {"order", i + 1},
                 {"createdAt", YearsData::instant(made, i)},
                 {"updatedAt", YearsData::instant(made, i)}};
    // One task in three has a due date. Done tasks were due a week after they were made; for open
    // ones, picks from 0 to 39 give a date from 10 days before the last day to 29 days after it.
    if (i % 3 == 0) task["dueDate"] = YearsData::day(done ? made + 7 : data.lastDay() + data.pick(40) - 10);
    // Completion is capped at the last day, so a task made just before the end is not finished in
    // the future.
    if (done) task["completedAt"] = YearsData::instant(std::min(made + data.pick(10), data.lastDay()), i);
    data.add("tasks", std::move(task));
  }
}

void makeNotesYears(YearsData& data) {
  for (int i = 0; i < 12; ++i)
    data.add("noteFolders", {{"id", YearsData::id("folder", i)},
                             {"name", "Folder " + std::to_string(i + 1)},
                             {"order", i + 1},
                             {"createdAt", YearsData::instant(data.firstDay(), i)}});
  const int notes = data.count(800);
  for (int i = 0; i < notes; ++i) {
    const std::string at = YearsData::instant(data.spreadDay(i, notes), i);
    // Title and body use words three places apart, so note 8 has "melon" in its title and "kiwi"
    // in its text. The 240 filler characters bring the body to a realistic size, and every 500th
    // note is pinned.
    data.add("notes", {{"id", YearsData::id("note", i)},
                       {"title", "Note " + std::to_string(i) + " about " + yearsWord(i)},
                       {"body", "A few paragraphs of text about " + yearsWord(i + 3) +
                                    ", written one evening and read again later. " + std::string(240, 'x')},
                       {"folderId", YearsData::id("folder", i % 12)},
                       {"tags", i % 6 == 0 ? json::array({"idea"}) : json::array()},
                       {"pinned", i % 500 == 0},
                       {"createdAt", at},
                       {"updatedAt", at}});
  }
}

void makeHabitsYears(YearsData& data) {
  // Habits start 200 days apart, the last one 1800 days in, so in a shorter period the later ones
  // have no completions. Completions are drawn day by day without looking at the schedule, and
  // they are stored inside the habit, which makes these records grow with the period.
  for (int h = 0; h < 10; ++h) {
    json completions = json::array();
    for (DayNumber day = data.firstDay() + h * 200; day <= data.lastDay(); ++day)
      if (data.chance(60)) completions.push_back(YearsData::day(day));
    json schedule = h % 3 == 0   ? json{{"type", "daily"}}
                    : h % 3 == 1 ? json{{"type", "weekdays"}, {"days", {1, 2, 3, 4, 5}}}
                                 : json{{"type", "perWeek"}, {"times", 3}};
    data.add("habits", {{"id", YearsData::id("habit", h)},
                        {"name", "Habit " + std::to_string(h + 1)},
                        {"schedule", std::move(schedule)},
                        {"completions", std::move(completions)},
                        {"archived", h >= 8},
                        {"order", h + 1},
                        {"createdAt", YearsData::instant(data.firstDay() + h * 200, h)}});
  }
}

void makeGoalsYears(YearsData& data) {
  const int goals = data.count(4);
  for (int i = 0; i < goals; ++i) {
    const DayNumber start = data.spreadDay(i, goals);
    const bool current = start > data.lastDay() - 365;
    // Status, key result and milestone all follow the same flag, so an achieved goal has 50 of 50
    // sessions and its milestone done.
    data.add("goals", {{"id", YearsData::id("goal", i)},
                       {"title", "Goal " + std::to_string(i + 1)},
                       {"description", "What reaching it would change."},
                       {"deadline", YearsData::day(start + 300)},
                       {"status", current ? "active" : "achieved"},
                       {"keyResults",
                        {{{"id", YearsData::id("kr", i)},
                          {"title", "Sessions"},
                          {"start", 0},
                          {"target", 50},
                          {"current", current ? 20 : 50}}}},
                       {"milestones", {{{"id", YearsData::id("ms", i)}, {"title", "Halfway"}, {"done", !current}}}},
                       {"order", i + 1},
                       {"createdAt", YearsData::instant(start, i)}});
  }
  const int checkins = data.count(150);
  for (int i = 0; i < checkins; ++i) {
    const DayNumber day = data.spreadDay(i, checkins);
    // Scales the days elapsed to a goal index, linking a check-in to a goal started around that
    // time. The divisor ignores leap days, so the result can run one too far: with 80 goals in 20
    // years, day 7304 gives 584320 / 7300 = 80, which std::min brings back to 79. It needs at
    // least one goal and one year.
    const int goal = std::min(goals - 1, static_cast<int>((day - data.firstDay()) * goals / (data.years() * 365)));
    data.add("goalCheckins", {{"id", YearsData::id("checkin", i)},
                              {"goalId", YearsData::id("goal", goal)},
                              {"date", YearsData::day(day)},
                              {"confidence", 1 + i % 10},
                              {"wentWell", "Kept the rhythm."},
                              {"progress", i % 100},
                              {"createdAt", YearsData::instant(day, i)}});
  }
}

// Walks the period day by day and writes at most one entry per day, as the day itself is the id.
// The counter n moves on only when an entry is written, so skipped days leave no gap in the cycle
// of words.
void makeJournalYears(YearsData& data) {
  int n = 0;
  for (DayNumber day = data.firstDay(); day <= data.lastDay(); ++day) {
    if (!data.chance(80)) continue;
    data.add("journal", {{"id", YearsData::day(day)},
                         {"mood", 1 + data.pick(5)},
                         {"gratitude", {"Coffee", "A walk"}},
                         {"text", "What happened today, a few lines about " + yearsWord(n) + "."},
                         {"createdAt", YearsData::instant(day, n)}});
    ++n;
  }
}

void makeChecklistsYears(YearsData& data) {
  // Builds the two sections of five steps for both templates and runs. With run set, the steps are
  // marked done; otherwise they have no "done" key at all.
  auto sections = [](bool run) {
    json all = json::array();
    for (int s = 0; s < 2; ++s) {
      json items = json::array();
      for (int k = 0; k < 5; ++k) {
        // Numbering on from section to section keeps the ten item ids unique within a checklist.
        json item = {{"id", "item-" + std::to_string(s * 5 + k)}, {"text", "Step " + std::to_string(k + 1)}};
        if (run) item["done"] = true;
        items.push_back(std::move(item));
      }
      all.push_back(
          {{"id", "section-" + std::to_string(s)}, {"title", "Part " + std::to_string(s + 1)}, {"items", items}});
    }
    return all;
  };
  for (int i = 0; i < 12; ++i)
    data.add("checklistTemplates", {{"id", YearsData::id("template", i)},
                                    {"name", "Checklist " + std::to_string(i + 1)},
                                    {"sections", sections(false)},
                                    {"order", i + 1},
                                    {"createdAt", YearsData::instant(data.firstDay(), i)}});
  const int runs = data.count(100);
  for (int i = 0; i < runs; ++i) {
    const DayNumber day = data.spreadDay(i, runs);
    const bool open = i >= runs - 3;
    // A run copies its template's name from the same index, so run 14 belongs to template 2 and is
    // called "Checklist 3". The last three runs are open, with no step marked done and no
    // completedAt.
    json run = {{"id", YearsData::id("run", i)},
                {"templateId", YearsData::id("template", i % 12)},
                {"name", "Checklist " + std::to_string(i % 12 + 1)},
                {"sections", sections(!open)},
                {"status", open ? "open" : "done"},
                {"startedAt", YearsData::instant(day, i)},
                {"createdAt", YearsData::instant(day, i)}};
    if (!open) run["completedAt"] = YearsData::instant(day, i + 1);
    data.add("checklistRuns", std::move(run));
  }
}

void makeDeadlinesYears(YearsData& data) {
  const int deadlines = data.count(40);
  for (int i = 0; i < deadlines; ++i) {
    // The shift of 30 days puts the last deadlines on or after the last day, where they remain
    // open; createdAt takes the shift off again.
    const DayNumber day = data.spreadDay(i, deadlines) + 30;
    data.add("deadlines", {{"id", YearsData::id("deadline", i)},
                           {"title", "Deadline " + std::to_string(i + 1)},
                           {"date", YearsData::day(day)},
                           {"repeatUnit", i % 10 == 0 ? "year" : "none"},
                           {"done", day < data.lastDay()},
                           {"createdAt", YearsData::instant(day - 30, i)}});
  }
}

void makeMediaYears(YearsData& data) {
  const int items = data.count(40);
  for (int i = 0; i < items; ++i) {
    const DayNumber day = data.spreadDay(i, items);
    // Kinds rotate by index, and just the five newest items are still in progress.
    data.add("media", {{"id", YearsData::id("media", i)},
                       {"kind", json::array({"book", "film", "series", "podcast"})[i % 4]},
                       {"title", "Title " + std::to_string(i + 1)},
                       {"creator", "Someone " + yearsWord(i)},
                       {"status", i >= items - 5 ? "inProgress" : "done"},
                       {"startedOn", YearsData::day(day)},
                       {"createdAt", YearsData::instant(day, i)}});
  }
  // The year serves as the id, which allows one reading goal per year.
  for (int y = 0; y < data.years(); ++y)
    data.add("readingGoals",
             {{"id", data.yearOf(y)}, {"target", 12}, {"createdAt", YearsData::instant(data.firstDay(), y)}});
}

// Adds eight life areas that the dreams and ratings below refer to, so the number 8 in those loops
// has to follow this one.
void makeVisionYears(YearsData& data) {
  for (int i = 0; i < 8; ++i)
    data.add("lifeAreas", {{"id", YearsData::id("area", i)},
                           {"name", "Area " + std::to_string(i + 1)},
                           {"order", i + 1},
                           {"createdAt", YearsData::instant(data.firstDay(), i)}});
  const int dreams = data.count(2);
  for (int i = 0; i < dreams; ++i)
    data.add("dreams", {{"id", YearsData::id("dream", i)},
                        {"title", "Dream " + std::to_string(i + 1)},
                        {"areaId", YearsData::id("area", i % 8)},
                        {"order", i + 1},
                        {"createdAt", YearsData::instant(data.spreadDay(i, dreams), i)}});
  const int ratings = data.count(4);
  for (int i = 0; i < ratings; ++i) {
    json scores = json::object();
    // Scores are keyed by area id and stay between 1 and 10; rating 9 gives area 3 a score of 1 +
    // 12 % 10 = 3.
    for (int a = 0; a < 8; ++a) scores[YearsData::id("area", a)] = {{"score", 1 + (i + a) % 10}};
    // The id is the date cut to year and month. Four ratings a year lie about three months apart,
    // so they do not share an id; more than twelve a year would.
    data.add("wheelRatings", {{"id", YearsData::day(data.spreadDay(i, ratings)).substr(0, 7)},
                              {"scores", std::move(scores)},
                              {"createdAt", YearsData::instant(data.spreadDay(i, ratings), i)}});
  }
  for (int y = 0; y < data.years(); ++y) {
    const DayNumber day = data.spreadDay(y, data.years());
    data.add("futureLetters", {{"id", YearsData::id("letter", y)},
                               {"title", "To me, later"},
                               {"body", "Dear future me."},
                               {"openOn", YearsData::day(day + 365)},
                               {"createdAt", YearsData::instant(day, y)}});
    data.add("yearThemes", {{"id", data.yearOf(y)}, {"theme", "Steady"}, {"createdAt", YearsData::instant(day, y)}});
  }
}

}  // namespace quorbit::bench
