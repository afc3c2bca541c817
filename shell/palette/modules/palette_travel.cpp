// Trips and bookings in the palette while Travel is on, and "New trip".
#include "household/travel/travel_store.hpp"
#include "household/travel/trip.hpp"
#include "shell/palette/palette_module.hpp"
#include "shell/palette/palette_modules.hpp"

namespace quorbit::palette {

// Trips and bookings come from the same store under two tables, and both kinds and the
// quick-create entry hang on one setting.
void addTravelToPalette(Registry& registry, session::Session&) {
  using travel::TravelStore;
  constexpr auto kOn = &Settings::travelEnabled;
  registry.kind<TravelStore, travel::Trip>({
      .name = "trip",
      .heading = "Trips",
      .table = "trips",
      .enabled = kOn,
      .records = [](const TravelStore& store) { return store.trips(); },
      .texts =
          [](const travel::Trip& trip, const TravelStore&, const Formatter&, RecordTexts& texts) {
            texts.title = trip.name;
            // The destination is searchable but is not shown in the entry, whose subtitle is the
            // trip's dates.
            texts.other(trip.destination);
            texts.other(trip.notes);
          },
      .entry =
          [](const travel::Trip& trip, const TravelStore&, const EntryContext& context) {
            // Both dates are formatted even when they are equal, so a one-day trip shows the same
            // day on either side of the dash.
            return ResultEntry{
                trip.name,
                context.formatter.formatDate(trip.startDate) + " – " + context.formatter.formatDate(trip.endDate),
                goTo(routeTo("/travel/", trip.id))};
          },
  });
  registry.kind<TravelStore, travel::Booking>({
      .name = "booking",
      .heading = "Bookings",
      .table = "tripBookings",
      .enabled = kOn,
      .records = [](const TravelStore& store) { return store.bookings(); },
      .texts =
          [](const travel::Booking& booking, const TravelStore&, const Formatter&, RecordTexts& texts) {
            texts.title = booking.title;
            texts.other(booking.location);
            // The confirmation is searched as well as shown, so a booking can be found by the code
            // it was given.
            texts.other(booking.confirmation);
            texts.other(booking.notes);
          },
      .entry =
          [](const travel::Booking& booking, const TravelStore& store, const EntryContext& context) {
            // The date comes first and the confirmation follows only if there is one: a booking
            // with "X7K2" ends in " · X7K2", one without shows the bare date with no separator.
            std::string when = context.formatter.formatDate(booking.date);
            if (!booking.confirmation.empty()) when += " · " + booking.confirmation;
            // The booking's trip, or the trips when it is gone.
            return ResultEntry{booking.title, std::move(when),
                               goTo(store.findTrip(booking.tripId) ? routeTo("/travel/", booking.tripId) : "/travel")};
          },
  });
  // There is no create entry beside this one, so a typed text is not offered as a new trip's name.
  registry.quickCreate(
      {.slot = "newTrip", .label = "New trip", .action = openEditor("/travel", "trip"), .enabled = kOn});
}

}  // namespace quorbit::palette
