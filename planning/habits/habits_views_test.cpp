// The page, card and badge as the screens get them, on a frozen Tuesday
// (2026-03-10) with weeks starting on Monday.
#include "planning/habits/habits_views.hpp"

#include <gtest/gtest.h>

#include "planning/habits/habits_fixture.hpp"

using namespace quorbit;
using namespace quorbit::habits;
using namespace quorbit::habits::testing;
using nlohmann::json;

namespace {

json cardNamed(const json& page, const std::string& name) {
  for (const auto& card : page["cards"])
    if (card["name"] == name) return card;
  return nullptr;
}

}  // namespace

TEST_F(HabitsStoreTest, CardLinesSayWhenAHabitIsNotDueToday) {
  const Habit weekly = create("Gym", {"perWeek", {}, 1});
  const Habit twice = create("Swim", {"perWeek", {}, 2});
  create("Piano", {"weekdays", {1, 3, 5}, 1});
  create("Read");
  store->toggleDay(weekly.id, "2026-03-09");  // Monday: this week's target met
  store->toggleDay(twice.id, "2026-03-10");
  store->toggleDay(twice.id, "2026-03-12");  // a later day of this week counts too

  const HabitsContext context(*store, formatter);
  const json page = habitsPage(context, std::nullopt);
  EXPECT_EQ(cardNamed(page, "Gym")["line"], "Once a week · 1/1 this week · target reached");
  EXPECT_EQ(cardNamed(page, "Swim")["line"], "2 times a week · 2/2 this week");
  EXPECT_EQ(cardNamed(page, "Piano")["line"], "Mon, Wed, Fri · not today");
  EXPECT_EQ(cardNamed(page, "Read")["line"], "Every day");
  EXPECT_EQ(page["subtitle"], "1 of 2 done today");

  const json card = dashboardCard(context);
  ASSERT_EQ(card["habits"].size(), 2u);
  EXPECT_EQ(card["habits"][0]["line"], "2 of 2 this week");
  EXPECT_EQ(card["habits"][1]["line"], "Not done yet");
  EXPECT_EQ(card["progress"]["percent"], 50);
  EXPECT_EQ(countsJson(context)["toDo"], 1);
}

// The badge: active habits due today and not done today.
TEST_F(HabitsStoreTest, TheBadgeCountsActiveHabitsDueAndNotDoneToday) {
  store->toggleDay(create("Done").id, today);
  create("Open");
  store->updateHabit(create("Archived").id, {{"archived", true}});
  create("Mondays", {"weekdays", {1}, 1});
  store->toggleDay(create("Met this week", {"perWeek", {}, 1}).id, "2026-03-09");
  EXPECT_EQ(countsJson(HabitsContext(*store, formatter))["toDo"], 1);
}

TEST_F(HabitsStoreTest, TheCalendarFrameFollowsTheWeekStartAndLabelsNewMonths) {
  create("Read");
  settings.weekStartsOn = 0;
  const Formatter sundays(settings, clock);
  const HabitsContext context(*store, sundays);
  const json frame = habitsPage(context, 16 * 6 + 25)["calendar"];
  EXPECT_EQ(frame["weeks"], 6);
  EXPECT_EQ(frame["rows"], json({"", "Mon", "", "Wed", "", "Fri", ""}));
  // Sunday 1 Feb .. the week of Tuesday 10 Mar: a label where March starts.
  EXPECT_EQ(frame["days"][0]["date"], "2026-02-01");
  EXPECT_EQ(frame["months"], json({nullptr, nullptr, nullptr, nullptr, "Mar", nullptr}));
}

TEST_F(HabitsStoreTest, AHabitMadeJustAfterLocalMidnightStartsThatLocalDay) {
  clock.set(1773099000000);  // 2026-03-09T23:30Z, half past midnight on the 10th in Amsterdam
  const Habit read = create("Read");
  store->toggleDay(read.id, "2026-03-10");
  const HabitsContext context(*store, formatter);
  const json page = habitsPage(context, std::nullopt);
  EXPECT_EQ(cardNamed(page, "Read")["figures"][2]["value"], "100") << "the UTC date, the 9th, is not a missed day";
  const json readCard = cardNamed(page, "Read");
  ASSERT_FALSE(readCard["calendar"]["states"].empty());
  for (const auto& state : readCard["calendar"]["states"]) EXPECT_NE(state, "missed");
}
