/*
 * Builds the JSON for the frame, the Today page and the two order editors from Settings and
 * ModuleFacts. Each builder walks a list of ids, resolves them through the tables of shell_items
 * and leaves out modules this build lacks. The pages people use also drop switched-off items,
 * while the editors keep them and mark them, so their place can still be changed. Nothing is
 * stored here: every call computes its answer afresh from its arguments.
 */
#include "shell/shell_pages.hpp"

#include <algorithm>
#include <array>

#include "shell/dashboard_rules.hpp"
#include "shell/greeting.hpp"
#include "shell/shell_items.hpp"

namespace quorbit::shell {
namespace {

using nlohmann::json;

// The bottom bar of narrow windows; "More" gathers everything else.
struct BarEntry {
  // Must equal a NavItem id, since onBar uses it to keep the item off the More page.
  std::string_view navId;
  std::string_view label;
  std::string_view route;
  // Keep equal to the module of the matching NavItem. If they differed, an item could be missing
  // from the bar and from More at once.
  std::string_view module;
  std::array<std::string_view, 2> badgeKeys;  // summed figures of `<module>.counts`
};
// Fixed order, independent of the user's sidebar order. None of these four items has a switch, so
// barJson checks only that the module is present.
constexpr std::array<BarEntry, 4> kBar{{
    {"today", "Today", "/", "shell", {}},
    {"tasks", "Tasks", "/tasks", "tasks", {"today", "overdue"}},
    {"habits", "Habits", "/habits", "habits", {}},
    {"finance", "Finance", "/finance", "bills", {"overdue"}},
}};

// An order as this build shows it: the ids whose module is present.
std::vector<std::string> inBuild(const std::vector<std::string>& order,
                                 bool (*present)(std::string_view, const ModuleFacts&), const ModuleFacts& facts) {
  // Order is preserved, which makes two filtered orders comparable. If X is not in this build, the
  // saved order X, A, B and the default A, X, B both become A, B and count as equal.
  std::vector<std::string> out;
  for (const auto& id : order)
    if (present(id, facts)) out.push_back(id);
  return out;
}

bool onBar(std::string_view navId) {
  return std::any_of(kBar.begin(), kBar.end(), [&](const BarEntry& e) { return e.navId == navId; });
}

std::string handleLabel(std::string_view title) {
  return "Move " + std::string(title) + ". Press space to pick up, arrow keys to move.";
}

json badgeJson(const NavItem& item, const ModuleFacts& facts) {
  // A null badge means none is drawn. It covers items without a badge source as well as a figure
  // of 0: 3 habits to do give count 3 with its tooltip, 0 gives null.
  if (item.badge.module.empty()) return nullptr;
  const int count = facts.figureOr0(item.badge.module, item.badge.key);
  if (count <= 0) return nullptr;
  return {{"count", count}, {"tooltip", item.badge.tooltip}};
}

// Expects moreRoutes to be complete, because the More entry copies it as the routes on which it is
// marked current.
json barJson(const ModuleFacts& facts, const json& moreRoutes) {
  json bar = json::array();
  for (const auto& entry : kBar) {
    if (!facts.present(entry.module)) continue;
    int badge = 0;
    // Unused slots in badgeKeys are empty views and are skipped. Tasks adds both of its figures,
    // so 2 due today and 1 overdue show 3; Finance counts overdue bills only.
    for (auto key : entry.badgeKeys)
      if (!key.empty()) badge += facts.figureOr0(entry.module, key);
    // Only Today has exact set: its route "/" is a prefix of every other route.
    bar.push_back({{"id", entry.navId},
                   {"label", entry.label},
                   {"route", entry.route},
                   {"badge", badge > 0 ? json(badge) : json(nullptr)},
                   {"exact", entry.route == "/"},
                   {"currentOn", json::array({entry.route})}});
  }
  bar.push_back({{"id", "more"},
                 {"label", "More"},
                 {"route", "/more"},
                 {"badge", nullptr},
                 {"exact", false},
                 {"currentOn", moreRoutes}});
  return bar;
}

json sectionJson(const DashboardSection& section) {
  return {{"id", section.id}, {"title", section.title}, {"description", section.description}, {"color", section.color}};
}

}  // namespace

bool navItemInBuild(std::string_view id, const ModuleFacts& facts) {
  const NavItem* item = findNavItem(id);
  return item && facts.present(item->module);
}

json framePage(const Settings& settings, const ModuleFacts& facts) {
  json nav = json::array(), more = json::array(), switchedOff = json::array();
  // Starts with the More page itself, then gathers the route of each page reachable only through
  // it.
  json moreRoutes = json::array({"/more"});
  for (const auto& id : settings.navOrder) {
    const NavItem* item = findNavItem(id);
    // Presence is tested before the switch, so a module missing from this build gives no
    // switched-off notice either.
    if (!item || !facts.present(item->module)) continue;
    if (!isSwitchedOn(*item, settings)) {
      const auto notice = std::find_if(switchedOffNotices().begin(), switchedOffNotices().end(),
                                       [&](const SwitchedOffNotice& n) { return n.navId == id; });
      if (notice != switchedOffNotices().end())
        switchedOff.push_back({{"id", id}, {"route", item->route}, {"title", notice->title}, {"text", notice->text}});
      // A switched-off item gets no sidebar entry, no badge and no row on the More page; only its
      // notice and route go out.
      continue;
    }
    nav.push_back({{"id", item->id},
                   {"route", item->route},
                   {"label", item->label},
                   {"title", item->title},
                   {"hint", item->hint},
                   {"color", item->color},
                   {"group", item->group},
                   {"badge", badgeJson(*item, facts)}});
    if (!onBar(item->id)) {
      more.push_back({{"id", item->id}, {"route", item->route}, {"title", item->title}, {"hint", item->hint}});
      moreRoutes.push_back(item->route);
    }
  }
  // The Finance section's own counts, from the bills module.
  json finance = {{"overdue", facts.figureOr0("bills", "overdue")}, {"dueSoon", facts.figureOr0("bills", "dueSoon")}};

  json links = json::array();
  for (const auto& link : frameLinks()) {
    if (!facts.present(link.module)) continue;
    links.push_back({{"id", link.id}, {"route", link.route}, {"label", link.label}, {"hint", link.hint}});
    more.push_back({{"id", link.id}, {"route", link.route}, {"title", link.label}, {"hint", link.hint}});
    moreRoutes.push_back(link.route);
  }
  // Switched-off pages still open (to say so), and count as More's.
  for (const auto& page : switchedOff) moreRoutes.push_back(page["route"]);

  // The bar is built last, once the loops above have added sidebar, link and switched-off routes
  // to moreRoutes.
  return {{"nav", std::move(nav)},         {"links", std::move(links)},
          {"more", std::move(more)},       {"bottomBar", barJson(facts, moreRoutes)},
          {"finance", std::move(finance)}, {"switchedOff", std::move(switchedOff)}};
}

json todayPage(const Formatter& formatter, const ModuleFacts& facts) {
  const Settings& settings = formatter.settings();
  const auto& clock = formatter.clock();
  std::string greeting = greetingAt(formatter.zone(), clock.nowMs());
  // Without a display name the greeting stands alone, with no trailing comma.
  if (!settings.displayName.empty()) greeting += ", " + settings.displayName;

  DaySummary summary;
  summary.overdueTasks = facts.figureOr0("tasks", "overdue");
  summary.tasksToday = facts.figureOr0("tasks", "today");
  summary.habitsToGo = facts.figureOr0("habits", "toDo");
  summary.overdueBills = facts.figureOr0("bills", "overdue");
  summary.billsThisWeek = facts.figureOr0("bills", "dueSoon");
  json links = json::array();
  for (const auto& link : summaryLinks(summary))
    links.push_back({{"label", link.label}, {"to", link.to}, {"danger", link.danger}});

  json sections = json::array();
  // The result of findSection is dereferenced unchecked, so visibleSections must return only ids
  // from the section table.
  for (const auto& id : visibleSections(settings, facts)) sections.push_back(sectionJson(*findSection(id)));
  // Stays null while at least one section is visible; the page then has no empty state to draw.
  json empty = nullptr;
  if (sections.empty())
    empty = {{"title", "Your dashboard is empty"},
             {"text", "All widgets are hidden. Choose which ones to show."},
             {"action", "Customize"}};

  return {{"title", "Today"},
          {"date", longEnglishDate(formatter.zone().today(clock))},
          {"greeting", greeting},
          {"links", std::move(links)},
          {"sections", std::move(sections)},
          {"empty", std::move(empty)}};
}

json layoutEditor(const Settings& settings, const ModuleFacts& facts) {
  const DashboardLayout& layout = settings.dashboard;
  // Takes the layout and the module facts but not the switches, so switched-off sections are still
  // in the lists and editorRow marks them.
  const auto sections = editorSections(layout, facts);
  // Every section stays listed; one whose module is switched off is dimmed and says so.
  const auto editorRow = [&](const DashboardSection& s) {
    json row = sectionJson(s);
    const bool off = s.enabled != nullptr && !(settings.*s.enabled);
    row["switchedOff"] = off;
    row["note"] = off ? " · switched off" : "";
    return row;
  };
  json shown = json::array(), hidden = json::array();
  for (const auto& id : sections.shown) {
    const DashboardSection& s = *findSection(id);
    json row = editorRow(s);
    row["handleLabel"] = handleLabel(s.title);
    row["hideLabel"] = "Hide " + std::string(s.title);
    shown.push_back(std::move(row));
  }
  for (const auto& id : sections.hidden) {
    const DashboardSection& s = *findSection(id);
    json row = editorRow(s);
    row["showLabel"] = "Show " + std::string(s.title);
    hidden.push_back(std::move(row));
  }
  // Judged on what the editor shows: moves across sections this build lacks
  // leave the full order different while every row is back in its place.
  const bool canReset = !hidden.empty() || inBuild(layout.order, sectionInBuild, facts) !=
                                               inBuild(defaultDashboardLayout().order, sectionInBuild, facts);
  // Braced initialisers run from left to right, so noneShown reads the list before the next entry
  // moves it away. Placed after that move, it would see an empty value and always claim that all
  // widgets are hidden.
  return {{"text", "Drag the handles to reorder. Changes are saved straight away."},
          {"noneShown", shown.empty() ? json("All widgets are hidden. Show one below.") : json(nullptr)},
          {"shown", std::move(shown)},
          {"hidden", std::move(hidden)},
          {"canReset", canReset}};
}

json navOrderEditor(const Settings& settings, const ModuleFacts& facts) {
  json rows = json::array();
  for (const auto& id : settings.navOrder) {
    const NavItem* item = findNavItem(id);
    if (!item || !facts.present(item->module)) continue;
    const bool off = !isSwitchedOn(*item, settings);
    // Switched off wins over group, so a row carries one note at most. Tasks reads as a group; a
    // switched-off Travel says so; Notes has an empty note.
    std::string note = off ? " · switched off" : item->group ? " · group" : "";
    rows.push_back({{"id", item->id},
                    {"label", item->label},
                    {"title", item->title},
                    {"color", item->color},
                    {"note", note},
                    {"switchedOff", off},
                    {"handleLabel", handleLabel(item->title)}});
  }
  // Reset is offered only if the rows shown differ from the default order. Both sides pass through
  // the same filter, so ids that this build cannot show do not enable it.
  return {{"description",
           "Drag the handles or use the arrows. Changes are saved straight away and also set the order on the phone's "
           "More screen. The order is saved on this device only."},
          {"rows", std::move(rows)},
          {"canReset",
           inBuild(settings.navOrder, navItemInBuild, facts) != inBuild(defaultNavOrder(), navItemInBuild, facts)}};
}

}  // namespace quorbit::shell
