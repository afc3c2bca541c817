// The checklists bridge through the real router and core thread: the
// scheduler runs in the core after a write and tells every page.
#include <gtest/gtest.h>

#include <mutex>

#include "app/testing/bridge_test.hpp"
#include "core/dates/calendar_date.hpp"

namespace quorbit {
namespace {

class ChecklistsBridge : public testing::BridgeTest {
 protected:
  ChecklistsBridge() {
    setUpUnlocked();
    app_.events().subscribe([this](const json& event) {
      if (event.value("event", "") != "notice") return;
      const std::lock_guard lock(mutex);
      notices.push_back(event["message"]);
    });
  }
  std::string create(const std::string& name) {
    const std::string id = result("checklists.createTemplate", {{"name", name}})["id"];
    result("checklists.saveTemplate",
           {{"id", id}, {"values", {{"sections", {{{"title", ""}, {"items", {{{"text", "Stretch"}}}}}}}}}});
    return id;
  }
  json repeat(const std::string& freq, const std::string& start) {
    return json{{"freq", freq},       {"interval", "1"}, {"weekdays", json::array()}, {"start", start},
                {"endType", "never"}, {"endDate", ""},   {"endCount", "10"}};
  }
  std::vector<std::string> seen() {
    const std::lock_guard lock(mutex);
    return notices;
  }
  std::mutex mutex;
  std::vector<std::string> notices;
};

TEST_F(ChecklistsBridge, ADailyRepeatStartsTodaysRunOnceAndSaysSo) {
  const std::string id = create("Morning");
  EXPECT_EQ(result("checklists.saveRepeat", {{"id", id}, {"form", repeat("daily", today())}})["notice"],
            "This checklist now repeats");
  // The pass runs on the core loop after the write; the next call comes after it.
  const json page = result("checklists.page", {{"tab", "active"}});
  ASSERT_EQ(page["runs"].size(), 1u);
  EXPECT_EQ(page["runs"][0]["when"], "Due today");
  EXPECT_EQ(seen(), (std::vector<std::string>{"Checklist “Morning” is ready for today"}));
  // Saving again moves nothing back: still one run for today.
  result("checklists.setPaused", {{"id", id}, {"paused", true}});
  result("checklists.setPaused", {{"id", id}, {"paused", false}});
  EXPECT_EQ(result("checklists.counts")["inProgress"], 1);
  // The next day comes by the `today` roll-over alone (no auto-lock meanwhile).
  result("settings.update", {{"autoLockMinutes", 0}});
  result("test.advanceClock", {{"ms", 86400000}});
  EXPECT_EQ(result("checklists.counts")["inProgress"], 2);
  EXPECT_EQ(seen().size(), 2u);
}

TEST_F(ChecklistsBridge, RepeatChecksAndPreviewComeFromTheCore) {
  const std::string id = create("Weekly");
  // The first Tuesday after today, on Mondays: the first one comes six days later.
  std::string tuesday = addDays(today(), 1);
  while (isoWeekday(*parseIsoDate(tuesday)) != 2) tuesday = addDays(tuesday, 1);
  json form = repeat("weekly", tuesday);
  form["weekdays"] = {1};
  const std::string preview = result("checklists.checkRepeat", {{"form", form}})["preview"];
  EXPECT_EQ(preview.rfind("Every week on Mon. The first one appears on ", 0), 0u) << preview;
  EXPECT_NE(preview.find(std::to_string(parseIsoDate(addDays(tuesday, 6))->day)), std::string::npos) << preview;
  // A start that has passed: the scheduler starts the latest missed one at once.
  form["start"] = addDays(today(), -8);
  EXPECT_EQ(result("checklists.checkRepeat", {{"form", form}})["preview"],
            "Every week on Mon. The first one appears today.");
  form["start"] = tuesday;
  form["interval"] = "366";
  form["endType"] = "onDate";
  form["endDate"] = addDays(tuesday, -1);
  const json checked = result("checklists.checkRepeat", {{"form", form}});
  EXPECT_EQ(checked["errors"]["interval"], "Use a whole number from 1 to 365.");
  EXPECT_EQ(checked["errors"]["endDate"], "The end date must be on or after the start date.");
  EXPECT_EQ(error("checklists.saveRepeat", {{"id", id}, {"form", form}})["field"], "endDate");
  EXPECT_EQ(error("checklists.tick", {{"id", "gone"}, {"itemId", "x"}, {"done", true}})["message"],
            "That checklist no longer exists.");
}

}  // namespace
}  // namespace quorbit
