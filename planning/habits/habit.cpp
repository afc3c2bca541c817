/*
 * Builds the validation rules for a stored habit and its schedule. The schedule field is tagged:
 * its type picks one of three small schemas, each with its own checks. A rule on the whole habit
 * then resets the schedule fields that the chosen type does not use. The schemas are
 * function-local statics, built on first use and shared by reference afterwards.
 */
#include "planning/habits/habit.hpp"

#include "core/stores/fields.hpp"
#include "core/text/formats.hpp"

namespace quorbit::habits {
namespace {

// A daily schedule has no fields beyond its type, so the empty list leaves nothing to refuse.
const stores::Schema<Schedule>& dailySchedule() {
  static const stores::Schema<Schedule> schema("schedule", std::initializer_list<stores::Field<Schedule>>{});
  return schema;
}
const stores::Schema<Schedule>& weekdaysSchedule() {
  using namespace stores::fields;
  static const auto schema = stores::Schema<Schedule>{
      "schedule",
      {
          integerList("days", &Schedule::days).range(1, 7).sorted().unique(),
      }}.rule([](Schedule& s, stores::Problem& p) {
    // The range applies to the list's entries, so an empty list needs this rule of its own;
    // without it a habit could be saved that is scheduled on no day.
    if (!s.days.empty()) return true;
    p.message = "Pick at least one day.";
    p.field = "days";
    return false;
  });
  return schema;
}
const stores::Schema<Schedule>& perWeekSchedule() {
  using namespace stores::fields;
  static const auto schema = stores::Schema<Schedule>{
      "schedule",
      {
          integer("times", &Schedule::times).required("At least once a week."),
      }}.rule([](Schedule& s, stores::Problem& p) {
    // Checked here so each side has its own sentence.
    if (s.times >= kTimesMin && s.times <= kTimesMax) return true;
    // For example, 0 gets the first sentence and 8 the second.
    p.message = s.times < kTimesMin ? "At least once a week." : "At most 7 times a week.";
    p.field = "times";
    return false;
  });
  return schema;
}

}  // namespace

bool looksLikeDate(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
  // Positions 4 and 7 hold the dashes checked above, and the length check keeps these indexes in
  // bounds. So "2026-02-30" passes, while "2026-3-10" fails with nine characters.
  for (std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
    if (text[i] < '0' || text[i] > '9') return false;
  return true;
}

const stores::Schema<Habit>& habitSchema() {
  using namespace stores::fields;
  static const auto schema = stores::Schema<Habit>{
      "habit",
      &Habit::id,
      {
          text("name", &Habit::name).trim().required("Give the habit a name.").maxLength(kNameMax),
          text("icon", &Habit::icon).trim().defaultValue("✅"),
          text("color", &Habit::color)
              .format(texts::isHexColor, "Pick a colour.")
              .fallback("#30D158")
              .defaultValue("#30D158"),
          tagged("schedule", &Habit::schedule, "type", &Schedule::type,
                 {{"daily", dailySchedule()}, {"weekdays", weekdaysSchedule()}, {"perWeek", perWeekSchedule()}}),
          textList("completions", &Habit::completions).each(looksLikeDate).sorted().unique(),
          boolean("archived", &Habit::archived),
          number("order", &Habit::order),
          timestamp("createdAt", &Habit::createdAt),
          timestamp("updatedAt", &Habit::updatedAt),
      }}.rule([](Habit& habit, stores::Problem&) {
    // Only the chosen type's field is kept, in memory as in the stored record.
    if (habit.schedule.type != "weekdays") habit.schedule.days.clear();
    // 1 is the struct's own default, so leftovers from an earlier type cannot make two otherwise
    // equal schedules compare as different.
    if (habit.schedule.type != "perWeek") habit.schedule.times = 1;
    return true;
  });
  return schema;
}

// Leaves out the id, the completions, the order and both timestamps, so a new schema field is not
// settable by callers until it is named here too.
const std::vector<std::string_view>& habitInputKeys() {
  static const std::vector<std::string_view> keys = {"name", "icon", "color", "schedule", "archived"};
  return keys;
}

}  // namespace quorbit::habits
