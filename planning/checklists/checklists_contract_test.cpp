// Every checklists view, called through the real router in the states its
// screens meet, answers exactly the shape checklists_view_shapes.cpp declares.
#include "app/testing/view_contract_test.hpp"

namespace quorbit {
namespace {

// Walks one template and one run through their whole life. `view` is used where an answer's shape
// is under test, `call` for the steps that only bring the store into the next state.
class ChecklistsContract : public testing::ViewContractTest {
 protected:
  // The writes below start with requireUnlocked in the store, so a session has to be set up first.
  ChecklistsContract() { call("session.setup", {{"password", "12345678"}}); }
};

// The order of the steps makes the states: an empty store, a template without runs, an open run, a
// finished one, then ids that match nothing.
TEST_F(ChecklistsContract, EveryViewAnswersItsDeclaredShape) {
  view("checklists.page");
  view("checklists.dashboard");
  view("checklists.counts");
  const std::string id = call("checklists.createTemplate", {{"name", "Packing"}})["id"];
  view("checklists.editor", {{"id", id}});
  call("checklists.saveTemplate", {{"id", id},
                                   {"values",
                                    {{"sections",
                                      {{{"id", ""}, {"title", "Clothes"}, {"items", {{{"id", ""}, {"text", "Socks"}}}}},
                                       {{"id", ""}, {"title", ""}, {"items", json::array()}}}}}}});
  const json form = view("checklists.repeatEditor", {{"id", id}})["form"];
  view("checklists.checkRepeat", {{"form", form}});
  // Interval 0 is below the allowed 1 to 365 and most fields are absent, so this asks for an
  // answer with errors in it.
  view("checklists.checkRepeat", {{"form", {{"freq", "weekly"}, {"interval", "0"}, {"endType", "onDate"}}}});
  call("checklists.saveRepeat", {{"id", id}, {"form", form}});
  const std::string runId = call("checklists.start", {{"templateId", id}})["id"];
  const json run = view("checklists.run", {{"id", runId}});
  call("checklists.tick", {{"id", runId}, {"itemId", run["sections"][0]["items"][0]["id"]}, {"done", true}});
  // The inner call runs first: tickAll hands over the run as it was, and restoreRun puts exactly
  // that back.
  call("checklists.restoreRun", {{"run", call("checklists.tickAll", {{"id", runId}, {"done", true}})["before"]}});
  call("checklists.setNote", {{"id", runId}, {"note", "Pack light"}});
  call("checklists.setPaused", {{"id", id}, {"paused", true}});
  // Needs the schedule saved above, because turnOffRepeat answers null for a template that has
  // none.
  call("checklists.restoreRepeat",
       {{"id", id}, {"schedule", call("checklists.turnOffRepeat", {{"id", id}})["schedule"]}});
  view("checklists.page");
  view("checklists.page", {{"tab", "templates"}});
  view("checklists.dashboard");
  view("checklists.editor", {{"id", id}});
  call("checklists.finish", {{"id", runId}});
  view("checklists.run", {{"id", runId}});
  view("checklists.page", {{"tab", "history"}, {"template", id}});
  view("checklists.deleteConfirmation", {{"runId", runId}});
  view("checklists.deleteConfirmation", {{"templateId", id}});
  view("checklists.editor", {{"id", "gone"}});
  view("checklists.run", {{"id", "gone"}});
  call("checklists.reopen", {{"id", runId}});
  call("checklists.restoreRun", {{"run", call("checklists.deleteRun", {{"id", runId}})["removed"]}});
  const std::string copy = call("checklists.duplicateTemplate", {{"id", id}})["id"];
  // Works on the copy, so the original template is left alone.
  call("checklists.restoreTemplate", {{"template", call("checklists.deleteTemplate", {{"id", copy}})["removed"]}});
  // Has to stay last, since it looks back at the calls made before it.
  expectEveryViewCalled("checklists.");
}

}  // namespace
}  // namespace quorbit
