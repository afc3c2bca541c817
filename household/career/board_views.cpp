/*
 * Builds the JSON the career board is drawn from, with its texts ready to show. boardPage walks
 * the stages, turns each application into a card through careerBoardCard and adds the figures and
 * the monthly chart from careerStatistics, which takes its numbers from applicationStats. The
 * functions only read from the context and its store. The other answers are the record counts and
 * the questions asked before a deletion.
 */
#include <cmath>

#include "core/dates/calendar_date.hpp"
#include "core/views/bar_chart.hpp"
#include "household/career/application_rules.hpp"
#include "household/career/career_views.hpp"

namespace quorbit::career {
namespace {

using nlohmann::json;

// Only 1 takes the singular; 0 reads "0 interviews".
std::string careerCountedInterviews(std::size_t n) {
  return std::to_string(n) + (n == 1 ? " interview" : " interviews");
}
std::string careerCountedFiles(std::size_t n) { return std::to_string(n) + (n == 1 ? " file" : " files"); }

// Fields a card has only sometimes are left out rather than null: a board
// of years of applications is mostly cards without them.
json careerBoardCard(const CareerContext& context, const Application& a) {
  const Formatter& f = context.formatter();
  json card = {{"id", a.id},
               {"company", a.company},
               {"role", a.role},
               {"location", a.location},
               {"openLabel", "Open " + a.company},
               {"menuLabel", "Actions for " + a.company},
               {"dragLabel", "Move " + a.company}};
  // An open application needs an action text or a date to get this block. With a date alone the
  // text falls back to "Next step"; with a text alone "when" is empty and "overdue" is false. An
  // action due today is not overdue yet.
  if (isOpen(a) && (!a.nextAction.empty() || a.nextActionDate))
    card["next"] = {{"text", a.nextAction.empty() ? "Next step" : a.nextAction},
                    {"when", a.nextActionDate ? context.relativeDay(*a.nextActionDate) : ""},
                    {"overdue", a.nextActionDate && *a.nextActionDate < context.today()}};
  if (a.appliedDate) card["applied"] = "Applied " + f.formatDate(*a.appliedDate);
  if (!a.interviews.empty()) card["interviews"] = careerCountedInterviews(a.interviews.size());
  std::size_t files = 0;
  // Counts only files the store still finds, so an id without its file adds nothing.
  for (const auto& id : {a.cvFileId, a.coverLetterFileId})
    if (id && context.store().findFile(*id)) ++files;
  if (files > 0) card["files"] = careerCountedFiles(files);
  return card;
}

// Takes yyyy-MM text: from "2025-03" the month is characters 5 and 6, read as 3, and the year is
// the first four. Shorter text would make substr or stoi throw.
std::string careerMonthTitle(const std::string& month) {
  return std::string(englishMonthShort(std::stoi(month.substr(5, 2)))) + " " + month.substr(0, 4);
}

json careerStatistics(const CareerContext& context, std::span<const Application* const> all) {
  const ApplicationStats s = applicationStats(all, context.today());
  json figures = json::array();
  figures.push_back({{"label", "Applied"}, {"value", std::to_string(s.applied)}, {"hint", "applications sent"}});
  // The rate runs from 0 to 1 and is rounded to whole percent: 1 reply to 3 applications gives
  // 33%. The dash says that there is no rate yet, which is not the same as 0%.
  figures.push_back({{"label", "Response rate"},
                     {"value", s.responseRate ? std::to_string(std::llround(*s.responseRate * 100)) + "%" : "–"},
                     {"hint", std::to_string(s.responded) + " of " + std::to_string(s.applied) + " replied"}});
  figures.push_back({{"label", "Avg. days to reply"},
                     {"value", s.averageDaysToReply ? std::to_string(std::llround(*s.averageDaysToReply)) : "–"},
                     {"hint", "from applying to first reply"}});
  // Starts at 1, so that a year without applications still gives the axis a height above zero.
  std::int64_t busiest = 1;
  for (const MonthCount& m : s.perMonth) busiest = std::max(busiest, m.count);
  json bars = json::array(), rows = json::array();
  for (std::size_t i = 0; i < s.perMonth.size(); ++i) {
    const MonthCount& m = s.perMonth[i];
    // applicationStats puts today's month last, so the last entry is the current one.
    const bool current = i + 1 == s.perMonth.size();
    const std::string title = careerMonthTitle(m.month);
    bars.push_back({{"label", englishMonthShort(std::stoi(m.month.substr(5, 2))).substr(0, 1)},
                    {"title", title},
                    {"values", json::array({m.count})},
                    {"lines", json::array({title + ": " + std::to_string(m.count)})},
                    {"current", current}});
    // Each row goes in at the front: the table starts with the newest month, while the bars run
    // from the oldest to the newest.
    rows.insert(rows.begin(), json{{"cells", json::array({title, std::to_string(m.count)})}, {"current", current}});
  }
  json ticks = json::array();
  // The last step becomes the chart's "max", so the list must not be empty and has to end at the
  // top of the axis.
  const auto steps = views::axisSteps(static_cast<double>(busiest));
  for (double step : steps) ticks.push_back({{"value", step}, {"label", std::to_string(std::llround(step))}});
  json chart = {{"layout", "single"},
                {"description",
                 "Bar chart of applications sent per month, " + careerMonthTitle(s.perMonth.front().month) + " to " +
                     careerMonthTitle(s.perMonth.back().month) + ". Use \"Show as table\" for the numbers."},
                {"series", json::array({{{"key", "applied"}, {"label", "Applications"}, {"color", "#0A84FF"}}})},
                {"bars", std::move(bars)},
                {"ticks", std::move(ticks)},
                {"max", steps.back()},
                {"table", {{"columns", json::array({"Month", "Applications"})}, {"rows", std::move(rows)}}}};
  return {{"figures", std::move(figures)}, {"perMonthTitle", "Applications per month"}, {"chart", std::move(chart)}};
}

}  // namespace

// Counts whole collections, so closed applications are included, unlike in the board's subtitle.
json countsJson(const CareerContext& context) {
  const CareerStore& s = context.store();
  return {{"applications", s.applications().size()},
          {"educationActivities", s.activities().size()},
          {"courses", s.courses().size()}};
}

json boardPage(const CareerContext& context) {
  // Pointers into the store, not copies: they are used only while this page is built.
  const auto all = context.store().applications().pointers();
  std::size_t open = 0;
  for (const Application* a : all) open += isOpen(*a) ? 1 : 0;
  json columns = json::array();
  // The columns follow the order of kStages, and all of them are sent even when empty. Within a
  // column the cards keep the store's order, as nothing is sorted here.
  for (const Stage& s : kStages) {
    json cards = json::array();
    for (const Application* a : all)
      if (a->stage == s.key) cards.push_back(careerBoardCard(context, *a));
    // Taken now, because the cards are moved into the column below.
    const std::size_t count = cards.size();
    // Every card of a column offers the same moves: given once.
    json moves = json::array();
    // The column's own stage is left out, since moving there would change nothing.
    for (const Stage& other : kStages)
      if (other.key != s.key) moves.push_back({{"stage", other.key}, {"label", "Move to " + std::string(other.label)}});
    columns.push_back({{"stage", s.key},
                       {"label", s.label},
                       {"color", s.color},
                       {"count", count},
                       {"addLabel", "Add application to " + std::string(s.label)},
                       {"moves", std::move(moves)},
                       {"cards", std::move(cards)}});
  }
  // Decides between two forms of the page. Without applications the subtitle describes the module,
  // "empty" holds the invitation and "stats" is null; with at least one, closed or not, it is the
  // other way round.
  const bool any = !all.empty();
  return {{"title", "Career"},
          {"subtitle", any ? std::to_string(open) + (open == 1 ? " open application" : " open applications")
                           : "Job applications, education and courses"},
          {"newLabel", "New application"},
          {"empty", any ? json(nullptr)
                        : json{{"title", "Track your job search"},
                               {"text",
                                "Add vacancies you like, then move them from Saved to Applied, Interview and Offer. "
                                "Log interviews and get reminded of your next step."},
                               {"action", "Add an application"}}},
          {"stats", any ? careerStatistics(context, all) : json(nullptr)},
          {"columns", std::move(columns)}};
}

// Only the words of the question; nothing is deleted here. The company name goes in as it was
// typed.
json deleteApplicationQuestion(const Application& application) {
  return {{"title", "Delete “" + application.company + "”?"},
          {"text", "Its interviews, attached files and open reminder are deleted too."},
          {"confirm", "Delete"}};
}

// Takes just a name, so that different kinds of records can share the question.
json deleteRecordQuestion(const std::string& name) {
  return {{"title", "Delete “" + name + "”?"},
          {"text", "Attached files are deleted too. You can undo right after."},
          {"confirm", "Delete"}};
}

}  // namespace quorbit::career
