/*
 * Pins the travel rules to worked examples: each test builds trips, bookings, documents or
 * payments in memory, passes `today` as a fixed string where a rule needs it, and checks the
 * returned value. The builders below fill in the fields most cases share, and a test overwrites
 * the rest. Bookings belong to a trip through `tripId`, which the builders set to the same id as
 * the trip's, so a test that needs a second trip has to change it. Rules that create list items
 * get their ids from a counter, which makes those ids predictable.
 */
#include "household/travel/trip_rules.hpp"

#include <gtest/gtest.h>

#include "core/testing/user_error.hpp"

using namespace quorbit;
using namespace quorbit::travel;
using quorbit::testing::userErrorOf;
using Texts = std::vector<std::string>;

namespace {

// Every trip made here has the id "t1". Tests with several trips either compare addresses or give
// the second one its own id.
Trip tripOf(std::string start, std::string end, std::string status = "planning") {
  Trip trip;
  trip.id = "t1";
  trip.name = "Lisbon";
  trip.startDate = std::move(start);
  trip.endDate = std::move(end);
  trip.status = std::move(status);
  return trip;
}

// The id is copied from the title before the title is moved away; swapping those two steps would
// leave the id with a moved-from string. Tests can therefore expect ids such as "booking-KL1691".
Booking bookingOf(std::string title, std::string date, std::optional<std::string> time = std::nullopt,
                  std::optional<std::string> endDate = std::nullopt, std::string kind = "flight") {
  Booking b;
  b.id = title;
  b.tripId = "t1";
  b.kind = std::move(kind);
  b.title = std::move(title);
  b.date = std::move(date);
  b.time = std::move(time);
  b.endDate = std::move(endDate);
  return b;
}

// The expiry date is set whatever is passed in, so a document without one needs
// `expiryDate.reset()` afterwards.
vault::VaultItem documentOf(std::string title, std::string expiry, std::string kind = "id") {
  vault::VaultItem item;
  item.id = title;
  item.title = std::move(title);
  item.kind = std::move(kind);
  item.expiryDate = std::move(expiry);
  return item;
}

// The count lives inside the returned function: calls through one object go on as n1, n2, n3,
// while a copy of it would count on separately.
std::function<std::string()> counter() {
  return [n = 0]() mutable { return "n" + std::to_string(++n); };
}

}  // namespace

TEST(TripPhase, CountdownAcrossTheTrip) {
  const Trip trip = tripOf("2026-05-01", "2026-05-05");
  struct Case {
    std::string today, countdown;
    Phase phase;
  };
  // Both ends of the trip count as trip days: 3 May is two days after the start and so day 3 of 5,
  // and 5 May is still `now`. From 20 April it is 11 days to 1 May.
  for (const Case& c : std::vector<Case>{{"2026-04-20", "In 11 days", Phase::upcoming},
                                         {"2026-04-30", "Tomorrow", Phase::upcoming},
                                         {"2026-05-01", "Day 1 of 5", Phase::now},
                                         {"2026-05-03", "Day 3 of 5", Phase::now},
                                         {"2026-05-05", "Day 5 of 5", Phase::now},
                                         {"2026-05-06", "Done", Phase::past}}) {
    EXPECT_EQ(countdownText(trip, c.today), c.countdown) << c.today;
    EXPECT_EQ(phaseOf(trip, c.today), c.phase) << c.today;
  }
}

TEST(TripPhase, NextTripSkipsCancelledAndEndedTrips) {
  const Trip ended = tripOf("2026-04-01", "2026-04-10");
  const Trip cancelled = tripOf("2026-05-01", "2026-05-03", "cancelled");
  const Trip running = tripOf("2026-04-20", "2026-05-02");
  const Trip later = tripOf("2026-06-01", "2026-06-03");
  // The running trip is listed last but started on 20 April, so the start date decides and not the
  // position in the list. The cancelled trip starts before `later` and would win the next check if
  // it were not skipped.
  EXPECT_EQ(nextTrip({&ended, &cancelled, &later, &running}, "2026-04-25"), &running);
  EXPECT_EQ(nextTrip({&ended, &cancelled, &later}, "2026-04-25"), &later);
  EXPECT_EQ(nextTrip({&ended, &cancelled}, "2026-04-25"), nullptr);
  EXPECT_TRUE(isUpcoming(cancelled, "2026-05-03"));
  EXPECT_FALSE(isUpcoming(cancelled, "2026-05-04"));
}

