// The goal page's smaller forms as the core checks them: every field in
// error at once, each with the sentence its screen shows.
#include "planning/goals/goal_form.hpp"

#include <gtest/gtest.h>

#include <string>

using namespace quorbit::goals;
using nlohmann::json;

namespace {

// A form that passes as it stands; each case overrides just the fields it wants to break.
const json kKeyResult = {{"title", "Saved"}, {"source", "manual"}, {"start", "0"}, {"current", "2"},
                         {"target", "10"},   {"unit", "€"},        {"weight", "1"}};

// Takes the form by value, so the shared base stays unchanged between cases. Keys in `changes`
// replace those of the form.
json with(json form, const json& changes) {
  form.update(changes);
  return form;
}

// The key result keeps its default source. The check-in test relies on that being "manual", since
// other sources are skipped and would give no error for kr-1.
Goal goalWithDistance() {
  Goal goal;
  goal.id = "goal-1";
  goal.title = "Run";
  goal.createdAt = goal.updatedAt = "2026-01-01T00:00:00.000Z";
  KeyResult distance;
  distance.id = "kr-1";
  distance.title = "Distance";
  goal.keyResults.push_back(distance);
  return goal;
}

// Compares the whole errors object, so an extra message fails a case as surely as a missing one.
// The first case breaks three fields at once to show that one refusal doesn't hide the others.
TEST(GoalForms, KeyResultNamesEveryFieldInError) {
  struct Case {
    json changes;
    json errors;
  };
  const Case cases[] = {
      {{{"title", " "}, {"target", ""}, {"weight", ""}},
       {{"title", "Give the key result a name."},
        {"target", "Enter a target number."},
        {"weight", "Use numbers only for start, current and weight."}}},
      {{{"start", "x"}}, {{"weight", "Use numbers only for start, current and weight."}}},
      {{{"weight", "101"}}, {{"weight", "The weight is between 0 and 100."}}},
      {{{"source", "habitRate"}, {"refId", ""}}, {{"refId", "Choose a habit."}}},
      {{{"title", std::string(121, 'a')}}, {{"title", "Keep the title under 120 characters."}}},
  };
  for (const Case& c : cases) {
    const auto check = checkKeyResultForm(with(kKeyResult, c.changes), nullptr);
    EXPECT_EQ(check.errors, c.errors) << c.changes;
    EXPECT_FALSE(check.valid());
  }
}

// The base form types a current of 2, yet the result must be 12, the value held by the key result
// being edited. The unreadable start "x" must not matter either, because a habit source always
// starts at 0.
TEST(GoalForms, KeyResultFromASourceKeepsItsLastValueAndEditedId) {
  KeyResult editing;
  editing.id = "kr-7";
  editing.current = 12;
  const auto check = checkKeyResultForm(
      with(kKeyResult, {{"title", " Runs "}, {"source", "habitCount"}, {"refId", "h1"}, {"start", "x"}}), &editing);
  ASSERT_TRUE(check.valid()) << check.errors;
  const KeyResult& kr = check.validInput();
  EXPECT_EQ(kr.id, "kr-7");
  EXPECT_EQ(kr.title, "Runs");
  EXPECT_EQ(kr.start, 0);
  EXPECT_EQ(kr.current, 12);
  EXPECT_EQ(kr.refId, "h1");
}

// The form's own reading and the schema's first refusal show together.
TEST(GoalForms, MilestoneNamesTheFieldsInError) {
  struct Case {
    json form, errors;
  };
  // "-1" parses but is out of range, while "x" doesn't parse; both must give the same sentence.
  // Blank dates pass, so the first case has no date error.
  const Case cases[] = {
      {{{"title", ""}, {"date", ""}, {"weight", "-1"}},
       {{"title", "Give the milestone a name."}, {"weight", "The weight is a number between 0 and 100."}}},
      {{{"title", "Race"}, {"date", "someday"}, {"weight", "x"}},
       {{"date", "Pick a valid date."}, {"weight", "The weight is a number between 0 and 100."}}},
  };
  for (const Case& c : cases) EXPECT_EQ(checkMilestoneForm(c.form, nullptr).errors, c.errors) << c.form;
  const auto valid = checkMilestoneForm({{"title", "Race"}, {"date", ""}, {"weight", "2,5"}}, nullptr);
  ASSERT_TRUE(valid.valid()) << valid.errors;
  EXPECT_EQ(valid.validInput().weight, 2.5);
  EXPECT_EQ(valid.validInput().date, std::nullopt);
}

// 501 characters is one over the limit. The two long answers belong to different groups, which
// shows that errors use the flat form key and not the group.
TEST(GoalForms, PlanRefusesALongAnswerAtItsOwnField) {
  const std::string tooLong(501, 'a');
  const auto check = checkPlanForm(goalWithDistance(), {{"obstacle", tooLong}, {"timeBound", tooLong}});
  EXPECT_EQ(check.errors, json({{"obstacle", "Keep each answer under 500 characters."},
                                {"timeBound", "Keep each answer under 500 characters."}}));
  // Only one answer is sent, padded with spaces: it comes back trimmed, and those left out come
  // back as empty strings.
  const auto valid = checkPlanForm(goalWithDistance(), {{"wish", " Run a marathon "}});
  ASSERT_TRUE(valid.valid()) << valid.errors;
  EXPECT_EQ(valid.validInput()["woop"]["wish"], "Run a marathon");
  EXPECT_EQ(valid.validInput()["smart"]["specific"], "");
}

// The first case pairs an unreadable number, caught by the form check, with a text one character
// too long, caught by the schema. The others send a good number, so only the text error may
// appear.
TEST(GoalForms, CheckinNamesEachKeyResultAndLongText) {
  struct Case {
    json form, errors;
  };
  const Case cases[] = {
      {{{"krValues", {{"kr-1", "far"}}}, {"nextStep", std::string(301, 'a')}},
       {{"kr:kr-1", "Enter a number for “Distance”."}, {"nextStep", "Keep the next step under 300 characters."}}},
      {{{"krValues", {{"kr-1", "1"}}}, {"wentWell", std::string(2001, 'a')}},
       {{"wentWell", "Keep it under 2,000 characters."}}},
      {{{"krValues", {{"kr-1", "1"}}}, {"blocker", std::string(2001, 'a')}},
       {{"blocker", "Keep it under 2,000 characters."}}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(checkCheckinForm(goalWithDistance(), c.form, "2026-03-02").errors, c.errors) << c.form;
  // Confidence is left out here, so the expected 7 is the fallback. The comma in "4,5" must be
  // read as a decimal mark, and an explicit false must switch off the follow-up task.
  const auto valid =
      checkCheckinForm(goalWithDistance(),
                       {{"krValues", {{"kr-1", "4,5"}}}, {"nextStep", " Run 6 km "}, {"addTask", false}}, "2026-03-02");
  ASSERT_TRUE(valid.valid()) << valid.errors;
  EXPECT_EQ(valid.validInput().krValues, json({{"kr-1", 4.5}}));
  EXPECT_EQ(valid.validInput().nextStep, "Run 6 km");
  EXPECT_EQ(valid.validInput().confidence, 7);
  EXPECT_FALSE(valid.validInput().addNextStepTask);
}

}  // namespace
