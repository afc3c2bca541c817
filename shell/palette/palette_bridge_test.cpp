// The palette through the real router: what it finds among the modules'
// records, in which groups and order, the entry lists with and without a
// query, switches, and the create operations with their Undo.
#include <gtest/gtest.h>

#include <future>
#include <string>
#include <vector>

#include "app/testing/bridge_test.hpp"

namespace quorbit {
namespace {

// Sends palette.search and palette.run through the router of an app the fixture has already
// unlocked, and compares the JSON that comes back. Records arrive in two ways: through the
// modules' own operations, or through importRecords, which writes to a store directly on the app's
// loop. The static helpers then read the answer, a list of groups that each carry a heading and
// entries with label, subtitle and action. They keep the answer's order, so comparing whole
// vectors checks ranking as well as content. Tests that expect something to be gone first assert
// that it was there.
class PaletteBridge : public testing::BridgeTest {
 protected:
  PaletteBridge() { setUpUnlocked(); }

  json search(const std::string& q) { return result("palette.search", {{"q", q}}); }
  // Hands back the new task's id as a string, so a test can complete the task or compare its
  // action and key.
  std::string addTask(json task) { return result("tasks.create", {{"task", std::move(task)}})["id"]; }
  std::string addNote(const std::string& title, const std::string& body) {
    return result("notes.create", {{"title", title}, {"body", body}})["id"];
  }

  // Records as a backup holds them, put straight into their store (ids a
  // screen could not make, every kind without its own dialog).
  void importRecords(const std::string& table, json records) {
    // Both times are overwritten with one fixed value, so callers leave them out, and records of
    // one import cannot differ by age.
    for (auto& record : records) record["createdAt"] = record["updatedAt"] = "2026-01-01T10:00:00.000Z";
    // The import runs on the app's loop, while the test thread waits on the promise. That wait is
    // also what makes capturing by reference valid: table, records and done live until the posted
    // work has finished.
    std::promise<void> done;
    app_.loop().post([&] {
      // The table has to belong to a registered store, because the pointer is used directly.
      app_.session().stores().storeFor(table)->importJson(table, records);
      done.set_value();
    });
    done.get_future().get();
  }

