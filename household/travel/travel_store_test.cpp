/*
 * Tests the travel store on a temporary database together with a real attachments store, since
 * deletions and restores span both. Tests call open() midway to rebuild both stores, so that later
 * checks see what was written and not what was left in memory. Injected write failures check that
 * a failed operation leaves everything in place.
 */
#include "household/travel/travel_store.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "core/testing/temp_database.hpp"
#include "core/testing/user_error.hpp"

using namespace quorbit;
using namespace quorbit::travel;
using quorbit::testing::userErrorOf;
using Ids = std::vector<std::string>;

namespace {

class TravelStoreTest : public ::testing::Test, protected quorbit::testing::TempDatabase {
 protected:
  TravelStoreTest() { open(); }

  // Also serves as a restart in the middle of a test. The old travel store goes first because it
  // holds a reference to the attachments store, which is replaced next. References taken from
  // either store before this call are no longer valid.
  void open() {
    store.reset();
    files = std::make_unique<files::AttachmentsStore>(*db, clock);
    files->load(key);
    store = std::make_unique<TravelStore>(*db, clock, *files);
    store->load(key);
  }

  // The default name has blanks around it, so each trip made with it also passes through the
  // trimming.
  Trip create(std::string name = " Lisbon ", std::string start = "2026-05-01", std::string end = "2026-05-05") {
    Trip fields;
    fields.name = std::move(name);
    fields.startDate = std::move(start);
    fields.endDate = std::move(end);
    return store->createTrip(fields);
  }
  Booking book(const std::string& tripId, std::string title, std::string date = "2026-05-01") {
    Booking fields;
    fields.tripId = tripId;
    fields.title = std::move(title);
    fields.date = std::move(date);
    return store->saveBooking(std::nullopt, fields);
  }
  // Attaches one file through the attachments store, which writes the new id into the booking by
  // way of the callbacks the travel store registered. Copies of the booking taken earlier don't
  // show it.
  Ids attachTicket(const std::string& bookingId) {
    std::vector<files::NewFile> picked = {{"ticket.pdf", "application/pdf", 3, "pdf"}};
    Ids ids;
    for (const auto& a : files->attach({"tripBookings", bookingId}, 1, [&](std::size_t i) { return picked[i]; }))
      ids.push_back(a.id);
    return ids;
  }
  // Adds a mark to ticked items, so one comparison covers order, wording and ticks.
  static Ids textsOf(const std::vector<ListItem>& list) {
    Ids out;
    for (const ListItem& item : list) out.push_back(item.text + (item.checked ? " ✓" : ""));
    return out;
  }

  // Members are destroyed in reverse order, so the travel store goes before the attachments store
  // it refers to.
  std::unique_ptr<files::AttachmentsStore> files;
  std::unique_ptr<TravelStore> store;
};

}  // namespace

TEST_F(TravelStoreTest, ANewTripStartsWithThePreTripChecklist) {
  const Trip trip = create();
  EXPECT_EQ(trip.name, "Lisbon");
  EXPECT_EQ(trip.status, "planning");
  EXPECT_EQ(textsOf(trip.checklist),
            (Ids{"Check passport or ID is valid", "Travel insurance", "Transport to the airport or station",
                 "Plants, pets and post looked after", "Download tickets and maps offline"}));
  // Two trips have the same checklist texts but must not share item ids.
  EXPECT_NE(trip.checklist[0].id, create().checklist[0].id);
  open();
  EXPECT_EQ(store->getTrip(trip.id), trip);

  EXPECT_EQ(userErrorOf([&] { create("Back", "2026-05-05", "2026-05-01"); }), "The trip ends before it starts.");
  EXPECT_EQ(userErrorOf([&] {
              // Only the end date is sent; the error arises because it is compared with the stored
              // start, 2026-05-01.
              store->updateTrip(trip.id, {{"endDate", "2026-04-30"}});
            }),
            "The trip ends before it starts.");
  EXPECT_EQ(userErrorOf([&] { store->updateTrip("gone", {{"name", "x"}}); }), "That trip no longer exists.");
  EXPECT_EQ(store->updateTrip(trip.id, {{"destination", " Portugal "}}).destination, "Portugal");
}

