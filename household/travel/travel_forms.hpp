#pragma once
// The three dialogs of the travel module (trip, booking, packing template):
// what each starts from, the core's check of the form as typed, and the
// input a save stores. Every refusal is one sentence at the top of the
// dialog (the form field "problem"), the first in the dialog's order.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/views/form_check.hpp"
#include "household/travel/travel_display.hpp"

namespace quorbit::travel {

inline constexpr const char* kProblemField = "problem";

// ---- trip ----
nlohmann::json tripEditor(const TravelContext& context, const Trip* trip);
// form: {name, destination, startDate, endDate, status, budget, categoryId, notes}, as typed.
views::FormCheck<Trip> checkTripForm(const TravelContext& context, const nlohmann::json& form, const Trip* trip);
// "Until" after "From" moved: kept when still on or after it, else moved
// along so the trip keeps its length.
std::string followedEndDate(const std::string& previousStart, const std::string& start, const std::string& end);

// ---- booking ----
// tripId: the trip page's; booking: the one edited.
nlohmann::json bookingEditor(const TravelContext& context, const Trip& trip, const Booking* booking);
// form: {kind, title, date, time, endDate, endTime, location, cost, confirmation, notes}.
views::FormCheck<Booking> checkBookingForm(const nlohmann::json& form, const std::string& tripId);

// ---- packing template ----
struct TemplateInput {
  std::string name;
  std::vector<TemplateItem> items;
};
nlohmann::json templateEditor(const PackingTemplate* from);
// form: {name, items}; the items are read again only when their text was edited.
views::FormCheck<TemplateInput> checkTemplateForm(const nlohmann::json& form, const PackingTemplate* from);

}  // namespace quorbit::travel
