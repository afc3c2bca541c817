/*
 * Turns the vehicles store and the bills into the JSON from which the vehicles page, a vehicle's
 * own page, the dashboard card, the counts, the bill picker and the delete questions are drawn.
 * Nothing here writes a record: the public functions read through the context, the figures come
 * from consumption, monthlyCost and perStop, and helpers build the sections. Amounts and dates
 * mostly leave as text that is ready to show, and the pointers taken from the store are used
 * within the call and not kept.
 */
#include "household/vehicles/vehicles_views.hpp"

#include <algorithm>

#include "core/dates/calendar_date.hpp"
#include "core/text/counted.hpp"
#include "core/text/unicode.hpp"
#include "core/views/bar_chart.hpp"
#include "money/bills/bill_display.hpp"

namespace quorbit::vehicles {
namespace {

using nlohmann::json;
using texts::counted;

// A log of 15 entries is shown whole without a toggle; from 16 on the rest waits behind "Show all
// 16 entries".
constexpr std::size_t kNewestEntries = 15;
// Used for the `dueSoon` count alone. The lists take the store's own default window, so the count
// and the list can differ.
constexpr std::int64_t kBadgeDays = 14;
constexpr std::size_t kBillNameMax = 100;
// Both colours are used by the chart and by the log rows, so a kind looks the same in either.
constexpr const char* kChargeColor = "#30D158";
constexpr const char* kFuelColor = "#FF9F0A";

// Empty parts are left out together with their separator: {"", "Model"} with a space gives
// "Model", and a list of empty parts gives an empty string.
std::string joined(const std::vector<std::string>& parts, std::string_view with) {
  std::string out;
  for (const auto& part : parts) {
    if (part.empty()) continue;
    if (!out.empty()) out += with;
    out += part;
  }
  return out;
}

std::string makeAndModel(const Vehicle& v) { return joined({v.make, v.model}, " "); }

json reminderRows(const VehiclesContext& context, const std::vector<const VehicleReminder*>& list, bool withVehicle) {
  json rows = json::array();
  for (const VehicleReminder* r : list) rows.push_back(context.reminderRow(*r, withVehicle));
  return rows;
}

std::string kindWord(std::string_view kind) { return kind == "charge" ? "charge" : "fill-up"; }

// A kind without an average is left out of the card, where the vehicle's own page shows a dash.
// The first figure is there in any case, so the list is never empty.
json vehicleCard(const VehiclesContext& context, const Vehicle& v) {
  const Consumption c = consumption(context.store().logsOf(v.id));
  std::vector<std::string> figures;
  figures.push_back(c.lastOdometer ? context.km(*c.lastOdometer) : "No entries yet");
  for (auto kind : energyKinds(v.fuelType))
    if (const auto use = c.per100(kind)) figures.push_back(context.per100(*use, kind));
  if (c.costPer100Cents) figures.push_back(context.formatter().formatMoney(*c.costPer100Cents) + "/100 km");
  return {
      {"id", v.id},
      {"name", v.name},
      {"color", v.color},
      {"electric", v.fuelType == "electric"},
      {"plate", v.plate},
      {"plateLabel", "Plate " + v.plate},
      {"line",
       joined({makeAndModel(v), v.year ? std::to_string(*v.year) : "", std::string(fuelTypeLabel(v.fuelType))}, " · ")},
      {"figures", figures},
      {"to", "/vehicles/" + v.id}};
}

json figure(std::string label, std::string value, std::string hint) {
  return {{"label", std::move(label)}, {"value", std::move(value)}, {"hint", std::move(hint)}};
}

// With one kind of energy the tiles are use, cost, month and odometer; with two kinds the second
// average takes the place of the odometer, which again makes four. `months` runs from old to new
// and may not be empty, since the last one is read as the current month even when the vehicle has
// no entries.
json figures(const VehiclesContext& context, const Vehicle& v, const Consumption& c,
             const std::vector<MonthCost>& months) {
  const auto kinds = energyKinds(v.fuelType);
  const Formatter& f = context.formatter();
  json out = json::array();
  for (auto kind : kinds) {
    const auto use = c.per100(kind);
    out.push_back(figure(kinds.size() == 1 ? "Average use" : "Average (" + std::string(unitOf(kind)) + ")",
                         use ? context.per100(*use, kind) : "–",
                         use ? "over " + context.km(c.distanceKm) : "Needs 2 entries"));
  }
  out.push_back(figure(
      "Cost per 100 km", c.costPer100Cents ? f.formatMoney(*c.costPer100Cents) : "–",
      c.costPer100Cents ? counted(static_cast<std::int64_t>(c.entries), "entry", "entries") : "Needs 2 entries"));
  // Adds up the whole list, so the "12 months" in the hint relies on monthlyCost giving twelve.
  // The sum stays in whole cents until it is formatted.
  std::int64_t year = 0;
  for (const MonthCost& m : months) year += m.chargeCents + m.fuelCents;
  const MonthCost& now = months.back();
  out.push_back(
      figure("This month", f.formatMoney(now.chargeCents + now.fuelCents), f.formatMoney(year) + " in 12 months"));
  if (kinds.size() == 1)
    out.push_back(figure("Odometer", c.lastOdometer ? context.km(*c.lastOdometer) : "–",
                         c.lastOdometer ? context.km(c.distanceKm) + " tracked" : "No entries yet"));
  return out;
}

// Expects "YYYY-MM": for "2026-08" the part from position 5 is "08", which stoi reads as 8, and
// the result is "August 2026".
std::string monthTitle(std::string_view month) {
  const int m = std::stoi(std::string(month.substr(5, 2)));
  return std::string(englishMonth(m)) + " " + std::string(month.substr(0, 4));
}

// Builds the bars and the table in one pass over the months, from old to new. `series` is made
// first, and the values, lines, cells and columns follow its order; if one loop used another
// order, numbers would end up under the wrong heading.
json costChart(const VehiclesContext& context, const Vehicle& v, const std::vector<MonthCost>& months) {
  const auto kinds = energyKinds(v.fuelType);
  const bool two = kinds.size() > 1;
  const Formatter& f = context.formatter();
  json series = json::array();
  for (auto kind : {std::string_view("charge"), std::string_view("fuel")})
    if (offersKind(v.fuelType, kind))
      series.push_back({{"key", kind},
                        {"label", kind == "charge" ? "Charging" : "Fuel"},
                        {"color", kind == "charge" ? kChargeColor : kFuelColor}});
  json bars = json::array(), rows = json::array();
  double highest = 0;
  for (std::size_t i = 0; i < months.size(); ++i) {
    const MonthCost& m = months[i];
    json values = json::array(), lines = json::array(), cells = json::array({monthTitle(m.month)});
    for (const auto& s : series) {
      const std::int64_t cents = s["key"] == "charge" ? m.chargeCents : m.fuelCents;
      values.push_back(static_cast<double>(cents) / 100);
      // With one kind its amount would only repeat the total.
      if (two) {
        lines.push_back(s["label"].get<std::string>() + ": " + f.formatMoney(cents));
        cells.push_back(f.formatMoney(cents));
      }
    }
    const std::int64_t total = m.chargeCents + m.fuelCents;
    // The axis has to hold a whole stacked bar, so this follows the month's total and not its
    // largest part.
    highest = std::max(highest, static_cast<double>(total) / 100);
    lines.push_back("Total: " + f.formatMoney(total));
    cells.push_back(f.formatMoney(total));
    const bool current = i + 1 == months.size();
    bars.push_back({{"label", englishMonthShort(std::stoi(m.month.substr(5, 2)))},
                    {"title", monthTitle(m.month)},
                    {"values", std::move(values)},
                    {"lines", std::move(lines)},
                    {"current", current}});
    // Put in front, so the table starts with the current month while the bars end with it.
    rows.insert(rows.begin(), json{{"cells", std::move(cells)}, {"current", current}});
  }
  json columns = json::array({"Month"});
  if (two)
    for (const auto& s : series) columns.push_back(s["label"]);
  columns.push_back("Total");
  json ticks = json::array();
  // The last step is also the top of the chart, so axisSteps has to give at least one, also when
  // the months cost nothing and `highest` is 0.
  const auto steps = views::axisSteps(highest);
  // Rounded because a step times 100 may fall just short of the cent: 0.29 * 100 is 28.999...,
  // which a plain cast would turn into 28.
  for (double step : steps) ticks.push_back({{"value", step}, {"label", f.formatMoney(std::llround(step * 100))}});
  return {{"layout", "stacked"},
          {"description", "Bar chart of fuel and charging cost per month, " + monthTitle(months.front().month) +
                              " to " + monthTitle(months.back().month) + ". Use \"Show as table\" for the numbers."},
          {"series", std::move(series)},
          {"bars", std::move(bars)},
          {"ticks", std::move(ticks)},
          {"max", steps.back()},
          {"table", {{"columns", std::move(columns)}, {"rows", std::move(rows)}}}};
}

// `shown` may not exceed the number of stops: the index counts down from the last one and is
// unsigned, so it would wrap around. With 20 stops and 15 shown it runs from 19 to 5.
json logRows(const VehiclesContext& context, const std::vector<StopFigures>& stops, std::size_t shown) {
  json rows = json::array();
  const Formatter& f = context.formatter();
  // Newest first: the stops come oldest first.
  for (std::size_t n = 0; n < shown; ++n) {
    const StopFigures& s = stops[stops.size() - 1 - n];
    const VehicleLog& e = *s.entry;
    std::vector<std::string> line{context.km(e.odometer)};
    if (s.distanceKm) line.push_back("+" + context.number(static_cast<double>(*s.distanceKm), 0) + " km");
    if (s.per100) line.push_back(context.per100(*s.per100, e.kind));
    if (e.kind == "charge") line.emplace_back(locationLabel(e.location));
    if (!e.notes.empty()) line.push_back(e.notes);
    // A free stop keeps its cost of zero but gets no unit price, which would say nothing.
    const bool priced = e.costCents > 0 && s.unitPriceCents;
    rows.push_back({{"id", e.id},
                    {"kind", e.kind},
                    {"color", e.kind == "charge" ? kChargeColor : kFuelColor},
                    {"amount", context.energy(e.amount, e.kind)},
                    {"day", f.relativeDay(e.date)},
                    {"line", line},
                    {"cost", f.formatMoney(e.costCents)},
                    {"unitPrice", priced ? json(f.formatMoney(*s.unitPriceCents) + "/" + std::string(unitOf(e.kind)))
                                         : json(nullptr)},
                    {"editLabel", "Edit entry of " + f.formatDate(e.date)},
                    {"menuLabel", "Options for the entry of " + f.formatDate(e.date)}});
  }
  return rows;
}

json billPreset(const VehiclesContext& context, const std::string& name, std::string_view category,
                std::string_view frequency) {
  // Stays empty when no category has that name. If several do, the last one wins, as the loop does
  // not stop at a match.
  std::string categoryId;
  for (const bills::Category& c : context.finance().categories())
    if (c.name == category) categoryId = c.id;
  return {{"name", texts::cutToChars(name, kBillNameMax)},
          {"categoryId", categoryId},
          {"frequency", frequency},
          {"paymentMethod", "Direct debit"}};
}

json billsSection(const VehiclesContext& context, const Vehicle& v) {
  const bills::BillRows billRows(context.finance(), context.formatter());
  json rows = json::array();
  // getBill is called just for ids that findBill knows, so a bill that is gone drops out of the
  // section without any change to the vehicle.
  for (const std::string& id : existingBills(context, v.billIds)) {
    const bills::Bill& bill = context.finance().getBill(id);
    rows.push_back({{"bill", billRows.row(bill)}, {"unlinkLabel", "Unlink " + bill.name + " from " + v.name}});
  }
  return {{"rows", rows},
          {"empty", rows.empty() ? json("Road tax (motorrijtuigenbelasting), insurance or lease payments for this "
                                        "vehicle. They are regular bills, so they also show in Finance and on Today.")
                                 : json(nullptr)},
          {"canLink", context.finance().bills().size() > 0},
          {"roadTax", billPreset(context, "Road tax " + v.name, "Taxes", "quarterly")},
          {"insurance", billPreset(context, "Car insurance " + v.name, "Insurance", "monthly")}};
}

json logSection(const VehiclesContext& context, const Vehicle& v, const std::vector<const VehicleLog*>& logs,
                bool allEntries) {
  const auto kinds = energyKinds(v.fuelType);
  // Reads the first kind, so energyKinds has to give at least one for the fuel type.
  const std::string title = kinds.size() > 1       ? "Fuel & charging log"
                            : kinds[0] == "charge" ? "Charging log"
                                                   : "Fuel log";
  const auto stops = perStop(logs);
  const std::size_t shown = allEntries ? stops.size() : std::min(stops.size(), kNewestEntries);
  std::vector<std::string> units;
  for (auto kind : kinds) units.emplace_back(unitOf(kind) == "L" ? "litres" : "kWh");
  json toggle = nullptr;
  if (stops.size() > kNewestEntries)
    toggle = allEntries ? "Show fewer" : "Show all " + std::to_string(stops.size()) + " entries";
  return {{"title", title},
          {"count", counted(static_cast<std::int64_t>(stops.size()), "entry", "entries")},
          {"empty", stops.empty() ? json("No entries yet. Add the date, odometer, " + joined(units, " or ") +
                                         " and cost of each stop.")
                                  : json(nullptr)},
          {"rows", logRows(context, stops, shown)},
          {"toggle", toggle}};
}

}  // namespace

// Keeps the order of `ids` and drops those the finance store does not have. A vehicle's record may
// still hold such an id; this filter is what hides it from the page and the bill picker.
std::vector<std::string> existingBills(const VehiclesContext& context, const std::vector<std::string>& ids) {
  std::vector<std::string> out;
  for (const auto& id : ids)
    if (context.finance().findBill(id)) out.push_back(id);
  return out;
}

// Anything other than "archived" shows the vehicles in use. The subtitle and `canLog` go by the
// vehicles in use in both views, so switching to the archive does not change them.
json listPage(const VehiclesContext& context, std::string_view show) {
  const bool archivedView = show == "archived";
  std::vector<const Vehicle*> inUse, archived;
  for (const Vehicle* v : context.store().vehicles()) (v->archived ? archived : inUse).push_back(v);
  const auto coming = context.store().comingUp(context.today());
  std::string subtitle;
  if (!inUse.empty()) {
    subtitle = counted(static_cast<std::int64_t>(inUse.size()), "vehicle");
    if (!coming.empty())
      subtitle += " · " + counted(static_cast<std::int64_t>(coming.size()), "reminder") + " coming up";
  }
  json cards = json::array();
  for (const Vehicle* v : archivedView ? archived : inUse) cards.push_back(vehicleCard(context, *v));
  json empty = nullptr;
  // When the last vehicle in use is archived, this offers to add one, while `shows` below still
  // leads to "Archived (1)".
  if (cards.empty())
    empty = archivedView
                ? json{{"title", "No archived vehicles"},
                       {"text", "Vehicles you sold or no longer use can be archived. Their history is kept here."},
                       {"action", nullptr}}
                : json{{"title", "Add your car, motorbike or scooter"},
                       {"text",
                        "Log every charge or fill-up to see your consumption and cost per 100 km, and get reminded "
                        "about APK, service, tyres and insurance."},
                       {"action", "Add a vehicle"}};
  json shows = nullptr;
  if (!archived.empty())
    shows = json::array({{{"value", "inUse"}, {"label", "In use (" + std::to_string(inUse.size()) + ")"}},
                         {{"value", "archived"}, {"label", "Archived (" + std::to_string(archived.size()) + ")"}}});
  return {{"title", "Vehicles"},
          {"subtitle", subtitle},
          {"canLog", !inUse.empty()},
          {"show", archivedView ? "archived" : "inUse"},
          {"shows", shows},
          {"comingUp", archivedView ? json::array() : reminderRows(context, coming, true)},
          {"vehicles", std::move(cards)},
          {"empty", std::move(empty)}};
}

// The entries are read once and shared by the figures, the chart and the log, so the sections
// agree with each other. `allEntries` affects only the log's rows and toggle; averages and costs
// do not depend on it.
json vehiclePage(const VehiclesContext& context, std::string_view id, bool allEntries) {
  const Vehicle* found = context.store().findVehicle(id);
  if (!found) return {{"notFound", true}};
  const Vehicle& v = *found;
  const auto logs = context.store().logsOf(v.id);
  const Consumption c = consumption(logs);
  const auto months = monthlyCost(logs, context.today());
  // Make, model and year are one part here, split by spaces, and vanish as a whole when all three
  // are blank; the card sets the year apart with a dot.
  std::vector<std::string> details{joined({makeAndModel(v), v.year ? std::to_string(*v.year) : ""}, " "),
                                   std::string(fuelTypeLabel(v.fuelType))};
  if (v.batteryKwh) details.push_back(context.number(*v.batteryKwh, 1) + " kWh battery");
  if (v.tankLitres) details.push_back(context.number(*v.tankLitres, 1) + " L tank");
  if (v.archived) details.emplace_back("Archived");
  const auto kinds = energyKinds(v.fuelType);
  const auto reminders = context.store().remindersOf(v.id);
  return {{"id", v.id},
          {"name", v.name},
          {"color", v.color},
          {"electric", v.fuelType == "electric"},
          {"plate", v.plate},
          {"plateLabel", "Plate " + v.plate},
          {"line", joined(details, " · ")},
          {"notes", v.notes},
          {"archived", v.archived},
          {"archiveLabel", v.archived ? "Back in use" : "Archive (sold or not used)"},
          {"logLabel", kinds.size() > 1       ? "Log"
                       : kinds[0] == "charge" ? "Log charge"
                                              : "Log fill-up"},
          {"figures", figures(context, v, c, months)},
          {"figuresNote",
           "Averages count what went in at each stop against the km driven since the stop before, so the first "
           "entry only sets the start. Partial fills even out over time."},
          {"chart", logs.empty() ? json(nullptr) : costChart(context, v, months)},
          {"chartEmpty",
           logs.empty() ? json("Log your first " + kindWord(kinds[0]) + " to see the chart.") : json(nullptr)},
          {"reminders",
           {{"rows", reminderRows(context, reminders, false)},
            {"empty", reminders.empty() ? json("No reminders yet. Add APK, service, tyre change or insurance renewal "
                                               "so you never miss one.")
                                        : json(nullptr)}}},
          {"bills", billsSection(context, v)},
          {"log", logSection(context, v, logs, allEntries)}};
}

// Overdue reminders are part of the first number: with three reminders of which one is late, the
// subtitle is "3 coming up · 1 overdue".
json dashboardCard(const VehiclesContext& context) {
  const auto coming = context.store().comingUp(context.today());
  std::string subtitle;
  if (!coming.empty()) {
    // Dates are compared as text, which works because year, month and day have fixed widths and
    // come in that order: "2026-03-01" sorts before "2026-03-10". A reminder due today is not
    // overdue.
    const auto overdue = std::count_if(coming.begin(), coming.end(),
                                       [&](const VehicleReminder* r) { return r->dueDate < context.today(); });
    subtitle = std::to_string(coming.size()) + " coming up";
    if (overdue > 0) subtitle += " · " + std::to_string(overdue) + " overdue";
  }
  // The 30 days are written out in the text, so it has to change along with kComingUpDays, the
  // window that comingUp uses by default.
  return {{"subtitle", subtitle},
          {"rows", reminderRows(context, coming, true)},
          {"empty", coming.empty() ? json("Nothing due for your vehicles in the next 30 days.") : json(nullptr)},
          {"link", {{"label", "See all vehicles"}, {"to", "/vehicles"}}}};
}

json countsJson(const VehiclesContext& context) {
  std::int64_t active = 0;
  for (const Vehicle* v : context.store().vehicles())
    if (!v->archived) ++active;
  // comingUp includes what is overdue, so the count does too.
  return {{"activeVehicles", active}, {"dueSoon", context.store().comingUp(context.today(), kBadgeDays).size()}};
}

// The numbers tell what deleteVehicle will take along. "entry" needs its plural spelled out, while
// "reminder" leaves it to `counted`.
json deleteVehicleQuestion(const VehiclesContext& context, const Vehicle& v) {
  const auto logs = static_cast<std::int64_t>(context.store().logsOf(v.id).size());
  const auto reminders = static_cast<std::int64_t>(context.store().remindersOf(v.id).size());
  return {{"title", "Delete “" + v.name + "”?"},
          {"text", "Its " + counted(logs, "fuel and charging entry", "fuel and charging entries") + " and " +
                       counted(reminders, "reminder") +
                       " are deleted too. Linked bills stay in Bills. Tip: archive it instead to keep the history."},
          {"confirm", "Delete"}};
}

// The averages change because the next stop's distance is then measured from the entry before this
// one.
json deleteLogQuestion(const VehiclesContext& context, const VehicleLog& e) {
  return {{"title", "Delete this entry?"},
          {"text", "The entry of " + context.formatter().formatDate(e.date) + " at " + context.km(e.odometer) +
                       " is removed. Averages are worked out again."},
          {"confirm", "Delete"}};
}

json deleteReminderQuestion(const VehicleReminder& r) {
  return {{"title", "Delete “" + displayTitle(r) + "”?"},
          {"text", "The reminder is removed. Nothing else changes."},
          {"confirm", "Delete"}};
}

// Paused and paid bills are both muted, but only a paused one says so in its detail. `chosen`
// leaves out the ids of bills that are gone, so it holds no value without an existing bill.
json billsChoice(const VehiclesContext& context, const Vehicle& v) {
  json choices = json::array();
  const Formatter& f = context.formatter();
  for (const bills::Bill* b : context.finance().billList()) {
    std::string detail = f.formatMoney(b->amountCents) + " · " + bills::frequencyLabel(*b);
    if (!b->active) detail += " · paused";
    choices.push_back({{"value", b->id}, {"label", b->name}, {"detail", detail}, {"muted", !b->active || b->paid}});
  }
  return {{"title", "Bills for " + v.name},
          {"text", "Pick the bills that belong to this vehicle. They stay in Bills; this only links them."},
          {"emptyText", "No bills yet. Add one with Road tax or Insurance."},
          {"choices", std::move(choices)},
          {"chosen", existingBills(context, v.billIds)}};
}

}  // namespace quorbit::vehicles
