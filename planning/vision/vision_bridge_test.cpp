// The vision bridge methods through the real router and core thread.
#include <gtest/gtest.h>

#include "app/testing/bridge_test.hpp"
#include "core/dates/calendar_date.hpp"

namespace quorbit {
namespace {

// Each test starts unlocked on a new database, which already holds the default areas such as
// "area-health".
class VisionBridge : public testing::BridgeTest {
 protected:
  VisionBridge() { setUpUnlocked(); }
  json editorForm() { return result("vision.dreamEditor")["form"]; }
  void advanceDays(int days) {
    result("settings.update", {{"autoLockMinutes", 0}});  // a day away would lock it
    // A day is 86,400,000 ms. The LL suffix makes the product 64 bits wide, as 25 days would
    // already overflow a 32-bit int.
    result("test.advanceClock", {{"ms", days * 86'400'000LL}});
  }
};

// Repairs one field at a time, so each refused save shows the next check: first the title, then
// the cost, then the year.
TEST_F(VisionBridge, ADreamFormChecksItsCostAndYear) {
  json form = editorForm();
  EXPECT_EQ(error("vision.saveDream", {{"form", form}})["message"], "Give the dream a name.");
  form["title"] = "Sail to Texel";
  form["cost"] = "1,2,3";
  EXPECT_EQ(error("vision.saveDream", {{"form", form}})["message"], "Enter an amount like 2.500 or 2500,50.");
  // The euro sign and the thousands dot are accepted on input, and the comma marks the decimals.
  // The editor later gives the same amount back as "1234,5".
  form["cost"] = "€ 1.234,5";
  // A two-digit year is refused and not completed to 2028. The error names the field, so the
  // dialog can point at it.
  form["targetYear"] = "28";
  EXPECT_EQ(error("vision.saveDream", {{"form", form}})["field"], "targetYear");
  form["targetYear"] = "2028";
  const std::string id = result("vision.saveDream", {{"form", form}})["id"];
  EXPECT_EQ(result("vision.dreamEditor", {{"id", id}})["form"]["cost"], "1234,5");
  EXPECT_EQ(result("vision.dream", {{"id", id}})["facts"][0], "Target: 2028");
}

TEST_F(VisionBridge, AGoalFromADreamKeepsItsAreaAndLinksBack) {
  json form = editorForm();
  form["title"] = "Walk the Camino";
  form["areaId"] = "area-health";
  const std::string dreamId = result("vision.saveDream", {{"form", form}})["id"];
  const std::string goalId = result("vision.turnIntoGoal", {{"id", dreamId}})["goalId"];
  // This second goal has no area and no dream. Without it the area filter below would have nothing
  // to leave out.
  json other = result("goals.editor")["form"];
  other["title"] = "Save a buffer";
  result("goals.saveForm", {{"form", other}});

  EXPECT_EQ(result("goals.page", {{"id", goalId}})["goal"]["dream"]["text"], "From dream: Walk the Camino");
  EXPECT_EQ(result("goals.editor")["dreams"][1]["label"], "Walk the Camino");
  const json chips = result("goals.list")["areas"];
  // Only two chips appear although the database holds eight areas: the entry at index 0, and
  // Health, the one area that a goal uses.
  ASSERT_EQ(chips.size(), 2u);
  EXPECT_EQ(chips[1]["label"], "💪 Health");
  const json filtered = result("goals.list", {{"area", "area-health"}});
  ASSERT_EQ(filtered["goals"].size(), 1u);
  EXPECT_EQ(filtered["goals"][0]["title"], "Walk the Camino");
  EXPECT_TRUE(filtered["areas"][1]["on"]);
}

TEST_F(VisionBridge, ASealedLetterNeverShowsItsBodyBeforeItsDay) {
  const std::string today = result("format.context")["today"];
  json form = result("vision.letterEditor")["form"];
  form["body"] = "Secret plans";
  // Today itself is refused, so the earliest day a letter can open is tomorrow.
  form["openOn"] = today;
  EXPECT_EQ(error("vision.createLetter", {{"form", form}})["message"], "Pick a day after today.");
  form["openOn"] = addDays(today, 1);
  result("vision.createLetter", {{"form", form}});

  const json sealed = result("vision.letters");
  ASSERT_EQ(sealed["sections"].size(), 1u);
  EXPECT_EQ(sealed["sections"][0]["title"], "Sealed");
  const json row = sealed["sections"][0]["letters"][0];
  EXPECT_TRUE(row["line"].get<std::string>().ends_with(" · 1 day to go"));
  EXPECT_TRUE(row["action"].is_null());
  // Searches the whole answer as text, so the body would be found under any key, not just an
  // expected one.
  EXPECT_EQ(sealed.dump().find("Secret plans"), std::string::npos);
  // Asking for the letter directly is refused as well, so hiding the body does not depend on the
  // list alone.
  EXPECT_EQ(error("vision.letter", {{"id", row["id"]}})["message"], "This letter is still sealed.");

  // The clock now stands exactly on the open day, which shows that a letter is ready on that day
  // and not the day after.
  advanceDays(1);
  EXPECT_EQ(result("vision.letters")["sections"][0]["title"], "Ready to open");
  EXPECT_EQ(result("goals.dashboard")["letters"]["text"], "A letter to your future self is ready to open");
  // Reading the letter is what marks it as opened. The checks before this call see it as ready,
  // those after it as opened, so their order matters.
  EXPECT_EQ(result("vision.letter", {{"id", row["id"]}})["body"], "Secret plans");
  const json opened = result("vision.letters");
  EXPECT_EQ(opened["sections"][0]["title"], "Opened");
  EXPECT_EQ(opened["sections"][0]["letters"][0]["action"], "Read");
  EXPECT_TRUE(result("goals.dashboard")["letters"].is_null());
}

TEST_F(VisionBridge, TheYearsThemeShowsOnTheDashboardCard) {
  const json theme = result("vision.page")["theme"];
  const std::string year = theme["year"];
  // The spaces around the text are there to be trimmed, as the dashboard subtitle below shows.
  EXPECT_EQ(result("vision.setTheme", {{"year", year}, {"text", " Year of courage "}})["notice"],
            "Theme for " + year + " saved");
  EXPECT_EQ(result("goals.dashboard")["subtitle"], year + ": Year of courage");
  // Saving an empty text removes the theme, and the notice changes to match.
  EXPECT_EQ(result("vision.setTheme", {{"year", year}, {"text", ""}})["notice"], "Theme for " + year + " removed");
  EXPECT_TRUE(result("goals.dashboard")["subtitle"].is_null());
}

TEST_F(VisionBridge, TheWheelShowsTheChangeAgainstLastMonth) {
  const json page = result("vision.page");
  const std::string month = page["wheel"]["month"], last = page["wheel"]["previousMonth"];
  EXPECT_TRUE(page["wheel"]["nextMonth"].is_null());
  // Last month is rated first, so that Health has something to compare with: 5 now against 7 then
  // gives −2.
  result("vision.rate", {{"month", last}, {"areaId", "area-health"}, {"score", 7}});
  result("vision.rate", {{"month", month}, {"areaId", "area-health"}, {"score", 5}, {"note", "Busy"}});
  result("vision.rate", {{"month", month}, {"areaId", "area-career"}, {"score", 8}});
  const json wheel = result("vision.page")["wheel"];
  EXPECT_EQ(wheel["rows"][0]["scoreText"], "5/10");
  EXPECT_EQ(wheel["rows"][0]["change"], json({{"text", "−2"}, {"up", false}}));
  // Career has a score this month but none last month, so it shows no change. Finance, the third
  // row, has no score at all and shows a dash.
  EXPECT_TRUE(wheel["rows"][1]["change"].is_null());
  EXPECT_EQ(wheel["rows"][2]["scoreText"], "–/10");
  EXPECT_EQ(wheel["chart"]["legend"], json::array({"This month", "Last month"}));
  // Scores run from 1 to 10, so 0 is refused and does not count as clearing the rating.
  EXPECT_EQ(error("vision.rate", {{"month", month}, {"areaId", "area-health"}, {"score", 0}})["field"], "score");
}

}  // namespace
}  // namespace quorbit
