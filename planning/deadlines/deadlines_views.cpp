/*
 * Turns the deadlines held by a DeadlinesContext into JSON with finished texts, so the screens
 * need no date or status logic. A context fixes today's date and the list of record pointers when
 * it is built, which keeps all parts of one answer in agreement. deadlinesPage counts for the
 * header and then builds only the tab asked for; the tabs and the dashboard card share rows(). The
 * pointers lead into the store, so a context serves one answer and is not kept across changes.
 */
#include "planning/deadlines/deadlines_views.hpp"
#include "core/text/counted.hpp"

#include <algorithm>
#include <unordered_map>

#include "core/dates/calendar_date.hpp"
#include "planning/deadlines/deadline_display.hpp"

namespace quorbit::deadlines {
namespace {

using nlohmann::json;

// Limits the entries listed under Done; older ones stay in the records and are just not shown.
constexpr std::size_t kHistoryShown = 100;

// Keeps the order of the list it is given; only the dashboard card asks for compact rows.
json rows(const DeadlinesContext& context, const std::vector<const Deadline*>& list, bool compact = false) {
  json out = json::array();
  for (const Deadline* d : list) out.push_back(deadlineRow(context, *d, compact));
  return out;
}

json upcomingTab(const DeadlinesContext& context) {
  const auto open = openDeadlines(context.all());
  const auto attention = attentionList(context.all(), context.today());
  // Also true when there are no deadlines at all; the page then carries its own `empty` message
  // besides this one.
  if (open.empty())
    return {{"sections", json::array()},
            {"allDone",
             {{"title", "All caught up"},
              {"text", "Every deadline is done. Add a new one, or look at the year overview."}}}};
  std::vector<const Deadline*> later;
  // Later is what is open but not in the attention list, in the order of `open`. Records are
  // compared by address, which works because both lists come from context.all(). With A, B and C
  // open and B needing attention, Later holds A and C.
  for (const Deadline* d : open)
    if (std::find(attention.begin(), attention.end(), d) == attention.end()) later.push_back(d);
  json sections = json::array();
  // A section without rows is left out, so no bare heading appears.
  if (!attention.empty()) sections.push_back({{"title", "Needs attention"}, {"rows", rows(context, attention)}});
  if (!later.empty()) sections.push_back({{"title", "Later"}, {"rows", rows(context, later)}});
  return {{"sections", std::move(sections)}, {"allDone", nullptr}};
}

json yearTab(const DeadlinesContext& context, int year) {
  const std::string y = std::to_string(year);
  const auto occurrences = occurrencesIn(context.all(), y + "-01-01", y + "-12-31");
  const auto today = parseIsoDate(context.today());
  // If today's date cannot be parsed, thisYear is false, and the && in the month loop then keeps
  // `today` from being dereferenced.
  const bool thisYear = today && today->year == year;
  json months = json::array();
  // All twelve months are created up front, so the ones without deadlines appear too and a month
  // can be reached by its index.
  for (int month = 1; month <= 12; ++month)
    months.push_back(
        {{"name", englishMonth(month)}, {"current", thisYear && today->month == month}, {"items", json::array()}});
  // Weekly deadlines share their dates: each is formatted once.
  std::unordered_map<std::string_view, std::string> formatted;
  // The keys of `formatted` are string views, so the occurrences they look into have to stay
  // unchanged until the loop ends.
  for (const Occurrence& o : occurrences) {
    const auto date = parseIsoDate(o.date);
    if (!date) continue;
    // ISO dates sort as text in date order: "2026-03-09" is less than "2026-03-10". A deadline due
    // today is not overdue.
    const bool overdue = !o.done && o.date < context.today();
    // try_emplace adds an empty text only for a date not met before, and only then is the
    // formatter called.
    auto [at, added] = formatted.try_emplace(o.date);
    if (added) at->second = context.formatter().formatDate(o.date);
    // Gives for example "Tax return, 1 May 2027, overdue. Edit"; done is tested first.
    std::string label = o.deadline->title + ", " + at->second +
                        (o.done    ? ", done. Edit"
                         : overdue ? ", overdue. Edit"
                                   : ". Edit");
    // Built key by key: thousands of these in a year of weekly deadlines.
    json item(json::value_t::object);
    item["id"] = o.deadline->id;
    item["day"] = date->day;
    item["color"] = categoryOf(o.deadline->category).color;
    item["title"] = o.deadline->title;
    item["done"] = o.done;
    item["overdue"] = overdue;
    item["label"] = std::move(label);
    // Months count from 1 and the array from 0, so a date in March goes to months[2].
    months[date->month - 1]["items"].push_back(std::move(item));
  }
  // A second pass, because the counts are known only after every occurrence has been placed.
  for (json& month : months) {
    const std::size_t n = month["items"].size();
    month["count"] = n;
    month["emptyText"] = n == 0 ? json("Nothing due") : json(nullptr);
  }
  return {{"year", year},
          {"thisYear", thisYear},
          {"count", texts::counted(occurrences.size(), "date", "dates")},
          {"months", std::move(months)}};
}

json doneTab(const DeadlinesContext& context) {
  std::vector<const Deadline*> finished;
  struct Entry {
    const Deadline* deadline;
    const DoneEntry* entry;
  };
  std::vector<Entry> entries;
  // A repeating deadline that is still open adds its history here without being in `finished`; a
  // done one-off can appear in both lists.
  for (const Deadline* d : context.all()) {
    if (d->done) finished.push_back(d);
    for (const DoneEntry& e : d->history) entries.push_back({d, &e});
  }
  const auto newest = [](const Entry& a, const Entry& b) { return a.entry->doneAt > b.entry->doneAt; };
  const std::size_t shown = std::min(entries.size(), kHistoryShown);
  // Sorts only as far as needed: of 250 entries the 100 newest end up in front in order, and the
  // rest are left in no set order. With fewer than 100, all are sorted.
  std::partial_sort(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(shown), entries.end(), newest);
  const Formatter& f = context.formatter();
  json history = json::array();
  for (std::size_t i = 0; i < shown; ++i) {
    const Entry& e = entries[i];
    // The due date is already a calendar day, while doneAt is an instant and has to be turned into
    // a day first.
    history.push_back({{"id", e.deadline->id},
                       {"title", e.deadline->title},
                       {"line", "Due " + f.formatDate(e.entry->dueDate) + " · done " +
                                    f.formatDate(f.dateOfInstant(e.entry->doneAt))}});
  }
  json empty = nullptr;
  if (finished.empty() && history.empty())
    empty = {{"title", "Nothing done yet"}, {"text", "When you mark a deadline as done, it is logged here."}};
  return {{"finished", rows(context, finished)}, {"history", std::move(history)}, {"empty", std::move(empty)}};
}

}  // namespace

// Today is read once here, so an answer built around midnight cannot mix two dates.
DeadlinesContext::DeadlinesContext(const DeadlinesStore& store, const notes::NotesStore& notes,
                                   const tasks::TasksStore& tasks, const Formatter& formatter)
    : store_(store),
      notes_(notes),
      tasks_(tasks),
      formatter_(formatter),
      today_(formatter.todayIso()),
      all_(store.items().pointers()) {}

json deadlinesPage(const DeadlinesContext& context, std::string_view show, std::optional<int> year) {
  // An unknown or empty value becomes "upcoming" before anything reads it, so `show` in the answer
  // always names the tab that is filled.
  if (show != "year" && show != "done") show = "upcoming";
  // The header needs only the counts; the lists are sorted for Upcoming alone.
  std::size_t openCount = 0, attentionCount = 0;
  for (const Deadline* d : context.all()) {
    if (!d->done) ++openCount;
    if (needsAttention(statusOf(*d, context.today()))) ++attentionCount;
  }
  std::string subtitle = "Life admin: renewals, returns and expiry dates";
  if (!context.all().empty()) {
    // With five open and two of them needing attention this gives "5 open · 2 need attention".
    subtitle = std::to_string(openCount) + " open";
    if (attentionCount == 1) subtitle += " · 1 needs attention";
    if (attentionCount > 1) subtitle += " · " + std::to_string(attentionCount) + " need attention";
  }
  json empty = nullptr;
  if (context.all().empty())
    empty = {{"title", "Never miss a renewal again"},
             {"text",
              "Add yearly or one-off deadlines like your tax return, insurance renewal or passport expiry. "
              "Pick when you want to be reminded."},
             {"action", "Add a deadline"}};
  const auto today = parseIsoDate(context.today());
  return {{"title", "Deadlines"},
          {"subtitle", std::move(subtitle)},
          {"newLabel", "New deadline"},
          {"empty", std::move(empty)},
          {"show", show},
          {"shows", json::array({{{"value", "upcoming"}, {"label", "Upcoming"}},
                                 {{"value", "year"}, {"label", "Year overview"}},
                                 {{"value", "done"}, {"label", "Done"}}})},
          {"upcoming", show == "upcoming" ? upcomingTab(context) : json(nullptr)},
          {"year", show == "year" ? yearTab(context, year.value_or(today ? today->year : 1970)) : json(nullptr)},
          {"done", show == "done" ? doneTab(context) : json(nullptr)}};
}

json dashboardCard(const DeadlinesContext& context) {
  const auto attention = attentionList(context.all(), context.today());
  std::string subtitle;
  if (!attention.empty()) {
    // The overdue ones are part of the first number too: three in the list with one past its date
    // gives "3 coming up · 1 overdue".
    const auto overdue =
        std::count_if(attention.begin(), attention.end(), [&](const Deadline* d) { return d->date < context.today(); });
    subtitle = std::to_string(attention.size()) + " coming up";
    if (overdue > 0) subtitle += " · " + std::to_string(overdue) + " overdue";
  } else if (const auto open = openDeadlines(context.all()); !open.empty()) {
    // Takes the first open deadline as the next one, so it relies on the order openDeadlines
    // returns.
    subtitle = "Nothing to remind you of. Next: " + open.front()->title + ", " +
               context.formatter().formatDate(open.front()->date) + ".";
  } else {
    subtitle = "No deadlines yet.";
  }
  return {{"subtitle", std::move(subtitle)},
          {"rows", rows(context, attention, true)},
          {"link", {{"label", "See all deadlines"}, {"to", "/deadlines"}}}};
}

// Uses the same test as the page header, so both show the same number.
json countsJson(const DeadlinesContext& context) {
  const auto count = std::count_if(context.all().begin(), context.all().end(),
                                   [&](const Deadline* d) { return needsAttention(statusOf(*d, context.today())); });
  return {{"upcoming", count}};
}

json deleteConfirmation(const Deadline& deadline) {
  return {{"title", "Delete “" + deadline.title + "”?"},
          {"text", "Only the deadline and its done history are deleted. Linked notes and tasks stay as they are."},
          {"confirm", "Delete"}};
}

// markDone leaves a one-off done, while a repeating deadline comes back open with its date already
// moved, so after.date is the next one.
std::string doneNotice(const DeadlinesContext& context, const Deadline& after) {
  if (after.done) return "“" + after.title + "” done";
  return "“" + after.title + "” done. Next: " + context.formatter().formatDate(after.date);
}

}  // namespace quorbit::deadlines
