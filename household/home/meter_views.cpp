// The Meters page: one card per meter with its newest reading, the month to
// highlight against last year, the 12 months as paired series and table
// rows, and every reading.
#include <algorithm>
#include <functional>
#include <string>

#include "core/views/bar_chart.hpp"
#include "core/views/paging.hpp"
#include "household/home/home_views.hpp"

namespace quorbit::home {

using nlohmann::json;

namespace {

// Last year's bars have this colour for every kind of meter; this year's take the colour of the
// kind.
constexpr const char* kHomeLastYearGrey = "#8E8E93";

// Last year's grey bar beside this year's coloured one per month, the
// tooltips and the same numbers as table rows, newest month first.
json useChart(const Meter& meter, const MeterKind& kind, const std::vector<MonthUse>& months,
              const std::function<std::string(double, int)>& amount) {
  // A month without data shows a dash in the texts but is drawn as a bar of height 0, so only the
  // texts tell it from a real use of zero.
  const auto textOf = [&](const std::optional<double>& v) { return v ? amount(*v, 1) : std::string("–"); };
  json bars = json::array(), rows = json::array();
  double highest = 0;
  bool anyValue = false;
  for (std::size_t i = 0; i < months.size(); ++i) {
    const MonthUse& m = months[i];
    const std::string title = std::string(englishMonth(m.month)) + " " + std::to_string(m.year);
    highest = std::max({highest, m.use.value_or(0), m.lastYear.value_or(0)});
    // Tests for the presence of a value, so a month with a use of 0 still counts. tableFirst below
    // is true only if no month had a value for either year.
    anyValue = anyValue || m.use || m.lastYear;
    const bool current = i + 1 == months.size();
    // Last year comes first in values and lines, the same order as the two series below; swapping
    // one without the others would give a bar the wrong name and colour.
    bars.push_back({{"label", std::string(englishMonthShort(m.month))},
                    {"title", title},
                    {"values", {m.lastYear.value_or(0), m.use.value_or(0)}},
                    {"lines", {"Last year: " + textOf(m.lastYear), "This year: " + textOf(m.use)}},
                    {"current", current}});
    // Inserting at the front turns the order round: bars for May, June, July give rows for July,
    // June, May.
    rows.insert(rows.begin(), json{{"cells", {title, textOf(m.use), textOf(m.lastYear)}}, {"current", current}});
  }
  json ticks = json::array();
  // One axis serves both years, as highest covers both. The last step becomes the chart's maximum,
  // so this relies on axisSteps() returning at least one step and ending with the largest, also
  // for a highest of 0.
  const auto steps = views::axisSteps(highest);
  for (double step : steps) ticks.push_back({{"value", step}, {"label", amount(step, 1)}});
  return {{"view",
           {{"layout", "grouped"},
            {"description", "Bar chart of monthly use for " + meter.name +
                                " compared with the same month last year. Use \"Show as table\" for the numbers."},
            {"series",
             {{{"key", "lastYear"}, {"label", "Same month last year"}, {"color", kHomeLastYearGrey}},
              {{"key", "thisYear"}, {"label", "This year"}, {"color", std::string(kind.color)}}}},
            {"bars", std::move(bars)},
            {"ticks", std::move(ticks)},
            {"max", steps.back()},
            {"table", {{"columns", {"Month", "Use", "Last year"}}, {"rows", std::move(rows)}}}}},
          {"tableFirst", !anyValue}};
}

json meterCard(const HomeContext& context, const Meter& meter, bool open, std::size_t limit) {
  const MeterKind& kind = meterKindOf(meter.kind);
  const auto readings = context.store().readingsOf(meter.id);
  // The space belongs to the unit, so a meter without one shows a bare number with no trailing
  // blank.
  const std::string unit = meter.unit.empty() ? "" : " " + meter.unit;
  const auto amount = [&](double value, int decimals) { return context.number(value, decimals) + unit; };
  std::string line = std::string(kind.label);
  // front() is taken as the latest reading, so the list has to come newest first. The conditional
  // reaches it only when there is a reading.
  line += readings.empty()
              ? " · no readings yet"
              : " · last read " + context.date(readings.front()->date) + ": " + amount(readings.front()->value, 3);
  const auto months = monthlyUse(meterPoints(readings), context.today());
  json highlight = nullptr;
  // Reads the month's use directly, so it relies on useHighlight() returning a month that has one.
  // Without a result the highlight stays null.
  if (const auto h = useHighlight(months, meter.kind))
    highlight = {{"text", amount(*h->month.use, 1) + " in " + std::string(englishMonth(h->month.month))},
                 {"note", h->percent ? json(percentNote(*h->percent)) : json(nullptr)},
                 {"good", h->good}};
  // Use can't be worked out from a single reading. The hint below tests for fewer than two, the
  // exact opposite, so a card has either a chart or the hint.
  const json chart = readings.size() >= 2 ? useChart(meter, kind, months, amount) : json(nullptr);
  json list = json::array();
  // Ten years of daily readings is thousands of rows: a page at a time.
  views::Paging page(limit);
  // A folded card loops over an empty vector and sends no rows, though readingsLabel still gives
  // the count.
  for (const Reading* r : open ? readings : std::vector<const Reading*>{}) {
    // Once the page is full, the remaining readings are counted in one go instead of being
    // formatted, so the total still covers them all.
    if (!page.take()) {
      page.skip(readings.size() - page.total());
      break;
    }
    const std::string date = context.date(r->date);
    list.push_back({{"id", r->id},
                    {"date", date},
                    {"text", amount(r->value, 3) + (r->note.empty() ? "" : " · " + r->note)},
                    {"editLabel", "Edit reading of " + date},
                    {"deleteLabel", "Delete reading of " + date}});
  }
  json card = {
      {"id", meter.id},
      {"name", meter.name},
      {"color", std::string(kind.color)},
      {"line", line},
      {"highlight", std::move(highlight)},
      {"hint", readings.size() < 2 ? json("Add at least two readings, a few weeks apart, to see your monthly use.")
                                   : json(nullptr)},
      {"chart", std::move(chart)},
      {"readingsLabel", "All readings (" + std::to_string(readings.size()) + ")"},
      {"readingsOpen", open},
      {"readings", std::move(list)},
      {"readingLabel", "New reading for " + meter.name},
      {"menuLabel", "More for " + meter.name}};
  page.addTo(card);
  return card;
}

}  // namespace

// Each card gets its own paging, so limit applies per meter. An id in openIds that matches no
// meter has no effect.
json metersPage(const HomeContext& context, const std::vector<std::string>& openIds, std::size_t limit) {
  const auto meters = context.store().meters();
  json cards = json::array();
  for (const Meter* m : meters)
    cards.push_back(meterCard(context, *m, std::find(openIds.begin(), openIds.end(), m->id) != openIds.end(), limit));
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
