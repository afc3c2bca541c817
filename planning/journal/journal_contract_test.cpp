// Every journal view, called through the real router in the states its
// screen meets, answers exactly the shape journal_view_shapes.cpp declares.
#include "app/testing/view_contract_test.hpp"

namespace quorbit {
namespace {

class JournalContract : public testing::ViewContractTest {
 protected:
  JournalContract() { call("session.setup", {{"password", "12345678"}}); }
};

TEST_F(JournalContract, EveryViewAnswersItsDeclaredShape) {
  view("journal.page");
  const std::string today = call("format.context")["today"];
  call("journal.save", {{"date", today},
                        {"values",
                         {{"mood", 3},
                          {"gratitude", {"Tea"}},
                          {"text", "Hi"},
                          {"review", {{"wins", "a"}, {"challenges", ""}, {"lessons", ""}, {"focus", ""}}}}}});
  view("journal.page");
  view("journal.page", {{"date", "2020-01-01"}, {"month", "2019-12"}});
  view("journal.deleteConfirmation", {{"date", today}});
  call("journal.restore", {{"entry", call("journal.delete", {{"date", today}})["removed"]}});
  expectEveryViewCalled("journal.");
}

}  // namespace
}  // namespace quorbit
