// The journal bridge methods through the real router and core thread.
#include <gtest/gtest.h>

#include "app/testing/bridge_test.hpp"
#include "core/dates/calendar_date.hpp"

namespace quorbit {
namespace {

// Starts each test with the set-up done and takes today from the app's own format.context answer,
// so the dates in the tests follow the day the app believes it is.
class JournalBridge : public testing::BridgeTest {
 protected:
  JournalBridge() {
    setUpUnlocked();
    today = result("format.context")["today"];
  }
  // For saves that should succeed; the tests of refused saves call error directly.
  json save(const std::string& date, json values) {
    return result("journal.save", {{"date", date}, {"values", std::move(values)}});
  }
  std::string today;
};

TEST_F(JournalBridge, LimitsComeBackAsFieldErrors) {
  struct Case {
    json values;
    std::string field, message;
  };
  // Each value is one character over its limit: 301, 50001 and 5001. The long gratitude line is
  // the second of three, so its field is gratitude.1, counted from zero.
  const Case cases[] = {
      {{{"gratitude", {"", std::string(301, 'a'), ""}}}, "gratitude.1", "Keep each line under 300 characters."},
      {{{"text", std::string(50001, 'a')}}, "text", "This entry is too long (50,000 characters max)."},
      {{{"review", {{"wins", ""}, {"challenges", ""}, {"lessons", std::string(5001, 'a')}, {"focus", ""}}}},
       "review.lessons",
       "Keep this under 5,000 characters."},
  };
  for (const Case& c : cases) {
    const json e = error("journal.save", {{"date", today}, {"values", c.values}});
    EXPECT_EQ(e["field"], c.field);
    EXPECT_EQ(e["message"], c.message);
  }
  EXPECT_FALSE(result("journal.page")["exists"].get<bool>()) << "nothing was written";
}

TEST_F(JournalBridge, ThePageShowsTheDayTheStreakAndRecentEntries) {
  const std::string yesterday = addDays(today, -1);
  // A save with nothing but blank lines creates no entry, so the page below still shows its texts
  // for an empty journal.
  EXPECT_FALSE(save(today, {{"gratitude", {"", "", ""}}})["exists"].get<bool>());
  json page = result("journal.page");
  EXPECT_EQ(page["subtitle"], "One entry per day");
  EXPECT_EQ(page["recent"]["empty"], "No entries yet. Start with today.");

  EXPECT_TRUE(save(yesterday, {{"mood", 4}, {"text", "Walked   by the\nsea"}})["exists"].get<bool>());
  // With yesterday saved above, this makes two days in a row, hence the 2-day streak expected
  // below.
  save(today, {{"gratitude", {"Tea", "", "Sun"}}});
  page = result("journal.page", {{"date", addDays(today, 1)}});
  EXPECT_EQ(page["date"], today) << "a future day shows today";
  EXPECT_EQ(page["heading"], "Today");
  EXPECT_TRUE(page["next"].is_null());
  EXPECT_EQ(page["subtitle"], "2-day writing streak");
  // The blank middle line is closed up and the list is filled to three again, so Tea, blank, Sun
  // comes back as Tea, Sun, blank.
  EXPECT_EQ(page["values"]["gratitude"], json({"Tea", "Sun", ""}));
  EXPECT_EQ(page["recent"]["entries"][0]["snippet"], "Tea, Sun");
  // The run of spaces and the line break each shrink to one space in the snippet.
  EXPECT_EQ(page["recent"]["entries"][1]["snippet"], "Walked by the sea");
  EXPECT_EQ(page["recent"]["entries"][1]["emoji"], "🙂");

  page = result("journal.page", {{"date", yesterday}});
  EXPECT_EQ(page["heading"], "Yesterday");
  EXPECT_EQ(page["next"]["to"], "/journal");
  EXPECT_EQ(page["values"]["mood"], 4);
}

TEST_F(JournalBridge, DeleteAndRestoreAnswerTheirNotices) {
  save(today, {{"text", "Hello"}});
  EXPECT_EQ(result("journal.deleteConfirmation", {{"date", today}})["title"], "Delete this journal entry?");
  const json removed = result("journal.delete", {{"date", today}});
  EXPECT_EQ(removed["notice"], "Journal entry deleted");
  // The second delete has to come before the restore, while the entry is still gone. The restore
  // then hands back the removed value exactly as the first delete returned it.
  EXPECT_EQ(error("journal.delete", {{"date", today}})["message"], "That journal entry no longer exists.");
  EXPECT_EQ(result("journal.restore", {{"entry", removed["removed"]}})["notice"], "Journal entry restored");
  EXPECT_EQ(result("journal.page")["values"]["text"], "Hello");
}

// Asks for a month far ahead and expects the current one: there is no next month, and today is
// among the days.
TEST_F(JournalBridge, TheCalendarHoldsWholeWeeksAndNeverPassesThisMonth) {
  const json calendar = result("journal.page", {{"month", "2999-01"}})["calendar"];
  EXPECT_TRUE(calendar["nextMonth"].is_null());
  for (const json& week : calendar["weeks"]) EXPECT_EQ(week.size(), 7u);
  bool todaySeen = false;
  for (const json& week : calendar["weeks"])
    for (const json& day : week) {
      if (day["today"].get<bool>()) todaySeen = true;
      // Comparing the dates as text is enough, since ISO dates sort in date order.
      EXPECT_EQ(day["future"].get<bool>(), day["date"].get<std::string>() > today);
    }
  EXPECT_TRUE(todaySeen);
}

}  // namespace
}  // namespace quorbit
