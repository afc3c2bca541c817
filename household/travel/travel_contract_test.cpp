// Every travel view, called through the real router in the states its
// screens meet, answers exactly the shape travel_view_shapes.cpp declares;
// the dialogs refuse bad input with one sentence in their order.
#include "app/testing/view_contract_test.hpp"
#include "core/dates/calendar_date.hpp"

namespace quorbit {
namespace {

// The form helpers start from the form the editor view hands out and set just the name or title. A
// test that changes one more field therefore has one deviation from the dialog's own defaults.
class TravelContract : public testing::ViewContractTest {
 protected:
  // GoogleTest makes a new fixture object for each test, so this setup runs before every test
  // body.
  TravelContract() { call("session.setup", {{"password", "12345678"}}); }
  json tripForm(const std::string& name) {
    json form = view("travel.tripEditor")["form"];
    form["name"] = name;
    return form;
  }
  std::string addTrip(const std::string& name) { return call("travel.saveTripForm", {{"form", tripForm(name)}})["id"]; }
  json bookingForm(const std::string& tripId, const std::string& title) {
    json form = view("travel.bookingEditor", {{"tripId", tripId}})["form"];
    form["title"] = title;
    return form;
  }
  // An accepted form has no "problem" among its errors and gives "", which the tables below use as
  // the expected value for valid input.
  std::string problemOf(const std::string& method, const json& params) {
    return view(method, params)["errors"].value("problem", "");
  }
};

// The order of the calls matters: the views are first asked with no trips, then again as the trip,
// booking, template and lists come into being. Each step uses ids returned by earlier ones.
TEST_F(TravelContract, EveryViewAnswersItsDeclaredShape) {
  view("travel.page");
  view("travel.dashboard");
  view("travel.trip", {{"id", "gone"}});
  const std::string trip = addTrip("Lisbon");
  json vaultForm = view("vault.editor", {{"preset", {{"kind", "id"}}}})["form"];
  vaultForm["title"] = "Passport";
  vaultForm["holder"] = "Sam";
  // The new trip runs from day 30 to day 33, so the passport expires a week after its end. This is
  // what the warnings and the checklist note below react to.
  vaultForm["expiryDate"] = addDays(today(), 40);
  call("vault.saveForm", {{"form", vaultForm}});
  json form = bookingForm(trip, "KL1691");
  // Time and cost are typed loosely on purpose, with a dot and a decimal comma; the booking has to
  // be saved all the same.
  form["time"] = "7.15";
  form["endDate"] = addDays(today(), 31);
  form["cost"] = "189,00";
  const std::string flight = call("travel.saveBookingForm", {{"form", form}, {"tripId", trip}})["id"];
  view("travel.checkBookingForm", {{"form", form}, {"tripId", trip}});
  view("travel.bookingEditor", {{"bookingId", flight}});
  call("travel.saveBookingForm", {{"form", form}, {"tripId", trip}, {"bookingId", flight}});
  call("travel.updateBooking", {{"id", flight}, {"attachmentIds", json::array()}});
  json templateForm = view("travel.templateEditor")["form"];
  templateForm["name"] = "Beach";
  templateForm["items"] = "Essentials:\nSunscreen\nTowel";
  view("travel.checkTemplateForm", {{"form", templateForm}});
  const std::string beach = call("travel.saveTemplateForm", {{"form", templateForm}})["id"];
  view("travel.templateEditor", {{"templateId", beach}});
  // The inner copy runs first and its "removed" value is what the undo takes. The template is
  // copied again on the next line, so the trip has packing items for the checks below.
  call("travel.undoCopy", {{"removed", call("travel.copyTemplate", {{"id", trip}, {"templateId", beach}})["removed"]}});
  call("travel.copyTemplate", {{"id", trip}, {"templateId", beach}});
  call("travel.changeList",
       {{"id", trip}, {"list", "packing"}, {"change", {{"kind", "add"}, {"text", "Hat"}, {"section", "Clothes"}}}});
  const json page = view("travel.trip", {{"id", trip}});
  EXPECT_EQ(page["warnings"]["tone"], "warning");
  // Sunscreen and Towel from the copy that was kept, plus the added Hat, make 3.
  EXPECT_EQ(page["packing"]["summary"], "0 of 3 done");
  EXPECT_EQ(page["checklist"]["note"], "Your ID needs attention, see the warning at the top.");
  const std::string item = page["checklist"]["groups"][0]["items"][0]["id"];
  call("travel.changeList",
       {{"id", trip}, {"list", "checklist"}, {"change", {{"kind", "tick"}, {"itemId", item}, {"checked", true}}}});
  // The tick went to the checklist, so the packing count is still 0 of 3.
  EXPECT_TRUE(view("travel.dashboard")["trip"]["line"].get<std::string>().ends_with(" · 0/3 packed · 4 to arrange"));
  view("travel.tripEditor", {{"tripId", trip}});
  view("travel.checkTripForm", {{"form", tripForm("")}});
  view("travel.followDates", {{"previousStart", "2026-05-01"}, {"startDate", "2026-05-10"}, {"endDate", "2026-05-04"}});
  call("travel.saveTripForm", {{"form", view("travel.tripEditor", {{"tripId", trip}})["form"]}, {"tripId", trip}});
  view("travel.page");
  view("travel.page", {{"show", "past"}});
  view("travel.dashboard");
  view("travel.deleteBookingConfirmation", {{"id", flight}});
  // Each deletion is undone at once with the "removed" value it returned, so the later calls still
  // find the booking, the template and the trip.
  call("travel.restoreBooking", {{"removed", call("travel.deleteBooking", {{"id", flight}})["removed"]}});
  view("travel.deleteTemplateConfirmation", {{"id", beach}});
  call("travel.restoreTemplate", {{"removed", call("travel.deleteTemplate", {{"id", beach}})["removed"]}});
  view("travel.deleteTripConfirmation", {{"id", trip}});
  call("travel.restoreTrip", {{"removed", call("travel.deleteTrip", {{"id", trip}})["removed"]}});
  // A trip without bookings lists no days, as the refusal test below shows, so the restored trip
  // has its booking back. Days 30 to 33 make four.
  EXPECT_EQ(view("travel.trip", {{"id", trip}})["itinerary"]["days"].size(), 4u);
  // Stands at the end, after all the calls it looks back on.
  expectEveryViewCalled("travel.");
}

TEST_F(TravelContract, ANewTripStartsAMonthAheadAndItsChecksComeInOrder) {
  const json editor = view("travel.tripEditor");
  EXPECT_EQ(editor["form"]["startDate"], addDays(today(), 30));
  EXPECT_EQ(editor["form"]["endDate"], addDays(today(), 33));
  struct Case {
    json changes;
    std::string problem;
  };
  // Each row mends the fault that the row before it reported and leaves later ones in. So the
  // expected sentences show the order of the checks: name, dates, their order, budget.
  for (const Case& c : std::vector<Case>{
           {{{"name", " "}, {"startDate", ""}, {"budget", "abc"}}, "Give the trip a name."},
           {{{"startDate", ""}, {"budget", "abc"}}, "Pick the dates."},
           {{{"endDate", addDays(today(), 29)}, {"budget", "abc"}}, "The trip ends before it starts."},
           {{{"budget", "abc"}}, "Enter the budget like 1200, or leave it empty."},
           {{{"budget", "1200"}}, ""},
       }) {
    // A fresh form for each row, so changes from one row do not reach the next.
    json form = tripForm("Lisbon");
    for (const auto& [key, value] : c.changes.items()) form[key] = value;
    EXPECT_EQ(problemOf("travel.checkTripForm", {{"form", form}}), c.problem) << c.changes.dump();
  }
  // The start moves from 1 to 10 May, past the old end on 4 May. The end follows and keeps the
  // distance of three days: 13 May.
  EXPECT_EQ(view("travel.followDates",
                 {{"previousStart", "2026-05-01"}, {"startDate", "2026-05-10"}, {"endDate", "2026-05-04"}})["endDate"],
            "2026-05-13");
  // Here the new start on 2 May is still before the end, so the end stays at 4 May.
  EXPECT_EQ(view("travel.followDates",
                 {{"previousStart", "2026-05-01"}, {"startDate", "2026-05-02"}, {"endDate", "2026-05-04"}})["endDate"],
            "2026-05-04");
}

TEST_F(TravelContract, TheBookingDialogRefusesInItsOrderAndKeepsNothing) {
  const std::string trip = addTrip("Lisbon");
  struct Case {
    json changes;
    std::string problem;
  };
  // The date the dialog offers by default. The rows count from it, so they do not depend on
  // today's date.
  const std::string start = view("travel.bookingEditor", {{"tripId", trip}})["form"]["date"];
  // The checks run in the order title, date, end date, cost, times: "noon-ish" goes unmentioned
  // while the cost is wrong. The last row shows that "715" is accepted as a time and that a
  // booking may end on the day it starts.
  for (const Case& c : std::vector<Case>{
           {{{"title", ""}, {"date", ""}, {"cost", "x"}, {"time", "25:99"}}, "Give the booking a name."},
           {{{"date", ""}, {"cost", "x"}}, "Pick the date."},
           {{{"endDate", addDays(start, -1)}, {"cost", "x"}}, "It ends before it starts."},
           {{{"cost", "x"}, {"time", "noon-ish"}}, "Enter the cost like 189,00, or leave it empty."},
           {{{"endTime", "25:99"}}, "Enter times like 07:15."},
           {{{"time", "715"}, {"endDate", start}}, ""},
       }) {
    json form = bookingForm(trip, "Tram");
    for (const auto& [key, value] : c.changes.items()) form[key] = value;
    EXPECT_EQ(problemOf("travel.checkBookingForm", {{"form", form}, {"tripId", trip}}), c.problem) << c.changes.dump();
  }
  json late = bookingForm(trip, "Tram");
  late["endDate"] = addDays(start, -1);
  // BridgeTest::call gives the whole answer with its "error" part, which this check needs; the
  // fixture's own call gives the bare result.
  const json refused = BridgeTest::call("travel.saveBookingForm", {{"form", late}, {"tripId", trip}});
  EXPECT_EQ(refused["error"]["message"], "It ends before it starts.");
  EXPECT_EQ(refused["error"]["field"], "problem");
  // Saving was refused with the same sentence as the check, and no booking was left behind.
  EXPECT_EQ(view("travel.trip", {{"id", trip}})["itinerary"]["days"].size(), 0u);
}

TEST_F(TravelContract, AnUnchangedTemplateKeepsItemsThatWouldNotReadBack) {
  json form = view("travel.templateEditor")["form"];
  form["name"] = "Tech";
  EXPECT_EQ(problemOf("travel.checkTemplateForm", {{"form", form}}), "Add at least one item.");
  form["items"] = "Phone\nLaptop";
  const std::string id = call("travel.saveTemplateForm", {{"form", form}})["id"];
  // Another device stored an item that ends with a colon.
  json stored = call("travel.deleteTemplate", {{"id", id}})["removed"];
  // Turns "Laptop" into an item the dialog could not have made, since the text reader takes a line
  // ending in a colon as a section. Changing the deleted record and restoring it gets round the
  // dialog.
  stored["items"][1]["text"] = "Chargers:";
  call("travel.restoreTemplate", {{"removed", stored}});
  const json editor = view("travel.templateEditor", {{"templateId", id}});
  EXPECT_EQ(editor["form"]["items"], "Phone\nChargers:");
  EXPECT_EQ(editor["itemsNote"],
            "“Chargers:” would read differently from this text, so it stays as it is unless you edit the items.");
  // The items text goes back exactly as the editor gave it; just the name differs.
  json unchanged = editor["form"];
  unchanged["name"] = "Gadgets";
  call("travel.saveTemplateForm", {{"form", unchanged}, {"templateId", id}});
  // Two items prove that the text was not read again: that would have left "Phone" alone, with
  // "Chargers:" as an empty section.
  EXPECT_EQ(view("travel.page")["templates"]["rows"][0]["label"], "Gadgets · 2 items");
}

TEST_F(TravelContract, TheCalendarGetsTripsAndBookingsButNoCancelledOnes) {
  const std::string lisbon = addTrip("Lisbon");
  call("travel.saveBookingForm", {{"form", bookingForm(lisbon, "KL1691")}, {"tripId", lisbon}});
  const std::string porto = addTrip("Porto");
  call("travel.saveBookingForm", {{"form", bookingForm(porto, "Train")}, {"tripId", porto}});
  const auto count = [&] {
    return BridgeTest::call("exports.calendarCount", {{"switches", {"trips"}}})["result"]["countLine"];
  };
  // Two trips with one booking each: 2 trips and 2 bookings make 4.
  EXPECT_EQ(count(), "4 events");
  json form = view("travel.tripEditor", {{"tripId", porto}})["form"];
  form["status"] = "cancelled";
  call("travel.saveTripForm", {{"form", form}, {"tripId", porto}});
  // Cancelling Porto takes away both the trip and its train, leaving Lisbon and its flight.
  EXPECT_EQ(count(), "2 events");
  // Still upcoming on the travel page, never the next trip.
  EXPECT_EQ(view("travel.page")["subtitle"], "2 upcoming trips");
  EXPECT_EQ(view("travel.dashboard")["trip"]["name"], "Lisbon");
}

}  // namespace
}  // namespace quorbit
