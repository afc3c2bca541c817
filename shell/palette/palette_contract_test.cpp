// The palette's answers, called through the real router, in the shapes
// palette_view_shapes.cpp declares: empty, with results of several kinds,
// with nothing found, and each operation with its Undo.
#include "app/testing/view_contract_test.hpp"

namespace quorbit {
namespace {

class PaletteContract : public testing::ViewContractTest {
 protected:
  PaletteContract() { call("session.setup", {{"password", "12345678"}}); }
};

TEST_F(PaletteContract, EveryAnswerHasItsDeclaredShape) {
  call("tasks.create", {{"task", {{"title", "Plan the trip"}, {"notes", "plan"}}}});
  call("notes.create", {{"title", "Trip plan"}, {"body", "Where to go"}});
  call("tasks.createList", {{"name", "Plans"}, {"color", "#0A84FF"}});
  view("palette.search", {{"q", ""}});
  view("palette.search", {{"q", "plan"}});
  view("palette.search", {{"q", "nothing matches this"}});
  const json added = call("palette.run", {{"run", "addTask"}, {"text", "Pack"}});
  call("palette.run", added["undo"]);
  call("palette.run", {{"run", "newNote"}, {"text", "Ideas"}});
  expectEveryViewCalled("palette.");
}

}  // namespace
}  // namespace quorbit
