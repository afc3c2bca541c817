/*
 * Defines how goals and check-ins are read, checked and written, as schemas that tie each JSON key
 * to a struct member and chain its limits and defaults. The goal schema nests those of the two
 * plans, the key results and the milestones. Goals and check-ins also have a rule that looks at
 * the record as a whole, after the per-field definitions. Each schema is a local static built on
 * first use, so a nested one is ready whenever the goal schema asks for it.
 */
#include "planning/goals/goal.hpp"

#include "core/stores/fields.hpp"
#include "core/stores/record_conventions.hpp"
#include "core/text/formats.hpp"

namespace quorbit::goals {
namespace {

// The plan's answers and the check-in's reflections share one sentence each.
constexpr const char* kPlanTextTooLong = "Keep each answer under 500 characters.";
// Both sentences spell out their number, so changing kPlanTextMax or kCheckinTextMax means
// changing the wording as well.
constexpr const char* kCheckinTextTooLong = "Keep it under 2,000 characters.";

// An exact comparison with the palette: "#0a84ff" and "#0A84FF" count as different, so the case of
// the letters matters.
bool isGoalColor(std::string_view value) {
  for (auto color : kColors)
    if (color == value) return true;
  return false;
}

// None of the answers is marked required, so a plan may be partly filled in or empty.
const stores::Schema<Smart>& smartSchema() {
  using namespace stores::fields;
  static const stores::Schema<Smart> schema{
      "plan",
      {
          text("specific", &Smart::specific).trim().maxLength(kPlanTextMax, kPlanTextTooLong),
          text("measurable", &Smart::measurable).trim().maxLength(kPlanTextMax, kPlanTextTooLong),
          text("achievable", &Smart::achievable).trim().maxLength(kPlanTextMax, kPlanTextTooLong),
          text("relevant", &Smart::relevant).trim().maxLength(kPlanTextMax, kPlanTextTooLong),
          text("timeBound", &Smart::timeBound).trim().maxLength(kPlanTextMax, kPlanTextTooLong),
      }};
  return schema;
}

// Follows the same pattern as the other plan, with the same limit and message per answer.
const stores::Schema<Woop>& woopSchema() {
  using namespace stores::fields;
  static const stores::Schema<Woop> schema{
      "plan",
      {
          text("wish", &Woop::wish).trim().maxLength(kPlanTextMax, kPlanTextTooLong),
          text("outcome", &Woop::outcome).trim().maxLength(kPlanTextMax, kPlanTextTooLong),
          text("obstacle", &Woop::obstacle).trim().maxLength(kPlanTextMax, kPlanTextTooLong),
          text("plan", &Woop::plan).trim().maxLength(kPlanTextMax, kPlanTextTooLong),
      }};
  return schema;
}

}  // namespace

// start, target and current have no bounds and no order among them, so a result that is meant to
// fall, say from 80 to 70, fits as well as one that rises. The weight goes from 0 to 100 and is 1
// by default, which makes results equal until someone changes it.
const stores::Schema<KeyResult>& keyResultSchema() {
  using namespace stores::fields;
  static const stores::Schema<KeyResult> schema{
      "key result",
      {
          text("id", &KeyResult::id).generated(stores::newId),
          text("title", &KeyResult::title).trim().required("Give the key result a name.").maxLength(kTitleMax),
          text("unit", &KeyResult::unit).trim().maxLength(kUnitMax),
          number("start", &KeyResult::start),
          number("target", &KeyResult::target),
          number("current", &KeyResult::current),
          oneOf("source", &KeyResult::source, {"manual", "habitRate", "habitCount", "listDone", "books"}),
          optionalText("refId", &KeyResult::refId),
          number("weight", &KeyResult::weight).min(0).max(100).defaultValue(1),
      }};
  return schema;
}

// Weights have the same range and default as those of key results. The date may be left out, but
// one that is given has to be valid.
const stores::Schema<Milestone>& milestoneSchema() {
  using namespace stores::fields;
  static const stores::Schema<Milestone> schema{
      "milestone",
      {
          text("id", &Milestone::id).generated(stores::newId),
          text("title", &Milestone::title).trim().required("Give the milestone a name.").maxLength(kTitleMax),
          optionalText("date", &Milestone::date).date("Pick a valid date."),
          boolean("done", &Milestone::done),
          optionalText("doneAt", &Milestone::doneAt).timestamp(),
          number("weight", &Milestone::weight).min(0).max(100).defaultValue(1),
      }};
  return schema;
}

// The colour has both a fallback and a default, with the same value, so the two should be changed
// together. Task and habit ids are marked unique. Key results and milestones carry dropInvalid, so
// a bad entry is left out and need not cost the whole goal.
const stores::Schema<Goal>& goalSchema() {
  using namespace stores::fields;
  static const auto schema = stores::Schema<Goal>{
      "goal",
      &Goal::id,
      {
          text("title", &Goal::title).labelled("name").trim().required("Give the goal a name.").maxLength(kTitleMax),
          text("description", &Goal::description).trim().maxLength(kDescriptionMax),
          optionalText("deadline", &Goal::deadline).date("Pick a valid deadline."),
          text("color", &Goal::color).format(isGoalColor).fallback("#0A84FF").defaultValue("#0A84FF"),
          textList("taskIds", &Goal::taskIds).unique(),
          textList("habitIds", &Goal::habitIds).unique(),
          oneOf("status", &Goal::status, {"active", "achieved", "archived"}),
          optionalText("achievedAt", &Goal::achievedAt).timestamp(),
          optionalText("areaId", &Goal::areaId),
          optionalText("dreamId", &Goal::dreamId),
          optionalText("parentId", &Goal::parentId),
          oneOf("timeframe", &Goal::timeframe, {"none", "year", "quarter", "month", "custom"}),
          optionalText("startDate", &Goal::startDate).date("Pick a valid start date."),
          oneOf("health", &Goal::health, {"notStarted", "onTrack", "atRisk", "offTrack"}).fallback("onTrack"),
          object("smart", &Goal::smart, smartSchema()),
          object("woop", &Goal::woop, woopSchema()),
          objectList("keyResults", &Goal::keyResults, keyResultSchema()).dropInvalid(),
          objectList("milestones", &Goal::milestones, milestoneSchema()).dropInvalid(),
          textList("noteIds", &Goal::noteIds),
          integer("checkinDay", &Goal::checkinDay).min(0).max(6),
          text("reflection", &Goal::reflection).maxLength(kReflectionMax),
          number("order", &Goal::order),
          timestamp("createdAt", &Goal::createdAt),
          timestamp("updatedAt", &Goal::updatedAt),
      }}.rule([](Goal& goal, stores::Problem& problem) {
    // Clearing comes before the date check on purpose of order: a goal with timeframe "none",
    // start 2026-05-01 and deadline 2026-04-01 loses its start date and passes, while with
    // "quarter" it is rejected.
    if (goal.timeframe == "none") goal.startDate.reset();
    // A goal that leaves "achieved" for another status loses the time it was achieved.
    if (goal.status != "achieved") goal.achievedAt.reset();
    // Applies only when both dates are set, and compares them as ISO text. A goal that starts and
    // ends on the same day passes.
    if (goal.startDate && goal.deadline && *goal.startDate > *goal.deadline) {
      problem.message = "The end date is before the start date.";
      // Names the field the message belongs to, here the end date and not the start.
      problem.field = "deadline";
      return false;
    }
    return true;
  });
  return schema;
}

// A check-in needs a goal id and a day; the texts may stay empty. Confidence runs from 1 to 10 and
// is 7 when not given.
const stores::Schema<GoalCheckin>& checkinSchema() {
  using namespace stores::fields;
  static const auto schema = stores::Schema<GoalCheckin>{
      "check-in",
      &GoalCheckin::id,
      {
          text("goalId", &GoalCheckin::goalId).required("That goal no longer exists."),
          text("date", &GoalCheckin::date).required("Pick a valid day.").date("Pick a valid day."),
          integer("confidence", &GoalCheckin::confidence).min(1).max(10).defaultValue(7),
          text("wentWell", &GoalCheckin::wentWell).trim().maxLength(kCheckinTextMax, kCheckinTextTooLong),
          text("blocker", &GoalCheckin::blocker).trim().maxLength(kCheckinTextMax, kCheckinTextTooLong),
          text("nextStep", &GoalCheckin::nextStep).trim().maxLength(kNextStepMax),
          optionalText("nextTaskId", &GoalCheckin::nextTaskId),
          json("krValues", &GoalCheckin::krValues),
          number("progress", &GoalCheckin::progress),
          timestamp("createdAt", &GoalCheckin::createdAt),
          timestamp("updatedAt", &GoalCheckin::updatedAt),
      }}.rule([](GoalCheckin& checkin, stores::Problem&) {
    // Only numbers under key-result ids are kept.
    nlohmann::json kept = nlohmann::json::object();
    // Anything but an object, such as null or a list, ends up as an empty object. {"a": 3, "b":
    // "x"} becomes {"a": 3}. The ids are not compared with the goal's key results here.
    if (checkin.krValues.is_object())
      for (auto& [id, value] : checkin.krValues.items())
        if (value.is_number()) kept[id] = value;
    checkin.krValues = std::move(kept);
    // This rule tidies and never rejects, which is why its Problem parameter has no name.
    return true;
  });
  return schema;
}

// The goal fields that count as input. id, status, achievedAt, order and the two timestamps are in
// the schema but not in this list. A new field that callers may set has to be added here as well
// as to goalSchema.
const std::vector<std::string_view>& goalInputKeys() {
  static const std::vector<std::string_view> keys = {
      "title",      "description", "deadline",  "color",      "taskIds",   "habitIds", "areaId",
      "dreamId",    "parentId",    "timeframe", "startDate",  "health",    "smart",    "woop",
      "keyResults", "milestones",  "noteIds",   "checkinDay", "reflection"};
  return keys;
}

}  // namespace quorbit::goals
