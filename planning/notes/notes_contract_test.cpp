// Every notes view, called through the real router in the states its screen
// meets, answers exactly the shape notes_view_shapes.cpp declares.
#include "app/testing/view_contract_test.hpp"

namespace quorbit {
namespace {

class NotesContract : public testing::ViewContractTest {
 protected:
  // The notes methods reach their store through the session, so one is set up before any test body
  // runs.
  NotesContract() { call("session.setup", {{"password", "12345678"}}); }
};

// The order matters: the page and the folder form are asked for first while there are no notes,
// the confirmations while their note and folder still exist, and each delete comes before the
// restore that needs its answer.
TEST_F(NotesContract, EveryViewAnswersItsDeclaredShape) {
  view("notes.page");
  view("notes.folderEditor");
  const std::string folder = call("notes.createFolder", {{"name", "Ideas"}})["id"];
  const std::string id = call("notes.create", {{"title", "Plan"}, {"folderId", folder}, {"tags", {"x"}}})["id"];
  call("notes.create", {{"body", "loose"}});
  view("notes.page", {{"folder", folder}, {"tag", "x"}, {"noteId", id}});
  view("notes.page", {{"query", "nothing here"}});
  view("notes.editor", {{"id", id}});
  view("notes.folderEditor", {{"id", folder}});
  view("notes.deleteConfirmation", {{"id", id}});
  view("notes.deleteFolderConfirmation", {{"id", folder}});
  call("notes.save", {{"id", id}, {"values", {{"title", "Plan B"}}}});
  call("notes.pin", {{"id", id}, {"pinned", true}});
  call("notes.format", {{"text", "bold"}, {"start", 0}, {"end", 4}, {"tool", "bold"}});
  call("notes.renameFolder", {{"id", folder}, {"name", "Plans"}});
  // The removed note goes back just as the delete answered it, which also proves that restore
  // reads that form.
  call("notes.restore", {{"note", call("notes.delete", {{"id", id}})["removed"]}});
  const json removed = call("notes.deleteFolder", {{"id", folder}})["removed"];
  call("notes.restoreFolder", {{"folder", removed["folder"]}, {"noteIds", removed["noteIds"]}});
  // Created without params, the note is blank, so this leave takes the path that deletes it.
  call("notes.leave", {{"id", call("notes.create")["id"]}});
  expectEveryViewCalled("notes.");
}

}  // namespace
}  // namespace quorbit