TEST(IdWarnings, SixCalendarMonthsAfterTheEnd) {
  struct Case {
    std::string end, expiry;
    std::optional<bool> expired;  // nothing: no warning
  };
  // The two limits treat their own day differently. A document expiring on the end date itself is
  // already `expired`, while one expiring exactly six months after the end gives no warning: for 1
  // August the last warning day is 31 January. The end of August 2027 leads into a leap year, so
  // there the limit is 29 February.
  for (const Case& c : std::vector<Case>{
           {"2026-08-01", "2026-07-31", true},
           {"2026-08-01", "2026-08-01", true},
           {"2026-08-01", "2026-11-01", false},
           {"2026-08-01", "2027-01-31", false},
           {"2026-08-01", "2027-02-01", std::nullopt},
           {"2026-08-01", "2027-02-02", std::nullopt},
           // The limit is cut to the month's end: 31 August + 6 months is 28 February.
           {"2026-08-31", "2027-02-27", false},
           {"2026-08-31", "2027-02-28", std::nullopt},
           {"2027-08-31", "2028-02-28", false},
           {"2027-08-31", "2028-02-29", std::nullopt},
       }) {
    const Trip trip = tripOf("2026-07-20", c.end);
    const auto item = documentOf("Passport", c.expiry);
    const auto warnings = idWarnings(trip, {&item}, "2026-07-01");
    // This has to be an ASSERT: with no warning returned, reading `warnings[0]` below would be out
    // of bounds.
    ASSERT_EQ(warnings.size(), c.expired ? 1u : 0u) << c.end << " " << c.expiry;
    if (c.expired) {
      EXPECT_EQ(warnings[0].expired, *c.expired) << c.end << " " << c.expiry;
    }
  }
}

TEST(IdWarnings, OnlyIdDocumentsWithADateWhileTheTripIsNotPast) {
  const Trip trip = tripOf("2026-07-20", "2026-08-01");
  const auto card = documentOf("ID card", "2026-10-01");
  const auto passport = documentOf("Passport", "2026-07-01");
  const auto warranty = documentOf("Warranty", "2026-07-01", "warranty");
  auto undated = documentOf("Old passport", "");
  undated.expiryDate.reset();
  // Today is the trip's last day, which still gives warnings; the day after, checked at the end,
  // gives none. The card comes first in the input but expires later, so the result shows the
  // sorting.
  const auto warnings = idWarnings(trip, {&card, &warranty, &undated, &passport}, "2026-08-01");
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_EQ(warnings[0].item, &passport);  // by expiry date
  EXPECT_TRUE(warnings[0].expired);
  EXPECT_EQ(warnings[1].item, &card);
  EXPECT_TRUE(idWarnings(trip, {&card, &passport}, "2026-08-02").empty());
}

TEST(Spending, CountsPaymentsOfTheLinkedCategoryDuringTheTrip) {
  Trip trip = tripOf("2026-05-01", "2026-05-05");
  Booking flight = bookingOf("Flight", "2026-05-01");
  flight.costCents = 18900;
  Booking other = bookingOf("Elsewhere", "2026-05-01");
  other.tripId = "t2";
  other.costCents = 5000;
  const auto payment = [](std::string paid, std::string category, std::int64_t cents) {
    bills::Payment p;
    p.paidDate = std::move(paid);
    p.categoryId = std::move(category);
    p.amountCents = cents;
    return p;
  };
  // Each amount uses a different decimal place, so a wrong sum tells which payment slipped in.
  // Only the first and last trip day count: 20 + 300 = 320.
  const auto before = payment("2026-04-30", "holiday", 1);
  const auto first = payment("2026-05-01", "holiday", 20);
  const auto last = payment("2026-05-05", "holiday", 300);
  const auto after = payment("2026-05-06", "holiday", 4000);
  const auto elsewhere = payment("2026-05-03", "food", 50000);
  const std::vector<const bills::Payment*> payments{&before, &first, &last, &after, &elsewhere};
  // The trip has no linked category yet, so even payments made during it add nothing.
  EXPECT_EQ(spendingOf(trip, {&flight, &other}, payments).categoryCents, 0);
  trip.categoryId = "holiday";
  const Spending spending = spendingOf(trip, {&flight, &other}, payments);
  EXPECT_EQ(spending.bookingsCents, 18900);
  EXPECT_EQ(spending.categoryCents, 320);
  EXPECT_EQ(spending.totalCents(), 19220);
}

