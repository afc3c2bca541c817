/*
 * Adds two CSV tables and one calendar source to the export registry. Each table pairs a list of
 * columns with a function that turns one record into a row, asking the record source for a name
 * where the record holds an id. The calendar source reads trips and bookings together and passes
 * both on with the user's time format.
 */
#include "household/travel/travel_exports.hpp"

#include "household/travel/trip_rules.hpp"

namespace quorbit::travel {

void addTravelExports(exports::ExportRegistry& registry) {
  using namespace exports;
  // Cells go by position, so a row must give its nine values in the order of the nine columns.
  // Dates are written as stored, not in the user's format.
  registry.csv.add<Trip>(
      "trips", "Trips", "trips", tripSchema(),
      {textColumn("Name"), textColumn("Destination"), textColumn("From"), textColumn("Until"), textColumn("Status"),
       moneyColumn("Budget"), textColumn("Finance category"), textColumn("Packed"), textColumn("Notes")},
      [](const Trip& trip, const RecordSource& source) {
        // Three ticked items out of eight give 3/8; an empty list gives an empty cell instead of
        // 0/0.
        std::size_t packed = 0;
        for (const ListItem& item : trip.packing) packed += item.checked ? 1 : 0;
        return CsvRow{
            trip.name,
            trip.destination,
            trip.startDate,
            trip.endDate,
            std::string(statusLabel(trip.status)),
            optionalCell(trip.budgetCents),
            source.nameOf("categories", trip.categoryId),
            trip.packing.empty() ? std::string() : std::to_string(packed) + "/" + std::to_string(trip.packing.size()),
            trip.notes};
      });
  registry.csv.add<Booking>("tripBookings", "Trip bookings", "tripBookings", bookingSchema(),
                            {textColumn("Trip"), textColumn("Type"), textColumn("Name"), textColumn("Date"),
                             textColumn("Time"), textColumn("End date"), textColumn("End time"), textColumn("Where"),
                             textColumn("Confirmation"), moneyColumn("Cost"), textColumn("Files"), textColumn("Notes")},
                            [](const Booking& b, const RecordSource& source) {
                              // Time, end date and end time may be absent, but the cost is a plain
                              // number, so a booking without one shows zero. Files holds the
                              // number of attachments, not their names.
                              return CsvRow{source.nameOf("trips", b.tripId),
                                            std::string(bookingKindLabel(b.kind)),
                                            b.title,
                                            b.date,
                                            optionalCell(b.time),
                                            optionalCell(b.endDate),
                                            optionalCell(b.endTime),
                                            b.location,
                                            b.confirmation,
                                            b.costCents,
                                            static_cast<std::int64_t>(b.attachmentIds.size()),
                                            b.notes};
                            });
  registry.calendar.addReminders("trips", [](const CalendarInput& input) {
    // Both lists need named locals, because the pointers passed on point into them and last only
    // until this function returns.
    const auto trips = input.records.typed("trips", tripSchema());
    const auto bookings = input.records.typed("tripBookings", bookingSchema());
    return calendarReminders(pointersTo(trips), pointersTo(bookings),
                             [&input](std::string_view time) { return input.formatter.formatTime(time); });
  });
}

}  // namespace quorbit::travel
