/*
 * Checks the frame's visibility, ordering and wording rules by calling them directly, with no
 * router or database behind them. The page tests start from default Settings, change what the case
 * is about and pass the result on with a TableFacts, which fills the role RouterFacts has at run
 * time. Time comes from fixed instants, so greetings and dates do not depend on the day of the
 * run. Where order matters, whole id lists are compared; position-based checks such as nav[2] rely
 * on the order set up just before them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "core/settings/formatter.hpp"
#include "core/settings/instant.hpp"
#include "shell/dashboard_rules.hpp"
#include "shell/greeting.hpp"
#include "shell/ordered_list.hpp"
#include "shell/shell_pages.hpp"

namespace quorbit::shell {
namespace {

using Ids = std::vector<std::string>;

// A build with the given modules and their counts figures.
class TableFacts final : public ModuleFacts {
 public:
  explicit TableFacts(std::set<std::string> modules) : modules_(std::move(modules)) {}
  // Returns the same object so calls can be chained, even on a temporary: the temporary lives
  // until the end of the full expression, long enough for the page function it is passed to.
  // Setting the same figure again overwrites the first value.
  TableFacts& with(std::string module, std::string key, int value) {
    figures_[module + "." + key] = value;
    return *this;
  }
  // Looks at the module list alone. Adding a figure with with() does not make its module present.
  bool present(std::string_view module) const override { return modules_.contains(std::string(module)); }
  // An unset figure gives nullopt, which is distinct from a figure stored as 0. The cases below
  // use both forms of "no data".
  std::optional<int> figure(std::string_view module, std::string_view key) const override {
    auto found = figures_.find(std::string(module) + "." + std::string(key));
    if (found == figures_.end()) return std::nullopt;
    return found->second;
  }

 private:
  std::set<std::string> modules_;
  std::map<std::string, int> figures_;
};

// Every module of the full application.
TableFacts everyModule() {
  // No figures are set here, so sections that need data stay away until a test adds some through
  // with().
  return TableFacts({"shell",     "tasks",    "habits",   "goals",  "checklists", "journal", "notes",
                     "deadlines", "media",    "meals",    "career", "home",       "vault",   "travel",
                     "wishlist",  "vehicles", "business", "bills",  "backup",     "sync",    "settings"});
}

// Builds the inverse of a hidden list: each default section that is not in shown gets hidden, in
// the default order, which itself stays unchanged. An empty list therefore hides the whole
// dashboard. An id in shown that the layout does not know has no effect.
Settings onlySections(Ids shown) {
  Settings settings;
  for (const auto& id : settings.dashboard.order)
    if (std::find(shown.begin(), shown.end(), id) == shown.end()) settings.dashboard.hidden.push_back(id);
  return settings;
}

TEST(VisibleSections, FullBuildDropsDataRulesWithoutData) {
  const Settings settings;
  // Vehicles, business and career are in the default order but missing here, because their modules
  // are present without any figures. The other sections need no data to appear.
  EXPECT_EQ(visibleSections(settings, everyModule()),
            (Ids{"greeting", "tasks", "habits", "bills", "deadlines", "media", "checklists", "meals", "home", "vault",
                 "travel", "wishlist", "goals"}));
}

// Two kinds of rule meet here: a module's switch and its figures. The "off with data" cases show
// that the switch wins, and the business and career cases show that one non-zero figure out of
// several is enough.
TEST(VisibleSections, SwitchesAndAvailabilityRules) {
  struct Case {
    const char* name;
    // A pointer to member lets a table row name the Settings switch it turns off. It must be
    // checked for nullptr before use.
    bool Settings::*switchOff;  // nullptr: everything on
    std::vector<std::pair<std::string, int>> figures;
    Ids shown;  // sections not hidden
    Ids expected;
  } cases[] = {
      {"travel off", &Settings::travelEnabled, {}, {"travel", "tasks"}, {"tasks"}},
      {"wishlist off", &Settings::wishlistEnabled, {}, {"wishlist"}, {}},
      {"goals off", &Settings::goalsEnabled, {}, {"goals"}, {}},
      {"home off", &Settings::homeEnabled, {}, {"home"}, {}},
      {"meals off", &Settings::mealsEnabled, {}, {"meals"}, {}},
      {"only vehicles, none active", nullptr, {}, {"vehicles"}, {}},
      {"an active vehicle", nullptr, {{"vehicles.activeVehicles", 1}}, {"vehicles"}, {"vehicles"}},
      {"business on without clients or invoices", nullptr, {{"business.invoices", 0}}, {"business"}, {}},
      {"business with a client", nullptr, {{"business.clients", 1}}, {"business"}, {"business"}},
      {"business with an invoice", nullptr, {{"business.invoices", 2}}, {"business"}, {"business"}},
      {"business off with data", &Settings::businessEnabled, {{"business.invoices", 2}}, {"business"}, {}},
      {"career without data", nullptr, {}, {"career"}, {}},
      {"career with a course", nullptr, {{"career.courses", 1}}, {"career"}, {"career"}},
      {"career with an application", nullptr, {{"career.applications", 3}}, {"career"}, {"career"}},
      {"career with education", nullptr, {{"career.educationActivities", 1}}, {"career"}, {"career"}},
      {"career off with data", &Settings::careerEnabled, {{"career.courses", 1}}, {"career"}, {}},
  };
  for (const auto& c : cases) {
    // Hiding the other sections keeps the expected lists down to what the case is about.
    Settings settings = onlySections(c.shown);
    if (c.switchOff) settings.*c.switchOff = false;
    TableFacts facts = everyModule();
    for (const auto& [name, value] : c.figures) {
      // Splits at the first dot, so "vehicles.activeVehicles" becomes module "vehicles" and key
      // "activeVehicles". Names in the table must contain a dot, or both parts would come out as
      // the whole name.
      const auto dot = name.find('.');
      facts.with(name.substr(0, dot), name.substr(dot + 1), value);
    }
    EXPECT_EQ(visibleSections(settings, facts), c.expected) << c.name;
  }
}

// The result follows the user's order, not the default one: tasks comes before greeting. Bills
// drops out as hidden, the remaining sections because their modules are not in the build.
TEST(VisibleSections, FollowsTheOrderAndSkipsCardsThisBuildLacks) {
  Settings settings;
  settings.dashboard.order = {"tasks", "habits",     "greeting", "vault",    "bills", "deadlines",
                              "media", "checklists", "vehicles", "business", "meals", "career",
                              "home",  "travel",     "wishlist", "goals"};
  settings.dashboard.hidden = {"bills"};
  EXPECT_EQ(visibleSections(settings, TableFacts({"shell", "tasks", "settings"})), (Ids{"tasks", "greeting"}));
}

// The page and the editor answer differently on purpose of layout: business has no data, so the
// page leaves it out, while the editor still lists it among the shown sections because the user
// has not hidden it.
TEST(LayoutEditor, ListsSectionsWhateverTheirDataRulesSay) {
  const Settings settings;  // business on, but no clients and no invoices
  TableFacts facts = everyModule();
  const auto visible = visibleSections(settings, facts);
  EXPECT_EQ(std::find(visible.begin(), visible.end(), "business"), visible.end());
  const auto editor = editorSections(settings.dashboard, facts);
  EXPECT_NE(std::find(editor.shown.begin(), editor.shown.end(), "business"), editor.shown.end());
}

// Hiding changes only the hidden list, never the order, so a section shown again comes back at its
// place. A repeated or unknown id leaves the layout as it was.
TEST(LayoutEditor, HideShowAndMoveKeepHiddenSectionsInTheOrder) {
  DashboardLayout layout = defaultDashboardLayout();
  layout = hideSection(layout, "habits");
  layout = hideSection(layout, "habits");  // once only
  layout = hideSection(layout, "nonsense");
  EXPECT_EQ(layout.hidden, (Ids{"habits"}));
  // Dragging tasks onto bills (habits, hidden, sits between them).
  layout = moveSection(layout, "tasks", "bills");
  // The default order starts greeting, tasks, habits, bills. Tasks moves from index 1 to index 3,
  // the place bills had, and the two between shift up by one. Hidden habits counts as a position
  // like any other.
  EXPECT_EQ(Ids(layout.order.begin(), layout.order.begin() + 4), (Ids{"greeting", "habits", "bills", "tasks"}));
  // A move must not drop hidden sections from the order.
  EXPECT_EQ(layout.order.size(), defaultDashboardLayout().order.size());
  layout = showSection(layout, "habits");
  EXPECT_TRUE(layout.hidden.empty());
}

// Hiding sections counts as a change from the default, so reset is offered here even though the
// order is untouched; plain default settings offer none.
TEST(LayoutEditor, EmptyTextAndResetState) {
  Settings settings = onlySections({});
  const auto editor = layoutEditor(settings, everyModule());
  EXPECT_EQ(editor["noneShown"], "All widgets are hidden. Show one below.");
  EXPECT_TRUE(editor["canReset"].get<bool>());
  EXPECT_FALSE(layoutEditor(Settings{}, everyModule())["canReset"].get<bool>());
  // The hidden rows follow the default order, so index 0 is the greeting and index 1 is tasks.
  EXPECT_EQ(editor["hidden"][1]["showLabel"], "Show Today's tasks");

  // A switched-off module's section stays in the list, dimmed and marked.
  Settings off;
  off.businessEnabled = false;
  // Without this flag the loops below would also pass if the business row were missing from both
  // lists.
  bool found = false;
  const auto offEditor = layoutEditor(off, everyModule());
  for (const char* part : {"shown", "hidden"})
    for (const auto& row : offEditor[part])
      if (row["id"] == "business") {
        found = true;
        EXPECT_TRUE(row["switchedOff"].get<bool>());
        EXPECT_EQ(row["note"], " · switched off");
      } else {
        // Switching one module off must mark its own row and no other.
        EXPECT_FALSE(row["switchedOff"].get<bool>()) << row["id"];
      }
  EXPECT_TRUE(found);
}

// The moved entry takes the index the target had. Going down it ends up after the target, going up
// before it: a onto c gives b, c, a, d, while d onto b gives a, d, b, c. Unknown ids and a move
// onto itself return the list unchanged.
TEST(OrderedList, MoveOnto) {
  struct Case {
    const char* moved;
    const char* target;
    Ids expected;
  } cases[] = {
      {"a", "c", {"b", "c", "a", "d"}},  // down: lands at the target's former index
      {"d", "b", {"a", "d", "b", "c"}},  // up
      {"a", "b", {"b", "a", "c", "d"}}, {"b", "a", {"b", "a", "c", "d"}},
      {"a", "d", {"b", "c", "d", "a"}}, {"b", "b", {"a", "b", "c", "d"}},  // the same entry
      {"x", "b", {"a", "b", "c", "d"}},                                    // missing entry
      {"b", "x", {"a", "b", "c", "d"}},                                    // missing target
  };
  for (const auto& c : cases)
    EXPECT_EQ(moveOnto({"a", "b", "c", "d"}, c.moved, c.target), c.expected) << c.moved << " onto " << c.target;
}

// Steps do not wrap round at the ends. The unchanged list matters to "shell.moveNavItem", which
// compares the result with its input and skips saving when they are equal.
TEST(OrderedList, MoveByStepStopsAtTheEnds) {
  const Ids list{"a", "b", "c"};
  EXPECT_EQ(moveByStep(list, "b", -1), (Ids{"b", "a", "c"}));
  EXPECT_EQ(moveByStep(list, "b", +1), (Ids{"a", "c", "b"}));
  EXPECT_EQ(moveByStep(list, "a", -1), list);
  EXPECT_EQ(moveByStep(list, "c", +1), list);
  EXPECT_EQ(moveByStep(list, "x", +1), list);
}

// The instants sit on both sides of each boundary in local time: morning starts at 05:00,
// afternoon at 12:00, evening at 18:00 and night at 00:00. In Amsterdam 16:59 UTC is 17:59, still
// afternoon, and 17:00 UTC is 18:00, evening.
TEST(Greeting, ByTheHourInTheUsersZone) {
  struct Case {
    const char* zone;
    const char* instant;
    const char* greeting;
  } cases[] = {
      // Amsterdam in winter is UTC+1.
      {"Europe/Amsterdam", "2026-12-14T03:59:59.000Z", "Good night"},
      {"Europe/Amsterdam", "2026-12-14T04:00:00.000Z", "Good morning"},
      {"Europe/Amsterdam", "2026-12-14T10:59:00.000Z", "Good morning"},
      {"Europe/Amsterdam", "2026-12-14T11:00:00.000Z", "Good afternoon"},
      {"Europe/Amsterdam", "2026-12-14T16:59:00.000Z", "Good afternoon"},
      {"Europe/Amsterdam", "2026-12-14T17:00:00.000Z", "Good evening"},
      {"Europe/Amsterdam", "2026-12-14T22:59:00.000Z", "Good evening"},
      {"Europe/Amsterdam", "2026-12-14T23:00:00.000Z", "Good night"},
      // The same instant elsewhere: New York is UTC-5 in December.
      {"America/New_York", "2026-12-14T09:59:00.000Z", "Good night"},    // 04:59 there
      {"America/New_York", "2026-12-14T10:00:00.000Z", "Good morning"},  // 05:00 there
      {"Asia/Tokyo", "2026-12-14T19:59:00.000Z", "Good night"},          // 04:59 there
      {"Asia/Tokyo", "2026-12-14T20:00:00.000Z", "Good morning"},        // 05:00 there
  };
  for (const auto& c : cases)
    EXPECT_EQ(greetingAt(Zone(c.zone), parseIsoInstant(c.instant).value()), c.greeting) << c.zone << " " << c.instant;
}

// The function takes only a date, so no user setting can reach it. The cases cover the weekday, a
// leap day and a day number without a leading zero.
TEST(Greeting, LongDateIgnoresTheDateFormat) {
  EXPECT_EQ(longEnglishDate({2026, 12, 14}), "Monday 14 December 2026");
  EXPECT_EQ(longEnglishDate({2024, 2, 29}), "Thursday 29 February 2024");
  EXPECT_EQ(longEnglishDate({2027, 1, 1}), "Friday 1 January 2027");
}

TEST(Greeting, SummaryLinksInOrderWithPlurals) {
  // Flattens a link to one string, with " !" for danger, so that a single comparison covers label,
  // mark, target and order.
  auto labels = [](const DaySummary& s) {
    Ids out;
    for (const auto& link : summaryLinks(s)) out.push_back(link.label + (link.danger ? " !" : "") + " -> " + link.to);
    return out;
  };
  // With everything at zero the tasks link remains and says so; the other four links disappear.
  EXPECT_EQ(labels({}), (Ids{"No tasks due today -> /tasks/today"}));
  EXPECT_EQ(labels({1, 1, 1, 1, 1}),
            (Ids{"1 overdue task ! -> /tasks/overdue", "1 task today -> /tasks/today", "1 habit to go -> /habits",
                 "1 overdue bill ! -> /finance/bills", "1 bill due this week -> /finance/bills"}));
  // The values are, in order, overdue tasks, tasks today, habits to go, overdue bills and bills
  // due this week. The two zeros act differently: no tasks today still gives a link, no overdue
  // bills gives none.
  EXPECT_EQ(labels({2, 0, 3, 0, 2}), (Ids{"2 overdue tasks ! -> /tasks/overdue", "No tasks due today -> /tasks/today",
                                          "3 habits to go -> /habits", "2 bills due this week -> /finance/bills"}));
}

// A frozen clock at the given instant.
class FixedClock final : public Clock {
 public:
  explicit FixedClock(const char* instant) : ms_(parseIsoInstant(instant).value()) {}
  // Returns the same moment on each call, so the date and the greeting of one page cannot fall on
  // different days.
  std::int64_t nowMs() const override { return ms_; }

 private:
  std::int64_t ms_;
};

TEST(TodayPage, GreetingWithNameDateAndEmptyDashboard) {
  Settings settings = onlySections({"vehicles"});  // no active vehicle: nothing to show
  settings.displayName = "Ana";
  // Name and zone are set before the formatter is built, because todayPage takes no Settings of
  // its own and gets them through the formatter.
  settings.timeZone = "Asia/Tokyo";
  const FixedClock clock("2026-12-13T23:30:00.000Z");  // Monday 08:30 in Tokyo
  const Formatter formatter(settings, clock);
  const auto page = todayPage(formatter, TableFacts({"shell", "tasks"}).with("tasks", "today", 2));
  // 23:30 UTC on the 13th plus nine hours is 08:30 on the 14th in Tokyo. A date taken in UTC would
  // show Sunday the 13th.
  EXPECT_EQ(page["date"], "Monday 14 December 2026");
  // The greeting text is filled in although onlySections has hidden the greeting section.
  EXPECT_EQ(page["greeting"], "Good morning, Ana");
  // No overdue figure is set, so the overdue link is absent and tasks today comes first.
  EXPECT_EQ(page["links"][0]["label"], "2 tasks today");
  EXPECT_TRUE(page["sections"].empty());
  EXPECT_EQ(page["empty"]["title"], "Your dashboard is empty");
}

// Keeps the row order, so comparing the result checks both which rows are there and how they are
// sorted.
Ids idsOf(const nlohmann::json& rows) {
  Ids out;
  for (const auto& row : rows) out.push_back(row["id"]);
  return out;
}

// Runs the same settings against a small and a full build. A module outside the build leaves no
// trace, while a switched-off module of the build loses its sidebar entry but keeps a notice page.
TEST(Frame, OnlyModulesOfThisBuildAndSwitchedOn) {
  Settings settings;
  settings.navOrder = {"tasks", "today", "travel", "habits", "goals", "checklists", "journal",  "notes",    "deadlines",
                       "media", "meals", "career", "home",   "vault", "wishlist",   "vehicles", "business", "finance"};
  settings.travelEnabled = false;
  const auto small = framePage(
      settings, TableFacts({"shell", "tasks", "settings"}).with("tasks", "overdue", 2).with("tasks", "today", 1));
  EXPECT_EQ(idsOf(small["nav"]), (Ids{"tasks", "today"}));
  EXPECT_EQ(idsOf(small["links"]), (Ids{"settings"}));
  EXPECT_EQ(idsOf(small["more"]), (Ids{"settings"}));
  // The bar puts Today before Tasks although the sidebar order above has them the other way round.
  EXPECT_EQ(idsOf(small["bottomBar"]), (Ids{"today", "tasks", "more"}));
  // The bar's badge is one plain number, here 2 overdue plus 1 due today.
  EXPECT_EQ(small["bottomBar"][1]["badge"], 3);
  EXPECT_TRUE(small["switchedOff"].empty());  // no travel page in this build

  const auto full = framePage(settings, everyModule().with("habits", "toDo", 4));
  const auto nav = idsOf(full["nav"]);
  EXPECT_EQ(std::find(nav.begin(), nav.end(), "travel"), nav.end());
  // The order is tasks, today, travel, habits. With travel switched off, habits moves up to index
  // 2.
  EXPECT_EQ(full["nav"][2]["badge"]["tooltip"], "Habits left to do today");
  EXPECT_EQ(full["switchedOff"][0]["title"], "Travel is switched off");
  const auto more = idsOf(full["more"]);
  // Goals is the first entry in the sidebar order that the bottom bar does not already cover.
  EXPECT_EQ(more.front(), "goals");
  EXPECT_EQ(Ids(more.end() - 3, more.end()), (Ids{"data", "sync", "settings"}));
  // The routes on which More counts as the current entry. The switched-off travel page is among
  // them, while pages such as "/tasks" must not be.
  const auto& moreRoutes = full["bottomBar"].back()["currentOn"];
  for (const char* route : {"/more", "/goals", "/settings", "/data", "/sync", "/travel"})
    EXPECT_NE(std::find(moreRoutes.begin(), moreRoutes.end(), route), moreRoutes.end()) << route;
  for (const char* route : {"/", "/tasks", "/habits", "/finance"})
    EXPECT_EQ(std::find(moreRoutes.begin(), moreRoutes.end(), route), moreRoutes.end()) << route;
}

// Unlike the sidebar itself, the editor keeps a row for a switched-off module, so all 18 entries
// remain. Switching a module off is no change of order and does not make reset available.
TEST(NavOrderEditor, MarksGroupsAndSwitchedOffModules) {
  Settings settings;
  settings.goalsEnabled = false;
  const auto editor = navOrderEditor(settings, everyModule());
  EXPECT_FALSE(editor["canReset"].get<bool>());
  EXPECT_EQ(editor["rows"].size(), 18u);
  EXPECT_EQ(editor["rows"][2]["note"], " · switched off");
  EXPECT_EQ(editor["rows"][16]["note"], " · group");
  EXPECT_EQ(editor["rows"][0]["handleLabel"], "Move Today (dashboard). Press space to pick up, arrow keys to move.");
}

}  // namespace
}  // namespace quorbit::shell

namespace quorbit::shell {
namespace {

TEST(NavOrderEditor, ResetJudgedOnTheEntriesThisBuildShows) {
  const TableFacts facts({"shell", "tasks", "settings"});
  Settings settings;
  // Down onto Tasks and back again: the full order differs (Today now sits
  // after Business), but every entry shown is back in its default place.
  settings.navOrder = moveOnto(settings.navOrder, "today", "tasks");
  EXPECT_TRUE(navOrderEditor(settings, facts)["canReset"].get<bool>());
  // The first move went down and put Today after Tasks; this one goes up and puts it before Tasks
  // again.
  settings.navOrder = moveOnto(settings.navOrder, "today", "tasks");
  // Proves that the full orders still differ, so the check below passes only if the editor
  // compares the shown entries alone.
  EXPECT_NE(settings.navOrder, defaultNavOrder());
  EXPECT_FALSE(navOrderEditor(settings, facts)["canReset"].get<bool>());
}

}  // namespace
}  // namespace quorbit::shell
