// Every vehicles view, called through the real router in the states its
// screens meet, answers exactly the shape vehicles_view_shapes.cpp declares;
// the bridge's refusals carry their field.
#include "app/testing/view_contract_test.hpp"

namespace quorbit {
namespace {

// The helpers take the form that the editor view itself answers and change only the fields a test
// is about, so a posted form keeps the rest of what the dialog starts with.
class VehiclesContract : public testing::ViewContractTest {
 protected:
  // GoogleTest builds a new fixture for each test, so this sets up the session again before any
  // vehicles call is made.
  VehiclesContract() { call("session.setup", {{"password", "12345678"}}); }
  json vehicleForm(const std::string& name, const std::string& fuelType) {
    json form = view("vehicles.vehicleEditor")["form"];
    form["name"] = name;
    form["fuelType"] = fuelType;
    return form;
  }
  std::string addVehicle(const std::string& name, const std::string& fuelType) {
    return call("vehicles.saveVehicleForm", {{"form", vehicleForm(name, fuelType)}})["id"];
  }
  // The odometer stays text, so a test can pass it as typed: "41.200", "41,2" or nothing at all.
  // The amount and cost are valid, which leaves the date and odometer as the caller's concern.
  json logForm(const std::string& vehicleId, const std::string& date, const std::string& odometer) {
    json form = view("vehicles.logEditor", {{"vehicleId", vehicleId}})["form"];
    form["date"] = date;
    form["odometer"] = odometer;
    form["amount"] = "40,5";
    form["cost"] = "80,00";
    return form;
  }
};

// The order matters: the overview screens are first called with no vehicles, then again once there
// are vehicles, entries, a reminder and a linked bill. Each delete hands its answer straight to
// the matching restore, so the later steps still find their records.
TEST_F(VehiclesContract, EveryViewAnswersItsDeclaredShape) {
  view("vehicles.page");
  view("vehicles.dashboard");
  view("vehicles.counts");
  // An id that no vehicle has must still answer the declared shape, not a refusal.
  view("vehicles.vehicle", {{"id", "gone"}});
  const std::string car = addVehicle("Golf", "hybrid");
  const std::string scooter = addVehicle("Scooter", "electric");
  view("vehicles.vehicle", {{"id", car}});
  const std::string today = this->today();
  // The dot groups thousands, so this reads as 41200 and the second entry, at 41500 on the same
  // day, goes up.
  const std::string first = call("vehicles.saveLogForm", {{"form", logForm(car, today, "41.200")}})["id"];
  json second = logForm(car, today, "41500");
  second["kind"] = "charge";
  call("vehicles.saveLogForm", {{"form", second}});
  view("vehicles.logEditor", {{"logId", first}});
  // With "41,2" the answer carries an odometer error, so the shape is also met with its errors
  // filled in.
  view("vehicles.checkLogForm", {{"form", logForm(car, today, "41,2")}});
  view("vehicles.checkVehicleForm", {{"form", vehicleForm("", "diesel")}});
  view("vehicles.vehicleEditor", {{"vehicleId", car}});
  view("vehicles.reminderEditor", {{"vehicleId", car}});
  json reminder = view("vehicles.reminderEditor", {{"vehicleId", car}})["form"];
  reminder["dueDate"] = today;
  const std::string apk = call("vehicles.saveReminderForm", {{"form", reminder}})["id"];
  view("vehicles.reminderEditor", {{"reminderId", apk}});
  view("vehicles.checkReminderForm", {{"form", reminder}});
  // The inner call runs first: it marks the reminder done, and the record from before that is what
  // gets put back.
  call("vehicles.putBackReminder", {{"reminder", call("vehicles.markReminderDone", {{"id", apk}})["before"]}});
  call("vehicles.reopenReminder", {{"id", apk}});
  json billForm = view("bills.editor")["form"];
  billForm["name"] = "Road tax Golf";
  billForm["amount"] = "90";
  const std::string bill = call("bills.saveForm", {{"form", billForm}})["id"];
  call("vehicles.linkBill", {{"id", car}, {"billId", bill}});
  view("vehicles.billsChoice", {{"id", car}});
  // Building the argument unlinks the bill; the previous list it answers still holds the bill, so
  // setBills links it again and the views below have one to show.
  call("vehicles.setBills",
       {{"id", car}, {"billIds", call("vehicles.unlinkBill", {{"id", car}, {"billId", bill}})["previous"]}});
  view("vehicles.vehicle", {{"id", car}, {"all", true}});
  view("vehicles.page");
  view("vehicles.dashboard");
  view("vehicles.counts");
  // The archived list needs a vehicle of its own, while the car stays in use for the deletes
  // below.
  call("vehicles.setArchived", {{"id", scooter}, {"archived", true}});
  view("vehicles.page", {{"show", "archived"}});
  view("vehicles.deleteLogConfirmation", {{"id", first}});
  call("vehicles.restoreLog", {{"removed", call("vehicles.deleteLog", {{"id", first}})["removed"]}});
  view("vehicles.deleteReminderConfirmation", {{"id", apk}});
  call("vehicles.restoreReminder", {{"removed", call("vehicles.deleteReminder", {{"id", apk}})["removed"]}});
  view("vehicles.deleteVehicleConfirmation", {{"id", car}});
  call("vehicles.restoreVehicle", {{"removed", call("vehicles.deleteVehicle", {{"id", car}})["removed"]}});
  // This has to stay last, as it looks back on the calls made above.
  expectEveryViewCalled("vehicles.");
}

TEST_F(VehiclesContract, ABackwardsReadingIsRefusedUnderTheOdometer) {
  const std::string car = addVehicle("Golf", "petrol");
  call("vehicles.saveLogForm", {{"form", logForm(car, "2026-01-10", "10000")}});
  // The qualified call hands back the whole answer, so the refusal can be read from its error
  // object. 9900 km on 11 January is below the 10000 km of the day before.
  const json refused = BridgeTest::call("vehicles.saveLogForm", {{"form", logForm(car, "2026-01-11", "9.900")}});
  EXPECT_EQ(refused["error"]["field"], "odometer");
  EXPECT_EQ(refused["error"]["message"], "The odometer can't go backwards: on 10-01-2026 it already read 10.000 km.");
  // An empty odometer gives an error and still a hint with the last reading, both in one answer.
  const json checked = view("vehicles.checkLogForm", {{"form", logForm(car, "2026-01-12", "")}});
  EXPECT_EQ(checked["errors"]["odometer"], "Enter the odometer reading.");
  EXPECT_EQ(checked["hints"]["odometerHint"], "Last reading: 10.000 km");
  EXPECT_EQ(view("vehicles.counts")["activeVehicles"], 1);
}

TEST_F(VehiclesContract, TheLogDialogReadsWhatWasTypedAndFollowsTheChosenVehicle) {
  const std::string car = addVehicle("Golf", "petrol");
  const std::string ev = addVehicle("Kia", "electric");
  const std::string sold = addVehicle("Old van", "diesel");
  call("vehicles.setArchived", {{"id", sold}, {"archived", true}});
  // Vehicles in use only (an archived one's own entry keeps it).
  const json choices = view("vehicles.logEditor")["vehicles"];
  // Three vehicles were added and one archived, which leaves two. ASSERT stops the test here,
  // before choices[0] could index an empty list.
  ASSERT_EQ(choices.size(), 2u);
  EXPECT_EQ(choices[0]["label"], "Golf");
  json form = logForm(car, "2026-01-10", "41200");
  form["vehicleId"] = ev;  // a charge-only vehicle: the kind and place follow
  form["amount"] = "40";
  form["cost"] = "10";
  // The form was made for the petrol car and then switched, so the kind, place and label show that
  // the check goes by the chosen vehicle. The price is 10 / 40 = 0,25 per kWh.
  json hints = view("vehicles.checkLogForm", {{"form", form}})["hints"];
  EXPECT_EQ(hints["kind"], "charge");
  EXPECT_EQ(hints["location"], "home");
  EXPECT_EQ(hints["amountLabel"], "Energy (kWh)");
  // The escape takes exactly four hex digits, 00a0, a no-break space; the 0 after it is the first
  // digit of 0,25.
  EXPECT_EQ(hints["costHint"], "€\u00a00,25 per kWh");
  struct Case {
    const char* field;
    const char* typed;
    const char* error;  // nothing: read
  };
  // The cases sit on the edges: 2.000.000 km is read and one more is refused, and an empty cost is
  // allowed where an empty amount is not.
  const Case cases[] = {
      {"odometer", "2.000.001", "Use whole kilometres, like 41200."},
      {"odometer", "41,2", "Use whole kilometres, like 41200."},
      {"odometer", "2.000.000", nullptr},
      {"amount", "-3", "Use a number like 42,5."},
      {"amount", "0", "Use a number like 42,5."},
      {"amount", "1.234,5", nullptr},
      {"amount", "", "Enter how much you charged or filled up."},
      {"cost", "12,5x", "Use an amount like 12,50."},
      {"cost", "", nullptr},
  };
  // Each case starts from a fresh valid form, so one wrong field can't affect the next case.
  for (const Case& c : cases) {
    json typed = logForm(car, "2026-01-10", "41200");
    typed[c.field] = c.typed;
    const json errors = view("vehicles.checkLogForm", {{"form", typed}})["errors"];
    // The empty default turns a missing error into a failed comparison instead of an exception.
    if (c.error)
      EXPECT_EQ(errors.value(c.field, ""), c.error) << c.field << " " << c.typed;
    else
      EXPECT_FALSE(errors.contains(c.field)) << c.field << " " << c.typed << ": " << errors.dump();
  }
}

TEST_F(VehiclesContract, TheVehicleDialogStartsOnElectricWithTheNextColourAndEditsWhatItStored) {
  json form = view("vehicles.vehicleEditor")["form"];
  EXPECT_EQ(form["fuelType"], "electric");
  EXPECT_EQ(form["color"], "#5E5CE6");
  form["name"] = "Van";
  form["batteryKwh"] = "1000";
  form["year"] = "22";
  // A year of two digits is refused, so the form gets a full one before it is saved.
  EXPECT_EQ(view("vehicles.checkVehicleForm", {{"form", form}})["errors"]["year"], "Use a year like 2021.");
  form["year"] = "2022";
  const std::string van = call("vehicles.saveVehicleForm", {{"form", form}})["id"];
  // A stored size reads back as it was saved: no thousands group to be taken for a decimal mark.
  EXPECT_EQ(view("vehicles.vehicleEditor", {{"vehicleId", van}})["form"]["batteryKwh"], "1000");
  call("vehicles.setArchived", {{"id", van}, {"archived", true}});
  EXPECT_EQ(view("vehicles.vehicleEditor")["form"]["color"], "#0A84FF");  // archived ones count too
}

}  // namespace
}  // namespace quorbit
