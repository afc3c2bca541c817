/*
 * Declares the JSON form of each habits answer, for the views as well as the operations. Small
 * builders describe the parts, such as a calendar or a card, and larger ones nest them.
 * viewShapes() gathers the results under their method names, and registerHabits passes that table
 * to the router. A field added to or dropped from an answer has to change here too, or the two
 * disagree.
 */
#include "planning/habits/habits_view_shapes.hpp"

#include "core/views/answers.hpp"

namespace quorbit::habits {
namespace {

using namespace views;

// A card's calendar: the state of each day of the page's calendar frame.
Shape calendar() {
  // The states carry no dates. Each belongs to the day at the same position in the frame's days,
  // so both lists must run in the same order.
  return object({{"label", text()},
                 {"clickable", boolean()},
                 {"states", listOf(oneOf({"done", "upcoming", "missed", "off", "earlyMissed", "earlyOff"}))}})
      .named("HabitCalendar");
}

// The days every calendar on the page shows, column by column, with their texts.
Shape calendarFrame() {
  // Months has one entry per week column, null where no label is due: six weeks from Sunday 1
  // February 2026 give four nulls, "Mar" and a null. Rows without a label hold an empty text
  // instead of null.
  return object({{"weeks", integer()},
                 {"months", listOf(text().orNull())},
                 {"rows", listOf(text())},
                 {"days",
                  listOf(object({{"date", text()}, {"text", text()}, {"today", boolean()}, {"future", boolean()}}))},
                 {"words", mapOf(text())},
                 {"clickHint", text()}})
      .named("HabitCalendarFrame");
}

// Active and archived cards share this shape, so the action list covers the menus of both. A new
// menu action must be added to it before a card may answer with it.
Shape card() {
  return object({{"id", text()},
                 {"name", text()},
                 {"icon", text()},
                 {"color", text()},
                 {"archived", boolean()},
                 {"doneToday", boolean()},
                 {"checkLabel", text()},
                 {"line", text()},
                 {"menuLabel", text()},
                 {"menu", listOf(object({{"action", oneOf({"edit", "toggleToday", "archive", "restore", "delete"})},
                                         {"label", text()}}))},
                 {"handleLabel", text()},
                 {"figures", listOf(object({{"label", text()}, {"value", text()}, {"unit", text()}}))},
                 {"flameLit", boolean()},
                 {"calendar", calendar()}})
      .named("HabitCard");
}

// The calendar frame appears once for the page, and each card brings only its states, which avoids
// repeating the dates and texts for every habit. Fields marked orNull are still part of the answer
// and hold null when there is nothing to show.
Shape page() {
  return object({{"title", text()},
                 {"subtitle", text().orNull()},
                 {"newLabel", text()},
                 {"today", text()},
                 {"calendar", calendarFrame()},
                 {"empty", object({{"title", text()}, {"text", text()}, {"action", text()}}).orNull()},
                 {"cards", listOf(card())},
                 {"reorderable", boolean()},
                 {"archived", listOf(card())},
                 {"showArchivedLabel", text()},
                 {"hideArchivedLabel", text()},
                 {"tip", text().orNull()}});
}

// Percent is a whole number: one of two habits done gives 50. A row's streak may be null, so a
// reader has to check it before taking its value or label.
Shape dashboard() {
  const Shape row = object({{"id", text()},
                            {"name", text()},
                            {"color", text()},
                            {"done", boolean()},
                            {"checkLabel", text()},
                            {"line", text()},
                            {"streak", object({{"value", integer()}, {"label", text()}}).orNull()}})
                        .named("HabitTodayRow");
  return object({{"subtitle", text().orNull()},
                 {"link", object({{"label", text()}, {"to", text()}}).orNull()},
                 {"empty", object({{"text", text()}, {"action", text().orNull()}}).orNull()},
                 {"progress", object({{"label", text()}, {"percent", integer()}}).orNull()},
                 {"listLabel", text()},
                 {"habits", listOf(row)}});
}

// The nested form is what a caller sends back to habits.checkForm and habits.saveForm, so its
// fields must stay in step with what those accept. Weekdays travel as integers, where 1, 3 and 5
// are Monday, Wednesday and Friday.
Shape editor() {
  const Shape form = object({{"name", text()},
                             {"icon", text()},
                             {"color", text()},
                             {"type", text()},
                             {"days", listOf(integer())},
                             {"times", integer()}})
                         .named("HabitForm");
  return object({{"title", text()},
                 {"description", text()},
                 {"submitLabel", text()},
                 {"habitId", text().orNull()},
                 {"icons", listOf(text())},
                 {"colors", listOf(text())},
                 {"types", listOf(choiceOf(text()))},
                 {"weekdays", listOf(choiceOf(integer()))},
                 {"timesMin", integer()},
                 {"timesMax", integer()},
                 {"form", form}});
}

// Errors is an open map, so one shape serves a form whatever fields it fails on. Only summary may
// be null; timesText is a text for invalid forms as well.
Shape formCheck() {
  return object({{"valid", boolean()}, {"errors", mapOf(text())}, {"summary", text().orNull()}, {"timesText", text()}});
}

}  // namespace

// The table is built on the first call and then kept for the life of the program, so the returned
// reference stays valid. Its keys must match the names given to router.add. The habit in the
// deleteHabit answer is left as any JSON, since its schedule has different fields for each type.
const views::Answers& viewShapes() {
  static const views::Answers answers = [] {
    return views::Answers{{"habits.page", page()},
                          {"habits.dashboard", dashboard()},
                          {"habits.counts", object({{"toDo", integer()}})},
                          {"habits.editor", editor()},
                          {"habits.checkForm", formCheck()},
                          {"habits.deleteConfirmation", confirmation()},
                          // operations
                          {"habits.toggleDay", object({{"done", boolean()}, {"notice", text()}})},
                          {"habits.update", object({{"id", text()}, {"archived", boolean()}, {"notice", text()}})},
                          {"habits.deleteHabit", removedNotice(anyJson())},
                          {"habits.restoreHabit", notice()},
                          {"habits.reorder", done()},
                          {"habits.saveForm", idNotice()}};
  }();
  return answers;
}

}  // namespace quorbit::habits
