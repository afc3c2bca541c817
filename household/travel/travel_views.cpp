/*
 * Turns trips, bookings and packing templates into display-ready JSON, with the labels, sentences
 * and formatted amounts already filled in. Records, today's date and the formatter come from the
 * TravelContext, while phases, the itinerary and the budget percentage come from the trip rules;
 * the functions here only read and build values. tripPage assembles its answer from the warnings,
 * budget and itinerary boxes plus the same list editor used twice, and travelPage does likewise
 * with trip cards and the template section. A part that doesn't apply is sent as JSON null under
 * its usual key instead of being left out.
 */
#include "household/travel/travel_views.hpp"

#include <algorithm>

#include "core/dates/calendar_date.hpp"
#include "core/text/counted.hpp"

namespace quorbit::travel {
namespace {

using nlohmann::json;

// Looks at the phase only, and phases are worked out from dates alone, so the caller has to deal
// with cancelled trips first, as tripCard does.
std::string_view countdownTone(Phase phase) {
  return phase == Phase::now ? "success" : phase == Phase::upcoming ? "accent" : "muted";
}

// The count is cast to the unsigned type of size(), so callers can print both side by side or
// subtract one from the other without mixing signs.
std::size_t checkedIn(const std::vector<ListItem>& list) {
  return static_cast<std::size_t>(std::count_if(list.begin(), list.end(), [](const ListItem& i) { return i.checked; }));
}

json tripCard(const TravelContext& context, const Trip& trip) {
  const Phase phase = phaseOf(trip, context.today());
  const bool cancelled = trip.status == "cancelled";
  const auto bookings = static_cast<std::int64_t>(context.store().bookingsOf(trip.id).size());
  // Stays null for an empty packing list, which avoids showing "0/0 packed". With 3 of 12 items
  // ticked the text is "3/12 packed".
  json packed = nullptr;
  if (!trip.packing.empty())
    packed = std::to_string(checkedIn(trip.packing)) + "/" + std::to_string(trip.packing.size()) + " packed";
  // The phase is tested first, so no warnings are worked out for a trip that is over. Cancellation
  // plays no part in this test.
  const bool checkId = phase != Phase::past && !context.warningsOf(trip).empty();
  // Being cancelled overrides both the countdown text and its tone. Without that, a cancelled trip
  // starting in five days would still read "In 5 days" in the accent tone, because the phase
  // doesn't look at the status.
  return {{"id", trip.id},
          {"name", trip.name},
          {"line", context.placeAndDates(trip)},
          {"countdown",
           {{"label", cancelled ? "Cancelled" : countdownText(trip, context.today())},
            {"tone", cancelled ? "muted" : countdownTone(phase)}}},
          {"status", statusLabel(trip.status)},
          {"bookings", texts::counted(bookings, "booking")},
          {"packed", packed},
          {"checkId", checkId ? json("Check your ID") : json(nullptr)},
          {"cancelled", cancelled},
          {"to", "/travel/" + trip.id}};
}

json templatesSection(const TravelContext& context) {
  json rows = json::array();
  for (const PackingTemplate* t : context.store().templates())
    rows.push_back({{"id", t->id},
                    {"label", t->name + " · " + texts::counted(static_cast<std::int64_t>(t->items.size()), "item")},
                    {"editLabel", "Edit " + t->name},
                    {"deleteLabel", "Delete " + t->name}});
  // Read before rows is moved into the result below; afterwards the array could no longer tell
  // whether there were templates.
  const bool none = rows.empty();
  return {{"title", "Packing templates"},
          {"newLabel", "New"},
          {"newName", "New packing template"},
          {"rows", std::move(rows)},
          {"emptyText",
           none ? json("Make templates like “City weekend” or “Beach” and copy them into any trip.") : json(nullptr)}};
}

}  // namespace

json travelPage(const TravelContext& context, std::string_view show) {
  std::vector<const Trip*> upcoming, past;
  // The split goes by end date, so a trip under way is listed as upcoming until its last day has
  // passed. Cancelled trips are kept in both lists. Upcoming trips stay in the order the store
  // gives them.
  for (const Trip* trip : context.store().trips())
    (isUpcoming(*trip, context.today()) ? upcoming : past).push_back(trip);
  // Past trips are turned round to show the latest start first. Dates are ISO text, so comparing
  // the strings compares the days, and the stable sort leaves trips with the same start in store
  // order.
  std::stable_sort(past.begin(), past.end(), [](const Trip* a, const Trip* b) { return a->startDate > b->startDate; });
  // Any value other than "past" falls back to the upcoming list, so an empty or unknown choice
  // still gives a valid page.
  const bool showPast = show == "past";
  json cards = json::array();
  for (const Trip* trip : showPast ? past : upcoming) cards.push_back(tripCard(context, *trip));
  // Looks at both lists, not just the chosen one: the "Plan your next trip" panel is for a
  // household with no trips at all.
  const bool none = upcoming.empty() && past.empty();
  json nothing = nullptr;
  // Covers the other empty case, where trips exist but the chosen tab has none. Because of the
  // !none test, "empty" and "nothing" are never both filled.
  if (!none && cards.empty()) nothing = showPast ? "No past trips yet." : "No upcoming trips.";
  // The tab labels carry the size of both lists whichever one is shown: 2 upcoming and 5 past
  // trips give "Upcoming (2)" and "Past (5)" on either tab.
  return {
      {"title", "Travel"},
      {"subtitle", upcoming.empty() ? json(nullptr)
                                    : json(texts::counted(static_cast<std::int64_t>(upcoming.size()), "upcoming trip",
                                                          "upcoming trips"))},
      {"newLabel", "New trip"},
      {"empty", none ? json{{"title", "Plan your next trip"},
                            {"text",
                             "Keep flights, stays and activities with their tickets on a day-by-day plan, track the "
                             "budget, and pack from a template. You're warned if your passport expires too soon."},
                            {"action", "Plan a trip"}}
                     : json(nullptr)},
      {"showLabel", "Show trips"},
      {"show", showPast ? "past" : "upcoming"},
      {"shows", json::array({{{"value", "upcoming"}, {"label", "Upcoming (" + std::to_string(upcoming.size()) + ")"}},
                             {{"value", "past"}, {"label", "Past (" + std::to_string(past.size()) + ")"}}})},
      {"cards", std::move(cards)},
      {"nothing", std::move(nothing)},
      {"templates", templatesSection(context)}};
}

namespace {

// Gives null instead of an empty box, so the page has a single test for whether to show warnings.
// Rows keep the order of the warnings passed in.
json warningsBox(const TravelContext& context, const std::vector<IdWarning>& warnings) {
  if (warnings.empty()) return nullptr;
  json rows = json::array();
  bool expired = false;
  for (const IdWarning& w : warnings) {
    // One expired document is enough to turn the whole box to "danger"; the flag is never reset by
    // later rows that merely expire soon.
    expired = expired || w.expired;
    rows.push_back({{"text", context.warningStart(w) + (w.expired ? ", before this trip ends."
                                                                  : ", within 6 months after this trip. Many "
                                                                    "countries require more validity.")},
                    {"vaultItemId", w.item->id},
                    {"linkLabel", "Open in Vault"}});
  }
  return {{"tone", expired ? "danger" : "warning"}, {"rows", std::move(rows)}};
}

json budgetBox(const TravelContext& context, const Trip& trip) {
  const Formatter& f = context.formatter();
  const Spending spending = context.spendingOf(trip);
  const std::int64_t total = spending.totalCents();
  std::string breakdown = "Bookings " + f.formatMoney(spending.bookingsCents);
  // Null when the trip has no linked category and also when the lookup finds none; either way the
  // breakdown shows the hint about linking one.
  const bills::Category* category = trip.categoryId ? context.finance().findCategory(*trip.categoryId) : nullptr;
  if (category)
    breakdown += " · " + category->name + " payments during the trip " + f.formatMoney(spending.categoryCents);
  else
    breakdown += " · Link a Finance category under Edit trip to count its payments too.";
  // Both stay null without a budget, and "of" then says that none is set. A budget of 0 does count
  // as set, since the test is on the optional and not on the amount.
  json remaining = nullptr, bar = nullptr;
  if (trip.budgetCents) {
    const std::int64_t budget = *trip.budgetCents;
    // Spending exactly the budget is not over; it reads as zero left. With a budget of 100000
    // cents and a total of 120000, the text gives 20000 cents as over. The percentage is capped at
    // 100, so the "over" flag is what tells an overrun from a budget just used up.
    const bool over = total > budget;
    remaining = {{"text", over ? f.formatMoney(total - budget) + " over" : f.formatMoney(budget - total) + " left"},
                 {"over", over}};
    bar = {{"percent", budgetBarPercent(total, budget)}, {"over", over}};
  }
  return {{"total", f.formatMoney(total)},
          {"of", trip.budgetCents ? "of " + f.formatMoney(*trip.budgetCents) + " budget" : "spent (no budget set)"},
          {"remaining", std::move(remaining)},
          {"bar", std::move(bar)},
          {"breakdown", std::move(breakdown)}};
}

// Words the last day of a booking by its kind. Kinds without a wording of their own, flights
// included, share "Ends: ".
std::string_view endPrefix(std::string_view kind) {
  if (kind == "hotel") return "Check out: ";
  if (kind == "car") return "Return: ";
  return "Ends: ";
}

// Renders one booking on one day. A stay from 3 to 5 June comes through here three times: "Check
// in: " on the 3rd, "(continues)" on the 4th and "Check out: " on the 5th. Only the start entry
// carries details, so the price and confirmation number aren't repeated daily.
json itineraryItem(const TravelContext& context, const ItineraryEntry& entry) {
  const Booking& b = *entry.booking;
  const Formatter& f = context.formatter();
  // A copy, because the branches below add a prefix or suffix for the day. The menu and edit
  // labels use b.title, so they name the booking the same way on each of its days.
  std::string title = b.title;
  json time = nullptr;
  json details = json::array();
  if (entry.part == Part::start) {
    if (b.kind == "hotel") title = "Check in: " + title;
    if (b.time) time = f.formatTime(*b.time);
    details.push_back(bookingKindLabel(b.kind));
    if (!b.location.empty()) details.push_back(b.location);
    if (!b.confirmation.empty()) details.push_back("Conf. " + b.confirmation);
    // A cost of 0 is the default for a booking, so it is left out instead of being shown as a
    // price.
    if (b.costCents > 0) details.push_back(f.formatMoney(b.costCents));
    if (!b.attachmentIds.empty())
      details.push_back(texts::counted(static_cast<std::int64_t>(b.attachmentIds.size()), "file"));
  } else if (entry.part == Part::end) {
    title = std::string(endPrefix(b.kind)) + title;
    if (b.endTime) time = f.formatTime(*b.endTime);
  } else {
    title += " (continues)";
  }
  return {{"bookingId", b.id},
          {"part", entry.part == Part::start ? "start"
                   : entry.part == Part::end ? "end"
                                             : "during"},
          {"kind", b.kind},
          {"time", std::move(time)},
          {"title", std::move(title)},
          {"details", std::move(details)},
          {"openLabel", "Edit " + b.title},
          {"menuLabel", "Options for " + b.title},
          {"editLabel", "Edit and tickets"},
          {"deleteLabel", "Delete booking"}};
}

json itineraryBox(const TravelContext& context, const Trip& trip) {
  const auto bookings = context.store().bookingsOf(trip.id);
  json days = json::array();
  // Days are built only once there is a booking. Otherwise a new trip would show a run of free
  // days in place of the text inviting the first booking.
  if (!bookings.empty()) {
    bool first = true;
    for (const ItineraryDay& day : itinerary(trip, bookings)) {
      // Days added before or after the trip to fit a booking have no tripDay, so their header
      // starts straight with the weekday.
      std::string header = day.tripDay ? "Day " + std::to_string(*day.tripDay) + " · " : "";
      if (const auto date = parseIsoDate(day.date))
        header += std::string(englishWeekday(weekdayOf(*date))) + " " + context.formatter().formatDate(day.date);
      json items = json::array();
      for (const ItineraryEntry& entry : day.entries) items.push_back(itineraryItem(context, entry));
      json emptyText = nullptr;
      // An empty first day is the trip's own start date: the range begins earlier only when a
      // booking falls on that earlier day, and then the day has an item. That is why "Trip starts"
      // can depend on position alone.
      if (items.empty()) emptyText = first ? "Trip starts" : "Free day";
      days.push_back({{"date", day.date}, {"header", header}, {"items", std::move(items)}, {"emptyText", emptyText}});
      first = false;
    }
  }
  return {{"title", "Itinerary"},
          {"addLabel", "Booking"},
          {"addName", "New booking"},
          {"emptyText", bookings.empty() ? json("Add flights, stays, trains, car rental and activities with their "
                                                "confirmation numbers and tickets.")
                                         : json(nullptr)},
          {"days", std::move(days)}};
}

// Serves both lists of a trip. The section field, section suggestions and templates are filled for
// the packing list only; the checklist gets null or empty arrays under the same keys. idNote adds
// the pointer to the ID warning.
json listEditor(const std::vector<ListItem>& list, TripList which, const TravelContext& context, bool idNote) {
  json groups = json::array();
  std::vector<std::string> sections;
  // Collects sections in order of first appearance, which a sorted set would lose. Items in
  // Clothes, Bathroom, Clothes give two groups, Clothes first with two items, each group keeping
  // the list's order.
  for (const ListItem& item : list)
    if (std::find(sections.begin(), sections.end(), item.section) == sections.end()) sections.push_back(item.section);
  for (const std::string& section : sections) {
    json items = json::array();
    for (const ListItem& item : list)
      if (item.section == section)
        items.push_back(
            {{"id", item.id}, {"text", item.text}, {"checked", item.checked}, {"removeLabel", "Remove " + item.text}});
    // Items without a section form a group of their own with a null heading. That group is skipped
    // again when section names are suggested below.
    groups.push_back({{"section", section.empty() ? json(nullptr) : json(section)}, {"items", std::move(items)}});
  }
  // Counts over the whole list, not per group. It feeds the summary and also decides whether
  // "Untick all" is offered, which needs at least one ticked item.
  const std::size_t done = checkedIn(list);
  const bool packing = which == TripList::packing;
  json suggestions = json::array(), templates = json::array();
  if (packing) {
    for (const std::string& section : sections)
      if (!section.empty()) suggestions.push_back(section);
    for (const PackingTemplate* t : context.store().templates())
      templates.push_back({{"value", t->id}, {"label", t->name}});
  }
  return {{"list", packing ? "packing" : "checklist"},
          {"title", packing ? "Packing list" : "Before you go"},
          {"summary",
           list.empty() ? json(nullptr) : json(std::to_string(done) + " of " + std::to_string(list.size()) + " done")},
          {"groups", std::move(groups)},
          {"addLabel", "Add an item"},
          {"addButton", "Add"},
          {"itemMax", kItemTextMax},
          {"sectionLabel", packing ? json("Section") : json(nullptr)},
          {"sectionMax", kSectionMax},
          {"sections", std::move(suggestions)},
          {"untickLabel", done > 0 ? json("Untick all") : json(nullptr)},
          {"templates", std::move(templates)},
          {"fromLabel", "From template"},
          {"copyLabel", "Copy"},
          {"note", idNote ? json("Your ID needs attention, see the warning at the top.") : json(nullptr)}};
}

}  // namespace

json tripPage(const TravelContext& context, std::string_view tripId) {
  const Trip* found = context.store().findTrip(tripId);
  // An unknown id is answered with a page of its own, not an error, so a stale link to a deleted
  // trip still has something to show.
  if (!found)
    return {{"notFound", true},
            {"title", "Trip not found"},
            {"text", "It may have been deleted."},
            {"action", "All trips"}};
  const Trip& trip = *found;
  const Phase phase = phaseOf(trip, context.today());
  // The same vector fills the warnings box and decides the checklist's note below, so the note
  // about "the warning at the top" appears only when that box does.
  const auto warnings = phase == Phase::past ? std::vector<IdWarning>{} : context.warningsOf(trip);
  std::vector<std::string> parts;
  if (!trip.destination.empty()) parts.push_back(trip.destination);
  parts.push_back(context.dates(trip));
  parts.emplace_back(statusLabel(trip.status));
  // A cancelled trip shows its status but no countdown, as on the trip cards.
  if (trip.status != "cancelled") parts.push_back(countdownText(trip, context.today()));
  std::string line;
  // The separator goes in only once line has text, so none is left at the front when the
  // destination is missing.
  for (const std::string& part : parts) line += (line.empty() ? "" : " · ") + part;
  return {{"id", trip.id},
          {"name", trip.name},
          {"backLabel", "Travel"},
          {"line", line},
          {"notes", trip.notes},
          {"menuLabel", "Trip options"},
          {"editLabel", "Edit trip"},
          {"deleteLabel", "Delete trip"},
          {"warnings", warningsBox(context, warnings)},
          {"budget", budgetBox(context, trip)},
          {"itinerary", itineraryBox(context, trip)},
          {"packing", listEditor(trip.packing, TripList::packing, context, false)},
          {"checklist", listEditor(trip.checklist, TripList::checklist, context, !warnings.empty())}};
}

json dashboardCard(const TravelContext& context) {
  // nextTrip skips cancelled and finished trips, so the countdown and warnings below need no check
  // of phase or status.
  const Trip* next = nextTrip(context.store().trips(), context.today());
  if (!next)
    return {{"subtitle", nullptr},
            {"link", {{"label", "See all trips"}, {"to", "/travel"}}},
            {"trip", nullptr},
            {"emptyText", "No trips planned."}};
  std::string line = context.placeAndDates(*next);
  if (!next->packing.empty())
    line += " · " + std::to_string(checkedIn(next->packing)) + "/" + std::to_string(next->packing.size()) + " packed";
  if (!next->checklist.empty())
    line += " · " + std::to_string(next->checklist.size() - checkedIn(next->checklist)) + " to arrange";
  json warnings = json::array();
  for (const IdWarning& w : context.warningsOf(*next)) warnings.push_back(context.warningStart(w));
  return {{"subtitle", countdownText(*next, context.today())},
          {"link", {{"label", "See all trips"}, {"to", "/travel"}}},
          {"trip",
           {{"id", next->id},
            {"name", next->name},
            {"line", std::move(line)},
            {"to", "/travel/" + next->id},
            {"warnings", std::move(warnings)}}},
          {"emptyText", "No trips planned."}};
}

// Only words the question; nothing is deleted here. The booking count tells the user how much goes
// along with the trip.
json deleteTripQuestion(const TravelContext& context, const Trip& trip) {
  const auto n = static_cast<std::int64_t>(context.store().bookingsOf(trip.id).size());
  return {{"title", "Delete “" + trip.name + "”?"},
          {"text", "The trip, its " + texts::counted(n, "booking") + " with their files, and its lists are deleted."},
          {"confirm", "Delete"}};
}

json deleteBookingQuestion(const Booking& booking) {
  return {{"title", "Delete “" + booking.title + "”?"},
          {"text", "The booking and its attached files are deleted."},
          {"confirm", "Delete"}};
}

// The promise in the text holds because copyTemplate puts copies of the items, with ids of their
// own, into a trip's list; no link back to the template is kept.
json deleteTemplateQuestion(const PackingTemplate& from) {
  return {{"title", "Delete “" + from.name + "”?"},
          {"text", "Trips that already used it keep their packing lists."},
          {"confirm", "Delete"}};
}

}  // namespace quorbit::travel
