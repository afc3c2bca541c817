/*
 * Turns the stored templates and runs into JSON that a screen can show as it is, with labels,
 * links and sentences already worded. Each view takes a ChecklistsContext, which joins the store
 * with the user's formats and a fixed "today". Helpers first pick out open or finished runs as
 * pointers into the store, and the views then turn those into cards, counts and filter choices.
 * Nothing here changes the store, and the pointers and string views taken from it are used only
 * while one answer is being built. The closing functions word confirmations and notices and choose
 * a new template's colour.
 */
#include "planning/checklists/checklists_views.hpp"

#include <algorithm>
#include <unordered_map>

#include "core/settings/instant.hpp"
#include "planning/checklists/checklist_cards.hpp"
#include "planning/checklists/checklist_rules.hpp"
#include "planning/tasks/task_display.hpp"

namespace quorbit::checklists {

using nlohmann::json;
using tasks::counted;

namespace {

// Open runs beyond this number are only counted: with 6 open, the dashboard gets 4 cards and "and
// 2 more".
constexpr std::size_t kDashboardRuns = 4;
// Limits the runs listed in the template editor, where open and finished ones count alike.
constexpr std::size_t kRecentRuns = 5;

// The action is taken as json so that a caller can pass null for a message without a button.
json emptyMessage(std::string title, std::string text, json action) {
  return json{{"title", std::move(title)}, {"text", std::move(text)}, {"action", std::move(action)}};
}
json action(std::string label, std::string kind) {
  return json{{"label", std::move(label)}, {"kind", std::move(kind)}};
}

// The result points into the store's own runs, in store order, and must not be kept across a
// change to them.
std::vector<const ChecklistRun*> openRuns(const ChecklistsStore& store) {
  std::vector<const ChecklistRun*> out;
  for (const ChecklistRun& run : store.runs())
    if (isOpen(run)) out.push_back(&run);
  return out;
}

// Finished runs, newest finished first (the store keeps newest started first).
std::vector<const ChecklistRun*> finishedRuns(const ChecklistsStore& store) {
  // Stands in for a missing completion time. It is static because the lambda below returns a
  // reference, which needs a string that outlives the call.
  static const std::string never;
  std::vector<const ChecklistRun*> out;
  for (const ChecklistRun& run : store.runs())
    if (!isOpen(run)) out.push_back(&run);
  const auto finishedAt = [](const ChecklistRun* run) -> const std::string& {
    return run->completedAt ? *run->completedAt : never;
  };
  // Compares the instants as text, so the order relies on them being stored in one sortable
  // format. A run without a completion time compares as empty and goes last, and the stable sort
  // keeps store order between equal times.
  std::stable_sort(out.begin(), out.end(),
                   [&](const ChecklistRun* a, const ChecklistRun* b) { return finishedAt(a) > finishedAt(b); });
  return out;
}

// An empty or unknown tab falls back to the active runs if there are any, otherwise to the
// templates, but never to the history.
std::string tabOf(std::string_view tab, bool anyOpen) {
  if (tab == "active" || tab == "templates" || tab == "history") return std::string(tab);
  return anyOpen ? "active" : "templates";
}

// Both counts have the same type, so swapping the arguments would compile and mislabel the tabs. A
// zero count is left out: 3 gives "Templates (3)", 0 gives plain "Templates".
json tabChoices(std::size_t templates, std::size_t open) {
  const auto withCount = [](std::string label, std::size_t n) {
    return n > 0 ? label + " (" + std::to_string(n) + ")" : label;
  };
  return json::array({json{{"value", "active"}, {"label", withCount("In progress", open)}},
                      json{{"value", "templates"}, {"label", withCount("Templates", templates)}},
                      json{{"value", "history"}, {"label", "History"}}});
}

// "All checklists", then each template among the finished runs, in the order
// they first occur, by the template's name or its oldest finished run's.
json historyFilter(const ChecklistsStore& store, const std::vector<const ChecklistRun*>& finished,
                   std::string_view chosen) {
  // The id and name borrow from the store's runs and templates, so entries must not outlive this
  // function.
  struct Entry {
    std::string_view id;
    const std::string* name;  // the template's, or its oldest finished run's once deleted
    bool deleted;
  };
  std::vector<Entry> entries;
  std::unordered_map<std::string_view, std::size_t> at;
  for (const ChecklistRun* run : finished) {
    // Runs that belong to no template get no choice of their own and show up only under "All
    // checklists".
    if (!run->templateId) continue;
    // The map holds each template's index in entries. The current size is the right index for a
    // new one because its entry is pushed straight afterwards; for a known id nothing is inserted.
    const auto [it, added] = at.try_emplace(*run->templateId, entries.size());
    if (added) {
      // A template that still exists gives its present name, so renaming it also relabels its
      // history. For a deleted one the run's name is used, and each older run met later replaces
      // it: runs named "Trip B" and then "Trip A" end up as "Trip A".
      const ChecklistTemplate* source = store.findTemplate(*run->templateId);
      entries.push_back({*run->templateId, source ? &source->name : &run->name, source == nullptr});
    } else if (entries[it->second].deleted) {
      entries[it->second].name = &run->name;  // later in the list = finished earlier
    }
  }
  // The explicit array matters with a single element, where plain braces could be taken as a copy
  // of the object instead of a list around it.
  json choices = json::array({json{{"value", ""}, {"label", "All checklists"}}});
  for (const Entry& entry : entries) choices.push_back(json{{"value", entry.id}, {"label", *entry.name}});
  // An id without finished runs is answered as "", the "All checklists" choice. checklistsPage
  // filters by this value, not by the id it was given, so the list and the selected choice agree.
  return json{{"label", "Filter history by checklist"},
              {"value", at.count(chosen) ? chosen : ""},
              {"choices", std::move(choices)}};
}

std::string minutesText(std::int64_t ms, const Zone& zone) {
  const int minute = zone.minuteOfDayAt(ms);
  const auto two = [](int n) { return (n < 10 ? "0" : "") + std::to_string(n); };
  return two(minute / 60) + ":" + two(minute % 60);
}

}  // namespace

// The store and formatter are held by reference and must outlive the context. Today is read once
// here, so the relative days of one answer agree even if midnight passes while it is built.
ChecklistsContext::ChecklistsContext(const ChecklistsStore& store, const Formatter& formatter)
    : store_(store), formatter_(formatter), today_(formatter.todayIso()) {}

std::string ChecklistsContext::relativeDay(std::string_view isoDate) const {
  // The qualifier is needed because this method hides the free function of the same name. The
  // three day words get a lowercase first letter to fit inside a sentence, while other results,
  // such as written-out dates, are left alone.
  std::string text = quorbit::relativeDay(isoDate, today_, formatter_.settings().dateFormat);
  // Inside a sentence: "Started today", "next: tomorrow".
  if (text == "Today" || text == "Tomorrow" || text == "Yesterday") text[0] = static_cast<char>(text[0] - 'A' + 'a');
  return text;
}

std::string ChecklistsContext::dayOfInstant(std::string_view instant) const {
  return relativeDay(formatter_.dateOfInstant(instant));
}

// An instant that can't be parsed gives an empty string, so a sentence built around it has a gap
// instead of failing.
std::string ChecklistsContext::timeOfInstant(std::string_view instant) const {
  const auto ms = parseIsoInstant(instant);
  return ms ? formatter_.formatTime(minutesText(*ms, formatter_.zone())) : std::string();
}

// Hands the label builder two ways of wording a date, the user's plain date format and the
// relative form, and leaves it to pick between them.
std::string ChecklistsContext::scheduleText(const Schedule& schedule) const {
  return scheduleLabel(
      schedule, weekStartsOn(), [&](std::string_view d) { return formatter_.formatDate(d); },
      [&](std::string_view d) { return relativeDay(d); });
}

// Sets the parts common to all tabs, then resolves the tab and fills in only that tab's lists. The
// limit applies to the history alone; the other tabs send everything they have.
json checklistsPage(const ChecklistsContext& context, std::string_view tab, std::string_view templateId,
                    std::size_t limit) {
  const ChecklistsStore& store = context.store();
  const auto open = openRuns(store);
  const std::size_t templates = store.templates().size();
  json page{{"title", "Checklists"}, {"newLabel", "New template"}, {"showLabel", "Show"}};
  // Without templates there is no subtitle, even if runs are still open. Otherwise 3 templates and
  // 2 open runs read as "3 templates · 2 in progress".
  page["subtitle"] = templates == 0 ? json(nullptr)
                                    : json(counted(static_cast<std::int64_t>(templates), "template") +
                                           (open.empty() ? "" : " · " + std::to_string(open.size()) + " in progress"));
  // Requires both lists to be empty: someone who deleted the last template but still has runs
  // should keep seeing them instead of the welcome text.
  page["empty"] = templates == 0 && store.runs().empty()
                      ? emptyMessage("Never forget a step",
                                     "Make a reusable checklist once (packing, a weekly reset, closing the month) and "
                                     "start a fresh copy whenever you need it. It can even repeat by itself.",
                                     action("Create a template", "create"))
                      : json(nullptr);
  const std::string chosen = tabOf(tab, !open.empty());
  page["tab"] = chosen;
  page["tabs"] = tabChoices(templates, open.size());
  page["runs"] = json::array();
  page["templates"] = json::array();
  // These defaults are set before the branches so that each key is present whichever tab is
  // chosen.
  page["filter"] = nullptr;
  page["tabEmpty"] = nullptr;
  page["shown"] = 0;
  page["total"] = 0;
  if (chosen == "active") {
    for (const ChecklistRun* run : open) page["runs"].push_back(runCard(context, *run));
    if (open.empty())
      page["tabEmpty"] = emptyMessage(
          "Nothing in progress",
          "Start a checklist from one of your templates. Repeating templates appear here by themselves on their day.",
          templates ? action("Choose a template", "templates") : action("Create a template", "create"));
  } else if (chosen == "templates") {
    // Counts the open runs of each template in one pass, so the loop below needn't search the runs
    // again for each card. Looking up a template without open runs yields 0.
    std::unordered_map<std::string_view, int> openByTemplate;
    for (const ChecklistRun* run : open)
      if (run->templateId) ++openByTemplate[*run->templateId];
    for (const ChecklistTemplate& source : store.templates())
      page["templates"].push_back(templateCard(context, source, openByTemplate[source.id]));
    if (templates == 0)
      page["tabEmpty"] = emptyMessage("No templates", "A template is the master copy you start checklists from.",
                                      action("Create a template", "create"));
  } else {
    const auto finished = finishedRuns(store);
    page["filter"] = historyFilter(store, finished, templateId);
    // Copied out of the page as the accepted filter, which is empty when the requested id was not
    // among the choices.
    const std::string filter = page["filter"]["value"];
    std::size_t total = 0;
    // Each matching run is counted but only the first ones up to the limit get a card: 73 matches
    // with a limit of 50 give shown 50 and total 73. A run without a template never equals a
    // filter, so it is skipped while one is set.
    for (const ChecklistRun* run : finished) {
      if (!filter.empty() && run->templateId != filter) continue;
      if (++total <= limit) page["runs"].push_back(runCard(context, *run));
    }
    page["shown"] = page["runs"].size();
    page["total"] = total;
    // A filter is accepted only if some finished run has that template, so a total of zero means
    // there are no finished runs at all and the message holds.
    if (total == 0)
      page["tabEmpty"] =
          emptyMessage("No finished checklists yet",
                       "When you finish a checklist it is kept here, with what you did and didn't tick off.", nullptr);
  }
  return page;
}

// The link, the empty text and the cards follow from two facts: whether any run is open and
// whether the store holds anything.
json dashboardCard(const ChecklistsContext& context) {
  const ChecklistsStore& store = context.store();
  const auto open = openRuns(store);
  const bool anything = !store.templates().empty() || !store.runs().empty();
  json card{{"subtitle", open.empty() ? json(nullptr) : json(std::to_string(open.size()) + " in progress")}};
  // The link names its tab outright and leads to the templates when nothing is open, so it never
  // lands on an empty active tab.
  card["link"] = anything ? json{{"label", "See all checklists"},
                                 {"to", open.empty() ? "/checklists?tab=templates" : "/checklists?tab=active"}}
                          : json(nullptr);
  card["empty"] = nullptr;
  if (open.empty())
    card["empty"] = store.templates().empty()
                        ? json{{"text", "No checklist templates yet."}, {"action", "Create a template"}}
                        : json{{"text", "No checklists in progress."}, {"action", nullptr}};
  card["runs"] = json::array();
  // Cards follow the order of openRuns, so the limit keeps the first runs of the store's order.
  for (std::size_t i = 0; i < open.size() && i < kDashboardRuns; ++i)
    card["runs"].push_back(runCard(context, *open[i]));
  card["more"] = open.size() > kDashboardRuns ? json("and " + std::to_string(open.size() - kDashboardRuns) + " more")
                                              : json(nullptr);
  return card;
}

json countsJson(const ChecklistsContext& context) { return json{{"inProgress", openRuns(context.store()).size()}}; }

// Looks the template up first and answers with just "notFound" if it is gone, for instance when an
// old link is opened.
json templateEditor(const ChecklistsContext& context, std::string_view templateId) {
  const ChecklistsStore& store = context.store();
  const ChecklistTemplate* source = store.findTemplate(templateId);
  if (!source)
    return json{{"notFound", emptyMessage("Template not found", "It may have been deleted.",
                                          action("All checklists", "templates"))}};
  json sections = json::array();
  for (const TemplateSection& section : source->sections) {
    json items = json::array();
    for (const TemplateItem& item : section.items) items.push_back(json{{"id", item.id}, {"text", item.text}});
    sections.push_back(json{{"id", section.id}, {"title", section.title}, {"items", std::move(items)}});
  }
  json colors = json::array();
  for (auto color : kColors) colors.push_back(color);
  json recent = json::array();
  // Takes the first runs of this template in store order, whether open or finished. The size check
  // stops further additions, not the loop itself.
  for (const ChecklistRun& run : store.runs())
    if (run.templateId == source->id && recent.size() < kRecentRuns) recent.push_back(runCard(context, run));
  const auto& schedule = source->schedule;
  // Tested for presence first because scheduleEnded needs an actual schedule. An ended schedule
  // has nothing left to pause, so its pause button is null, yet it can still be changed or turned
  // off.
  const bool ended = schedule && scheduleEnded(*schedule);
  // The history link carries this template's id as the filter; if the template has no finished
  // runs yet, checklistsPage falls back to showing them all.
  return json{
      {"id", source->id},
      {"values",
       {{"name", source->name},
        {"description", source->description},
        {"color", source->color},
        {"sections", sections}}},
      {"colors", std::move(colors)},
      {"limits",
       {{"name", kNameMax},
        {"description", kDescriptionMax},
        {"item", kItemTextMax},
        {"section", kSectionTitleMax},
        {"nameBlank", "Give the checklist a name. Changes are saved once it has a name."},
        {"nameTooLong", "Keep the name under 120 characters. Changes are saved once it has a name."}}},
      {"repeat",
       {{"text", schedule ? context.scheduleText(*schedule)
                          : "Off. Turn it on to start a fresh copy automatically, e.g. every Sunday."},
        {"setUpLabel", schedule ? "Change" : "Set up repeat"},
        {"pause", schedule && !ended ? json(schedule->paused ? "Resume" : "Pause") : json(nullptr)},
        {"canTurnOff", schedule.has_value()}}},
      {"recent", std::move(recent)},
      {"historyTo", "/checklists?tab=history&template=" + source->id},
      {"footer", "Editing the template never changes checklists you already started. Created " +
                     context.formatter().formatDate(context.formatter().dateOfInstant(source->createdAt)) + "."}};
}

// Works out the progress and the finished state once and derives the menu, the finish button and
// the texts from them, so these parts can't contradict each other.
json runPage(const ChecklistsContext& context, std::string_view runId) {
  const ChecklistsStore& store = context.store();
  const ChecklistRun* run = store.findRun(runId);
  if (!run)
    return json{{"notFound",
                 emptyMessage("Checklist not found", "It may have been deleted.", action("All checklists", "all"))}};
  const Progress progress = progressOf(*run);
  const bool finished = !isOpen(*run);
  // Builds the line in order from up to three parts: the scheduled day if there is one, the start,
  // and the finish with its duration.
  std::string line =
      run->scheduledFor ? "Scheduled for " + context.formatter().formatDate(*run->scheduledFor) + " · " : "";
  line += "Started " + context.dayOfInstant(run->startedAt) + " at " + context.timeOfInstant(run->startedAt);
  // The completion time is optional, so it is checked before use; a finished run without one
  // simply ends its line at the start time.
  if (finished && run->completedAt)
    line += " · finished " + context.dayOfInstant(*run->completedAt) + " at " +
            context.timeOfInstant(*run->completedAt) + " (took " + durationLabel(run->startedAt, run->completedAt) +
            ")";
  json menu = json::array();
  // Appends to the menu, so the order of the calls is the order the user sees.
  const auto entry = [&](std::string action, std::string label, bool disabled = false) {
    menu.push_back(json{{"action", std::move(action)}, {"label", std::move(label)}, {"disabled", disabled}});
  };
  if (!finished) {
    // Each entry is disabled when it would change nothing. A run without items has 0 of 0 ticked,
    // which disables both.
    entry("tickAll", "Tick off everything", progress.done == progress.total);
    entry("untickAll", "Untick everything", progress.done == 0);
  } else {
    entry("reopen", "Reopen");
  }
  // A run can outlive its template, so having an id is not enough. The same result decides the
  // menu entry and the link, and the first half guards the optional in the second.
  const bool templateExists = run->templateId && store.findTemplate(*run->templateId);
  if (templateExists) entry("editTemplate", "Edit template");
  entry("delete", "Delete checklist");
  json sections = json::array();
  for (const RunSection& section : run->sections) {
    // Counted afresh for each section, apart from the run's overall progress: 2 ticked of 5 gives
    // "2/5".
    int done = 0;
    json items = json::array();
    for (const RunItem& item : section.items) {
      done += item.done ? 1 : 0;
      items.push_back(json{{"id", item.id}, {"text", item.text}, {"done", item.done}});
    }
    // An untitled section has no heading to put a count beside, so both are sent as null.
    const bool titled = !section.title.empty();
    sections.push_back(json{
        {"id", section.id},
        {"title", titled ? json(section.title) : json(nullptr)},
        {"count", titled ? json(std::to_string(done) + "/" + std::to_string(section.items.size())) : json(nullptr)},
        {"emptyText", section.items.empty() ? json("No items in this section.") : json(nullptr)},
        {"items", std::move(items)}});
  }
  // Without the first test a run with no items would count as fully ticked and get the emphasised
  // "Finish checklist" button.
  const bool allTicked = progress.total > 0 && progress.done == progress.total;
  return json{
      {"id", run->id},
      {"name", run->name},
      {"color", run->color},
      {"percent", progress.percent},
      {"finished", finished},
      {"line", line},
      {"backTo", finished ? "/checklists?tab=history" : "/checklists?tab=active"},
      {"templateTo", templateExists ? json("/checklists/template/" + *run->templateId) : json(nullptr)},
      {"menu", std::move(menu)},
      {"progressLabel", run->name + " progress"},
      {"progressText", std::to_string(progress.done) + " / " + std::to_string(progress.total)},
      {"finish", finished ? json(nullptr)
                          : json{{"label", allTicked ? "Finish checklist" : "Finish now"}, {"emphasised", allTicked}}},
      {"finishedText", finished ? json("This checklist is finished and kept in your history. You can still change "
                                       "ticks or reopen it.")
                                : json(nullptr)},
      {"noItemsText", progress.total == 0 ? json("This checklist has no items.") : json(nullptr)},
      {"sections", std::move(sections)},
      {"note",
       {{"value", run->note},
        {"max", kNoteMax},
        {"tooLong", "Keep the note under 5,000 characters."},
        {"placeholder", "Anything to remember about this time? (optional)"}}}};
}

// Deleting a template leaves its runs in place, which is why the views above also handle runs
// whose template can't be found.
json deleteTemplateConfirmation(const ChecklistTemplate& source) {
  return json{{"title", "Delete “" + source.name + "”?"},
              {"text", "The template and its schedule are deleted. Checklists you already ran stay in your history."},
              {"confirm", "Delete"}};
}

json deleteRunConfirmation(const ChecklistRun& run) {
  return json{{"title", "Delete this checklist?"},
              {"text", "“" + run.name + "” and what you ticked off are removed from your history. The template stays."},
              {"confirm", "Delete"}};
}

// An empty string means there is nothing to announce. A single run is named, while several are
// only counted: three give "3 scheduled checklists are ready".
std::string scheduledNotice(const std::vector<ChecklistRun>& created) {
  if (created.empty()) return {};
  if (created.size() == 1) return "Checklist “" + created[0].name + "” is ready for today";
  return std::to_string(created.size()) + " scheduled checklists are ready";
}

// Nothing left open counts as done, so a run without items gets the cheerful text too, unlike the
// finish button in runPage. With 3 of 5 ticked, the rest is worded as "2 items open".
std::string finishNotice(const ChecklistRun& run) {
  const Progress progress = progressOf(run);
  if (progress.done == progress.total) return "🎉 “" + run.name + "” done!";
  return "“" + run.name + "” finished with " + counted(progress.total - progress.done, "item") + " open";
}

// Walks through the palette by the current number of templates and starts over at its end, so the
// first template gets the first colour. Deleting a template lowers the count, so a colour already
// in use can be handed out again.
std::string newTemplateColor(const ChecklistsStore& store) {
  return std::string(kColors[store.templates().size() % kColors.size()]);
}

}  // namespace quorbit::checklists
