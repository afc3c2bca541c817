// The deadlines bridge as the screens use it: the dialog, Done with Undo,
// the linked note and task, the "Remind me" picker and delete with Undo.
#include <gtest/gtest.h>

#include "app/testing/bridge_test.hpp"

namespace quorbit {
namespace {

// Starts each test in an unlocked session, because the deadlines reads are refused while it is
// locked.
class DeadlinesBridge : public testing::BridgeTest {
 protected:
  DeadlinesBridge() { setUpUnlocked(); }
  // Saves through the same method as the dialog, with the interval as text the way a field
  // delivers it, and gives back the new id.
  std::string add(const std::string& title, const std::string& date, const std::string& unit) {
    return result("deadlines.saveForm", {{"form",
                                          {{"title", title},
                                           {"date", date},
                                           {"repeatUnit", unit},
                                           {"repeatInterval", "1"},
                                           {"reminderDays", {14, 1}}}}})["id"];
  }
  // Asks for the page afresh on each call, so a check sees the state after the latest operation.
  json sections() { return result("deadlines.page")["upcoming"]["sections"]; }
};

// Due today, the deadline counts as needing attention. Done moves it a year on, far outside its 14
// lead days, so the count falls to 0 and it lands under Later. Undo sends back the record from
// before, which had no history entry, so the done list is empty again.
TEST_F(DeadlinesBridge, DoneMovesAYearlyDeadlineOnAndUndoPutsItBack) {
  // Taken from the bridge itself, so the deadline falls on the day the session takes as today.
  const std::string today = result("format.context")["today"];
  const std::string id = add("Car insurance", today, "year");
  EXPECT_EQ(sections()[0]["title"], "Needs attention");
  EXPECT_EQ(result("deadlines.counts")["upcoming"], 1);
  const json done = result("deadlines.markDone", {{"id", id}});
  // rfind with position 0 matches only at the start. The next date is left out of the check, since
  // it depends on today.
  EXPECT_EQ(done["notice"].get<std::string>().rfind("“Car insurance” done. Next: ", 0), 0u);
  EXPECT_EQ(result("deadlines.counts")["upcoming"], 0);
  EXPECT_EQ(sections()[0]["title"], "Later");
  EXPECT_EQ(result("deadlines.putBack", {{"deadline", done["before"]}})["notice"], "Marked as not done");
  EXPECT_EQ(result("deadlines.counts")["upcoming"], 1);
  EXPECT_EQ(result("deadlines.page", {{"show", "done"}})["done"]["history"].size(), 0u);
}

// Follows a link from both ends: the new note and task take over the deadline's title and date,
// and the page then shows them as chips. The task has no list of its own, so its chip leads to the
// Inbox.
TEST_F(DeadlinesBridge, NewLinkedNoteAndTaskShowAsChips) {
  const std::string id = add("Tax return", "2026-05-01", "none");
  const json note = result("deadlines.newLinkedNote", {{"id", id}});
  EXPECT_EQ(note["to"], "/notes/" + note["noteId"].get<std::string>());
  EXPECT_EQ(result("deadlines.newLinkedTask", {{"id", id}})["notice"], "Task added to your Inbox, due 01-05-2026");
  const json row = sections()[0]["rows"][0];
  EXPECT_EQ(row["notes"][0]["label"], "Tax return");
  EXPECT_EQ(row["tasks"][0]["to"], "/tasks/inbox");
  EXPECT_EQ(error("deadlines.newLinkedNote", {{"id", "gone"}})["message"], "That deadline no longer exists.");

  // A note deleted elsewhere shows no chip, and the link stays in the record.
  result("notes.delete", {{"id", note["noteId"]}});
  // The page shows only notes that still exist, while the editor returns the ids as stored. A save
  // from the dialog therefore does not lose the link.
  EXPECT_EQ(sections()[0]["rows"][0]["notes"].size(), 0u);
  EXPECT_EQ(result("deadlines.editor", {{"deadlineId", id}})["form"]["noteIds"], json::array({note["noteId"]}));
}

// Toggling a value in the list removes it, and one outside the list joins it. With eight values
// held, toggling 0 makes nine, and the cut after sorting drops the 0 again without an error. The
// typed field is stricter: a ninth value is refused with a message, though typing one that is
// already there is fine even when the list is full. Spaces around the number are ignored.
TEST_F(DeadlinesBridge, RemindMeNormalisesAfterEveryChange) {
  const struct {
    json params;
    json values;
    json error;
  } rows[] = {
      {{{"values", {14, 1}}, {"toggle", 3}}, {14, 3, 1}, nullptr},
      {{{"values", {14, 1}}, {"toggle", 14}}, {1}, nullptr},
      {{{"values", {1, 3, 7, 14, 30, 60, 90, 120}}, {"toggle", 0}}, {120, 90, 60, 30, 14, 7, 3, 1}, nullptr},
      {{{"values", {14}}, {"add", "2.5"}}, {14}, "Enter a whole number of days from 0 to 365."},
      {{{"values", {14}}, {"add", ""}}, {14}, "Enter a whole number of days from 0 to 365."},
      {{{"values", {1, 2, 3, 4, 5, 6, 7, 8}}, {"add", "9"}},
       {8, 7, 6, 5, 4, 3, 2, 1},
       "You can have at most 8 reminders."},
      {{{"values", {1, 2, 3, 4, 5, 6, 7, 8}}, {"add", "8"}}, {8, 7, 6, 5, 4, 3, 2, 1}, nullptr},
      {{{"values", {14}}, {"add", " 63 "}}, {63, 14}, nullptr},
  };
  for (const auto& row : rows) {
    const json answer = result("deadlines.remindMe", row.params);
    EXPECT_EQ(answer["values"], row.values) << row.params.dump();
    // A nullptr in the table is a JSON null, so an accepted change must answer null as its error.
    EXPECT_EQ(answer["error"], row.error) << row.params.dump();
  }
  // With neither toggle nor add the method only describes the list it was given.
  EXPECT_EQ(result("deadlines.remindMe", {{"values", json::array()}})["counter"], "No reminder");
}

// Each row breaks one field only, so the field named in the failure is certain. A title of one
// space counts as empty, and 121 characters is one over the limit. The interval has a separate
// message for empty, fractional, too small and too large.
TEST_F(DeadlinesBridge, TheDialogRefusesWhatItCannotSave) {
  const struct {
    json form;
    const char* field;
    const char* message;
  } rows[] = {
      {{{"title", " "}, {"date", "2026-05-01"}}, "title", "Give the deadline a name."},
      {{{"title", std::string(121, 'x')}, {"date", "2026-05-01"}}, "title", "Keep the name under 120 characters."},
      {{{"title", "x"}, {"date", ""}}, "date", "Choose a date."},
      {{{"title", "x"}, {"date", "2026-05-01"}, {"repeatUnit", "week"}, {"repeatInterval", ""}},
       "repeatInterval",
       "Enter a number."},
      {{{"title", "x"}, {"date", "2026-05-01"}, {"repeatUnit", "week"}, {"repeatInterval", "1.5"}},
       "repeatInterval",
       "Use a whole number."},
      {{{"title", "x"}, {"date", "2026-05-01"}, {"repeatUnit", "week"}, {"repeatInterval", "0"}},
       "repeatInterval",
       "At least 1."},
      {{{"title", "x"}, {"date", "2026-05-01"}, {"repeatUnit", "week"}, {"repeatInterval", "100"}},
       "repeatInterval",
       "At most 99."},
  };
  for (const auto& row : rows) {
    const json failure = error("deadlines.saveForm", {{"form", row.form}});
    EXPECT_EQ(failure["field"], row.field);
    EXPECT_EQ(failure["message"], row.message);
  }
}

// Delete hands back the whole record and restore stores it again, so the deadline returns under
// its old id.
TEST_F(DeadlinesBridge, DeleteWithUndoKeepsTheRecord) {
  const std::string id = add("Passport", "2026-05-01", "none");
  const json removed = result("deadlines.deleteDeadline", {{"id", id}});
  EXPECT_EQ(removed["notice"], "Deadline “Passport” deleted");
  // This was the only deadline, so the page falls back to its empty state.
  EXPECT_EQ(result("deadlines.page")["empty"]["title"], "Never miss a renewal again");
  EXPECT_EQ(result("deadlines.restoreDeadline", {{"deadline", removed["removed"]}})["notice"], "Deadline restored");
  EXPECT_EQ(result("deadlines.page")["upcoming"]["sections"][0]["rows"][0]["id"], id);
}

}  // namespace
}  // namespace quorbit
