// The checklists views over a real store: the history's filter and pages,
// the tab chosen without one, and the dashboard card's limit.
#include "planning/checklists/checklists_views.hpp"

#include <gtest/gtest.h>

#include "planning/checklists/checklists_fixture.hpp"

using namespace quorbit;
using namespace quorbit::checklists;
using namespace quorbit::checklists::testing;
using nlohmann::json;

namespace {

// Tests change the store that the base fixture supplies, then check the JSON the views build from
// it.
class ChecklistsViewsTest : public ChecklistsStoreTest {
 protected:
  // Starts and finishes a run of the template, a minute later each time.
  std::string finished(const ChecklistTemplate& source) {
    // Gives each run its own start time; with equal times, which run is the oldest or the newest
    // would be undecided.
    clock.advance(60000);
    const ChecklistRun run = store->startRun(source.id);
    store->finish(run.id);
    return run.id;
  }
  json page(std::string_view tab, std::string_view filter = "", std::size_t limit = kHistoryPage) {
    return checklistsPage(ChecklistsContext(*store, formatter), tab, filter, limit);
  }
  // Stands before formatter because members are initialized in declaration order and formatter is
  // built from it.
  Settings settings;
  Formatter formatter{settings, clock};
};

}  // namespace

TEST_F(ChecklistsViewsTest, HistoryFilterNamesDeletedTemplatesByTheirOldestRun) {
  const ChecklistTemplate trip = create("Trip");
  const ChecklistTemplate reset = create("Reset");
  finished(trip);
  finished(reset);
  store->updateTemplate(trip.id, json{{"name", "Long trip"}});
  finished(trip);
  store->deleteTemplate(reset.id);
  const json history = page("history");
  // The trip template appears once for its two runs and under its current name, while the deleted
  // one keeps its choice because a finished run still refers to it.
  const json expected =
      json::array({json{{"value", ""}, {"label", "All checklists"}}, json{{"value", trip.id}, {"label", "Long trip"}},
                   json{{"value", reset.id}, {"label", "Reset"}}});
  EXPECT_EQ(history["filter"]["choices"], expected);
  EXPECT_EQ(history["total"], 3);
  // The limit of 1 cuts the rows but not the total, which still counts both runs of this template.
  const json filtered = page("history", trip.id, 1);
  EXPECT_EQ(filtered["filter"]["value"], trip.id);
  EXPECT_EQ(filtered["total"], 2);
  EXPECT_EQ(filtered["shown"], 1);
  EXPECT_EQ(filtered["runs"][0]["label"], "Long trip, 0 of 3 done, finished");
  // An id that is not among the finished runs shows them all.
  EXPECT_EQ(page("history", "gone")["total"], 3);
}

TEST_F(ChecklistsViewsTest, TabsCardsAndTheDashboard) {
  const ChecklistTemplate trip = create("Trip");
  // With no run started, an empty tab name falls back to the templates; once runs are in progress,
  // the same call gives the active tab.
  EXPECT_EQ(page("")["tab"], "templates");
  EXPECT_EQ(page("")["templates"][0]["itemsText"], "3 items");
  for (int i = 0; i < 5; ++i) store->startRun(trip.id);
  const json active = page("");
  EXPECT_EQ(active["tab"], "active");
  EXPECT_EQ(active["subtitle"], "1 template · 5 in progress");
  EXPECT_EQ(active["tabs"][0]["label"], "In progress (5)");
  EXPECT_EQ(active["runs"][0]["when"], "Started today");
  EXPECT_EQ(page("templates")["templates"][0]["inProgress"], "5 in progress");
  // Five runs against the card's four rows leave 1 for the closing text.
  const json card = dashboardCard(ChecklistsContext(*store, formatter));
  EXPECT_EQ(card["runs"].size(), 4u);
  EXPECT_EQ(card["more"], "and 1 more");
  EXPECT_EQ(countsJson(ChecklistsContext(*store, formatter))["inProgress"], 5);
}
