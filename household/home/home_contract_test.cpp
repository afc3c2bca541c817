// Every home view, called through the real router in the states its screens
// meet, answers exactly the shape home_view_shapes.cpp declares; the dialogs
// read what was typed and the refusals carry their field.
#include "app/testing/view_contract_test.hpp"
#include "core/crypto/base64.hpp"
#include "core/dates/calendar_date.hpp"
#include "household/home/home_rules.hpp"

namespace quorbit {
namespace {

// Drives the app the way its dialogs do: each helper fetches a form from an editor view,
// overwrites the typed fields and leaves the rest at the editor's defaults. Several expectations
// below rest on those defaults.
class HomeContract : public testing::ViewContractTest {
 protected:
  // googletest builds a new fixture for each test, so this set-up runs ahead of each test body.
  HomeContract() { call("session.setup", {{"password", "12345678"}}); }

  // `every` is the text as typed, and "0" makes a job that doesn't repeat. The unit and the next
  // date stay at their defaults, which the tests below expect to be months and today.
  std::string addJob(const std::string& title, const std::string& every, const std::string& applianceId = "") {
    json form = view("home.jobEditor", {{"applianceId", applianceId}})["form"];
    form["title"] = title;
    form["every"] = every;
    return call("home.saveJobForm", {{"form", form}})["id"];
  }
  // Sets the name alone, so even a meter called "Gas" keeps the default kind and unit; the export
  // test expects Electricity and kWh for it.
  std::string addMeter(const std::string& name) {
    json form = view("home.meterEditor")["form"];
    form["name"] = name;
    return call("home.saveMeterForm", {{"form", form}})["id"];
  }
  // Builds the form without saving it, so a test can send it to the check, to a save that should
  // pass or to one that should be refused.
  json readingForm(const std::string& meterId, const std::string& date, const std::string& value) {
    json form = view("home.readingEditor", {{"meterId", meterId}})["form"];
    form["date"] = date;
    form["value"] = value;
    return form;
  }
};

// Walks one set of records from an empty home through editing, deleting and restoring. The closing
// expectEveryViewCalled covers the "home." prefix, so a new home view needs a call somewhere in
// this test.
TEST_F(HomeContract, EveryViewAnswersItsDeclaredShape) {
  // Called before anything is saved, so these answers are the empty states; most of the pages are
  // asked for again once there are records.
  view("home.overview");
  view("home.upkeep");
  view("home.appliances");
  view("home.meters");
  view("home.contracts");
  view("home.dashboard");
  // An id that no appliance has, for the answer a stale link gets.
  view("home.appliance", {{"id", "gone"}});

  json appliance = view("home.applianceEditor")["form"];
  appliance["name"] = "Washer";
  appliance["brand"] = "Miele";
  appliance["price"] = "649,00";
  appliance["warrantyEnd"] = addDays(today(), 20);
  const std::string washer = call("home.saveApplianceForm", {{"form", appliance}})["id"];
  view("home.checkApplianceForm", {{"form", appliance}});
  view("home.applianceEditor", {{"applianceId", washer}});
  view("home.warrantyPreset", {{"id", washer}});
  // The vault item is saved first because linking needs its id.
  json item = view("vault.editor", {{"preset", {{"kind", "warranty"}, {"title", "Washer warranty"}}}})["form"];
  const std::string vaultId = call("vault.saveForm", {{"form", item}})["id"];
  call("home.linkWarranty", {{"id", washer}, {"vaultItemId", vaultId}});
  // Asked for between linking and unlinking, so the linked state of the page is covered as well.
  view("home.appliance", {{"id", washer}});
  call("home.unlinkWarranty", {{"id", washer}});

  // Belongs to the washer, which the last check on the appliance's jobs depends on.
  const std::string boiler = addJob("Boiler service", "12", washer);
  view("home.jobEditor", {{"jobId", boiler}});
  view("home.checkJobForm", {{"form", view("home.jobEditor")["form"]}});
  view("home.doneEditor", {{"jobId", boiler}});
  json done = view("home.doneEditor", {{"jobId", boiler}})["form"];
  done["cost"] = "89,50";
  view("home.checkDoneForm", {{"form", done}});
  // `before` is the job as it stood ahead of this completion. Putting it back below makes the job
  // due today again; left completed, its 12-month repeat would move it out of the dueSoon count.
  const json before = call("home.saveDoneForm", {{"jobId", boiler}, {"form", done}})["before"];
  view("home.upkeep");
  call("home.putBackJob", {{"job", before}});

  const std::string meter = addMeter("Electricity");
  view("home.meterEditor", {{"meterId", meter}});
  view("home.checkMeterForm", {{"form", view("home.meterEditor")["form"]}});
  // The older reading is saved first and is the lower one, 1000 against 1300,5, since readings may
  // only go up. Its id is kept for the edit and for the delete and restore further down.
  const std::string first =
      call("home.saveReadingForm", {{"form", readingForm(meter, addDays(today(), -70), "1000")}})["id"];
  call("home.saveReadingForm", {{"form", readingForm(meter, addDays(today(), -1), "1300,5")}});
  view("home.readingEditor", {{"readingId", first}});
  // "x" is no number, so this covers the check's answer for a refused form.
  view("home.checkReadingForm", {{"form", readingForm(meter, today(), "x")}});
  EXPECT_TRUE(view("home.meters")["cards"][0]["readings"].empty());  // folded
  // `open` lists the meters to unfold, by id.
  const json card = view("home.meters", {{"open", {meter}}})["cards"][0];
  EXPECT_EQ(card["readingsLabel"], "All readings (2)");
  EXPECT_EQ(card["readings"].size(), 2u);
  // A page of one: the newest reading, and the count of all.
  const json paged = view("home.meters", {{"open", {meter}}, {"limit", 1}})["cards"][0];
  ASSERT_EQ(paged["readings"].size(), 1u);
  EXPECT_EQ(paged["readings"][0]["id"], card["readings"][0]["id"]);
  EXPECT_EQ(paged["shown"], 1);
  EXPECT_EQ(paged["total"], 2);

  json contract = view("home.contractEditor")["form"];
  contract["provider"] = "Vattenfall";
  contract["endDate"] = addDays(today(), 40);
  const std::string energy = call("home.saveContractForm", {{"form", contract}})["id"];
  view("home.checkContractForm", {{"form", contract}});
  view("home.contractEditor", {{"contractId", energy}});
  view("home.contracts");
  view("home.overview");
  view("home.dashboard");
  // The job due today and the contract's reminder; the warranty is 20 days off.
  EXPECT_EQ(view("home.counts")["dueSoon"], 2);

  // The confirmations are asked while the records still exist, ahead of the deletions.
  view("home.deleteJobConfirmation", {{"id", boiler}});
  view("home.deleteApplianceConfirmation", {{"id", washer}});
  view("home.deleteMeterConfirmation", {{"id", meter}});
  view("home.deleteContractConfirmation", {{"id", energy}});
  // The inner call runs first: it deletes the record and hands back `removed`, which the outer
  // call restores from. Each record is back before the next one is deleted.
  call("home.restoreReading", {{"removed", call("home.deleteReading", {{"id", first}})["removed"]}});
  call("home.restoreJob", {{"removed", call("home.deleteJob", {{"id", boiler}})["removed"]}});
  call("home.restoreAppliance", {{"removed", call("home.deleteAppliance", {{"id", washer}})["removed"]}});
  call("home.restoreMeter", {{"removed", call("home.deleteMeter", {{"id", meter}})["removed"]}});
  call("home.restoreContract", {{"removed", call("home.deleteContract", {{"id", energy}})["removed"]}});
  // Both the job and the washer have been deleted and restored by now, so the one job listed shows
  // that their link survived.
  EXPECT_EQ(view("home.appliance", {{"id", washer}})["jobs"].size(), 1u);
  expectEveryViewCalled("home.");
}

// Guards against an edit that rounds: a reading opened and saved without changes must keep all
// five decimals.
TEST_F(HomeContract, AnUnchangedReadingEditKeepsEveryStoredDecimal) {
  const std::string meter = addMeter("Gas");
  const std::string id =
      call("home.saveReadingForm", {{"form", readingForm(meter, addDays(today(), -2), "1234,56789")}})["id"];
  // A later reading just above the first, 1234,5679 against 1234,56789, leaves almost no room for
  // the earlier value to grow.
  call("home.saveReadingForm", {{"form", readingForm(meter, addDays(today(), -1), "1234,5679")}});
  const json editor = view("home.readingEditor", {{"readingId", id}});
  EXPECT_EQ(editor["form"]["value"], "1234,56789");
  call("home.saveReadingForm", {{"readingId", id}, {"form", editor["form"]}});
  // Goes to the base class's call to get the whole answer with its error, as this save is meant to
  // be refused.
  const json lower = BridgeTest::call("home.saveReadingForm", {{"form", readingForm(meter, today(), "1000")}});
  // 1000 is below both earlier readings, and the message names the nearest one, from yesterday,
  // not the one two days back.
  EXPECT_EQ(lower["error"]["field"], "value");
  EXPECT_EQ(lower["error"]["message"],
            "Meter readings only go up: on " + addDays(today(), -1) + " it already read 1234.5679.");
}

// One check can report several fields at once: here the title is left blank, the repeat is one
// past its limit of 120 and the date is cleared.
TEST_F(HomeContract, DialogChecksComeInTheirOrderWithTheFormsSentences) {
  json job = view("home.jobEditor")["form"];
  job["every"] = "121";
  job["nextDue"] = "";
  const json checked = view("home.checkJobForm", {{"form", job}});
  EXPECT_EQ(checked["errors"]["title"], "Give the job a name.");
  EXPECT_EQ(checked["errors"]["every"], "Repeat must be a whole number from 0 to 120.");
  EXPECT_EQ(checked["errors"]["nextDue"], "Pick the next date.");
  job["every"] = "3";
  // The title and date are still wrong, yet the hint is answered, so it doesn't wait for a valid
  // form.
  EXPECT_EQ(view("home.checkJobForm", {{"form", job}})["repeatHint"], "Every 3 months");

  json contract = view("home.contractEditor")["form"];
  contract["provider"] = "Ziggo";
  contract["monthly"] = "abc";
  // Past the limit of 365 days.
  contract["noticeDays"] = "400";
  contract["startDate"] = "2026-05-01";
  contract["endDate"] = "2026-04-01";
  const json refused = view("home.checkContractForm", {{"form", contract}});
  EXPECT_EQ(refused["errors"]["monthly"], "Enter the monthly cost like 89,50.");
  EXPECT_EQ(refused["errors"]["noticeDays"], "Notice period must be 0 to 365 days.");
  // Blank cost and notice are accepted, which leaves the reversed dates, wrong from the start, as
  // the error to read.
  contract["monthly"] = "";
  contract["noticeDays"] = "";
  EXPECT_EQ(view("home.checkContractForm", {{"form", contract}})["errors"]["endDate"],
            "The end date is before the start date.");
}

TEST_F(HomeContract, PagesWordTheirCountsCostsAndQuestions) {
  EXPECT_EQ(view("home.overview")["empty"]["action"], "Add a maintenance job");
  // Without a repeat, the first completion finishes the job, hence "0 planned" and one entry under
  // done below.
  const std::string job = addJob("Filters", "0");
  // Two completions of the same job, three days ago with a cost and yesterday without. Both enter
  // the cost log, but only the first adds to the total of 12,00.
  for (const auto& [days, cost] : {std::pair{-3, "12,00"}, std::pair{-1, ""}}) {
    json done = view("home.doneEditor", {{"jobId", job}})["form"];
    done["date"] = addDays(today(), days);
    done["cost"] = cost;
    call("home.saveDoneForm", {{"jobId", job}, {"form", done}});
  }
  const json upkeep = view("home.upkeep");
  // A no-break space joins the sign and the amount. The escape takes exactly four hex digits, so
  // the 12 after it stays text.
  const std::string twelve = "€\u00a012,00";  // the default money format
  EXPECT_EQ(upkeep["subtitle"], "0 planned · " + twelve + " spent in total");
  ASSERT_EQ(upkeep["done"].size(), 1u);
  EXPECT_EQ(upkeep["done"][0]["repeat"], "doesn't repeat");
  ASSERT_EQ(upkeep["costLog"].size(), 2u);
  EXPECT_EQ(upkeep["costLog"][0]["cost"], "–");  // newest first
  EXPECT_EQ(upkeep["costLog"][1]["cost"], twelve);
  EXPECT_EQ(view("home.overview")["subtitle"], "Nothing due in the next 30 days");

  json appliance = view("home.applianceEditor")["form"];
  appliance["name"] = "Fridge";
  const std::string fridge = call("home.saveApplianceForm", {{"form", appliance}})["id"];
  json item = view("vault.editor", {{"preset", {{"kind", "warranty"}, {"title", "Fridge warranty"}}}})["form"];
  // The appliance form was given no end date, so the five days in the pill trace back to this
  // vault item.
  item["expiryDate"] = addDays(today(), 5);
  call("home.linkWarranty", {{"id", fridge}, {"vaultItemId", call("vault.saveForm", {{"form", item}})["id"]}});
  EXPECT_EQ(view("home.deleteApplianceConfirmation", {{"id", fridge}})["text"],
            "The appliance and its attached files are deleted. Its warranty stays in the Vault.");
  const json row = view("home.appliances")["rows"][0];
  EXPECT_EQ(row["pill"]["label"], "Warranty ends in 5 days");
  EXPECT_TRUE(row["inVault"]);
  // The warranty is the one thing; the finished job no longer counts.
  EXPECT_EQ(view("home.overview")["subtitle"], "1 thing coming up");
}

TEST_F(HomeContract, TheExportsCarryJobsReadingsAndTheLastDayToCancel) {
  // Repeats each month, so completing it today moves the next date one month on.
  const std::string job = addJob("Boiler service", "1");
  json done = view("home.doneEditor", {{"jobId", job}})["form"];
  done["cost"] = "89,50";
  call("home.saveDoneForm", {{"jobId", job}, {"form", done}});
  const std::string meter = addMeter("Gas");
  call("home.saveReadingForm", {{"form", readingForm(meter, today(), "1234,5")}});
  json contract = view("home.contractEditor")["form"];
  contract["provider"] = "Vattenfall";
  // Ending in 100 days with 30 days' notice makes day 70 the last one to cancel, the date the
  // contract row must carry.
  contract["endDate"] = addDays(today(), 100);
  contract["noticeDays"] = "30";
  call("home.saveContractForm", {{"form", contract}});

  // Decodes the export and returns its second line without the line break. The first is the
  // header, and each export here holds a single record.
  const auto csvRow = [&](const char* key) {
    const auto bytes = crypto::fromBase64(result("exports.csv", {{"key", key}})["base64"].get<std::string>());
    const std::string text(bytes.begin(), bytes.end());
    const auto start = text.find("\r\n") + 2;
    return text.substr(start, text.find("\r\n", start) - start);
  };
  // Uses the app's own month rule, so the expectation also holds when today is the last day of a
  // long month.
  const std::string next = home::addInterval(today(), 1, "month");
  // Fields are split by semicolons, so the decimal comma in 89,50 needs no quotes; neighbouring
  // semicolons are empty fields.
  EXPECT_EQ(csvRow("homeMaintenance"), "Boiler service;;every 1 month;" + next + ";" + today() + ";89,50;;");
  EXPECT_EQ(csvRow("meterReadings"), "Gas;Electricity;" + today() + ";1234,5;kWh;");
  // The monthly cost was never typed and comes out as 0,00.
  EXPECT_EQ(csvRow("homeContracts"),
            "Vattenfall;Energy;;0,00;;" + addDays(today(), 100) + ";30;" + addDays(today(), 70) + ";;");
  EXPECT_EQ(result("exports.calendarCount", {{"switches", {"home"}}})["countLine"], "2 events");
}

}  // namespace
}  // namespace quorbit