TEST(Spending, BudgetBar) {
  struct Case {
    std::int64_t total, budget;
    int percent;
  };
  // A budget of 0 gives 0 whatever was spent, with no division by zero. 125 of 1000 is 12.5
  // percent and rounds up to 13, 12.4 rounds down to 12, and 500 percent is cut to 100.
  for (const Case& c : std::vector<Case>{{0, 0, 0},
                                         {500, 0, 0},
                                         {0, 1000, 0},
                                         {125, 1000, 13},
                                         {124, 1000, 12},
                                         {1000, 1000, 100},
                                         {5000, 1000, 100}})
    EXPECT_EQ(budgetBarPercent(c.total, c.budget), c.percent) << c.total << " of " << c.budget;
}

namespace {

// "date: title part, ..." per day, for comparing whole itineraries.
Texts describe(const std::vector<ItineraryDay>& days) {
  Texts out;
  for (const ItineraryDay& day : days) {
    // A day outside the trip has no number, so its line reads "2026-04-30:" and a wrongly numbered
    // day shows up in the comparison.
    std::string line = day.date + (day.tripDay ? " day " + std::to_string(*day.tripDay) : "") + ":";
    for (const ItineraryEntry& e : day.entries)
      line += " " + e.booking->title + (e.part == Part::start ? "" : e.part == Part::end ? " (end)" : " (during)");
    out.push_back(line);
  }
  return out;
}

}  // namespace

TEST(Itinerary, StayAcrossDaysWithTimedBeforeUntimed) {
  const Trip trip = tripOf("2026-05-01", "2026-05-04");
  const Booking stay = bookingOf("Casa", "2026-05-01", "15:00", "2026-05-04", "hotel");
  const Booking museum = bookingOf("A museum", "2026-05-02");
  const Booking tram = bookingOf("Tram", "2026-05-02", "09:30");
  // This booking lies before the trip and pulls the itinerary's first day back to 30 April. Its
  // end date equals its date, which must give one plain entry and no second one marked "(end)".
  const Booking flight = bookingOf("Out", "2026-04-30", "07:15", "2026-04-30");
  // On 2 May the timed tram comes first although it was passed in after the stay and the museum.
  // "A museum" follows Casa, so titles do not decide the order.
  EXPECT_EQ(describe(itinerary(trip, {&stay, &museum, &tram, &flight})),
            (Texts{"2026-04-30: Out", "2026-05-01 day 1: Casa", "2026-05-02 day 2: Tram Casa (during) A museum",
                   "2026-05-03 day 3: Casa (during)", "2026-05-04 day 4: Casa (end)"}));
  EXPECT_EQ(describe(itinerary(trip, {})),
            (Texts{"2026-05-01 day 1:", "2026-05-02 day 2:", "2026-05-03 day 3:", "2026-05-04 day 4:"}));
}

TEST(Itinerary, NoDaysBeyondFourHundred) {
  const Trip trip = tripOf("2026-01-01", "2026-01-02");
  // Both the first and last day count. 2026 has 365 days, so 1 January 2027 is day 366 and 4
  // February, 34 days on, is day 400.
  const Booking within = bookingOf("Within", "2027-02-04");  // day 400
  const Booking beyond = bookingOf("Beyond", "2027-02-05");  // day 401
  EXPECT_EQ(itinerary(trip, {&within}).size(), 400u);
  // One day too many empties the whole result; it is not cut down to the first 400 days.
  EXPECT_TRUE(itinerary(trip, {&beyond}).empty());
}

