/*
 * Checks the vehicle rules with small hand-made entries and reminders and fixed dates, so the
 * results don't depend on the clock. The helpers entry, pointers and reminder build the input;
 * several tests run a table of cases and add the case's date to the failure message. The cases sit
 * mainly on the edges: the first stop, equal dates, the 30-day limit, month ends and the turn of
 * the year.
 */
#include "household/vehicles/vehicle_rules.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace quorbit::vehicles {
namespace {

VehicleLog entry(std::string date, std::int64_t odometer, double amount, std::int64_t costCents,
                 std::string kind = "fuel", std::string id = "") {
  VehicleLog e;
  // The id must be built before `date` is moved from below. Without a given id, the date and
  // reading form one, such as "2026-01-01-10000".
  e.id = id.empty() ? date + "-" + std::to_string(odometer) : id;
  e.vehicleId = "car";
  e.date = std::move(date);
  e.odometer = odometer;
  e.amount = amount;
  e.costCents = costCents;
  e.kind = std::move(kind);
  // The same creation time is used throughout, so only date and odometer decide the order in these
  // tests.
  e.createdAt = "2026-01-01T00:00:00.000Z";
  return e;
}

// The pointers refer to the caller's vector, which must stay alive and unchanged in size while
// they are used. A temporary vector would leave them dangling after the statement.
std::vector<const VehicleLog*> pointers(const std::vector<VehicleLog>& entries) {
  std::vector<const VehicleLog*> out;
  for (const auto& e : entries) out.push_back(&e);
  return out;
}

TEST(VehicleConsumption, TheFirstEntryOnlySetsTheStart) {
  // Given out of order: the computation orders them itself.
  const std::vector<VehicleLog> three = {entry("2026-02-01", 10500, 30, 6000), entry("2026-01-01", 10000, 40, 8000),
                                         entry("2026-03-01", 11000, 35, 7000)};
  // Only the February and March stops count for the averages: 30 + 35 = 65 litres over 1000 km
  // gives 6.5. The total of 21000 cents does include January's 8000.
  const Consumption c = consumption(pointers(three));
  EXPECT_EQ(c.distanceKm, 1000);
  ASSERT_TRUE(c.fuelPer100);
  EXPECT_DOUBLE_EQ(*c.fuelPer100, 6.5);
  EXPECT_EQ(c.chargePer100, std::nullopt);
  EXPECT_EQ(c.costPer100Cents, 1300);  // (60 + 70) / 1000 km
  EXPECT_EQ(c.totalCostCents, 21000);
  EXPECT_EQ(c.lastOdometer, 11000);
  EXPECT_EQ(c.entries, 3u);

  // The stops come back in date order, so index 1 is the February entry although it was given
  // first: 30 litres over 500 km is 6. The last stop costs 7000 / 35 = 200 cents a litre.
  const auto stops = perStop(pointers(three));
  ASSERT_EQ(stops.size(), 3u);
  EXPECT_EQ(stops[0].distanceKm, std::nullopt);
  EXPECT_EQ(stops[0].per100, std::nullopt);
  EXPECT_EQ(stops[1].distanceKm, 500);
  EXPECT_DOUBLE_EQ(*stops[1].per100, 6);
  EXPECT_DOUBLE_EQ(*stops[2].per100, 7);
  EXPECT_EQ(stops[2].unitPriceCents, 200);
}

// The last odometer reading is known from one entry, but an average needs a distance, which takes
// two. An empty list gives no reading either.
TEST(VehicleConsumption, OneEntryOrNoneGivesNoAverages) {
  const std::vector<VehicleLog> one = {entry("2026-01-01", 41200, 40, 8000)};
  const Consumption c = consumption(pointers(one));
  EXPECT_EQ(c.distanceKm, 0);
  EXPECT_EQ(c.fuelPer100, std::nullopt);
  EXPECT_EQ(c.costPer100Cents, std::nullopt);
  EXPECT_EQ(c.lastOdometer, 41200);
  const Consumption none = consumption({});
  EXPECT_EQ(none.lastOdometer, std::nullopt);
  EXPECT_EQ(none.entries, 0u);
}

TEST(VehicleConsumption, AHybridHasBothAveragesButNoPerStopUse) {
  // Both averages divide by the same 400 km: 10 litres give 2.5 and 20 kWh give 5. The first 40
  // litres are left out, as they only set the start.
  const std::vector<VehicleLog> mixed = {entry("2026-01-01", 1000, 40, 8000, "fuel"),
                                         entry("2026-01-10", 1200, 20, 500, "charge"),
                                         entry("2026-01-20", 1400, 10, 2000, "fuel")};
  const Consumption c = consumption(pointers(mixed));
  EXPECT_DOUBLE_EQ(*c.fuelPer100, 2.5);
  EXPECT_DOUBLE_EQ(*c.chargePer100, 5);
  for (const StopFigures& s : perStop(pointers(mixed))) EXPECT_EQ(s.per100, std::nullopt);
  // Unit price rounds to whole cents: 500 / 20 kWh.
  EXPECT_EQ(perStop(pointers(mixed))[1].unitPriceCents, 25);
}

TEST(VehicleOdometer, ABackwardsReadingNamesTheEntryItContradicts) {
  // The last two readings run backwards. For the 15th with 12500, both later entries are lower,
  // and the expected 11500 shows that the lowest is named and not the nearest in date.
  const std::vector<VehicleLog> logged = {entry("2026-01-05", 9000, 1, 0), entry("2026-01-10", 10000, 1, 0),
                                          entry("2026-01-20", 12000, 1, 0), entry("2026-01-25", 11500, 1, 0)};
  const auto others = pointers(logged);
  struct Case {
    const char* date;
    std::int64_t odometer;
    std::optional<bool> earlier;  // nothing: accepted
    std::int64_t named;
  };
  const Case cases[] = {
      {"2026-01-30", 11900, true, 12000},                                           // the highest earlier reading
      {"2026-01-12", 9900, true, 10000},      {"2026-01-15", 12500, false, 11500},  // the lowest later reading
      {"2026-01-10", 9900, std::nullopt, 0},                                        // the same date is never compared
      {"2026-01-01", 9500, false, 9000},      {"2026-01-15", 10000, std::nullopt, 0},
      {"2026-01-10", 10000, std::nullopt, 0},
  };
  for (const Case& c : cases) {
    const auto clash = odometerClash(c.date, c.odometer, others);
    ASSERT_EQ(clash.has_value(), c.earlier.has_value()) << c.date << " " << c.odometer;
    // An accepted reading has nothing more to compare, and the optional must not be dereferenced.
    // The assertion above has already made sure that both sides agree on this.
    if (!clash) continue;
    EXPECT_EQ(clash->earlier, *c.earlier) << c.date;
    EXPECT_EQ(clash->odometer, c.named) << c.date;
  }
  // The entry of the 25th is outside the date limit, so the 12000 of the 20th is the highest. The
  // 4th lies before the first entry.
  EXPECT_EQ(lastReading(others, "2026-01-22"), 12000);
  EXPECT_EQ(lastReading(others, "2026-01-04"), std::nullopt);
}

VehicleReminder reminder(std::string due, std::int64_t repeat = 0, bool done = false) {
  VehicleReminder r;
  r.id = "r";
  r.vehicleId = "car";
  r.dueDate = std::move(due);
  r.repeatMonths = repeat;
  r.done = done;
  return r;
}

TEST(VehicleReminders, DueStateAndItsWording) {
  struct Case {
    const char* due;
    DueKind kind;
    const char* words;
  };
  // Today is 10 March. 9 April is 21 + 9 = 30 days away and still counts as soon; one day more
  // makes it later, and the wording then uses the formatted date passed in.
  const Case cases[] = {
      {"2026-03-09", DueKind::Overdue, "Overdue by 1 day"}, {"2026-03-01", DueKind::Overdue, "Overdue by 9 days"},
      {"2026-03-10", DueKind::Today, "Due today"},          {"2026-03-11", DueKind::Soon, "Due tomorrow"},
      {"2026-04-09", DueKind::Soon, "Due in 30 days"},      {"2026-04-10", DueKind::Later, "Due 10 Apr"},
  };
  for (const Case& c : cases) {
    const DueState state = dueState(reminder(c.due), "2026-03-10");
    EXPECT_EQ(state.kind, c.kind) << c.due;
    EXPECT_EQ(dueWording(state, "10 Apr"), c.words) << c.due;
  }
  // Done wins over the date: this reminder is nine days past due, yet it isn't reported as
  // overdue.
  EXPECT_EQ(dueWording(dueState(reminder("2026-03-01", 0, true), "2026-03-10"), ""), "Done");
}

TEST(VehicleReminders, MarkDonePlansFromTheDayOfMarking) {
  struct Case {
    const char* due;
    std::int64_t repeat;
    const char* today;
    const char* nextDue;
    bool done;
  };
  // 31 January plus one month has no matching day, so the last day of February is expected, the
  // 29th in the leap year 2028. The last case doesn't repeat and keeps its old due date.
  const Case cases[] = {
      {"2026-01-31", 1, "2026-01-31", "2026-02-28", false},
      {"2028-01-31", 1, "2028-01-31", "2028-02-29", false},
      {"2026-01-15", 12, "2026-03-20", "2027-03-20", false},  // two months late
      {"2026-01-15", 0, "2026-03-20", "2026-01-15", true},
  };
  for (const Case& c : cases) {
    const VehicleReminder after = markedDone(reminder(c.due, c.repeat), c.today);
    EXPECT_EQ(after.dueDate, c.nextDue) << c.due;
    EXPECT_EQ(after.done, c.done) << c.due;
    EXPECT_EQ(after.lastDoneDate, c.today) << c.due;
  }
}

TEST(VehicleReminders, AnEditKeepsDoneOnlyForTheSameDateWithoutRepeat) {
  struct Case {
    bool wasDone;
    const char* newDue;
    std::int64_t repeat;
    bool staysDone;
  };
  const Case cases[] = {
      {true, "2026-05-01", 0, true},
      {true, "2026-06-01", 0, false},
      {true, "2026-05-01", 12, false},
      {false, "2026-05-01", 0, false},
  };
  // The edited reminder is built with done = false, which makes no difference: staysDone reads
  // that flag only from the reminder before the edit.
  for (const Case& c : cases)
    EXPECT_EQ(staysDone(reminder("2026-05-01", 0, c.wasDone), reminder(c.newDue, c.repeat)), c.staysDone)
        << c.newDue << " " << c.repeat;
}

TEST(VehicleMonthlyCost, TwelveMonthsEndingNowAcrossAYearEnd) {
  const std::vector<VehicleLog> logged = {
      entry("2025-01-31", 1, 1, 999),  // thirteen months back: left out
      entry("2025-02-01", 2, 1, 1000), entry("2025-12-31", 3, 1, 500, "charge"),
      entry("2025-12-01", 4, 1, 300),  entry("2026-01-15", 5, 1, 700, "charge"),
      entry("2026-02-01", 6, 1, 100),  // next month: left out
  };
  const auto months = monthlyCost(pointers(logged), "2026-01-20");
  // The twelve slots run from February 2025 to January 2026, so index 10 is December. Its two
  // entries differ in kind and must end up in separate sums, 500 for charging and 300 for fuel.
  ASSERT_EQ(months.size(), 12u);
  EXPECT_EQ(months.front().month, "2025-02");
  EXPECT_EQ(months.front().fuelCents, 1000);
  EXPECT_EQ(months[10].month, "2025-12");
  EXPECT_EQ(months[10].chargeCents, 500);
  EXPECT_EQ(months[10].fuelCents, 300);
  EXPECT_EQ(months.back().month, "2026-01");
  EXPECT_EQ(months.back().chargeCents, 700);
  EXPECT_EQ(months.back().fuelCents, 0);
}

TEST(VehicleCalendar, OnlyOpenRemindersOfVehiclesInUse) {
  Vehicle car, sold;
  car.id = "car";
  car.name = "Golf";
  sold.id = "sold";
  sold.name = "Old van";
  sold.archived = true;
  // Only the first of these qualifies. The others each break one condition: already done, an
  // archived vehicle, and a vehicle id that is not in the list.
  VehicleReminder apk = reminder("2026-05-01", 12), done = reminder("2026-05-02", 0, true),
                  ofSold = reminder("2026-05-03"), orphan = reminder("2026-05-04");
  apk.id = "apk";
  apk.notes = "Garage 020-123";
  done.id = "done";
  ofSold.id = "s";
  ofSold.vehicleId = "sold";
  orphan.id = "o";
  orphan.vehicleId = "gone";
  const auto out = calendarReminders({&apk, &done, &ofSold, &orphan}, {&car, &sold});
  const std::vector<exports::CalendarReminder> expected = {
      {"vehicle-reminder-apk", "APK (MOT) · Golf", "2026-05-01", "Garage 020-123", 12}};
  // Comparing whole vectors also catches a reminder that should have been left out, besides a
  // wrong id, title, date, note or interval.
  EXPECT_EQ(out, expected);
}

}  // namespace
}  // namespace quorbit::vehicles
