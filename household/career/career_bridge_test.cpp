// The career module through the bridge as its screens use it: the
// application dialog with a reminder task, the board and its moves, files
// from the inbox, the education log with its CSV and printable log, courses
// with their renewal task, deletions with Undo; and every declared answer's shape.
#include <gtest/gtest.h>

#include "app/testing/view_contract_test.hpp"
#include "core/dates/calendar_date.hpp"

namespace quorbit {
namespace {

// Each test works on a core of its own through bridge calls. The helpers below build the inputs a
// screen would send.
class CareerBridge : public testing::ViewContractTest {
 protected:
  // Sets up the session with a password before anything else, as the career calls of the tests
  // need an open one.
  CareerBridge() { call("session.setup", {{"password", "12345678"}}); }

  // Starts from the form the editor itself hands out for the stage, so fields a test does not
  // touch keep the values the core gave them.
  json applicationForm(const std::string& company, const std::string& stage = "saved") {
    json form = view("career.applicationEditor", {{"stage", stage}})["form"];
    form["company"] = company;
    return form;
  }
  // Takes the ids of the files added while the dialog was open as well, so that they are kept with
  // the saved application.
  std::string addApplication(json form, json attached = json::array()) {
    return call("career.saveApplicationForm", {{"form", std::move(form)}, {"attached", std::move(attached)}})["id"];
  }
  // Puts the bytes into the inbox first and passes on only the id, just as a page does with a
  // chosen file. The type is given as PDF whatever the bytes are.
  json picked(const std::string& name, std::string bytes) {
    return {{"upload", app_.inbox().put(std::move(bytes))}, {"name", name}, {"type", "application/pdf"}};
  }
  json columnOf(const json& board, const std::string& stage) {
    for (const json& c : board["columns"])
      if (c["stage"] == stage) return c;
    // A missing column gives null, so the comparison in the test fails.
    return json();
  }
};

TEST_F(CareerBridge, AnApplicationWithANextActionGetsItsTaskUntilRejected) {
  // Starts at "offer", a stage that implies an application was sent.
  json form = applicationForm("Canal Analytics", "offer");
  form["nextAction"] = "Call Ann";
  form["nextActionDate"] = addDays(today(), 2);
  const std::string id = addApplication(form);
  const json editor = view("career.applicationEditor", {{"id", id}});
  // The test never set this date: saving filled it in because of the stage.
  EXPECT_EQ(editor["form"]["appliedDate"], today());
  EXPECT_EQ(editor["title"], "Canal Analytics");

  json board = view("career.board");
  EXPECT_EQ(board["subtitle"], "1 open application");
  EXPECT_EQ(columnOf(board, "offer")["cards"][0]["next"]["text"], "Call Ann");
  EXPECT_EQ(view("career.counts")["applications"], 1);
  const json card = view("career.dashboard");
  EXPECT_EQ(card["items"][0]["text"], "Call Ann · Canal Analytics");

  // Rejected closes the application, which the subtitle below shows by counting no open ones.
  EXPECT_EQ(call("career.moveApplication", {{"id", id}, {"stage", "rejected"}})["notice"],
            "Canal Analytics moved to Rejected");
  board = view("career.board");
  // The closed card is still on the board, so this is the count and not the text of an empty
  // board.
  EXPECT_EQ(board["subtitle"], "0 open applications");
  EXPECT_EQ(columnOf(board, "rejected")["count"], 1);
}

TEST_F(CareerBridge, BadInputIsRefusedAtItsField) {
  // The form has several faults at once, which are then mended or swapped one by one to reach each
  // message.
  json form = applicationForm("Canal");
  form["link"] = "javascript:x";
  form["salaryMin"] = "5000";
  form["salaryMax"] = "4000";
  json check = view("career.checkApplicationForm", {{"form", form}});
  EXPECT_EQ(check["errors"]["link"], "Links start with https:// or http://");
  form["link"] = "";
  check = view("career.checkApplicationForm", {{"form", form}});
  // Both amounts are readable here, so it is their order that is refused, and the message stands
  // at the upper one.
  EXPECT_EQ(check["errors"]["salaryMax"], "The top of the range is lower than the bottom.");
  form["salaryMin"] = "lots";
  check = view("career.checkApplicationForm", {{"form", form}});
  EXPECT_EQ(check["errors"]["salaryMin"], "Enter an amount like 4.500 or 4500,00.");
  // Saving checks the form again and names the same field, so skipping the check does not let bad
  // input in. The count of 0 below shows that nothing was stored.
  EXPECT_EQ(error("career.saveApplicationForm", {{"form", form}})["field"], "salaryMin");
  EXPECT_EQ(view("career.counts")["applications"], 0);

  json activity = view("career.activityEditor")["form"];
  activity["activity"] = "Webinar";
  // Zero hours, minutes beyond 59, and no number at all.
  for (const char* bad : {"0", "1:60", "abc"}) {
    activity["hours"] = bad;
    EXPECT_EQ(view("career.checkActivityForm", {{"form", activity}})["errors"]["hours"],
              "Enter the hours, like 1,5 or 1:30.")
        << bad;
  }
  json targets = view("career.targetsEditor")["form"];
  // Just above the limit of 10. The three faults are sent together and each field has to get its
  // own message.
  targets["cycleYears"] = "11";
  targets["cycleStartYear"] = "x";
  targets["yearlyTargetHours"] = "forty";
  const json errors = view("career.checkTargetsForm", {{"form", targets}})["errors"];
  EXPECT_EQ(errors["cycleYears"], "A cycle is 1 to 10 years.");
  EXPECT_EQ(errors["cycleStartYear"], "Enter the year the cycle started, like 2025.");
  EXPECT_EQ(errors["yearlyTargetHours"], "Enter hours as a number, like 40.");
}

TEST_F(CareerBridge, FilesAttachDownloadAndGoWithTheirApplication) {
  // One byte more than 10 MB, counted as 10 × 1024 × 1024, so a file of exactly that size is not
  // what is refused here.
  const json big = picked("big.pdf", std::string(10 * 1024 * 1024 + 1, 'x'));
  EXPECT_EQ(error("career.attachFile", big)["message"], "“big.pdf” is larger than 10 MB. Choose a smaller file.");
  // The name holds a path and angle brackets. The stored name must have no slash left, so it
  // cannot point to another folder.
  const json cv = call("career.attachFile", picked("../cv<1>.pdf", "abc"));
  EXPECT_EQ(cv["size"], "3 B");
  EXPECT_EQ(cv["name"].get<std::string>().find('/'), std::string::npos);
  const json file = view("career.file", {{"fileId", cv["id"]}});
  // Not the PDF type the upload claimed: the file is handed out as plain bytes.
  EXPECT_EQ(file["type"], "application/octet-stream");
  // The three bytes of "abc" fill exactly four Base64 characters, so there is no padding.
  EXPECT_EQ(file["dataUrl"], "data:application/octet-stream;base64,YWJj");

  // A cancelled dialog's file goes.
  const json stray = call("career.attachFile", picked("stray.pdf", "s"));
  call("career.discardFiles", {{"ids", {stray["id"]}}});
  EXPECT_EQ(error("career.file", {{"fileId", stray["id"]}})["message"], "That file is no longer there.");

  json form = applicationForm("Canal");
  form["cvFileId"] = cv["id"];
  // The file is named twice, as the application's CV and in the list of attached ones.
  const std::string id = addApplication(form, {cv["id"]});
  EXPECT_EQ(columnOf(view("career.board"), "saved")["cards"][0]["files"], "1 file");
  const json removed = call("career.deleteApplication", {{"id", id}});
  EXPECT_EQ(removed["notice"], "Application at Canal deleted");
  // The file went with its application, so its id leads nowhere until the undo below brings both
  // back.
  EXPECT_EQ(error("career.file", {{"fileId", cv["id"]}})["message"], "That file is no longer there.");
  // The "removed" value goes back just as the deletion gave it; the test does not look inside.
  call("career.restore", {{"removed", removed["removed"]}, {"restored", "Application restored"}});
  EXPECT_EQ(view("career.file", {{"fileId", cv["id"]}})["name"], cv["name"]);
}

TEST_F(CareerBridge, TheEducationLogCountsPrintsAndExports) {
  json activity = view("career.activityEditor")["form"];
  // Has the characters that mean something in HTML, for the check of the printable log further
  // down.
  activity["activity"] = "IFRS <update> & \"more\"";
  activity["hours"] = "1:30";
  const std::string id = call("career.saveActivityForm", {{"form", activity}})["id"];
  json page = view("career.education");
  // 1:30 is one hour and thirty minutes, shown as 1,5 with a decimal comma.
  EXPECT_EQ(page["summary"], "1,5 h · 1 activity");
  EXPECT_EQ(page["chips"][0], "Technical 1,5 h");
  EXPECT_EQ(page["progress"][0]["figure"], "1,5 h of 40 h");
  // The other kinds of period have to be answered too, even a year without any entries.
  view("career.education", {{"period", "all"}});
  view("career.education", {{"period", "cycle"}});
  view("career.education", {{"period", "1999"}});

  const json csv = view("career.logCsv", {{"period", "all"}});
  EXPECT_EQ(csv["name"], "pe-log-all-" + today() + ".csv");
  EXPECT_NE(csv["content"].get<std::string>().find("1,5"), std::string::npos);
  EXPECT_EQ(view("career.logCsv", {{"period", "cycle"}})["name"], "pe-log-cycle-" + today() + ".csv");
  // Here the period is a year, taken from the first four characters of today's date, and it
  // becomes part of the file name.
  const json log = view("career.logDocument", {{"period", today().substr(0, 4)}});
  EXPECT_EQ(log["name"], "pe-log-" + today().substr(0, 4) + ".html");
  // The title must appear escaped, or the browser would read its angle brackets as a tag.
  EXPECT_NE(log["html"].get<std::string>().find("IFRS &lt;update&gt; &amp; &quot;more&quot;"), std::string::npos);

  const json removed = call("career.deleteActivity", {{"id", id}});
  EXPECT_EQ(view("career.counts")["educationActivities"], 0);
  // Sent without the "restored" text that the undo of an application passes, so that text is
  // optional.
  call("career.restore", {{"removed", removed["removed"]}});
  EXPECT_EQ(view("career.counts")["educationActivities"], 1);
  view("career.activityEditor", {{"id", id}});
  view("career.deleteActivityConfirmation", {{"id", id}});
}

TEST_F(CareerBridge, ACertificationGetsARenewalTaskAndDeletesWithUndo) {
  json form = view("career.courseEditor")["form"];
  form["title"] = "Power BI";
  form["kind"] = "certification";
  // Near enough to today for the card to warn and for the dashboard to list it.
  form["expiryDate"] = addDays(today(), 30);
  const json saved = call("career.saveCourseForm", {{"form", form}});
  EXPECT_EQ(saved["notice"], "“Power BI” added");
  const std::string id = saved["id"];
  json page = view("career.courses");
  EXPECT_EQ(page["cards"][0]["expiry"]["tone"], "warning");
  EXPECT_EQ(view("career.dashboard")["items"][0]["text"], "Power BI");
  view("career.courseEditor", {{"id", id}});
  view("career.checkCourseForm", {{"form", form}});
  view("career.deleteCourseConfirmation", {{"id", id}});
  const json removed = call("career.deleteCourse", {{"id", id}});
  EXPECT_EQ(view("career.counts")["courses"], 0);
  call("career.restore", {{"removed", removed["removed"]}});
  EXPECT_EQ(view("career.courses")["cards"][0]["title"], "Power BI");
  // Beyond the 365 days allowed. The form is only checked here, not saved.
  form["remindDaysBefore"] = "400";
  EXPECT_EQ(view("career.checkCourseForm", {{"form", form}})["errors"]["remindDaysBefore"], "Enter 0 to 365 days.");
}

// Goes through the career views one after the other, often without using the answer, because the
// last line asks for each of them to have been called. A new career view therefore needs a call
// here too.
TEST_F(CareerBridge, EveryViewAnswersItsDeclaredShape) {
  view("career.board");
  view("career.education");
  view("career.courses");
  view("career.dashboard");
  view("career.counts");
  json form = applicationForm("A", "applied");
  form["responseDate"] = today();
  const json cv = call("career.attachFile", picked("cv.pdf", "abc"));
  form["cvFileId"] = cv["id"];
  const std::string a = addApplication(form, {cv["id"]});
  const std::string b = addApplication(applicationForm("B", "applied"));
  // Stays in its stage and only changes places: the card is put before the other one.
  call("career.moveApplication", {{"id", a}, {"stage", "applied"}, {"beforeId", b}});
  view("career.board");
  view("career.file", {{"fileId", cv["id"]}});
  view("career.applicationEditor", {{"id", a}});
  view("career.checkApplicationForm", {{"form", form}, {"id", a}});
  view("career.deleteApplicationConfirmation", {{"id", a}});
  // Deletes and undoes in one go, with the inner call's "removed" value feeding the outer one.
  call("career.restore", {{"removed", call("career.deleteApplication", {{"id", b}})["removed"]}});
  // Discarding nothing is allowed. json::array() makes an empty list, which bare braces would not.
  call("career.discardFiles", {{"ids", json::array()}});

  json targets = view("career.targetsEditor")["form"];
  view("career.checkTargetsForm", {{"form", targets}});
  // Two of the names differ only in case. The saved list keeps the first spelling and drops the
  // other, as the check below shows.
  targets["categories"] = {"Ethics", "ethics", "Law"};
  call("career.saveTargetsForm", {{"form", targets}});
  EXPECT_EQ(view("career.targetsEditor")["form"]["categories"], json({"Ethics", "Law"}));

  json activity = view("career.activityEditor")["form"];
  activity["activity"] = "Webinar";
  // Hours may also be typed as a decimal with a comma.
  activity["hours"] = "2,25";
  view("career.checkActivityForm", {{"form", activity}});
  const std::string pe = call("career.saveActivityForm", {{"form", activity}})["id"];
  view("career.activityEditor", {{"id", pe}});
  view("career.education", {{"period", "all"}});
  view("career.logCsv", {{"period", "all"}});
  view("career.logDocument", {{"period", "all"}});
  view("career.deleteActivityConfirmation", {{"id", pe}});
  call("career.restore", {{"removed", call("career.deleteActivity", {{"id", pe}})["removed"]}});

  json course = view("career.courseEditor")["form"];
  course["title"] = "SQL";
  view("career.checkCourseForm", {{"form", course}});
  const std::string c = call("career.saveCourseForm", {{"form", course}})["id"];
  view("career.courseEditor", {{"id", c}});
  view("career.courses");
  view("career.deleteCourseConfirmation", {{"id", c}});
  call("career.restore", {{"removed", call("career.deleteCourse", {{"id", c}})["removed"]}});
  view("career.dashboard");
  // Has to stay last, as it looks back at the calls made so far.
  expectEveryViewCalled("career.");
}

}  // namespace
}  // namespace quorbit
