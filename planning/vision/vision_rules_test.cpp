/*
 * Checks the rules with fixed values and no store or clock: cost input and its way back to text,
 * the place of new dreams, letter states, the wheel's geometry and the achievements timeline. The
 * coordinates are worked out by hand from centre 150 and radius 106, so a change to either
 * constant shows up here.
 */
#include "planning/vision/vision_rules.hpp"

#include <gtest/gtest.h>

#include "core/errors.hpp"

using namespace quorbit;
using namespace quorbit::vision;

// The pairs sit close together on purpose: "2.500" and "€2,500" are both thousands, while "12.5"
// and "2500,50" end in cents. In "€ 1.234,5" the single decimal counts as 50 cents, and an input
// with only the sign is as good as blank.
TEST(CostInput, ReadsDutchAndPlainAmounts) {
  const struct {
    const char* typed;
    std::optional<std::int64_t> cents;
  } cases[] = {
      {"2.500", 250000},     {"€ 1.234,5", 123450},       {"12.5", 1250}, {"2500,50", 250050},
      {"€2,500", 250000},    {"1 234 567", 123456700},    {"0,05", 5},    {"", std::nullopt},
      {" € ", std::nullopt}, {"1.234.567,89", 123456789}, {"99", 9900},
  };
  for (const auto& c : cases) EXPECT_EQ(parseCost(c.typed), c.cents) << c.typed;
}

// "1.2345" fails because a lone 5 follows the group .234, and "12," because a separator needs
// digits after it. The last value is well formed but too large: its fifteenth digit trips the
// limit on whole euros. An exception other than UserError is not caught and fails the test.
TEST(CostInput, RefusesWhatIsNotAnAmount) {
  for (const char* typed : {"1,2,3", "1.2345", "abc", "-5", "1.23.4", "12,", "90071992547409910"}) {
    try {
      parseCost(typed);
      ADD_FAILURE() << typed << " was accepted";
    } catch (const UserError& error) {
      EXPECT_STREQ(error.what(), kCostMessage) << typed;
    }
  }
}

// Covers no decimals, a dropped final zero and a kept inner zero. The last line goes through
// "1234,56" and back to the same cents.
TEST(CostInput, ShowsCentsForEditing) {
  EXPECT_EQ(costForEditing(250000), "2500");
  EXPECT_EQ(costForEditing(250050), "2500,5");
  EXPECT_EQ(costForEditing(250005), "2500,05");
  EXPECT_EQ(parseCost(costForEditing(123456)), 123456);
}

// {3, 5} gives -1 and not 2, because the minimum starts from 0; with -4.5 as the smallest, the
// result is -5.5.
TEST(DreamOrder, NewDreamsGoFirst) {
  const struct {
    std::vector<double> orders;
    double expected;
  } cases[] = {{{}, -1}, {{3, 5}, -1}, {{-1, 2}, -2}, {{-4.5, -1}, -5.5}};
  for (const auto& c : cases) EXPECT_EQ(newDreamOrder(c.orders), c.expected);
}

// The opening day itself already counts as ready, so the two dates lie on either side of that
// border.
TEST(LetterState, SealedUntilItsDayThenReadyUntilOpened) {
  FutureLetter letter;
  letter.openOn = "2027-03-10";
  EXPECT_EQ(letterState(letter, "2027-03-09"), LetterState::Sealed);
  EXPECT_EQ(letterState(letter, "2027-03-10"), LetterState::Ready);
  letter.openedAt = "2027-03-10T08:00:00.000Z";
  EXPECT_EQ(letterState(letter, "2027-03-11"), LetterState::Opened);
}

