// Travel figure over twenty years of trips: 200 trips with 2,000 bookings,
// 40 vault items and 5,000 payments, one category linked to every trip. The
// travel page and one trip's page together, as the screens ask for them.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/median_timing.hpp"
#include "core/dates/calendar_date.hpp"
#include "core/files/attachments_store.hpp"
#include "core/testing/temp_database.hpp"
#include "household/travel/travel_views.hpp"

using namespace quorbit;
using namespace quorbit::travel;
using quorbit::bench::medianMs;

// Builds trips, bookings, documents and payments as plain records, imports them as JSON into
// loaded stores and times two travel pages over them. The records are joined by ids: bookings name
// their trip, and trips and half of the payments share the category "holiday". All dates are
// computed from fixed starting days and the clock is set to 2026-03-10, so each run sees the same
// mix of past and future.
int main() {
  quorbit::testing::TempDatabase temp(1773144000000, "quorbit-travel-bench");  // 2026-03-10
  files::AttachmentsStore files(*temp.db, temp.clock);
  TravelStore store(*temp.db, temp.clock, files);
  vault::VaultStore vault(*temp.db, temp.clock, files);
  bills::FinanceStore finance(*temp.db, temp.clock);
  // The base pointers let four different store types share one loop; each is loaded with the key
  // before any import.
  for (stores::StoreBase* s : std::vector<stores::StoreBase*>{&files, &store, &vault, &finance}) s->load(temp.key);

  const auto asJson = [](const auto& schema, const auto& records) {
    nlohmann::json out = nlohmann::json::array();
    for (const auto& record : records) out.push_back(schema.toJson(record));
    return out;
  };
  std::vector<Trip> trips;
  std::vector<Booking> bookings;
  for (int t = 0; t < 200; ++t) {
    Trip trip;
    trip.id = "trip-" + std::to_string(t);
    trip.name = "Trip " + std::to_string(t);
    trip.destination = "City " + std::to_string(t % 40);
    // Trips start 36 days apart: trip 194 runs from 2026-02-23 to 2026-03-01 and trip 195 starts
    // on 2026-03-31, so at the clock's date 195 trips are over and 5 lie ahead.
    trip.startDate = addDays("2007-01-10", t * 36);
    trip.endDate = addDays(trip.startDate, 6);
    // Cancels 12 of the 200 trips: 0, 17, 34 and so on up to 187.
    trip.status = t % 17 == 0 ? "cancelled" : "booked";
    trip.budgetCents = 150000;
    trip.categoryId = "holiday";
    for (int i = 0; i < 30; ++i)
      trip.packing.push_back({trip.id + "-p" + std::to_string(i), "Item " + std::to_string(i),
                              i % 3 == 0 ? "Clothes" : "Essentials", i % 2 == 0});
    for (int i = 0; i < 5; ++i)
      trip.checklist.push_back({trip.id + "-c" + std::to_string(i), "Check " + std::to_string(i), "", false});
    trip.createdAt = trip.updatedAt = "2006-12-01T00:00:00.000Z";
    for (int b = 0; b < 10; ++b) {
      Booking booking;
      booking.id = trip.id + "-b" + std::to_string(b);
      booking.tripId = trip.id;
      // Gives each trip 4 hotels (b = 0, 3, 6, 9), 3 flights and 3 activities.
      booking.kind = b % 3 == 0 ? "hotel" : b % 3 == 1 ? "flight" : "activity";
      booking.title = "Booking " + std::to_string(b);
      // The remainder keeps every start within the seven days of the trip: bookings 7, 8 and 9
      // fall on days 0, 1 and 2 again.
      booking.date = addDays(trip.startDate, b % 7);
      if (b % 2 == 0) booking.time = "09:30";
      if (booking.kind == "hotel") booking.endDate = addDays(booking.date, 2);
      // Costs run from 12000 to 12900 cents, 124500 a trip, which stays below the budget of
      // 150000.
      booking.costCents = 12000 + b * 100;
      booking.createdAt = booking.updatedAt = trip.createdAt;
      bookings.push_back(std::move(booking));
    }
    trips.push_back(std::move(trip));
  }
  std::vector<vault::VaultItem> documents;
  for (int v = 0; v < 40; ++v) {
    vault::VaultItem item;
    item.id = "doc-" + std::to_string(v);
    item.kind = v % 2 == 0 ? "id" : "insurance";
    item.title = "Document " + std::to_string(v);
    // Expiry dates are 190 days apart, so documents 0 to 36 have expired by 2026-03-10 and 37 to
    // 39 have not.
    item.expiryDate = addDays("2007-01-01", v * 190);
    item.createdAt = item.updatedAt = "2006-12-01T00:00:00.000Z";
    documents.push_back(std::move(item));
  }
  std::vector<bills::Payment> payments;
  for (int p = 0; p < 5000; ++p) {
    bills::Payment payment;
    payment.id = "payment-" + std::to_string(p);
    payment.billId = "bill";
    payment.billName = "Bill";
    // 2500 payments carry the category that all 200 trips link to; the other half belong to none
    // of them.
    payment.categoryId = p % 2 == 0 ? "holiday" : "food";
    payment.amountCents = 2500;
    // Multiplying before dividing keeps the spacing of 1.46 days: p = 1, 2, 3 gives days 1, 2, 4.
    // Dividing first would give 7300 / 5000 = 1 and squeeze the payments into under 14 years. The
    // largest product, 4999 * 7300, still fits an int.
    payment.dueDate = payment.paidDate = addDays("2007-01-01", p * 7300 / 5000);
    payment.createdAt = payment.paidDate + "T09:00:00.000Z";
    payments.push_back(std::move(payment));
  }
  store.importJson("trips", asJson(tripSchema(), trips));
  store.importJson("tripBookings", asJson(bookingSchema(), bookings));
  vault.importJson("vaultItems", asJson(vault::vaultItemSchema(), documents));
  finance.importJson("payments", asJson(bills::paymentSchema(), payments));

  Settings settings;
  Formatter formatter(settings, temp.clock);
  std::printf("travel.views_20y: %.2f ms\n", medianMs([&] {
                // Built inside the timed function, so each run pays for the context as well as
                // both pages.
                const TravelContext context(store, vault, finance, formatter);
                if (!travelPage(context, "past").is_object()) std::abort();
                // Trip 150 is a booked one, as 150 % 17 is 14. A result that is not an object
                // aborts the run before a figure is printed.
                if (!tripPage(context, "trip-150").is_object()) std::abort();
              }));
  return 0;
}