TEST_F(TravelStoreTest, ListChangesApplyToTheStoredListOneAtATime) {
  const Trip trip = create();
  const std::string first = trip.checklist[0].id, second = trip.checklist[1].id;
  store->changeList(trip.id, TripList::checklist, {ListChange::Kind::tick, first, true, "", ""});
  // The second tick must build on the stored list. Had it started from the list as first created,
  // the first tick would be lost.
  store->changeList(trip.id, TripList::checklist, {ListChange::Kind::tick, second, true, "", ""});
  open();
  const Trip& stored = store->getTrip(trip.id);
  EXPECT_TRUE(stored.checklist[0].checked && stored.checklist[1].checked);

  const Trip packed =
      store->changeList(trip.id, TripList::packing, {ListChange::Kind::add, "", true, "  Hat  ", " Clothes "});
  ASSERT_EQ(packed.packing.size(), 1u);
  EXPECT_EQ(packed.packing[0].text, "Hat");
  EXPECT_EQ(packed.packing[0].section, "Clothes");
  // The checklist has no sections.
  EXPECT_EQ(store->changeList(trip.id, TripList::checklist, {ListChange::Kind::add, "", true, "Visa", "X"})
                .checklist.back()
                .section,
            "");
  EXPECT_EQ(userErrorOf([&] {
              store->changeList(trip.id, TripList::packing, {ListChange::Kind::add, "", true, "  ", ""});
            }),
            "Give the item a name.");
  // After a failed write, the list in memory must still equal the last one committed.
  db->failNextWrites(1);
  EXPECT_THROW(store->changeList(trip.id, TripList::packing, {ListChange::Kind::untickAll, "", true, "", ""}),
               std::exception);
  EXPECT_EQ(store->getTrip(trip.id).packing, packed.packing);
}

TEST_F(TravelStoreTest, CopyingATemplateAndItsUndo) {
  const Trip trip = create();
  // Three items go in and two remain: the middle one is blank after trimming.
  const PackingTemplate beach = store->saveTemplate(
      std::nullopt, " Beach ", {{"", " Sunscreen ", " Essentials "}, {"", " ", ""}, {"", "Towel", ""}});
  EXPECT_EQ(beach.name, "Beach");
  ASSERT_EQ(beach.items.size(), 2u);
  EXPECT_EQ(beach.items[0].section, "Essentials");
  EXPECT_FALSE(beach.items[0].id.empty());
  store->changeList(trip.id, TripList::packing, {ListChange::Kind::add, "", true, "Passport", ""});
  const Ids added = store->copyTemplateInto(trip.id, beach.id);
  EXPECT_EQ(added.size(), 2u);
  // Both texts are already on the list from the first copy, so the second adds nothing and returns
  // no ids.
  EXPECT_TRUE(store->copyTemplateInto(trip.id, beach.id).empty());
  EXPECT_EQ(textsOf(store->getTrip(trip.id).packing), (Ids{"Passport", "Sunscreen", "Towel"}));
  // Undo takes out just the two copied items; Passport, which was there before, stays.
  store->removeListItems(trip.id, TripList::packing, added);
  EXPECT_EQ(textsOf(store->getTrip(trip.id).packing), (Ids{"Passport"}));
}

