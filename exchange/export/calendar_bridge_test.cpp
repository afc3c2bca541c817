/*
 * Checks the calendar export through the bridge: which records the switches let in, how many
 * events the count line names, and what the saved file holds. Records arrive by importing backup
 * data, then the answers of the exports methods are compared. For repeats, a checker gets an
 * event's uid, a window and the dates expected in it.
 */
#include "exchange/export/exports_fixture.hpp"

namespace quorbit {
namespace {

class CalendarBridge : public testing::ExportsBridgeTest {
 protected:
  // A monthly bill due on the 31st of January and a task repeating yearly,
  // beside the samples (one open task with a due date, a monthly bill on
  // the 31st of March, a yearly deadline).
  void addRepeatingRecords() {
    const json data = {
        {"bills",
         {{{"id", "b31"},
           {"name", "Gym"},
           {"amountCents", 2999},
           {"frequency", "monthly"},
           {"nextDueDate", "2026-01-31"},
           {"createdAt", testing::kExportsCreated}}}},
        {"tasks",
         {{{"id", "ty"},
           {"title", "Birthday card"},
           {"dueDate", "2026-12-31"},
           {"recurrence", {{"freq", "yearly"}, {"interval", 1}}},
           {"createdAt", testing::kExportsCreated}}}},
    };
    // backup.import is told only the mode, so the file has to be read first.
    read(json{{"format", "quorbit-backup"}, {"version", 1}, {"data", data}}.dump(), "more.json");
    result("backup.import", {{"mode", "merge"}});
  }
};

TEST_F(CalendarBridge, CountFollowsTheSwitchesAndAllOffGivesAnEmptyCalendar) {
  fillWithSamples();
  const json card = result("exports.page")["calendar"];
  EXPECT_EQ(card["countLine"], "3 events");  // task t1, bill b1, deadline d1
  ASSERT_EQ(card["switches"].size(), 6u);
  EXPECT_EQ(card["switches"][4]["accessibleName"], "Home and Vault dates");
  // Bills and deadlines give 2 from b1 and d1; the samples hold nothing for the other three
  // switches.
  const std::pair<json, std::string> rows[] = {
      {json::array({"tasks"}), "1 event"},
      {json::array({"bills", "deadlines"}), "2 events"},
      {json::array({"vehicles", "home", "trips"}), "0 events"},
      {json::array(), "0 events"},
  };
  for (const auto& [switches, line] : rows)
    EXPECT_EQ(result("exports.calendarCount", {{"switches", switches}})["countLine"], line) << switches.dump();

  const json empty = result("exports.calendar", {{"switches", json::array()}});
  // With no events the file is still a complete calendar, and the text is compared whole, down to
  // the CRLF line ends iCalendar asks for.
  EXPECT_EQ(bytesOf(empty),
            "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Quorbit//Quorbit//EN\r\nCALSCALE:GREGORIAN\r\n"
            "METHOD:PUBLISH\r\nX-WR-CALNAME:Quorbit\r\nEND:VCALENDAR\r\n");
  EXPECT_EQ(empty["notice"], "Calendar file saved with 0 events");
}

// Only the open reminder of a vehicle in use and the dated vault item count.
TEST_F(CalendarBridge, VehicleRemindersAndVaultExpiriesFollowTheirSwitches) {
  fillWithSamples();
  merge(testing::exportsHouseholdData(), "household.json");
  // All six switches give 5: the three sample events plus the reminder r1 and the vault item vi1.
  const std::pair<json, std::string> rows[] = {
      {json::array({"vehicles"}), "1 event"},
      {json::array({"home"}), "1 event"},
      {json::array({"tasks", "bills", "deadlines", "vehicles", "home", "trips"}), "5 events"},
  };
  for (const auto& [switches, line] : rows)
    EXPECT_EQ(result("exports.calendarCount", {{"switches", switches}})["countLine"], line) << switches.dump();
  const std::string text = bytesOf(result("exports.calendar", {{"switches", {"vehicles", "home"}}}));
  EXPECT_EQ(check("ics", text, "2"), 0);
  // r1 falls on 1 May in both years of the window, so it repeats yearly; vi1 has one date.
  EXPECT_EQ(check("ics-dates", text, "vehicle-reminder-r1@quorbit 2026-01-01 2028-01-01 2026-05-01 2027-05-01"), 0);
  EXPECT_EQ(check("ics-dates", text, "vault-vi1@quorbit 2026-01-01 2028-01-01 2027-01-31"), 0);
}

TEST_F(CalendarBridge, OtherProgramsReadTheFileAndItsRepeats) {
  fillWithSamples();
  addRepeatingRecords();
  const json file = result("exports.calendar", {{"switches", {"tasks", "bills", "deadlines"}}});
  EXPECT_EQ(file["fileName"], "quorbit-calendar-2026-03-10.ics");
  EXPECT_EQ(file["type"], "text/calendar;charset=utf-8");
  EXPECT_EQ(file["notice"], "Calendar file saved with 5 events");
  const std::string text = bytesOf(file);
  EXPECT_NE(text.find("DTSTART:20260312T080000Z\r\nDTEND:20260312T083000Z\r\n"), std::string::npos);
  EXPECT_NE(text.find("DTSTAMP:20260310T110000Z\r\n"), std::string::npos);
  EXPECT_EQ(check("ics", text, "5"), 0);
  // A bill on the 31st moves to the last day of a shorter month, 28 February and 30 April, and
  // returns to the 31st in March. In iCalendar a plain monthly rule on day 31 would skip the short
  // months.
  EXPECT_EQ(
      check("ics-dates", text, "bill-b31@quorbit 2026-01-01 2026-05-01 2026-01-31 2026-02-28 2026-03-31 2026-04-30"),
      0);
  EXPECT_EQ(check("ics-dates", text, "task-ty@quorbit 2026-01-01 2029-01-01 2026-12-31 2027-12-31 2028-12-31"), 0);
  // 12 March 2026 is a Thursday; the next dates are Monday the 23rd and Wednesday the 25th, with
  // none in the week between.
  EXPECT_EQ(check("ics-dates", text, "task-t1@quorbit 2026-03-01 2026-03-31 2026-03-12 2026-03-23 2026-03-25"), 0);
}

}  // namespace
}  // namespace quorbit
