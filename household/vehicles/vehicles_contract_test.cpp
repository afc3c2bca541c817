// Every vehicles view, called through the real router in the states its
// screens meet, answers exactly the shape vehicles_view_shapes.cpp declares;
// the bridge's refusals carry their field.
#include "app/testing/view_contract_test.hpp"

namespace quorbit {
namespace {

class VehiclesContract : public testing::ViewContractTest {
 protected:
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
  json logForm(const std::string& vehicleId, const std::string& date, const std::string& odometer) {
    json form = view("vehicles.logEditor", {{"vehicleId", vehicleId}})["form"];
    form["date"] = date;
    form["odometer"] = odometer;
    form["amount"] = "40,5";
    form["cost"] = "80,00";
    return form;
  }
};

TEST_F(VehiclesContract, EveryViewAnswersItsDeclaredShape) {
  view("vehicles.page");
  view("vehicles.dashboard");
  view("vehicles.counts");
  view("vehicles.vehicle", {{"id", "gone"}});
  const std::string car = addVehicle("Golf", "hybrid");
  const std::string scooter = addVehicle("Scooter", "electric");
  view("vehicles.vehicle", {{"id", car}});
  const std::string today = this->today();
  const std::string first = call("vehicles.saveLogForm", {{"form", logForm(car, today, "41.200")}})["id"];
  json second = logForm(car, today, "41500");
  second["kind"] = "charge";
  call("vehicles.saveLogForm", {{"form", second}});
  view("vehicles.logEditor", {{"logId", first}});
  view("vehicles.checkLogForm", {{"form", logForm(car, today, "41,2")}});
  view("vehicles.checkVehicleForm", {{"form", vehicleForm("", "diesel")}});
  view("vehicles.vehicleEditor", {{"vehicleId", car}});
  view("vehicles.reminderEditor", {{"vehicleId", car}});
  json reminder = view("vehicles.reminderEditor", {{"vehicleId", car}})["form"];
  reminder["dueDate"] = today;
  const std::string apk = call("vehicles.saveReminderForm", {{"form", reminder}})["id"];
  view("vehicles.reminderEditor", {{"reminderId", apk}});
  view("vehicles.checkReminderForm", {{"form", reminder}});
  call("vehicles.putBackReminder", {{"reminder", call("vehicles.markReminderDone", {{"id", apk}})["before"]}});
  call("vehicles.reopenReminder", {{"id", apk}});
  json billForm = view("bills.editor")["form"];
  billForm["name"] = "Road tax Golf";
  billForm["amount"] = "90";
  const std::string bill = call("bills.saveForm", {{"form", billForm}})["id"];
  call("vehicles.linkBill", {{"id", car}, {"billId", bill}});
  view("vehicles.billsChoice", {{"id", car}});
  call("vehicles.setBills",
       {{"id", car}, {"billIds", call("vehicles.unlinkBill", {{"id", car}, {"billId", bill}})["previous"]}});
  view("vehicles.vehicle", {{"id", car}, {"all", true}});
  view("vehicles.page");
  view("vehicles.dashboard");
  view("vehicles.counts");
  call("vehicles.setArchived", {{"id", scooter}, {"archived", true}});
  view("vehicles.page", {{"show", "archived"}});
  view("vehicles.deleteLogConfirmation", {{"id", first}});
  call("vehicles.restoreLog", {{"removed", call("vehicles.deleteLog", {{"id", first}})["removed"]}});
  view("vehicles.deleteReminderConfirmation", {{"id", apk}});
  call("vehicles.restoreReminder", {{"removed", call("vehicles.deleteReminder", {{"id", apk}})["removed"]}});
  view("vehicles.deleteVehicleConfirmation", {{"id", car}});
  call("vehicles.restoreVehicle", {{"removed", call("vehicles.deleteVehicle", {{"id", car}})["removed"]}});
  expectEveryViewCalled("vehicles.");
}

TEST_F(VehiclesContract, ABackwardsReadingIsRefusedUnderTheOdometer) {
  const std::string car = addVehicle("Golf", "petrol");
  call("vehicles.saveLogForm", {{"form", logForm(car, "2026-01-10", "10000")}});
  const json refused = BridgeTest::call("vehicles.saveLogForm", {{"form", logForm(car, "2026-01-11", "9.900")}});
  EXPECT_EQ(refused["error"]["field"], "odometer");
  EXPECT_EQ(refused["error"]["message"], "The odometer can't go backwards: on 10-01-2026 it already read 10.000 km.");
  const json checked = view("vehicles.checkLogForm", {{"form", logForm(car, "2026-01-12", "")}});
  EXPECT_EQ(checked["errors"]["odometer"], "Enter the odometer reading.");
  EXPECT_EQ(checked["hints"]["odometerHint"], "Last reading: 10.000 km");
  EXPECT_EQ(view("vehicles.counts")["activeVehicles"], 1);
}

TEST_F(VehiclesContract, TheVehicleDialogStartsOnElectricWithTheNextColourAndEditsWhatItStored) {
  json form = view("vehicles.vehicleEditor")["form"];
  EXPECT_EQ(form["fuelType"], "electric");
  EXPECT_EQ(form["color"], "#5E5CE6");
  form["name"] = "Van";
  form["batteryKwh"] = "1000";
  form["year"] = "22";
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