  // Headings in the order of the answer, so an equality check also fails when groups swap places.
  static std::vector<std::string> headings(const json& answer) {
    std::vector<std::string> out;
    for (const auto& group : answer["groups"]) out.push_back(group["heading"]);
    return out;
  }
  // Every entry's label, whatever its group.
  static std::vector<std::string> everything(const json& answer) {
    // Labels from different groups go into one flat list and duplicates stay. This suits checks
    // that a label is absent wherever it might have appeared.
    std::vector<std::string> all;
    for (const auto& group : answer["groups"])
      for (const auto& entry : group["entries"]) all.push_back(entry["label"]);
    return all;
  }
  // Compares whole labels, not parts of them: "New home maintenance job" does not count as "Home".
  static bool has(const std::vector<std::string>& all, const std::string& label) {
    return std::find(all.begin(), all.end(), label) != all.end();
  }
  // The pointer leads into the answer that was passed in, so that answer must outlive it. A
  // temporary answer works only within the same full expression. Without a group of that heading
  // the result is nullptr, which callers check or assert before use where absence is possible.
  static const json* groupOf(const json& answer, const std::string& heading) {
    for (const auto& group : answer["groups"])
      if (group["heading"] == heading) return &group;
    return nullptr;
  }
  // A missing group gives an empty vector, the same as a group without entries. Tests that need to
  // tell the two apart use groupOf.
  static std::vector<std::string> labels(const json& answer, const std::string& heading) {
    std::vector<std::string> out;
    if (const json* group = groupOf(answer, heading))
      for (const auto& entry : (*group)["entries"]) out.push_back(entry["label"]);
    return out;
  }
};

TEST_F(PaletteBridge, FindsTasksByTitleThenNotesInScoreOrder) {
  addTask({{"title", "Buy milk"}});
  // Two tasks share one title and the second is completed, so completion is what separates them in
  // the ranking.
  const std::string done = addTask({{"title", "Buy milk"}});
  result("tasks.toggleComplete", {{"id", done}});
  addTask({{"title", "Groceries"}, {"notes", "oat milk"}});
  // The due date is today, so the subtitle changes from day to day. The checks below therefore
  // look at its start and end and leave the date itself open.
  const std::string milk = addTask({{"title", "Milk"}, {"dueDate", today()}});
  addTask({{"title", "Call the bank"}});

  // The spaces around the word must be dropped before matching and from the query echoed in the
  // answer: "  milk " comes back as "milk".
  const json answer = search("  milk ");
  EXPECT_EQ(answer["query"], "milk");
  // The whole title equal to the query comes first, then titles containing it with the open task
  // before the done one, then the task that has the word in its notes alone. "Call the bank" does
  // not match and is missing.
  EXPECT_EQ(labels(answer, "Tasks"), (std::vector<std::string>{"Milk", "Buy milk", "Buy milk", "Groceries"}));
  const json& tasks = (*groupOf(answer, "Tasks"))["entries"];
  // A task's action names an editor and an id but no route, unlike the bills and deadlines further
  // down, which carry both.
  EXPECT_EQ(tasks[0]["action"], (json{{"editor", "task"}, {"id", milk}}));
  EXPECT_TRUE(tasks[0]["subtitle"].get<std::string>().starts_with("Due ")) << tasks[0]["subtitle"];
  EXPECT_TRUE(tasks[0]["subtitle"].get<std::string>().ends_with(" · Inbox"));
  EXPECT_EQ(tasks[1]["subtitle"], "No date · Inbox");
  EXPECT_EQ(tasks[2]["subtitle"], "Done · Inbox");
  // The key is the kind and the id joined by a colon. It also proves that the third entry is the
  // completed task, which its label could not show.
  EXPECT_EQ(tasks[2]["key"], "task:" + done);
  // Results, then creating, then no page matches "milk".
  EXPECT_EQ(headings(answer), (std::vector<std::string>{"Tasks", "Create"}));
  EXPECT_FALSE(answer.contains("noResults"));
}

TEST_F(PaletteBridge, ATaskIsFoundByTagsAndSubtasksButNotByItsListName) {
  const std::string list = result("tasks.createList", {{"name", "Errands"}, {"color", "#0A84FF"}})["id"];
  addTask({{"title", "Pharmacy"},
           {"listId", list},
           {"tags", {"health"}},
           {"subtasks", {{{"title", "Ask about vitamins"}}}}});
  // The tag is stored as "health", yet the query with a leading # finds it.
  EXPECT_EQ(labels(search("#health"), "Tasks"), std::vector<std::string>{"Pharmacy"});
  EXPECT_EQ(labels(search("vitamins"), "Tasks"), std::vector<std::string>{"Pharmacy"});
  const json errands = search("errands");
  // The task sits in the list "Errands" and shows that name in its subtitle, but the name is not
  // searched for tasks. Otherwise looking up a list would also bring up the tasks in it.
  EXPECT_TRUE(labels(errands, "Tasks").empty());
  EXPECT_EQ(labels(errands, "Lists"), std::vector<std::string>{"Errands"});
  EXPECT_EQ((*groupOf(errands, "Lists"))["entries"][0]["subtitle"], "Task list");
  // The entry is copied into a json value because the searched answer is a temporary that is gone
  // after this statement; a reference would dangle.
  const json entry = (*groupOf(search("pharmacy"), "Tasks"))["entries"][0];
  EXPECT_EQ(entry["subtitle"], "No date · Errands");
}

TEST_F(PaletteBridge, SixMatchingNotesShowFiveWithAnExcerpt) {
  // The title is empty, so the label has to come from the first line of the body without its "# ".
  // The 80 filler letters keep "hidden" far from the start, which forces an excerpt that begins
  // midway.
  for (int i = 1; i <= 6; ++i)
    addNote("", "# Recipe idea " + std::to_string(i) + "\n\nSomething long enough to need an excerpt: " +
                    std::string(80, 'x') + " and a **hidden** word near the end.");
  const json answer = search("hidden");
  const auto shown = labels(answer, "Notes");
  // Six notes match and five are shown. ASSERT is needed here because the next lines index into
  // the result.
  ASSERT_EQ(shown.size(), 5u);
  EXPECT_EQ(shown[0], "Recipe idea 1");
  const std::string subtitle = (*groupOf(answer, "Notes"))["entries"][0]["subtitle"];
  EXPECT_TRUE(subtitle.starts_with("…")) << subtitle;
  EXPECT_NE(subtitle.find("hidden word"), std::string::npos) << subtitle;  // plain text, no stars
  addNote("Empty body", "");
  // With no body there is nothing to quote, so the subtitle falls back to the plain word "Note".
  EXPECT_EQ((*groupOf(search("empty"), "Notes"))["entries"][0]["subtitle"], "Note");
}

TEST_F(PaletteBridge, AnIdFromElsewhereGoesIntoTheRouteEncoded) {
  // An id with slashes, a question mark and an equals sign would change the path or start a query
  // string if it were put into the route as it is.
  const json imported{{"id", "../../settings?x=1"},
                      {"title", "Imported"},
                      {"body", ""},
                      {"createdAt", "2026-01-01T10:00:00.000Z"},
                      {"updatedAt", "2026-01-01T10:00:00.000Z"}};
  result("notes.restore", {{"note", imported}});
  const json answer = search("imported");
  std::vector<std::string> routes;
  for (const auto& entry : (*groupOf(answer, "Notes"))["entries"]) routes.push_back(entry["action"]["to"]);
  // Slash becomes %2F, the question mark %3F and the equals sign %3D, while the dots stay. The
  // whole id thus remains one path segment after /notes/. The route is looked for anywhere in the
  // group, so its rank does not matter.
  EXPECT_NE(std::find(routes.begin(), routes.end(), "/notes/..%2F..%2Fsettings%3Fx%3D1"), routes.end());
}

TEST_F(PaletteBridge, AnUnknownPhraseOffersCreatingItFirstAndThePagesFollowTheQuery) {
  // Neither a record nor a page matches, which is the case that adds the noResults line above the
  // create entries.
  const json nothing = search("zebra crossing");
  EXPECT_EQ(nothing["noResults"], "No results for “zebra crossing”. Create it instead:");
  // The complete list is compared, so a create entry that is added, renamed or moved has to be
  // changed here too.
  EXPECT_EQ(
      labels(nothing, "Create"),
      (std::vector<std::string>{"Add task “zebra crossing”", "New note “zebra crossing”", "New goal “zebra crossing”",
                                "New recipe “zebra crossing”", "Add “zebra crossing” to the shopping list",
                                "New deadline “zebra crossing”", "Add to Reading & Media “zebra crossing”",
                                "New checklist template “zebra crossing”"}));
  const json settings = search("preferences");
  // "preferences" finds no record, but it does find the Settings page, although the label lacks
  // that word. One matching page is enough to leave out the noResults line.
  EXPECT_FALSE(settings.contains("noResults"));
  EXPECT_EQ(headings(settings), (std::vector<std::string>{"Create", "Go to"}));
  EXPECT_EQ(labels(settings, "Go to"), std::vector<std::string>{"Settings"});
  EXPECT_EQ((*groupOf(settings, "Go to"))["entries"][0]["action"], (json{{"to", "/settings"}}));
  // Here the word stands in the label itself, in its bracketed part.
  EXPECT_EQ(labels(search("bucket"), "Go to"), std::vector<std::string>{"Dreams (bucket list)"});
}

TEST_F(PaletteBridge, AnEmptyQueryListsQuickCreateEveryPageAndTheLock) {
  const json answer = search("");
  EXPECT_EQ(headings(answer), (std::vector<std::string>{"Quick create", "Go to", "App"}));
  // No vehicle yet: no "Log fuel or charging".
  EXPECT_EQ(labels(answer, "Quick create"), (std::vector<std::string>{"New task",
                                                                      "New note",
                                                                      "Write today's journal",
                                                                      "New habit",
                                                                      "New goal",
                                                                      "Add a book, film, series or podcast",
                                                                      "New deadline",
                                                                      "New checklist template",
                                                                      "New bill or subscription",
                                                                      "New job application",
                                                                      "Log education hours",
                                                                      "New recipe",
                                                                      "New vault item",
                                                                      "New home maintenance job",
                                                                      "New meter reading",
                                                                      "New wish",
                                                                      "New trip",
                                                                      "New vehicle",
                                                                      "Start a timer or add hours",
                                                                      "New invoice"}));
  const auto pages = labels(answer, "Go to");
  // Just the first and the last page are pinned, so pages can be added between them without
  // touching this test.
  EXPECT_EQ(pages.front(), "Today (dashboard)");
  EXPECT_EQ(pages.back(), "Settings");
  EXPECT_EQ(labels(answer, "App"), std::vector<std::string>{"Lock Quorbit"});
  // The lock is an operation rather than a place, so its action carries "run" where pages carry
  // "to".
  EXPECT_EQ((*groupOf(answer, "App"))["entries"][0]["action"]["run"], "lock");
}

TEST_F(PaletteBridge, SwitchedOffModulesLeaveNoTrace) {
  // The editor call returns a form already filled with the title, and saveForm stores that form as
  // it came.
  result("goals.saveForm", {{"form", result("goals.editor", {{"title", "Run a marathon"}})["form"]}});
  addTask({{"title", "Marathon shoes"}});
  // These two checks give the later ones their meaning: without them, a goal that was never found
  // would look like a switch that works.
  ASSERT_TRUE(has(everything(search("marathon")), "Run a marathon"));
  ASSERT_TRUE(has(everything(search("")), "New goal"));

  result("settings.update", {{"goalsEnabled", false},
                             {"mealsEnabled", false},
                             {"businessEnabled", false},
                             {"homeEnabled", false},
                             {"wishlistEnabled", false},
                             {"careerEnabled", false}});
  const auto found = everything(search("marathon"));
  EXPECT_FALSE(has(found, "Run a marathon"));
  // The task has the same word in its title and must survive, which shows that the search itself
  // still answers after the switches change.
  EXPECT_TRUE(has(found, "Marathon shoes"));
  EXPECT_FALSE(has(found, "New goal “marathon”"));
  EXPECT_FALSE(has(found, "New recipe “marathon”"));
  EXPECT_FALSE(has(found, "Add “marathon” to the shopping list"));
  const auto empty = everything(search(""));
  // Pages and quick create entries are checked together, since a switch has to remove both. The
  // label is printed on failure because the loop would otherwise not tell which one remained.
  for (const char* gone : {"New goal", "New recipe", "Goals", "Dreams (bucket list)", "Recipes", "Shopping list",
                           "Business", "Invoices", "Start a timer or add hours", "New invoice", "Home",
                           "Meter readings", "New home maintenance job", "New meter reading", "Wishlist", "New wish",
                           "Career: job applications", "New job application", "Log education hours"})
    EXPECT_FALSE(has(empty, gone)) << gone;
  // A page that was not switched off is still listed, so the absences above do not come from an
  // empty answer.
  EXPECT_TRUE(has(empty, "Habits"));
}

// One record of each kind: its group, its title, its subtitle and its action.
TEST_F(PaletteBridge, EachKindShowsItsTitleSubtitleAndAction) {
  importRecords("habits", {{{"id", "h1"}, {"name", "Stretch daily"}, {"archived", true}}});
  importRecords("goals", {{{"id", "g1"}, {"title", "Run a marathon"}, {"deadline", "2026-10-01"}},
                          {{"id", "g2"}, {"title", "Learn Spanish"}, {"status", "achieved"}}});
  // A journal entry's id is its date, and its title is built from it: 2026-03-04 becomes "Journal:
  // 04-03-2026". That is why the query "journal 04-03" finds it in the user's date format.
  importRecords("journal", {{{"id", "2026-03-04"}, {"text", "A quiet walk by the river"}}});
  // Both bills have the same due date. The first shows it; the second is inactive and shows
  // "Paused" instead, so the state wins over the date.
  importRecords("bills", {{{"id", "b1"}, {"name", "Netflix"}, {"nextDueDate", "2026-07-01"}, {"paymentMethod", "Visa"}},
                          {{"id", "b2"}, {"name", "Gym"}, {"nextDueDate", "2026-07-01"}, {"active", false}}});
  importRecords("deadlines", {{{"id", "d1"}, {"title", "Passport renewal"}, {"date", "2026-09-15"}}});
  importRecords(
      "media",
      {{{"id", "m1"}, {"kind", "film"}, {"title", "Dune"}, {"creator", "Denis Villeneuve"}, {"status", "done"}}});
  importRecords("checklistTemplates",
                {{{"id", "t1"},
                  {"name", "Camping trip"},
                  {"sections", {{{"id", "s1"}, {"title", "Gear"}, {"items", {{{"id", "i1"}, {"text", "Tent"}}}}}}}}});
  importRecords("checklistRuns", {{{"id", "r1"}, {"name", "Weekend away"}, {"startedAt", "2026-01-01T10:00:00.000Z"}}});
  // The two durations are added for the subtitle: 10 + 15 gives "25 min". The match comes from the
  // ingredient, not from the title.
  importRecords("recipes", {{{"id", "c1"},
                             {"title", "Pancakes"},
                             {"servings", 4},
                             {"prepMinutes", 10},
                             {"cookMinutes", 15},
                             {"ingredients", {{{"id", "n1"}, {"name", "buttermilk"}}}}}});
  importRecords("vaultItems", {{{"id", "v1"}, {"title", "Passport"}, {"expiryDate", "2030-02-01"}},
                               {{"id", "v2"}, {"title", "Birth certificate"}, {"holder", "Sam"}}});
  importRecords("bizClients", {{{"id", "k1"}, {"name", "Acme"}, {"btwNumber", "NL001234567B01"}}});
  importRecords("bizInvoices", {{{"id", "n1"},
                                 {"number", "2026-001"},
                                 {"clientName", "Acme"},
                                 {"issueDate", "2026-05-01"},
                                 {"dueDate", "2026-05-31"},
                                 {"status", "sent"}},
                                {{"id", "n2"},
                                 {"kind", "credit"},
                                 {"issueDate", "2026-05-02"},
                                 {"dueDate", "2026-06-01"},
                                 {"reference", "refund"}}});
  importRecords(
      "homeMaintenance",
      {{{"id", "j1"}, {"title", "Boiler service"}, {"nextDue", "2026-11-01"}, {"supplierName", "Warmte BV"}}});
  // Brand and model form the subtitle when present. The fridge has neither and shows "Appliance",
  // although its room is what the query finds.
  importRecords("homeAppliances", {{{"id", "a1"}, {"name", "Dishwasher"}, {"brand", "Bosch"}, {"model", "Serie 4"}},
                                   {{"id", "a2"}, {"name", "Fridge"}, {"room", "Kitchen"}}});
  importRecords(
      "homeContracts",
      {{{"id", "o1"}, {"provider", "Vattenfall"}, {"kind", "energy"}, {"description", "Electricity and gas"}}});
  importRecords("trips", {{{"id", "p1"},
                           {"name", "Lisbon"},
                           {"destination", "Portugal"},
                           {"startDate", "2026-05-01"},
                           {"endDate", "2026-05-08"}}});
  // The second booking points to a trip that does not exist. It is still found, but its action
  // leads to /travel instead of a trip's own page.
  importRecords(
      "tripBookings",
      {{{"id", "q1"},
        {"tripId", "p1"},
        {"kind", "flight"},
        {"title", "KL1691"},
        {"date", "2026-05-01"},
        {"confirmation", "XYZ123"}},
       {{"id", "q2"}, {"tripId", "gone"}, {"kind", "hotel"}, {"title", "Hotel Alfama"}, {"date", "2026-05-01"}}});
  importRecords("wishItems", {{{"id", "w1"},
                               {"name", "Espresso machine"},
                               {"store", "Coolblue"},
                               {"addedOn", "2026-01-01"},
                               {"status", "bought"}}});
  importRecords("careerApplications",
                {{{"id", "e1"},
                  {"company", "Acme Robotics"},
                  {"role", "Engineer"},
                  {"stage", "interview"},
                  {"interviews",
                   {{{"id", "x1"}, {"date", "2026-02-01"}, {"round", "Tech"}, {"interviewers", "Ada Lovelace"}}}}}});
  importRecords("courses", {{{"id", "u1"},
                             {"title", "First aid"},
                             {"kind", "certification"},
                             {"provider", "Red Cross"},
                             {"expiryDate", "2027-03-01"}}});
  // The hours are written with a decimal comma, so 1.5 shows as "1,5 h".
  importRecords(
      "peActivities",
      {{{"id", "y1"}, {"activity", "Safety webinar"}, {"date", "2026-02-10"}, {"hours", 1.5}, {"provider", "NEN"}}});
  // The query and heading pick the entry and the other three fields are what it must show. The
  // action is compared as a whole, so an extra key fails just as a missing one does.
  struct Case {
    std::string query, heading, label, subtitle;
    json action;
  };
  for (const Case& c : std::vector<Case>{
           {"stretch", "Habits", "Stretch daily", "Archived habit", {{"to", "/habits"}}},
           {"marathon", "Goals", "Run a marathon", "Deadline 01-10-2026", {{"to", "/goals/g1"}}},
           {"spanish", "Goals", "Learn Spanish", "Achieved", {{"to", "/goals/g2"}}},
           {"river", "Journal", "Journal: 04-03-2026", "A quiet walk by the river", {{"to", "/journal/2026-03-04"}}},
           {"journal 04-03",
            "Journal",
            "Journal: 04-03-2026",
            "A quiet walk by the river",
            {{"to", "/journal/2026-03-04"}}},
           {"visa",
            "Bills",
            "Netflix",
            "Next due 01-07-2026",
            {{"to", "/finance/bills"}, {"editor", "bill"}, {"id", "b1"}}},
           {"gym", "Bills", "Gym", "Paused", {{"to", "/finance/bills"}, {"editor", "bill"}, {"id", "b2"}}},
           {"passport ren",
            "Deadlines",
            "Passport renewal",
            "Due 15-09-2026",
            {{"to", "/deadlines"}, {"editor", "deadline"}, {"id", "d1"}}},
           {"villeneuve", "Reading & Media", "Dune", "Film · Denis Villeneuve · Done", {{"to", "/media/m1"}}},
           {"tent", "Checklist templates", "Camping trip", "Template · 1 item", {{"to", "/checklists/template/t1"}}},
           {"weekend", "Checklists", "Weekend away", "In progress", {{"to", "/checklists/run/r1"}}},
           {"buttermilk", "Recipes", "Pancakes", "25 min · serves 4", {{"to", "/meals/recipes/c1"}}},
           {"passport",
            "Vault",
            "Passport",
            "Expires 01-02-2030",
            {{"to", "/vault"}, {"editor", "vault"}, {"id", "v1"}}},
           {"sam", "Vault", "Birth certificate", "Vault", {{"to", "/vault"}, {"editor", "vault"}, {"id", "v2"}}},
           {"nl001234567b01", "Clients", "Acme", "Client", {{"to", "/business/clients"}}},
           {"2026-001", "Invoices", "2026-001 · Acme", "sent · 01-05-2026", {{"to", "/business/invoices/n1"}}},
           {"refund", "Invoices", "Credit Draft · No client", "Draft · 02-05-2026", {{"to", "/business/invoices/n2"}}},
           {"warmte", "Home maintenance", "Boiler service", "Due 01-11-2026", {{"to", "/home/maintenance"}}},
           {"serie", "Appliances", "Dishwasher", "Bosch Serie 4", {{"to", "/home/appliances/a1"}}},
           {"kitchen", "Appliances", "Fridge", "Appliance", {{"to", "/home/appliances/a2"}}},
           {"gas", "Contracts", "Vattenfall", "Electricity and gas", {{"to", "/home/contracts"}}},
           {"portugal", "Trips", "Lisbon", "01-05-2026 – 08-05-2026", {{"to", "/travel/p1"}}},
           {"xyz123", "Bookings", "KL1691", "01-05-2026 · XYZ123", {{"to", "/travel/p1"}}},
           {"alfama", "Bookings", "Hotel Alfama", "01-05-2026", {{"to", "/travel"}}},
           {"coolblue", "Wishlist", "Espresso machine", "Bought", {{"to", "/wishlist"}}},
           {"lovelace",
            "Job applications",
            "Engineer · Acme Robotics",
            "Job application · interview",
            {{"to", "/career"}, {"editor", "application"}, {"id", "e1"}}},
           {"red cross",
            "Courses & certifications",
            "First aid",
            "Certification · Red Cross · expires 01-03-2027",
            {{"to", "/career/courses"}, {"editor", "course"}, {"id", "u1"}}},
           {"webinar",
            "Education log",
            "Safety webinar",
            "10-02-2026 · 1,5 h · NEN",
            {{"to", "/career/education"}, {"editor", "education"}, {"id", "y1"}}},
       }) {
    const json answer = search(c.query);
    const json* group = groupOf(answer, c.heading);
    // Ends the test at the first missing group, since the next line dereferences the pointer. The
    // full answer is printed to show where the record went instead.
    ASSERT_NE(group, nullptr) << c.query << ": " << answer.dump();
    // Looks at the first entry of the group, so a query has to rank its own record on top there.
    // Matches in other groups do no harm: "passport" may also find the deadline while the Vault
    // group is checked.
    const json& entry = (*group)["entries"][0];
    EXPECT_EQ(entry["label"], c.label) << c.query;
    EXPECT_EQ(entry["subtitle"], c.subtitle) << c.query;
    EXPECT_EQ(entry["action"], c.action) << c.query;
  }
}

TEST_F(PaletteBridge, AFinishedRunRanksBelowOneInProgress) {
  // Both runs have the same name and start, and the finished one is imported first. Import order
  // alone would put it on top, so the expected order has to come from the status.
  importRecords("checklistRuns", {{{"id", "done"},
                                   {"name", "Packing"},
                                   {"status", "done"},
                                   {"startedAt", "2026-01-01T10:00:00.000Z"},
                                   {"completedAt", "2026-01-02T09:00:00.000Z"}},
                                  {{"id", "open"}, {"name", "Packing"}, {"startedAt", "2026-01-01T10:00:00.000Z"}}});
  const json answer = search("packing");
  ASSERT_NE(groupOf(answer, "Checklists"), nullptr) << answer.dump();
  const json& runs = (*groupOf(answer, "Checklists"))["entries"];
  EXPECT_EQ(runs[0]["subtitle"], "In progress");
  EXPECT_EQ(runs[1]["subtitle"], "Finished 02-01-2026");
}

TEST_F(PaletteBridge, AVehicleIsFoundByItsPlateAndOffersLoggingWhileInUse) {
  // The form starts from what the editor returns and four fields are replaced, so the remaining
  // ones keep the values the editor gave them.
  json form = result("vehicles.vehicleEditor")["form"];
  form["name"] = "Family car";
  form["plate"] = "AB-123-C";
  form["make"] = "Volvo";
  form["model"] = "V60";
  const std::string id = result("vehicles.saveVehicleForm", {{"form", form}})["id"];
  // The plate is stored as "AB-123-C", so the match has to ignore both the dashes and the case.
  const json found = search("ab123c");
  ASSERT_NE(groupOf(found, "Vehicles"), nullptr);
  const json& entry = (*groupOf(found, "Vehicles"))["entries"][0];
  EXPECT_EQ(entry["label"], "Family car");
  EXPECT_EQ(entry["subtitle"], "AB-123-C · Volvo V60");
  EXPECT_EQ(entry["action"], (json{{"to", "/vehicles/" + id}}));
  // Searches anew on each call, so the second call sees the vehicle's archived state.
  const auto quick = [&] { return labels(search(""), "Quick create"); };
  const auto before = quick();
  EXPECT_EQ(std::count(before.begin(), before.end(), "Log fuel or charging"), 1);
  // Archiving the sole vehicle removes the logging entry from "Quick create", while the vehicle
  // itself can still be found and is marked in its subtitle.
  result("vehicles.setArchived", {{"id", id}, {"archived", true}});
  EXPECT_EQ((*groupOf(search("family"), "Vehicles"))["entries"][0]["subtitle"], "AB-123-C · Volvo V60 · Archived");
  const auto after = quick();
  EXPECT_EQ(std::count(after.begin(), after.end(), "Log fuel or charging"), 0);
}

TEST_F(PaletteBridge, WithTravelOffNoTripBookingPageOrNewTripShows) {
  importRecords("trips", {{{"id", "p1"}, {"name", "Lisbon"}, {"startDate", "2026-05-01"}, {"endDate", "2026-05-08"}}});
  importRecords(
      "tripBookings",
      {{{"id", "q1"}, {"tripId", "p1"}, {"kind", "flight"}, {"title", "Lisbon flight"}, {"date", "2026-05-01"}}});
  ASSERT_TRUE(has(everything(search("lisbon")), "Lisbon"));
  ASSERT_TRUE(has(everything(search("lisbon")), "Lisbon flight"));
  ASSERT_TRUE(has(everything(search("")), "New trip"));
  // "vacation" is not part of the label "Travel", so this also covers pages found through another
  // word. The same query is repeated after the switch.
  ASSERT_TRUE(has(everything(search("vacation")), "Travel"));

  result("settings.update", {{"travelEnabled", false}});
  const auto found = everything(search("lisbon"));
  EXPECT_FALSE(has(found, "Lisbon"));
  EXPECT_FALSE(has(found, "Lisbon flight"));
  EXPECT_FALSE(has(everything(search("")), "New trip"));
  EXPECT_FALSE(has(everything(search("")), "Travel"));
  EXPECT_FALSE(has(everything(search("vacation")), "Travel"));
}

TEST_F(PaletteBridge, AddTaskLandsInTheInboxCutTo200CharactersWithUndo) {
  std::string title;
  // Each é takes two bytes in UTF-8, so 210 of them are 420 bytes. The expected cut keeps 200
  // characters, which is 400 bytes; counting bytes would leave just 100 characters.
  for (int i = 0; i < 210; ++i) title += "é";
  const json added = result("palette.run", {{"run", "addTask"}, {"text", title}});
  std::string cut;
  for (int i = 0; i < 200; ++i) cut += "é";
  EXPECT_EQ(added["notice"], "Task “" + cut + "” added to Inbox");
  ASSERT_EQ(added["undo"]["run"], "removeTask");
  // substr counts bytes, so 20 gives ten whole letters. An odd number would split the last one and
  // make the query invalid UTF-8.
  const json inbox = search(cut.substr(0, 20));
  EXPECT_EQ((*groupOf(inbox, "Tasks"))["entries"][0]["subtitle"], "No date · Inbox");
  // The undo object is sent back unchanged as the parameters of palette.run, so it has to hold
  // everything the removal needs.
  EXPECT_EQ(result("palette.run", added["undo"])["notice"], "Task removed");
  EXPECT_EQ(groupOf(search(cut.substr(0, 20)), "Tasks"), nullptr);
}

TEST_F(PaletteBridge, ANewNoteOpensAndTheShoppingListTakesTheTextWithUndo) {
  const json note = result("palette.run", {{"run", "newNote"}, {"text", "Plans for spring"}});
  ASSERT_TRUE(note["to"].get<std::string>().starts_with("/notes/"));
  EXPECT_EQ(labels(search("spring"), "Notes"), std::vector<std::string>{"Plans for spring"});
  // Empty text is accepted for a note and still gives a route to open, whereas a task without a
  // title is refused.
  const json empty = result("palette.run", {{"run", "newNote"}, {"text", ""}});
  EXPECT_TRUE(empty["to"].get<std::string>().starts_with("/notes/"));

  const json added = result("palette.run", {{"run", "addShopping"}, {"text", "oat milk"}});
  EXPECT_EQ(added["notice"], "“oat milk” added to the shopping list");
  EXPECT_EQ(result("palette.run", added["undo"])["notice"], "Removed");
  // An operation name the palette does not know is answered with an error message.
  EXPECT_EQ(error("palette.run", {{"run", "formatDisk"}})["message"], "That action is not available.");
}

TEST_F(PaletteBridge, ARefusedCreateAnswersItsSentence) {
  // Text of nothing but spaces counts as no title, and the answer is a sentence that can be shown
  // to the user.
  const json refused = error("palette.run", {{"run", "addTask"}, {"text", "   "}});
  EXPECT_EQ(refused["message"], "Give the task a title.");
}

TEST_F(PaletteBridge, AStoreThatFailedToLoadLeavesTheRestStanding) {
  addTask({{"title", "Garden chores"}});
  addNote("Garden plan", "");
  // Both records match "garden", so the failed notes store is the one reason for the group to be
  // missing. The answer must still come, with the task in it.
  result("test.failStore", {{"table", "notes"}});
  const json answer = search("garden");
  EXPECT_EQ(labels(answer, "Tasks"), std::vector<std::string>{"Garden chores"});
  EXPECT_EQ(groupOf(answer, "Notes"), nullptr);
}

TEST_F(PaletteBridge, LockedThereIsNoPalette) {
  result("session.lock");
  // A locked session refuses the search with an error instead of answering with an empty list,
  // which would look like nothing was found.
  EXPECT_EQ(error("palette.search", {{"q", "milk"}})["message"], "Quorbit is locked. Unlock it to make changes.");
}

}  // namespace
}  // namespace quorbit
