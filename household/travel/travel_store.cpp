/*
 * Holds trips, bookings and packing templates in three collections joined under one store group.
 * An edit works on a copy of the stored record, which is stamped, checked and then committed, so a
 * refused change leaves the stored one as it was. Writes that touch several collections or ticket
 * files are staged in a batch and land with its single commit. Deletions return what they took
 * out, and the matching restore methods put those records back under their old ids. Mutators first
 * require the collection to be unlocked.
 */
#include "household/travel/travel_store.hpp"

#include <algorithm>

#include "core/errors.hpp"
#include "core/stores/batch.hpp"
#include "core/stores/record_conventions.hpp"
#include "core/text/unicode.hpp"

namespace quorbit::travel {
namespace {

// The reference points into the trip passed in, so a caller can move the list out and assign a new
// one back.
std::vector<ListItem>& tripListOf(Trip& trip, TripList list) {
  return list == TripList::packing ? trip.packing : trip.checklist;
}

}  // namespace

TravelStore::TravelStore(db::Database& database, const Clock& clock, files::AttachmentsStore& files,
                         stores::StoreNotifier* notifier)
    : StoreGroup(database),
      clock_(clock),
      files_(files),
      trips_(database, "trips", tripSchema(), tripOrder(), notifier),
      bookings_(database, "tripBookings", bookingSchema(), bookingOrder(), notifier),
      templates_(database, "packingTemplates", templateSchema(), templateOrder(), notifier) {
  join(trips_);
  join(bookings_);
  join(templates_);
  // Lets the attachments store read and replace a booking's file ids without knowing bookings.
  // Both callbacks capture this store, so they may run only while it is alive.
  files_.addOwner({"tripBookings", [this](const std::string& id) { return getBooking(id).attachmentIds; },
                   [this](stores::Batch& batch, const std::string& id, std::vector<std::string> ids) {
                     Booking booking = getBooking(id);
                     booking.attachmentIds = std::move(ids);
                     stores::stampUpdated(booking, clock_);
                     // Only staged here: the commit belongs to whoever passed the batch, so the
                     // booking's id list and the file records change together.
                     batch.put(bookings_, bookings_.prepared({std::move(booking)}));
                   }});
}

// An unknown trip gives an empty result, not an error. The pointers lead to the collection's own
// records, so copy what you need before bookings change.
std::vector<const Booking*> TravelStore::bookingsOf(std::string_view tripId) const {
  std::vector<const Booking*> out;
  for (const Booking& booking : bookings_.items())
    if (booking.tripId == tripId) out.push_back(&booking);
  return out;
}

// ---- trips ----

Trip TravelStore::createTrip(Trip trip) {
  trips_.requireUnlocked();
  trip.id = stores::newId();
  trip.packing.clear();
  // The id generator is passed in so that each trip's checklist items get ids of their own.
  trip.checklist = preTripChecklist(stores::newId);
  stores::stampCreated(trip, clock_);
  // Validation also tidies the trip in place (" Lisbon " becomes "Lisbon"), so it has to come
  // before both the commit and the return.
  tripSchema().validate(trip);
  trips_.commit({trip}, {});
  return trip;
}

Trip TravelStore::updateTrip(const std::string& id, const nlohmann::json& changes) {
  trips_.requireUnlocked();
  // The merge checks the combined record too: a new endDate is held against the stored startDate,
  // which is why no separate validate call follows.
  Trip trip = tripSchema().merge(getTrip(id), changes, tripInputKeys());
  stores::stampUpdated(trip, clock_);
  trips_.commit({trip}, {});
  return trip;
}

Trip TravelStore::withList(const std::string& id, TripList list,
                           const std::function<std::vector<ListItem>(std::vector<ListItem>)>& change) {
  trips_.requireUnlocked();
  Trip trip = getTrip(id);
  // The list is moved out of a local copy, so if the change throws, the stored trip still has its
  // items.
  tripListOf(trip, list) = change(std::move(tripListOf(trip, list)));
  stores::stampUpdated(trip, clock_);
  tripSchema().validate(trip);
  trips_.commit({trip}, {});
  return trip;
}

Trip TravelStore::changeList(const std::string& id, TripList list, ListChange change) {
  if (change.kind == ListChange::Kind::add) {
    // The new item meets the item's own rules here: the list would drop a blank one silently.
    ListItem item{"new", texts::cutToChars(texts::trim(change.text), kItemTextMax),
                  texts::cutToChars(texts::trim(change.section), kSectionMax), false};
    listItemSchema().validate(item);
    change.text = item.text;
    change.section = list == TripList::packing ? item.section : "";
  }
  return withList(
      id, list, [&](std::vector<ListItem> items) { return applyListChange(std::move(items), change, stores::newId); });
}

std::vector<std::string> TravelStore::copyTemplateInto(const std::string& tripId, const std::string& templateId) {
  const PackingTemplate& from = getTemplate(templateId);
  std::vector<std::string> added;
  withList(tripId, TripList::packing, [&](std::vector<ListItem> items) {
    // Relies on copyTemplate appending at the end: with one item before and two copied, positions
    // 1 and 2 are the new ones. If nothing is new, the loop doesn't run and the result is empty.
    const std::size_t before = items.size();
    items = copyTemplate(std::move(items), from, stores::newId);
    for (std::size_t i = before; i < items.size(); ++i) added.push_back(items[i].id);
    return items;
  });
  return added;
}

Trip TravelStore::removeListItems(const std::string& id, TripList list, const std::vector<std::string>& itemIds) {
  return withList(id, list, [&](std::vector<ListItem> items) {
    // Matches by id against the current list, so items added since the copy stay, and ids already
    // gone are simply ignored.
    std::erase_if(items, [&](const ListItem& item) {
      return std::find(itemIds.begin(), itemIds.end(), item.id) != itemIds.end();
    });
    return items;
  });
}

TripRemoval TravelStore::deleteTrip(const std::string& id) {
  trips_.requireUnlocked();
  TripRemoval removal{getTrip(id), {}, {}};
  std::vector<std::string> bookingIds, fileIds;
  // Bookings are copied into the removal before anything is staged, because the pointers refer to
  // records about to disappear.
  for (const Booking* booking : bookingsOf(id)) {
    removal.bookings.push_back(*booking);
    bookingIds.push_back(booking->id);
    fileIds.insert(fileIds.end(), booking->attachmentIds.begin(), booking->attachmentIds.end());
  }
  stores::Batch batch(database());
  removal.files = files_.stageRemoval(batch, fileIds);
  batch.remove(bookings_, std::move(bookingIds));
  batch.remove(trips_, {id});
  batch.commit();
  return removal;
}

void TravelStore::restoreTrip(TripRemoval removal) {
  trips_.requireUnlocked();
  stores::Batch batch(database());
  files_.stageRestore(batch, std::move(removal.files));
  // No new stamp is set, so the trip returns exactly as it was deleted.
  batch.put(trips_, trips_.prepared({std::move(removal.trip)}));
  batch.put(bookings_, bookings_.prepared(std::move(removal.bookings)));
  batch.commit();
}

// ---- bookings ----

Booking TravelStore::saveBooking(const std::optional<std::string>& id, Booking booking) {
  bookings_.requireUnlocked();
  if (id) {
    // For an edit, the id, creation time and file list come from the stored booking, whatever the
    // caller sent. Files change through the attachments store or updateBooking instead.
    const Booking& before = getBooking(*id);
    booking.id = before.id;
    booking.createdAt = before.createdAt;
    booking.attachmentIds = before.attachmentIds;
    stores::stampUpdated(booking, clock_);
  } else {
    booking.id = stores::newId();
    booking.attachmentIds.clear();
    stores::stampCreated(booking, clock_);
  }
  bookingSchema().validate(booking);
  // Called only for its error when the trip is missing. It runs for edits as well, since an edit
  // may carry another tripId.
  getTrip(booking.tripId);
  bookings_.commit({booking}, {});
  return booking;
}

Booking TravelStore::updateBooking(const std::string& id, const nlohmann::json& changes) {
  bookings_.requireUnlocked();
  // Keys other than attachmentIds are ignored without an error: sending a title as well leaves the
  // title unchanged.
  Booking booking = bookingSchema().merge(getBooking(id), changes, std::vector<std::string_view>{"attachmentIds"});
  stores::stampUpdated(booking, clock_);
  bookings_.commit({booking}, {});
  return booking;
}

BookingRemoval TravelStore::deleteBooking(const std::string& id) {
  bookings_.requireUnlocked();
  BookingRemoval removal{getBooking(id), {}};
  stores::Batch batch(database());
  removal.files = files_.stageRemoval(batch, removal.booking.attachmentIds);
  batch.remove(bookings_, {id});
  batch.commit();
  return removal;
}

void TravelStore::restoreBooking(BookingRemoval removal) {
  bookings_.requireUnlocked();
  stores::Batch batch(database());
  files_.stageRestore(batch, std::move(removal.files));
  batch.put(bookings_, bookings_.prepared({std::move(removal.booking)}));
  batch.commit();
}

// ---- packing templates ----

PackingTemplate TravelStore::saveTemplate(const std::optional<std::string>& id, const std::string& name,
                                          std::vector<TemplateItem> items) {
  templates_.requireUnlocked();
  PackingTemplate saved;
  if (id) {
    saved = getTemplate(*id);
    stores::stampUpdated(saved, clock_);
  } else {
    saved.id = stores::newId();
    stores::stampCreated(saved, clock_);
  }
  saved.name = name;
  // The items are replaced as a whole, so even an unchanged item gets a new id on each save.
  saved.items.clear();
  for (TemplateItem& item : items) {
    item.text = texts::trim(item.text);
    item.section = texts::trim(item.section);
    // An item with a section but no text is dropped as well.
    if (item.text.empty()) continue;
    item.id = stores::newId();
    saved.items.push_back(std::move(item));
  }
  templateSchema().validate(saved);
  templates_.commit({saved}, {});
  return saved;
}

PackingTemplate TravelStore::deleteTemplate(const std::string& id) {
  templates_.requireUnlocked();
  // A copy, not a reference: it must outlive the removal to be handed back for Undo.
  PackingTemplate removed = getTemplate(id);
  templates_.remove(std::vector<std::string>{id});
  return removed;
}

void TravelStore::restoreTemplate(PackingTemplate removed) {
  templates_.requireUnlocked();
  templates_.put(std::move(removed));
}

}  // namespace quorbit::travel
