#pragma once
// The travel module's records: trips (table `trips`) with their packing list
// and "Before you go" checklist, bookings on a trip (`tripBookings`, owners
// of ticket files) and reusable packing templates (`packingTemplates`), each
// declared once for validation, JSON and export columns, with the labels
// every view shares.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/stores/key_labels.hpp"
#include "core/stores/schema.hpp"
#include "core/stores/sort_order.hpp"

namespace quorbit::travel {

inline constexpr std::size_t kTripNameMax = 100;
inline constexpr std::size_t kDestinationMax = 120;
inline constexpr std::size_t kTripNotesMax = 4000;
inline constexpr std::size_t kItemTextMax = 200;
inline constexpr std::size_t kSectionMax = 60;
inline constexpr std::size_t kBookingTitleMax = 120;
inline constexpr std::size_t kLocationMax = 200;
inline constexpr std::size_t kConfirmationMax = 80;
inline constexpr std::size_t kBookingNotesMax = 2000;
inline constexpr std::size_t kTemplateNameMax = 60;

// One line of a packing list or checklist.
struct ListItem {
  std::string id;
  std::string text;
  std::string section;
  bool checked = false;
  friend bool operator==(const ListItem&, const ListItem&) = default;
};

struct Trip {
  std::string id;
  std::string name;
  std::string destination;
  std::string startDate;
  std::string endDate;
  std::string status = "planning";  // planning | booked | done | cancelled
  std::optional<std::int64_t> budgetCents;
  std::optional<std::string> categoryId;
  std::vector<ListItem> packing;
  std::vector<ListItem> checklist;
  std::string notes;
  std::string createdAt;
  std::string updatedAt;
  friend bool operator==(const Trip&, const Trip&) = default;
};

struct Booking {
  std::string id;
  std::string tripId;
  std::string kind = "flight";  // flight | hotel | train | car | activity | other
  std::string title;
  std::string date;
  std::optional<std::string> time;
  std::optional<std::string> endDate;
  std::optional<std::string> endTime;
  std::string location;
  std::string confirmation;
  std::int64_t costCents = 0;
  std::vector<std::string> attachmentIds;
  std::string notes;
  std::string createdAt;
  std::string updatedAt;
  friend bool operator==(const Booking&, const Booking&) = default;
};

struct TemplateItem {
  std::string id;
  std::string text;
  std::string section;
  friend bool operator==(const TemplateItem&, const TemplateItem&) = default;
};

struct PackingTemplate {
  std::string id;
  std::string name;
  std::vector<TemplateItem> items;
  std::string createdAt;
  std::string updatedAt;
  friend bool operator==(const PackingTemplate&, const PackingTemplate&) = default;
};

const stores::Schema<ListItem>& listItemSchema();
const stores::Schema<Trip>& tripSchema();
const stores::Schema<Booking>& bookingSchema();
const stores::Schema<PackingTemplate>& templateSchema();

stores::SortOrder<Trip> tripOrder();        // by start date
stores::SortOrder<Booking> bookingOrder();  // by date, then time (none first)
stores::SortOrder<PackingTemplate> templateOrder();

// The fields a caller may set or change.
const std::vector<std::string_view>& tripInputKeys();
const std::vector<std::string_view>& bookingInputKeys();

using Label = stores::KeyLabel;
inline constexpr std::array<Label, 4> kStatuses{
    {{"planning", "Planning"}, {"booked", "Booked"}, {"done", "Done"}, {"cancelled", "Cancelled"}}};
inline constexpr std::array<Label, 6> kBookingKinds{{{"flight", "Flight"},
                                                     {"hotel", "Stay"},
                                                     {"train", "Train or bus"},
                                                     {"car", "Car rental"},
                                                     {"activity", "Activity"},
                                                     {"other", "Other"}}};
std::string_view statusLabel(std::string_view status);
std::string_view bookingKindLabel(std::string_view kind);

// What every new trip starts its "Before you go" list with.
inline constexpr std::array<std::string_view, 5> kPreTripChecklist{
    "Check passport or ID is valid", "Travel insurance", "Transport to the airport or station",
    "Plants, pets and post looked after", "Download tickets and maps offline"};

}  // namespace quorbit::travel