TEST(ListChanges, EachChangeAppliesToTheListAsItIsNow) {
  // The braces here and in the changes below fill the fields by position, so reordering the fields
  // of `ListItem` or `ListChange` means revisiting them.
  std::vector<ListItem> list{{"a", "Passport", "", false}, {"b", "Socks", "Clothes", false}};
  const auto newId = counter();
  // Two quick ticks, each on the list the other left: both stay.
  list = applyListChange(list, {ListChange::Kind::tick, "a", true, "", ""}, newId);
  list = applyListChange(list, {ListChange::Kind::tick, "b", true, "", ""}, newId);
  EXPECT_TRUE(list[0].checked && list[1].checked);
  // The new item starts unticked even though the change carries `checked` as true, because that
  // field belongs to ticks.
  list = applyListChange(list, {ListChange::Kind::add, "", true, "Hat", "Clothes"}, newId);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[2], (ListItem{"n1", "Hat", "Clothes", false}));
  list = applyListChange(list, {ListChange::Kind::untickAll, "", true, "", ""}, newId);
  EXPECT_FALSE(list[0].checked || list[1].checked);
  list = applyListChange(list, {ListChange::Kind::remove, "a", true, "", ""}, newId);
  // The second removal finds nothing and must leave the list alone: three items less one is two.
  list = applyListChange(list, {ListChange::Kind::remove, "a", true, "", ""}, newId);
  EXPECT_EQ(list.size(), 2u);
  // Ticking the removed item raises a user error instead, so the user learns that the tick was not
  // kept.
  EXPECT_EQ(userErrorOf([&] {
              applyListChange(list, {ListChange::Kind::tick, "a", true, "", ""}, newId);
            }),
            "That item is no longer on the list.");
}

TEST(ListChanges, CopyingATemplateTwiceAddsNothingTheSecondTime) {
  PackingTemplate beach;
  beach.items = {{"x", "Sunscreen", "Essentials"}, {"y", "towel", ""}, {"z", "Socks", "Clothes"}};
  // "TOWEL" matches the template's "towel" because the section is the same and case is ignored; it
  // also keeps its tick. "socks" sits under Shoes, so the template's Socks under Clothes is still
  // added.
  std::vector<ListItem> list{{"a", "TOWEL", "", true}, {"b", "socks", "Shoes", false}};
  const auto newId = counter();
  list = copyTemplate(list, beach, newId);
  Texts texts;
  for (const ListItem& item : list) texts.push_back(item.section + "/" + item.text + (item.checked ? " ✓" : ""));
  EXPECT_EQ(texts, (Texts{"/TOWEL ✓", "Shoes/socks", "Essentials/Sunscreen", "Clothes/Socks"}));
  // Copied items take new ids and not the template's "x" or "z".
  EXPECT_EQ(list[2].id, "n1");
  EXPECT_EQ(copyTemplate(list, beach, newId), list);
}

TEST(CalendarReminders, CancelledTripsAndTheirBookingsAreLeftOut) {
  Trip trip = tripOf("2026-05-01", "2026-05-05");
  trip.destination = "Portugal";
  trip.notes = "Bring the adapter";
  Trip cancelled = tripOf("2026-06-01", "2026-06-02", "cancelled");
  // Without its own id this trip would share "t1" with the first, and the dropped booking could
  // not be tied to the cancelled one.
  cancelled.id = "t2";
  Booking flight = bookingOf("KL1691", "2026-05-01", "07:15");
  flight.location = "Schiphol";
  flight.confirmation = "ABC123";
  Booking stay = bookingOf("Casa", "2026-05-01", std::nullopt, "2026-05-05", "hotel");
  stay.notes = "Late arrival";
  Booking dropped = bookingOf("Dropped", "2026-06-01");
  dropped.tripId = "t2";
  // The stub puts "at " before the time, which proves that the title uses the caller's formatter
  // and not the stored text.
  const auto reminders = calendarReminders({&trip, &cancelled}, {&flight, &stay, &dropped},
                                           [](std::string_view t) { return "at " + std::string(t); });
  // The stay runs to 5 May but gets a single reminder on its first day, and having no time it
  // shows the bare title. Location and confirmation go on separate lines of the text.
  EXPECT_EQ(reminders, (std::vector<exports::CalendarReminder>{
                           {"trip-t1", "Trip: Lisbon (Portugal)", "2026-05-01", "Bring the adapter", 0},
                           {"booking-KL1691", "at 07:15 KL1691", "2026-05-01", "Schiphol\nConfirmation ABC123", 0},
                           {"booking-Casa", "Casa", "2026-05-01", "Late arrival", 0}}));
}
