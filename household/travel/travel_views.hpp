#pragma once
// The travel module's view queries: the travel page, the trip page with its
// itinerary and list editors, the dashboard card and the confirmations, as
// display-ready JSON.
#include <string_view>

#include <nlohmann/json.hpp>

#include "household/travel/travel_display.hpp"

namespace quorbit::travel {

// show: "upcoming" (default) or "past".
nlohmann::json travelPage(const TravelContext& context, std::string_view show);
// {notFound: true, ...} for an unknown id.
nlohmann::json tripPage(const TravelContext& context, std::string_view tripId);
nlohmann::json dashboardCard(const TravelContext& context);

nlohmann::json deleteTripQuestion(const TravelContext& context, const Trip& trip);
nlohmann::json deleteBookingQuestion(const Booking& booking);
nlohmann::json deleteTemplateQuestion(const PackingTemplate& from);

}  // namespace quorbit::travel
