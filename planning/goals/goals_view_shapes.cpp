/*
 * Declares the JSON of each goals answer as a table from method name to shape. Small builders
 * describe parts that several answers share, larger ones a whole page or editor, and viewShapes()
 * assembles them. The data itself is produced elsewhere: goals_views.cpp builds the list, the
 * dashboard card, the link pickers and the delete confirmation, so a field added, renamed or made
 * null there has to change here too. Where orNull appears, null is an allowed value that stands
 * for nothing to show, while lists are left empty instead.
 */
#include "planning/goals/goals_view_shapes.hpp"

#include "core/views/answers.hpp"

#include "core/views/link_picker.hpp"

namespace quorbit::goals {
namespace {

using namespace views;

// Used for the list's tabs and the dashboard's link. The keys have to stay the same as in
// areaTabs(), which writes them by hand.
Shape link() { return object({{"label", text()}, {"to", text()}}).named("GoalLink"); }
// Shared by the card and the goal page. Being nullable is already part of this shape, so its users
// do not add orNull again.
Shape deadline() {
  return object({{"text", text()}, {"overdue", boolean()}, {"tooltip", text()}}).named("GoalDeadline").orNull();
}
// The list uses it when no card is left, the goal page for `notFound`. emptyFor() fills `action`
// only for the active list and sends null for achieved and dropped goals.
Shape empty() { return object({{"title", text()}, {"text", text()}, {"action", text().orNull()}}).named("GoalEmpty"); }

// Matches goalCard() field by field. `health` is null for a goal that is on track or not active,
// and `ifThen` is null unless both the obstacle and the plan are written. `facts` holds finished
// phrases such as "1/4 milestones", so the client has nothing to count or word.
Shape card() {
  return object({{"id", text()},
                 {"title", text()},
                 {"color", text()},
                 {"percent", integer()},
                 {"achieved", boolean()},
                 {"label", text()},
                 {"health", object({{"label", text()}, {"color", text()}}).orNull()},
                 {"ifThen", text().orNull()},
                 {"description", text()},
                 {"facts", listOf(text())},
                 {"deadline", deadline()}})
      .named("GoalCard");
}

// Answer of goalsList(). `checkins`, `show` and `empty` can be missing as whole blocks and are
// therefore nullable. `areas` is not, because areaChips() returns an empty list when there is
// nothing to filter by.
Shape list() {
  // One row of the weekly check-in block, as checkinRow() builds it.
  const Shape due = object({{"id", text()}, {"title", text()}, {"color", text()}, {"buttonLabel", text()}});
  return object(
      {{"title", text()},
       {"subtitle", text().orNull()},
       {"newLabel", text()},
       {"tabs", listOf(link())},
       {"checkins", object({{"heading", text()}, {"goals", listOf(due)}}).orNull()},
       {"show", object({{"label", text()}, {"value", text()}, {"choices", listOf(choiceOf(text()))}}).orNull()},
       {"areas", listOf(object({{"value", text()}, {"label", text()}, {"on", boolean()}}))},
       {"empty", empty().orNull()},
       {"goals", listOf(card())}});
}

// Describes the page from the inside out: each block is a local shape, and `goal` puts them
// together at the end. Key results, milestones, tasks and habits carry an `empty` text for a list
// without items; `checkins` has none and is nullable as a whole instead.
Shape page() {
  // The actions are a closed set, so a new menu entry has to be added here as well. There is no
  // stored status called "drop": dropped goals have the status "archived".
  const Shape menuItem = object({{"action", oneOf({"edit", "drop", "reactivate", "delete"})}, {"label", text()}});
  // `figures` and `behind` are nullable one by one, so either line can be missing alone.
  // `checkinDue` is separate from `checkinLabel`, so the label is there whether or not a check-in
  // is due.
  const Shape how = object({{"health", text()},
                            {"choices", listOf(object({{"value", text()}, {"label", text()}, {"color", text()}}))},
                            {"figures", text().orNull()},
                            {"behind", text().orNull()},
                            {"checkinLabel", text()},
                            {"checkinDue", boolean()},
                            {"lastCheckin", text()}});
  // The reading figure has no id and no menu label, unlike the items below. It is not one of the
  // goal's stored key results, so there is no record for a menu to edit or delete.
  const Shape figure = object({{"title", text()}, {"value", text()}, {"percent", integer()}, {"line", text()}});
  const Shape keyResults = object({{"heading", text()},
                                   {"empty", text()},
                                   {"reading", figure.orNull()},
                                   {"items", listOf(object({{"id", text()},
                                                            {"title", text()},
                                                            {"value", text()},
                                                            {"percent", integer()},
                                                            {"line", text()},
                                                            {"menuLabel", text()}}))}});
  // `date` may be null but `overdue` may not, so a milestone without a date still has to send a
  // boolean.
  const Shape milestones = object({{"heading", text()},
                                   {"empty", text()},
                                   {"items", listOf(object({{"id", text()},
                                                            {"title", text()},
                                                            {"done", boolean()},
                                                            {"date", text().orNull()},
                                                            {"overdue", boolean()},
                                                            {"checkLabel", text()},
                                                            {"menuLabel", text()}}))}});
  // Coordinates may be fractions, unlike the percentages, which are integers throughout.
  const Shape point = object({{"x", number()}, {"y", number()}});
  // Each series has its own name and points, so one chart can hold several lines. `from` and `to`
  // are finished texts, not positions to be formatted by the client.
  const Shape chart = object({{"label", text()},
                              {"from", text()},
                              {"to", text()},
                              {"series", listOf(object({{"name", text()}, {"points", listOf(point)}}))}})
                          .named("GoalChart");
  // The three notes can be empty strings in CheckinInput; here each may be null, which lets the
  // page leave that line out.
  const Shape checkins = object({{"heading", text()},
                                 {"chart", chart.orNull()},
                                 {"items", listOf(object({{"id", text()},
                                                          {"line", text()},
                                                          {"wentWell", text().orNull()},
                                                          {"blocker", text().orNull()},
                                                          {"nextStep", text().orNull()},
                                                          {"deleteLabel", text()}}))}});
  // A task is unlinked from the goal here, not deleted, hence `unlinkLabel` where the blocks above
  // have a menu or delete label.
  const Shape tasks = object({{"heading", text()},
                              {"empty", text()},
                              {"items", listOf(object({{"id", text()},
                                                       {"title", text()},
                                                       {"completed", boolean()},
                                                       {"checkLabel", text()},
                                                       {"due", text().orNull()},
                                                       {"unlinkLabel", text()}}))}});
  // The state is called `done` here and `completed` for tasks, so client code shared by both lists
  // has to tell the two keys apart.
  const Shape habits = object({{"heading", text()},
                               {"empty", text()},
                               {"items", listOf(object({{"id", text()},
                                                        {"name", text()},
                                                        {"icon", text()},
                                                        {"done", boolean()},
                                                        {"checkLabel", text()},
                                                        {"line", text()},
                                                        {"unlinkLabel", text()}}))}});
  // `parent` carries a goal id while `dream` carries a route, so the client opens them in
  // different ways. `howItsGoing`, `markAchieved` and `checkins` can be left out with null;
  // `keyResults`, `milestones`, `tasks` and `habits` are sent even when they have no items.
  const Shape goal =
      object({{"id", text()},
              {"title", text()},
              {"color", text()},
              {"percent", integer()},
              {"achieved", boolean()},
              {"ringLabel", text()},
              {"description", text()},
              {"status", object({{"text", text()}, {"color", text().orNull()}})},
              {"area", text().orNull()},
              {"parent", object({{"id", text()}, {"text", text()}}).orNull()},
              {"dream", object({{"text", text()}, {"to", text()}}).orNull()},
              {"dates", text().orNull()},
              {"deadline", deadline()},
              {"menu", listOf(menuItem)},
              {"markAchieved", object({{"label", text()}, {"emphasised", boolean()}}).orNull()},
              {"howItsGoing", how.orNull()},
              {"keyResults", keyResults},
              {"milestones", milestones},
              {"plan", object({{"lines", listOf(text())}, {"hint", text().orNull()}, {"smart", text().orNull()}})},
              {"checkins", checkins.orNull()},
              {"smaller", listOf(object({{"id", text()}, {"title", text()}, {"status", text()}}))},
              {"explanation", text()},
              {"tasks", tasks},
              {"habits", habits}})
          .named("GoalDetail");
  // Both fields are nullable so that a missing goal can be an ordinary answer, with a text to
  // show, rather than an error.
  return object({{"notFound", empty().orNull()}, {"goal", goal.orNull()}});
}

// Answer of dashboardCard(). `empty` is one line of text here, not the GoalEmpty object of the
// list. The check-in and letter notes use the key `text` where link() uses `label`, so link() does
// not fit them.
Shape dashboard() {
  return object(
      {{"subtitle", text().orNull()},
       {"link", link()},
       {"empty", text().orNull()},
       {"goals",
        listOf(
            object({{"id", text()}, {"title", text()}, {"color", text()}, {"percent", integer()}, {"line", text()}}))},
       {"checkins", object({{"text", text()}, {"to", text()}}).orNull()},
       {"letters", object({{"text", text()}, {"to", text()}}).orNull()}});
}

Shape goalEditor() {
  // Area, parent, dream and both dates are optional in GoalInput but plain text here, so null does
  // not fit the form and an unset value has to be expressed as text.
  const Shape form = object({{"title", text()},
                             {"description", text()},
                             {"areaId", text()},
                             {"timeframe", text()},
                             {"startDate", text()},
                             {"deadline", text()},
                             {"parentId", text()},
                             {"dreamId", text()},
                             {"checkinDay", integer()},
                             {"color", text()},
                             {"taskIds", listOf(text())},
                             {"habitIds", listOf(text())}})
                         .named("GoalForm");
  // The choices travel with the form, so one answer is enough to draw the editor. The weekday
  // values are integers because `checkinDay` is one; the other choices carry text, as their form
  // fields do.
  return object({{"title", text()},
                 {"description", text()},
                 {"submitLabel", text()},
                 {"goalId", text().orNull()},
                 {"areas", listOf(choiceOf(text()))},
                 {"timeframes", listOf(choiceOf(text()))},
                 {"parents", listOf(choiceOf(text()))},
                 {"dreams", listOf(choiceOf(text()))},
                 {"weekdays", listOf(choiceOf(integer()))},
                 {"colors", listOf(object({{"value", text()}, {"name", text()}}))},
                 {"form", form}});
}

Shape keyResultEditor() {
  // Start, current, target and weight travel as text, which leaves room for an empty or half-typed
  // field. Whatever saves the form has to parse them.
  const Shape form = object({{"title", text()},
                             {"source", text()},
                             {"refId", text()},
                             {"start", text()},
                             {"current", text()},
                             {"target", text()},
                             {"unit", text()},
                             {"weight", text()}})
                         .named("KeyResultForm");
  // `noLists` and `noHabits` are not nullable: they come along even when `lists` and `habits` have
  // entries, and the client decides when to show them.
  return object({{"title", text()},
                 {"description", text()},
                 {"submitLabel", text()},
                 {"sources", listOf(choiceOf(text()))},
                 {"lists", listOf(choiceOf(text()))},
                 {"habits", listOf(choiceOf(text()))},
                 {"noLists", text()},
                 {"noHabits", text()},
                 {"form", form}});
}

// Date and weight are text as in the other forms, so a milestone without a date does not send null
// here.
Shape milestoneEditor() {
  return object({{"title", text()},
                 {"submitLabel", text()},
                 {"form", object({{"title", text()}, {"date", text()}, {"weight", text()}}).named("MilestoneForm")}});
}

// `fields` describes the inputs and `form` holds their values in an open map, so a new plan field
// needs no change here unless it belongs to a group other than the two listed.
Shape planEditor() {
  return object({{"title", text()},
                 {"description", text()},
                 {"submitLabel", text()},
                 {"smartLabel", text()},
                 {"fields", listOf(object({{"key", text()},
                                           {"group", oneOf({"woop", "smart"})},
                                           {"label", text()},
                                           {"hint", text()},
                                           {"placeholder", text()}}))},
                 {"form", mapOf(text()).named("PlanForm")}});
}

Shape checkinEditor() {
  // The values are text here, while saveCheckin skips any that is not a JSON number. They have to
  // be converted on the way, or the key results stay unchanged.
  const Shape form = object({{"krValues", mapOf(text())},
                             {"confidence", integer()},
                             {"wentWell", text()},
                             {"blocker", text()},
                             {"nextStep", text()},
                             {"addTask", boolean()}})
                         .named("CheckinForm");
  // The `id` of each key result is the key under which its value stands in the form's `krValues`.
  return object({{"title", text()},
                 {"description", text()},
                 {"submitLabel", text()},
                 {"keyResults", listOf(object({{"id", text()}, {"label", text()}, {"hint", text()}}))},
                 {"form", form}});
}

// A change that took parts of a goal away; `before` holds them for restoreParts.
Shape partsChange() { return object({{"before", mapOf(anyJson())}, {"notice", text()}}).named("GoalPartsChange"); }

}  // namespace

// link() is local to this file through the unnamed namespace. Other files get the same shape here,
// so its name and fields are kept in one place.
Shape linkShape() { return link(); }

// Returns a reference to a single table that lives until the program ends, so callers may hold on
// to it. The keys have to match the method names exactly.
const views::Answers& viewShapes() {
  // A local static is built on the first call, and only once even if several threads arrive
  // together. It also does not depend on the order in which the globals of other files are set up.
  static const views::Answers answers = [] {
    // Some operations answer with more than a notice because undo needs it: setStatus sends the
    // `before` that restoreStatus takes, and unlink, deleteKeyResult and deleteMilestone send the
    // parts for restoreParts.
    return views::Answers{
        {"goals.list", list()},
        {"goals.page", page()},
        {"goals.dashboard", dashboard()},
        {"goals.linkOptions", object({{"tasks", views::linkPickerShape()}, {"habits", views::linkPickerShape()}})},
        {"goals.editor", goalEditor()},
        {"goals.checkForm", object({{"valid", boolean()}, {"errors", mapOf(text())}})},
        {"goals.timeframe", object({{"timeframe", text()}, {"startDate", text()}, {"deadline", text()}})},
        {"goals.keyResultEditor", keyResultEditor()},
        {"goals.milestoneEditor", milestoneEditor()},
        {"goals.planEditor", planEditor()},
        {"goals.checkinEditor", checkinEditor()},
        {"goals.deleteConfirmation", confirmation()},
        // operations
        {"goals.saveForm", object({{"id", text()}, {"created", boolean()}, {"notice", text()}})},
        {"goals.setStatus",
         object({{"before", object({{"status", text()}, {"achievedAt", text().orNull()}})}, {"notice", text()}})},
        {"goals.restoreStatus", notice()},
        {"goals.setHealth", notice()},
        {"goals.delete", removedNotice(anyJson())},
        {"goals.restore", notice()},
        {"goals.restoreParts", notice()},
        {"goals.addStep", notice()},
        {"goals.unlink", partsChange()},
        {"goals.saveKeyResult", notice()},
        {"goals.deleteKeyResult", partsChange()},
        {"goals.saveMilestone", notice()},
        {"goals.deleteMilestone", partsChange()},
        {"goals.toggleMilestone", notice()},
        {"goals.savePlan", notice()},
        {"goals.saveCheckin", notice()},
        {"goals.deleteCheckin", removedNotice(anyJson())},
        {"goals.restoreCheckin", notice()}};
  }();
  return answers;
}

}  // namespace quorbit::goals
