#pragma once
// The travel store: trips, their bookings and the packing templates, and
// the operations over them. Bookings own ticket files through the shared
// attachments store, so a booking's or a trip's deletion takes its files in
// the same write. Runs on the core thread.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/clock.hpp"
#include "core/files/attachments_store.hpp"
#include "core/stores/collection_store.hpp"
#include "core/stores/store_group.hpp"
#include "household/travel/trip.hpp"
#include "household/travel/trip_rules.hpp"

namespace quorbit::travel {

// A deleted trip with its bookings and their files, for Undo.
struct TripRemoval {
  Trip trip;
  std::vector<Booking> bookings;
  std::vector<files::Attachment> files;
};

struct BookingRemoval {
  Booking booking;
  std::vector<files::Attachment> files;
};

// Which of a trip's two lists.
enum class TripList { packing, checklist };

class TravelStore : public stores::StoreGroup {
 public:
  TravelStore(db::Database& database, const Clock& clock, files::AttachmentsStore& files,
              stores::StoreNotifier* notifier = nullptr);

  std::vector<const Trip*> trips() const { return trips_.items().pointers(); }
  std::vector<const Booking*> bookings() const { return bookings_.items().pointers(); }
  std::vector<const PackingTemplate*> templates() const { return templates_.items().pointers(); }
  const Trip* findTrip(std::string_view id) const { return trips_.find(id); }
  // Or "That trip no longer exists." (and so on).
  const Trip& getTrip(std::string_view id) const { return trips_.get(id); }
  const Booking& getBooking(std::string_view id) const { return bookings_.get(id); }
  const PackingTemplate& getTemplate(std::string_view id) const { return templates_.get(id); }
  // A trip's bookings in store order (date, then time).
  std::vector<const Booking*> bookingsOf(std::string_view tripId) const;

  // ---- trips ----
  // Starts with the pre-trip checklist (new ids) and an empty packing list.
  Trip createTrip(Trip fields);
  // Only the fields present change (see tripInputKeys).
  Trip updateTrip(const std::string& id, const nlohmann::json& changes);
  // One change applied to the list as stored now.
  Trip changeList(const std::string& id, TripList list, ListChange change);
  // The template's new items appended to the packing list; the ids added come back for Undo.
  std::vector<std::string> copyTemplateInto(const std::string& tripId, const std::string& templateId);
  // The Undo of a copy: those items leave the list as it is now.
  Trip removeListItems(const std::string& id, TripList list, const std::vector<std::string>& itemIds);
  // The files of its bookings, the bookings and the trip in one write: a failure keeps all three.
  TripRemoval deleteTrip(const std::string& id);
  // Files first, then the trip and its bookings, under the same ids, in one write.
  void restoreTrip(TripRemoval removal);

  // ---- bookings ----
  // A new booking (no id) or the edit of one; the trip must exist. An edit keeps the files.
  Booking saveBooking(const std::optional<std::string>& id, Booking fields);
  // Only the list of files changes.
  Booking updateBooking(const std::string& id, const nlohmann::json& changes);
  BookingRemoval deleteBooking(const std::string& id);
  void restoreBooking(BookingRemoval removal);

  // ---- packing templates ----
  // Name trimmed, blank items dropped, every item a new id.
  PackingTemplate saveTemplate(const std::optional<std::string>& id, const std::string& name,
                               std::vector<TemplateItem> items);
  PackingTemplate deleteTemplate(const std::string& id);
  void restoreTemplate(PackingTemplate removed);

 private:
  Trip withList(const std::string& id, TripList list,
                const std::function<std::vector<ListItem>(std::vector<ListItem>)>& change);
  const Clock& clock_;
  files::AttachmentsStore& files_;
  stores::CollectionStore<Trip> trips_;
  stores::CollectionStore<Booking> bookings_;
  stores::CollectionStore<PackingTemplate> templates_;
};

}  // namespace quorbit::travel
