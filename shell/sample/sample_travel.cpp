// Packing templates, a booked trip (packed from the first template, its
// budget in the "Other" bill category when the user has one) and a past trip,
// with their bookings.
#include "shell/sample/sample_steps.hpp"

namespace quorbit::sample {
namespace {

using TravelItems = std::vector<std::pair<const char*, const char*>>;  // section, text

// A trip's list has `checked`; a template's items do not.
json travelList(const TravelItems& items, std::size_t ticked, bool checkable) {
  // An explicit array, so that no items gives [] and not null.
  json list = json::array();
  for (std::size_t i = 0; i < items.size(); ++i) {
    json item = {{"section", items[i].first}, {"text", items[i].second}};
    // Ticks the first `ticked` items: 0 ticks none, 1 only the first, and the list's size all of
    // them. For a template the key is left out entirely, not set to false.
    if (checkable) item["checked"] = i < ticked;
    list.push_back(std::move(item));
  }
  return list;
}

// Looks the category up by its name and answers its id, or an explicit JSON null when there is
// none, so the trip carries a categoryId key in both cases.
json otherCategory(SampleDraft& draft) {
  const json* other = draft.currentNamed("categories", "name", "Other");
  return other ? (*other)["id"] : json(nullptr);
}

// Each trip is added before its bookings because they store the id that add answers. Dates are
// offsets from today, so one trip stays ahead and the other behind whenever the sample is loaded.
void addTravelSample(SampleDraft& draft) {
  // Used both for the first template and for the Lisbon trip's packing, so the two hold the same
  // items. Editing it here changes both.
  const TravelItems city = {{"Clothes", "Comfortable shoes"}, {"Clothes", "Rain jacket"},
                            {"Electronics", "Phone charger"}, {"Electronics", "Power bank"},
                            {"Documents", "ID card"},         {"Toiletries", "Toothbrush"}};
  const TravelItems beach = {{"Clothes", "Swimwear"},
                             {"Clothes", "Sun hat"},
                             {"Toiletries", "Sun cream"},
                             {"Other", "Beach towel"},
                             {"Documents", "Passport"}};
  const TravelItems business = {{"Clothes", "Suit"},
                                {"Electronics", "Laptop and charger"},
                                {"Documents", "Business cards"},
                                {"Toiletries", "Toothbrush"}};
  // Templates pass checkable as false, which makes the ticked count of 0 irrelevant.
  draft.add("packingTemplates", {{"name", "City weekend"}, {"items", travelList(city, 0, false)}});
  draft.add("packingTemplates", {{"name", "Beach holiday"}, {"items", travelList(beach, 0, false)}});
  draft.add("packingTemplates", {{"name", "Business trip"}, {"items", travelList(business, 0, false)}});

  // The section names are empty because the checklist is one ungrouped list, though it shares its
  // item shape with the packing lists.
  const TravelItems beforeYouGo = {{"", "Check passport or ID is valid"},
                                   {"", "Travel insurance"},
                                   {"", "Transport to the airport or station"},
                                   {"", "Plants, pets and post looked after"},
                                   {"", "Download tickets and maps offline"}};
  // Runs from day 35 to day 39, five days with four nights. Nothing is packed yet and one
  // checklist item is ticked. The four bookings below add up to 95300 cents of the 120000 budget,
  // leaving 24700.
  const std::string lisbon = draft.add("trips", {{"name", "Spring in Lisbon"},
                                                 {"destination", "Lisbon, Portugal"},
                                                 {"startDate", draft.day(35)},
                                                 {"endDate", draft.day(39)},
                                                 {"status", "booked"},
                                                 {"budgetCents", 120000},
                                                 {"categoryId", otherCategory(draft)},
                                                 {"packing", travelList(city, 0, true)},
                                                 {"checklist", travelList(beforeYouGo, 1, true)}});
  // A finished trip, so its packing and checklist are fully ticked. The literal 5 must follow the
  // length of beforeYouGo, unlike beach.size(), which adapts by itself. Its bookings total 72200
  // cents against a budget of 60000, so this trip shows spending above budget.
  const std::string coast = draft.add("trips", {{"name", "Weekend on the coast"},
                                                {"destination", "Zeeland"},
                                                {"startDate", draft.day(-110)},
                                                {"endDate", draft.day(-100)},
                                                {"status", "done"},
                                                {"budgetCents", 60000},
                                                {"packing", travelList(beach, beach.size(), true)},
                                                {"checklist", travelList(beforeYouGo, 5, true)}});
  // Writes the trip's id into the booking before adding it, so no call below can leave the link
  // out.
  const auto booking = [&](const std::string& trip, json fields) {
    fields["tripId"] = trip;
    draft.add("tripBookings", std::move(fields));
  };
  booking(lisbon, {{"kind", "flight"},
                   {"title", "Flight out"},
                   {"date", draft.day(35)},
                   {"time", "07:45"},
                   {"endTime", "10:30"},
                   {"location", "Airport, terminal 1"},
                   {"confirmation", "ABC123"},
                   {"costCents", 18900}});
  // The stay spans the whole trip: it starts on the day of the flight out and ends on the day of
  // the flight back. Changing the trip's dates means changing these offsets too.
  booking(lisbon, {{"kind", "hotel"},
                   {"title", "Hotel in the old town"},
                   {"date", draft.day(35)},
                   {"time", "15:00"},
                   {"endDate", draft.day(39)},
                   {"endTime", "11:00"},
                   {"confirmation", "H-778899"},
                   {"costCents", 52000}});
  // Day 37 lies inside the trip's range of 35 to 39.
  booking(lisbon, {{"kind", "activity"},
                   {"title", "Day tour to Sintra"},
                   {"date", draft.day(37)},
                   {"time", "09:00"},
                   {"costCents", 6500}});
  booking(lisbon, {{"kind", "flight"},
                   {"title", "Flight back"},
                   {"date", draft.day(39)},
                   {"time", "18:20"},
                   {"endTime", "22:05"},
                   {"confirmation", "ABC124"},
                   {"costCents", 17900}});
  booking(coast, {{"kind", "train"},
                  {"title", "Train to the coast"},
                  {"date", draft.day(-110)},
                  {"time", "10:12"},
                  {"costCents", 4200}});
  // Has no times, only a first and last day, which match those of the trip.
  booking(coast, {{"kind", "hotel"},
                  {"title", "Beach apartment"},
                  {"date", draft.day(-110)},
                  {"endDate", draft.day(-100)},
                  {"costCents", 68000}});
}

}  // namespace

// Names no undo hook, so that member keeps its nullptr default.
SampleStep travelSample() { return {"travel", addTravelSample}; }

}  // namespace quorbit::sample
