/*
 * Builds the JSON for the education page, the courses page and the dashboard card, and the data
 * for the printable log. Records, settings and today's date come from the CareerContext, the
 * arithmetic from education_rules, and the wording is added here. The page and the printed log
 * both pick their activities through periodActivities and total them with the same functions, so
 * their hours agree for the same period. Nothing is written back to the store.
 */
#include <algorithm>
#include <set>

#include "household/career/application_rules.hpp"
#include "household/career/career_views.hpp"

namespace quorbit::career {
namespace {

using nlohmann::json;

std::string careerCountedActivities(std::size_t n) {
  return std::to_string(n) + (n == 1 ? " activity" : " activities");
}

// Empty parts are skipped along with their separator: a date, an empty provider and "Law" give
// "date · Law", with no doubled dot.
std::string careerJoinedParts(std::initializer_list<std::string> parts) {
  std::string out;
  for (const std::string& part : parts) {
    if (part.empty()) continue;
    if (!out.empty()) out += " · ";
    out += part;
  }
  return out;
}

// Both bounds are included. The comparison is on text, which works because the dates and the
// bounds are year-first with the same width.
double careerHoursBetween(const CareerContext& context, const std::string& from, const std::string& to) {
  double sum = 0;
  for (const PeActivity& a : context.store().activities())
    if (a.date >= from && a.date <= to) sum += a.hours;
  return roundToHundredths(sum);
}

// Computes one card for any period, so the year and the cycle differ only in their bounds, target
// and labels. The period has to be given as its first and last day, as the same two strings select
// the activities and set the pace.
json careerProgressCard(const CareerContext& context, const char* key, const char* title, const std::string& label,
                        double target, const std::string& from, const std::string& to) {
  const PeProgress p = peProgress(careerHoursBetween(context, from, to), target, from, to, context.today());
  std::string line;
  // The line and the state below test the flags in the same order and must stay in step. Reached
  // and behind cannot both be true, since one needs hours at or above the target and the other
  // hours below it.
  if (p.reached)
    line = "Target reached. Well done!";
  else if (p.behind)
    line = "Behind schedule: about " + context.hours(p.shortHours) + " short of an even pace. " +
           context.hours(p.toGo) + " to go.";
  else
    line = "On track. " + context.hours(p.toGo) + " to go.";
  // The pace is dropped once the target is reached, as being ahead of or behind schedule no longer
  // matters then.
  return {{"key", key},
          {"title", title},
          {"period", label},
          {"figure", context.hours(p.hours) + " of " + context.hours(target)},
          {"ratio", p.ratio},
          {"pace", p.reached ? json(nullptr) : json(p.pace)},
          {"state", p.reached  ? "reached"
                    : p.behind ? "behind"
                               : "onTrack"},
          {"line", line}};
}

// A target of 0 means not set and gives no card, so the result can be an empty array, never null.
json careerProgressCards(const CareerContext& context) {
  const CareerSettings& s = context.settings();
  json cards = json::array();
  const std::string year = std::to_string(context.year());
  if (s.yearlyTargetHours > 0)
    cards.push_back(
        careerProgressCard(context, "year", "This year", year, s.yearlyTargetHours, year + "-01-01", year + "-12-31"));
  if (s.cycleTargetHours > 0) {
    const Cycle c = context.currentCycle();
    // A cycle runs over whole calendar years: 2021 to 2023 sums from 2021-01-01 to 2023-12-31.
    cards.push_back(careerProgressCard(context, "cycle", "Cycle", std::to_string(c.from) + "–" + std::to_string(c.to),
                                       s.cycleTargetHours, std::to_string(c.from) + "-01-01",
                                       std::to_string(c.to) + "-12-31"));
  }
  return cards;
}

json careerPeriodChoices(const CareerContext& context) {
  // Descending order puts the newest year first, and the set merges repeats. The current year is
  // put in at the start, so it can be chosen before anything is logged in it.
  std::set<std::string, std::greater<>> years{std::to_string(context.year())};
  for (const PeActivity& a : context.store().activities()) years.insert(a.date.substr(0, 4));
  json choices = json::array();
  for (const std::string& y : years) choices.push_back({{"value", y}, {"label", y}});
  const Cycle c = context.currentCycle();
  // "cycle" and "all" share the value field with the years, so these keys have to be ones that
  // context.period understands.
  choices.push_back({{"value", "cycle"}, {"label", "Cycle " + std::to_string(c.from) + "–" + std::to_string(c.to)}});
  choices.push_back({{"value", "all"}, {"label", "All years"}});
  return choices;
}

json careerActivityRow(const CareerContext& context, const PeActivity& a) {
  // An activity can still hold the id of a file the store cannot find. Such an id is sent as null,
  // so the row offers no certificate that would fail to open.
  const bool certificate = a.certificateFileId && context.store().findFile(*a.certificateFileId);
  return {{"id", a.id},
          {"activity", a.activity},
          {"line", careerJoinedParts({context.formatter().formatDate(a.date), a.provider, a.category})},
          {"hours", context.hours(a.hours)},
          {"certificateId", certificate ? json(*a.certificateFileId) : json(nullptr)},
          {"menuLabel", "Actions for " + a.activity}};
}

json careerExpiryOf(const CareerContext& context, const Course& c) {
  if (!c.expiryDate) return nullptr;
  const ExpiryState state = expiryState(c, context.today());
  const std::string date = context.formatter().formatDate(*c.expiryDate);
  if (state == ExpiryState::Expired) return {{"text", "Expired " + date}, {"tone", "danger"}};
  // A dropped course has the state None and lands here with the muted tone, the same as one whose
  // expiry is still far off.
  return {{"text", "Expires " + date}, {"tone", state == ExpiryState::Soon ? "warning" : "muted"}};
}

}  // namespace

// Keeps the order of the store; a caller that needs dates in order has to sort, as peLogDocument
// does. The result points at the activities instead of copying them, so it should be used before
// the store changes.
std::vector<const PeActivity*> periodActivities(const CareerContext& context, const LogPeriod& period) {
  std::vector<const PeActivity*> rows;
  for (const PeActivity& a : context.store().activities())
    if (period.contains(a)) rows.push_back(&a);
  return rows;
}

json educationPage(const CareerContext& context, std::string_view periodKey) {
  const LogPeriod period = context.period(periodKey);
  const auto rows = periodActivities(context, period);
  // Looks at the whole log, not at the rows of the period, so that the first-use hint does not
  // come up merely because an empty year was chosen.
  const bool any = context.store().activities().size() > 0;
  json chips = json::array(), list = json::array();
  // Chips follow hoursByCategory, most hours first, and cover the chosen period only, as do the
  // summary and the rows. The progress cards ignore the choice and describe the current year and
  // cycle.
  for (const CategoryHours& c : hoursByCategory(rows)) chips.push_back(c.category + " " + context.hours(c.hours));
  for (const PeActivity* a : rows) list.push_back(careerActivityRow(context, *a));
  return {{"title", "Career"},
          {"subtitle", "Professional education (PE) log"},
          {"targetsLabel", "PE targets and categories"},
          {"logLabel", "Log activity"},
          {"progress", careerProgressCards(context)},
          {"empty", any ? json(nullptr)
                        : json{{"title", "Log your learning hours"},
                               {"text",
                                "Webinars, courses, seminars, reading: log the hours and see if you're on track for "
                                "your professional body's targets."},
                               {"action", "Log an activity"}}},
          {"periods", careerPeriodChoices(context)},
          {"period", period.key},
          {"summary", context.hours(totalHours(rows)) + " · " + careerCountedActivities(rows.size())},
          {"canExport", !rows.empty()},
          {"chips", std::move(chips)},
          {"rows", std::move(list)},
          {"emptyPeriod", rows.empty() ? json("Nothing logged for " + period.label + ".") : json(nullptr)}};
}

json coursesPage(const CareerContext& context) {
  std::vector<const Course*> courses = context.store().courses().pointers();
  // Sorts a vector of pointers, which leaves the records where they are. Being stable, it keeps
  // the store's order among courses whose status has the same rank.
  std::stable_sort(courses.begin(), courses.end(), [](const Course* x, const Course* y) {
    return courseStatusRank(x->status) < courseStatusRank(y->status);
  });
  json cards = json::array();
  for (const Course* c : courses) {
    const bool certificate = c->certificateFileId && context.store().findFile(*c->certificateFileId);
    cards.push_back({{"id", c->id},
                     {"title", c->title},
                     {"line", careerJoinedParts({std::string(courseKindLabel(c->kind)), c->provider,
                                                 std::string(courseStatusLabel(c->status))})},
                     {"hasCertificate", certificate},
                     {"progress", c->progress},
                     {"progressText", std::to_string(c->progress) + "%"},
                     {"expiry", careerExpiryOf(context, *c)}});
  }
  return {{"title", "Career"},
          {"subtitle", "Courses & certifications"},
          {"addLabel", "New course or certification"},
          {"empty", courses.empty() ? json{{"title", "Courses and certificates"},
                                           {"text",
                                            "Track courses you're taking and certificates that expire. You'll get a "
                                            "reminder before one runs out."},
                                           {"action", "Add one"}}
                                    : json(nullptr)},
          {"cards", std::move(cards)}};
}

// Lists due next steps of applications first, then courses close to or past expiry, and adds the
// yearly hours if there is a target. The cycle target plays no part here.
json dashboardCard(const CareerContext& context) {
  json items = json::array();
  const auto all = context.store().applications().pointers();
  // The date is read below without a check, so nextActionsDue must return only applications that
  // have one. The "a" and "c" prefixes keep the keys apart if an application and a course share an
  // id. A step due today is listed without danger; one from yesterday has it.
  for (const Application* a : nextActionsDue(all, context.today()))
    items.push_back({{"key", "a" + a->id},
                     {"text", (a->nextAction.empty() ? std::string("Next step") : a->nextAction) + " · " + a->company},
                     {"when", context.relativeDay(*a->nextActionDate)},
                     {"danger", *a->nextActionDate < context.today()},
                     {"to", "/career"}});
  for (const Course& c : context.store().courses()) {
    const ExpiryState state = expiryState(c, context.today());
    // Besides choosing what needs attention, this makes the date below present: expiryState gives
    // Soon or Expired only for a course with an expiry date.
    if (state != ExpiryState::Soon && state != ExpiryState::Expired) continue;
    const std::string date = context.formatter().formatDate(*c.expiryDate);
    items.push_back({{"key", "c" + c.id},
                     {"text", c.title},
                     {"when", (state == ExpiryState::Expired ? "Expired " : "Expires ") + date},
                     {"danger", state == ExpiryState::Expired},
                     {"to", "/career/courses"}});
  }
  json pe = nullptr;
  const CareerSettings& s = context.settings();
  if (s.yearlyTargetHours > 0) {
    const std::string year = std::to_string(context.year());
    const PeProgress p = peProgress(careerHoursBetween(context, year + "-01-01", year + "-12-31"), s.yearlyTargetHours,
                                    year + "-01-01", year + "-12-31", context.today());
    pe = {{"title", "PE hours " + year},
          {"figure",
           context.hours(p.hours) + " of " + context.hours(s.yearlyTargetHours) + (p.behind ? " · behind" : "")},
          {"ratio", p.ratio},
          {"to", "/career/education"}};
  }
  // Has to be worked out before the return, where items and pe are moved from and can no longer be
  // tested.
  const bool nothing = items.empty() && pe.is_null();
  return {{"items", std::move(items)},
          {"pe", std::move(pe)},
          {"emptyText", nothing ? json("Nothing to do for your career this week.") : json(nullptr)}};
}

// Prepares plain text and numbers for the log, so whoever lays it out needs neither the store nor
// the formatter. Totals and category sums use the very rows that are listed.
PeLogDocument peLogDocument(const CareerContext& context, const LogPeriod& period) {
  std::vector<const PeActivity*> rows = periodActivities(context, period);
  // Oldest first, with activities of one day left in the store's order.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const PeActivity* x, const PeActivity* y) { return x->date < y->date; });
  PeLogDocument log;
  log.periodLabel = period.label;
  log.displayName = context.formatter().settings().displayName;
  log.today = context.formatter().formatDate(context.today());
  log.totalHours = context.number(totalHours(rows));
  for (const CategoryHours& c : hoursByCategory(rows)) log.categories.emplace_back(c.category, context.number(c.hours));
  for (const PeActivity* a : rows) {
    std::string certificate;
    if (a->certificateFileId) {
      const CareerFile* file = context.store().findFile(*a->certificateFileId);
      // Three outcomes: the file's name if it is found, "Yes" if the activity names a file the
      // store cannot find, and an empty text if it names none. The log thus still records that a
      // certificate was attached.
      certificate = file ? file->name : "Yes";
    }
    // An empty category gets the same name as in hoursByCategory, so each row can be matched to
    // one of the category totals.
    log.rows.push_back({context.formatter().formatDate(a->date), a->activity, a->notes, a->provider,
                        a->category.empty() ? std::string(kUncategorised) : a->category, context.number(a->hours),
                        std::move(certificate)});
  }
  return log;
}

}  // namespace quorbit::career
