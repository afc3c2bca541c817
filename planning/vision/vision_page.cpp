// The Vision page: the year's theme, the Wheel of Life of a month and the
// life areas.
#include <vector>

#include "core/dates/calendar_date.hpp"
#include "core/text/formats.hpp"
#include "core/text/unicode.hpp"
#include "planning/goals/goal_form.hpp"
#include "planning/goals/goals_views.hpp"
#include "planning/vision/vision_rules.hpp"
#include "planning/vision/vision_views.hpp"

namespace quorbit::vision {
namespace {

using nlohmann::json;

// Limits the vision text on the area cards. The area editor gets the full text.
constexpr std::size_t kVisionPreview = 160;

json point(const WheelPoint& p) { return {{"x", p.x}, {"y", p.y}}; }
json points(const std::vector<WheelPoint>& list) {
  json out = json::array();
  for (const WheelPoint& p : list) out.push_back(point(p));
  return out;
}

std::string monthOf(const CalendarDate& date) { return toIsoDate(date).substr(0, 7); }
// The parsed date is used without a check, so the month must be a valid yyyy-MM. visionPage makes
// sure of that before it builds the wheel.
CalendarDate firstOf(std::string_view month) { return *parseIsoDate(std::string(month) + "-01"); }

// A month without a rating gives an empty object, so callers can look up an area without treating
// a missing month as a special case.
json scoresOf(const VisionStore& vision, const std::string& month) {
  const WheelRating* rating = vision.findRating(month);
  return rating ? rating->scores : json::object();
}

// Turns the computed chart into the answer for the screen. An area without a score keeps its spoke
// and icon but gets a null dot, and the last month's shape and its legend entry appear together or
// not at all.
json chartJson(const WheelChart& chart) {
  json spokes = json::array();
  for (const WheelSpoke& spoke : chart.spokes)
    spokes.push_back({{"areaId", spoke.areaId},
                      {"icon", spoke.icon},
                      {"end", point(spoke.end)},
                      {"iconAt", point(spoke.iconAt)},
                      {"dot", spoke.score ? json{{"at", point(spoke.point)},
                                                 {"label", spoke.name + ": " + std::to_string(*spoke.score) + "/10"}}
                                          : json(nullptr)}});
  json legend = json::array({"This month"});
  if (chart.previous) legend.push_back("Last month");
  return {{"label", chart.label},
          {"rings", chart.rings},
          {"spokes", std::move(spokes)},
          {"shape", points(chart.shape)},
          {"previous", chart.previous ? points(*chart.previous) : json(nullptr)},
          {"legend", std::move(legend)}};
}

json wheelJson(const VisionContext& context, const std::string& month, const std::string& current) {
  // Month steps start from the first day, so no month is too short for them: "2026-01" becomes
  // 2026-01-01, then 2025-12-01, then "2025-12".
  const std::string previousMonth = monthOf(addMonths(firstOf(month), -1));
  const json scores = scoresOf(context.vision, month);
  const json previous = scoresOf(context.vision, previousMonth);
  const CalendarDate first = firstOf(month);
  std::vector<WheelArea> areas;
  json rows = json::array();
  for (const LifeArea& area : context.vision.areas()) {
    // Archived areas get no spoke and no row, and they do not count towards the three that a wheel
    // needs.
    if (area.archived) continue;
    areas.push_back({area.id, area.name, area.icon});
    // The scores are const, and reading a missing key from a const json object is undefined, so
    // contains() has to come first.
    const json* entry = scores.contains(area.id) ? &scores[area.id] : nullptr;
    const json score = entry ? (*entry)["score"] : json(nullptr);
    json change = nullptr;
    // A change needs a score in both months. The difference is signed: 5 after 7 gives -2, written
    // with a real minus sign in front of the positive number, and equal scores leave the change
    // null.
    if (entry && previous.contains(area.id)) {
      const auto d = score.get<std::int64_t>() - previous[area.id]["score"].get<std::int64_t>();
      if (d != 0) change = {{"text", d > 0 ? "+" + std::to_string(d) : "−" + std::to_string(-d)}, {"up", d > 0}};
    }
    rows.push_back({{"areaId", area.id},
                    {"label", area.icon + " " + area.name},
                    {"name", area.name},
                    {"score", score},
                    {"scoreText", entry ? std::to_string(score.get<std::int64_t>()) + "/10" : "–/10"},
                    {"change", std::move(change)},
                    {"note", entry ? (*entry)["note"] : json("")},
                    {"sliderLabel", "Score for " + area.name},
                    {"noteLabel", "Note for " + area.name}});
  }
  // With fewer than three areas a message takes the place of the chart, and the rows are emptied
  // too, so there is nothing to rate.
  const bool enough = areas.size() >= 3;
  // Months in yyyy-MM form sort as text in date order, which is why a plain comparison can tell
  // whether there is a later month to go to.
  return {{"heading", "Wheel of Life"},
          {"text", "Score each area from 1 to 10 once a month."},
          {"month", month},
          {"monthLabel", std::string(englishMonth(static_cast<int>(first.month))) + " " + std::to_string(first.year)},
          {"previousMonth", previousMonth},
          {"nextMonth", month >= current ? json(nullptr) : json(monthOf(addMonths(first, 1)))},
          {"tooFew", enough ? json(nullptr) : json("Add at least three life areas to see your wheel.")},
          {"chart", enough ? chartJson(wheelChart(areas, scores, previous)) : json(nullptr)},
          {"rows", enough ? std::move(rows) : json::array()}};
}

}  // namespace

// The month is taken by value because it may be replaced: one that is malformed or still to come
// turns into the current month. With today in 2026-05, "2026-06" shows "2026-05".
json visionPage(const VisionContext& context, std::string month) {
  const std::string today = context.formatter.todayIso();
  const std::string current = today.substr(0, 7);
  if (!texts::isMonth(month) || month > current) month = current;
  // The theme follows today's year, also when the wheel shows a month of an earlier year.
  const std::string year = today.substr(0, 4);
  const YearTheme* theme = context.vision.findTheme(year);
  json areas = json::array();
  // Unlike the wheel, this list keeps archived areas and only flags them as hidden, so they can
  // still be opened and brought back.
  for (const LifeArea& area : context.vision.areas())
    areas.push_back({{"id", area.id},
                     {"name", area.name},
                     {"icon", area.icon},
                     {"color", area.color},
                     {"hidden", area.archived},
                     {"vision", area.vision.empty()
                                    ? "No vision written yet. In 5 years, what does this part of your life look like?"
                                    : texts::shortened(area.vision, kVisionPreview)},
                     {"editLabel", "Edit " + area.name}});
  return {{"title", "Vision"},
          {"subtitle", "Your life areas, how they feel, and this year's theme"},
          {"tabs", goals::areaTabs()},
          {"theme",
           {{"heading", "Theme for " + year},
            {"text",
             "One word or a short phrase that guides your year, like “Health first” or “Year of courage”. It shows "
             "on Today."},
            {"year", year},
            {"value", theme ? theme->theme : ""}}},
          {"wheel", wheelJson(context, month, current)},
          {"areas", std::move(areas)}};
}

// A null area means a new one. The form is then filled from a blank record, so its first icon and
// color are the defaults of the struct, and the null areaId tells the two cases apart.
json areaEditor(const LifeArea* area) {
  const LifeArea blank;
  const LifeArea& a = area ? *area : blank;
  return {{"areaId", area ? json(area->id) : json(nullptr)},
          {"title", area ? "Edit life area" : "New life area"},
          {"description", "Goals and dreams can be grouped by area."},
          {"submitLabel", area ? "Save" : "Add area"},
          {"form",
           {{"icon", a.icon},
            {"name", a.name},
            {"color", a.color},
            {"vision", a.vision},
            {"why", a.why},
            {"archived", a.archived}}},
          {"colors", goals::colorChoices()}};
}

}  // namespace quorbit::vision