TEST_F(TravelStoreTest, BookingsKeepTheirFilesAcrossAnEditAndCheckTheirTrip) {
  const Trip trip = create();
  const Booking flight = book(trip.id, " KL1691 ");
  EXPECT_EQ(flight.title, "KL1691");
  const Ids tickets = attachTicket(flight.id);
  EXPECT_EQ(store->getBooking(flight.id).attachmentIds, tickets);
  Booking edit = store->getBooking(flight.id);
  // The edit arrives with an empty file list, yet the saved booking must keep its ticket.
  edit.attachmentIds.clear();
  edit.location = " Schiphol ";
  const Booking saved = store->saveBooking(flight.id, edit);
  EXPECT_EQ(saved.location, "Schiphol");
  EXPECT_EQ(saved.attachmentIds, tickets);

  Booking late = edit;
  // One day before the booking's own date, 2026-05-01.
  late.endDate = "2026-04-30";
  EXPECT_EQ(userErrorOf([&] { store->saveBooking(std::nullopt, late); }), "It ends before it starts.");
  EXPECT_EQ(userErrorOf([&] { book("gone", "Train"); }), "That trip no longer exists.");
  // Any user error will do here; the wording is left open.
  EXPECT_NE(userErrorOf([&] { store->updateBooking(flight.id, {{"attachmentIds", "not a list"}}); }), "(no error)");
  // The title sent along is ignored, because this call changes only the file list.
  EXPECT_EQ(store->updateBooking(flight.id, {{"attachmentIds", Ids{}}, {"title", "Other"}}).title, "KL1691");
  // Neither of the two refused bookings above may have been stored, so the flight is still the
  // only one.
  EXPECT_EQ(store->bookingsOf(trip.id).size(), 1u);
}

TEST_F(TravelStoreTest, DeletingATripTakesItsBookingsAndFilesAndUndoBringsThemBack) {
  const Trip trip = create();
  const Trip other = create("Porto");
  const Booking flight = book(trip.id, "Flight");
  const Booking stay = book(trip.id, "Stay", "2026-05-02");
  const Booking kept = book(other.id, "Kept");
  const Ids tickets = attachTicket(flight.id);
  const Ids vouchers = attachTicket(stay.id);

  // The first attempt fails on purpose: the trip, both bookings and both files must all survive it
  // before the real deletion is tried.
  db->failNextWrites(1);
  EXPECT_THROW(store->deleteTrip(trip.id), std::exception);
  EXPECT_NE(store->findTrip(trip.id), nullptr);
  EXPECT_EQ(store->bookingsOf(trip.id).size(), 2u);
  EXPECT_EQ(files->items().size(), 2u);

  TripRemoval removal = store->deleteTrip(trip.id);
  EXPECT_EQ(removal.bookings.size(), 2u);
  EXPECT_EQ(removal.files.size(), 2u);
  open();
  EXPECT_EQ(store->findTrip(trip.id), nullptr);
  EXPECT_TRUE(store->bookingsOf(trip.id).empty());
  EXPECT_TRUE(files->items().empty());
  // The other trip's booking shows that only the deleted trip's bookings were taken.
  EXPECT_EQ(store->getBooking(kept.id).title, "Kept");

  store->restoreTrip(removal);
  open();
  EXPECT_EQ(store->getTrip(trip.id), trip);
  EXPECT_EQ(store->getBooking(flight.id).attachmentIds, tickets);
  EXPECT_EQ(store->getBooking(stay.id).attachmentIds, vouchers);
  // Checking the ids on the bookings is not enough: the file records they point to must be back
  // too.
  for (const auto& id : tickets) EXPECT_NE(files->find(id), nullptr);
  for (const auto& id : vouchers) EXPECT_NE(files->find(id), nullptr);
}

TEST_F(TravelStoreTest, DeletingABookingAndATemplateUndo) {
  const Trip trip = create();
  const Booking flight = book(trip.id, "Flight");
  const Ids tickets = attachTicket(flight.id);
  BookingRemoval removal = store->deleteBooking(flight.id);
  EXPECT_TRUE(files->items().empty());
  store->restoreBooking(removal);
  open();
  // After the reopen this proves that the restored booking was written with its link to the
  // ticket.
  EXPECT_EQ(store->getBooking(flight.id).attachmentIds, tickets);
  EXPECT_NE(files->find(tickets[0]), nullptr);

  const PackingTemplate beach = store->saveTemplate(std::nullopt, "Beach", {{"", "Towel", ""}});
  const PackingTemplate removed = store->deleteTemplate(beach.id);
  EXPECT_TRUE(store->templates().empty());
  store->restoreTemplate(removed);
  // Compares the whole template, so its item ids must come back unchanged too.
  EXPECT_EQ(store->getTemplate(beach.id), beach);
}
