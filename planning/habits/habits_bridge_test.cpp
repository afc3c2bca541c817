// The habits bridge methods through the real router and core thread.
#include <gtest/gtest.h>

#include "app/testing/bridge_test.hpp"
#include "core/dates/calendar_date.hpp"

namespace quorbit {
namespace {

// Each test gets an unlocked session, since the habits views refuse to answer while locked. Today
// is asked from the bridge itself, so the dates sent by the tests and those worked out in the core
// come from the same source.
class HabitsBridge : public testing::BridgeTest {
 protected:
  HabitsBridge() {
    setUpUnlocked();
    today = result("format.context")["today"];
  }
  // Saves through habits.saveForm as the dialog does, so the form is flat: type, days and times
  // sit side by side instead of inside a schedule. Days and times are sent only when the schedule
  // has them; the default daily habit goes without both. Returns the new id.
  std::string add(const std::string& name, json schedule = {{"type", "daily"}}) {
    json form = {{"name", name}, {"icon", "📚"}, {"color", "#0A84FF"}, {"type", schedule["type"]}};
    if (schedule.contains("days")) form["days"] = schedule["days"];
    if (schedule.contains("times")) form["times"] = schedule["times"];
    return result("habits.saveForm", {{"form", form}})["id"];
  }
  // Looks through the active cards first and then the archived ones, so a test finds its habit on
  // either side of archiving. An id in neither list gives a null value.
  json card(const json& page, const std::string& id) {
    for (const auto& list : {page["cards"], page["archived"]})
      for (const auto& c : list)
        if (c["id"] == id) return c;
    return nullptr;
  }
  std::string today;
};

TEST_F(HabitsBridge, ToggleNoticesCountTheStreakAfterTheChange) {
  const std::string id = add("Read");
  const std::string yesterday = addDays(today, -1);
  // Starting with yesterday gives a streak of one; ticking today afterwards makes it two, which is
  // the first length the notice mentions.
  const json first = result("habits.toggleDay", {{"id", id}, {"date", yesterday}});
  EXPECT_TRUE(first["done"].get<bool>());
  // A match at position 0 checks only how the notice begins, which leaves the wording of the day
  // open.
  EXPECT_EQ(first["notice"].get<std::string>().rfind("Read: done ", 0), 0u);
  EXPECT_EQ(first["notice"].get<std::string>().find("streak"), std::string::npos) << "a streak of 1 is not mentioned";
  // No date is sent, so the method falls back to today.
  EXPECT_EQ(result("habits.toggleDay", {{"id", id}})["notice"], "Read: done today · 2 days streak");
  // Naming today outright undoes the tick made without a date, which shows that both forms reach
  // the same day.
  EXPECT_EQ(result("habits.toggleDay", {{"id", id}, {"date", today}})["notice"], "Read: marked not done today");
  EXPECT_EQ(error("habits.toggleDay", {{"id", "gone"}})["message"], "That habit no longer exists.");
  // The text has the form of a date, but February has no 30th day.
  EXPECT_EQ(error("habits.toggleDay", {{"id", id}, {"date", "2026-02-30"}})["message"], "Pick a valid day.");
}

TEST_F(HabitsBridge, ThePageCountsTodayAndFitsTheCalendarToTheCard) {
  const std::string read = add("Read");
  // Gym is never ticked here, so it is the habit still to do in both the subtitle and the counts.
  add("Gym", {{"type", "perWeek"}, {"times", 1}});
  result("habits.toggleDay", {{"id", read}});
  json page = result("habits.page");
  EXPECT_EQ(page["subtitle"], "1 of 2 done today");
  // The column count follows the width within limits: 300 gives 17, while 20 stops at 4, and 2000
  // stops at 26, the same as with no width.
  EXPECT_EQ(page["calendar"]["weeks"], 26);
  EXPECT_EQ(result("habits.page", {{"width", 300}})["calendar"]["weeks"], 17);
  EXPECT_EQ(result("habits.page", {{"width", 20}})["calendar"]["weeks"], 4);
  EXPECT_EQ(result("habits.page", {{"width", 2000}})["calendar"]["weeks"], 26);
  const json readCard = card(page, read);
  EXPECT_EQ(readCard["checkLabel"], "Read: done today. Click to undo.");
  EXPECT_EQ(readCard["figures"][0]["value"], "1");
  EXPECT_EQ(readCard["figures"][2]["value"], "100");
  EXPECT_EQ(readCard["calendar"]["label"], "Read, last 26 weeks");
  const json& frame = page["calendar"];
  // One label per weekday, Monday first, with every other one left blank.
  EXPECT_EQ(frame["rows"], json({"Mon", "", "Wed", "", "Fri", "", ""}));
  EXPECT_TRUE(frame["months"][0].is_null());
  // Today is in the last column, done; later days are upcoming; the days
  // before the habit was made count as before it.
  const json& days = frame["days"];
  const json& states = readCard["calendar"]["states"];
  // States are matched to days by index, so differing lengths must stop the test before the loop
  // reads both lists.
  ASSERT_EQ(days.size(), states.size());
  // Zero also stands for "not found": if no day is marked as today, the check for the last seven
  // entries fails.
  std::size_t todayAt = 0;
  for (std::size_t i = 0; i < days.size(); ++i) {
    if (days[i]["today"].get<bool>()) todayAt = i;
    if (days[i]["future"].get<bool>()) {
      EXPECT_EQ(states[i], "upcoming");
    }
  }
  // Days run week by week, so the last column is the last seven entries. With 182 days, today must
  // be at index 175 or later.
  EXPECT_GE(todayAt, days.size() - 7);
  EXPECT_EQ(days[todayAt]["date"], today);
  EXPECT_EQ(states[todayAt], "done");
  EXPECT_EQ(states[0], "earlyMissed");
  // The weekly target met today: it reads "target reached" only when not done today.
  EXPECT_EQ(result("habits.counts")["toDo"], 1);
}

TEST_F(HabitsBridge, ArchiveAndRestoreAnswerTheirNotices) {
  const std::string id = add("Read");
  EXPECT_EQ(result("habits.update", {{"id", id}, {"changes", {{"archived", true}}}})["notice"], "Read archived");
  json page = result("habits.page");
  // An archived habit still exists, so this title differs from the "Build a habit" shown once the
  // last habit is deleted.
  EXPECT_EQ(page["empty"]["title"], "No active habits");
  EXPECT_EQ(page["showArchivedLabel"], "Show archived (1)");
  EXPECT_TRUE(page["subtitle"].is_null());
  const json archived = card(page, id);
  EXPECT_EQ(archived["menu"].size(), 3u);
  EXPECT_FALSE(archived["calendar"]["clickable"].get<bool>());
  // The dashboard goes by active habits: its text is the one for no habits although an archived
  // one exists.
  EXPECT_EQ(result("habits.dashboard")["empty"]["text"], "No habits yet.");
  EXPECT_EQ(result("habits.update", {{"id", id}, {"changes", {{"archived", false}}}})["notice"], "Read restored");
}

TEST_F(HabitsBridge, DeleteAndRestoreKeepTheHistory) {
  const std::string id = add("Read");
  result("habits.toggleDay", {{"id", id}});
  EXPECT_EQ(result("habits.deleteConfirmation", {{"id", id}})["title"], "Delete “Read”?");
  // The answer carries the whole removed record, completions included. Sending it back unchanged
  // is what lets the restored habit still be done today.
  const json removed = result("habits.deleteHabit", {{"id", id}});
  EXPECT_EQ(removed["notice"], "Read deleted");
  EXPECT_EQ(result("habits.page")["empty"]["title"], "Build a habit");
  EXPECT_EQ(result("habits.restoreHabit", {{"habit", removed["removed"]}})["notice"], "Habit restored");
  EXPECT_EQ(card(result("habits.page"), id)["doneToday"], true);
}

TEST_F(HabitsBridge, TheDialogChecksTheFormAndDefaultsItsColour) {
  const json editor = result("habits.editor");
  EXPECT_EQ(editor["form"]["color"], "#30D158");
  EXPECT_EQ(editor["form"]["days"], json({1, 2, 3, 4, 5}));
  EXPECT_EQ(editor["form"]["times"], 3);
  // Kept as the untouched base: each variant below is a copy, so its errors come from its own
  // edits.
  const json form = editor["form"];
  // Checking answers errors as data and still words the summary, whereas saving the same kind of
  // mistake is refused with an error.
  json check = result("habits.checkForm", {{"form", form}});
  EXPECT_EQ(check["errors"]["name"], "Give the habit a name.");
  EXPECT_EQ(check["summary"], "Every day. Your streak counts the scheduled days in a row you do it.");
  json weekly = form;
  // One character over the limit of 60.
  weekly["name"] = std::string(61, 'x');
  weekly["type"] = "perWeek";
  weekly["times"] = 1;
  check = result("habits.checkForm", {{"form", weekly}});
  EXPECT_EQ(check["errors"]["name"], "Keep the name under 60 characters.");
  EXPECT_EQ(check["summary"], "Once a week. Your streak counts weeks in which you reach the target.");
  EXPECT_EQ(check["timesText"], "1 time a week");
  json some = form;
  some["name"] = "Gym";
  some["type"] = "weekdays";
  some["days"] = json::array();
  const json refused = error("habits.saveForm", {{"form", some}});
  EXPECT_EQ(refused["message"], "Pick at least one day.");
  EXPECT_EQ(refused["field"], "days");
  // Days may arrive in any order.
  some["days"] = {5, 1, 3};
  EXPECT_EQ(result("habits.saveForm", {{"form", some}})["notice"], "Habit “Gym” added");
  // The saved Gym habit took the first suggested colour from the copied form, so the next new
  // habit is offered another.
  EXPECT_EQ(result("habits.editor")["form"]["color"], "#FF9F0A");
  // Editing a habit of another type starts from the defaults for days and times.
  const std::string id = add("Read");
  EXPECT_EQ(result("habits.editor", {{"habitId", id}})["form"]["days"], json({1, 2, 3, 4, 5}));
}

}  // namespace
}  // namespace quorbit
