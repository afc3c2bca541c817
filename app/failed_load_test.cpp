// A store that failed to load (a sync pull's reload, say) while Quorbit stays
// unlocked: every view reading it answers its module's one sentence, which
// the page shows with Reload, never an empty page that says "nothing yet".
#include <gtest/gtest.h>

#include "app/testing/bridge_test.hpp"

namespace quorbit {
namespace {

class FailedLoad : public testing::BridgeTest {
 protected:
  // Loads the store holding `table` again without a key (the browser tests'
  // hook): the load fails and the store keeps the failure.
  void failLoadOf(const std::string& table) { result("test.failStore", {{"table", table}}); }
};

TEST_F(FailedLoad, EveryViewOfTheStoreAnswersItsSentence) {
  setUpUnlocked();
  struct Case {
    const char* table;
    const char* method;
    json params;
    const char* sentence;
  };
  const Case cases[] = {
      {"tasks", "tasks.view", {{"view", "today"}}, "Couldn't load your tasks."},
      {"tasks", "tasks.overview", json::object(), "Couldn't load your tasks."},
      {"habits", "habits.page", json::object(), "Couldn't load your habits."},
      {"habits", "habits.counts", json::object(), "Couldn't load your habits."},
      {"journal", "journal.page", json::object(), "Couldn't load your journal."},
      {"notes", "notes.page", json::object(), "Couldn't load your notes."},
      {"goals", "goals.list", json::object(), "Couldn't load your goals."},
      {"deadlines", "deadlines.page", json::object(), "Couldn't load your deadlines."},
      {"checklistTemplates", "checklists.page", json::object(), "Couldn't load your checklists."},
      {"dreams", "vision.dreams", json::object(), "Couldn't load your dreams and life areas."},
      {"bills", "bills.page", json::object(), "Couldn't load your bills."},
      {"bills", "finance.overview", json::object(), "Couldn't load your finances."},
      {"bills", "finance.budgets", json::object(), "Couldn't load your finances."},
      {"bizClients", "business.clients", json::object(), "Couldn't load your business admin."},
      {"bizInvoices", "business.overview", json::object(), "Couldn't load your business admin."},
  };
  for (const auto& c : cases) EXPECT_FALSE(call(c.method, c.params).contains("error")) << c.method;
  for (const auto& c : cases) failLoadOf(c.table);
  for (const auto& c : cases) {
    EXPECT_EQ(error(c.method, c.params), (json{{"name", "UserError"}, {"message", c.sentence}})) << c.method;
  }
}

TEST_F(FailedLoad, TheHookNamesATableOfAStore) {
  setUpUnlocked();
  for (const json& params : {json::object(), json{{"table", "nothing"}}})
    EXPECT_EQ(error("test.failStore", params)["field"], "table") << params.dump();
}

}  // namespace
}  // namespace quorbit
