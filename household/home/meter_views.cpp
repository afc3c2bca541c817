// The Meters page: one card per meter with its newest reading, the month to
// highlight against last year, the 12 months as paired series and table
// rows, and every reading.
#include <string>

#include "household/home/home_views.hpp"

namespace quorbit::home {

using nlohmann::json;

namespace {

json meterCard(const HomeContext& context, const Meter& meter) {
  const MeterKind& kind = meterKindOf(meter.kind);
  const auto readings = context.store().readingsOf(meter.id);
  const std::string unit = meter.unit.empty() ? "" : " " + meter.unit;
  const auto amount = [&](double value, int decimals) { return context.number(value, decimals) + unit; };
  std::string line = std::string(kind.label);
  line += readings.empty() ? " · no readings yet"
                           : " · last read " + context.date(readings.front()->date) + ": " +
                                 amount(readings.front()->value, 3);
  const auto months = monthlyUse(meterPoints(readings), context.today());
  json highlight = nullptr;
  if (const auto h = useHighlight(months, meter.kind))
    highlight = {{"text", amount(*h->month.use, 1) + " in " + std::string(englishMonth(h->month.month))},
                 {"note", h->percent ? json(percentNote(*h->percent)) : json(nullptr)},
                 {"good", h->good}};
  json chart = nullptr;
  if (readings.size() >= 2) {
    json rows = json::array();
    bool anyValue = false;
    const auto valueOf = [&](const std::optional<double>& v) { return v ? json(*v) : json(nullptr); };
    const auto textOf = [&](const std::optional<double>& v) { return v ? amount(*v, 1) : std::string("–"); };
    for (const MonthUse& m : months) {
      anyValue = anyValue || m.use || m.lastYear;
      rows.push_back({{"label", std::string(englishMonthShort(m.month))},
                      {"month", std::string(englishMonth(m.month)) + " " + std::to_string(m.year)},
                      {"thisYear", valueOf(m.use)},
                      {"lastYear", valueOf(m.lastYear)},
                      {"thisYearText", textOf(m.use)},
                      {"lastYearText", textOf(m.lastYear)}});
    }
    chart = {{"months", std::move(rows)},
             {"hasValues", anyValue},
             {"description", "Bar chart of monthly use for " + meter.name +
                                 " compared with the same month last year. Use \"Show as table\" for the numbers."}};
  }
  json list = json::array();
  for (const Reading* r : readings) {
    const std::string date = context.date(r->date);
    list.push_back({{"id", r->id},
                    {"date", date},
                    {"text", amount(r->value, 3) + (r->note.empty() ? "" : " · " + r->note)},
                    {"editLabel", "Edit reading of " + date},
                    {"deleteLabel", "Delete reading of " + date}});
  }
  return {{"id", meter.id},
          {"name", meter.name},
          {"color", std::string(kind.color)},
          {"line", line},
          {"highlight", std::move(highlight)},
          {"hint", readings.size() < 2
                       ? json("Add at least two readings, a few weeks apart, to see your monthly use.")
                       : json(nullptr)},
          {"chart", std::move(chart)},
          {"readingsLabel", "All readings (" + std::to_string(readings.size()) + ")"},
          {"readings", std::move(list)},
          {"readingLabel", "New reading for " + meter.name},
          {"menuLabel", "More for " + meter.name}};
}

}  // namespace

json metersPage(const HomeContext& context) {
  const auto meters = context.store().meters();
  json cards = json::array();
  for (const Meter* m : meters) cards.push_back(meterCard(context, *m));
  return {{"title", "Meters"},
          {"subtitle", meters.empty() ? json(nullptr) : json("Monthly use, compared with the same month last year")},
          {"empty", meters.empty() ? json{{"title", "No meters yet"},
                                          {"text",
                                           "Add your electricity, gas, water or solar meter and enter its reading now "
                                           "and then. Quorbit works out your use per month."},
                                          {"action", "Add a meter"}}
                                   : json(nullptr)},
          {"cards", std::move(cards)}};
}

}  // namespace quorbit::home