// Home and Money have no score. With five areas the spokes are 72 degrees apart, and Career's 5
// lies at half the radius, 53.
TEST(WheelChart, UnscoredAreasSitAtTheCentre) {
  const std::vector<WheelArea> areas = {
      {"a", "Health", "💪"}, {"b", "Career", "💼"}, {"c", "Home", "🏡"}, {"d", "Fun", "🎉"}, {"e", "Money", "💶"}};
  const nlohmann::json scores = {
      {"a", {{"score", 10}, {"note", ""}}}, {"b", {{"score", 5}, {"note", ""}}}, {"d", {{"score", 2}, {"note", ""}}}};
  const WheelChart chart = wheelChart(areas, scores, nlohmann::json::object());
  ASSERT_EQ(chart.shape.size(), 5u);
  // The first area at the top, going clockwise.
  EXPECT_NEAR(chart.shape[0].x, 150, 1e-9);
  EXPECT_NEAR(chart.shape[0].y, 150 - 106, 1e-9);
  EXPECT_NEAR(chart.shape[1].x, 150 + 53 * std::sin(2 * 3.141592653589793 / 5), 1e-9);
  EXPECT_NEAR(chart.shape[2].x, 150, 1e-9);
  EXPECT_NEAR(chart.shape[2].y, 150, 1e-9);
  EXPECT_NEAR(chart.shape[4].y, 150, 1e-9);
  // The icon sits at score 12.2, outside the outer ring: 106 * 12.2 / 10 = 129.32.
  EXPECT_NEAR(chart.spokes[0].iconAt.y, 150 - 129.32, 1e-9);
  // Exact comparison works here: each radius is a whole number divided once by 10, which rounds to
  // the same double as the literal.
  EXPECT_EQ(chart.rings, (std::vector<double>{21.2, 42.4, 63.6, 84.8, 106}));
  EXPECT_FALSE(chart.previous.has_value());
  EXPECT_EQ(chart.label, "Wheel of Life: Health 10, Career 5, Home not scored, Fun 2, Money not scored");
}

TEST(WheelChart, LastMonthShowsWhenItScoredAnyArea) {
  const std::vector<WheelArea> areas = {{"a", "Health", ""}, {"b", "Career", ""}, {"c", "Home", ""}};
  const nlohmann::json last = {{"c", {{"score", 4}, {"note", ""}}}, {"gone", {{"score", 9}, {"note", ""}}}};
  const WheelChart chart = wheelChart(areas, nlohmann::json::object(), last);
  ASSERT_TRUE(chart.previous.has_value());
  EXPECT_NEAR((*chart.previous)[0].y, 150, 1e-9);
  // The third of three spokes points 240 degrees clockwise from the top, where the sine used for y
  // is 0.5. Score 4 gives radius 42.4, so the point lies 21.2 below the centre.
  EXPECT_NEAR((*chart.previous)[2].y, 150 + 42.4 * 0.5, 1e-9);
  // Here last month has a score only for an id that is not among the areas, so no previous shape
  // is expected.
  EXPECT_FALSE(wheelChart(areas, last.at("c"), {{"gone", {{"score", 9}}}}).previous.has_value());
}

// Expects three entries out of two dreams, two goals and two milestones. The archived goal has no
// entry of its own, yet its finished milestone does.
TEST(Achievements, NewestFirstWithMilestonesOfDroppedGoals) {
  Dream dream;
  dream.id = "d1";
  dream.title = "See the aurora";
  dream.status = "achieved";
  dream.achievedOn = "2026-02-01";
  dream.reflection = "Cold and perfect";
  // Keeps achievedOn from the copied dream, which shows that a date without the achieved status is
  // not enough.
  Dream open = dream;
  open.status = "dreaming";
  goals::Goal dropped;
  dropped.id = "g1";
  dropped.title = "Marathon";
  dropped.status = "archived";
  dropped.areaId = "area-health";
  dropped.milestones = {{"m1", "First 10 km", std::nullopt, true, "2025-11-03T10:00:00.000Z", 1},
                        {"m2", "Half", std::nullopt, false, std::nullopt, 1}};
  goals::Goal achieved;
  achieved.id = "g2";
  achieved.title = "Learn Dutch";
  achieved.status = "achieved";
  achieved.achievedAt = "2026-05-20T18:30:00.000Z";
  achieved.reflection = "Dank je";
  const std::vector<const Dream*> dreams = {&dream, &open};
  const std::vector<const goals::Goal*> goalList = {&dropped, &achieved};
  const auto timeline = achievements(dreams, goalList);
  ASSERT_EQ(timeline.size(), 3u);
  EXPECT_EQ(timeline[0].kind, "goal");
  EXPECT_EQ(timeline[0].date, "2026-05-20");
  EXPECT_EQ(timeline[1].kind, "dream");
  EXPECT_EQ(timeline[1].text, "Cold and perfect");
  EXPECT_EQ(timeline[2].kind, "milestone");
  EXPECT_EQ(timeline[2].title, "First 10 km");
  // A milestone's text is the title of its goal, and its id is the goal's id.
  EXPECT_EQ(timeline[2].text, "Marathon");
  EXPECT_EQ(timeline[2].id, "g1");
  EXPECT_EQ(timeline[2].areaId, "area-health");
}
