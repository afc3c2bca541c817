// Every backup view, called through the real router, answers exactly the
// shape backup_view_shapes.cpp declares: a plain and a sealed file, both
// import modes, the reminder shown and not.
#include "app/testing/view_contract_test.hpp"

namespace quorbit {
namespace {

class BackupContract : public testing::ViewContractTest {
 protected:
  BackupContract() { call("session.setup", {{"password", "12345678"}}); }
  json read(const std::string& text) {
    return view("backup.read", {{"upload", app_.inbox().put(text)}, {"name", "b.json"}});
  }
};

TEST_F(BackupContract, EveryViewAnswersItsDeclaredShape) {
  view("backup.page");
  view("backup.reminder");
  call("tasks.quickAdd", {{"title", "Water the plants"}});
  call("settings.update", {{"lastBackupAt", "2000-01-01T00:00:00.000Z"}});  // long due
  view("backup.reminder");
  view("backup.later");

  read(view("backup.make")["text"]);
  view("backup.saved");
  view("backup.preview", {{"mode", "replace"}});
  view("backup.import", {{"mode", "replace"}});
  view("backup.undoImport");
  read(view("backup.make", {{"password", "backup password"}})["text"]);
  view("backup.unlock", {{"password", "backup password"}});
  view("backup.cancel");
  expectEveryViewCalled("backup.");
}

}  // namespace
}  // namespace quorbit
