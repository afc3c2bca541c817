/*
 * Turns stored habits into JSON that a screen can show without further calculation. A
 * HabitsContext fixes the store, the formatter, today and the week start for a round of answers.
 * From it, factsOf works out the streak, rate and due state of the habits and keeps them in the
 * store's derived cache. The page, dashboard, count and notice all read those same facts, so their
 * figures agree. The page also builds one calendar frame that its cards share, each card listing
 * its day states in the frame's order.
 */
#include "planning/habits/habits_views.hpp"

#include <algorithm>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "core/dates/calendar_date.hpp"

namespace quorbit::habits {
namespace {

using nlohmann::json;

using FactsById = std::unordered_map<std::string, HabitFacts>;

constexpr int kMinWeeks = 4;
constexpr int kMaxWeeks = 26;

// Returns pointers into the store's own list, in store order, so they hold only while that list is
// unchanged. Callers use them within one answer and do not keep them.
std::vector<const Habit*> habitsWhere(const HabitsStore& store, bool archived) {
  std::vector<const Habit*> out;
  for (const Habit& habit : store.items())
    if (habit.archived == archived) out.push_back(&habit);
  return out;
}

std::string checkLabel(const Habit& habit, bool doneToday) {
  return doneToday ? habit.name + ": done today. Click to undo." : "Mark " + habit.name + " as done today";
}

std::string cardLine(const HabitsContext& context, const Habit& habit, const HabitFacts& facts) {
  std::string line = scheduleLabel(habit.schedule, context.weekStartsOn());
  const bool perWeek = habit.schedule.type == "perWeek";
  // The count is capped at the target, so three completions against a target of 2 read 2/2.
  if (perWeek)
    line += " · " + std::to_string(std::min<std::int64_t>(facts.weekCount, habit.schedule.times)) + "/" +
            std::to_string(habit.schedule.times) + " this week";
  // A perWeek habit stops being due once its target was met on an earlier day, hence the separate
  // ending. One completed today stays due, so 2/2 reached with today's completion gets no ending.
  if (!habit.archived && !facts.dueToday) line += perWeek ? " · target reached" : " · not today";
  return line;
}

// Done today and due today among the active habits: {d} of {n}.
struct TodayTally {
  int due = 0, done = 0;
};
TodayTally tallyToday(const HabitsContext& context, const std::vector<const Habit*>& active) {
  TodayTally tally;
  for (const Habit* habit : active) {
    const HabitFacts& facts = factsOf(context, *habit);
    // Done is counted only among due habits, so it can never exceed due. A perWeek habit that met
    // its target on an earlier day is in neither count.
    if (!facts.dueToday) continue;
    ++tally.due;
    if (facts.doneToday) ++tally.done;
  }
  return tally;
}
std::string doneOfDue(const TodayTally& tally) {
  return std::to_string(tally.done) + " of " + std::to_string(tally.due) + " done today";
}

// The days every calendar shows, with their texts, sent once per page; each
// card adds only the state of each day.
struct CalendarFrame {
  int weeks = kMaxWeeks;
  // The day at index i of isoDates is firstDay + i; calendarJson relies on the two staying in
  // step.
  DayNumber firstDay = 0;
  std::vector<std::string> isoDates;  // column by column
  json answer;
};

CalendarFrame calendarFrame(const HabitsContext& context, int weeks) {
  CalendarFrame frame;
  frame.weeks = weeks;
  // Goes back weeks - 1 whole weeks from the start of this week, so the last column is the current
  // week. With 6 weeks, a Sunday start and today 2026-03-10, this week starts on 8 March and the
  // frame on 1 February.
  frame.firstDay = weekStartOf(context.todayNumber(), context.weekStartsOn()) - 7 * static_cast<DayNumber>(weeks - 1);
  json days = json::array();
  for (DayNumber d = frame.firstDay; d < frame.firstDay + weeks * 7; ++d) {
    frame.isoDates.push_back(toIsoDate(d));
    days.push_back({{"date", frame.isoDates.back()},
                    {"text", context.formatter().formatDate(frame.isoDates.back())},
                    {"today", d == context.todayNumber()},
                    {"future", d > context.todayNumber()}});
  }
  json months = json::array();
  std::string previousMonth;
  for (int column = 0; column < weeks; ++column) {
    // Takes the two month digits of YYYY-MM-DD from the first day of the column, so a month that
    // begins midweek is labelled one column later.
    const std::string month = frame.isoDates[static_cast<std::size_t>(column * 7)].substr(5, 2);
    // The first column stays unlabelled in frames of three weeks or more, although it always
    // differs from the empty previousMonth. In six weeks from 1 February, only the column of 1
    // March gets a label.
    const bool labelled = month != previousMonth && (column > 0 || weeks < 3);
    months.push_back(labelled ? json(englishMonthShort(std::stoi(month))) : json(nullptr));
    previousMonth = month;
  }
  // Mon, Wed, Fri on their rows, wherever the week starts.
  json rows = json::array();
  // Unlabelled days still add an empty text, so that each row keeps its position beside the
  // squares. A Sunday start gives "", Mon, "", Wed, "", Fri, "".
  for (int day : weekOrder(context.weekStartsOn())) {
    const bool shown = day == 1 || day == 3 || day == 5;
    rows.push_back(shown ? std::string(shortDayName(day)) : std::string());
  }
  frame.answer = {{"weeks", weeks},
                  {"months", std::move(months)},
                  {"rows", std::move(rows)},
                  {"days", std::move(days)},
                  // What a square says after its date, by its state.
                  {"words",
                   {{"done", "done"},
                    {"upcoming", "upcoming"},
                    {"missed", "not done"},
                    {"off", "not scheduled"},
                    {"earlyMissed", "not done"},
                    {"earlyOff", "not scheduled"}}},
                  {"clickHint", ". Click to change."}};
  return frame;
}

// Each day's state: done; upcoming (future); missed or off (scheduled or
// not); before the habit existed, earlyMissed or earlyOff (drawn empty).
json calendarJson(const HabitsContext& context, const Habit& habit, const CalendarFrame& frame) {
  const CompletionDays& done = factsOf(context, habit).done;
  // The creation day is a local date, not the UTC one: a habit made at 23:30 UTC on the 9th starts
  // on the 10th in Amsterdam, and the 9th is not a missed day. The comparison below works on text
  // because ISO dates sort in date order.
  const std::string createdOn = context.formatter().dateOfInstant(habit.createdAt);
  json states = json::array();
  for (std::size_t at = 0; at < frame.isoDates.size(); ++at) {
    const DayNumber day = frame.firstDay + static_cast<DayNumber>(at);
    const bool scheduled = isScheduledOn(habit.schedule, day);
    const char* state = "done";
    // A completion wins over every other state, so a day ticked ahead of time shows as done rather
    // than upcoming, and one from before the creation date also shows as done.
    if (!done.has(day)) {
      if (day > context.todayNumber())
        state = "upcoming";
      else if (frame.isoDates[at] < createdOn)
        state = scheduled ? "earlyMissed" : "earlyOff";
      else
        state = scheduled ? "missed" : "off";
    }
    states.push_back(state);
  }
  return {{"label", habit.name + ", last " + std::to_string(frame.weeks) + " weeks"},
          {"clickable", !habit.archived},
          {"states", std::move(states)}};
}

// An archived habit gets Edit, Restore and Delete but no toggle, in line with its calendar, which
// is not clickable.
json menuJson(const Habit& habit, bool doneToday) {
  json items = json::array();
  items.push_back({{"action", "edit"}, {"label", "Edit"}});
  if (!habit.archived)
    items.push_back({{"action", "toggleToday"}, {"label", doneToday ? "Mark not done today" : "Mark done today"}});
  items.push_back(habit.archived ? json{{"action", "restore"}, {"label", "Restore"}}
                                 : json{{"action", "archive"}, {"label", "Archive"}});
  items.push_back({{"action", "delete"}, {"label", "Delete"}});
  return items;
}

json cardJson(const HabitsContext& context, const Habit& habit, const CalendarFrame& frame) {
  const HabitFacts& facts = factsOf(context, habit);
  // The unit comes from the streak itself and serves both the current and the best figure.
  const std::string unit = facts.streak.unit == "weeks" ? "wk" : "d";
  return {{"id", habit.id},
          {"name", habit.name},
          {"icon", habit.icon},
          {"color", habit.color},
          {"archived", habit.archived},
          {"doneToday", facts.doneToday},
          {"checkLabel", checkLabel(habit, facts.doneToday)},
          {"line", cardLine(context, habit, facts)},
          {"menuLabel", habit.name + " actions"},
          {"menu", menuJson(habit, facts.doneToday)},
          {"handleLabel", "Reorder " + habit.name + ". Press space to pick up, arrow keys to move."},
          {"figures",
           {{{"label", "Streak"}, {"value", std::to_string(facts.streak.current)}, {"unit", unit}},
            {{"label", "Best"}, {"value", std::to_string(facts.streak.best)}, {"unit", unit}},
            {{"label", "Last 30 days"}, {"value", std::to_string(facts.ratePercent)}, {"unit", "%"}}}},
          {"flameLit", facts.streak.current > 0},
          {"calendar", calendarJson(context, habit, frame)}};
}

}  // namespace

// Any setting other than 0 becomes Monday, so the rules never meet a third value.
int weekStartsOnOf(const Formatter& formatter) { return formatter.settings().weekStartsOn == 0 ? 0 : 1; }

// Today is read once, so answers from one context agree even if midnight passes in between. The
// store and formatter are held by reference and must outlive the context.
HabitsContext::HabitsContext(const HabitsStore& store, const Formatter& formatter)
    : store_(store), formatter_(formatter), today_(formatter.todayIso()), weekStartsOn_(weekStartsOnOf(formatter)) {
  toDayNumber(today_, todayNumber_);
}

// Finds the habit by id, so a copy of it will do, but the id must be in the store: at() throws
// std::out_of_range otherwise. The result points into the cached map, so do not hold it across a
// change to the store.
const HabitFacts& factsOf(const HabitsContext& context, const Habit& habit) {
  // A store change, a new day or another week start each give a different key and so a fresh map.
  // The first call under a key computes the facts of all habits, archived ones included.
  const auto key = std::make_tuple(context.store().revision(), context.today(), context.weekStartsOn());
  // Kept until the habits or today change: the page, the card and the badge
  // ask in one go, and each history is parsed and walked once.
  const auto& all = context.store().derived().get<FactsById>("facts", key, [&] {
    FactsById made;
    const DayNumber today = context.todayNumber();
    const int weekStartsOn = context.weekStartsOn();
    for (const Habit& each : context.store().items()) {
      CompletionDays done(each.completions);
      // The days are copied into the first field, not moved: initialisers in braces run left to
      // right, and the later ones still read done.
      HabitFacts facts{done,
                       habitStreak(each, done, today, weekStartsOn),
                       completionRate(each, done, today, context.formatter().dateOfInstant(each.createdAt)).percent(),
                       habitWeekCount(done, today, weekStartsOn),
                       isHabitDue(each, done, today, weekStartsOn),
                       done.has(today)};
      made.emplace(each.id, std::move(facts));
    }
    return made;
  });
  return all.at(habit.id);
}

// A calendar of n columns takes 16n - 3 units, as the last square has no gap after it, plus 28 for
// the labels. A width of 121 gives 96 / 16 = 6 weeks, and 120 gives 5. The clamp keeps a very
// narrow card, even one below the label width, at 4 weeks.
int calendarWeeks(std::optional<int> cardWidth) {
  if (!cardWidth) return kMaxWeeks;
  // 13-unit squares with 3-unit gaps beside a 28-unit label column.
  const int fit = static_cast<int>(floorDiv(*cardWidth - 28 + 3, 16));
  return std::clamp(fit, kMinWeeks, kMaxWeeks);
}

json habitsPage(const HabitsContext& context, std::optional<int> cardWidth) {
  const auto active = habitsWhere(context.store(), false);
  const auto archived = habitsWhere(context.store(), true);
  // Made before the cards, which read its dates and week count. Its JSON is moved into the answer
  // only after both card lists are finished.
  CalendarFrame frame = calendarFrame(context, calendarWeeks(cardWidth));
  json subtitle = nullptr;
  if (!active.empty()) {
    const TodayTally tally = tallyToday(context, active);
    subtitle = tally.due == 0 ? "Nothing scheduled today" : doneOfDue(tally);
  }
  json empty = nullptr;
  // The title depends on the archive: a user who has only archived habits is not greeted as if
  // starting from nothing.
  if (active.empty())
    empty = {{"title", archived.empty() ? "Build a habit" : "No active habits"},
             {"text", "Track something small you want to do regularly, and watch your streak grow."},
             {"action", "Add a habit"}};
  json cards = json::array();
  for (const Habit* habit : active) cards.push_back(cardJson(context, *habit, frame));
  json archivedCards = json::array();
  for (const Habit* habit : archived) archivedCards.push_back(cardJson(context, *habit, frame));
  const std::string count = "(" + std::to_string(archived.size()) + ")";
  return {{"title", "Habits"},
          {"subtitle", std::move(subtitle)},
          {"newLabel", "New habit"},
          {"today", context.today()},
          {"calendar", std::move(frame.answer)},
          {"empty", std::move(empty)},
          {"cards", std::move(cards)},
          {"reorderable", active.size() > 1},
          {"archived", std::move(archivedCards)},
          {"showArchivedLabel", "Show archived " + count},
          {"hideArchivedLabel", "Hide archived " + count},
          {"tip", active.empty() ? json(nullptr) : json("Tip: click a square in the calendar to fix a past day.")}};
}

// Lists the habits due today, including those already done, so the number of rows equals the due
// count in the subtitle.
json dashboardCard(const HabitsContext& context) {
  const auto active = habitsWhere(context.store(), false);
  const TodayTally tally = tallyToday(context, active);
  json habits = json::array();
  for (const Habit* habit : active) {
    const HabitFacts& facts = factsOf(context, *habit);
    if (!facts.dueToday) continue;
    const std::string line =
        habit->schedule.type == "perWeek"
            ? std::to_string(facts.weekCount) + " of " + std::to_string(habit->schedule.times) + " this week"
            : (facts.doneToday ? "Done today" : "Not done yet");
    // A streak of zero is sent as null, not as a 0 with a label.
    json streak = nullptr;
    if (facts.streak.current > 0)
      streak = {
          {"value", facts.streak.current},
          {"label", "Current streak: " + std::to_string(facts.streak.current) + " " + std::string(facts.streak.unit)}};
    habits.push_back({{"id", habit->id},
                      {"name", habit->name},
                      {"color", habit->color},
                      {"done", facts.doneToday},
                      {"checkLabel", checkLabel(*habit, facts.doneToday)},
                      {"line", line},
                      {"streak", std::move(streak)}});
  }
  json empty = nullptr;
  if (active.empty())
    empty = {{"text", "No habits yet."}, {"action", "Add a habit"}};
  else if (tally.due == 0)
    empty = {{"text", "No habits scheduled for today."}, {"action", nullptr}};
  json progress = nullptr;
  // Whole percent, rounded half up in integer arithmetic; the check on due also prevents a
  // division by zero. One of 8 gives 208 / 16 = 13, and two of 3 give 403 / 6 = 67.
  if (tally.due > 0)
    progress = {{"label", "Habits done today"}, {"percent", (200 * tally.done + tally.due) / (2 * tally.due)}};
  return {{"subtitle", tally.due > 0 ? json(doneOfDue(tally)) : json(nullptr)},
          {"link", active.empty() ? json(nullptr) : json{{"label", "See all habits"}, {"to", "/habits"}}},
          {"empty", std::move(empty)},
          {"progress", std::move(progress)},
          {"listLabel", "Habits for today"},
          {"habits", std::move(habits)}};
}

// Uses the same due test as the dashboard, so the result equals the due count minus the done count
// in tallyToday.
json countsJson(const HabitsContext& context) {
  int left = 0;
  for (const Habit* habit : habitsWhere(context.store(), false)) {
    const HabitFacts& facts = factsOf(context, *habit);
    if (facts.dueToday && !facts.doneToday) ++left;
  }
  return {{"toDo", left}};
}

// Call this after the toggle is stored, as the streak comes from factsOf and should include the
// new day. The streak is the current one even when the date lies in the past, and it is mentioned
// only from 2 upwards.
std::string toggleNotice(const HabitsContext& context, const Habit& habit, std::string_view date, bool nowDone) {
  const std::string when = date == context.today() ? "today" : context.formatter().formatDate(date);
  if (!nowDone) return habit.name + ": marked not done " + when;
  std::string notice = habit.name + ": done " + when;
  const Streak& streak = factsOf(context, habit).streak;
  if (streak.current > 1) notice += " · " + std::to_string(streak.current) + " " + std::string(streak.unit) + " streak";
  return notice;
}

json deleteConfirmation(const Habit& habit) {
  return {{"title", "Delete “" + habit.name + "”?"},
          {"text", "The habit and its whole history are deleted. To keep the history, archive it instead."},
          {"confirm", "Delete"}};
}

}  // namespace quorbit::habits
